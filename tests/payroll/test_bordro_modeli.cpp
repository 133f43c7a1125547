// The payroll model: look-ups in empty and filled collections, the four personnel sorts, clearing and copying.

#include "payroll/BordroModeli.h"
#include "tests/payroll/BordroOrnekleri.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

QStringList Adlar(const TPersoneller &k)
{
    QStringList a;
    for (int i = 0; i < k.Count(); ++i)
        a << k.Items(i).AdiSoyadi;
    return a;
}

TPersonelBilgisi &Ekle(TPersoneller &k, const QString &ad, Reel id = 0)
{
    TPersonelBilgisi &p = k.Add();
    p.AdiSoyadi = ad;
    p.PersonelId = id;
    return p;
}

TEST(BordroModeli, LookUpsFindTheFirstMatchOrNone)
{
    TDonemler donemler;
    EXPECT_EQ(donemler.FindID(QDate(2019, 1, 1)), nullptr);
    TUcretTanimlari tanimlar;
    EXPECT_EQ(tanimlar.FindID(1), nullptr);
    EXPECT_EQ(tanimlar.GetUcretAdi(1), QString());
    TAylikPrimBelgeleri belgeler;
    EXPECT_EQ(belgeler.Find(1, 0), -1);

    TDonemBilgisi &d = donemler.Add();
    d.Donem = QDate(2019, 2, 1);
    EXPECT_EQ(donemler.FindID(QDate(2019, 2, 1)), &d);
    EXPECT_EQ(donemler.FindID(QDate(2019, 2, 2)), nullptr);
    Ekle(d.Personel, u"Ali"_s, 1);
    TPersonelBilgisi &diger = Ekle(d.DigerPersoneller, u"Veli"_s, 2);
    EXPECT_EQ(d.PersonelBul(2), &diger);
    EXPECT_EQ(d.PersonelBul(3), nullptr);
    TUcretTanimi &t = tanimlar.Add();
    t.UcretId = 7;
    t.UcretAdi = u"Yemek"_s;
    EXPECT_EQ(tanimlar.GetUcretAdi(7), u"Yemek");
    TAylikPrimBelgesi &b1 = belgeler.Add();
    b1.BelgeTuru = 1;
    TAylikPrimBelgesi &b2 = belgeler.Add();
    b2.BelgeTuru = 1;
    b2.KanunNo = 5510;
    EXPECT_EQ(belgeler.Find(1, 5510), 1);
}

TEST(BordroModeli, PersonnelSortsAreStableAndFoldTurkishCase)
{
    TPersoneller k;
    Ekle(k, u"şule"_s).SicilNo = u"30"_s;
    Ekle(k, u"Ali"_s).SicilNo = u"10"_s;
    Ekle(k, u"İsmail"_s).SicilNo = u"20"_s;
    Ekle(k, u"ali"_s).SicilNo = u"05"_s;
    Ekle(k, u"Zeki"_s).SicilNo = u"40"_s;
    Ekle(k, u"Çetin"_s);
    k.Sirala_Isim();
    EXPECT_EQ(Adlar(k), (QStringList{u"Ali"_s, u"ali"_s, u"Çetin"_s, u"İsmail"_s, u"şule"_s, u"Zeki"_s}));
    k.Sirala_SicilNo();
    EXPECT_EQ(Adlar(k).first(), u"Çetin") << "no registry number first";
    EXPECT_EQ(Adlar(k).mid(1), (QStringList{u"ali"_s, u"Ali"_s, u"İsmail"_s, u"şule"_s, u"Zeki"_s}));

    TPersoneller t;
    Ekle(t, u"B"_s).IseGirisTarihi = QDate(2019, 3, 1);
    Ekle(t, u"Girişsiz"_s);
    Ekle(t, u"A"_s).IseGirisTarihi = QDate(2018, 12, 31);
    t.Items(0).IstenCikisTarihi = QDate(2019, 1, 1);
    t.Sirala_GirisCikisTarihi();
    EXPECT_EQ(Adlar(t), (QStringList{u"Girişsiz"_s, u"A"_s, u"B"_s}));
    t.GirisCikisTarihineGoreSirala(1);
    EXPECT_EQ(Adlar(t), (QStringList{u"Girişsiz"_s, u"A"_s, u"B"_s}));
    t.GirisCikisTarihineGoreSirala(2);
    EXPECT_EQ(Adlar(t), (QStringList{u"Girişsiz"_s, u"A"_s, u"B"_s})) << "every key alike keeps the order";

    TPersoneller u;
    Ekle(u, u"Bin"_s).Bordro.NetUcret = 1000;
    Ekle(u, u"Dokuz yüz"_s).Bordro.NetUcret = Reel(999.99L);
    Ekle(u, u"On bin"_s).Bordro.NetUcret = 10000;
    u.Sirala_Ucret();
    EXPECT_EQ(Adlar(u), (QStringList{u"Dokuz yüz"_s, u"Bin"_s, u"On bin"_s}));
}

