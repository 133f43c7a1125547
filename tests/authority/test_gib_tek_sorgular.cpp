// The tax office's single-question screens, collections and accruals inside the program as main() starts it: each
// command opens its screen, a query logs in through the dialog, sends its command to the stand-in, fills the list
// from the canned answer and logs out however it ends.
#include "authority/GibEkranYardimcilari.h"
#include "authority/GibOturumu.h"
#include "authority/GibTekSorgular.h"
#include "authority/ekran/GibBaglan.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Sifreleme.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "framework/vxTarihAraligi.h"
#include "components/pdf/PDFGoruntuleyici.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/ListeBaskisi.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

const QString kVkn = u"1234567890"_s;
const QString kTckn = u"12345678901"_s;

ordered_json J(const char *metin)
{
    return ordered_json::parse(metin);
}

class GibTekSorgular : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"GS"_s, 2019, u"Gib Sorgu"_s, dMuhasebe))
            return;
        const TGibTestSunucusu g;
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, MALIYE_KULLANICI_ADI, MALIYE_PAROLA, "
                 "MALIYE_SIFRE) VALUES ('GS', 2019, 'Ayşe', 'Kaya', '%1', '%2', '%3')"_s.arg(
                     g.KullaniciAdi, GizliMetinSifrele(g.Parola), GizliMetinSifrele(g.Sifre)));
    }

    void SetUp() override
    {
        FirmaylaBasla(u"GS"_s, 2019);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Gib.Baslat());
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari), Gib.Adres()));
        Firma.Genel.VergiNo = kVkn;
        Firma.Genel.TCKimlikVergiNo = kTckn;
        Firma.Genel.VergiDairesiKodu = 34255;
        Firma.Genel.Sirket = false;
        program->ModalCevabi = [this](QDialog &d) -> int {
            if (auto *p = qobject_cast<TGib_Baglan *>(&d)) {
                ++Girisler;
                if (GirisIptal)
                    return QDialog::Rejected;
                p->aKepceKodu->setText(Gib.DogrulamaKodu);
                if (p->isVisible())
                    p->btnIptal->click();
                return p->result();
            }
            if (auto *v = qobject_cast<TPDFGoruntuleyici *>(&d)) {
                GosterilenPdf = v->Stream();
                GosterilenAd = v->windowTitle();
            }
            return QDialog::Rejected;
        };
    }

    // The dispatcher commands the screen sent, in order.
    QList<QByteArray> komutlar() const
    {
        QList<QByteArray> l;
        for (const auto &g : Gib.Gonderilenler)
            l << g.first;
        return l;
    }
    const ordered_json &jp(int i) const { return Gib.Gonderilenler.at(i).second; }

    // Every token handed out was logged out again.
    void cikildi() const
    {
        EXPECT_FALSE(Gib.Tokenlar.isEmpty());
        EXPECT_EQ(Gib.CikisTokenlari, Gib.Tokenlar);
    }

    static TTestYaniti veri(const ordered_json &data) { return TGibTestSunucusu::Json({{"data", data}}); }
    void cevap(const char *komut, const ordered_json &data)
    {
        Gib.Komutlar.insert(komut, [data](const ordered_json &, const TTestIstegi &) { return veri(data); });
    }

    static void sorgula(TVelnaForm *v) { v->Islemler()->Sorgula->Baslat(); }

    TGibTestSunucusu Gib;
    int Girisler = 0;
    bool GirisIptal = false;
    QByteArray GosterilenPdf;
    QString GosterilenAd;
};

} // namespace

