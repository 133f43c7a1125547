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

// The chart (main, group and detail accounts) and the voucher lines, made once per run.
const QString &veritabani()
{
    static QTemporaryDir klasor;
    static const QString yol = [] {
        const QString y = klasor.path() + u"/GELIR.FDB"_s;
        Ortam o;
        if (!o.ac(QStringLiteral(PELORIN_BOS_VERITABANI)))
            return QString();
        TVeritabani &v = o.veritabani;
        v.Calistir(uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
WHILE (I < 10) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', (600 + :I * 10 + IIF(:I = 9, 1, 0)), 'KEBİR ' || :I, 0);
  I = I + 1;
END
I = 0;
WHILE (I < 100) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', (600 + MOD(:I, 10) * 10 + IIF(MOD(:I, 10) = 9, 1, 0)) || '.' || LPAD(CAST(:I AS VARCHAR(10)), 2, '0'), 'GRUP ' || :I, 0);
  I = I + 1;
END
I = 0;
WHILE (I < 5000) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', (600 + MOD(MOD(:I, 100), 10) * 10 + IIF(MOD(MOD(:I, 100), 10) = 9, 1, 0)) || '.' || LPAD(CAST(MOD(:I, 100) AS VARCHAR(10)), 2, '0') || '.' ||
    LPAD(CAST(:I / 100 AS VARCHAR(10)), 3, '0'), 'MUAVİN ' || :I, 1);
  I = I + 1;
END
END)"_s,
                   v.DefaultUpdateTransaction());
        v.Calistir(uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; BEGIN
WHILE (I < %1) DO BEGIN
  H = MOD(I, 5000);
  INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, BORC, ALACAK, FIS_TIPI)
  VALUES (2019, '001', DATEADD(MOD(:I, 365) DAY TO DATE '2019-01-01'), 1 + :I / 20,
    (600 + MOD(MOD(:H, 100), 10) * 10 + IIF(MOD(MOD(:H, 100), 10) = 9, 1, 0)) || '.' || LPAD(CAST(MOD(:H, 100) AS VARCHAR(10)), 2, '0') || '.' || LPAD(CAST(:H / 100 AS VARCHAR(10)), 3, '0'),
    IIF(MOD(:I, 2) = 1, :I * 1.25, 0), IIF(MOD(:I, 2) = 0, :I * 1.25, 0), 0);
  I = I + 1;
END
END)"_s.arg(gSatir),
                   v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
        for (const QString &sql : {kGrupSorgusu, kKapanissizGrupSorgusu})
            std::printf("plan: %s\n",
                        qPrintable(SorguPlani(
                            &v, v.DefaultTransaction(),
                            QString(sql).replace(u":FIRMA_KODU"_s, u"'001'"_s).replace(u":YIL"_s, u"2019"_s))));
        v.Disconnect();
        return QFile::copy(v.DatabaseName, y) ? y : QString();
    }();
    return yol;
}

// The grouped statement alone, every row read; range(0) 1: with the closing vouchers left out.
void BM_GrupSorgusu(benchmark::State &state)
{
    for (auto _ : state) {
        Ortam o;
        if (veritabani().isEmpty() || !o.ac(veritabani())) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        int satir = 0;
        TSorguCalistir r(u"PEL_MUH_FIS"_s, dtQuery);
        r.Ekle(state.range(0) == 1 ? kKapanissizGrupSorgusu : kGrupSorgusu);
        r.ParamByName(u"FIRMA_KODU"_s).SetValue(u"001"_s);
        r.ParamByName(u"YIL"_s).SetValue(2019);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
            ++satir;
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["hesap"] = satir;
    }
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
