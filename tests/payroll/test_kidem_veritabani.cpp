// The papers of an employment's end and the allowance payroll read from a payroll on a real embedded database:
// the severance preparation over twelve months of two years, the release deed's person of the exit month and of
// the month before, and the allowance payroll of a year by branch.

#include "common/BicimAyarlari.h"
#include "database/FbVeritabani.h"
#include "payroll/AsgariGecimBordrosu.h"
#include "payroll/BordroParametreleri.h"
#include "payroll/Ibraname.h"
#include "payroll/KidemTazminati.h"
#include "tests/payroll/BordroOrnekleri.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

const QString F = u"B1"_s;

class KidemVeritabani : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
        UcretTanimiEkle(7);
        UcretTanimiEkle(8);
        // the base wage and item 7 count for severance, item 8 does not
        Calistir("UPDATE PEL_UCRET_TANIMLARI SET KIDEM_TAZMINATI=1 WHERE UCRET_ID IN (1, 7)");
    }
    TCalismaBaglami Baglam(int yil = 2019)
    {
        TCalismaBaglami b;
        b.FirmaKodu = F;
        b.Yil = yil;
        b.Veritabani = Baglanti();
        return b;
    }
    // Periods from the first month to the last, each with its parameters.
    void Donemler(const QDate &ilk, const QDate &son)
    {
        for (QDate d = ilk; d <= son; d = d.addMonths(1))
            TamDonem(F, d);
    }
    // A person paid 3000 with 365 of item 7 and 100 of item 8 in every month from ilk to son.
    void Kisi(int id, const QString &ad, const QDate &ilk, const QDate &son, const TDonemSatiri &s)
    {
        for (QDate d = ilk; d <= son; d = d.addMonths(1)) {
            Calisan(F, d, id, ad, "3000", s);
            UcretEkle(F, d, id, 7, "365");
            UcretEkle(F, d, id, 8, "100");
        }
    }
};

TEST_F(KidemVeritabani, AMarchExitReadsThreeMonthsOfItsYearAndNineOfTheYearBefore)
{
    Donemler(QDate(2018, 1, 1), QDate(2019, 3, 1));
    Calistir("UPDATE PEL_PERSONEL_SGK_TANIM SET KIDEM_TAZ_TAVANI=6017.60 WHERE DONEM='2019-03-01'");
    const QDate giris(2018, 1, 2), cikis(2019, 3, 31);
    Kisi(1, u"Ali Kaya"_s, QDate(2018, 1, 1), QDate(2019, 3, 1), Satir({}, 0, giris, cikis));

    TKidemTazminati k;
    ASSERT_TRUE(k.Hazirla(Baglam(), {1, giris, cikis, QDate(2019, 3, 1), u"MERKEZ"_s, QDate(2019, 4, 10)}));
    EXPECT_FALSE(k.CikisIkazi);
    EXPECT_EQ(k.Personel.AdiSoyadi, u"Ali Kaya"_s);
    EXPECT_EQ(Kurus(k.AylikUcret), u"3000.00");
    EXPECT_EQ(Kurus(k.Tavan), u"6017.60");
    ASSERT_TRUE(k.Tanimlar);
    // twelve months of item 7 only: the base wage is never a grid row, item 8 does not count
    ASSERT_EQ(k.Ucretler.size(), 12);
    for (const TKidemUcretSatiri &s : std::as_const(k.Ucretler)) {
        EXPECT_EQ(s.UcretID, 7);
        EXPECT_EQ(Kurus(s.UcretTutari), u"30.00");
    }
    EXPECT_EQ(Kurus(k.Toplam), u"3360.00");
    // 02/01/2018 to 31/03/2019: 1 year, 2 months and 29 days
    EXPECT_EQ(k.GunSayisi, 455);
    EXPECT_EQ(k.CalismaSuresi, u"1 Yıl,2 Ay,29 Gun");
    EXPECT_EQ(k.RaporSatirlari().size(), 13);

    // with the year before missing, only the exit year's three months are read
    Calistir("DELETE FROM PEL_PERSONEL WHERE YIL=2018");
    TKidemTazminati yalniz;
    ASSERT_TRUE(yalniz.Hazirla(Baglam(), {1, giris, cikis, QDate(2019, 3, 1), u"MERKEZ"_s, QDate(2019, 4, 10)}));
    EXPECT_EQ(yalniz.Ucretler.size(), 3);
}