TEST_F(GibTekSorgular, EachCommandOpensItsScreen)
{
    const struct
    {
        const char *komut, *sinif;
        QString baslik;
    } durumlar[] = {
        {"actGIB_OncekiAyVerilmeyenBeyannameler", "TGib_OncekiAyVerilmeyenBeyannameler",
         u"Önceki Ay Verilmeyen Beyannameler"_s},
        {"actGIB_OncekiYilGeciciVergiOdemeleri", "TGib_OncekiYilGeciciVergiSorgulama",
         u"Önceki Yıl Geçici Vergi Sorgulama"_s},
        {"actGIB_SubeBilgileriniSorgulama", "TGib_SubeBilgileriSorgulama", u"Şube Bilgileri Sorgulama"_s},
        {"actGIB_BeyannamelerSorgusu", "TGib_MukellefBeyannamelerSorgusu", u"Beyannameler Sorgusu"_s},
        {"actGIB_TahsilatlarSorgusu", "TGib_TahsilatlarSorgusu", u"Tahsilatlar Sorgusu"_s},
        {"actGIB_TahakkuklarSorgusu", "TGib_TahakkuklarSorgusu", u"GİB TAHAKKUKLAR"_s},
        {"actGIB_GumrukCikisBeyannameSorgulama", "TGib_GumrukCikisBeyannameSorgulama",
         u"Gümrük Çıkış Beyannamesi Sorgulama"_s},
        {"actGIB_EkstreDokumu", "TGib_EkstreDokumu", u"Ekstre Dökümü"_s},
        {"actGIB_IslenmeyenOdemeler", "TGib_IslenmeyenOdemeler", u"İşlenmeyen Ödemeler Sorgusu"_s},
        {"actGIB_ResenTerkMukellefSorgulama", "TGib_ResenTerkSorgulama", u"Resen Terk Sorgulama"_s},
        {"actGIB_VergiNumarasiSorgulama", "TGib_VergiNumarasiSorgulama", u"Vergi Numarası Sorgulama"_s},
        {"actGIB_GecikmeZammiHesaplama", "TGib_GecikmeZammiHesapla", u"Geçikme Zammı Hesaplama"_s},
        {"actGIB_GelirVergisiHesaplama", "TGib_GelirVergisiHesapla", u"Gelir Vergisi Hesaplama"_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.komut);
        QWidget *e = komut<QWidget>(d.komut);
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_STREQ(e->metaObject()->className(), d.sinif);
        auto *v = e->findChild<TVelnaForm *>(u"VelnaForm1"_s);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->FormBasligi(), d.baslik);
        EXPECT_EQ(v->FormTipi(), tftCalismaEkrani);
    }
    // The restructured-debt screen has no command: only its registered name.
    EXPECT_NE(FormSinifiBul(u"TGib_YapilandirilmisVergiBorcuSorgulama"_s), nullptr);
    EXPECT_TRUE(mesajlar().isEmpty()) << mesajlar().toStdString();
}

// Every row of the pages' description builds its page through its registered class: the row's title, the list's
// fields and the grid's captions and hidden columns in the row's order, and what the row shows beside the grid.
TEST_F(GibTekSorgular, EveryRowOfTheDescriptionBuildsItsPageWithItsColumns)
{
    const auto olustur = [](const QString &sinif) {
        const QMetaObject *m = FormSinifiBul(sinif);
        return std::unique_ptr<QWidget>(m ? FormSinifiOlustur(*m) : nullptr);
    };
    const auto sutunlar = [](const QList<TGibSutunTanimi> &tanim, const TBellekTablosu &liste, const QTableView *grid) {
        ASSERT_EQ(liste.FieldCount(), tanim.size());
        for (int i = 0; i < tanim.size(); ++i) {
            const TGibSutunTanimi &s = tanim.at(i);
            SCOPED_TRACE(s.Alan.toStdString());
            EXPECT_EQ(liste.Alan(i), (TAlanTanimi{s.Alan, s.Tur, s.Boy}));
            if (!grid)
                continue;
            EXPECT_EQ(grid->model()->headerData(i, Qt::Horizontal).toString(), s.Baslik);
            EXPECT_EQ(grid->isColumnHidden(i), s.Gizli);
        }
    };
    const auto gorunur = [](const QWidget *e, const char *ad) {
        const auto *w = e->findChild<QWidget *>(QString::fromLatin1(ad));
        return w && !w->isHidden();
    };
    for (const TGibListeTanimi &d : GibListeTanimlari()) {
        SCOPED_TRACE(d.Sinif.toStdString());
        const auto w = olustur(d.Sinif);
        auto *e = qobject_cast<TGibListeSorgusu *>(w.get());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(QString::fromLatin1(e->metaObject()->className()), d.Sinif);
        EXPECT_EQ(e->Tur(), d.Tur);
        EXPECT_EQ(e->VelnaForm1->FormBasligi(), d.Baslik);
        sutunlar(d.Sutunlar, *e->memListe, e->cxGrid1);
        EXPECT_EQ(gorunur(e, "grpKriter"), d.DonemGosterilir);
        EXPECT_EQ(gorunur(e, "grpVergiNo"), d.VergiNoGosterilir);
        EXPECT_EQ(gorunur(e, "grpEkstre"), d.YanitDonemi);
        EXPECT_EQ(e->Islem_BeyannameyiAc != nullptr, d.BeyannameAcilir);
    }
    for (const TGibKalemTanimi &d : GibKalemTanimlari()) {
        SCOPED_TRACE(d.Sinif.toStdString());
        const auto w = olustur(d.Sinif);
        auto *e = qobject_cast<TGibKalemSorgusu *>(w.get());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(QString::fromLatin1(e->metaObject()->className()), d.Sinif);
        EXPECT_EQ(e->Tur(), d.Tur);
        EXPECT_EQ(e->VelnaForm1->FormBasligi(), d.Baslik);
        sutunlar(d.ListeSutunlari, *e->memListe, e->cxGrid1);
        sutunlar(d.DetaySutunlari, *e->memDetay, nullptr);
    }
    EXPECT_TRUE(mesajlar().isEmpty()) << mesajlar().toStdString();
}

