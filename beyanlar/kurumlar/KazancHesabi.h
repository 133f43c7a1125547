#pragma once
// The arithmetic of the provisional-tax and the corporate-tax worksheets, on amounts alone, without widgets. Each
// result is rounded as the box shows it before a later step reads it.

#include "common/Currency.h"

#include <QList>
#include <QMap>
#include <QString>

// --- exact amount helpers -------------------------------------------------------------------------------------

// To two decimals (from 2004) or to whole units (before), a half away from zero.
Currency KuruslaYuvarla(Currency tutar);
Currency TamaYuvarla(Currency tutar);
// tutar × oran / 100, kept exact to the amount's four places (half away from zero).
Currency YuzdeUygula(Currency tutar, Currency oran);
// tutar × adet (a count with decimals), exact to four places.
Currency Carp(Currency tutar, Currency adet);
// To a multiple of the step: to the nearest for 10, 100, 1000 ..., cut for other steps; a step of 1 or less
// leaves the amount as it is.
Currency AdimaYuvarla(Currency tutar, qint64 adim);
// An old-lira amount in new lira: divided by 1,000,000 and rounded to two decimals.
Currency EskiLiradanYeniye(Currency tutar);

// --- provisional tax ------------------------------------------------------------------------------------------

// The boxes of a quarter keyed by the field number of the quarter record (the number the box is bound to):
//   1 / 2 box 7 loss / profit, 3 / 4 box 12 loss / profit, 5 box 8, 6 box 11, 7 box 13, 8 box 14, 9 box 15,
//   10 box 16, 11 box 17, 12 box 18, 13 box 19, 14 box 21, 15 box 20, 16 box 25, 17 box 26, 18 box 27,
//   19 box 29, 20 box 30, 21 box 31, 22 box 34, 23 box 35, 24 box 36, 25 box 37, 26 box 38, 27 box 39,
//   28 box 9, 29-31 boxes 22-24, 32 box 32, 33 box 33, 34 box 10, 35-40 the three exemptions (profit, loss),
//   42 box 28, 43-55 the disallowed-expense items, 56 their total, 57-78 the 22 corporate exemption lines,
//   87 disallowed expenses under law 6736, 89 "Diğer (2)".
// A missing key is 0.
using TGeciciKutulari = QMap<int, Currency>;

struct TGeciciHesapAyari
{
    int Yil = 0;
    int Ceyrek = 0; // 1-4
    bool Kurum = false;
    // the quarter's rate of the year, percent; 0 when the year has no rate row
    Currency Oran;
};

// Whole units before the fourth quarter of 2004, two decimals from it on.
Currency GeciciYuvarla(Currency tutar, int yil, int ceyrek);
// The fourth quarter of 2004 takes the amounts of the books and of earlier quarters in old lira.
bool GeciciEskiLiraDonemi(int yil, int ceyrek);

// The twenty steps: every total, the base, the tax, the offsets and the carry-over.
void GeciciVergiHesapla(TGeciciKutulari &k, const TGeciciHesapAyari &a);

// What the earlier quarters give the quarter being prepared: the largest calculated tax (field 21) of the quarters
// before it into box 34 and the withholding carried over by the previous one (field 27) added to box 36.
struct TGeciciOncekiCeyrek
{
    Currency HesaplananVergi; // field 21
    Currency DevredenTevkifat; // field 27
    Currency GecmisYilZarari; // field 11
};
void GeciciOncekiCeyrekleriUygula(TGeciciKutulari &k, const QList<TGeciciOncekiCeyrek> &onceki,
                                  const TGeciciHesapAyari &a);

// The books' figures of a double-entry firm into the quarter: the period result (statement group "69") into box
// 7 (profit, or the loss as a positive amount), the sums of the disallowed-expense, past-year-loss and withholding
// accounts into boxes 8, 17 and 36, each below zero taken as 0.
void GeciciDefterSonucunuYaz(TGeciciKutulari &k, Currency donemSonucu, Currency kkeg, Currency gecmisZarar,
                             Currency tevkifat);

// Whether an operating-book line's account code belongs to a code of the firm's list: the code itself or one of its
// sub-accounts by the one rule of account codes (common/HesapKodu.h); an empty code matches nothing.
bool IsletmeHesabiEslesir(const QString &satirKodu, const QString &kod);

// --- corporate tax --------------------------------------------------------------------------------------------

// The boxes of the corporate-tax return keyed by the line number printed on the form ("18" ... "112"), and:
//   "D" the tax deduction, "ISK" the tax payable after it, "KVI" the remaining deduction;
//   "K155" ... "K166", "K180", "K167", "K182" the non-deductible expenses (their fields), "K168" their total;
//   "E169" ... "E174" the additional information;
//   "S108" ... "S111" the stamp-duty counts, the lines "108" ... "111" their amounts.
// A missing key is 0; a result of 0 is removed (an empty box).
using TKurumlarKutulari = QMap<QString, Currency>;

struct TKurumlarHesapAyari
{
    int Yil = 0;
    // the firm's rounding step (only before 2004; from 2004 on it is 1)
    qint64 YuvarlamaAdimi = 1;
    // the year's rate record: corporate-tax rate in percent and the four unit stamp-duty amounts; all 0 without one
    Currency Oran;
    Currency Damga[4];
};

// The amount as a box of the year shows it: whole units before 2004, two decimals from 2004.
Currency KurumlarYuvarla(Currency tutar, int yil);

void KurumlarTutarlariHesapla(TKurumlarKutulari &k, const TKurumlarHesapAyari &a);

// The tax deduction of "Hesapla": 5 % of line 82, to the kuruş.
Currency KurumlarVergiIndirimi(const TKurumlarKutulari &k);
