// The e-declaration list of one filing period for 2,000 client firms, ten monthly obligations each, against 20,000
// rows of the tax office's records (one awaiting approval or approved per due declaration), beside the rawest way to
// those records: one prepared statement reading them, every field taken. Goal: the list within 2x of the raw read;
// a merge that grows with the square of the rows shows as a ratio far above it.

#include "beyanlar/ebeyan/BeyanListesi.h"
#include "database/FbSorgu.h"
#include "database/KullaniciBilgisi.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFirmaSayisi = 2000;
// KDV1, Form Ba, Form Bs, withholding, VAT-2 and five excise kinds: provisional, income and corporate tax exempted,
// VAT-2 (bit 8) and excise 1 to 3C (bits 10-14) opted in.
constexpr quint32 kMukellefiyetler = (1u << 2) | (1u << 3) | (1u << 4) | (1u << 8) | (0x1fu << 10);
const char *const kKodlar[] = {"KDV1", "FORMBA", "FORMBS", "MUH", "KDV2", "OTV1", "OTV2B", "OTV3A", "OTV3B", "OTV3C"};

QString veritabani()
{
    return BirKezYapilanVeritabani(u"EBEYAN.FDB"_s, [&](TVeritabani &v) {
        TTransaction *t = v.DefaultUpdateTransaction();
        v.Calistir(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('G1', 'ALI')"_s,
                   t);
        TSorgu liste(&v, t), bilgi(&v, t), gib(&v, t);
        liste.SetSQL(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) "
                     "VALUES (2024, :KOD, :AD, 1)"_s);
        bilgi.SetSQL(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, BEYANNAME_MUKELLEFIYETLER, "
                     "KDV_BEYANNAMESI, MUHTASAR_BEYANNAME, VERGI_KIMLIK_NO, KIMLIK_TC_KIMLIK_NO, SIRKET) "
                     "VALUES (2024, :KOD, :AD, :BYN, 0, 1, :VKN, '', 1)"_s);
        gib.SetSQL(
            u"INSERT INTO PEL_BYN_GIB_EBEYAN (TC_VERGI_NO, BEYANNAME_KODU, SUBE_NO, DURUM, UNVAN, DONEM, BEYAN_OID, "
            "TAHAKKUK_OID, BEYANNAME_TURU, DONEM_BASLANGIC_AY, DONEM_BASLANGIC_YIL, DONEM_BITIS_AY, "
            "DONEM_BITIS_YIL, YUKLEME_TARIHI) VALUES (:VKN, :KOD, 0, :DURUM, :AD, '202404202404', :OID, :TOID, "
            ":KOD, 4, 2024, 4, 2024, DATE '2024-05-01')"_s);
        for (int f = 0; f < kFirmaSayisi; ++f) {
            const QString kod = u"F%1"_s.arg(f, 5, 10, QChar(u'0'));
            const QString ad = u"FİRMA %1 LTD. ŞTİ."_s.arg(kFirmaSayisi - f);
            const QString vkn = u"%1"_s.arg(1000000000 + f);
            liste.ParamByName(u"KOD"_s).SetValue(kod);
            liste.ParamByName(u"AD"_s).SetValue(ad);
            liste.ExecQuery();
            bilgi.ParamByName(u"KOD"_s).SetValue(kod);
            bilgi.ParamByName(u"AD"_s).SetValue(ad);
            bilgi.ParamByName(u"BYN"_s).SetValue(qint64(kMukellefiyetler));
            bilgi.ParamByName(u"VKN"_s).SetValue(vkn);
            bilgi.ExecQuery();
            for (int k = 0; k < 10; ++k) {
                const bool onayli = (f + k) % 2 == 0;
                gib.ParamByName(u"VKN"_s).SetValue(vkn);
                gib.ParamByName(u"KOD"_s).SetValue(QString::fromLatin1(kKodlar[k]));
                gib.ParamByName(u"DURUM"_s).SetValue(onayli ? 2 : 1);
                gib.ParamByName(u"AD"_s).SetValue(ad);
                gib.ParamByName(u"OID"_s).SetValue(u"B%1_%2"_s.arg(f).arg(k));
                gib.ParamByName(u"TOID"_s).SetValue(onayli ? u"T%1_%2"_s.arg(f).arg(k) : QString());
                gib.ExecQuery();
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
        AktifKullanici.KullaniciKodu = u"ALI"_s;
        QElapsedTimer saat;
        saat.start();
        const int satir = is();
        state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
        state.counters["satir"] = satir;
    }
}

void BM_BeyanListesiHazirla(benchmark::State &state)
{
    olc(state, [] {
        TBeyanListesi l;
        TBeyanListesiKriterleri k;
        k.DonemBaslangic = QDate(2024, 5, 1);
        k.DonemBitis = QDate(2024, 5, 31);
        BeyanListesiHazirla(l, k);
        int eslesen = 0;
        for (const TBeyan &b : l)
            eslesen += b.Eslesti && b.Durum >= 1 ? 1 : 0;
        // every office row fills its due row: the list has no further rows
        return l.size() == kFirmaSayisi * 10 && eslesen == l.size() ? int(l.size()) : -1;
    });
}

// The tax office's rows of the period, as the list reads them.
void BM_BeyanListesiHam(benchmark::State &state)
{
    olc(state, [] {
        const fisokuma::HamOkuma h = fisokuma::HamParametreliOku(
            *VarsayilanVeriTasarimi->DefaultDatabase,
            u"SELECT E.ID, E.DURUM, E.UNVAN, E.BEYANNAME_KODU, E.BEYAN_OID, E.BEYAN_GUID, E.BEYANNAME_TURU, "
            "E.DONEM, E.IHBARNAME_KESILDI, E.MESAJ_VAR, E.ONAYLANABILIR, E.TAHAKKUK_OID, E.VERGI_DAIRESI_KODU, "
            "E.TC_VERGI_NO, E.DONEM_BASLANGIC_AY, E.DONEM_BASLANGIC_YIL, E.DONEM_BITIS_AY, E.DONEM_BITIS_YIL, "
            "E.SUBE_NO FROM PEL_BYN_GIB_EBEYAN E WHERE E.DONEM_BASLANGIC_AY = :A1 AND E.DONEM_BASLANGIC_YIL = :Y1 "
            "AND E.DONEM_BITIS_AY = :A2 AND E.DONEM_BITIS_YIL = :Y2 ORDER BY E.ID DESC"_s,
            {{u"A1"_s, 4}, {u"Y1"_s, 2024}, {u"A2"_s, 4}, {u"Y2"_s, 2024}});
        benchmark::DoNotOptimize(h.toplam);
        return h.satir;
    });
}

PELORIN_UC_KEZ_BENCHMARKI(BM_BeyanListesiHazirla);
PELORIN_UC_KEZ_BENCHMARKI(BM_BeyanListesiHam);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