TEST_F(GibTekSorgular, TheListScreensFillTheirListsFromTheAnswer)
{
    const std::string uzun(120, 'A');
    const std::string tescil(45, '7');
    const struct Durum
    {
        const char *komut;
        const char *gibKomutu;
        // The answer's "data".
        std::string data;
        std::function<void(TGibListeSorgusu &)> hazirla;
        // Chosen fields of the rows, in the list's order.
        QStringList alanlar;
        QList<QStringList> satirlar;
        std::function<void(const ordered_json &jp, TGibListeSorgusu &)> kontrol;
    } durumlar[] = {
        {"actGIB_OncekiAyVerilmeyenBeyannameler",
         "gibMesajIslemleri_oncekiAyVerilmeyenBeyListele",
         R"({"mesajlistesi": [{"adsoyadunvan": ")" + uzun +
             R"(", "tcknvkn": "111", "vergituru": "KDV", "vergidonem": "2019/01", "vdkodu": "34255"},
                 "not an object"]})",
         nullptr,
         {u"adsoyadunvan"_s, u"tcnvkn"_s, u"vergituru"_s, u"vergidonem"_s},
         {{QString(100, u'A'), u"111"_s, u"KDV"_s, u"2019/01"_s}},
         [](const ordered_json &jp, TGibListeSorgusu &) { EXPECT_TRUE(jp.empty()) << jp.dump(); }},
        {"actGIB_SubeBilgileriniSorgulama",
         "subeBilgiIslemleri_subeBilgiSorgula",
         R"({"SUBEARRAY": [
             {"birimfaal": 2, "isyerituru": "1", "subeno": 0, "isebaslamatar": "20190115", "isibirakmatar": "",
              "subeadi": "MERKEZ"},
             {"birimfaal": 1, "isyerituru": 3, "subeno": 4, "isebaslamatar": "2019", "isibirakmatar": "2019"}]})",
         nullptr,
         {u"birimfaal"_s, u"isebaslamatar"_s, u"isibirakmatar"_s, u"isyerituru"_s, u"subeno"_s},
         {{u"Terk"_s, u"15.01.2019"_s, u""_s, u"Merkez"_s, u"0"_s},
          {u"Faal"_s, u""_s, u""_s, u"Mükellefiyetsiz Şube"_s, u"4"_s}},
         [](const ordered_json &jp, TGibListeSorgusu &e) {
             EXPECT_EQ(jp.dump(), R"({"pagenum":"1","sorguVD":"","vergiNo":"1234567890"})");
             EXPECT_EQ(e.aVergiNo->text(), kVkn);
         }},
        {"actGIB_BeyannamelerSorgusu",
         "beyannameIslemleri_beyannameSorgulaSorgu",
         R"({"beyanname": {"beyanname": [
             {"beyanname_turu": "KDV1", "donem": "201901201903", "beyoid": "B1", "aciklama": ""},
             {"beyanname_turu": "GGECICI", "donem": "2019", "beyoid": "B2"}]}})",
         nullptr,
         {u"beyanname_turu"_s, u"donem"_s, u"beyanoid"_s},
         {{u"GGECICI"_s, u"2019"_s, u"B2"_s}, {u"KDV1"_s, u"01/2019 - 03/2019"_s, u"B1"_s}},
         [](const ordered_json &jp, TGibListeSorgusu &) {
             EXPECT_EQ(jp.dump(), R"({"basDonem":{"ay":"01","yil":"2019"},"bitDonem":{"ay":"12","yil":"2019"},)"
                                  R"("vkn":{"vkn":"12345678901"}})");
         }},
        {"actGIB_GumrukCikisBeyannameSorgulama",
         "gumrukIslemleri_gumrukSorgulaSorgu",
         R"([{"gumruk": "HALKALI", "kapanisTarihi": "15.03.2019", "tescilNo": ")" + tescil + R"("},
             {"gumruk": "KAPIKULE", "kapanisTarihi": "", "tescilNo": "T2"}])",
         nullptr,
         {u"gumruk"_s, u"kapanisTarihi"_s, u"tescilNo"_s},
         {{u"HALKALI"_s, u"15.03.2019"_s, QString(40, u'7')}, {u"KAPIKULE"_s, u""_s, u"T2"_s}},
         [](const ordered_json &jp, TGibListeSorgusu &) {
             EXPECT_EQ(jp.dump(), R"({"tarih":"true","tescil":"false","vkn":"1234567890","basTarih":"20190101",)"
                                  R"("bitTarih":"20190131","tescilNo":""})");
         }},
        {"actGIB_EkstreDokumu",
         "ekstreIslemleri_ekstreSonuc",
         R"({"bastarih": "20190201", "bittarih": "20190228"})",
         nullptr,
         {u"fisturu"_s},
         {},
         [](const ordered_json &jp, TGibListeSorgusu &e) {
             EXPECT_EQ(jp.dump(), R"({"bagliVD":"034255","vkn":"1234567890"})");
             EXPECT_EQ(e.aSorgubaslangic->Date(), QDate(2019, 2, 1));
             EXPECT_EQ(e.aSorgubitis->Date(), QDate(2019, 2, 28));
         }},
        {"actGIB_EkstreDokumu",
         "ekstreIslemleri_ekstreSonuc",
         R"({"ekstreler": [
             {"ekstre": {"fisturu": "TAHAKKUK", "tarih": "05.02.19", "miktar": "1.234,56", "fisnumarasi": "F1",
                         "vergituru": "KDV"}},
             {"baska": {"fisturu": "X"}}]})",
         nullptr,
         {u"fisturu"_s, u"tarih"_s, u"miktar"_s, u"fisnumarasi"_s},
         {{u"TAHAKKUK"_s, u"05.02.2019"_s, u"1.234,56"_s, u"F1"_s}},
         nullptr},
        {"actGIB_IslenmeyenOdemeler",
         "emanetIslemleri_islenemeyenOdemeSonuc",
         R"({"emanetler": [
             {"emanet": {"islenemeyenmiktar": "0.1", "girismiktari": "5", "girisbelgenumarasi": "E1",
                         "girisbelgeturu": 3, "tarih": "20190110"}},
             {"emanet": {"islenemeyenmiktar": "0.2", "girisbelgenumarasi": "E2", "tarih": "20190111"}}]})",
         nullptr,
         {u"tarih"_s, u"girisbelgenumarasi"_s, u"islenmeyenmiktar"_s, u"girisbelgeturu"_s},
         {{u"10.01.2019"_s, u"E1"_s, u"0,10 ₺"_s, u"3"_s}, {u"11.01.2019"_s, u"E2"_s, u"0,20 ₺"_s, u"0"_s}},
         [](const ordered_json &jp, TGibListeSorgusu &e) {
             EXPECT_EQ(jp.dump(), R"({"bagliVD":"034255","vkn":"1234567890"})");
             EXPECT_EQ(TGibSutunDuzeni::Toplam(*e.memListe, e.memListe->FieldIndex(u"islenmeyenmiktar"_s)),
                       Currency::HamDegerden(3000));
         }},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.komut);
        Gib.Gonderilenler.clear();
        Gib.Tokenlar.clear();
        Gib.CikisTokenlari.clear();
        program->mesajlar.clear();
        cevap(d.gibKomutu, ordered_json::parse(d.data));
        auto *e = komut<TGibListeSorgusu>(d.komut);
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        if (d.hazirla)
            d.hazirla(*e);
        sorgula(e->VelnaForm1);
        ASSERT_EQ(komutlar(), QList<QByteArray>{QByteArray(d.gibKomutu)}) << mesajlar().toStdString();
        QList<QStringList> okunan;
        for (int r = 0; r < e->Model->rowCount(); ++r) {
            QStringList s;
            for (const QString &a : d.alanlar)
                s << e->Hucre(r, a);
            okunan << s;
        }
        EXPECT_EQ(okunan, d.satirlar);
        if (d.kontrol)
            d.kontrol(jp(0), *e);
        EXPECT_TRUE(e->cxGrid1->updatesEnabled());
        cikildi();
        EXPECT_TRUE(mesajlar().isEmpty()) << mesajlar().toStdString();
    }
}

