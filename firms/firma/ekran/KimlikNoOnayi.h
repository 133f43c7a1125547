#pragma once

// The question a record screen asks before it saves a tax or identity number (the rule itself:
// firms/firma/KimlikNoDenetimi.h).

#include "firms/firma/KimlikNoDenetimi.h"

class QWidget;

// Whether the number typed into a record may be saved (blanks at the ends ignored): an empty one may; all zeros, or
// an identity number beginning with 0, is refused with a message; one whose check digits fail is saved only when
// the user agrees. Alan is the field's caption in the messages; the editor, when given, takes the focus when the
// number is not saved.
bool KimlikNoKaydedilsinMi(const QString &No, TKimlikNoAlani Tur, const QString &Alan, QWidget *Editor = nullptr);