TEST(BordroModeli, ClearingAPerson)
{
    TPersonelBilgisi p;
    EXPECT_EQ(p.MuhtasarUcretTuru, 12);
    p.AdiSoyadi = u"Ali"_s;
    p.MuhtasarUcretTuru = 14;
    p.AsgariUcretli = true;
    p.Bordro.NetUcret = 100;
    p.Bordro.EkKesinti.Add().Tutari = 5;
    p.AsgariUcreteGoreBordro.NetUcret = 200;
    p.Ucret.Add().UcretId = 1;
    p.Ucret.AylikUcret = 3000;
    p.Puantaj.Grev = 2;
    p.Temizle();
    EXPECT_TRUE(p.AdiSoyadi.isEmpty());
    EXPECT_EQ(p.MuhtasarUcretTuru, 12);
    EXPECT_FALSE(p.AsgariUcretli);
    EXPECT_EQ(p.Bordro.NetUcret, 0);
    EXPECT_EQ(p.Bordro.EkKesinti.Count(), 0);
    EXPECT_EQ(p.AsgariUcreteGoreBordro.NetUcret, 200) << "the minimum-wage payslip is left alone";
    EXPECT_EQ(p.Ucret.Count(), 0);
    EXPECT_EQ(p.Ucret.AylikUcret, 3000) << "the derived pay stays";
    EXPECT_EQ(p.Puantaj.Grev, 0);
}