TEST_F(GibTekSorgular, AConversionErrorEndsTheRunWithTheGridFollowingAndTheSessionLoggedOut)
{
    cevap("gumrukIslemleri_gumrukSorgulaSorgu", J(R"([{"gumruk": "HALKALI", "kapanisTarihi": "15.03.2019"},
                                                     {"gumruk": "KAPIKULE", "kapanisTarihi": "ertesi gün"}])"));
    auto *e = komut<TGibListeSorgusu>("actGIB_GumrukCikisBeyannameSorgulama");
    ASSERT_NE(e, nullptr);
    sorgula(e->VelnaForm1);
    EXPECT_TRUE(e->VelnaForm1->Islemler()->Sorgula->Hata) << "ended through the framework's error handling";
    EXPECT_EQ(e->memListe->RecordCount(), 1);
    EXPECT_TRUE(e->cxGrid1->updatesEnabled());
    cikildi();
}

TEST_F(GibTekSorgular, UnprocessedPaymentsSayNothingWasFoundOnlyAfterAQueryThatRanEmpty)
{
    const QString bulunamadi = u"Sorgulama Sonucu İşlenemeyen Ödeme Bulunamadı"_s;
    auto *e = komut<TGibListeSorgusu>("actGIB_IslenmeyenOdemeler");
    ASSERT_NE(e, nullptr);

    cevap("emanetIslemleri_islenemeyenOdemeSonuc", J(R"({"emanetler": []})"));
    sorgula(e->VelnaForm1);
    EXPECT_EQ(program->mesajlar, QStringList{bulunamadi});
    EXPECT_EQ(e->SonEklenen(), 0);

    program->mesajlar.clear();
    GirisIptal = true;
    Gib.Gonderilenler.clear();
    sorgula(e->VelnaForm1);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_TRUE(Gib.Gonderilenler.isEmpty());

    GirisIptal = false;
    Gib.Komutlar.insert("emanetIslemleri_islenemeyenOdemeSonuc", [](const ordered_json &, const TTestIstegi &) {
        return TGibTestSunucusu::Json(J(R"({"error": "1", "messages": [{"type": "2", "text": "Servis hatası"}]})"));
    });
    sorgula(e->VelnaForm1);
    // The service's error is shown as such, not as "nothing found".
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_NE(program->mesajlar.at(0), bulunamadi);
}

