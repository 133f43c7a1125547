// The fixed-asset carry-over without the program: the record of one asset, the source on the real schema, and
// the send through the ledger-declaration stand-in with its log.
#include "authority/DefterBeyan.h"
#include "common/Sifreleme.h"
#include "common/ag/Servisler.h"
#include "database/FbVeritabani.h"
#include "opbook/DefterBeyanDevirFisi.h"
#include "opbook/ekran/DefterBeyanDevirGonderimi.h"
#include "tests/support/DbsTestSunucusu.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

Currency tl(qint64 ham)
{
    return Currency::HamDegerden(ham);
}

TDBSDevirSatiri ornek()
{
    TDBSDevirSatiri r;
    r.DemirbasKodu = u"D-01"_s;
    r.DemirbasAdiCinsi = u"Dizüstü bilgisayar"_s;
    r.KayitTarihi = QDate(2022, 5, 17);
    r.AmortismanYontemi = 2;
    r.Miktar = tl(25000);
    r.Birim = u"C62"_s;
    r.BirimFiyat = tl(123456789);
    r.IktisadiKiymetTuru = u"254"_s;
    r.IktisadiKiymetKodu = u"IK-7"_s;
    r.BirikmisAmortisman = tl(15000001);
    r.AmortismanGiderTuru = u"4"_s;
    r.Unvani = u"Ali Rıza Kaya"_s;
    r.Tcvkn = u"1234567890123"_s;
    r.BelgeNo = u"ABCDEFG 000123"_s;
    r.DbsGiderBelgeTuru = u"1"_s;
    return r;
}

ordered_json kayit(const TDBSDevirSatiri &r)
{
    ordered_json l = ordered_json::array();
    DevirFisiKaydiEkle(l, r);
    return l.at(0);
}

} // namespace

// Every member in the service's order and kind; a 13-character seller number goes as its first 11, the series
// as its first five letters, amounts exactly as the four decimals hold them.
TEST(DBSDevirKaydi, MembersOfAKnownAsset)
{
    TDBSDevirSatiri r = ornek();
    r.DbsId = u" 77 "_s;
    EXPECT_EQ(kayit(r).dump(),
              R"({"id":"77","sabitKiymetAd":"Dizüstü bilgisayar","kod":"D-01","amortismanYontemiKodu":"2",)"
              R"("donemKodu":"3","miktar":2.5,"birimKodu":"C62","birimFiyat":12345.6789,)"
              R"("iktisadiKiymetTuruKodu":"IK-7","amortismanGiderTuruKodu":"4","kayitTarihi":"2022-05-17 12:00:00",)"
              R"("birikmisDevreden":1500.0001,"maliYilAyrilanAmortisman":0,"soyad":"Kaya","ad":"Ali Rıza",)"
              R"("tcknVkn":"12345678901","belgeSeriNo":"ABCDE","belgeSiraNo":"123","giderBelgeTuruKodu":"1",)"
              R"("updated":true})");
}

// A new asset goes without "id" and "updated"; the document number's part and the seller number by cases.
TEST(DBSDevirKaydi, NewAssetAndDocumentNumbers)
{
    const struct
    {
        const char *id, *belgeNo, *tcvkn;
        const char *seri, *sira, *tckn;
    } durumlar[] = {
        {"", "A 0", "12345678901", "A", "", "12345678901"},
        {"   ", "0000", "1234567890", "", "", "1234567890"},
        {"", "", "", "", "", ""},
        {"", "SR 12345678901234", "", "SR", "1234567890", ""},
        {"", "FTR2024-15", "", "FTR", "202415", ""},
    };
    for (const auto &d : durumlar) {
        TDBSDevirSatiri r = ornek();
        r.DbsId = QString::fromLatin1(d.id);
        r.BelgeNo = QString::fromLatin1(d.belgeNo);
        r.Tcvkn = QString::fromLatin1(d.tcvkn);
        const ordered_json k = kayit(r);
        EXPECT_FALSE(k.contains("id")) << d.belgeNo;
        EXPECT_FALSE(k.contains("updated")) << d.belgeNo;
        EXPECT_EQ(k.at("belgeSeriNo"), d.seri) << d.belgeNo;
        EXPECT_EQ(k.at("belgeSiraNo"), d.sira) << d.belgeNo;
        EXPECT_EQ(k.at("tcknVkn"), d.tckn) << d.belgeNo;
    }
    TDBSDevirSatiri bos;
    const ordered_json k = kayit(bos);
    EXPECT_EQ(k.at("kayitTarihi"), "") << "no purchase date";
    EXPECT_EQ(k.at("birikmisDevreden").dump(), "0");
    EXPECT_EQ(k.at("amortismanYontemiKodu"), "1");
}

