// The fee balance list over 2,000 client-account firms with 50 movements each, beside one grouped query over the
// same rows. Goal: the list within 1.3x of the grouped query; a list that reads each firm's movements on its own
// shows as a ratio far above it.

#include "database/FbSorgu.h"
#include "office/ucret/MusteriCariHesap.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFirmaSayisi = 2000;
constexpr int kHareketSayisi = 50;

QString veritabani()
{
    return BirKezYapilanVeritabani(u"MUSTERIBAKIYE.FDB"_s, [&](TVeritabani &v) {
        TTransaction *t = v.DefaultUpdateTransaction();
        TSorgu liste(&v, t), hareket(&v, t);
        liste.SetSQL(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUSTERI_HESABI) VALUES "
                     "(2024, :KOD, :AD, 1)"_s);
        hareket.SetSQL(u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, ISLEM_TIPI, ACIKLAMA, BORC, "
                       "ALACAK, BAKIYE, DOVIZ_CINSI, KAYIT_NO, HESAP_TURU) VALUES (2024, :KOD, :TARIH, 1, 'ÜCRET', "
                       ":BORC, :ALACAK, :BAKIYE, 0, :NO, :HESAP)"_s);
        for (int f = 0; f < kFirmaSayisi; ++f) {
            const QString kod = u"F%1"_s.arg(f, 5, 10, QChar(u'0'));
            liste.ParamByName(u"KOD"_s).SetValue(kod);
            liste.ParamByName(u"AD"_s).SetValue(u"FİRMA %1"_s.arg(kFirmaSayisi - f));
            liste.ExecQuery();
            for (int h = 0; h < kHareketSayisi; ++h) {
                // debits and credits spread over the year and the account kinds
                const Currency borc = Currency::Tamsayi(h % 2 ? 0 : 1000 + h);
                const Currency alacak = Currency::Tamsayi(h % 2 ? 500 + h : 0);
                hareket.ParamByName(u"KOD"_s).SetValue(kod);
                hareket.ParamByName(u"TARIH"_s).SetValue(QDate(2024, h % 12 + 1, h % 28 + 1));
                hareket.ParamByName(u"BORC"_s).SetValue(QVariant::fromValue(borc));
                hareket.ParamByName(u"ALACAK"_s).SetValue(QVariant::fromValue(alacak));
                hareket.ParamByName(u"BAKIYE"_s).SetValue(QVariant::fromValue(borc - alacak));
                hareket.ParamByName(u"NO"_s).SetValue(QVariant::fromValue(Currency::Tamsayi(h + 1)));
                hareket.ParamByName(u"HESAP"_s).SetValue(h % 11);
                hareket.ExecQuery();
            }
        }
    });
}

template <class TIs> void olc(benchmark::State &state, TIs is)
{
    const QString yol = veritabani();
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.yilaGir(yol, u"F00000"_s, 2024)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        QElapsedTimer saat;
        saat.start();
        const int satir = is();
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = satir;
    }
}

void BM_BakiyeListesi(benchmark::State &state)
{
    olc(state, [] {
        TBakiyeSecenekleri s;
        s.Bas = QDate(2024, 4, 1);
        s.Son = QDate(2024, 9, 30);
        const QList<TBakiyeSatiri> l = MusteriBakiyeListesi(GecerliCalismaBaglami(), s);
        return l.size() == kFirmaSayisi ? int(l.size()) : -1;
    });
}

// The same movements summed per firm in one grouped query.
void BM_GrupSorgusu(benchmark::State &state)
{
    olc(state, [] {
        const fisokuma::HamOkuma h = fisokuma::HamParametreliOku(
            *VarsayilanVeriTasarimi->DefaultDatabase,
            u"SELECT FIRMA_KODU, SUM(BORC), SUM(ALACAK), SUM(BAKIYE) FROM PEL_MUHASEBE_UCRET_ISLEM WHERE YIL = :Y "
            "AND TARIH <= :BIT GROUP BY 1"_s,
            {{u"Y"_s, 2024}, {u"BIT"_s, QDate(2024, 9, 30)}});
        benchmark::DoNotOptimize(h.toplam);
        return h.satir;
    });
}

PELORIN_UC_KEZ_BENCHMARKI(BM_BakiyeListesi);
PELORIN_UC_KEZ_BENCHMARKI(BM_GrupSorgusu);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
