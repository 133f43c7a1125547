#pragma once

#include "common/Currency.h"

#include <QString>
#include <QtGlobal>

// Taking posted vouchers back: the voucher an integration number produced is looked up in either book and
// removed with its lines; a removal the caller asks to be logged writes one activity-log row.

struct TEntegreFisYeri
{
    quint16 FisAyi = 0; // month of the voucher date; 0 when nothing was found
    Currency FisNo;
};

// The first voucher of the firm and year carrying the integration number. An empty firm code: the current firm,
// a year below 1: the current year.
void EntegreMuhasebeFisiBul(const QString &firmaKodu, qint32 yil, TEntegreFisYeri &yer, Currency entegreKodu);
void EntegreIsletmeFisiBul(const QString &firmaKodu, qint32 yil, TEntegreFisYeri &yer, Currency entegreKodu);

// Removes the ledger voucher of that number, lines and header together; 1 when removed (or there was nothing to
// remove), 0 when the removal failed. With kayitGunlugu 1 a removed voucher is written to the activity log under
// islemTuru; nothing is logged when no voucher had the number.
int MuhasebeFisiKaldir(qint32 yil, const QString &firmaKodu, int kayitGunlugu, Currency fisNo,
                       const QString &islemTuru);
// The same in the single-entry book: a kind with bit 1 (value 2) set is the income side, any other the expense
// side.
int IsletmeFisiKaldir(qint32 yil, const QString &firmaKodu, int fisTuru, Currency fisNo, int kayitGunlugu,
                      const QString &islemTuru);

// Removes every ledger voucher of the special code dated in the month (the whole year for a month below 1) with
// its lines. An empty firm code: the current firm, year -1: the current year. Always 1.
int OzelKodluFisleriSil(qint16 ozelFisKodu, int ay, const QString &firmaKodu, qint32 yil);
