#pragma once
// The annual income-tax worksheet's arithmetic over its boxes, on amounts alone. A box is keyed by the line number
// printed on the form; a column letter follows where a line has more than one box:
//   return lines: "17K" profit, "17Z" loss, "20", "24K" ..., "BEK" the private pension line, "VI" the tax
//   deduction, "ISK" the amount after it, "KVI" the deduction carried on;
//   appendix lines "E<line><column>": K profit, Z loss, V withheld tax, H gross receipts, G expenses, B gross,
//   I deductions or exemptions, M base, N net; "E49A"/"E49B" the net income and the net loss;
//   appendix table 3: "T3_1" .. "T3_5" and "T3T"; table 5: "T5_<row>_<column 1-6>" and "T5_<row>_F";
//   table 10 (its lines share numbers with table 9): "M48" .. "M53" with B, G, N, V;
//   stamp duty: "S66" .. "S70" counts, "D66" .. "D71" amounts; performance: "59", "60".
// An empty box is 0. Every box the computation writes holds the amount as the form shows it (whole lira before
// 2004, kuruş from 2004), so each later step reads it rounded.

#include "common/Currency.h"

#include <QMap>
#include <QString>

#include <array>

using TGelirKutulari = QMap<QString, Currency>;

struct TGelirHesapAyari
{
    int Yil = 0;
    // the firm's rounding step (used up to 2003)
    qint64 YuvarlamaAdimi = 1;
    // the expense method of the real-estate income: "Götürü", "Gerçek" or empty
    QString GiderYontemi;
    // 0 double entry, 1 operating account or simple method, 2 self-employment
    int DefterTuru = 0;
    // the year's rate record
    std::array<Currency, 6> Dilim{};
    std::array<double, 6> Oran{};
    std::array<Currency, 5> DamgaBirim{};
    // footer sums of the real-estate list
    Currency GmsiGayrisafi, GmsiVergi;
};

// The amount as a box shows it in the year.
Currency GelirKutuYuvarla(Currency tutar, int yil);

// Recomputes every total, the base, the tax, the offsets, refunds and stamp duty, then the performance figures.
void GelirTutarlariHesapla(TGelirKutulari &k, const TGelirHesapAyari &a);
// Revenue and expenses of the performance statement for the books other than the double-entry one.
void GelirPerformansHesapla(TGelirKutulari &k, int defterTuru, int yil);
