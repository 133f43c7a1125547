// The monthly premium documents of a computed period: their keys and order, the accrual by branch, the insured
// counts; the premium totals; the labour-force kinds, counters and the carry from the month before.

#include "payroll/PrimBelgeleri.h"
#include "records/kayitlar/BuroTahakkuklari.h"
#include "tests/payroll/BordroOrnekleri.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

// A person whose payslip is already computed: its premium base, days and paid leave.
TPersonelBilgisi &Hesaplanmis(TDonemBilgisi &d, Reel id, int tur, qint32 kanun, const char *matrah, int gun = 30)
{
    TPersonelBilgisi &p = d.Personel.Add();
    p.PersonelId = id;
    p.PersonelTuru = quint8(tur);
    p.KanunNo = kanun;
    p.Bordro.SSKPrimMatrahi = TutardanReel(TL(matrah));
    p.Bordro.GunSayisi = gun;
    return p;
}

TEST(PrimBelgeleri, OneDocumentPerKindAndLawInOrder)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    Hesaplanmis(d, 1, 1, 5510, "3000.00");
    Hesaplanmis(d, 2, 1, 5510, "3000.00");
    Hesaplanmis(d, 3, 1, 0, "2558.40");
    Hesaplanmis(d, 4, 0, 0, "9000.00");      // no document
    Hesaplanmis(d, 5, 1, 123456, "2558.40"); // a law past five digits keeps its kind
    Hesaplanmis(d, 6, 7, 0, "1279.20");
    AylikPrimBelgeleriniOlustur(o.Ortam, d);
    const TAylikPrimBelgeleri &b = d.AylikPrimBelgesi;
    ASSERT_EQ(b.Count(), 4);
    const QList<std::pair<int, int>> beklenen = {{1, 0}, {1, 5510}, {1, 123456}, {7, 0}};
    for (int i = 0; i < b.Count(); ++i)
        EXPECT_EQ(std::make_pair(int(b.Items(i).BelgeTuru), int(b.Items(i).KanunNo)), beklenen[i]) << i;
    EXPECT_EQ(b.Items(1).Sigortali.SigortaliSayisi, 2);
    EXPECT_EQ(b.Items(1).Sigortali.PrimOdemeGunSayisi, 60);
    EXPECT_EQ(b.Find(1, 123456), 2);
    // the document's persons are copies
    d.Personel.Items(0).AdiSoyadi = u"değişti"_s;
    EXPECT_NE(b.Items(1).Personeller.Items(0).AdiSoyadi, u"değişti");

    // the apprentice's document: sickness of apprentices, no unemployment branch
    const TAylikPrimTahakkuk &c = b.Items(3).Tahakkuk;
    EXPECT_FLOAT_EQ(c.Hastalik.PrimOrani, 0);
    EXPECT_EQ(c.Issizlik.PrimeEsasKazanc, 0);
    EXPECT_EQ(Kurus(c.IsKazalari.PrimTutari), u"25.58");
}