TEST_F(GibTekSorgular, PreviousYearProvisionalTaxTellsTheAnswerTheFailureOrTheErrorItIs)
{
    const QString odenmedi =
        QString::number(QDate::currentDate().year() - 1) + u" yılında geçici vergi ödenmemiştir."_s;
    const struct
    {
        const char *ad;
        bool sirket;
        TTestYaniti yanit;
        QByteArray komut;
        QString sonuc;
        QStringList mesajlar;
    } durumlar[] = {
        {"company, two messages",
         true,
         TGibTestSunucusu::Json(J(R"({"data": {"messages": [{"text": "Birinci"}, {"text": "İkinci"}]}})")),
         "gibMesajIslemleri_oncekiYilKGeciciTahsilatListele",
         u"İkinci"_s,
         {u"Birinci"_s, u"İkinci"_s}},
        {"person, an error answer",
         false,
         TGibTestSunucusu::Json(J(R"({"error": "1", "messages": [{"type": "2", "text": "Kay%C4%B1t%20yok"}]})")),
         "gibMesajIslemleri_oncekiYilGGeciciTahsilatListele",
         odenmedi + u" Kayıt yok"_s,
         {}},
        {"a maintenance page",
         false,
         TTestYaniti::Metin(200, "<html><body>Bakım</body></html>", "text/html"),
         "gibMesajIslemleri_oncekiYilGGeciciTahsilatListele",
         QString(),
         {GibBeklenmeyenYanitMesaji}},
    };
    auto *e = komut<TGib_OncekiYilGeciciVergiSorgulama>("actGIB_OncekiYilGeciciVergiOdemeleri");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->aVergiNo->text(), kVkn);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Firma.Genel.Sirket = d.sirket;
        Gib.Gonderilenler.clear();
        program->mesajlar.clear();
        const TTestYaniti y = d.yanit;
        Gib.Komutlar.insert(d.komut, [y](const ordered_json &, const TTestIstegi &) { return y; });
        e->aSonuc->setText(u"önceki"_s);
        e->aVergiNo->setText(u"9876543210"_s);
        sorgula(e->VelnaForm1);
        ASSERT_EQ(komutlar(), QList<QByteArray>{d.komut});
        EXPECT_EQ(jp(0).dump(), R"({"vkn":"9876543210"})");
        EXPECT_EQ(e->aSonuc->text(), d.sonuc);
        EXPECT_EQ(program->mesajlar, d.mesajlar);
        cikildi();
    }
}

TEST_F(GibTekSorgular, TheScreensOfThePosLayoutAskNothingAndWriteNothing)
{
    const int posSatiri = sayi(u"SELECT COUNT(*) FROM PEL_GIB_POS"_s);
    for (const char *k : {"actGIB_ResenTerkMukellefSorgulama", "actGIB_VergiNumarasiSorgulama",
                          "actGIB_GecikmeZammiHesaplama", "actGIB_GelirVergisiHesaplama"}) {
        SCOPED_TRACE(k);
        program->mesajlar.clear();
        auto *e = komut<TGibPosDuzeniEkrani>(k);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->cxGrid1->model()->headerData(7, Qt::Horizontal).toString(), u"Adı Soyadı"_s);
        sorgula(e->VelnaForm1);
        e->VelnaForm1->Islemler()->Hazirla->Baslat();
        EXPECT_EQ(program->mesajlar, QStringList({GibKomutuTanimliDegilMesaji, GibKomutuTanimliDegilMesaji}));
    }
    EXPECT_EQ(Girisler, 0);
    EXPECT_TRUE(Gib.Gonderilenler.isEmpty());
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_GIB_POS"_s), posSatiri);
}

