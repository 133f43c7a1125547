#pragma once

#include "common/Currency.h"

#include <QChar>
#include <QString>

class QAbstractItemModel;
class QKeyEvent;
class QLineEdit;
class QModelIndex;

// Amounts typed into a line edit the way every amount field of the program takes them. Light on purpose: the
// declaration-form controls include it beside their own names.

// A "." or "," key in an amount as every amount field takes it (AyracTusuYaz, groups parted by binlik, null for
// the settings' thousands separator): false for any other key; true when it was one of them, the text changed
// (with textEdited) or the key dropped.
bool TutarAyracTusu(QLineEdit *editor, const QKeyEvent *olay, QChar binlik = QChar());
// The line edit of a cell holding an amount takes its separator keys so.
void TutarHucreEditoruKur(QLineEdit *editor);
// The text an amount's editor starts with: exact, no groups, no trailing zeros ("1234,5").
QString TutarDuzenlemeMetni(Currency tutar);
// A typed cell's amount into the model's edit role as a Currency: an empty text writes null, an unreadable one the
// text as it stands (the checks name it); an amount beyond the money type writes nothing and is told with a
// message.
void TutarHucresiniYaz(const QLineEdit *editor, QAbstractItemModel *model, const QModelIndex &indeks);
