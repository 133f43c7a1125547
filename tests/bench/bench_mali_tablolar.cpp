// The income statement prepared from the chart (the chart read, one grouped statement over the voucher lines with
// the closing vouchers left out, the roll-up and the layout's lines in memory) beside the bare grouped statement
// that gives the same totals. Goal: the whole preparation within 1.5 times the grouped statement.
//
// Rows: 1,000,000 voucher lines on 5,000 detail accounts (100 groups under 10 income-statement main accounts), or
// --satir=N.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/MaliTablolar.h"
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

// the same totals with the closing vouchers left out, as the statement reads them
const QString kKapanissizGrupSorgusu =
    u"SELECT F.HESAP_KODU, SUM(F.BORC) AS BORC, SUM(F.ALACAK) AS ALACAK FROM PEL_MUH_FIS F "
    u"WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND NOT (COALESCE(F.FIS_TIPI,0)=4 AND EXISTS (SELECT 1 FROM "
    u"PEL_MUH_FIS_LISTESI L WHERE L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO AND "
    u"L.OZEL_FIS_KODU=8)) GROUP BY F.HESAP_KODU"_s;

using Ortam = TBenchVeritabani;

const QString &veritabani()
{
    static const QString yol = BenchHesapPlaniVeritabani(600, gSatir, {kGrupSorgusu, kKapanissizGrupSorgusu});
    return yol;
}

// The grouped statement alone, every row read; range(0) 1: with the closing vouchers left out.
void BM_GrupSorgusu(benchmark::State &state)
{
    for (auto _ : state)
        BenchGrupSorgusu(state, veritabani(), state.range(0) == 1 ? kKapanissizGrupSorgusu : kGrupSorgusu);
}

// The income statement of the year, not comparative.
void BM_GelirTablosu(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (veritabani().isEmpty() || !o.ac(veritabani())) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const auto plan = GelirTablosuHesapPlaniHazirla(u"001"_s, 2019, false, QDate(2019, 1, 1), QDate(2019, 12, 31));
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["hesap"] = plan->Count();
        benchmark::DoNotOptimize(TabloDegeriBul(plan.get(), u"69"_s));
    }
}

BENCHMARK(BM_GrupSorgusu)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_GelirTablosu)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