TEST(PrimBelgeleri, AccrualByBranchRoundedOncePerDocument)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &izinli = Hesaplanmis(d, 1, 1, 0, "3000.00");
    izinli.Bordro.UcretliIzinUcreti = 500;
    izinli.Bordro.UcretliIzinGunSayisi = 5;
    // three bases whose premiums round up each alone but not together
    for (Reel id : {2, 3, 4})
        Hesaplanmis(d, id, 1, 0, "100.10");
    AylikPrimBelgeleriniOlustur(o.Ortam, d);
    ASSERT_EQ(d.AylikPrimBelgesi.Count(), 1);
    const TAylikPrimBelgesi &b = d.AylikPrimBelgesi.Items(0);
    const TAylikPrimTahakkuk &a = b.Tahakkuk;
    EXPECT_EQ(Kurus(a.IsKazalari.PrimeEsasKazanc), u"2800.30") << "paid leave is out of the work-accident base";
    EXPECT_EQ(Kurus(a.Hastalik.PrimeEsasKazanc), u"3300.30");
    EXPECT_EQ(Kurus(a.Malulluk.PrimeEsasKazanc), u"3300.30");
    EXPECT_EQ(Kurus(a.Issizlik.PrimeEsasKazanc), u"3300.30");
    // 300.30 x 12.5 % person by person would give 3 x 12.51 on top of 375.00; the document rounds 412.5375 once
    EXPECT_EQ(Kurus(a.Hastalik.PrimTutari), u"412.54");
    EXPECT_EQ(Kurus(a.IsKazalari.PrimTutari), u"56.01");
    EXPECT_EQ(Kurus(a.Malulluk.PrimTutari), u"660.06");
    EXPECT_EQ(Kurus(a.Issizlik.PrimTutari), u"99.01");
    EXPECT_EQ(a.Analik.PrimeEsasKazanc, 0) << "no maternity branch from 2009";
    EXPECT_EQ(a.Analik.PrimTutari, 0);
    EXPECT_EQ(Kurus(a.ToplamPrim), u"1227.62");
    EXPECT_EQ(b.Sigortali.AyIcindeUcretliIzinKullananSayisi, 1);
    EXPECT_EQ(b.Sigortali.AyIcindeUcretliIzinGunSayisi, 5);
    EXPECT_EQ(Kurus(b.Sigortali.AyIcindeUcretliIzinUcreti), u"500.00");

    const TAylikPrimBelgeleriToplamlari t = d.AylikPrimBelgesi.Toplamlar();
    EXPECT_EQ(t.Matrah, TL("2800.30"));
    EXPECT_EQ(t.Issizlik, TL("99.01"));
    EXPECT_EQ(t.Prim, TL("1128.61"));
}

TEST(PrimBelgeleri, MaternityIsChargedOnlyUpTo2008)
{
    const TParametreDosyasi dosya({"ANALIK_PRIMI_YOK\t2009-01-01\t1\t"});
    const TBordroParametreleri prm = TBordroParametreleri::Oku(dosya.Yol());
    for (int yil : {2008, 2009}) {
        THesapOrtami o;
        o.Yil = o.Baglam.Yil = yil;
        o.Parametreler = &prm;
        TDonemBilgisi d;
        d.Donem = QDate(yil, 6, 1);
        d.DonemSonu = QDate(yil, 6, 30);
        d.Tanimlar.Prim_Analik.Yukle(0, 1);
        Hesaplanmis(d, 1, 1, 0, "1000.00");
        AylikPrimBelgeleriniOlustur(o, d);
        const TAylikPrimTahakkuk &a = d.AylikPrimBelgesi.Items(0).Tahakkuk;
        EXPECT_EQ(Kurus(a.Analik.PrimTutari), yil == 2008 ? u"10.00"_s : u"0.00"_s) << yil;
        EXPECT_EQ(Kurus(a.ToplamPrim), yil == 2008 ? u"10.00"_s : u"0.00"_s) << yil;
        TPersonelBilgisi p;
        p.PersonelTuru = 1;
        EXPECT_FLOAT_EQ(float(PrimOranlariniBelirle(o, d, p, false).Isveren), yil == 2008 ? 1 : 0) << yil;
    }
}

TEST(PrimBelgeleri, HiresLeaversAndUnpaidLeaveAreCounted)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &a = Hesaplanmis(d, 1, 1, 0, "2558.40", 16);
    a.IseGirisTarihi = QDate(2019, 3, 5);
    a.IstenCikisTarihi = QDate(2019, 3, 20);
    TPersonelBilgisi &b = Hesaplanmis(d, 2, 1, 0, "2558.40", 20);
    b.IseGirisTarihi = QDate(2018, 3, 5);
    b.Bordro.UcretsizIzinGunSayisi = 10;
    AylikPrimBelgeleriniOlustur(o.Ortam, d);
    const TAylikPrimSigortali &s = d.AylikPrimBelgesi.Items(0).Sigortali;
    EXPECT_EQ(s.AyIcindeGirenSayisi, 1);
    EXPECT_EQ(s.AyIcindeCikanSayisi, 1);
    EXPECT_EQ(s.AyIcindeUcretsizIzinKullananSayisi, 1);
    EXPECT_EQ(s.AyIcindeUcretsizIzinGunSayisi, 10);
    EXPECT_EQ(s.PrimOdemeGunSayisi, 36);
}

