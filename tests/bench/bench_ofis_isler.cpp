// The office's own work at size. The job matrix over 2,000 firms and 40 jobs with a state for every firm and job,
// beside its state query and the firms' obligations read once: goal within 1.3 times. The agenda's week view among
// 20,000 events (what a change of the view costs with the rows held) beside reading that week's rows from the
// table: goal within 1.3 times; the full reload of the held rows is shown without a goal.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "firms/firma/Araclar_FirmaMukellefiyetleri.h"
#include "office/isler/AjandaDeposu.h"
#include "office/isler/IsTakibi.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFirma = 2000, kIs = 40, kEtkinlik = 20000;
const QDateTime kHafta(QDate(2026, 3, 2), QTime(0, 0));

void calistir(TVeritabani &db, const QString &sql, const QList<std::pair<QString, QVariant>> &d)
{
    TSorgu s(&db, db.DefaultUpdateTransaction());
    s.SetSQL(sql);
    for (const auto &[a, v] : d)
        s.ParamByName(a).SetValue(v);
    s.ExecQuery();
}

struct TOrtam
{
    TBenchVeritabani o;
    bool hazir = false;
    TOrtam()
    {
        if (!o.ac())
            return;
        TVeritabani &db = o.veritabani;
        for (int f = 0; f < kFirma; ++f) {
            const QString kod = u"F"_s + QString::number(f).rightJustified(4, u'0');
            calistir(db, u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2026, :K, :K)"_s,
                     {{u"K"_s, kod}});
            calistir(db, u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, BEYANNAME_MUKELLEFIYETLER) "
                         u"VALUES (2026, :K, :K, :M)"_s,
                     {{u"K"_s, kod}, {u"M"_s, f % 2}});
        }
        for (int i = 0; i < kIs; ++i)
            calistir(db, u"INSERT INTO PEL_OFS_ISTAKIP_TANIMLAR (KONU_ID, ACIKLAMA) VALUES (:K, :A)"_s,
                     {{u"K"_s, 1 + i % 9}, {u"A"_s, u"İş %1"_s.arg(i)}});
        calistir(db, u"INSERT INTO PEL_OFS_ISTAKIP_ISLEMLER (YIL, DONEM, FIRMA_KODU, TANIM_ID, DURUM) SELECT 2026, 3, "
                     u"L.FIRMA_KODU, T.ID, 1 FROM GNL_FIRMA_LISTESI L CROSS JOIN PEL_OFS_ISTAKIP_TANIMLAR T WHERE "
                     u"L.YIL = 2026"_s,
                     {});
        TSorgu ajanda(&db, db.DefaultUpdateTransaction());
        ajanda.SetSQL(u"INSERT INTO GNL_AJANDA (KONU, BASLANGIC, BITIS, SECENEKLER, KULLANICI_KODU) VALUES (:K, :B, "
                      u":S, 2, 'ali')"_s);
        for (int i = 0; i < kEtkinlik; ++i) {
            // spread over the year, a minute apart at most once
            const QDateTime bas = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(60LL * ((i * 7919LL) % 525600));
            ajanda.ParamByName(u"K"_s).SetValue(u"Etkinlik %1"_s.arg(i));
            ajanda.ParamByName(u"B"_s).SetValue(bas);
            ajanda.ParamByName(u"S"_s).SetValue(bas.addSecs(3600));
            ajanda.ExecQuery();
        }
        db.DefaultUpdateTransaction()->Commit();
        hazir = true;
    }
    TCalismaBaglami baglam()
    {
        TCalismaBaglami b;
        b.KullaniciKodu = u"ali"_s;
        b.Veritabani = &o.veritabani;
        return b;
    }
};

TOrtam &ortam()
{
    static TOrtam o;
    return o;
}

void BM_IsMatrisi(benchmark::State &state)
{
    TOrtam &o = ortam();
    for (auto _ : state) {
        if (!o.hazir) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const TIsTakibiMatrisi m = TIsTakibi(o.baglam()).Matris(2026, 3, -1, false);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = m.Satirlar.size();
    }
}

void BM_IsMatrisiHam(benchmark::State &state)
{
    TOrtam &o = ortam();
    for (auto _ : state) {
        if (!o.hazir) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        TFirmaMukellefiyetleri muk(2026, 3, QString(), true);
        TSorgu s(&o.o.veritabani, o.o.veritabani.DefaultTransaction());
        s.SetSQL(u"SELECT FIRMA_KODU, TANIM_ID, DURUM, ACIKLAMA FROM PEL_OFS_ISTAKIP_ISLEMLER WHERE YIL = 2026 AND "
                 u"DONEM = 3 ORDER BY ID"_s);
        int n = 0;
        for (s.ExecQuery(); !s.Eof(); s.Next())
            ++n;
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = n + muk.Count();
    }
}

void BM_HaftaGorunumu(benchmark::State &state)
{
    TOrtam &o = ortam();
    TAjandaDeposu d(o.baglam());
    if (o.hazir)
        d.Yenile();
    for (auto _ : state) {
        if (!o.hazir) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const QList<TAjandaOlayi> l = d.Aralik(kHafta, kHafta.addDays(7));
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["olay"] = l.size();
    }
}

void BM_HaftaSatirlari(benchmark::State &state)
{
    TOrtam &o = ortam();
    for (auto _ : state) {
        if (!o.hazir) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        TSorgu s(&o.o.veritabani, o.o.veritabani.DefaultTransaction());
        s.SetSQL(u"SELECT * FROM GNL_AJANDA WHERE BASLANGIC >= :B AND BASLANGIC < :S"_s);
        s.ParamByName(u"B"_s).SetValue(kHafta);
        s.ParamByName(u"S"_s).SetValue(kHafta.addDays(7));
        int n = 0;
        for (s.ExecQuery(); !s.Eof(); s.Next())
            ++n;
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["olay"] = n;
    }
}

void BM_AjandaYenile(benchmark::State &state)
{
    TOrtam &o = ortam();
    TAjandaDeposu d(o.baglam());
    for (auto _ : state) {
        if (!o.hazir) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        d.Yenile();
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["olay"] = d.Etkinlikler().size();
    }
}

BENCHMARK(BM_IsMatrisi)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);
BENCHMARK(BM_IsMatrisiHam)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);
BENCHMARK(BM_HaftaGorunumu)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);
BENCHMARK(BM_HaftaSatirlari)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);
BENCHMARK(BM_AjandaYenile)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->ComputeStatistics("min", enAz);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
