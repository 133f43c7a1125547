// The trial balance of a year (the chart prepared for the period with its missing parents, one grouped statement
// over the voucher lines, the roll-up and the rows of every level) beside the bare grouped statement over the same
// period. Goal: within 1.5 times the grouped statement.
//
// Rows: 1,000,000 voucher lines on 5,000 detail accounts (100 groups under 10 main accounts), or --satir=N.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/Mizan.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QDate>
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
                             u"WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH>=:BAS_TARIH "
                             u"AND F.TARIH<=:BIT_TARIH GROUP BY F.HESAP_KODU"_s;

using Ortam = TBenchVeritabani;

// The chart (main, group and detail accounts) and the voucher lines, made once per run.
const QString &veritabani()
{
    static QTemporaryDir klasor;
    static const QString yol = [] {
        const QString y = klasor.path() + u"/MIZAN.FDB"_s;
        Ortam o;
        if (!o.ac(QStringLiteral(PELORIN_BOS_VERITABANI)))
            return QString();
        TVeritabani &v = o.veritabani;
        v.Calistir(uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
WHILE (I < 10) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', (100 + :I * 10), 'KEBİR ' || :I, 0);
  I = I + 1;
END
I = 0;
WHILE (I < 100) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', (100 + MOD(:I, 10) * 10) || '.' || LPAD(CAST(:I AS VARCHAR(10)), 2, '0'), 'GRUP ' || :I, 0);
  I = I + 1;
END
I = 0;
WHILE (I < 5000) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', (100 + MOD(MOD(:I, 100), 10) * 10) || '.' || LPAD(CAST(MOD(:I, 100) AS VARCHAR(10)), 2, '0') || '.' ||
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
    (100 + MOD(MOD(:H, 100), 10) * 10) || '.' || LPAD(CAST(MOD(:H, 100) AS VARCHAR(10)), 2, '0') || '.' || LPAD(CAST(:H / 100 AS VARCHAR(10)), 3, '0'),
    IIF(MOD(:I, 2) = 1, :I * 1.25, 0), IIF(MOD(:I, 2) = 0, :I * 1.25, 0), 0);
  I = I + 1;
END
END)"_s.arg(gSatir),
                   v.DefaultUpdateTransaction());
        v.DefaultUpdateTransaction()->Commit();
        std::printf("plan: %s\n", qPrintable(SorguPlani(&v, v.DefaultTransaction(),
                                                        QString(kGrupSorgusu)
                                                            .replace(u":FIRMA_KODU"_s, u"'001'"_s)
                                                            .replace(u":YIL"_s, u"2019"_s)
                                                            .replace(u":BAS_TARIH"_s, u"'2019-01-01'"_s)
                                                            .replace(u":BIT_TARIH"_s, u"'2019-12-31'"_s))));
        v.Disconnect();
        return QFile::copy(v.DatabaseName, y) ? y : QString();
    }();
    return yol;
}

// The grouped statement over the year alone, every row read.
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
        r.Ekle(kGrupSorgusu);
        r.ParamByName(u"FIRMA_KODU"_s).SetValue(u"001"_s);
        r.ParamByName(u"YIL"_s).SetValue(2019);
        r.ParamByName(u"BAS_TARIH"_s).SetValue(QDate(2019, 1, 1));
        r.ParamByName(u"BIT_TARIH"_s).SetValue(QDate(2019, 12, 31));
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
            ++satir;
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["hesap"] = satir;
    }
}

// The trial balance of the year down to the detail accounts.
void BM_Mizan(benchmark::State &state)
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
        TMizanSecenekleri s;
        s.Baslangic = QDate(2019, 1, 1);
        s.Bitis = QDate(2019, 12, 31);
        const TMizan m = MizanHazirla(p, s);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = double(m.Satirlar.size());
    }
}

BENCHMARK(BM_GrupSorgusu)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_Mizan)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
