#pragma once

// The tax and identity numbers typed into the records, checked before a save.

#include <QString>

enum TKimlikNoAlani : quint8 {
    // a tax number; one of 11 digits is read as an identity number, which stands for a person's tax number
    knaVergiNo,
    // an identity number
    knaTCKimlikNo,
};

enum TKimlikNoSonucu : quint8 {
    // empty, or its check digits hold
    knsGecerli,
    // never saved: all zeros, or an identity number beginning with 0
    knsReddedildi,
    // saved only when the user agrees
    knsKontrolHanesiTutmuyor,
};

struct TKimlikNoDurumu
{
    TKimlikNoSonucu Sonuc = knsGecerli;
    // why it is refused, or which check digit fails ("Vergi numarasının kontrol hanesi tutmuyor."); empty when valid
    QString Neden;
};

// The one rule of a number typed or read into a record (blanks at the ends ignored), without asking anything: for
// the screens (the question before a save: firms/firma/ekran/KimlikNoOnayi.h) and for the imports, which ask
// once for a whole file.
TKimlikNoDurumu KimlikNoDenetle(const QString &No, TKimlikNoAlani Tur);
