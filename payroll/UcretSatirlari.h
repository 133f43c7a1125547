#pragma once

#include "database/CalismaBaglami.h"
#include "payroll/BordroHesabi.h"
#include "payroll/BordroModeli.h"
#include "payroll/TatilGunleri.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace Bordro {

// One row of a person's wages of a period (PEL_PERSONEL_UCRETLERI).
struct TUcretSatiri
{
    QDate Donem;
    Reel PersonelId = 0;
    qint32 UcretId = 0;
    // 0 monthly, 1 daily, 2 hourly; 3 and 4 (a total, a child-aid amount) read like a monthly amount.
    quint8 UcretTipi = 0;
    quint8 UcretSekli = 0;
    Currency UcretTutari;
    // Days, or hours.
    Reel CalistigiGunSayisi = 0;
};

// The firm's wage rows of its year, in the order the database gives them; of one person when personelId is not 0.
QList<TUcretSatiri> UcretSatirlariniOku(TCalismaBaglami baglam, Reel personelId = 0);

// The wage-row stage: each row becomes a wage line of its person with its amount for the period, and fixes the
// payslip's premium days, the daily, hourly and monthly pay, the paid-leave pay and the minimum-wage mark. Rows of
// no loaded period or person, of another wage item than ucretId (0: all), and zero amounts other than overtime
// hours are skipped. Throws TBordroHatasi for a period without its premium day count or daily hours.
void UcretSatirlariniIsle(const THesapOrtami &o, TDonemler &donemler, const QList<TUcretSatiri> &satirlar,
                          qint32 ucretId = 0, bool isgucuHesapla = false);
void UcretSatiriniIsle(const THesapOrtami &o, TDonemBilgisi &donem, TPersonelBilgisi &p, const TUcretSatiri &satir,
                       bool isgucuHesapla = false);

// Sundays, holidays and holidays on a Sunday of a person's working days in the period's month.
struct TPazarTatilSayimi
{
    int Pazar = 0, Tatil = 0, PazaraDenkTatil = 0;
    bool operator==(const TPazarTatilSayimi &) const = default;
};
// The month of donem, from the hire date when it lies inside it, to the leaving date when that lies inside it.
// Holiday entries that do not read as "dd/mm/yyyy" dates are not counted.
TPazarTatilSayimi PazarVeTatilGunleriniSay(const QDate &donem, const QDate &cikis, const QDate &giris,
                                           const QStringList &tatiller = TatilGunleri);
// The counts into the payslip: Sundays, holidays and the actual working days (a holiday on a Sunday is lost once).
void GunSayimlariniUygula(TUcretBordrosu &b, const TPazarTatilSayimi &s, const QDate &donem);

} // namespace Bordro