TEST_F(KidemVeritabani, APersonWhoHasNotLeftIsCountedToTodayFromTheWorkingMonth)
{
    Donemler(QDate(2018, 6, 1), QDate(2019, 3, 1));
    const QDate giris(2018, 6, 1);
    Kisi(2, u"Veli Can"_s, giris, QDate(2019, 3, 1), Satir({}, 0, giris));
    TKidemTazminati k;
    ASSERT_TRUE(k.Hazirla(Baglam(), {2, giris, QDate(), QDate(2019, 2, 1), u"MERKEZ"_s, QDate(2019, 2, 20)}));
    EXPECT_TRUE(k.CikisIkazi);
    EXPECT_EQ(k.CikisTarihi, QDate(2019, 2, 20));
    // February and January, then December back to June
    EXPECT_EQ(k.Ucretler.size(), 9);

    // no hire date: nothing is prepared
    TKidemTazminati bos;
    EXPECT_FALSE(bos.Hazirla(Baglam(), {2, QDate(), QDate(), QDate(2019, 2, 1), u"MERKEZ"_s, QDate(2019, 2, 20)}));
    EXPECT_EQ(bos.GunSayisi, 0);
}

TEST_F(KidemVeritabani, ReleaseDeedRowsAndThePersonOfTheMonthBefore)
{
    Donemler(QDate(2018, 12, 1), QDate(2019, 3, 1));
    const QDate giris(2018, 1, 2);
    Kisi(1, u"Ali Kaya"_s, QDate(2019, 2, 1), QDate(2019, 3, 1), Satir({}, 0, giris, QDate(2019, 3, 31)));
    Kisi(3, u"Ocak Cikan"_s, QDate(2018, 12, 1), QDate(2019, 1, 1), Satir({}, 0, giris, QDate(2019, 1, 20)));

    TIbraname ib;
    bool kayitliCikisYok = true;
    ASSERT_EQ(ib.Hazirla(Baglam(), 1, QDate(2019, 3, 31), u"MERKEZ"_s, &kayitliCikisYok), TIbraname::hsTamam);
    EXPECT_FALSE(kayitliCikisYok);
    ASSERT_TRUE(ib.PerBulundu());
    ASSERT_TRUE(ib.PerODBulundu());
    const TUcretBordrosu &b = ib.Per->Bordro;
    const auto &h = ib.Satirlar[0].Hucre;
    EXPECT_EQ(Kurus(*h[0]), Kurus(b.ToplamUcret));
    EXPECT_EQ(Kurus(*h[1]), Kurus(b.KesintilerToplami - b.DigerKesintiler));
    EXPECT_EQ(Kurus(*h[2]), Kurus(b.ToplamUcret - b.KesintilerToplami + b.DigerKesintiler));
    EXPECT_EQ(Kurus(*h[5]), Kurus(b.NetUcret));
    // no other deductions: an empty cell, a null variable
    EXPECT_FALSE(h[3]);
    QVariantMap v = ib.RaporDegiskenleri();
    EXPECT_TRUE(v[u"Odeme_HakEdilmis_OzelKesinti"_s].isNull());
    EXPECT_TRUE(v[u"Odeme_FazlaMesai_Brut"_s].isNull());
    EXPECT_EQ(v[u"Personel_OncekiDonemAy"_s].toString(), u"02"_s);
    EXPECT_EQ(v[u"Personel_DonemAy"_s].toString(), u"03"_s);
    EXPECT_NEAR(v[u"Personel_ToplamPrimeEsasKazanc"_s].toDouble(),
                double(b.SSKPrimMatrahi + ib.PerOD->Bordro.SSKPrimMatrahi), 1e-6);

    // rows 6 and 7 from the severance calculation of the same person
    TKidemTazminati k;
    ASSERT_TRUE(k.Hazirla(Baglam(), {1, giris, QDate(2019, 3, 31), QDate(2019, 3, 1), u"MERKEZ"_s, {}}));
    ib.KidemSatirlariniAl(k);
    EXPECT_EQ(Kurus(*ib.Satirlar[6].Hucre[0]), Kurus(k.IhbarBrut));
    EXPECT_EQ(Kurus(*ib.Satirlar[6].Hucre[1]), Kurus(k.IhbarKesintiler));
    EXPECT_EQ(Kurus(*ib.Satirlar[6].Hucre[5]), Kurus(k.IhbarNet));
    EXPECT_EQ(Kurus(*ib.Satirlar[7].Hucre[0]), Kurus(k.Brut));
    EXPECT_EQ(Kurus(*ib.Satirlar[7].Hucre[1]), Kurus(k.DV));
    EXPECT_EQ(Kurus(*ib.Satirlar[7].Hucre[2]), Kurus(k.Net));
    EXPECT_FALSE(ib.Satirlar[7].Hucre[3]);
    v = ib.RaporDegiskenleri();
    EXPECT_NEAR(v[u"Odeme_Toplam_Brut"_s].toDouble(), double(b.ToplamUcret + k.IhbarBrut + k.Brut), 1e-6);

    // a January exit takes December from the year before
    TIbraname ocak;
    ASSERT_EQ(ocak.Hazirla(Baglam(), 3, QDate(2019, 1, 20), u"MERKEZ"_s), TIbraname::hsTamam);
    ASSERT_TRUE(ocak.PerODBulundu());
    v = ocak.RaporDegiskenleri();
    EXPECT_EQ(v[u"Personel_OncekiDonemYil"_s].toString(), u"2018"_s);
    EXPECT_EQ(v[u"Personel_OncekiDonemAy"_s].toString(), u"12"_s);

    // no exit date, and an exit outside the working year
    TIbraname yok;
    EXPECT_EQ(yok.Hazirla(Baglam(), 1, QDate(), u"MERKEZ"_s), TIbraname::hsCikisYok);
    EXPECT_EQ(yok.Hazirla(Baglam(), 1, QDate(2020, 5, 10), u"MERKEZ"_s), TIbraname::hsDonemdeYok);
    EXPECT_FALSE(yok.PerBulundu());
}