TEST(DBSDevirKaydi, UnitPrice)
{
    const struct
    {
        qint64 net, miktar, fiyat;
    } durumlar[] = {
        {1000000, 30000, 333333},
        {2000000, 30000, 666667},
        {1000000, 0, 0},
        {-2000000, 30000, -666667},
        {5, 20000, 3},
        {922337203685477, 10000, 922337203685477},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(DBSBirimFiyati(tl(d.net), tl(d.miktar)).Ham(), d.fiyat) << d.net << " / " << d.miktar;
    }
}

// The search answer's ids go to the rows of their codes; an answer of another form leaves every id blank.
TEST(DBSDevirKaydi, IdsFromTheSearchAnswer)
{
    const struct
    {
        const char *cevap;
        const char *a, *b;
    } durumlar[] = {
        {R"({"resultContainer":{"kayitlar":[{"id":"9","kod":"A"},{"id":12,"kod":"X"}]}})", "9", ""},
        {R"({"resultContainer":{"kayitlar":[{"id":"9","kod":"A"},{"id":12,"kod":"B"}]}})", "9", "12"},
        {R"({"resultContainer":{"kayitlar":{"id":"9","kod":"A"}}})", "", ""},
        {R"({"resultContainer":[{"id":"9","kod":"A"}]})", "", ""},
        {R"({"kayitlar":[{"id":"9","kod":"A"}]})", "", ""},
        {R"([{"id":"9","kod":"A"}])", "", ""},
        {"<html>500</html>", "", ""},
        {"", "", ""},
    };
    for (const auto &d : durumlar) {
        std::vector<TDBSDevirSatiri> l(2);
        l[0].DemirbasKodu = u"A"_s;
        l[1].DemirbasKodu = u"B"_s;
        l[0].DbsId = l[1].DbsId = u"old"_s;
        DBSDevirKimlikleriniAta(l, QString::fromLatin1(d.cevap));
        EXPECT_EQ(l[0].DbsId, QString::fromLatin1(d.a)) << d.cevap;
        EXPECT_EQ(l[1].DbsId, QString::fromLatin1(d.b)) << d.cevap;
    }
}