TEST_F(GibTekSorgular, OpeningAFiledDeclarationShowsTheDownloadedPdf)
{
    cevap("beyannameIslemleri_beyannameSorgulaSorgu", J(R"({"beyanname": {"beyanname": [
              {"beyanname_turu": "KDV1", "donem": "201901201901", "beyoid": "B1"},
              {"beyanname_turu": "MUHSGK", "donem": "201902201902", "beyoid": "  "}]}})"));
    auto *e = komut<TGibListeSorgusu>("actGIB_BeyannamelerSorgusu");
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->actBeyannameAc, nullptr);
    sorgula(e->VelnaForm1);
    ASSERT_EQ(e->Model->rowCount(), 2);
    Gib.Tokenlar.clear();
    Gib.CikisTokenlari.clear();

    e->cxGrid1->setCurrentIndex(e->Model->index(0, 0));
    e->actBeyannameAc->trigger();
    EXPECT_EQ(GosterilenPdf, TGibTestSunucusu::Pdf("BEYANNAMEGORUNTULE B1"));
    EXPECT_TRUE(GosterilenAd.contains(u"KDV1 01/2019 - 01/2019"_s)) << GosterilenAd.toStdString();
    cikildi();

    GosterilenPdf.clear();
    Gib.Tokenlar.clear();
    e->cxGrid1->setCurrentIndex(e->Model->index(1, 0));
    e->actBeyannameAc->trigger();
    EXPECT_EQ(program->mesajlar, QStringList{u"GİB kayıtlarında Beyannameye Ulaşılamadı. (BeyanOid:  )"_s});
    EXPECT_TRUE(GosterilenPdf.isEmpty());
    EXPECT_TRUE(Gib.Tokenlar.isEmpty()) << "no login for an empty id";
}

TEST_F(GibTekSorgular, CollectionsAskTheLinesOfEveryItemAndSumThemExactly)
{
    cevap("tahsilatIslemleri_thsSorgula", J(R"({"tahsilatlar": [
              {"vergikodu": "0015", "odemetarihi": "10.02.2019", "tahsilatoid": "T1", "thsfisno": "F1"},
              {"vergikodu": "0015", "odemetarihi": "", "tahsilatoid": "T9"},
              {"vergikodu": "0003", "odemetarihi": "11.02.2019", "tahsilatoid": "T2"}]})"));
    Gib.Komutlar.insert("tahsilatIslemleri_thsSatirSorgula", [](const ordered_json &jp, const TTestIstegi &) {
        if (jp.value("tahsilatOid", std::string()) == "T1")
            return veri(J(R"({"ths": [
                {"detayvergikodu": "0015", "taksitno": 1, "thsgzammi": "0", "thskesinlesengz": "0", "thsodenen": "0.1"},
                {"detayvergikodu": "1048", "taksitno": 2, "thsgzammi": "0.05", "thskesinlesengz": "0",
                 "thsodenen": "0.2"}]})"));
        return veri(ordered_json::object());
    });
    auto *e = komut<TGibKalemSorgusu>("actGIB_TahsilatlarSorgusu");
    ASSERT_NE(e, nullptr);
    sorgula(e->VelnaForm1);
    ASSERT_EQ(komutlar(), (QList<QByteArray>{"tahsilatIslemleri_thsSorgula", "tahsilatIslemleri_thsSatirSorgula",
                                             "tahsilatIslemleri_thsSatirSorgula"}))
        << mesajlar().toStdString();
    EXPECT_EQ(jp(0).dump(), R"({"vkn":"12345678901","vd":"034255","vergiKodu":"hepsi","basAy":"01",)"
                            R"("basYil":"2019","bitAy":"12","bitYil":"2019"})");
    // Sorted on the tax code: T2 (0003) first.
    EXPECT_EQ(jp(1).dump(), R"({"vdKodu":"034255","tahsilatOid":"T2","vkn":"12345678901"})");
    ASSERT_EQ(e->memListe->RecordCount(), 2);
    EXPECT_EQ(e->Hucre(1, u"ToplamOdenen"_s), u"0,30 ₺"_s);
    EXPECT_EQ(e->Hucre(0, u"ToplamOdenen"_s), QString()) << "zero shows empty";
    EXPECT_EQ(TGibSutunDuzeni::Toplam(*e->memListe, e->memListe->FieldIndex(u"ToplamOdenen"_s)),
              Currency::HamDegerden(3000));
    EXPECT_EQ(TGibSutunDuzeni::Toplam(*e->memListe, e->memListe->FieldIndex(u"GecikmeZammi"_s)),
              Currency::HamDegerden(500));
    EXPECT_EQ(e->memDetay->RecordCount(), 2);
    EXPECT_TRUE(e->cxGrid1->updatesEnabled());
    cikildi();

    EXPECT_EQ(e->actDetayliYazdir->text(), u"Detaylı Yazdır"_s);
    EXPECT_EQ(e->actDetayliYazdir->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_EQ(e->findChild<Rapor::TRaporVeriSeti *>(u"frxDetay"_s)->UserName(), u"TahsilatDetay"_s);
    EXPECT_EQ(e->findChild<Rapor::TRaporVeriSeti *>(u"frxListe"_s)->UserName(), u"TahsilatListe"_s);

    // A cancelled login leaves both lists as they were; the logout is still sent.
    GirisIptal = true;
    Gib.Gonderilenler.clear();
    Gib.CikisTokenlari.clear();
    sorgula(e->VelnaForm1);
    EXPECT_TRUE(Gib.Gonderilenler.isEmpty());
    EXPECT_EQ(Gib.CikisTokenlari.size(), 1);
    EXPECT_EQ(e->memListe->RecordCount(), 2);
    EXPECT_EQ(e->memDetay->RecordCount(), 2);
    GirisIptal = false;

    // The detailed print offers the lines next to the list, with the period's months and years.
    e->actDetayliYazdir->trigger();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->DataSetBul(u"TahsilatListe"_s), nullptr);
    EXPECT_NE(r->DataSetBul(u"TahsilatDetay"_s), nullptr);
    EXPECT_TRUE(r->DegiskenDegeri(u"RaporAdi"_s).toString().contains(u"TAHSİLATLAR LİSTESİ"_s));
    EXPECT_TRUE(r->DegiskenDegeri(u"BitAy"_s).toString().contains(u"12"_s));
    EXPECT_TRUE(r->DegiskenDegeri(u"BasYil"_s).toString().contains(u"2019"_s));
    EXPECT_TRUE(e->cxGrid1->updatesEnabled());
}

