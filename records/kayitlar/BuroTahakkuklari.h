#pragma once

#include "common/Currency.h"
#include "firms/firma/Araclar.h" // TBeyanTahakkukTutarlari, TBordroPrimToplamlari

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// What the office's monthly accrual of a client takes from the client's own books: the declarations due in the
// accrual month with their payable amounts, and the premium totals of the month before's payroll. The tools
// facade reaches both through its hooks, which the program binds to these.

// The monthly premium documents of a payroll period, totalled.
struct TAylikPrimBelgeleriToplamlari
{
    Currency Matrah, Prim, Issizlik;
};
// The premium totals of the firm's payroll period that begins on donem (the first of a month) in a payroll year;
// nullopt when the payroll has no such period, come from the payroll module
// (KayitlarServisleri().AylikPrimToplamlariKancasi); until it is bound the accrual raises rather than report no
// premiums.

namespace BuroTahakkuk {

TBeyanTahakkukTutarlari BeyanTahakkuklariniHesapla(const QString &FirmaKodu, qint32 Yil, qint32 Ay);
TBordroPrimToplamlari BordroToplamlariniHesapla(const QString &FirmaKodu, qint32 Yil, qint32 Ay);
// "<data folder>/<year>/<firm code>" of the firm.
QString FirmaYilKlasoru(const QString &FirmaKodu, qint32 Yil);

} // namespace BuroTahakkuk