namespace {

class DBSDevirFisi : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ASSERT_TRUE(fAnahtar.isValid() && fGunluk.isValid());
        SifrelemeAnahtarDosyasiAta(fAnahtar.filePath(u"Pelorin.anahtar"_s));
        ASSERT_TRUE(Dbs.Baslat());
        Calistir(Dbs.AdresAyariSql());
        const QString key = GizliMetinSifrele(u"ENTKEY0123456789ABCD"_s);
        AgServisleri().KurulumSirriOku = [key](const QString &) { return GizliMetinCoz(key); };
        DBSOturumu = TDBSOturumu();
        DBSOturumu.SMMM_ApiKey = u"SMMMKEY0123456789ABC"_s;
        DBSOturumu.SMMM_ApiSecret = u"SMMMSECRET0123456789"_s;
        DBSGunlukKlasoruAta(fGunluk.path());

        Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (VARLIK_TURU, KOD, MADDE) VALUES ('iktisadi_kiymet', 'IK-254', "
                 "'254')"_s);
        Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (VARLIK_TURU, KOD, MADDE) VALUES ('birim', 'XX', '254')"_s);
        Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, DBS_ALT_KOD) VALUES ('D1', 2024, "
                 "'255', '7')"_s);
        Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, DBS_ALT_KOD) VALUES ('D1', 2023, "
                 "'255', 'eski')"_s);
        Calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, DBS_GIDER_BELGE_TURU) VALUES "
                 "('D1', 2024, 3, '1')"_s);
        // held, with its depreciation at the previous year's end and one of another date
        varlik(u"'A1', 'Bilgisayar', '2022-05-17', 0, 2, 'C62', 1000, '254', '255', 'Ali Rıza Kaya', "
               "'12345678901', 'FTR 000123', 3, 0"_s);
        Calistir(u"INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, BIRIKMIS_AMORTISMAN, "
                 "DONEM_AMORTISMANI) VALUES ('D1', 'A1', '2023-12-31', 100.5, 50.25)"_s);
        Calistir(u"INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, BIRIKMIS_AMORTISMAN, "
                 "DONEM_AMORTISMANI) VALUES ('D1', 'A1', '2024-12-31', 999, 999)"_s);
        Calistir(u"INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, BIRIKMIS_AMORTISMAN) "
                 "VALUES ('D2', 'A2', '2023-12-31', 999)"_s);
        // no sale kind, no depreciation row, part-period, no quantity
        varlik(u"'A2', 'Masa', '2023-02-01', 1, 0, 'C62', 500, '', '', 'Mobilya Ltd.', '', 'B 0', 9, NULL"_s);
        // sold, and scrapped
        varlik(u"'A3', 'Satılan', '2020-01-01', 0, 1, 'C62', 10, '', '', '', '', '', 0, 1"_s);
        varlik(u"'A4', 'Hurda', '2020-01-01', 0, 1, 'C62', 10, '', '', '', '', '', 0, 2"_s);
        Calistir(u"INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, DEMIRBAS_KODU, SATIS_TURU) VALUES ('D2', 'B1', 0)"_s);
    }
    void TearDown() override
    {
        DBSGunlukKlasoruAta(QString());
        AgServisleri().KurulumSirriOku = nullptr;
        DBSOturumu = TDBSOturumu();
        SifrelemeAnahtarDosyasiAta(QString());
        TamVeritabaniTesti::TearDown();
    }

    void varlik(const QString &degerler)
    {
        Calistir(
            u"INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, DEMIRBAS_KODU, DEMIRBAS_ADI_CINSI, ALIS_TARIHI, "
            "KIST_DONEM_UYGULAMASI, MIKTAR, BIRIM, ALIS_TUTARI_NET, AMORTISMAN_KODU, HESAP_KODU, "
            "SATICI_FIRMA_ADI, SATICI_FIRMA_V_NO, BELGE_NO, BELGE_TURU, SATIS_TURU) VALUES ('D1', %1)"_s.arg(degerler));
    }

    std::vector<TDBSDevirSatiri> kaynak()
    {
        std::vector<TDBSDevirSatiri> l;
        QString hata;
        EXPECT_TRUE(DBSDevirFisiKaynagi(Baglanti(), u"D1"_s, 2024, l, hata)) << hata.toStdString();
        return l;
    }

    QString gunlukMetni() const
    {
        QFile f(fGunluk.filePath(u"defterbeyan.log"_s));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    ordered_json gonderilen() const
    {
        const QList<TTestIstegi> l = Dbs.Istekler("api/sabitkiymet/devirfisiupdate");
        if (l.size() != 1)
            return nullptr;
        return ordered_json::parse(l.first().Govde.toStdString(), nullptr, false);
    }

    TDbsTestSunucusu Dbs;
    QTemporaryDir fAnahtar, fGunluk;
};

} // namespace