TEST_F(GibTekSorgular, AccrualsSendTheNumberWithoutSeparatorsAndKeepNoTotalOfAnother)
{
    cevap("tahakkukIslemleri_thkSorgula", J(R"({"tahakkuklar": [
              {"vergikodu": "0015", "vergidonem": "2019/01", "fisno": "2019/01-123", "kabultarihi": "26.02.2019"},
              {"vergikodu": "0015", "vergidonem": "2019/02", "fisno": "2019/02-7", "kabultarihi": "26.03.2019"},
              {"vergikodu": "", "fisno": "2019/03-1"}]})"));
    Gib.Komutlar.insert("tahakkukIslemleri_thkSatirSorgula", [](const ordered_json &jp, const TTestIstegi &) {
        if (jp.value("fisNo", std::string()) == "201901123")
            return veri(J(R"({"thk": [
                {"detayvergikodu": "0015", "mahsup": "0", "matrah": "1000", "odenecek": "0.1", "oran": "18",
                 "thkeden": "0", "vade": "26.02.2019"},
                {"detayvergikodu": "1047", "mahsup": "0", "matrah": "0", "odenecek": "0.2", "oran": "0",
                 "thkeden": "0", "vade": "26.02.2019"}]})"));
        return veri(ordered_json::object());
    });
    auto *e = komut<TGibKalemSorgusu>("actGIB_TahakkuklarSorgusu");
    ASSERT_NE(e, nullptr);
    sorgula(e->VelnaForm1);
    ASSERT_EQ(komutlar().size(), 3) << mesajlar().toStdString();
    EXPECT_EQ(jp(1).dump(), R"({"vdKodu":"034255","fisNo":"201901123","vkn":"12345678901"})");
    EXPECT_EQ(jp(2).value("fisNo", std::string()), "2019027");
    ASSERT_EQ(e->memListe->RecordCount(), 2);
    EXPECT_EQ(e->Hucre(0, u"TahakkukFisNo"_s), u"2019/01-123"_s);
    EXPECT_EQ(e->Hucre(0, u"ToplamTutar"_s), u"0,30 ₺"_s);
    EXPECT_EQ(e->Hucre(1, u"ToplamTutar"_s), QString()) << "never the total of the one before";
    EXPECT_TRUE(e->memListe->Kayit(1).at(e->memListe->FieldIndex(u"ToplamTutar"_s)).isNull());
    EXPECT_EQ(TGibSutunDuzeni::Toplam(*e->memListe, e->memListe->FieldIndex(u"ToplamTutar"_s)),
              Currency::HamDegerden(3000));
    ASSERT_EQ(e->memDetay->RecordCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(e->memDetay->Kayit(i).at(e->memDetay->FieldIndex(u"TahakkukFisNo"_s)).toString(), u"2019/01-123"_s);
    }
    EXPECT_EQ(e->findChild<Rapor::TRaporVeriSeti *>(u"frxDetay"_s)->UserName(), u"TahakkukDetay"_s);
    cikildi();
}

