#include "database/FbHata.h"
#include "database/Firma.h"
#include "database/Servisler.h"
#include "firms/firma/FirmaYukle.h"
#include "tests/firms/firma/FirmaTesti.h"

#include <QDate>

namespace {

class FirmaYukleTesti : public FirmaTesti
{
protected:
    void SetUp() override
    {
        FirmaTesti::SetUp();
        FirmaSec("F1", 2024, QDate(2024, 3, 1), QDate(2024, 3, 31));
    }
    QString F1() const { return FirmaKlasoru(2024, "F1"); }
};

TEST_F(FirmaYukleTesti, FirmRowFillsTheArrayAndTheNamedRecords)
{
    const QString apiSecret = GizliMetinSifrele("s3cr");
    ASSERT_TRUE(apiSecret.startsWith("ENC1:"));
    ASSERT_LE(apiSecret.size(), 50);
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_DAIRESI, VERGI_KIMLIK_NO,"
             " KIMLIK_TC_KIMLIK_NO, BEYANNAME_SIFATI, CEP_TELEFONU1, E_POSTA, SIRKET, ISE_BASLAMA_TARIHI,"
             " IS_MAHALLE, IS_CADDE_SOKAK, IS_KAPI_NO, IS_ILCE, IS_IL, BEYANNAME_MUKELLEFIYETLER,"
             " MUHASEBECI_FIRMA_KODU, MUHASEBECI_GEL_HESAP_KODU, SMMM_SOZLESME_NO, MALIYE_PAROLA,"
             " DEFTERBEYAN_APISECRET, SSK_SIC_M, KDV_HESAP_KODU)"
             " VALUES (2024, 'F1', 'Kaya Ticaret', ' Ali ', 'Kaya', 'Kadıköy', '1234567890', '11111111110', 0,"
             " '05321234567', 'ali@ornek.tr', 0, '2015-03-01', 'Yeni Mahallesi', 'Atatürk Cd', '12', 'Çankaya',"
             " 'Ankara', 257, 'M1', '600 01', 'S-7', 'duzparola', '" +
             apiSecret + "', '4', '191')");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, SMMM_MUHASEBECI_TURU,"
             " ESNAF_ODA_ADI, IS_TELEFONU1, IS_MAHALLE, IS_CADDE_SOKAK, IS_KAPI_NO, IS_DAIRE_NO, IS_ILCE, IS_IL)"
             " VALUES (2024, 'M1', 'Veli', 'Mali', '9876543210', 2, 'İzmir SMMM Odası', '02321112233', 'Alsancak',"
             " 'Kıbrıs Şehitleri Cd', '5', '2', 'Konak', 'İzmir')");
    // The accountant's row of another year does not count.
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI) VALUES (2023, 'M1', 'Eski')");
    Firma.PersonelCinsiyeti = QChar('K');

    FirmaBilgileriniYukle(F1());

    // By old field number.
    EXPECT_EQ(Firma.FirmaBilgileri[1].toString(), "Kaya Ticaret");
    EXPECT_EQ(Firma.FirmaBilgileri[20].toString(), "1234567890");
    EXPECT_EQ(Firma.FirmaBilgileri[21].toDateTime().date(), QDate(2015, 3, 1));
    EXPECT_EQ(Firma.FirmaBilgileri[193].toInt(), 257);
    EXPECT_EQ(Firma.FirmaBilgileri[204].toString(), "duzparola"); // a plain older value is read as it is
    // Filing in person: the declarant entries are the firm's own; no business phone, so the mobile one.
    EXPECT_EQ(Firma.FirmaBilgileri[27].toString(), "Ali Kaya");
    EXPECT_EQ(Firma.FirmaBilgileri[28].toString(), "Kadıköy");
    EXPECT_EQ(Firma.FirmaBilgileri[29].toString(), "1234567890");
    EXPECT_EQ(Firma.FirmaBilgileri[161].toString(), "11111111110");
    EXPECT_EQ(Firma.FirmaBilgileri[174].toString(), "05321234567");

    EXPECT_EQ(Firma.ePostaAdresi, "ali@ornek.tr");
    EXPECT_EQ(Firma.Genel.AdiSoyadiUnvani, " Ali  Kaya");
    EXPECT_EQ(Firma.Genel.TCKimlikVergiNo, "11111111110");
    EXPECT_EQ(Firma.Genel.TabelaAdi, "Kaya Ticaret");
    EXPECT_EQ(Firma.Genel.IseBaslamaTarihi, QDate(2015, 3, 1));
    EXPECT_EQ(Firma.Adres.IsAdresi.TamAdres, "Yeni MH. Atatürk Cd. No:12 Çankaya/Ankara");
    EXPECT_EQ(Firma.Beyanname.BeyannameSifati.Sifat, "kendisi");
    EXPECT_EQ(Firma.Beyanname.BeyannameSifati.AdiSoyadi, " Ali ");
    EXPECT_EQ(Firma.VergiDairesi.VergiAcilisTarihi, QDate(2015, 3, 1));
    EXPECT_EQ(Firma.HesapKodu.KDVDevredenHesapKodu, "191");
    EXPECT_EQ(Firma.GelirHesapKodu, "600 01");
    EXPECT_EQ(Firma.PersonelBilgileri.Cinsiyeti, "K");
    EXPECT_EQ(Firma.SGK.SSK.Sicil_M, "4");
    EXPECT_EQ(Firma.Sifre.Maliye.Parola, "duzparola");
    EXPECT_EQ(Firma.Sifre.DefterBeyan.ApiSecret, "s3cr");

    // 257 = bits 0 and 8: no VAT return, but the second VAT return.
    EXPECT_FALSE(Firma.Mukellefiyetler.KDV);
    EXPECT_TRUE(Firma.Mukellefiyetler.KDV2);
    EXPECT_TRUE(Firma.Mukellefiyetler.Muhtasar);
    EXPECT_TRUE(Firma.Mukellefiyetler.FormBS);
    EXPECT_FALSE(Firma.Mukellefiyetler.GMSI);

    // The accountant's own row of the same year.
    const TFBMuhasebeci &m = Firma.Muhasebeci;
    EXPECT_EQ(m.FirmaKodu, "M1");
    EXPECT_EQ(m.AdiSoyadi, "Veli Mali");
    EXPECT_EQ(m.TCKimlikVergiNo, "9876543210");
    EXPECT_EQ(m.Unvani, "SMMM");
    EXPECT_EQ(m.OdaAdi, "İzmir SMMM Odası");
    EXPECT_EQ(m.TelefonNo.Alan, "232");
    EXPECT_EQ(m.TelefonNo.No, "1112233");
    EXPECT_EQ(m.Adres2, "5 2 Konak İzmir");
    EXPECT_EQ(m.Adresi.TamAdres, "Alsancak Kıbrıs Şehitleri Cd 5 2 Konak İzmir");
    EXPECT_EQ(m.Sozlesme.SozlesmeNo, "S-7");
}