// The held assets of the firm by code with their joins; the sold and scrapped ones and other firms' are not
// listed, an asset without a depreciation row at the previous year's end carries 0.
TEST_F(DBSDevirFisi, SourceListsTheHeldAssets)
{
    const std::vector<TDBSDevirSatiri> l = kaynak();
    ASSERT_EQ(l.size(), 2u);
    const TDBSDevirSatiri &a = l[0];
    EXPECT_EQ(a.DemirbasKodu, u"A1"_s);
    EXPECT_EQ(a.DemirbasAdiCinsi, u"Bilgisayar"_s);
    EXPECT_EQ(a.KayitTarihi, QDate(2022, 5, 17));
    EXPECT_EQ(a.AmortismanYontemi, 1);
    EXPECT_EQ(a.Donem, u"3"_s);
    EXPECT_EQ(a.Miktar.Ham(), 20000);
    EXPECT_EQ(a.BirimFiyat.Ham(), 5000000);
    EXPECT_EQ(a.IktisadiKiymetTuru, u"254"_s);
    EXPECT_EQ(a.IktisadiKiymetKodu, u"IK-254"_s);
    EXPECT_EQ(a.BirikmisAmortisman.Ham(), 1507500);
    EXPECT_EQ(a.AmortismanGiderTuru, u"7"_s);
    EXPECT_EQ(a.Unvani, u"Ali Rıza Kaya"_s);
    EXPECT_EQ(a.Tcvkn, u"12345678901"_s);
    EXPECT_EQ(a.BelgeNo, u"FTR 000123"_s);
    EXPECT_EQ(a.DbsGiderBelgeTuru, u"1"_s);

    const TDBSDevirSatiri &b = l[1];
    EXPECT_EQ(b.DemirbasKodu, u"A2"_s);
    EXPECT_EQ(b.AmortismanYontemi, 2);
    EXPECT_EQ(b.BirikmisAmortisman.Ham(), 0);
    EXPECT_EQ(b.BirimFiyat.Ham(), 0) << "no quantity, no price and no failure";
    EXPECT_TRUE(b.IktisadiKiymetKodu.isEmpty());
    EXPECT_TRUE(b.DbsGiderBelgeTuru.isEmpty());
    const ordered_json k = kayit(b);
    EXPECT_EQ(k.at("birikmisDevreden").dump(), "0");
    EXPECT_EQ(k.at("belgeSiraNo"), "");
}

// A known asset goes with its id and "updated", a new one without; the sessions close and the run's log is
// appended to the log file, readable by its owner alone and without a token.
TEST_F(DBSDevirFisi, SendMarksTheKnownAssetsAndWritesTheLog)
{
    std::vector<TDBSDevirSatiri> l = kaynak();
    ASSERT_EQ(l.size(), 2u);
    Dbs.DevirFisleri = ordered_json::array(
        {ordered_json{{"id", "DBS-1"}, {"kod", "A1"}}, ordered_json{{"id", "DBS-9"}, {"kod", "YOK"}}});
    QStringList baska;
    QStringList *onceki = DBSGunluk;
    DBSGunluk = &baska;
    const TDBSDevirGonderimi g = DBSDevirFisiGonder(l, u"1111111111"_s, u"9999999999"_s, 1);
    DBSGunluk = onceki;
    EXPECT_TRUE(g.Oturum.Basarili);
    EXPECT_TRUE(g.Gonderildi);
    EXPECT_TRUE(g.Guncelleme.Basarili);
    EXPECT_TRUE(g.GunlukYazildi);
    EXPECT_TRUE(baska.isEmpty()) << "the run logs into a list of its own";
    EXPECT_EQ(l[0].DbsId, u"DBS-1"_s);
    EXPECT_TRUE(l[1].DbsId.isEmpty());

    const QList<TTestIstegi> arama = Dbs.Istekler("api/sabitkiymet/devirfisisearch");
    ASSERT_EQ(arama.size(), 1);
    EXPECT_EQ(arama.first().Govde.trimmed(), "{}");
    EXPECT_TRUE(QByteArray::fromPercentEncoding(arama.first().Baslik("Token")).startsWith("MUK-"));
    const ordered_json j = gonderilen();
    ASSERT_TRUE(j.is_object());
    const ordered_json &k = j.at("kayitlar");
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].at("kod"), "A1");
    EXPECT_EQ(k[0].at("id"), "DBS-1");
    EXPECT_EQ(k[0].at("updated"), true);
    EXPECT_EQ(k[0].at("birikmisDevreden").dump(), "150.75");
    EXPECT_EQ(k[0].at("birimFiyat").dump(), "500");
    EXPECT_EQ(k[1].at("kod"), "A2");
    EXPECT_FALSE(k[1].contains("id"));
    EXPECT_FALSE(k[1].contains("updated"));
    EXPECT_EQ(k[1].at("birikmisDevreden").dump(), "0");
    EXPECT_EQ(k[1].at("belgeSiraNo"), "");

    EXPECT_EQ(Dbs.CikisTokenlari.size(), 2) << "both sessions closed";
    EXPECT_FALSE(DBSMukellefOturumuVarMi());
    const QString gunluk = gunlukMetni();
    EXPECT_TRUE(gunluk.contains(u"api/sabitkiymet/devirfisiupdate"_s));
    EXPECT_TRUE(gunluk.contains(u"DBS-1"_s));
    for (const char *gizli : {"MUK-", "SMMM-", "ENT-", "SMMMKEY", "SMMMSECRET", "ENTKEY"}) {
        EXPECT_FALSE(gunluk.contains(QString::fromLatin1(gizli))) << gizli;
    }
    EXPECT_TRUE(YalnizSahibininMi(fGunluk.filePath(u"defterbeyan.log"_s)));
}

