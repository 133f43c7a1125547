#pragma once

#include "common/Currency.h"

#include <QList>

#include <functional>

// Progressive tax: each slice of an amount between two bracket limits is taxed at that bracket's rate.

struct TVergiDilimi
{
    Currency Ust;
    // Per cent.
    double Oran = 0;
};

// Element 0 is the base (limit 0, rate 0 for a tariff), elements 1..n the brackets in ascending order. A limit
// below the previous one becomes the previous limit + 1 (so a top limit of 0 lies one unit above the one below),
// a rate below the previous one the previous rate + 1. Every product is rounded to four decimals, a half to the
// even neighbour. The top bracket's own limit only decides which bracket an amount falls into. 0 for n = 0.
Currency DilimliVergiHesapla(QList<TVergiDilimi> dilimler, Currency tutar);

// One row of the non-wage income-tax tariff in the order of the reference table: year, lower limit, upper limit
// and rate in per cent.
struct TGelirVergisiTarifeSatiri
{
    int Yil = 0;
    Currency Alt;
    Currency Ust;
    double Oran = 0;
};

// The rows come from the reference module's tariff table (KodlarServisleri().GelirVergisiTarifesiKancasi); until
// it is bound there is no tariff and every tax is 0.

// The tax of the year's tariff, found from the first row of the year on while the rows keep that year. With
// sabitOran the first row's rate applies to the whole amount. 0 for a year without rows.
Currency UcretDisiGelirVergisiHesapla(int yil, bool sabitOran, Currency tutar);
