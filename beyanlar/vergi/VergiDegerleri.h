#pragma once

// What the income, corporate and provisional tax writers share: the rows of a worksheet table by column name,
// their amounts as fixed-point values, and the amount text of the declarations.

#include "common/Currency.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The rows of a table of the firm and year in the order they were stored (by ID); a condition of the caller's
// own (column names only, no input in it) narrows them. Database errors reach the caller.
QList<QVariantMap> VergiTablosuSatirlari(const QString &Tablo, const QString &FirmaKodu, int Yil,
                                         const QString &EkKosul = QString());
// The rows of a year-level table (no firm column).
QList<QVariantMap> VergiYilSatirlari(const QString &Tablo, int Yil);

// The firm's folder of the year under the data folder, ending in "/".
QString VergiFirmaKlasoru(const QString &FirmaKodu, int Yil);

// A column's amount; a missing column or NULL gives 0.
Currency SatirTutari(const QVariantMap &Satir, const QString &Sutun);
// A column's text; a missing column or NULL gives empty.
QString SatirMetni(const QVariantMap &Satir, const QString &Sutun);
// A column's integer read leniently from its text; anything else gives 0.
int SatirTamsayisi(const QVariantMap &Satir, const QString &Sutun);

// An amount with at most two decimals, "." as the point, no grouping, "0" before a bare fraction; 0 gives an empty
// text (rounding half away from zero, so 0.004 is 0 too).
QString TutarMetni(Currency Tutar);
// The absolute value.
Currency MutlakTutar(Currency Tutar);

// The items of the expenses the law does not accept that the corporate and the provisional declarations both
// carry, each read from its worksheet column.
struct TKKEGKalemleri
{
    Currency KVK_11, VUK_Karsiliklar, VUK_Reeskontlar, VUK_Amortismanlar, K5510, K6111, BagisveYardimlar, GVK75;
    Currency KDV30d, K6802, MTV14, IstisnaZarar, K6736;
};
void KKEGKalemleriniOku(TKKEGKalemleri &Kalemler, const QVariantMap &Satir);
