// The duplicate-document report over a year of voucher lines, beside its own statement read row by row in the same
// run, for a range of three, six and twelve months. Goal: the report within 1.5 times its statement, and its memory
// flat as the range grows: the rows come forward from the cursor and only the vouchers of one document are held.
// bellek_mib is the growth of the peak resident set during the run (the embedded server's sort included).
//
// Rows: 1,000,000 voucher lines (--satir=N), two per voucher: a debit on one of 5,000 customers (120.xxxx) with the
// customer's tax number, a credit on 600.01, both under the voucher's invoice number; every hundredth voucher
// repeats the invoice number of the voucher before it for the same customer.

#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniOlusturucu.h"
#include "ledger/KontrolRaporlari.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 1000000;

const QString &veritabani()
{
    static QTemporaryDir klasor;
    static const QString yol = [] {
        TBenchVeritabani o;
        if (!o.ac())
            return QString();
        TVeritabani &v = o.veritabani;
        v.Calistir(QStringLiteral(R"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE F INTEGER; DECLARE B INTEGER;
DECLARE FISLER INTEGER = %2; BEGIN
WHILE (I < %1) DO BEGIN
  F = I / 2;
  B = IIF(MOD(F, 100) = 99, F - 1, F);
  INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, BORC, ALACAK, FIS_TIPI,
    BELGE_NO, BELGE_TURU, BELGE_TARIHI, VERGI_TC_NO, BELGE_ACIKLAMA)
  VALUES (2019, '001', DATEADD(CAST(:F * 364.0 / :FISLER AS INTEGER) DAY TO DATE '2019-01-01'), 1 + :F, 1 + :F,
    IIF(MOD(:I, 2) = 0, '120.' || LPAD(CAST(MOD(:B, 5000) AS VARCHAR(10)), 4, '0'), '600.01'),
    IIF(MOD(:I, 2) = 0, 100 + MOD(:F, 1000), 0), IIF(MOD(:I, 2) = 1, 100 + MOD(:F, 1000), 0), 1,
    'FT' || :B, 1, DATE '2019-01-01', IIF(MOD(:I, 2) = 0, CAST(1000000000 + MOD(:B, 5000) AS VARCHAR(11)), NULL),
    'Satış faturası ' || :B);
  I = I + 1;
END
END)")
                       .arg(gSatir)
                       .arg(std::max(1, gSatir / 2)),
                   v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
        // as the program leaves a file after a bulk posting: the optimiser sees the rows
        IndeksIstatistikleriniYenile(v);
        std::printf("plan: %s\n", qPrintable(SorguPlani(&v, v.DefaultTransaction(),
                                                        MukerrerEvrakSorgusu(QDate(), QDate())
                                                            .replace(u":FIRMA"_s, u"'001'"_s)
                                                            .replace(u":YIL"_s, u"2019"_s))));
        v.Disconnect();
        const QString y = klasor.path() + u"/MUKERRER.FDB"_s;
        return QFile::copy(v.DatabaseName, y) ? y : QString();
    }();
    return yol;
}

// range(0): the range's last month; the range starts on 1 January.
QDate bitis(const benchmark::State &state)
{
    return QDate(2019, int(state.range(0)), 1).addMonths(1).addDays(-1);
}

template <class TIs> void olc(benchmark::State &state, TIs is)
{
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.yilaGir(veritabani(), u"001"_s, 2019)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        const double taban = tepeyiSifirla();
        QElapsedTimer saat;
        saat.start();
        const double satir = is();
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = satir;
        state.counters["bellek_mib"] = (durumKiB("VmHWM:") - taban) / 1024.0;
    }
}

// The report's statement alone over the bare Firebird cursor, every value of every row decoded.
void BM_MukerrerEvrakSorgusu(benchmark::State &state)
{
    const QDate bit = bitis(state);
    olc(state, [&] {
        const fisokuma::HamOkuma h =
            fisokuma::HamParametreliOku(*VarsayilanVeriTasarimi->DefaultDatabase, MukerrerEvrakSorgusu(QDate(), bit),
                                        {{u"FIRMA"_s, u"001"_s}, {u"YIL"_s, 2019}, {u"BIT"_s, bit}});
        benchmark::DoNotOptimize(h.toplam);
        return double(h.satir);
    });
}

// The report's rows as its screen takes them: the repeated documents only.
void BM_MukerrerEvrak(benchmark::State &state)
{
    const QDate bit = bitis(state);
    olc(state, [&] {
        int satir = 0;
        MukerrerEvrakOku(u"001"_s, 2019, QDate(), bit, [&](TMukerrerEvrak &&e) {
            benchmark::DoNotOptimize(e);
            ++satir;
        });
        return double(satir);
    });
}

BENCHMARK(BM_MukerrerEvrakSorgusu)
    ->Arg(3)
    ->Arg(6)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_MukerrerEvrak)
    ->Arg(3)
    ->Arg(6)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
