// The severance and notice calculation on its own: day counts on 365-day years and 30-day months, the notice
// weeks of the labour law, the ceiling, the taxes of each pay, the warnings, the words of the net, and the half-
// year ceilings of the dated file.

#include "common/Cevirmeler_Tarih.h"
#include "payroll/BordroParametreleri.h"
#include "payroll/KidemTazminati.h"
#include "tests/payroll/BordroOrnekleri.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

TDonemselTanimlar Tanimlar2019()
{
    TDonemselTanimlar t;
    EXPECT_TRUE(YilinVarsayilanTanimlari(TBordroParametreleri::Yuklu(), QDate(2019, 1, 1), 2019, t));
    return t;
}

TKidemTazminati Hesap(const QDate &giris, const QDate &cikis, const char *aylik = "3000", const char *tavan = "5000")
{
    TKidemTazminati k;
    k.GirisTarihi = giris;
    k.CikisTarihi = cikis;
    k.AylikUcret = TutardanReel(TL(aylik));
    k.Tavan = TutardanReel(TL(tavan));
    EXPECT_TRUE(k.Hesapla());
    return k;
}

TEST(KidemHesabi, DaysServiceTimeWeeksAndWarnings)
{
    struct Durum
    {
        QDate Giris, Cikis;
        int Gun;
        const char16_t *Sure;
        int Hafta;
        bool KidemIkazi, IhbarIkazi;
    };
    const Durum durumlar[] = {
        {{2020, 1, 1}, {2020, 12, 31}, 361, u"12 Ay", 4, true, false},
        {{2020, 1, 2}, {2021, 1, 1}, 365, u"12 Ay,4 Gun", 4, false, false},
        {{2020, 1, 1}, {2020, 6, 29}, 179, u"5 Ay,28 Gun", 2, true, false},
        {{2020, 1, 1}, {2020, 6, 30}, 180, u"5 Ay,29 Gun", 4, true, false},
        {{2020, 1, 1}, {2021, 6, 24}, 539, u"1 Yıl,5 Ay,23 Gun", 4, false, false},
        {{2020, 1, 1}, {2021, 6, 25}, 540, u"1 Yıl,5 Ay,24 Gun", 6, false, false},
        {{2020, 3, 1}, {2023, 2, 14}, 1079, u"2 Yıl,11 Ay,18 Gun", 6, false, false},
        {{2020, 3, 1}, {2023, 2, 15}, 1080, u"2 Yıl,11 Ay,19 Gun", 8, false, false},
        {{2020, 3, 1}, {2020, 3, 13}, 13, u"12 Gun", 2, true, true},
        {{2020, 3, 1}, {2020, 3, 14}, 14, u"13 Gun", 2, true, false},
        // the same day: one day worked, no time in words
        {{2020, 3, 1}, {2020, 3, 1}, 1, u"", 2, true, true},
        // an exit before the hire counts to the hire date
        {{2020, 3, 1}, {2019, 3, 1}, 1, u"", 2, true, true},
    };
    for (const Durum &d : durumlar) {
        const TKidemTazminati k = Hesap(d.Giris, d.Cikis);
        SCOPED_TRACE(d.Cikis.toString(u"dd/MM/yyyy"_s).toStdString());
        EXPECT_EQ(k.GunSayisi, d.Gun);
        EXPECT_EQ(k.CalismaSuresi, QString::fromUtf16(d.Sure));
        EXPECT_EQ(k.IhbarHaftasi, d.Hafta);
        EXPECT_EQ(k.KidemIkazi, d.KidemIkazi);
        EXPECT_EQ(k.IhbarIkazi, d.IhbarIkazi);
    }
}

TEST(KidemHesabi, SeveranceOnTheCeilingNoticeOnTheWholeTotal)
{
    TKidemTazminati k;
    k.GirisTarihi = QDate(2020, 1, 1);
    k.CikisTarihi = QDate(2020, 12, 31);
    k.AylikUcret = 8000;
    k.Ucretler = {{7, u"Yol"_s, 300}, {8, u"Yemek"_s, 200}};
    k.Tanimlar = Tanimlar2019();
    k.Tavan = k.Tanimlar->KidemTazminatiTavani;
    ASSERT_TRUE(k.Hesapla());
    EXPECT_EQ(Kurus(k.Toplam), u"8500.00");
    EXPECT_EQ(Kurus(k.EsasUcret), u"6017.60");
    // 6017.60 / 365 * 361, not rounded on the way
    EXPECT_NEAR(double(k.Brut), 6017.60 / 365 * 361, 1e-9);
    EXPECT_NEAR(double(k.DV), double(k.Brut) * double(0.759f) / 100, 1e-9);
    EXPECT_NEAR(double(k.Net), double(k.Brut - k.DV), 1e-12);
    // notice: four weeks of the uncapped total, the tariff on the notice gross alone (15 % below 18000)
    EXPECT_NEAR(double(k.IhbarBrut), 28 * 8500.0 / 30, 1e-9);
    EXPECT_EQ(Kurus(k.IhbarGV), u"1190.00");
    EXPECT_NEAR(double(k.IhbarDV), double(k.IhbarBrut) * double(0.759f) / 100, 1e-9);
    EXPECT_NEAR(double(k.IhbarKesintiler), double(k.IhbarGV + k.IhbarDV), 1e-12);
    EXPECT_NEAR(double(k.IhbarNet), double(k.IhbarBrut - k.IhbarKesintiler), 1e-12);

    // below the ceiling the severance takes the total
    k.AylikUcret = 3000;
    ASSERT_TRUE(k.Hesapla());
    EXPECT_EQ(Kurus(k.EsasUcret), u"3500.00");

    // a ceiling of 0 pays no severance; the notice pay stays
    k.Tavan = 0;
    ASSERT_TRUE(k.Hesapla());
    EXPECT_EQ(Kurus(k.Brut), u"0.00");
    EXPECT_EQ(Kurus(k.Net), u"0.00");
    EXPECT_NEAR(double(k.IhbarBrut), 28 * 3500.0 / 30, 1e-9);
}