TEST(BordroModeli, CopyingWithAndWithoutASource)
{
    TUcretTanimlari tanimlar;
    TUcretTanimi &t = tanimlar.Add();
    t.UcretId = 1;
    t.UcretAdi = u"Asıl"_s;
    t.TamUcret_Prim = true;

    TPersonelBilgisi k;
    k.AdiSoyadi = u"Ayşe"_s;
    k.Bordro.NetUcret = 1500;
    k.Bordro.EkKesinti.Add().KesintiAdi = u"Avans"_s;
    k.AsgariUcreteGoreBordro.GV = 12;
    k.Puantaj.Istirahatli = 3;
    TUcretBilgisi &l = k.Ucret.Add();
    l.UcretId = 1;
    l.ToplamUcret = 2000;
    l.TanimBagla(&t);
    k.Ucret.GunlukUcret = 66;

    TPersonelBilgisi p;
    p.Assign(&k);
    EXPECT_EQ(p.AdiSoyadi, u"Ayşe");
    EXPECT_EQ(p.Bordro.NetUcret, 1500);
    ASSERT_EQ(p.Bordro.EkKesinti.Count(), 1);
    EXPECT_EQ(p.Bordro.EkKesinti.Items(0).KesintiAdi, u"Avans");
    EXPECT_EQ(p.AsgariUcreteGoreBordro.GV, 12);
    EXPECT_EQ(p.Puantaj.Istirahatli, 3);
    EXPECT_EQ(p.Ucret.GunlukUcret, 66);
    ASSERT_EQ(p.Ucret.Count(), 1);
    // the copy's line holds the definition's values in its own definition
    t.UcretAdi = u"değişti"_s;
    EXPECT_EQ(p.Ucret.Items(0).Tanimlar().UcretAdi, u"Asıl");
    EXPECT_TRUE(p.Ucret.Items(0).Tanimlar().TamUcret_Prim);
    EXPECT_FALSE(p.Ucret.Items(0).TanimliMi());

    p.Assign(nullptr);
    EXPECT_TRUE(p.AdiSoyadi.isEmpty());
    EXPECT_EQ(p.Ucret.Count(), 0);
    EXPECT_EQ(p.MuhtasarUcretTuru, 12);

    TUcretBordrosu b;
    b.GV = 5;
    b.EkKesinti.Add();
    b.Assign(nullptr);
    EXPECT_EQ(b.GV, 0);
    EXPECT_EQ(b.EkKesinti.Count(), 0);

    TUcretler w;
    w.Add();
    w.SaatlikUcret = 3;
    w.Assign(nullptr);
    EXPECT_EQ(w.Count(), 0);
    EXPECT_EQ(w.SaatlikUcret, 0);

    // period parameters, rate and hour pairs and brackets stay without a source
    TDonemselTanimlar d;
    d.SSKGunSayisi = 30;
    d.Assign(nullptr);
    EXPECT_EQ(d.SSKGunSayisi, 30);
    TIsciIsveren c;
    c.Yukle(5, 7.5);
    c.Assign(nullptr);
    EXPECT_FLOAT_EQ(c.Toplam, 12.5);
    TPersonelMesai m{1.5, 7.5};
    m.Assign(nullptr);
    EXPECT_FLOAT_EQ(m.Carpan, 1.5);
    TPersonelGVTanim g;
    g.Bitis = 18000;
    g.Assign(nullptr);
    EXPECT_EQ(g.Bitis, 18000);
    TDonemselTanimlar e;
    e.Assign(&d);
    EXPECT_EQ(e.SSKGunSayisi, 30);
}

TEST(BordroModeli, PeriodTotalsByBranchKindAndDates)
{
    TDonemler donemler;
    for (int ay : {1, 2, 3}) {
        TDonemBilgisi &d = donemler.Add();
        d.Donem = QDate(2019, ay, 1);
        TPersonelBilgisi &a = Ekle(d.Personel, u"A"_s, 1);
        a.SubeKodu = u"MERKEZ"_s;
        a.MuhtasarUcretTuru = 11;
        a.Bordro.ToplamUcret = 1000;
        a.Bordro.NetUcret = 800;
        a.Bordro.AsgariGecimIndirimi = 100;
        a.Bordro.BesKesintiTutari = 30;
        a.Bordro.OzelGiderInd = 100;
        TPersonelBilgisi &b = Ekle(d.Personel, u"B"_s, 2);
        b.SubeKodu = u"S2"_s;
        b.Bordro.ToplamUcret = 2000;
        b.Bordro.NetUcret = Reel(1500.00004L);
        Ekle(d.DigerPersoneller, u"C"_s, 3).Bordro.ToplamUcret = 99999;
    }
    const TDonemBilgisi &ocak = donemler.Items(0);
    EXPECT_EQ(ocak.Toplamlar(-1, {}).Brut, TL("3000"));
    EXPECT_EQ(ocak.Toplamlar(-1, {}).Net, TL("2300"));
    EXPECT_EQ(ocak.Toplamlar(-1, u"MERKEZ"_s).OdenecekUcret, TL("870"));
    EXPECT_EQ(ocak.Toplamlar(11, {}).Brut, TL("1000"));
    EXPECT_EQ(ocak.Toplamlar(11, u"S2"_s).Brut, Currency());
    EXPECT_EQ(ocak.VergiIndirimiToplami(), 100);
    EXPECT_EQ(donemler.Toplamlar(-1, {}, {}, {}).Brut, TL("9000"));
    EXPECT_EQ(donemler.Toplamlar(-1, {}, {}, QDate(2019, 3, 15)).Brut, TL("6000")) << "March ends after the 15th";
    EXPECT_EQ(donemler.Toplamlar(-1, {}, QDate(2019, 2, 1), {}).Brut, TL("6000"));
}

} // namespace
