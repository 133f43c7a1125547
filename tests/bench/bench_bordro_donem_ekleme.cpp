// A payroll period added for 200 firms of 50 persons each: the period row, the parameters and every firm's period
// definitions, personnel rows and base wage lines copied from March into April, each firm under a savepoint of one
// transaction, beside the same rows copied by three INSERT ... SELECT statements over every firm at once, and by the
// same statements firm by firm with a commit each. Goal: within 1.3x of the set copies at once. "--satir=N" makes N firms instead.

#include "database/FbSorgu.h"
#include "payroll/Donemler.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int gFirma = 200;
constexpr int kKisi = 50;

QString veritabani()
{
    return BirKezYapilanVeritabani(u"BORDRO_DONEM.FDB"_s, [&](TVeritabani &v) {
        TTransaction *t = v.DefaultUpdateTransaction();
        v.Calistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, ASIL_UCRET) VALUES (1, 'Asıl Ücret', 1)"_s,
                   t);
        v.Calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('2019-03-01')"_s, t);
        v.Calistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, ASGARI_UC_16_BUYUK) VALUES ('2019-03-01', 3000)"_s, t);
        TSorgu firma(&v, t), mesai(&v, t), kayit(&v, t), ucret(&v, t);
        firma.SetSQL(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2019, :F, :F)"_s);
        mesai.SetSQL(u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SSK_AYLIK_GUN_SAYISI, "
                     "MESAI_NORMAL_SAAT) VALUES (2019, :F, '2019-03-01', 30, 7.5)"_s);
        kayit.SetSQL(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, PERSONEL_TURU, U_IZIN2_DIGER) "
                     "VALUES (2019, :F, :P, '2019-03-01', 1, 3)"_s);
        ucret.SetSQL(u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, "
                     "UCRET_TUTARI) VALUES (2019, :F, '2019-03-01', :P, 1, 3000)"_s);
        for (int f = 0; f < gFirma; ++f) {
            const QString kod = u"F%1"_s.arg(f, 4, 10, QChar(u'0'));
            firma.ParamByName(u"F"_s).SetValue(kod);
            firma.ExecQuery();
            mesai.ParamByName(u"F"_s).SetValue(kod);
            mesai.ExecQuery();
            for (int p = 1; p <= kKisi; ++p) {
                kayit.ParamByName(u"F"_s).SetValue(kod);
                kayit.ParamByName(u"P"_s).SetValue(p);
                kayit.ExecQuery();
                ucret.ParamByName(u"F"_s).SetValue(kod);
                ucret.ParamByName(u"P"_s).SetValue(p);
                ucret.ExecQuery();
            }
        }
    });
}

// The table's columns but ID.
QString sutunlar(TVeritabani &v, const QString &tablo)
{
    QStringList l;
    TTransaction tr(&v, KisaOkumaParametreleri());
    TSorgu s(&v, &tr);
    s.SetSQL(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME=:T ORDER BY "
             "RDB$FIELD_POSITION"_s);
    s.ParamByName(u"T"_s).SetValue(tablo);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        if (s.Value(0).toString() != u"ID"_s)
            l << s.Value(0).toString();
    s.Close();
    tr.Commit();
    return l.join(u", "_s);
}

template <class TIs> void olc(benchmark::State &state, TIs is)
{
    const QString yol = veritabani();
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.ac(yol)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        is(o.veritabani);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        TTransaction tr(&o.veritabani, KisaOkumaParametreleri());
        TSorgu s(&o.veritabani, &tr);
        s.SetSQL(u"SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE DONEM='2019-04-01'"_s);
        s.ExecQuery();
        const int satir = s.Value(0).toInt();
        s.Close();
        tr.Commit();
        state.counters["satir"] = satir;
        if (satir != gFirma * kKisi)
            state.SkipWithError("not every wage line was copied");
    }
}

