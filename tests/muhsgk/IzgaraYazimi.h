#pragma once
// Typing into a cell of an editable grid as the user does; apart from the screens' headers, which clash with the
// grid's.

#include <QString>

class QWidget;

void IzgaraHucresineYaz(QWidget *izgara, int kolon, int satir, const QString &tuslar);
