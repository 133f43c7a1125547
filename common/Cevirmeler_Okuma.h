#pragma once

// Values read the lenient way a form or an import reads them, beside the strict readers of Cevirmeler_Sayi.h.

#include <QString>
#include <QVariant>

// A blank text is 0; the text as an integer, else its "-" and digits as one (" 12a" 12); "1-2" and a value out of
// range raise VariantDonusumHatasi.
qint32 TamSayiOku(const QString &Metin);

// A value read as a check-box state: a Boolean as it is, a text true exactly for "T" or "t", anything else by
// DegerdenMantiksal.
bool DegerdenIsaret(const QVariant &deger);
