#include "database/KullaniciBilgisi.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/Servisler.h"
#include "tests/firms/firma/FirmaTesti.h"

#include <stdexcept>

namespace {

TEST(Araclar, AccountLevelsCodesAndWords)
{
    const struct
    {
        QString kod;
        int seviye;
    } seviyeler[] = {{"", 0},       {"  ", 0},         {"100", 1},         {" 100 ", 1},
                     {"100 01", 2}, {"100.01.001", 3}, {"120 001 0001", 3}};
    for (const auto &d : seviyeler) {
        EXPECT_EQ(HesapKoduSeviyesi(d.kod), d.seviye) << d.kod.toStdString();
    }

    const struct
    {
        quint8 bayrak;
        QString adlar;
    } adlar[] = {{0, ""}, {1, "Sistem"}, {0b1010, "Kebir,Muavin"}, {0b1111, "Sistem,Kebir,Grup,Muavin"}, {0xF0, ""}};
    for (const auto &d : adlar) {
        EXPECT_EQ(HesapSeviyeAdlari(d.bayrak), d.adlar) << int(d.bayrak);
    }
    QString metin = "a,";
    VirgulleEkle(metin, "b");
    EXPECT_EQ(metin, "a,b");

    EXPECT_EQ(AltiHaneliKodYaz(42), "000042");
    EXPECT_EQ(AltiHaneliKodYaz(1234567), "1234567");
    EXPECT_EQ(AltiHaneliKodYaz(0), "");
    EXPECT_EQ(AltiHaneliKodYaz(-5), "");

    EXPECT_EQ(IlkUcKelime("Kaya  Ticaret Limited Şirketi"), "Kaya Ticaret Limited");
    EXPECT_EQ(IlkUcKelime(" Ali  Veli "), " Ali  Veli ");
    EXPECT_EQ(OnHaneliyseSec("1234567890", "11111111110"), "1234567890");
    EXPECT_EQ(OnHaneliyseSec("123456789", "11111111110"), "11111111110");
}

TEST(Araclar, DownloadedDeclarationFileNames)
{
    const struct
    {
        QString tur, kod;
        int basAy, dilim;
        QString unvan, tc, vkn;
        int bitYil, bitAy, basYil;
        QString ad;
    } durumlar[] = {
        {"Tahakkuk", "KDV1", 1, 0, "Kaya Ticaret Limited Şirketi", "11111111110", "1234567890", 2024, 3, 2024,
         "KDV1_2024_03_DONEM1_Kaya_Ticaret_Limited_1234567890_Thk"},
        {"Beyanname", "MUHSGK", 5, 0, "Ali Veli", "11111111110", "", 2024, 5, 2024,
         "MUHSGK_2024_05_AYLIK_Ali_Veli_11111111110_Byn"},
        {"BEYANNAME", "GGECICI", 4, 2, "A/B Ltd", "", "", 2024, 6, 2024, "GGECICI_2024_06_DONEM2_DILIM2_A_B_Ltd_Byn"},
        {"Beyanname", "KGECICI", 1, 0, "X", "", "", 2024, 9, 2024, "KGECICI_2024_09_DONEM3_X_Byn"},
        {"Beyanname", "KGECICI", 10, 0, "X", "", "", 2024, 12, 2024, "KGECICI_2024_12_DONEM4_X_Byn"},
        {"Beyanname", "GELIR", 1, 0, "X", "", "", 2024, 12, 2024, "GELIR_2024_12_YILLIK_X_Byn"},
        {"Beyanname", "KDV1", 2, 0, "X", "", "", 2024, 5, 2024, "KDV1_2024_05_X_Byn"},
        {"Diğer Tür", "KDV1", 12, 0, "X", "", "", 2024, 1, 2023, "KDV1_2024_01_X_Diğer_Tür"},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(
            EBeyannameDosyaAdi(d.tur, d.kod, d.basAy, d.dilim, d.unvan, "F1", d.tc, d.vkn, d.bitYil, d.bitAy, d.basYil),
            d.ad);
    }
}

// Entries whose work another module does: unbound they refuse loudly rather than give zeros; bound they hand the
// arguments over and the answer back.
TEST(Araclar, HookedEntriesRefuseWhileUnbound)
{
    FirmaServisleri().BeyanTahakkuklariniHesapla = nullptr;
    FirmaServisleri().BordroToplamlariniHesapla = nullptr;
    EXPECT_THROW(FirmaBeyanTahakkuklari("F1", 2024, 3), std::logic_error);
    EXPECT_THROW(BordroToplamlariAl("F1", 2024, 3), std::logic_error);

    QString alinan;
    FirmaServisleri().BeyanTahakkuklariniHesapla = [&](const QString &firma, qint32 yil, qint32 ay) {
        alinan = QString("%1/%2/%3").arg(firma).arg(yil).arg(ay);
        TBeyanTahakkukTutarlari t;
        t.KDVVar = true;
        t.KDV = Currency::Tamsayi(150);
        return t;
    };
    FirmaServisleri().BordroToplamlariniHesapla = [&](const QString &firma, qint32 yil, qint32 ay) {
        alinan = QString("%1/%2/%3").arg(firma).arg(yil).arg(ay);
        TBordroPrimToplamlari t;
        t.Prim = Currency::Tamsayi(7);
        return t;
    };
    const TBeyanTahakkukTutarlari beyan = FirmaBeyanTahakkuklari("F1", 2024, 4);
    EXPECT_EQ(alinan, "F1/2024/4");
    EXPECT_TRUE(beyan.KDVVar);
    EXPECT_EQ(beyan.KDV, Currency::Tamsayi(150));
    EXPECT_FALSE(beyan.MuhtasarVar);
    EXPECT_EQ(BordroToplamlariAl("F2", 2023, 1).Prim, Currency::Tamsayi(7));
    EXPECT_EQ(alinan, "F2/2023/1");
    FirmaServisleri().BeyanTahakkuklariniHesapla = nullptr;
    FirmaServisleri().BordroToplamlariniHesapla = nullptr;
}

class AraclarTesti : public FirmaTesti
{
protected:
    void SetUp() override
    {
        FirmaTesti::SetUp();
        FirmaSec("F1", 2024);
    }
};

TEST_F(AraclarTesti, TheDeveloperSwitchNeedsTheAdministratorsRight)
{
    const struct
    {
        const char *ad;
        QString kullanici;
        QStringList gruplar;
        QStringList parametreler;
        bool beklenen;
    } durumlar[] = {
        {"switch, nobody logged in", "", {}, {"--gelistirici"}, false},
        {"switch, a plain user", "ali", {"Muhasebe"}, {"--gelistirici"}, false},
        {"switch, the administrator", "yönetici", {}, {"-x", "--gelistirici"}, true},
        {"switch in capitals, the administrator in capitals", "YÖNETİCİ", {}, {"--GELISTIRICI"}, true},
        {"switch, a member of the administrators", "ali", {"Muhasebe", " yöneticiler "}, {"--gelistirici"}, true},
        {"no switch, the administrator", "yönetici", {}, {"--gelistirici2", "gelistirici"}, false},
    };
    for (const auto &d : durumlar) {
        AktifKullanici.Temizle();
        AktifKullanici.KullaniciKodu = d.kullanici;
        AktifKullanici.UyeOlduguKullaniciGruplari() = d.gruplar;
        EXPECT_EQ(GelistiriciModuMu(d.parametreler), d.beklenen) << d.ad;
    }
    // This process was started without the switch.
    AktifKullanici.KullaniciKodu = "yönetici";
    EXPECT_FALSE(GelistiriciModuMu());
}

TEST_F(AraclarTesti, ForwardersReachTheSharedQueries)
{
    Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, VERGI_KIMLIK_NO, KIMLIK_TC_KIMLIK_NO)"
             " VALUES (2024, 'F1', '1234567890', '11111111110')");
    Calistir("INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI) VALUES (2024, 'F1', 'A')");
    Calistir("INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI) VALUES (2024, 'F2', 'B')");

    EXPECT_EQ(KimlikNodanFirmaBul("1234567890"), "F1");
    EXPECT_EQ(KimlikNodanFirmaBul("11111111110", 2024), "F1");
    EXPECT_EQ(KimlikNodanFirmaBul("9999999999"), "9999999999");

    const qint32 ilk = OfisReferansNoAl();
    EXPECT_EQ(OfisReferansNoAl(), ilk + 1);

    const qint32 enBuyukId = Tek("SELECT MAX(ID) FROM PEL_ORTAKLAR WHERE FIRMA_KODU = 'F1'").toInt();
    EXPECT_EQ(AlanEnBuyukDegeri("PEL_ORTAKLAR", "ID", 2024, "F1"), enBuyukId + 1); // the next value

    QString adres;
    AdresDuzenle("Yeni Mahallesi", "Atatürk Cd", "12", adres, "06000", "", "Ankara", "Çankaya", "3");
    EXPECT_EQ(adres, "Yeni MH. Atatürk Cd. No:12/3 06000 Çankaya/Ankara");
    EXPECT_TRUE(KoduGecerliMi("ABC 12"));
    EXPECT_FALSE(KoduGecerliMi("abc"));
    EXPECT_EQ(DovizKoduNumarasi("EUR"), 4);
    EXPECT_TRUE(DonemKilitliMi(false, QDate(2024, 5, 1), QDate(2024, 4, 30)));
    EXPECT_FALSE(DonemKilitliMi(false, QDate(2024, 4, 30), QDate(2024, 4, 30)));
}

} // namespace
