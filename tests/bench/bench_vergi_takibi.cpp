// The tax-tracking list of one working month over 2,000 client firms with 20 tax definitions and 24 entries each,
// beside one grouped query over the same entries. Goal: the list within 1.3x of the grouped query; a list that asks
// the database once per firm or per definition shows as a ratio far above it.

#include "database/FbSorgu.h"
#include "database/KullaniciBilgisi.h"
#include "office/vergi/VergiTakibiListesi.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The row counts multiply: 2,000 firms with 24 entries each make 48,000 tax entries. The list
// benchmark also checks its result against kFirmaSayisi, so a change here changes what counts as a
// full list.
constexpr int kFirmaSayisi = 2000;
constexpr int kTanimSayisi = 20;
constexpr int kKayitSayisi = 24;

// Gives the path of the filled database. The lambda writes every row through one update
// transaction, and each statement gets its SQL once and is then executed again with new parameter
// values.
QString veritabani()
{
    return BirKezYapilanVeritabani(u"VERGITAKIBI.FDB"_s, [&](TVeritabani &v) {
        TTransaction *t = v.DefaultUpdateTransaction();
        v.Calistir(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('G1', 'ALI')"_s,
                   t);
        TSorgu tanim(&v, t), liste(&v, t), bilgi(&v, t), kayit(&v, t), ucret(&v, t);
        tanim.SetSQL(u"INSERT INTO PEL_VERGI_TANIMLARI (KOD, VERGI_ADI, OTOMATIK_BAGLANTI, VADE, V_LISTESI_DONEMI) "
                     "VALUES (:KOD, :AD, 0, 25, :DONEM)"_s);
        for (int d = 0; d < kTanimSayisi; ++d) {
            // Padded to four digits, so 7 becomes 0007. The entries below build VERGI_KODU with
            // the same padding; the two must stay alike or entries would match no definition.
            tanim.ParamByName(u"KOD"_s).SetValue(u"%1"_s.arg(d, 4, 10, QChar(u'0')));
            tanim.ParamByName(u"AD"_s).SetValue(u"VERGİ %1"_s.arg(d));
            // Spreads the definitions over the values 0, 1 and 2: seven, seven and six of the
            // twenty.
            tanim.ParamByName(u"DONEM"_s).SetValue(d % 3);
            tanim.ExecQuery();
        }
        liste.SetSQL(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) "
                     "VALUES (2024, :KOD, :AD, 1)"_s);
        bilgi.SetSQL(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, VERGI_KIMLIK_NO) VALUES (2024, :KOD, "
                     ":AD, :VKN)"_s);
        kayit.SetSQL(u"INSERT INTO PEL_VERGI_KAYITLARI (FIRMA_KODU, DONEMI, VERGI_KODU, BEYANNAME_ENT_KODU, "
                     "TAHAKKUK_08, BAKIYE_08) VALUES (:KOD, :DONEM, :VERGI, :ANAHTAR, :TUTAR, :TUTAR)"_s);
        ucret.SetSQL(u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BAKIYE, DOVIZ_CINSI) VALUES "
                     "(2024, :KOD, DATE '2024-03-10', 1000, 0)"_s);
        for (int f = 0; f < kFirmaSayisi; ++f) {
            const QString kod = u"F%1"_s.arg(f, 5, 10, QChar(u'0'));
            // Names count down while codes count up: F00000 is FİRMA 2000 and F01999 is FİRMA 1,
            // so name order is not insertion order.
            const QString ad = u"FİRMA %1"_s.arg(kFirmaSayisi - f);
            liste.ParamByName(u"KOD"_s).SetValue(kod);
            liste.ParamByName(u"AD"_s).SetValue(ad);
            liste.ExecQuery();
            bilgi.ParamByName(u"KOD"_s).SetValue(kod);
            bilgi.ParamByName(u"AD"_s).SetValue(ad);
            bilgi.ParamByName(u"VKN"_s).SetValue(u"%1"_s.arg(1000000000 + f));
            bilgi.ExecQuery();
            for (int k = 0; k < kKayitSayisi; ++k) {
                // two entries a month over the year, spread over the definitions
                const QDate ay = QDate(2024, k / 2 + 1, 1);
                // The period is stored as the last day of its month: k = 2 and k = 3 both give
                // 2024-02-29.
                kayit.ParamByName(u"KOD"_s).SetValue(kod);
                kayit.ParamByName(u"DONEM"_s).SetValue(QDate(ay.year(), ay.month(), ay.daysInMonth()));
                // The firm number shifts the starting code, so neighbouring firms use different
                // definitions: f = 19, k = 3 gives 22 % 20 = 2, code 0002. Within a firm, k = 20
                // to 23 repeat the codes of k = 0 to 3, in other months.
                kayit.ParamByName(u"VERGI"_s).SetValue(u"%1"_s.arg((f + k) % kTanimSayisi, 4, 10, QChar(u'0')));
                kayit.ParamByName(u"ANAHTAR"_s).SetValue(QVariant::fromValue(Currency::Tamsayi(k + 1)));
                kayit.ParamByName(u"TUTAR"_s).SetValue(QVariant::fromValue(Currency::Tamsayi(100 + k)));
                kayit.ExecQuery();
            }
            ucret.ParamByName(u"KOD"_s).SetValue(kod);
            ucret.ExecQuery();
        }
    });
}

// Runs one measured job per iteration on a newly opened environment. Building the database,
// opening it and setting the user all happen before the clock starts, so both benchmarks are timed
// alike.
template <class TIs> void olc(benchmark::State &state, TIs is)
{
    const QString yol = veritabani();
    for (auto _ : state) {
        TBenchVeritabani o;
        if (!o.yilaGir(yol, u"F00000"_s, 2024)) {
            state.SkipWithError("the database could not be made");
            break;
        }
        // Matches the user row inserted in veritabani().
        AktifKullanici.KullaniciKodu = u"ALI"_s;
        QElapsedTimer saat;
        saat.start();
        const int satir = is();
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = satir;
    }
}

void BM_VergiTakibiListesi(benchmark::State &state)
{
    olc(state, [] {
        TCalismaBaglami b = GecerliCalismaBaglami();
        b.KullaniciKodu = u"ALI"_s;
        const vergitakip::TVergiTakipListesi l = vergitakip::VergiTakibiListesiHazirla(b, 3);
        // A list without exactly one row per firm shows as satir = -1 in the counters instead of
        // stopping the run.
        return l.Satirlar.size() == kFirmaSayisi ? int(l.Satirlar.size()) : -1;
    });
}

// The same entries summed per firm and code in one grouped query.
void BM_GrupSorgusu(benchmark::State &state)
{
    olc(state, [] {
        // The range takes in k = 0 to 5, six entries a firm. Their codes differ, so each forms its
        // own group: 12,000 rows.
        const fisokuma::HamOkuma h = fisokuma::HamParametreliOku(
            *VarsayilanVeriTasarimi->DefaultDatabase,
            u"SELECT FIRMA_KODU, VERGI_KODU, EXTRACT(MONTH FROM DONEMI), SUM(BAKIYE_08) FROM PEL_VERGI_KAYITLARI "
            "WHERE DONEMI BETWEEN :BAS AND :BIT GROUP BY 1, 2, 3"_s,
            {{u"BAS"_s, QDate(2024, 1, 1)}, {u"BIT"_s, QDate(2024, 3, 31)}});
        benchmark::DoNotOptimize(h.toplam);
        return h.satir;
    });
}

PELORIN_UC_KEZ_BENCHMARKI(BM_VergiTakibiListesi);
PELORIN_UC_KEZ_BENCHMARKI(BM_GrupSorgusu);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