class AgiBordrosu : public KidemVeritabani
{
protected:
    void SetUp() override
    {
        KidemVeritabani::SetUp();
        Calistir("INSERT INTO PEL_PERSONEL_AGI_ORANLARI (YIL, ASGARI_GECIM_KENDI_ORAN, ASGARI_GECIM_ES_ORAN, "
                 "ASGARI_GECIM_ILK_2_COCUK, ASGARI_GECIM_DIGER_COCUK) VALUES (2019, 50, 10, 7.5, 5)");
        DonemEkle(QDate(2019, 1, 1));
        ParametreEkle(QDate(2019, 1, 1), "2020.90");
        MesaiEkle(F, QDate(2019, 1, 1));
        Donemler(QDate(2019, 2, 1), QDate(2019, 12, 1));
    }
    void Aylar(int id, const QString &ad, int ilk, int son, const QString &sube = QString(), const QString &ek = {})
    {
        for (int ay = ilk; ay <= son; ++ay)
            Calisan(F, QDate(2019, ay, 1), id, ad, "4000", Satir(sube, 0, QDate(2018, 5, 2), {}, 0, ek));
    }
};

TEST_F(AgiBordrosu, MonthsOfAllowanceByBranchInTheListOrder)
{
    // in the list first: hired in March, no allowance from April (the stored flag is "no allowance")
    Aylar(5, u"Zeki Mart"_s, 3, 3);
    Aylar(5, u"Zeki Mart"_s, 4, 12, {}, u"ASGARI_GECIM_IND_KAYITLI=1, ASGARI_GECIM_INDIRIMI=1"_s);
    Aylar(2, u"Ahmet Haziran"_s, 1, 6, u"MERKEZ"_s);
    Aylar(3, u"Can Sube"_s, 1, 12, u"S2"_s);
    Aylar(4, u"Hic Yok"_s, 1, 12, {}, u"ASGARI_GECIM_IND_KAYITLI=1, ASGARI_GECIM_INDIRIMI=1"_s);

    const TAsgariGecimBordrosu m = TAsgariGecimBordrosu::Hazirla(Baglam(), u"MERKEZ"_s, QDate(2019, 3, 1));
    ASSERT_EQ(m.Kayitlar.size(), 2);
    const TAgiKaydi &zeki = m.Kayitlar[0];
    EXPECT_EQ(zeki.SiraNo, 1);
    EXPECT_EQ(zeki.AdiSoyadi, u"Zeki Mart"_s);
    EXPECT_FALSE(zeki.Aylar[0]);
    EXPECT_FALSE(zeki.Aylar[1]);
    ASSERT_TRUE(zeki.Aylar[2]);
    EXPECT_GT(*zeki.Aylar[2], Currency());
    EXPECT_EQ(zeki.IndirimOrani, 50.0);
    EXPECT_GT(zeki.IndirimTutari, Currency());
    EXPECT_EQ(zeki.Aylar[3], Currency());

    const TAgiKaydi &ahmet = m.Kayitlar[1];
    EXPECT_EQ(ahmet.SiraNo, 2);
    for (int ay = 0; ay < 6; ++ay)
        EXPECT_TRUE(ahmet.Aylar[size_t(ay)]) << ay;
    for (int ay = 6; ay < 12; ++ay)
        EXPECT_FALSE(ahmet.Aylar[size_t(ay)]) << ay;

    // January's figures: 12 x 2020.90, the first bracket's rate and the year's allowance rates
    const QChar a = BicimAyarlari().OndalikAyraci;
    EXPECT_EQ(m.YillikAsgariUcret, u"24250"_s + a + u'8');
    EXPECT_EQ(m.BirinciDilimOrani, u"15"_s);
    EXPECT_EQ(m.OranKendisi, u"50"_s);
    EXPECT_EQ(m.OranEsi, u"10"_s);
    EXPECT_EQ(m.OranIlkIkiCocuk, u"8"_s);
    EXPECT_EQ(m.OranDigerCocuklar, u"5"_s);

    // a branch lists its own persons only (its periods with the branch's own day count)
    for (int ay = 1; ay <= 12; ++ay)
        MesaiEkle(F, QDate(2019, ay, 1), 30, u"S2"_s);
    const TAsgariGecimBordrosu s2 = TAsgariGecimBordrosu::Hazirla(Baglam(), u"S2"_s, QDate(2019, 3, 1));
    ASSERT_EQ(s2.Kayitlar.size(), 1);
    EXPECT_EQ(s2.Kayitlar[0].AdiSoyadi, u"Can Sube"_s);
}