TEST(KidemHesabi, WithoutParametersTheTaxesKeepTheirValues)
{
    TKidemTazminati k = Hesap(QDate(2020, 1, 1), QDate(2020, 12, 31));
    EXPECT_EQ(Kurus(k.DV), u"0.00");
    EXPECT_EQ(Kurus(k.IhbarGV), u"0.00");
    EXPECT_NEAR(double(k.Net), double(k.Brut), 1e-12);
    EXPECT_NEAR(double(k.IhbarNet), double(k.IhbarBrut), 1e-12);
}

TEST(KidemHesabi, AHalfTypedDateChangesNothing)
{
    TKidemTazminati k = Hesap(QDate(2020, 1, 1), QDate(2020, 12, 31));
    const Reel brut = k.Brut;
    k.CikisTarihi = QDate();
    k.AylikUcret = 9000;
    EXPECT_FALSE(k.Hesapla());
    EXPECT_EQ(k.GunSayisi, 361);
    EXPECT_EQ(k.Brut, brut);
}

TEST(KidemHesabi, ReportVariablesAndWords)
{
    TKidemTazminati k = Hesap(QDate(2020, 1, 1), QDate(2020, 12, 31));
    k.Net = Reel(1234.56L);
    k.IhbarNet = 0;
    k.Personel.AdiSoyadi = u"Ayşe Yılmaz"_s;
    const QVariantMap v = k.RaporDegiskenleri();
    EXPECT_EQ(v[u"Kidem_Net_Yaziyla"_s].toString(), u"BİNİKİYÜZOTUZDÖRT TL, ELLİALTI KR"_s);
    EXPECT_EQ(v[u"Ihbar_Net_Yaziyla"_s].toString(), QString());
    EXPECT_EQ(v[u"Calisma_Gun_Sayisi"_s].toString(), u"361"_s);
    EXPECT_EQ(v[u"Calisma_Suresi"_s].toString(), u"12 Ay"_s);
    EXPECT_EQ(v[u"Ihbar_Bildirim_Haftasi"_s].toString(), u"4"_s);
    EXPECT_EQ(v[u"Ihbar_Bildirim_GunSayisi"_s].toString(), u"28"_s);
    EXPECT_EQ(v[u"Fesih_Sebebi"_s].toString(), u"Firmamızın ekonomik durumunun bozulması"_s);
    EXPECT_EQ(v[u"Personel_AdiSoyadi"_s].toString(), u"Ayşe Yılmaz"_s);
    // the exit date plus the notice days
    EXPECT_EQ(v[u"Cikis_Yapilacak_Tarih"_s].toString(), TarihiKisaMetneCevir(QDate(2021, 1, 28)));
    EXPECT_EQ(v[u"Personel_IstenCikisTarihi"_s].toString(), TarihiKisaMetneCevir(QDate(2020, 12, 31)));

    // the data set's rows: the monthly wage first, then the grid
    k.Ucretler = {{7, u"Yol"_s, 30}};
    const auto satirlar = k.RaporSatirlari();
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0].UcretAdi, u"Son Aldığı Aylık Ücret"_s);
    EXPECT_EQ(Kurus(satirlar[0].UcretTutari), u"3000.00");
    EXPECT_EQ(satirlar[1].UcretAdi, u"Yol"_s);
}

TEST(KidemHesabi, TheCeilingOfEachHalfYear)
{
    // fixture figures: two ceilings of one year
    const TParametreDosyasi dosya({u"YIL_ASGARI_UCRET\t2030-01-01\t100\t"_s, u"YIL_KIDEM_TAVANI\t2030-01-01\t1000\t"_s,
                                   u"YIL_KIDEM_TAVANI\t2030-07-01\t1100\t"_s});
    const TBordroParametreleri p = TBordroParametreleri::Oku(dosya.Yol());
    TDonemselTanimlar mart, temmuz, aralik;
    ASSERT_TRUE(YilinVarsayilanTanimlari(p, QDate(2030, 3, 1), 2030, mart));
    ASSERT_TRUE(YilinVarsayilanTanimlari(p, QDate(2030, 7, 1), 2030, temmuz));
    ASSERT_TRUE(YilinVarsayilanTanimlari(p, QDate(2030, 12, 1), 2030, aralik));
    EXPECT_EQ(Kurus(mart.KidemTazminatiTavani), u"1000.00");
    EXPECT_EQ(Kurus(temmuz.KidemTazminatiTavani), u"1100.00");
    EXPECT_EQ(Kurus(aralik.KidemTazminatiTavani), u"1100.00");
    // a year the file lacks has no built-in ceiling
    TDonemselTanimlar yok;
    EXPECT_FALSE(YilinVarsayilanTanimlari(p, QDate(2031, 7, 1), 2031, yok));
}

} // namespace