TEST_F(FirmaYukleTesti, AMissingRowLeavesNothingOfThePreviousFirm)
{
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, MUHASEBECI_FIRMA_KODU)"
             " VALUES (2024, 'F1', 'Deneme AŞ', 'YOK')");
    FirmaBilgileriniYukle(F1());
    EXPECT_EQ(Firma.Genel.AdiSoyadiUnvani, " Deneme AŞ");
    // An accountant code without a row: the code only.
    EXPECT_EQ(Firma.Muhasebeci.FirmaKodu, "YOK");
    EXPECT_TRUE(Firma.Muhasebeci.AdiSoyadi.isEmpty());

    FirmaBilgileriniYukle(FirmaKlasoru(2024, "F2"));
    EXPECT_TRUE(Firma.Genel.Unvani.isEmpty());
    EXPECT_TRUE(Firma.Genel.AdiSoyadiUnvani.isEmpty());
    EXPECT_TRUE(Firma.Muhasebeci.FirmaKodu.isEmpty());
    EXPECT_TRUE(Firma.FirmaBilgileri[1].isNull());
}

TEST_F(FirmaYukleTesti, AFolderNamingNoFirmReadsNoRowAndAnUnknownNameRaises)
{
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'F7', 'Başka Firma')");
    // Resolved without firm code and year, the file would stand for every firm's rows.
    FirmaBilgileriniYukle("/baska/yer");
    EXPECT_TRUE(Firma.Genel.Unvani.isEmpty());
    EXPECT_TRUE(Firma.FirmaBilgileri[1].isNull());

    VeritabaniServisleri().TabloBilgisiBul = nullptr;
    try {
        FirmaBilgileriniYukle(F1());
        ADD_FAILURE() << "no exception";
    } catch (const TVeritabaniHatasi &h) {
        EXPECT_EQ(h.Mesaj(), "Firma.Vvd isimli dosya açılamadı.");
    }
}