// The update's error is the result; a search answer of another form sends every asset as new.
TEST_F(DBSDevirFisi, UpdateErrorAndBrokenSearch)
{
    std::vector<TDBSDevirSatiri> l = kaynak();
    Dbs.DevirAramaYaniti = TTestYaniti::Metin(500, "<html>Sunucu hatası</html>");
    Dbs.DevirGuncellemeHataKodu = u"40100001"_s;
    l[0].DbsId = u"eski"_s;
    const TDBSDevirGonderimi g = DBSDevirFisiGonder(l, u"1111111111"_s, u"9999999999"_s, 1);
    EXPECT_TRUE(g.Oturum.Basarili);
    EXPECT_TRUE(g.Gonderildi);
    EXPECT_FALSE(g.Guncelleme.Basarili);
    EXPECT_EQ(g.Guncelleme.errorCode, u"40100001"_s);
    EXPECT_EQ(g.Guncelleme.errorMessage, u"Hata 40100001"_s);
    EXPECT_EQ(DBSOturumHatasiMetni(g.Guncelleme), u"Hata 40100001"_s);
    const ordered_json j = gonderilen();
    ASSERT_TRUE(j.is_object());
    for (const ordered_json &k : j.at("kayitlar")) {
        EXPECT_FALSE(k.contains("id"));
        EXPECT_FALSE(k.contains("updated"));
    }
    EXPECT_EQ(Dbs.CikisTokenlari.size(), 2);
}

// An update answer that is no JSON object is no success: a fault without a code, the log to read.
TEST_F(DBSDevirFisi, UpdateAnswerOfAnotherFormIsNoSuccess)
{
    const QByteArray cevaplar[] = {"<html>Hata</html>", "", "[]"};
    for (const QByteArray &c : cevaplar) {
        std::vector<TDBSDevirSatiri> l = kaynak();
        Dbs.DevirGuncellemeYaniti = TTestYaniti::Metin(c.isEmpty() ? 500 : 200, c);
        const TDBSDevirGonderimi g = DBSDevirFisiGonder(l, u"1111111111"_s, u"9999999999"_s, 1);
        EXPECT_TRUE(g.Gonderildi) << c.toStdString();
        EXPECT_FALSE(g.Guncelleme.Basarili) << c.toStdString();
        EXPECT_TRUE(g.Guncelleme.errorCode.isEmpty()) << c.toStdString();
        EXPECT_EQ(DBSOturumHatasiMetni(g.Guncelleme), u"Hata türü belirlenemedi. Lütfen hata günlüğünü inceleyiniz."_s);
    }
}

// A refused session sends nothing, closes what opened and still writes the log.
TEST_F(DBSDevirFisi, RefusedSessionSendsNothing)
{
    std::vector<TDBSDevirSatiri> l = kaynak();
    Dbs.SmmmHataKodu = u"10200105"_s;
    const TDBSDevirGonderimi g = DBSDevirFisiGonder(l, u"1111111111"_s, u"9999999999"_s, 1);
    EXPECT_FALSE(g.Oturum.Basarili);
    EXPECT_EQ(g.Oturum.errorMessage, u"SMMM Oturumu: Hata 10200105"_s);
    EXPECT_FALSE(g.Gonderildi);
    EXPECT_TRUE(Dbs.Istekler("api/sabitkiymet/devirfisisearch").isEmpty());
    EXPECT_TRUE(Dbs.Istekler("api/sabitkiymet/devirfisiupdate").isEmpty());
    EXPECT_TRUE(gunlukMetni().contains(u"SMMM OTURUMU AÇILIYOR"_s));
}
