#pragma once

#include "common/Currency.h"
#include "database/Firma.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>
#include <vector>

// The profit analysis of the operating book: income, expense and profit of every month of a period, and its list.

struct TIslKarZararSatiri
{
    // 1..12; 0 for the period's total
    int Ay = 0;
    QString Donem;
    Currency NetSatis, DigerGelirler, SatilanMalinMaliyeti, Giderler, Amortisman;
    // the profit from the period's start to this month's end
    Currency Kumulatif;

    Currency GelirToplami() const { return NetSatis + DigerGelirler; }
    Currency GiderToplami() const { return SatilanMalinMaliyeti + Giderler + Amortisman; }
    Currency KarZarar() const { return GelirToplami() - GiderToplami(); }
};

// The months of [Bas, Bit] (zero dates: the year's bounds; the range kept inside the year) followed by the total.
// A month's values are the book summary from 1 January to the month's end less the one to the end of the month
// before, so that the goods sold are costed by the margins through the year and the counted stock of 31 December
// falls into December; the months add up to the summary of the period. An empty firm code means the current firm,
// year -1 the working year. False with a Turkish message for no firm, a reversed range or a database fault.
bool IsletmeKarZararAnalizi(const QString &FirmaKodu, qint32 Yil, THesapOzetiTipi Tip, QDate Bas, QDate Bit,
                            std::vector<TIslKarZararSatiri> &Satirlar, QString *Hata = nullptr);

// The total stands bold.
class TIslKarZararModeli : public TDegerListesiModeli<TIslKarZararSatiri>
{
public:
    enum TSutun {
        sDonem,
        sNetSatis,
        sDigerGelirler,
        sGelirToplami,
        sSatilanMalinMaliyeti,
        sGiderler,
        sAmortisman,
        sGiderToplami,
        sKarZarar,
        sKumulatif,
        sSutunSayisi
    };

    explicit TIslKarZararModeli(QObject *sahip = nullptr);
};
