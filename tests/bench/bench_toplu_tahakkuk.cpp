// The office's bulk accrual of a month over its clients (three main codes of one income sub-code each, so three
// accruals and three vouchers a client) beside the same rows written by inserts prepared once and the same vouchers
// saved through the posting service. The bulk run does more for each accrual: it reads the code's template and
// the earlier automatic accrual of the month, draws its reference number and writes rows and voucher in one
// transaction with the balances recomputed. Goal: within 1.5 times the plain side's time (oran).
//
// Clients: 1,000, or the number given as --satir=N.

#include "common/Currency.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/Entegrasyon.h"
#include "office/ucret/OfisUcret.h"
#include "tests/bench/BenchAna.h"
#include "tests/bench/BenchVeritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int gMusteri = 1000;
constexpr double kHedef = 1.5;

// The office F1 of 2020 with its clients, its income accounts and the three codes with their general definitions.
struct Ortam : TBenchVeritabani
{
    TCalismaBaglami baglam;
    QList<qint32> altKodlar;

    void calistir(const QString &sql) { veritabani.Calistir(sql, veritabani.DefaultUpdateTransaction()); }

    bool hazirla()
    {
        if (!ac())
            return false;
        MuhasebeFirmasiHazirla({"120", "600", "600.01", "600.02", "600.03"});
        baglam = GecerliCalismaBaglami();
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2020, 'F1', 0)"_s);
        for (int i = 1; i <= gMusteri; ++i) {
            const QString kod = u"M%1"_s.arg(i, 5, 10, QLatin1Char('0'));
            calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, MUHASEBECI_FIRMA_KODU) "
                                "VALUES (2020, '%1', 'Müşteri %1', 'F1')"_s.arg(kod));
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2020, '%1', "
                                "'Müşteri %1')"_s.arg(kod));
            // the receivable accounts are there already on both sides
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                                "(2020, 'F1', '120 %1', 'Müşteri %1')"_s.arg(kod));
        }
        veritabani.DefaultUpdateTransaction()->Commit();
        for (int k = 1; k <= 3; ++k) {
            TOdemeKoduKaydi ana;
            ana.Kod.OdemeAdi = u"Ücret %1"_s.arg(k);
            ana.Kod.GelirTurudur = true;
            if (!OdemeKoduKaydet(baglam, ana).Basarili)
                return false;
            TOdemeKoduKaydi alt;
            alt.Kod.OdemeAdi = u"Aylık %1"_s.arg(k);
            alt.Kod.UstRefNo = ana.Kod.RefNo;
            alt.Genel.EntegreKodu = u"600.0%1"_s.arg(k);
            for (auto &a : alt.Genel.Sabit)
                a = Currency::Tamsayi(100 * k);
            if (!OdemeKoduKaydet(baglam, alt).Basarili)
                return false;
            altKodlar << alt.Kod.RefNo;
        }
        return true;
    }
    ~Ortam() { Firma.Temizle(); }
};

// The plain side: per client and code the voucher through the posting service and the head and line rows by
// statements prepared once, one transaction per client.
bool duzYaz(Ortam &o, QString *hata)
{
    TTransaction t(&o.veritabani, KisaYazmaParametreleri());
    TSorgu ekle(&o.veritabani, &t);
    ekle.SetSQL(u"INSERT INTO PEL_OFS_TAHAKKUK (FIRMA_KODU, REF_NO, DETAY, ENTEGRELI, ODEME_KODU_REF_NO, "
                "ODEME_ANA_REF_NO, TARIH, VADE, TAHAKKUK_TUTARI, ENTEGRE_NO) VALUES (:F, :R, :D, 1, :K, :A, :T, :V, "
                ":TT, :N)"_s);
    ekle.Prepare();
    const QDate tarih(2020, 3, 1);
    qint32 ref = 100000;
    TEntegrasyon e(o.baglam);
    for (int i = 1; i <= gMusteri; ++i) {
        const QString kod = u"M%1"_s.arg(i, 5, 10, QLatin1Char('0'));
        for (int k = 1; k <= 3; ++k) {
            const Currency tutar = Currency::Tamsayi(100 * k);
            e.Yeni();
            e.DefterTipi = edtMuhasebe;
            e.FisTipi = eftMahsup;
            e.OzelFisKodu = kOzelKodTahakkuk;
            e.FisTarihi = tarih;
            e.HataUyarisi = false;
            e.HesaplariBirlestir = true;
            e.FisAciklamasi = u"MUHASEBE 2020/03 Müşteri %1"_s.arg(kod);
            e.FisMaddeleri.SatirEkle(u"120 "_s + kod, u"Müşteri Hesabı"_s, tutar, Currency());
            e.FisMaddeleri.SatirEkle(u"600.0%1"_s.arg(k), u"Gelir Hesabı"_s, Currency(), tutar);
            if (!e.Kaydet()) {
                *hata = e.HataMesaji();
                return false;
            }
            ++ref;
            for (int d = 0; d < 2; ++d) {
                ekle.ParamByName(u"F"_s).SetValue(kod);
                ekle.ParamByName(u"R"_s).SetValue(ref);
                ekle.ParamByName(u"D"_s).SetValue(d == 1 ? QVariant(1) : QVariant(QMetaType(QMetaType::Int)));
                ekle.ParamByName(u"K"_s).SetValue(o.altKodlar.at(k - 1));
                ekle.ParamByName(u"A"_s).SetValue(o.altKodlar.at(k - 1) - 1);
                ekle.ParamByName(u"T"_s).SetValue(tarih);
                ekle.ParamByName(u"V"_s).SetValue(tarih);
                ekle.ParamByName(u"TT"_s).SetValue(QVariant::fromValue(tutar));
                ekle.ParamByName(u"N"_s).SetValue(QVariant::fromValue(e.EntegreNo));
                ekle.ExecQuery();
            }
        }
        t.CommitRetaining();
    }
    t.Commit();
    return true;
}

void BM_TopluTahakkuk(benchmark::State &state)
{
    for (auto _ : state) {
        double duz = 0, toplu = 0;
        QString hata;
        {
            Ortam o;
            if (!o.hazirla()) {
                state.SkipWithError("the database could not be made");
                return;
            }
            QElapsedTimer saat;
            saat.start();
            if (!duzYaz(o, &hata)) {
                state.SkipWithError(hata.toUtf8().constData());
                return;
            }
            duz = double(saat.nsecsElapsed()) / 1e9;
        }
        {
            Ortam o;
            if (!o.hazirla()) {
                state.SkipWithError("the database could not be made");
                return;
            }
            QStringList hatalar;
            QElapsedTimer saat;
            saat.start();
            TopluTahakkukOlustur(o.baglam, 2020, 3, &hatalar);
            toplu = double(saat.nsecsElapsed()) / 1e9;
            if (!hatalar.isEmpty()) {
                state.SkipWithError(hatalar.first().toUtf8().constData());
                return;
            }
        }
        const double oran = toplu / duz;
        state.SetIterationTime(toplu);
        state.counters["musteri"] = gMusteri;
        state.counters["oran"] = oran;
        state.counters["hedef"] = kHedef;
        std::printf("musteri %d: toplu %.0f ms (duz %.0f ms), oran %.2f, hedef %.2f (%s)\n", gMusteri, toplu * 1e3,
                    duz * 1e3, oran, kHedef, oran <= kHedef ? "tuttu" : "tutmadi");
    }
}

BENCHMARK(BM_TopluTahakkuk)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv, &gMusteri);
}
