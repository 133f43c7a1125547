// The payroll engine's read of a year: 12 periods of 1,000 persons each with their wage lines, as the read part of
// Oku does it (periods, definitions, parameters, the personnel query and the wage rows into the model, no payslip
// computed), beside the rawest way to the same rows: prepared statements reading the personnel rows with their
// list rows and the wage rows, every field taken. Goal: the read within 1.3x of the raw one. "--satir=N" makes N
// persons instead.

#include "database/FbSorgu.h"
#include "payroll/PersonelBordro.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int gKisi = 1000;

QString veritabani()
{
    return BirKezYapilanVeritabani(u"BORDRO_OKUMA.FDB"_s, [&](TVeritabani &v) {
        TTransaction *t = v.DefaultUpdateTransaction();
        v.Calistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SSK_MATRAHA_TABI_UC_TUM, KESINTI_TUM_UC_GV, "
                   "KESINTI_TUM_UC_DAMGA, ASIL_UCRET) VALUES (1, 'Asıl Ücret', 1, 1, 1, 1)"_s,
                   t);
        TSorgu donem(&v, t), mesai(&v, t), liste(&v, t), kayit(&v, t), ucret(&v, t);
        donem.SetSQL(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES (:D)"_s);
        mesai.SetSQL(u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SUBE_KODU, SSK_AYLIK_GUN_SAYISI, "
                     "MESAI_NORMAL_SAAT, MESAI_NORMAL_CARPAN) VALUES (2019, 'B1', :D, '', 30, 7.5, 1)"_s);
        liste.SetSQL(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, SSK_SICIL_NO, "
                     "SUBE_KODU) VALUES (2019, 'B1', :P, :AD, :P, '')"_s);
        kayit.SetSQL(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, ISE_GIRIS_TARIHI, "
                     "PERSONEL_TURU, BILDIRIM_MAHIYETI, MUHTASAR_UCRET_TURU, KIMLIK_TC_KIM_NO) VALUES (2019, 'B1', "
                     ":P, :D, '', DATE '2018-01-02', 1, 0, 12, :P)"_s);
        ucret.SetSQL(u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, "
                     "UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2019, 'B1', :D, :P, 1, 0, 0, :U, 0)"_s);
        for (int p = 1; p <= gKisi; ++p) {
            liste.ParamByName(u"P"_s).SetValue(p);
            liste.ParamByName(u"AD"_s).SetValue(u"PERSONEL %1"_s.arg(p, 5, 10, QChar(u'0')));
            liste.ExecQuery();
        }
        for (int ay = 1; ay <= 12; ++ay) {
            const QDate d(2019, ay, 1);
            donem.ParamByName(u"D"_s).SetValue(d);
            donem.ExecQuery();
            mesai.ParamByName(u"D"_s).SetValue(d);
            mesai.ExecQuery();
            v.Calistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, SSK_PRIMINE_ESAS_TABAN, SSK_PRIMINE_ESAS_TAVAN, "
                       "ASGARI_UC_16_BUYUK, VERGI_TUTAR_1, VERGI_ORAN_1, VERGI_ORAN_2, MALULLUK_ISCI) VALUES ('%1', "
                       "3000, 22500, 3000, 20000, 15, 20, 9)"_s.arg(d.toString(u"yyyy-MM-dd"_s)),
                       t);
            for (int p = 1; p <= gKisi; ++p) {
                kayit.ParamByName(u"P"_s).SetValue(p);
                kayit.ParamByName(u"D"_s).SetValue(d);
                kayit.ExecQuery();
                ucret.ParamByName(u"P"_s).SetValue(p);
                ucret.ParamByName(u"D"_s).SetValue(d);
                ucret.ParamByName(u"U"_s).SetValue(QVariant::fromValue(Currency::Ondalikli(3000 + p)));
                ucret.ExecQuery();
            }
        }
    });
}

template <class TIs> void olc(benchmark::State &state, TIs is)
{
    const QString yol = veritabani();
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.yilaGir(yol, u"B1"_s, 2019)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const int satir = is(o.veritabani);
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = satir;
        if (satir != 12 * gKisi)
            state.SkipWithError("not every row was read");
    }
}

void BM_BordroOkuma(benchmark::State &state)
{
    olc(state, [](TVeritabani &v) {
        TCalismaBaglami b;
        b.FirmaKodu = u"B1"_s;
        b.Yil = 2019;
        b.Veritabani = &v;
        Bordro::TPersonelBordro m(b);
        m.TumunuOku = true;
        if (!m.VerileriOku())
            return -1;
        int satir = 0;
        for (int i = 0; i < m.Donem.Count(); ++i)
            for (int k = 0; k < m.Donem.Items(i).Personel.Count(); ++k)
                satir += m.Donem.Items(i).Personel.Items(k).Ucret.Count();
        return satir;
    });
}

// The personnel rows with their list rows and the wage rows, as the read takes them.
void BM_BordroOkumaHam(benchmark::State &state)
{
    olc(state, [](TVeritabani &v) {
        const fisokuma::HamOkuma p = fisokuma::HamParametreliOku(
            v,
            u"SELECT L.ADI_SOYADI, L.CINSIYETI, L.SSK_SICIL_NO, P.* FROM PEL_PERSONEL P JOIN PEL_PERSONEL_LISTESI L "
            "ON L.FIRMA_KODU=P.FIRMA_KODU AND L.YIL=P.YIL AND L.PERSONEL_ID=P.PERSONEL_ID WHERE P.FIRMA_KODU=:F AND "
            "P.YIL=:Y ORDER BY P.DONEM"_s,
            {{u"F"_s, u"B1"_s}, {u"Y"_s, 2019}});
        const fisokuma::HamOkuma u = fisokuma::HamParametreliOku(
            v,
            u"SELECT DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY FROM "
            "PEL_PERSONEL_UCRETLERI WHERE FIRMA_KODU=:F AND YIL=:Y"_s,
            {{u"F"_s, u"B1"_s}, {u"Y"_s, 2019}});
        benchmark::DoNotOptimize(p.toplam + u.toplam);
        return p.satir == u.satir ? u.satir : -1;
    });
}

PELORIN_UC_KEZ_BENCHMARKI(BM_BordroOkuma);
PELORIN_UC_KEZ_BENCHMARKI(BM_BordroOkumaHam);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gKisi);
}
