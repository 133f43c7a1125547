/*
 * Supplies the parameterised SELECT behind the voucher list; ID as the last sort key fixes the
 * order of rows that otherwise tie.
 */
#include "opbook/IslFisListesiKaynagi.h"

QString IsletmeFisListesiSorgusu()
{
    return QStringLiteral("SELECT ID, TARIH, FIS_TURU, FIS_NO, SIRALI_FIS_NO, FIS_ACIKLAMASI, TUTAR, KDV, STOPAJ FROM "
                          "PEL_ISL_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND TARIH BETWEEN :D1 AND :D2 "
                          "ORDER BY TARIH, FIS_TURU, SIRALI_FIS_NO, ID");
}