// Every list and its detailed print go through their design: the rows of the screen's in-memory lists, laid out
// by the design over more than one page, each page with the firm, the period and its number.
TEST_F(GibTekSorgular, EveryListPrintsThroughItsDesignWithTheFirmThePeriodAndThePageOnEveryPage)
{
    const QString yil = u"01.01.2019 - 31.12.2019"_s;
    const QDate gecenAy = QDate::currentDate().addMonths(-1);
    const struct Durum
    {
        const char *komut;
        const char *tasarim;
        // Empty: the range of the screen's editor.
        QString donem;
        bool detayli = false;
        // Printed besides the last row's text: coded values as the grid shows them.
        QStringList metinler = {};
    } durumlar[] = {
        {"actGIB_OncekiAyVerilmeyenBeyannameler", "Önceki Ay Verilmeyen Beyannameler.prx",
         AyAdi(gecenAy.month()) + u" / "_s + QString::number(gecenAy.year())},
        {"actGIB_SubeBilgileriniSorgulama",
         "Şube Bilgileri Listesi.prx",
         yil,
         false,
         {u"Faal"_s, u"Terk"_s, u"Merkez"_s}},
        {"actGIB_BeyannamelerSorgusu", "Beyannameler Listesi.prx", {}},
        {"actGIB_GumrukCikisBeyannameSorgulama", "Gümrük Çıkış Beyannameleri.prx", {}},
        {"actGIB_EkstreDokumu", "Gib Ekste Sorgu.prx", u"01.02.2019 - 28.02.2019"_s},
        {"actGIB_IslenmeyenOdemeler", "İşlenmeyen Ödemeler.prx", yil},
        {"actGIB_TahsilatlarSorgusu", "Tahsilatlar Listesi.prx", {}},
        {"actGIB_TahsilatlarSorgusu", "Tahsilatlar Listesi Detaylı.prx", {}, true},
        {"actGIB_TahakkuklarSorgusu", "Tahakkuklar Listesi.prx", {}},
        {"actGIB_TahakkuklarSorgusu", "Tahakkuklar Listesi Detaylı.prx", {}, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.tasarim);
        QWidget *e = komut<QWidget>(d.komut);
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        auto *v = e->findChild<TVelnaForm *>(u"VelnaForm1"_s);
        ASSERT_NE(v, nullptr);
        TBellekTablosu *liste = e->findChild<TBellekTablosu *>(u"memListe"_s);
        ASSERT_NE(liste, nullptr);
        // a screen of an earlier test may have closed its list on a firm change
        if (!liste->Active())
            liste->Open();
        liste->KayitlariSil();
        QString son = ListeyiDoldur(*liste, 70);
        if (auto *k = qobject_cast<TGibKalemSorgusu *>(e)) {
            if (!k->memDetay->Active())
                k->memDetay->Open();
            k->memDetay->KayitlariSil();
            const QString detay = ListeyiDoldur(*k->memDetay, 70);
            if (d.detayli)
                son = detay;
        }
        QString donem = d.donem;
        if (auto *l = qobject_cast<TGibListeSorgusu *>(e)) {
            l->aSorgubaslangic->setDate(QDate(2019, 2, 1));
            l->aSorgubitis->setDate(QDate(2019, 2, 28));
            if (donem.isEmpty())
                donem = GibRaporDonemi(l->aDonem->Baslangic().date(), l->aDonem->Bitis().date());
        } else if (auto *k = qobject_cast<TGibKalemSorgusu *>(e)) {
            donem = GibRaporDonemi(k->aDonem->Baslangic().date(), k->aDonem->Bitis().date());
        }
        if (d.detayli)
            qobject_cast<TGibKalemSorgusu *>(e)->actDetayliYazdir->trigger();
        else
            v->Islemler()->Yazdir->Baslat();
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->FileName().endsWith(QString::fromUtf8(d.tasarim))) << r->FileName().toStdString();
        EXPECT_EQ(r->ComponentPrinter(), nullptr) << "the design lays out the rows, not the grid's drawing";
        HerSayfaFirmaDonemVeNumaraTasir(r->Hazir(), u"GİB SORGU"_s, donem, QStringList{son} + d.metinler);
    }
}

// The previous-year provisional tax prints its answer through its design, with the firm, the year asked about and
// the page number.
TEST_F(GibTekSorgular, PreviousYearProvisionalTaxPrintsItsAnswerThroughItsDesign)
{
    auto *e = komut<TGib_OncekiYilGeciciVergiSorgulama>("actGIB_OncekiYilGeciciVergiOdemeleri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->aSonuc->setText(u"2018 yılında geçici vergi ödenmemiştir."_s);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"Geçici Vergi Ödeme Sorgulama.prx"_s)) << r->FileName().toStdString();
    const QStringList sayfalar = PdfSayfaMetinleri(r->Hazir());
    ASSERT_EQ(sayfalar.size(), 1);
    for (const QString &m : {u"GEÇİCİ VERGİ ÖDEME SORGULAMA"_s, u"GİB SORGU"_s, u"Dönem : 01.01.2018 - 31.12.2018"_s,
                             u"2018 yılında geçici vergi ödenmemiştir."_s, u"Sayfa 1 / 1"_s})
        EXPECT_TRUE(sayfalar.first().contains(m)) << m.toStdString() << " in " << sayfalar.first().toStdString();
}