TEST_F(AgiBordrosu, WithoutJanuaryOrWithoutTheYearsRules)
{
    Calistir("DELETE FROM PEL_PERSONEL_DONEMLER WHERE DONEM='2019-01-01'");
    Aylar(2, u"Ahmet"_s, 2, 3);
    const TAsgariGecimBordrosu m = TAsgariGecimBordrosu::Hazirla(Baglam(), u"MERKEZ"_s, QDate(2019, 3, 1));
    // no January period: no other year's figures are printed
    EXPECT_TRUE(m.YillikAsgariUcret.isEmpty());
    EXPECT_TRUE(m.OranKendisi.isEmpty());

    // a year the dated file gives no rules for is refused, naming the file
    const TParametreDosyasi dosya({u"YIL_ASGARI_UCRET\t2019-01-01\t100\t"_s}, u"Agi.txt"_s);
    const TBordroParametreleri p = TBordroParametreleri::Oku(dosya.Yol());
    try {
        TAsgariGecimBordrosu::Hazirla(Baglam(2020), u"MERKEZ"_s, QDate(2020, 3, 1), &p);
        FAIL() << "a year without rules was prepared";
    } catch (const TBordroHatasi &e) {
        EXPECT_TRUE(e.Mesaj().contains(u"Agi.txt"_s)) << e.Mesaj().toStdString();
        EXPECT_TRUE(e.Mesaj().contains(u"2020"_s));
    }
}

} // namespace
