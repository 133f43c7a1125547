#pragma once

#include "common/Currency.h"

#include <QString>

// The one money text of the program. Every screen, book, list and report writes an amount through ParaMetni and
// reads a typed one through ParaMetniOku, both on the fixed-point value itself (no double on the way). Up to 2004
// (the old lira) amounts are whole; from 2005 on they carry two decimals. Separators follow BicimAyarlari().

// A year of 0 (or below): the working year (CalismaYili).
int ParaOndalikBasamagi(int yil = 0);

// The amount as stored: rounded half away from zero to the year's decimals (whole lira up to 2004, kuruş after).
// Throws std::overflow_error where the rounded amount lies beyond the money type (the last half at either end).
Currency ParaYuvarla(Currency tutar, int yil = 0);

struct TParaMetniSecenekleri
{
    // 0 empty rather than "0,00" (the grids' blank cells).
    bool SifirBos = false;
    // Thousands grouped ("1.234.567,89"); without: "1234567,89", as an editor shows it.
    bool Gruplu = true;
    // The character between the groups; null: the settings' (a blank for the worksheets' "1 234 567,89").
    QChar BinlikAyraci{};
    // Decimals 0 to 4 instead of the year's (an editor's own); below 0: the year's.
    int Ondalik = -1;
};

// The amount's text for the year, rounded as ParaYuvarla does: "1.234.567,89", "-1.234,50"; "1.234.568" up to 2004.
// Every value has one, the ends of the range too; an amount that rounds to 0 has no sign.
QString ParaMetni(Currency tutar, int yil = 0, TParaMetniSecenekleri secenekler = {});
// Grouped, and 0 shown empty: the cells of lists and books.
inline QString ParaHucresi(Currency tutar, int yil = 0)
{
    return ParaMetni(tutar, yil, {true, true});
}

// A typed amount, exactly: digits with the decimal separator and at most four decimals, a sign in front, the
// thousands separator only between groups of three ("1.234.567,89"). Blank reads as 0. False, with sonuc left
// alone, for anything else or for an amount outside the money type.
bool ParaMetniOku(const QString &metin, Currency &sonuc);

// The percentage of an amount (a net's VAT at the rate of its account, oranYuzde 18 for 18 %), on the fixed point:
// the rate taken to four decimals, the product exact, rounded once by the year's rule as ParaYuvarla does.
// Throws std::overflow_error outside the money type.
Currency ParaYuzdesi(Currency tutar, double oranYuzde, int yil = 0);
