// The engine's read of a payroll on a real embedded database: the period window and period ends, the selection
// by branch, nature, dates and names, the mandatory parameters, the January figures, the net-to-gross search and
// a second read.

#include "database/FbVeritabani.h"
#include "payroll/PersonelBordro.h"
#include "tests/payroll/BordroOrnekleri.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

const QString F = u"B1"_s;

class PersonelBordroOkuma : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
    }
    std::unique_ptr<TPersonelBordro> Motor()
    {
        TCalismaBaglami b;
        b.FirmaKodu = F;
        b.Yil = 2019;
        b.Veritabani = Baglanti();
        auto m = std::make_unique<TPersonelBordro>(b);
        m->Bildir = [this](const QString &baslik, const QString &mesaj) { Mesajlar << baslik + u": "_s + mesaj; };
        return m;
    }
    static QStringList Adlar(const TPersoneller &k)
    {
        QStringList a;
        for (int i = 0; i < k.Count(); ++i)
            a << k.Items(i).AdiSoyadi;
        return a;
    }
    QStringList Mesajlar;
};

TEST_F(PersonelBordroOkuma, TheWindowAndThePeriodEnds)
{
    for (int ay : {3, 4})
        TamDonem(F, QDate(2019, ay, 1));
    DonemEkle(QDate(2019, 6, 15));
    auto m = Motor();
    m->SetBaslangicDonemi(QDate(2018, 12, 15));
    EXPECT_FALSE(m->BaslangicDonemi().isValid());
    m->SetBitisDonemi(QDate(2020, 1, 1));
    EXPECT_FALSE(m->BitisDonemi().isValid());
    ASSERT_TRUE(m->Oku());
    ASSERT_EQ(m->Donem.Count(), 3);
    EXPECT_EQ(m->Donem.Items(0).DonemSonu, QDate(2019, 3, 31));
    EXPECT_EQ(m->Donem.Items(1).DonemSonu, QDate(2019, 6, 14));
    EXPECT_EQ(m->Donem.Items(2).DonemSonu, QDate(2019, 6, 30));

    // a window to March still ends March on the day before April
    m->SetBitisDonemi(QDate(2019, 3, 31));
    ASSERT_TRUE(m->Oku());
    ASSERT_EQ(m->Donem.Count(), 1);
    EXPECT_EQ(m->Donem.Items(0).DonemSonu, QDate(2019, 3, 31));
    EXPECT_EQ(m->Donem.Items(0).Tanimlar.SSKGunSayisi, 30);
    EXPECT_EQ(Kurus(m->Donem.Items(0).Tanimlar.AsgariUcret), u"3000.00");
    EXPECT_EQ(m->Donem.Items(0).Tanimlar.Prim_IsKazalari.Isveren, 2.0f);
}

TEST_F(PersonelBordroOkuma, BranchNatureDatesAndNamesSelect)
{
    const QDate mart(2019, 3, 1);
    TamDonem(F, mart);
    Calisan(F, mart, 1, u"Ali Bos"_s, "3000");
    Calisan(F, mart, 2, u"Veli Merkez"_s, "3000", Satir(u"MERKEZ"_s));
    Calisan(F, mart, 3, u"Can Sube"_s, "3000", Satir(u"S2"_s));
    Calisan(F, mart, 4, u"Ayse Iki"_s, "3000");
    DonemSatiriEkle(F, mart, 4, Satir({}, 2));
    Calisan(F, mart, 5, u"Dort Mahiyet"_s, "3000", Satir({}, 4));
    Calisan(F, mart, 6, u"Eski Giden"_s, "3000", Satir({}, 0, QDate(2017, 1, 1), QDate(2019, 2, 10)));
    Calisan(F, mart, 7, u"Yeni Gelen"_s, "3000", Satir({}, 0, QDate(2019, 4, 2)));
    Calisan(F, QDate(2019, 3, 1), 8, u"İsmail Başka"_s, "3000");

    auto m = Motor();
    m->SubeKodu = u"MERKEZ"_s;
    m->BelgeMahiyeti = -1;
    ASSERT_TRUE(m->Oku());
    const TDonemBilgisi &d = m->Donem.Items(0);
    // within a period in the database's order
    QStringList secilen = Adlar(d.Personel);
    secilen.sort();
    EXPECT_EQ(secilen, (QStringList{u"Ali Bos"_s, u"Ayse Iki"_s, u"Ayse Iki"_s, u"Veli Merkez"_s, u"İsmail Başka"_s}));
    EXPECT_EQ(Adlar(d.DigerPersoneller), (QStringList{u"Eski Giden"_s, u"Yeni Gelen"_s}));

    // nature 0 only; the branch alone, with its own day count
    MesaiEkle(F, mart, 30, u"S2"_s);
    m->BelgeMahiyeti = 0;
    m->SubeKodu = u"S2"_s;
    ASSERT_TRUE(m->Oku());
    EXPECT_EQ(Adlar(m->Donem.Items(0).Personel), QStringList{u"Can Sube"_s});
    m->TumunuOku = true;
    ASSERT_TRUE(m->Oku());
    EXPECT_EQ(m->Donem.Items(0).Personel.Count(), 5);
    EXPECT_EQ(m->Donem.Items(0).DigerPersoneller.Count(), 2);

    // without the date check the later hire is selected; names compare in Turkish lower case
    m->TarihKontroluYapma = true;
    m->PersonelBaslangic = u"i"_s;
    m->PersonelBitis = u"İSMAİL"_s;
    ASSERT_TRUE(m->Oku());
    EXPECT_EQ(Adlar(m->Donem.Items(0).Personel), QStringList{u"İsmail Başka"_s});
    m->PersonelBaslangic = u"y"_s;
    m->PersonelBitis = u"y"_s;
    ASSERT_TRUE(m->Oku());
    EXPECT_EQ(Adlar(m->Donem.Items(0).Personel), QStringList{u"Yeni Gelen"_s});
    // the bound the read widens stays as set
    EXPECT_EQ(m->PersonelBitis, u"y"_s);
}

