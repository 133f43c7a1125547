#pragma once
// The boxes of the two worksheets are the program's smart fields: an amount box holds its typed value (Currency)
// in the property "deger", which the screens read and write; a text box is a plain smart text field.

#include "common/Currency.h"

class QLineEdit;

QLineEdit *KazancKutusuOlustur(bool metin);
// The amount a box holds, 0 for an empty one or one that holds no amount.
Currency KutuTutari(const QLineEdit *kutu);
// 0 empties the box.
void KutuyaYaz(QLineEdit *kutu, Currency tutar);
