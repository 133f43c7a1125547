// The payroll screen's preparation of a month of 5,000 persons (the engine's read and payslips, the rows of the
// list, the grid's model filled) beside the engine's Oku alone with the same selection. Goal: within 1.2x of Oku.
// "--satir=N" makes N persons instead.

#include "database/FbSorgu.h"
#include "payroll/PersonelBordro.h"
#include "payroll/ekran/UcretBordrosu.h"
#include "payroll/entegre/BordroListeleri.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

int gKisi = 5000;
const QDate kMart(2019, 3, 1);

QString veritabani()
{
    return BirKezYapilanVeritabani(u"UCRET_BORDROSU_%1.FDB"_s.arg(gKisi), [&](TVeritabani &v) {
        TTransaction *t = v.DefaultUpdateTransaction();
        v.Calistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SSK_MATRAHA_TABI_UC_TUM, KESINTI_TUM_UC_GV, "
                   "KESINTI_TUM_UC_DAMGA, ASIL_UCRET) VALUES (1, 'Asıl Ücret', 1, 1, 1, 1)"_s,
                   t);
        v.Calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('2019-03-01')"_s, t);
        v.Calistir(u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SUBE_KODU, SSK_AYLIK_GUN_SAYISI, "
                   "MESAI_NORMAL_SAAT, MESAI_NORMAL_CARPAN) VALUES (2019, 'B1', '2019-03-01', '', 30, 7.5, 1)"_s,
                   t);
        v.Calistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, SSK_PRIMINE_ESAS_TABAN, SSK_PRIMINE_ESAS_TAVAN, "
                   "ASGARI_UC_16_BUYUK, VERGI_TUTAR_1, VERGI_ORAN_1, VERGI_ORAN_2, MALULLUK_ISCI) VALUES "
                   "('2019-03-01', 3000, 22500, 3000, 20000, 15, 20, 9)"_s,
                   t);
        TSorgu liste(&v, t), kayit(&v, t), ucret(&v, t);
        liste.SetSQL(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, SSK_SICIL_NO, "
                     "SUBE_KODU) VALUES (2019, 'B1', :P, :AD, :P, '')"_s);
        kayit.SetSQL(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, ISE_GIRIS_TARIHI, "
                     "PERSONEL_TURU, BILDIRIM_MAHIYETI, MUHTASAR_UCRET_TURU, KIMLIK_TC_KIM_NO) VALUES (2019, 'B1', "
                     ":P, DATE '2019-03-01', '', DATE '2018-01-02', 1, 0, 12, :P)"_s);
        ucret.SetSQL(u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, "
                     "UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2019, 'B1', DATE '2019-03-01', :P, 1, 0, "
                     "0, :U, 0)"_s);
        for (int p = 1; p <= gKisi; ++p) {
            liste.ParamByName(u"P"_s).SetValue(p);
            liste.ParamByName(u"AD"_s).SetValue(u"PERSONEL %1"_s.arg(p, 5, 10, QChar(u'0')));
            liste.ExecQuery();
            kayit.ParamByName(u"P"_s).SetValue(p);
            kayit.ExecQuery();
            ucret.ParamByName(u"P"_s).SetValue(p);
            ucret.ParamByName(u"U"_s).SetValue(QVariant::fromValue(Currency::Ondalikli(3000 + p)));
            ucret.ExecQuery();
        }
    });
}

TCalismaBaglami baglam(TVeritabani &v)
{
    TCalismaBaglami b;
    b.FirmaKodu = u"B1"_s;
    b.Yil = 2019;
    b.Veritabani = &v;
    return b;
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
        if (satir != gKisi)
            state.SkipWithError("not every person was listed");
    }
}

// The screen's preparation: the rows by its criteria and the grid's model filled with them.
void BM_UcretBordrosuHazirla(benchmark::State &state)
{
    olc(state, [](TVeritabani &v) {
        Bordro::TUcretBordrosuKriterleri k;
        k.SubeKodu = u"MERKEZ"_s;
        k.Donem = kMart;
        const Bordro::TUcretBordrosuListesi l = Bordro::UcretBordrosuHazirla(baglam(v), k);
        TUcretBordrosuModeli model;
        model.Doldur(l.Satirlar);
        return model.rowCount();
    });
}

// The engine's Oku alone with the screen's selection.
void BM_BordroOku(benchmark::State &state)
{
    olc(state, [](TVeritabani &v) {
        Bordro::TPersonelBordro m(baglam(v));
        m.SubeKodu = u"MERKEZ"_s;
        m.Alanlar = Bordro::paBordro;
        m.Oku(-1, true, false, false);
        const Bordro::TDonemBilgisi *d = m.Donem.FindID(kMart);
        return d ? d->Personel.Count() : -1;
    });
}

PELORIN_UC_KEZ_BENCHMARKI(BM_UcretBordrosuHazirla);
PELORIN_UC_KEZ_BENCHMARKI(BM_BordroOku);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gKisi);
}