TEST(PrimBelgeleri, PremiumTotalsAddTheRoundedPayslipsOfAllSelectedPersons)
{
    TDonemBilgisi d;
    for (int tur : {1, 0}) {
        TPersonelBilgisi &p = Hesaplanmis(d, tur + 1, tur, 0, "1");
        p.Bordro.SSKPrimiIsci = Reel(10.005L);
        p.Bordro.SSKPrimiIsveren = Reel(20.004L);
        p.Bordro.IssizlikIsci = 1;
        p.Bordro.IssizlikIsveren = 2;
    }
    d.DigerPersoneller.Add().Bordro.SSKPrimiIsci = 1000;
    BordroPrimToplamlariniHesapla(d, 2019);
    EXPECT_EQ(Kurus(d.BordroPrimToplamlari.IsciPrimi), u"20.02") << "kind 0 counts in the totals";
    EXPECT_EQ(Kurus(d.BordroPrimToplamlari.IsverenPrimi), u"40.00");
    EXPECT_EQ(Kurus(d.BordroPrimToplamlari.IsciIssizlikKesintisi), u"2.00");
    EXPECT_EQ(Kurus(d.BordroPrimToplamlari.IsverenIssizlikKesintisi), u"4.00");
    d.BordroPrimToplamlari.Clear();
    EXPECT_EQ(d.BordroPrimToplamlari.IsciPrimi, 0);
}

TEST(Isgucu, KindsCountersAndTheCarry)
{
    struct Durum
    {
        const char *calismaSekli;
        quint8 statu, sureklilik;
        TIsgucuTurleri beklenen;
    } durumlar[] = {
        {"", 0, 0, igtBelirsiz},
        {"Belirli", 0, 1, igtBelirli},
        {"PART-TIME", 0, 0, TIsgucuTurleri(igtKismi) | igtBelirsiz},
        {"Partİ", 2, 0, TIsgucuTurleri(igtKismi) | igtOzurlu},
        {"", 1, 1, igtHukumlu},
        {"", 3, 0, igtTerorMagduru},
    };
    for (const Durum &c : durumlar) {
        TPersonelBilgisi p;
        p.CalismaSekli = QString::fromUtf8(c.calismaSekli);
        p.PersonelStatusu = c.statu;
        p.CalismaSurekliligi = c.sureklilik;
        IsgucuTurleriniBelirle(p);
        EXPECT_EQ(p.IsgucuTuru, c.beklenen) << c.calismaSekli << int(c.statu);
    }

    TIsgucuBilgisi g;
    TPersonelBilgisi gelenGiden;
    gelenGiden.TarihOlaylari = TTarihOlaylari(toCalisiyor) | toGiris | toCikis;
    gelenGiden.IsgucuTuru = igtBelirsiz;
    IsgucunuSay(g, gelenGiden);
    EXPECT_EQ(g.BelirsizSureli.Giris_Erkek, 1);
    EXPECT_EQ(g.BelirsizSureli.Cikis_Erkek, 1);
    EXPECT_EQ(g.BelirsizSureli.Aysonu_Erkek, 0) << "hired and gone in the month: not at month end";

    TPersonelBilgisi kismi;
    kismi.Cinsiyeti = 1;
    kismi.PersonelTuru = 4;
    kismi.TarihOlaylari = toCalisiyor;
    kismi.IsgucuTuru = TIsgucuTurleri(igtKismi) | igtOzurlu;
    IsgucunuSay(g, kismi);
    EXPECT_EQ(g.KismiZamanli.Aysonu_Kadin, 1);
    EXPECT_EQ(g.Ozurlu.Aysonu_Kadin, 0) << "a part-time person counts as part-time only";
    EXPECT_EQ(g.YerAlti.Aysonu_Kadin, 1);

    TPersonelBilgisi on4;
    on4.MuhtasarUcretTuru = 14;
    on4.TarihOlaylari = toCalisiyor;
    TIsgucuDetayi detay;
    IsgucuSayaclariniArtir(on4, detay);
    EXPECT_EQ(detay.Aysonu_Erkek, 0);

    TIsgucuBilgisi sonraki;
    IsgucuDevriniAl(sonraki, &g);
    EXPECT_EQ(sonraki.KismiZamanli.OncekiDonem_Kadin, 1);
    EXPECT_EQ(sonraki.YerAlti.OncekiDonem_Kadin, 0) << "underground is not carried";
    IsgucuDevriniAl(sonraki, nullptr);
    EXPECT_EQ(sonraki.KismiZamanli.OncekiDonem_Kadin, 0);
}

} // namespace