TEST_F(PersonelBordroOkuma, ABranchCodeNeverEntersTheStatement)
{
    const QDate mart(2019, 3, 1);
    TamDonem(F, mart);
    Calisan(F, mart, 1, u"Ali"_s, "3000", Satir(u"S2"_s));
    Calisan(F, mart, 2, u"Veli"_s, "3000", Satir(u"S3"_s));
    auto m = Motor();
    m->SubeKodu = u"x' OR '1'='1"_s;
    ASSERT_TRUE(m->Oku());
    ASSERT_EQ(m->Donem.Count(), 1);
    EXPECT_EQ(m->Donem.Items(0).Personel.Count() + m->Donem.Items(0).DigerPersoneller.Count(), 0);
}

TEST_F(PersonelBordroOkuma, AMissingDayCountStopsAPeriodWithPersonsOnly)
{
    const QDate mart(2019, 3, 1);
    DonemEkle(mart);
    ParametreEkle(mart);
    MesaiEkle(F, mart, 0);
    auto m = Motor();
    ASSERT_TRUE(m->Oku());
    EXPECT_EQ(m->Donem.Items(0).Tanimlar.SSKGunSayisi, 30);
    EXPECT_TRUE(Mesajlar.isEmpty());

    Calisan(F, mart, 1, u"Ali"_s, "3000");
    EXPECT_FALSE(m->Oku());
    EXPECT_EQ(m->Donem.Count(), 0);
    EXPECT_EQ(Mesajlar, QStringList{u"EKSİK BİLGİ: 2019/03 dönemine ait \"Mesai Tanımları\" bölümünde bulunan "
                                    "\"S.S.K.Gün sayısı\" bilgisi tanımlanmamıştır."_s});
}

TEST_F(PersonelBordroOkuma, PayslipsOfAPeriodAndTheJanuaryFigures)
{
    const QDate mart(2019, 3, 1);
    TamDonem(F, mart);
    Calisan(F, mart, 1, u"Ali"_s, "4000");
    auto m = Motor();
    ASSERT_TRUE(m->Oku());
    const TPersonelBilgisi &p = m->Donem.Items(0).Personel.Items(0);
    // no January period
    EXPECT_EQ(p.OcakAsgariUcretGV.OndalikMetni(2), u"1000.00");
    EXPECT_EQ(Kurus(p.Bordro.ToplamUcret), u"4000.00");
    EXPECT_EQ(p.Bordro.GunSayisi, 30);
    // 14 per cent worker's premium and 1 per cent unemployment of the fixture
    EXPECT_EQ(Kurus(p.Bordro.SSKPrimiIsci), u"560.00");
    EXPECT_EQ(Kurus(p.Bordro.IssizlikIsci), u"40.00");
    EXPECT_EQ(p.MuhtasarUcretTuru, 12);
    EXPECT_EQ(m->Donem.Items(0).AylikPrimBelgesi.Count(), 1);
    EXPECT_EQ(Kurus(m->Donem.Items(0).BordroPrimToplamlari.IsciPrimi), u"560.00");

    // the minimum wage gives 11; a January period sets the January tax
    TamDonem(F, QDate(2019, 1, 1));
    Calisan(F, mart, 2, u"Veli"_s, "3000");
    ASSERT_TRUE(m->Oku());
    ASSERT_EQ(m->Donem.Count(), 2);
    const TPersonelBilgisi *v = m->Donem.Items(1).PersonelBul(2);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->MuhtasarUcretTuru, 11);
    // 3000 less 15 per cent premiums, at 15 per cent
    EXPECT_EQ(v->OcakAsgariUcretGV.OndalikMetni(2), u"382.50");
}

