#include "records/kodlar/BilgilerHesap.h"
#include "database/Firma.h"

#include <gtest/gtest.h>

namespace {

TEST(FormBHesaplari, PurchaseAndSalesSideWithTheFirmLists)
{
    struct Durum
    {
        QString kod;
        QString kimlik;
        QString dahil;
        QString haric;
        bool alis;
        bool satis;
    } durumlar[] = {
        // built-in purchase accounts and the exclusion list
        {"153 01", "", "", "", true, false},
        {"153 01", "", "", "A:153", false, false},
        {"153 01", "", "", " A:153 ; S:600 ", false, false},
        {"153", "", "", "A:153", false, false},
        {"1530", "", "", "A:153", true, false}, // built in by its first three digits, and no sub-account of 153
        {"153 01", "", "", "A:154", true, false},
        {"153 01", "", "", "A:;A;153", true, false}, // entries without a kind and a code are skipped
        {"795 01", "", "", "", true, false},
        {"798 01", "", "", "", false, false},
        // other accounts and the inclusion list
        {"320 01", "", "320", "", true, false}, // a lone code without ":" adds on the purchase side only
        {"320 01", "", "S:320", "", false, true},
        {"320 01", "", "A:320;S:320", "", true, true},
        {"3200", "", "A:320", "", false, false},
        {"320.01", "", "A:320", "", true, false}, // the chart's other separators
        {"320-01.5", "", "A:320", "", true, false},
        {"153.01", "", "", "A:153", false, false},
        {"153-01", "", "", "A:153 01", true, false},
        {"320 01", "", "  ", "", false, false},
        {"320 01", "", "A:;S:", "", false, false},
        // built-in sales accounts; the stock accounts count as sales only with a counterparty identity
        {"600 01", "", "", "", false, true},
        {"600 01", "", "", "S:600", false, false},
        {"600 01", "", "", "A:600", false, true},
        {"153 01", "12345678901", "", "", true, true},
        {"153 01", "  ", "", "", true, false},
        {"350 01", "1234567890", "", "", false, true},
        {"350 01", "1234567890", "", "S:350 01", false, false},
    };
    for (const Durum &d : durumlar) {
        const std::string ad = (d.kod + " [" + d.dahil + "] [" + d.haric + "] " + d.kimlik).toStdString();
        EXPECT_EQ(AlisHesabiMi(d.kod, d.dahil, d.haric), d.alis) << ad;
        EXPECT_EQ(SatisHesabiMi(d.kod, d.kimlik, d.dahil, d.haric), d.satis) << ad;
    }
}

TEST(FormBHesaplari, OneArgumentFormsReadTheCurrentFirm)
{
    const QVariant dahil = Firma.FirmaBilgileri[220];
    const QVariant haric = Firma.FirmaBilgileri[221];
    Firma.FirmaBilgileri[220] = QString("S:320");
    Firma.FirmaBilgileri[221] = QString("A:153");
    EXPECT_FALSE(AlisHesabiMi("153 01"));
    EXPECT_TRUE(AlisHesabiMi("150 01"));
    EXPECT_TRUE(SatisHesabiMi("320 05", ""));
    Firma.FirmaBilgileri[220] = dahil;
    Firma.FirmaBilgileri[221] = haric;
}

TEST(BilgilerMetin, ReturnDiscountNamesAndTextHelpers)
{
    struct Ad
    {
        QString ad;
        bool iade;
    } adlar[] = {
        {"ALIŞTAN İADELER", true}, {"İADE", false},           {"Satış İskontoları", true},
        {"MAL.İADE", true},        {"İADE EDİLEN KDV", true}, {"Alışlardan İskonto", true},
        {"İSKONTO", false},        {"KİRA GİDERİ", false},
    };
    for (const Ad &a : adlar)
        EXPECT_EQ(IadeIskontoHesabiMi(a.ad), a.iade) << a.ad.toStdString();

    EXPECT_EQ(TurkceHarfleriSadelestir("ÇÖÜĞIİŞ çöüğış ABC"), "cougiis cougis abc");

    struct Metin
    {
        QString girdi;
        QString beklenen;
    } sonKelime[] = {{"  Ali  Veli Deli ", "Ali Veli"}, {"tek", ""}, {"", ""}, {"A.Ş. Merkez", "A Ş"}};
    for (const Metin &m : sonKelime)
        EXPECT_EQ(SonKelimeyiCikar(m.girdi), m.beklenen) << m.girdi.toStdString();

    EXPECT_EQ(SolaDoldur("12345", 3, '0'), "345");
    EXPECT_EQ(SolaDoldur("7", 3, '0'), "007");
    EXPECT_EQ(SolaDoldur("ab", 2, '*'), "ab");
    EXPECT_EQ(SolaDoldur("ab", 0, '*'), "");

    struct Belge
    {
        QString no;
        TBelgeNoSeriSira beklenen;
    } belgeler[] = {
        {"AB 123456", {"AB", "123456"}},
        {"ABC2023000000001", {"", "ABC2023000000001"}}, // 16 characters: all sequence
        {" A 12 B ", {"A", "12 B"}},
        {"123", {"", "123"}},
        {"ABC", {"", ""}},
    };
    for (const Belge &b : belgeler)
        EXPECT_EQ(BelgeNoSeriSiraAyir(b.no), b.beklenen) << b.no.toStdString();
}

TEST(BilgilerAdres, AddressLines)
{
    struct Durum
    {
        QString mahalle, cadde, kapi, daire, ilce, il;
        QString tekSatir;
    } durumlar[] = {
        {" ATATÜRK ", "İnönü Cd.", "12", "3", "Çankaya", "Ankara", "ATATÜRK MAH. İnönü Cd. NO:12/3     Çankaya/Ankara"},
        {"Yeni Mahallesi", "Cami Sk.", "", "3", "Kadıköy", "", "Yeni Mahallesi Cami Sk. NO:/3     Kadıköy"},
        {"Kent Mah.", "Gül Sk.", "5", "", "Merkez", "Sinop", "Kent Mah. Gül Sk. NO:5     Merkez/Sinop"},
        {"", "Gül Sk.", "", "", "", "", " Gül Sk.     "},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(AdresMetniOlustur(d.mahalle, d.cadde, d.kapi, d.daire, d.ilce, d.il, "06000"), d.tekSatir)
            << d.tekSatir.toStdString();
        QString satirli = d.tekSatir;
        satirli.replace(satirli.indexOf(d.cadde.trimmed()) + d.cadde.trimmed().size(), 1, '\r');
        EXPECT_EQ(AdresMetniOlusturSatirli(d.mahalle, d.cadde, d.kapi, d.daire, d.ilce, d.il, "06000"), satirli);
    }
}

TEST(BilgilerAdres, OpenAddressWrapsIntoFiveLines)
{
    struct Durum
    {
        QString mahalle, cadde, kapi, daire, ilce, il;
        int genislik;
        std::array<QString, 5> satirlar;
    } durumlar[] = {
        {"atatürk",
         "inönü cd.",
         "12",
         "3",
         "çankaya",
         "ankara",
         20,
         {"ATATÜRK MAH. İNÖNÜ ", "CD. NO:12/3 ", "ÇANKAYA/ANKARA", "", ""}},
        // a first word longer than the width leaves line 1 empty and still goes whole onto line 2
        {"KARAMANOĞLUMEHMET", "Cd", "", "", "Ilce", "Il", 10, {"", "KARAMANOĞLUMEHMET ", "MAH. CD ", "ILCE/IL", ""}},
        // words beyond the fifth line are dropped
        {"A", "B C D E F G H I", "", "", "", "", 4, {"A ", "MAH. ", "B C ", "D E ", "F G "}},
    };
    for (const Durum &d : durumlar) {
        std::array<QString, 5> satirlar{"x", "x", "x", "x", "x"};
        AcikAdresOlustur(d.mahalle, d.cadde, d.kapi, d.daire, d.ilce, d.il, "06000", d.genislik, satirlar);
        EXPECT_EQ(satirlar, d.satirlar) << d.mahalle.toStdString();
    }
}

} // namespace