TEST_F(FirmaYukleTesti, BranchesAreFoundInTurkishCapitalsAndListedWhenOpen)
{
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI, ADRES_NO, KAPANIS_TARIHI)"
             " VALUES (2024, 'F1', 'İZMİR', 'İzmir Şubesi', ' 77 ', NULL)");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI, KAPANIS_TARIHI)"
             " VALUES (2024, 'F1', 'B2', 'Açık', '2024-06-30')");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI, KAPANIS_TARIHI)"
             " VALUES (2024, 'F1', 'A1', 'Geçen yıl kapandı', '2023-12-31')");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI) VALUES (2024, 'F1', 'C3', 'Tarihsiz')");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI) VALUES (2024, 'F1', 'B2', 'Yine B2')");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI) VALUES (2024, 'F1', '', 'Kodsuz')");
    Calistir("INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SUBE_ADI) VALUES (2024, 'F9', 'X9', 'Başka')");
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADRES_NO) VALUES (2024, 'F1', ' 123 ')");

    SubeBilgileriniYukle(F1(), "izmir");
    EXPECT_EQ(Firma.SubeTamAdi, "İzmir Şubesi");
    EXPECT_EQ(Firma.SubeBilgileri[1].toString(), "İZMİR");
    // The walk does not stop at the first match: the last record of the code wins.
    SubeBilgileriniYukle(F1(), "b2");
    EXPECT_EQ(Firma.SubeTamAdi, "Yine B2");
    SubeBilgileriniYukle(F1(), "YOK");
    EXPECT_EQ(Firma.SubeTamAdi, "Yine B2");

    struct Durum
    {
        QString sube;
        QString adresNo;
    } const durumlar[] = {{"İZMİR", "77"}, {"MERKEZ", "123"}, {"merkez", "123"}, {"", "123"}, {"YOK", ""}};
    for (const Durum &d : durumlar) {
        QString metin = "eski";
        AdresNumarasiAl(F1(), d.sube, metin);
        EXPECT_EQ(metin, d.adresNo) << d.sube.toStdString();
    }

    QStringList liste = {"eski"};
    AcikSubeleriListele(F1(), liste);
    // The record without a code is the head office, listed again under the top entry.
    EXPECT_EQ(liste, QStringList({"MERKEZ", "B2", "C3", "İZMİR", "MERKEZ"}));

    AcikSubeleriListele(FirmaKlasoru(2024, "F5"), liste);
    EXPECT_EQ(liste, QStringList({"MERKEZ"}));
}

TEST_F(FirmaYukleTesti, DerivedIdentityAndWorkplaceBlocks)
{
    struct Durum
    {
        bool sirket;
        QString vergiNo, tcNo, beklenen;
    } const unvanlar[] = {
        {true, "1234567890", "11111111110", "1234567890"},
        {false, "1234567890", " 11111111110 ", "11111111110"},
        {false, " 1234567890 ", "  ", "1234567890"},
    };
    for (const Durum &d : unvanlar) {
        Firma.FirmaBilgileri[104] = d.sirket;
        Firma.FirmaBilgileri[20] = d.vergiNo;
        Firma.FirmaBilgileri[154] = d.tcNo;
        QString metin;
        FirmaUnvaniAl(metin);
        EXPECT_EQ(metin, d.beklenen) << d.vergiNo.toStdString() << d.sirket;
    }

    Firma.FirmaBilgileri[2] = " Ali ";
    Firma.FirmaBilgileri[3] = "Kaya";
    Firma.FirmaBilgileri[163] = 7;
    Firma.FirmaBilgileri[18] = "Firma VD";
    Firma.FirmaBilgileri[157] = "f@ornek.tr";
    const QStringList firmaSicil = {"4", "1234", "01", "02", "1234567", "034", "01", "12", ""};
    for (int k = 0; k < 9; ++k)
        Firma.FirmaBilgileri[size_t(165 + k)] = firmaSicil[k];
    Firma.SubeBilgileri[4] = "Şube VD";
    Firma.SubeBilgileri[9] = "Şube Mah";
    for (int k = 0; k < 9; ++k)
        Firma.SubeBilgileri[size_t(31 + k)] = QString::number(k + 1);

    struct Isyeri
    {
        QString sube;
        QString sicil, vergiDairesi, mahalle;
    } const isyerleri[] = {
        {"", "4.1234.01.02.1234567.034.01.12", "Firma VD", ""},
        {" merkez ", "4.1234.01.02.1234567.034.01.12", "Firma VD", ""},
        {"B2", "1.2.3.4.5.6.7.8.9", "Şube VD", "Şube Mah"},
    };
    for (const Isyeri &d : isyerleri) {
        Firma.SubeKodu = d.sube;
        TSSKBilgileri b;
        IsyeriBilgileriniAl(b);
        EXPECT_EQ(b.Sicil_Numarasi, d.sicil) << d.sube.toStdString();
        EXPECT_EQ(b.VergiDairesi, d.vergiDairesi);
        EXPECT_EQ(b.Adres_Mahalle, d.mahalle);
        EXPECT_EQ(b.FirmaAdi, "Ali Kaya");
        EXPECT_EQ(b.CalBak_SektorKodu, 7);
        EXPECT_EQ(b.EPosta, "f@ornek.tr");
    }
    // Nine empty parts: eight dots, the last one dropped.
    Firma.SubeKodu = "B3";
    Firma.SubeBilgileri.fill(QVariant());
    TSSKBilgileri b;
    IsyeriBilgileriniAl(b);
    EXPECT_EQ(b.Sicil_Numarasi, ".......");
}

} // namespace
