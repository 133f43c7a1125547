// The VAT return data of a ledger firm's year (every line of the year read once and classified in memory into
// its month and quarter, then the finishing of sixteen periods) beside one grouped statement giving the same
// month and rate totals of the sales and VAT accounts. Goal: within 2 times the grouped statement.
//
// Rows: 200,000 voucher lines on sales, calculated and deductible VAT accounts at 1, 8 and 18 %, or --satir=N.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniOlusturucu.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"
#include "vat/KDVBeyan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 200000;

const QString kGrupSorgusu =
    u"SELECT EXTRACT(MONTH FROM F.TARIH), H.KDV, SUM(F.BORC), SUM(F.ALACAK) FROM PEL_MUH_FIS F "
    u"JOIN PEL_MUH_HESAP_PLANI H ON H.FIRMA_KODU=F.FIRMA_KODU AND H.YIL=F.YIL AND H.HESAP_KODU=F.HESAP_KODU "
    u"WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL GROUP BY 1, 2"_s;

// Firm 001 of 2019: for each of the rates 1, 8 and 18 a sales account, its calculated VAT account and a deductible
// VAT account; the lines go round the nine accounts and the year.
const QString &veritabani()
{
    static QTemporaryDir klasor;
    static const QString yol = [] {
        const QString y = klasor.path() + u"/KDV.FDB"_s;
        TBenchVeritabani o;
        if (!o.ac(QStringLiteral(PELORIN_BOS_VERITABANI)))
            return QString();
        TVeritabani &v = o.veritabani;
        int n = 0;
        for (int oran : {1, 8, 18}) {
            ++n;
            const QString s = u"600 0%1"_s.arg(n), h = u"391 0%1"_s.arg(n), i = u"191 0%1"_s.arg(n);
            for (const auto &[kod, kdvHesabi] : {std::pair{s, h}, std::pair{h, QString()}, std::pair{i, QString()}})
                v.Calistir(
                    u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV, "
                    "KDV_HESAP_KODU, KDV_TUR_KODU) VALUES (2019, '001', '%1', 'HESAP', 1, %2, '%3', '0')"_s.arg(kod)
                        .arg(oran)
                        .arg(kdvHesabi),
                    v.DefaultUpdateTransaction());
        }
        v.Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU) VALUES (2019, '001')"_s,
                   v.DefaultUpdateTransaction());
        v.Calistir(QStringLiteral(R"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; BEGIN
WHILE (I < %1) DO BEGIN
  K = MOD(I, 9);
  INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, BORC, ALACAK, FIS_TIPI)
  VALUES (2019, '001', DATEADD(MOD(:I, 365) DAY TO DATE '2019-01-01'), 1 + :I / 20,
    IIF(:K < 3, '600 0', IIF(:K < 6, '391 0', '191 0')) || CAST(MOD(:K, 3) + 1 AS VARCHAR(1)),
    IIF(:K >= 6, 100 + MOD(:I, 50), 0), IIF(:K < 6, 100 + MOD(:I, 50), 0), 0);
  I = I + 1;
END
END)")
                       .arg(gSatir),
                   v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
        IndeksIstatistikleriniYenile(v);
        v.Disconnect();
        return QFile::copy(v.DatabaseName, y) ? y : QString();
    }();
    return yol;
}

void BM_GrupSorgusu(benchmark::State &state)
{
    for (auto _ : state) {
        TBenchVeritabani o;
        if (veritabani().isEmpty() || !o.ac(veritabani())) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const fisokuma::HamOkuma h =
            fisokuma::HamParametreliOku(o.veritabani, kGrupSorgusu, {{u"FIRMA_KODU"_s, u"001"_s}, {u"YIL"_s, 2019}});
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(h.toplam);
        state.counters["grup"] = h.satir;
    }
}

void BM_KdvBeyan(benchmark::State &state)
{
    for (auto _ : state) {
        TBenchVeritabani o;
        if (veritabani().isEmpty() || !o.ac(veritabani())) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        kdvbeyan::TKDVBeyannamesi b(2019, u"001"_s, true);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["odenecek12"] = b.Aylik(12).Tablo5_OdenecekKDV.Ondalik();
    }
}

BENCHMARK(BM_GrupSorgusu)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->Repetitions(3)
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_KdvBeyan)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->Repetitions(3)
    ->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