// Allowance flags neither recorded nor in a January period: own on, spouse and children off.
TEST_F(PersonelBordroOkuma, UnrecordedAllowanceFlagsAreTheCards)
{
    Calistir("INSERT INTO PEL_PERSONEL_AGI_ORANLARI (YIL, ASGARI_GECIM_KENDI_ORAN, ASGARI_GECIM_ES_ORAN, "
             "ASGARI_GECIM_ILK_2_COCUK) VALUES (2019, 50, 10, 7.5)");
    const QDate mart(2019, 3, 1);
    TamDonem(F, mart);
    Calisan(F, mart, 1, u"Kayitsiz"_s, "4000", Satir({}, 0, QDate(2018, 5, 2), {}, 0, u"COCUK_SAYISI=2"_s));
    Calisan(F, mart, 2, u"Kayitli"_s, "4000",
            Satir({}, 0, QDate(2018, 5, 2), {}, 0,
                  u"COCUK_SAYISI=2, ASGARI_GECIM_IND_KAYITLI=1, ASGARI_GECIM_INDIRIMI=0, ASGARI_GECIM_INDIRIMI_ES=1, "
                  "ASGARI_GECIM_IND_COCUK=1"_s));
    auto m = Motor();
    ASSERT_TRUE(m->Oku());
    EXPECT_EQ(m->Donem.Items(0).PersonelBul(1)->Bordro.VergiIndirimOrani, 50.0f);
    // recorded: own, spouse and two children
    EXPECT_EQ(m->Donem.Items(0).PersonelBul(2)->Bordro.VergiIndirimOrani, 75.0f);
}

TEST_F(PersonelBordroOkuma, NetToGrossSearch)
{
    const QDate mart(2019, 3, 1);
    TamDonem(F, mart);
    Calisan(F, mart, 1, u"Net"_s, "3500", Satir({}, 0, QDate(2018, 5, 2), {}, 1));
    Calisan(F, mart, 2, u"Sifir"_s, "0", Satir({}, 0, QDate(2018, 5, 2), {}, 1));
    auto m = Motor();
    m->PersonelID = 1;
    ASSERT_TRUE(m->Oku());
    const TPersonelBilgisi &p = m->Donem.Items(0).Personel.Items(0);
    EXPECT_NEAR(double(p.Bordro.NetUcret - p.Bordro.AsgariGecimIndirimi), 3500.0, 0.01);
    EXPECT_GT(double(p.Bordro.ToplamUcret), 3500.0);
    EXPECT_LT(m->SonAramaAdimi(), TPersonelBordro::NettenBruteEnCokAdim);
    EXPECT_EQ(Kurus(p.Ucret.Items(0).ToplamUcret), Kurus(p.Bordro.ToplamUcret));

    // a zero target stops at once with gross 0 (its zero wage row is not booked, so no base line either)
    m->PersonelID = 2;
    ASSERT_TRUE(m->Oku());
    EXPECT_EQ(m->SonAramaAdimi(), 0);
    EXPECT_EQ(Kurus(m->Donem.Items(0).Personel.Items(0).Bordro.ToplamUcret), u"0.00");

    // a target out of reach stops after the bound
    Calisan(F, mart, 3, u"Uzak"_s, "90000000", Satir({}, 0, QDate(2018, 5, 2), {}, 1));
    m->PersonelID = 3;
    ASSERT_TRUE(m->Oku());
    EXPECT_EQ(m->SonAramaAdimi(), TPersonelBordro::NettenBruteEnCokAdim);
}

TEST_F(PersonelBordroOkuma, ASecondReadEqualsTheFirst)
{
    for (int ay : {1, 2, 3})
        TamDonem(F, QDate(2019, ay, 1));
    for (int ay : {1, 2, 3}) {
        Calisan(F, QDate(2019, ay, 1), 1, u"Ali"_s, "4000");
        Calisan(F, QDate(2019, ay, 1), 2, u"Veli"_s, "25000");
    }
    auto m = Motor();
    ASSERT_TRUE(m->Oku());
    const auto ozet = [&m] {
        QStringList a;
        for (int i = 0; i < m->Donem.Count(); ++i)
            for (int k = 0; k < m->Donem.Items(i).Personel.Count(); ++k) {
                const TUcretBordrosu &b = m->Donem.Items(i).Personel.Items(k).Bordro;
                a << Kurus(b.KumulatifGVMatrahi) + u'/' + Kurus(b.GV) + u'/' + Kurus(b.NetUcret);
            }
        return a;
    };
    const QStringList ilk = ozet();
    ASSERT_EQ(ilk.size(), 6);
    // the cumulative base carries from period to period
    EXPECT_NE(ilk[0].section(u'/', 0, 0), ilk[2].section(u'/', 0, 0));
    ASSERT_TRUE(m->Oku());
    EXPECT_EQ(ozet(), ilk);
}

TEST(PersonelBordroYilFarki, YearsRoundedUp)
{
    EXPECT_EQ(TPersonelBordro::YilFarki(QDate(2019, 3, 31), QDate(2003, 3, 31)), 16);
    EXPECT_EQ(TPersonelBordro::YilFarki(QDate(2019, 3, 31), QDate(2003, 4, 1)), 16);
    EXPECT_EQ(TPersonelBordro::YilFarki(QDate(2019, 3, 31), QDate(2003, 3, 30)), 17);
}

} // namespace
