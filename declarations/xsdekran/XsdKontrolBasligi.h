#pragma once
// The label of a control's layout row, apart from the smart field's headers (their character-kind names clash).

#include <QString>

class QWidget;

// The label of the layout row that holds the control; empty outside a layout.
QString XsdKontrolBasligi(const QWidget *kontrol);
