// The general-ledger chart prepared with balances (the chart read, one grouped statement over the voucher lines,
// the roll-up into the parents in memory) beside the bare grouped statement alone. Goal: the whole preparation
// within 1.3 times the grouped statement. The plan of the statement is printed once.
//
// Rows: 1,000,000 voucher lines on 5,000 detail accounts (100 groups under 10 main accounts), or --satir=N.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchHesapPlani.h"
#include "tests/bench/BenchVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 1000000;

const QString kGrupSorgusu = u"SELECT F.HESAP_KODU, SUM(F.BORC) AS BORC, SUM(F.ALACAK) AS ALACAK FROM PEL_MUH_FIS F "
                             u"WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL GROUP BY F.HESAP_KODU"_s;

const QString kSiraliGrupSorgusu =
    u"SELECT F.HESAP_KODU || '' AS HESAP_KODU, SUM(F.BORC) AS BORC, SUM(F.ALACAK) AS ALACAK "
    u"FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL GROUP BY 1"_s;

using Ortam = TBenchVeritabani;

const QString &veritabani()
{
    static const QString yol = BenchHesapPlaniVeritabani(100, gSatir, {kGrupSorgusu, kSiraliGrupSorgusu});
    return yol;
}

// The grouped statement alone, every row read; range(0) 1: grouped by an expression, so the lines are read through
// the firm and year indexes and sorted instead of walked in account order through the account index.
void BM_GrupSorgusu(benchmark::State &state)
{
    for (auto _ : state)
        BenchGrupSorgusu(state, veritabani(), state.range(0) == 1 ? kSiraliGrupSorgusu : kGrupSorgusu);
}

// The chart with names and balances.
void BM_Hazirla(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (veritabani().isEmpty() || !o.ac(veritabani())) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        TMuhasebeHesapPlani p;
        p.fSecenekler.fFirmaKodu = u"001"_s;
        p.fSecenekler.fYil = 2019;
        p.Hazirla(mhaHesapAdi | mhaBakiyeler);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["hesap"] = p.Count();
    }
}

BENCHMARK(BM_GrupSorgusu)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_Hazirla)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