void BM_DonemEkle(benchmark::State &state)
{
    olc(state, [](TVeritabani &v) {
        TCalismaBaglami b;
        b.Yil = 2019;
        b.Veritabani = &v;
        const Bordro::TDonemEklemeSonucu s = Bordro::DonemEkle(b, QDate(2019, 4, 1));
        benchmark::DoNotOptimize(s.TamamlananFirmalar.size());
    });
}

// The same rows by set copies: the period row, its parameters, then the three tables of every firm at once.
void BM_DonemEkleInsertSelect(benchmark::State &state)
{
    olc(state, [](TVeritabani &v) {
        TTransaction tr(&v, KisaYazmaParametreleri());
        v.Calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('2019-04-01')"_s, &tr);
        for (const char *t : {"PEL_PERSONEL_SGK_TANIM", "PEL_PERSONEL_PRIM_TANIM", "PEL_PERSONEL",
                              "PEL_PERSONEL_UCRETLERI"}) {
            const QString tablo = QString::fromLatin1(t);
            const QString alanlar = sutunlar(v, tablo);
            QString secim = alanlar;
            secim.replace(u"DONEM"_s, u"CAST('2019-04-01' AS DATE)"_s);
            v.Calistir(u"INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE DONEM='2019-03-01'"_s.arg(tablo, alanlar, secim),
                       &tr);
        }
        tr.Commit();
    });
}

// The same set copies firm by firm, one transaction and commit a firm: what a commit a firm would cost, beside the
// single transaction above.
void BM_DonemEkleFirmaFirmaInsertSelect(benchmark::State &state)
{
    olc(state, [](TVeritabani &v) {
        {
            TTransaction tr(&v, KisaYazmaParametreleri());
            v.Calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('2019-04-01')"_s, &tr);
            const QString alanlar = sutunlar(v, u"PEL_PERSONEL_SGK_TANIM"_s);
            QString secim = alanlar;
            secim.replace(u"DONEM"_s, u"CAST('2019-04-01' AS DATE)"_s);
            v.Calistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (%1) SELECT %2 FROM PEL_PERSONEL_SGK_TANIM WHERE "
                       "DONEM='2019-03-01'"_s.arg(alanlar, secim),
                       &tr);
            tr.Commit();
        }
        QStringList firmalar;
        {
            TTransaction tr(&v, KisaOkumaParametreleri());
            TSorgu s(&v, &tr);
            s.SetSQL(u"SELECT FIRMA_KODU FROM GNL_FIRMA_LISTESI WHERE YIL=2019 ORDER BY ID"_s);
            for (s.ExecQuery(); !s.Eof(); s.Next())
                firmalar << s.Value(0).toString();
            s.Close();
            tr.Commit();
        }
        TTransaction tr(&v, KisaYazmaParametreleri());
        std::vector<std::unique_ptr<TSorgu>> kopyalar;
        for (const char *t : {"PEL_PERSONEL_PRIM_TANIM", "PEL_PERSONEL", "PEL_PERSONEL_UCRETLERI"}) {
            const QString tablo = QString::fromLatin1(t);
            const QString alanlar = sutunlar(v, tablo);
            QString secim = alanlar;
            secim.replace(u"DONEM"_s, u"CAST('2019-04-01' AS DATE)"_s);
            auto &s = kopyalar.emplace_back(std::make_unique<TSorgu>(&v, &tr));
            // YIL+0: the year's index holds every firm's rows under one key, no use to find one firm's
            s->SetSQL(u"INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE FIRMA_KODU=:F AND YIL+0=2019 AND "
                      "DONEM='2019-03-01'"_s.arg(tablo, alanlar, secim));
        }
        for (const QString &f : firmalar) {
            for (auto &s : kopyalar) {
                s->ParamByName(u"F"_s).SetValue(f);
                s->ExecQuery();
                s->Close();
            }
            tr.Commit();
        }
    });
}

PELORIN_UC_KEZ_BENCHMARKI(BM_DonemEkle);
PELORIN_UC_KEZ_BENCHMARKI(BM_DonemEkleInsertSelect);
PELORIN_UC_KEZ_BENCHMARKI(BM_DonemEkleFirmaFirmaInsertSelect);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gFirma);
}
