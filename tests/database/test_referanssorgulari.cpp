#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/ReferansSorgulari.h"
#include "database/Servisler.h"
#include "tests/support/TestVeritabani.h"

namespace {

class ReferansTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VeritabaniServisleri().ReferansTablosu = [](const QString &ad) {
            QList<QVariantMap> l;
            if (ad == "memIlceler") {
                l << QVariantMap{{"kod", 1103}, {"ilceadi", "KADIKÖY"}, {"iladi", "İSTANBUL"}};
                l << QVariantMap{{"kod", 1104}, {"ilceadi", "SİLİVRİ"}, {"iladi", "İSTANBUL"}};
                l << QVariantMap{{"kod", 601}, {"ilceadi", "ISPARTA MERKEZ"}, {"iladi", "ISPARTA"}};
            } else if (ad == "memUlkeKodlariFormBA") {
                l << QVariantMap{{"kod", 52}, {"ad", "TÜRKİYE"}};
            } else if (ad == "memVergiDaireleri") {
                l << QVariantMap{{"vdkod", 34250}, {"vdad", "KADIKÖY"}};
            } else if (ad == "memBelgeTurleri") {
                l << QVariantMap{{"Kod", 3}, {"KordivanBelgeKodu", 12}, {"BelgeAdi", "Fatura"}, {"KDVBelgeTuru", 2}};
                l << QVariantMap{{"Kod", 4}, {"KordivanBelgeKodu", 13}, {"BelgeAdi", "İrsaliye"}};
            }
            return l;
        };
    }
    void TearDown() override { VeritabaniServisleri().ReferansTablosu = nullptr; }
};

TEST_F(ReferansTesti, DistrictsByCodeAndByNameInTurkishCase)
{
    struct Durum
    {
        QString ad;
        qint32 kod;
        QString il;
    } durumlar[] = {{"kadıköy", 1103, "İSTANBUL"},
                    {"Silivri", 1104, "İSTANBUL"},
                    {"ısparta merkez", 601, "ISPARTA"},
                    {"isparta merkez", 0, ""},
                    {"Yok", 0, ""},
                    {"", 0, ""}};
    for (const Durum &d : durumlar) {
        TIlceBilgisi b{9, "x", "y"};
        IlceBilgisiAdindan(d.ad, b);
        EXPECT_EQ(b.Kod, d.kod) << d.ad.toStdString();
        EXPECT_EQ(b.Ilce, d.ad);
        EXPECT_EQ(b.Il, d.il) << d.ad.toStdString();
    }
    TIlceBilgisi b;
    IlceBilgisiKoddan(1104, b);
    EXPECT_EQ(b.Ilce, "SİLİVRİ");
    IlceBilgisiKoddan(0, b);
    EXPECT_TRUE(b.Kod == 0 && b.Ilce.isEmpty() && b.Il.isEmpty());
    IlceBilgisiKoddan(5, b);
    EXPECT_TRUE(b.Kod == 5 && b.Ilce.isEmpty());
}

TEST_F(ReferansTesti, CountryTaxOfficeAndDocumentKinds)
{
    EXPECT_EQ(UlkeAdi(52), "TÜRKİYE");
    EXPECT_EQ(UlkeAdi(0), "");
    EXPECT_EQ(VergiDairesiAdi(34250), "KADIKÖY");
    EXPECT_EQ(VergiDairesiAdi(1), "");
    TEDefterBelgeTuru b;
    BelgeTuruBilgisi(3, true, b);
    EXPECT_EQ(b.KDVBelgeTuru, 2);
    BelgeTuruBilgisi(4, true, b);
    EXPECT_EQ(b.BelgeTuru, 13);
    EXPECT_EQ(b.BelgeAdi, "İrsaliye");
    EXPECT_EQ(b.KDVBelgeTuru, 0);
    BelgeTuruBilgisi(3, true, b);
    BelgeTuruBilgisi(99, false, b);
    EXPECT_EQ(b.BelgeTuru, 0);
    EXPECT_EQ(b.KDVBelgeTuru, 0);
    EXPECT_TRUE(b.BelgeAdi.isEmpty());
    EXPECT_EQ(BelgeTuruKodu("irsaliye"), 4);
    EXPECT_EQ(BelgeTuruKodu("FATURA"), 3);
    EXPECT_EQ(BelgeTuruKodu("Makbuz"), 0);
}

class CariTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2020, QDate(2020, 1, 1), QDate(2020, 1, 31));
        VeritabaniServisleri().VergiDairesiAdindanBul = [](const QString &ad, qint32 &kod, QString &resmi) {
            if (!ad.startsWith("Kadıköy"))
                return false;
            kod = 34250;
            resmi = "KADIKÖY";
            return true;
        };
        VeritabaniServisleri().TCVergiListesiniYenile = [this] { ++yenileme; };
    }
    void TearDown() override
    {
        VeritabaniServisleri().VergiDairesiAdindanBul = nullptr;
        VeritabaniServisleri().TCVergiListesiniYenile = nullptr;
        TamVeritabaniTesti::TearDown();
    }
    int yenileme = 0;
};

TEST_F(CariTesti, ReadsTheAccountOfTheCurrentFirm)
{
    Calistir("INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI, ADI, SOYADI, IS_MAHALLE, IS_CADDE_SOKAK, "
             "IS_KAPI_NO, IS_ILCE, IS_IL, IS_IL_ILCE_KODU, GSM, ISLETME_TURU) VALUES (2020, 'F1', '12345678901', "
             "'Kaya Ltd', 'Ali', 'Kaya', 'Moda', 'Bahariye Cd.', '5', 'Kadıköy', 'İstanbul', '1103', '555', 2)");
    Calistir(
        "INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2020, 'F1', '1111111111', 'Beta AŞ')");
    Calistir(
        "INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2020, 'F2', '2222222222', 'Başka')");
    TCariBilgisi b;
    CariBilgisiAl("123456789012", b); // a 12th character is not part of the number
    ASSERT_TRUE(b.Bulundu);
    EXPECT_EQ(b.AdiSoyadiUnvani, "Ali Kaya");
    EXPECT_EQ(b.IsAdresi.IlceKodu, 1103);
    EXPECT_EQ(b.CepTelefonu, "555");
    EXPECT_EQ(b.IsletmeTuru, 2);
    EXPECT_FALSE(b.IsAdresi.TamAdres.isEmpty());
    CariBilgisiAl("1111111111", b);
    EXPECT_EQ(b.AdiSoyadiUnvani, "Beta AŞ");
    CariBilgisiAl("2222222222", b);
    EXPECT_FALSE(b.Bulundu);
    CariBilgisiAl("", b);
    EXPECT_FALSE(b.Bulundu);
}

TEST_F(CariTesti, RecordsANewTaxpayerOnce)
{
    VergiDairesiBilgisiAl("F1", 2020, "123456789012", "Yeni Ltd", "Kadıköy V.D.");
    VergiDairesiBilgisiAl("F1", 2020, "12345678901", "Başka Ad", "Moda");
    VergiDairesiBilgisiAl("F2", 2019, "99999999999", "Öteki", "Bilinmeyen VD");
    const auto s =
        Satirlar("SELECT FIRMA_KODU, VERGI_TC_NO, UNVANI, VERGI_DAIRESI_KODU, VERGI_DAIRESI FROM PEL_CARILER "
                 "ORDER BY FIRMA_KODU",
                 true);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0][1].toString(), "12345678901");
    EXPECT_EQ(s[0][2].toString(), "Yeni Ltd");
    EXPECT_EQ(s[0][3].toInt(), 34250);
    EXPECT_EQ(s[0][4].toString(), "KADIKÖY");
    EXPECT_TRUE(s[1][3].isNull() || s[1][3].toInt() == 0);
    EXPECT_EQ(s[1][4].toString(), "Bilinmeyen VD");
    EXPECT_EQ(yenileme, 1); // only the current firm's list is reloaded
}

} // namespace
