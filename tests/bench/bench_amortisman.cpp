// The period depreciation of a firm's year (every asset and its records read once, the year-end record of each
// rewritten in one transaction) beside the same reads and writes through statements prepared once: the asset
// rows, their records, and one update per asset of the year's record. Goal: within 1.5 times the plain
// statements' processor time (islemci); the elapsed time is shown beside it.
//
// Assets: 5,000 with ten years of records each, or --satir=N.
#include "assets/AmortismanHesabi.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeritabaniOlusturucu.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

int gSatir = 5000;

// Firm A1 of 2024 with the assets bought from 2014 on, each with its records of 2014 to 2023 and of 2024.
const QString &veritabani()
{
    static QTemporaryDir klasor;
    static const QString yol = [] {
        const QString y = klasor.path() + u"/AMORTISMAN.FDB"_s;
        TBenchVeritabani o;
        if (!o.ac(QStringLiteral(PELORIN_BOS_VERITABANI)))
            return QString();
        TVeritabani &v = o.veritabani;
        v.Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, MODUL_MUHASEBE) VALUES (2024, 'A1', 1)"_s,
                   v.DefaultUpdateTransaction());
        v.Calistir(QStringLiteral(R"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE Y INTEGER; BEGIN
WHILE (I < %1) DO BEGIN
  INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, DEMIRBAS_KODU, DEMIRBAS_ADI_CINSI, ALIS_TARIHI, ALIS_TUTARI_NET,
    AMORTISMAN_ORANI, AMORTISMAN_FAYDALI_OMUR, AMORTISMAN_YONTEMI, SATIS_TURU)
  VALUES ('A1', 'D' || :I, 'DEMİRBAŞ ' || :I, DATE '2014-03-01', 10000 + MOD(:I, 1000), 5, 20, 0, 0);
  Y = 2014;
  WHILE (Y <= 2024) DO BEGIN
    INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, YENI_DEMIRBAS_DEGERI,
      YENI_B_AMORTISMAN_TUTARI, OZEL_KOD)
    VALUES ('A1', 'D' || :I, CAST(:Y || '-12-31' AS DATE), 5000, 5000, 1);
    Y = Y + 1;
  END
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

// The processor time of the whole process so far, in seconds: the embedded engine works in the caller's thread and
// its own, and both count; a shared disk makes the elapsed time of the commit a poor measure.
double islemciSaniye()
{
    timespec z{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &z);
    return double(z.tv_sec) + double(z.tv_nsec) / 1e9;
}

bool ac(TBenchVeritabani &o, benchmark::State &state)
{
    if (veritabani().isEmpty() || !o.ac(veritabani())) {
        state.SkipWithError("the database could not be made");
        return false;
    }
    return true;
}

// The same reads and the same writes, through statements prepared once.
void BM_HamOkumaYazma(benchmark::State &state)
{
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!ac(o, state))
            break;
        TVeritabani &v = o.veritabani;
        QElapsedTimer saat;
        saat.start();
        const double islemci = islemciSaniye();
        TTransaction t(&v, KisaYazmaParametreleri());
        TSorgu a(&v, &t), k(&v, &t), u(&v, &t);
        a.SetSQL(u"SELECT * FROM PEL_SABIT_KIYMET WHERE FIRMA_KODU=:F ORDER BY ID"_s);
        a.ParamByName(u"F"_s).SetValue(u"A1"_s);
        int n = 0;
        for (a.ExecQuery(); !a.Eof(); a.Next())
            ++n;
        k.SetSQL(u"SELECT * FROM PEL_SABIT_KIYMET_AMORTIS WHERE FIRMA_KODU=:F ORDER BY ID"_s);
        k.ParamByName(u"F"_s).SetValue(u"A1"_s);
        QList<int> idler;
        for (k.ExecQuery(); !k.Eof(); k.Next())
            if (k.FieldByName(u"TARIH"_s).toDate().year() == 2024)
                idler << k.FieldByName(u"ID"_s).toInt();
        u.SetSQL(u"UPDATE PEL_SABIT_KIYMET_AMORTIS SET ENVANTER_DEGERI=:A, BIRIKMIS_AMORTISMAN=:B, "
                 "DONEM_AMORTISMANI=:C, YENI_DEMIRBAS_DEGERI=:D, YENI_B_AMORTISMAN_TUTARI=:E, BA_EKIM_ARALIK=:J "
                 "WHERE ID=:ID"_s);
        for (int id : idler) {
            for (const char *p : {"A", "B", "C", "D", "E", "J"})
                u.ParamByName(QString::fromLatin1(p)).SetValue(QVariant::fromValue(Currency::Tamsayi(500)));
            u.ParamByName(u"ID"_s).SetValue(id);
            u.ExecQuery();
        }
        t.Commit();
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["islemci"] = islemciSaniye() - islemci;
        state.counters["demirbas"] = n;
    }
}

void BM_DonemAmortismani(benchmark::State &state)
{
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!ac(o, state))
            break;
        TCalismaBaglami b;
        b.FirmaKodu = u"A1"_s;
        b.Yil = 2024;
        b.Veritabani = &o.veritabani;
        QElapsedTimer saat;
        saat.start();
        const double islemci = islemciSaniye();
        const TAmortismanCalismasi s = DonemAmortismanlariniAyir(b, 4);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["islemci"] = islemciSaniye() - islemci;
        if (!s.Basarili)
            state.SkipWithError(s.Hata.toStdString().c_str());
        state.counters["demirbas"] = s.Yazilan;
    }
}

} // namespace

BENCHMARK(BM_HamOkumaYazma)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->Repetitions(3)
    ->ComputeStatistics("min", enAz);
BENCHMARK(BM_DonemAmortismani)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->Repetitions(3)
    ->ComputeStatistics("min", enAz);

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gSatir);
}
