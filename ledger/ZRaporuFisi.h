#pragma once

#include "common/Cevirmeler_Harf.h"

#include <QString>

// The words in the description of every voucher a cash register's Z reports post ("5-9 Y.KASA Z.RAP. (K1)"): the
// VAT period's document count skips those vouchers, whatever the letter case a description was typed in.
inline QString ZRaporuFisMetni()
{
    return QStringLiteral("Y.KASA Z.RAP.");
}

inline bool ZRaporuFisAciklamasiMi(const QString &aciklama)
{
    return TurkceBuyukHarfeCevir(aciklama).contains(ZRaporuFisMetni());
}
