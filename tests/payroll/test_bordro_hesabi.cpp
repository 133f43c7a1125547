// The payslip from gross to net on the 2019 parameters of the shipped dated file, the premium base's floor and
// ceiling by insurance kind, the tariff at its bounds, the allowance's year rules and caps, the private pension,
// and the errors: no parameters, a period without its day count, an overtime line without hours.

#include "common/ProgramKlasorleri.h"
#include "payroll/BordroHesabi.h"
#include "payroll/BordroParametreleri.h"
#include "tests/payroll/BordroOrnekleri.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

TEST(Bordro, The2019MinimumWagePayslipFromGrossToNet)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &p = o.Personel(d, 1, "2558.40");
    const auto [brut, net] = PersonelHesapla(o.Ortam, d, p, false);
    const TUcretBordrosu &b = p.Bordro;
    EXPECT_EQ(Kurus(b.SSKPrimMatrahi), u"2558.40");
    EXPECT_EQ(Kurus(b.SSKPrimiIsci), u"358.18");
    EXPECT_EQ(Kurus(b.IssizlikIsci), u"25.58");
    EXPECT_EQ(Kurus(b.GVMatrahi), u"2174.64");
    EXPECT_EQ(Kurus(b.GV), u"326.20");
    EXPECT_EQ(Kurus(b.DV), u"19.42");
    EXPECT_EQ(Kurus(b.KesintilerToplami), u"729.38");
    EXPECT_EQ(Kurus(b.NetUcret), u"1829.02");
    EXPECT_EQ(Kurus(b.SSKPrimiIsveren), u"524.47");
    EXPECT_EQ(Kurus(b.IssizlikIsveren), u"51.17");
    EXPECT_EQ(brut, TL("2558.40"));
    EXPECT_EQ(net, TL("1829.02"));
    EXPECT_EQ(b.PrimeEsasUcret, TL("2558.40"));
    EXPECT_TRUE(o.Mesajlar.isEmpty()) << o.Mesajlar.join(u'\n').toStdString();
}

TEST(Bordro, PremiumBaseByInsuranceKindBetweenFloorAndCeiling)
{
    struct Durum
    {
        const char *brut;
        int tur;
        const char *matrah;
    } durumlar[] = {
        {"25000.00", 1, "19188.00"},                            // the ceiling of 30 days
        {"2558.40", 7, "1279.20"},                              // apprentices: half the floor whatever the pay
        {"2558.40", 20, "5116.80"},                             // twice the floor
        {"2558.40", 0, "0.00"},      {"1000.00", 1, "2558.40"}, // below the floor
    };
    for (const Durum &c : durumlar) {
        TOrnekBordro o(2019);
        TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
        TPersonelBilgisi &p = o.Personel(d, 1, c.brut, c.tur);
        PersonelBordrosunuHesapla(o.Ortam, d, p, false);
        EXPECT_EQ(Kurus(p.Bordro.SSKPrimMatrahi), QString::fromLatin1(c.matrah)) << c.brut << " kind " << c.tur;
    }
}

TEST(Bordro, InsuranceBranchesOfEveryKind)
{
    // work accident, maternity, sickness, invalidity, SGDP, unemployment
    const TSigortaKollari hepsi{true, true, true, true, false, true}, hic{};
    auto beklenen = [&](int tur) -> TSigortaKollari {
        switch (tur) {
        case 2:
            return {true, false, false, false, true, false};
        case 7:
            return {true, false, true, false, false, false};
        case 11:
            return {true, false, false, false, false, false};
        case 13:
        case 16:
            return {true, true, true, true, false, false};
        case 17:
        case 18:
            return {false, false, false, true, false, false};
        case 19:
            return {true, true, true, false, false, false};
        }
        const QList<int> tam = {1,  3,  4,  5,  6,  14, 15, 20, 21, 22, 23, 24, 25, 28,
                                29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 41, 90, 91, 92};
        return tam.contains(tur) ? hepsi : hic;
    };
    for (int tur = 0; tur <= 99; ++tur)
        EXPECT_EQ(SigortaKollariniBelirle(tur), beklenen(tur)) << "kind " << tur;
}

TEST(Bordro, RatesOfKindsWithoutTheUsualBranches)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    struct Durum
    {
        int tur;
        double isci, isveren, issizlik;
    } durumlar[] = {
        {18, 0, 11, 0},    // no worker premium, the employer's invalidity rate
        {2, 7.5, 24.5, 0}, // SGDP in place of sickness and invalidity
        {1, 14, 20.5, 1},
    };
    for (const Durum &c : durumlar) {
        TPersonelBilgisi p;
        p.PersonelTuru = quint8(c.tur);
        const TPrimOranlari r = PrimOranlariniBelirle(o.Ortam, d, p, false);
        EXPECT_DOUBLE_EQ(double(r.Isci), c.isci) << c.tur;
        EXPECT_DOUBLE_EQ(double(r.Isveren), c.isveren) << c.tur;
        EXPECT_DOUBLE_EQ(double(r.IsciIssizlik), c.issizlik) << c.tur;
    }
}

TEST(Bordro, TariffAtItsBounds)
{
    TDonemselTanimlar t;
    t.GVDilimi_1.Bitis = 18000;
    t.GVDilimi_1.Oran = 15;
    t.GVDilimi_2.Bitis = 40000;
    t.GVDilimi_2.Oran = 20;
    Reel alttaki = 0;
    for (int n = 1; n <= 6; ++n) {
        t.Dilim(n).Baslangic = n == 1 ? 0 : t.Dilim(n - 1).Bitis;
        alttaki = DilimVergisiniHesapla(t.Dilim(n), alttaki, 2019);
    }
    EXPECT_EQ(Kurus(t.GVDilimi_2.KumulatifVergi), u"2700.00");
    // a month taking the base from 17,500 to 19,000 across the bound
    EXPECT_EQ(Kurus(KumulatifGelirVergisi(t, 19000, 2019) - KumulatifGelirVergisi(t, 17500, 2019)), u"275.00");
    // on the bound: still the lower bracket
    EXPECT_TRUE(DilimdeMi(t.GVDilimi_1, 18000, 2019));
    EXPECT_EQ(Kurus(KumulatifGelirVergisi(t, 18000, 2019)), u"2700.00");
    // half a kuruş above it: no bracket by the unit rule, taxed in the next one and not at 0
    EXPECT_FALSE(DilimdeMi(t.GVDilimi_2, Reel(18000.005L), 2019));
    EXPECT_NEAR(double(KumulatifGelirVergisi(t, Reel(18000.005L), 2019)), 2700.001, 1e-9);

    // the year's tariff of four brackets and two empty ones: the empty ones take nothing
    TOrnekBordro o(2019);
    const TDonemselTanimlar &y = o.Donem(QDate(2019, 1, 1)).Tanimlar;
    EXPECT_NEAR(double(KumulatifGelirVergisi(y, Reel(18000.005L), 2019)), 2700.001, 1e-9);
    EXPECT_EQ(Kurus(KumulatifGelirVergisi(y, 150000, 2019)), u"36960.00");
    EXPECT_EQ(KumulatifGelirVergisi(y, 0, 2019), 0);
}

TEST(Bordro, AllowanceYearRulesTopUpToTheMinimumNet)
{
    const TParametreDosyasi dosya({"AGI_ASGARI_NET_AYLIK\t2016-01-01\t1300.99\t", "AGI_ASGARI_NET_GUNLUK\t2016-01-01\t"
                                                                                  "43.3663333333\t"});
    const TBordroParametreleri prm = TBordroParametreleri::Oku(dosya.Yol());
    struct Durum
    {
        int ay;
        const char *beklenen;
    } durumlar[] = {{10, "150.99"}, {12, "150.99"}, {9, "100.00"}};
    for (const Durum &c : durumlar) {
        THesapOrtami o;
        o.Yil = o.Baglam.Yil = 2016;
        o.Parametreler = &prm;
        TDonemBilgisi d;
        d.Donem = QDate(2016, c.ay, 1);
        TPersonelBilgisi p;
        p.AsgariGecimIndirimi = true;
        TUcretBordrosu &b = p.Bordro;
        b.GunSayisi = 30;
        b.OzelGiderInd = 100;
        b.NetUcret = 1100;
        b.DigerKesintiler = 50;
        AgiYilKurallariniUygula(o, d, p, b);
        EXPECT_EQ(Kurus(b.OzelGiderInd), QString::fromLatin1(c.beklenen)) << "month " << c.ay;
    }
}

TEST(Bordro, The2017AllowanceShortfallIsKeptInSeptemberAndPaidFromNovember)
{
    const TBordroParametreleri &prm = TBordroParametreleri::Yuklu();
    THesapOrtami o;
    o.Yil = o.Baglam.Yil = 2017;
    o.Parametreler = &prm;
    TPersonelBilgisi p;
    p.AsgariGecimEs = true;
    TDonemBilgisi eylul;
    eylul.Donem = QDate(2017, 9, 1);
    TUcretBordrosu &b = p.Bordro;
    b.GunSayisi = 30;
    b.OzelGiderInd = 100;
    b.NetUcret = 1200;
    AgiYilKurallariniUygula(o, eylul, p, b);
    EXPECT_EQ(Kurus(b.OzelGiderInd), u"100.00") << "September keeps the allowance";
    EXPECT_EQ(b.OlmasiGerekenAgi2017, TL("204.06"));
    EXPECT_EQ(b.AgiFarki2017, TL("104.06"));
    EXPECT_EQ(b.KumulatifAgiFarki2017, TL("104.06"));

    TDonemBilgisi kasim;
    kasim.Donem = QDate(2017, 11, 1);
    b.OzelGiderInd = 100;
    b.GV = 150;
    AgiYilKurallariniUygula(o, kasim, p, b);
    // the month's due 204.06 and the shortfall 104.06, capped by the month's tax; the rest stays for later
    EXPECT_EQ(Kurus(b.OzelGiderInd), u"150.00");
    EXPECT_EQ(b.OlmasiGerekenAgi2017, TL("308.12"));
    EXPECT_EQ(b.KumulatifAgiFarki2017, TL("158.12"));
}

TEST(Bordro, FromSeptember2018TheAllowanceTopsUpToTheJanuaryNetAgainstTheAverage)
{
    const TBordroParametreleri &prm = TBordroParametreleri::Yuklu();
    struct Durum
    {
        QDate giris;
        const char *kumulatif;
        int gun;
        const char *beklenen;
    } durumlar[] = {
        {{2018, 5, 2}, "3600.00", 30, "300.00"}, // two earlier months averaging 1,800.00
        {{2019, 2, 1}, "2100.00", 30, "100.00"}, // hired in February: one earlier month, above the January net
        {{2018, 5, 2}, "3600.00", 29, "100.00"}, // not a full month
    };
    for (const Durum &c : durumlar) {
        THesapOrtami o;
        o.Yil = o.Baglam.Yil = 2019;
        o.Parametreler = &prm;
        TDonemBilgisi d;
        d.Donem = QDate(2019, 3, 1);
        TPersonelBilgisi p;
        p.AsgariGecimIndirimi = true;
        p.IseGirisTarihi = c.giris;
        p.OcakAsgariUcretliNeti = TL("2000.00");
        TUcretBordrosu &b = p.Bordro;
        b.GunSayisi = c.gun;
        b.OzelGiderInd = 100;
        b.NetUcret = 1700;
        b.IlaveAgiyeEsasKumulatifUcret = TutardanReel(TL(c.kumulatif));
        AgiYilKurallariniUygula(o, d, p, b);
        EXPECT_EQ(Kurus(b.OzelGiderInd), QString::fromLatin1(c.beklenen)) << c.kumulatif << " " << c.gun;
    }
}

TEST(Bordro, SubjectAmountsWithExemptionsPerDayAndDisability)
{
    TOrnekBordro o(2019);
    TUcretTanimi &yemek = o.Tanimlar.Add();
    yemek.UcretId = 60;
    yemek.Muafasan_Prim = true;
    yemek.MuafTuru_Prim = 1;
    yemek.PrimMuafiyetTutari = 10;
    yemek.MuafAsan_GV = true;
    yemek.MuafTuru_Vergi = 1;
    yemek.VergiMuafiyetTutari = 15;
    yemek.TamUcret_DV = true;
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &p = o.Personel(d, 1, "3000.00");
    p.Bordro.GunSayisi = 20;
    p.SakatlikIndirimi = 2;
    TUcretBilgisi &l = p.Ucret.Add();
    l.UcretId = 60;
    l.GunSayisi = 22;
    l.ToplamUcret = 400;
    l.TanimBagla(&yemek);
    PersonelBordrosunuHesapla(o.Ortam, d, p, false);
    const TUcretBordrosu &b = p.Bordro;
    // premium: the line's 22 days exempt at 10.00; tax: the payslip's 20 days at 15.00
    EXPECT_EQ(Kurus(b.SSKMatrahi), u"3180.00");
    EXPECT_EQ(Kurus(b.GVyeTabiSSKMatrahi), u"3100.00");
    EXPECT_EQ(Kurus(b.DVneTabiSSKMatrahi), u"3400.00");
    EXPECT_EQ(Kurus(b.SosyalYardimveDigerOdemeler), u"400.00");
    // the second degree's monthly 650.00 for 20 of 30 days
    EXPECT_EQ(Kurus(b.SakatlikIndirimi), u"433.33");
    EXPECT_EQ(AsilUcretSirasi(p), 0);
    TPersonelBilgisi bos;
    EXPECT_EQ(AsilUcretSirasi(bos), -1);
    TUcretTanimi asilSayilan;
    asilSayilan.AsilUcret = true;
    bos.Ucret.Add().UcretId = 9;
    bos.Ucret.Add().TanimBagla(&asilSayilan);
    EXPECT_EQ(AsilUcretSirasi(bos), 1);
}

TEST(Bordro, AllowanceMinimumNetOfAPartialMonthAndOfAYearWithoutRows)
{
    const TBordroParametreleri &prm = TBordroParametreleri::Yuklu();
    EXPECT_EQ(Kurus(*AgiAsgariNet(prm, QDate(2017, 5, 1), 20, 2017)), u"936.04");
    EXPECT_EQ(Kurus(*AgiAsgariNet(prm, QDate(2017, 5, 1), 30, 2017)), u"1404.06");
    EXPECT_EQ(Kurus(*AgiAsgariNet(prm, QDate(2018, 7, 1), 30, 2018)), u"1603.12");
    EXPECT_FALSE(AgiAsgariNet(prm, QDate(2018, 9, 1), 30, 2018)) << "the 2018 figure ends on 1 September";
    EXPECT_FALSE(AgiAsgariNet(prm, QDate(2019, 7, 1), 30, 2019));

    // a file without 2017 gives 2017 no rule, though 2016 and 2018 have theirs
    const TParametreDosyasi dosya(
        {"AGI_ASGARI_NET_AYLIK\t2016-01-01\t1300.99\t", "AGI_ASGARI_NET_AYLIK\t2018-01-01\t1603.12\t"});
    const TBordroParametreleri eksik = TBordroParametreleri::Oku(dosya.Yol());
    EXPECT_FALSE(AgiAsgariNet(eksik, QDate(2017, 11, 1), 30, 2017));
    THesapOrtami o;
    o.Yil = o.Baglam.Yil = 2017;
    o.Parametreler = &eksik;
    TDonemBilgisi d;
    d.Donem = QDate(2017, 11, 1);
    TPersonelBilgisi p;
    p.AsgariGecimIndirimi = true;
    p.Bordro.GunSayisi = 30;
    p.Bordro.OzelGiderInd = 100;
    p.Bordro.NetUcret = 1000;
    AgiYilKurallariniUygula(o, d, p, p.Bordro);
    EXPECT_EQ(Kurus(p.Bordro.OzelGiderInd), u"100.00");
    EXPECT_EQ(p.Bordro.OlmasiGerekenAgi2017, Currency());
}

TEST(Bordro, AllowanceIsCappedByTheMonthsTaxAndTheJanuaryTax)
{
    struct Durum
    {
        const char *agi, *ocakGV, *beklenen;
    } durumlar[] = {
        {"500.00", "1000.00", "326.20"}, // the month's tax
        {"200.00", "150.00", "150.00"},  // the January minimum-wage tax
        {"100.00", "1000.00", "100.00"},
    };
    for (const Durum &c : durumlar) {
        TOrnekBordro o(2019);
        o.Ortam.AgiDestegiOlmadanHesapla = true;
        TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
        TPersonelBilgisi &p = o.Personel(d, 1, "2558.40");
        p.AsgariGecimIndirimi = true;
        p.Bordro.OzelGiderInd = TutardanReel(TL(c.agi));
        p.OcakAsgariUcretGV = TL(c.ocakGV);
        PersonelBordrosunuHesapla(o.Ortam, d, p, false);
        EXPECT_EQ(Kurus(p.Bordro.AsgariGecimIndirimi), QString::fromLatin1(c.beklenen)) << c.agi;
        EXPECT_EQ(Kurus(p.Bordro.NetUcret), Kurus(Reel(1829.02L) + p.Bordro.AsgariGecimIndirimi));
    }
}

TEST(Bordro, PrivatePensionIsCutToWholeUnits)
{
    TOrnekBordro o(2018);
    TDonemBilgisi &d = o.Donem(QDate(2018, 3, 1));
    TPersonelBilgisi &p = o.Personel(d, 1, "2030.50");
    p.BesKesintisi = true;
    PersonelBordrosunuHesapla(o.Ortam, d, p, false);
    EXPECT_EQ(Kurus(p.Bordro.SSKPrimMatrahi), u"2030.50");
    EXPECT_EQ(Kurus(p.Bordro.BesKesintiTutari), u"60.00");
}

TEST(Bordro, NetAgreedWagesLoseTheOtherDeductionsTwice)
{
    for (int tip : {0, 1, 2}) {
        TOrnekBordro o(2019);
        TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
        TPersonelBilgisi &p = o.Personel(d, 1, "2558.40");
        p.UcretTipi = quint8(tip);
        p.SendikaKesintisi = 20;
        PersonelBordrosunuHesapla(o.Ortam, d, p, false);
        // the union dues are in the deductions once and lower the tax base
        EXPECT_EQ(Kurus(p.Bordro.DigerKesintiler), u"20.00");
        const Reel ikinci = tip == 0 ? 0 : 20;
        EXPECT_EQ(Kurus(p.Bordro.NetUcret), Kurus(p.Bordro.ToplamUcret - p.Bordro.KesintilerToplami - ikinci)) << tip;
    }
}

TEST(Bordro, OnTheMinimumWageOnlyBaseLinesCount)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &p = o.Personel(d, 1, "9000.00");
    TUcretBilgisi &prim = p.Ucret.Add();
    prim.UcretId = 50;
    prim.ToplamUcret = 700;
    p.AsgariUcreteGoreBordro.GunSayisi = 12;
    PersonelBordrosunuHesapla(o.Ortam, d, p, true);
    const TUcretBordrosu &b = p.AsgariUcreteGoreBordro;
    EXPECT_EQ(b.GunSayisi, 30);
    EXPECT_EQ(Kurus(b.ToplamUcret), u"2558.40");
    EXPECT_EQ(Kurus(b.NetUcret), u"1829.02");
    // a line without a definition is a bonus-like payment
    EXPECT_EQ(b.PrimeEsasIkramiye, TL("700.00"));
}

TEST(Bordro, OvertimeWithoutHoursIsReportedOnceAndThePayslipStillComputed)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &p = o.Personel(d, 7, "3000.00");
    p.AdiSoyadi = QStringLiteral("Ayşe Yılmaz");
    TUcretBilgisi &bos = p.Ucret.Add();
    bos.UcretId = 3;
    bos.GunSayisi = 0;
    bos.TanimBagla(o.Tanimlar.FindID(3));
    TUcretBilgisi &mesai = p.Ucret.Add();
    mesai.UcretId = 4;
    mesai.GunSayisi = 10;
    mesai.TanimBagla(o.Tanimlar.FindID(4));
    PersonelBordrosunuHesapla(o.Ortam, d, p, false);
    ASSERT_EQ(o.Mesajlar.size(), 1);
    EXPECT_EQ(o.Mesajlar[0], u"HATA: \"Ayşe Yılmaz(7)\" isimli personelde hatalı ücret tanımları tespit edildi. Asıl "
                             "ücret ve fazla mesai ücretlerini kontrol ediniz. ");
    // weekend hours: 3000 / 30 days / 7.5 hours x 2 = 26.67 an hour
    EXPECT_EQ(Kurus(mesai.BirimUcret), u"26.67");
    EXPECT_EQ(Kurus(p.Bordro.FazlaMesai), u"266.70");
    EXPECT_EQ(Kurus(p.Bordro.ToplamUcret), u"3266.70");
    EXPECT_GT(p.Bordro.NetUcret, 0);
}

TEST(Bordro, APeriodWithoutItsDayCountIsNotComputed)
{
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    d.Tanimlar.SSKGunSayisi = 0;
    TPersonelBilgisi &p = o.Personel(d, 1, "2558.40");
    try {
        PersonelBordrosunuHesapla(o.Ortam, d, p, false);
        FAIL() << "computed without a day count";
    } catch (const TBordroHatasi &h) {
        EXPECT_TRUE(h.Mesaj().contains(u"2019/03 dönemine ait")) << h.what();
        EXPECT_TRUE(h.Mesaj().contains(u"S.S.K.Gün sayısı")) << h.what();
    }
    EXPECT_EQ(p.Bordro.NetUcret, 0);
}

TEST(BordroParametreleri, AMissingOrDamagedFileIsAnErrorNamingIt)
{
    const TParametreDosyasi iyi({"# yorum", "", "YIL_ASGARI_UCRET\t2019-01-01\t2558.40\tResmî Gazete"});
    EXPECT_EQ(TBordroParametreleri::Oku(iyi.Yol()).Kaynak(u"YIL_ASGARI_UCRET"_s, QDate(2019, 6, 1)), u"Resmî Gazete");
    struct Durum
    {
        QStringList satirlar;
        const char *parca;
    } durumlar[] = {
        {{"YIL_ASGARI_UCRET\t2019-01-01\t2558.40"}, "satır 1: dört sütun"}, // a line cut short
        {{"# a", "YIL_ASGARI_UCRET\t2019-13-01\t2558.40\t"}, "satır 2: başlangıç tarihi"},
        {{"YIL_ASGARI_UCRET\t2019-01-01\t2.558,40\t"}, "değer sayı değil"},
        {{"A\t2019-01-01\t1\t", "A\t2019-01-01\t2\t"}, "aynı tarihli ikinci satırı"},
        {{"# yalnız yorum"}, "boş"},
    };
    for (const Durum &c : durumlar) {
        const TParametreDosyasi f(c.satirlar, QStringLiteral("BordroParametreleri.txt"));
        try {
            TBordroParametreleri::Oku(f.Yol());
            ADD_FAILURE() << "read: " << c.parca;
        } catch (const TBordroHatasi &h) {
            EXPECT_TRUE(h.Mesaj().contains(QString::fromUtf8(c.parca))) << h.what();
            EXPECT_TRUE(h.Mesaj().contains(u"BordroParametreleri.txt")) << h.what();
        }
    }
    const QString yok = QDir(QDir::tempPath()).filePath(u"olmayan-klasor/BordroParametreleri.txt"_s);
    try {
        TBordroParametreleri::Oku(yok);
        ADD_FAILURE() << "read a missing file";
    } catch (const TBordroHatasi &h) {
        EXPECT_TRUE(h.Mesaj().startsWith(u"Bordro parametreleri dosyası bulunamadı: "_s + yok)) << h.what();
    }
}

TEST(BordroParametreleri, WithoutTheShippedFileNoPayslipIsComputed)
{
    TCalismaBaglami baglam;
    baglam.FirmaKodu = u"B1"_s;
    baglam.Yil = 2019;
    TUcretTanimlari tanimlar;
    EXPECT_EQ(THesapOrtami::Hazirla(baglam, &tanimlar).Parametreler, &TBordroParametreleri::Yuklu());

    const QString eski = ProgramVeriKlasoru();
    QTemporaryDir bosKlasor;
    ProgramVeriKlasoruAta(bosKlasor.path());
    try {
        THesapOrtami::Hazirla(baglam, &tanimlar);
        ADD_FAILURE() << "prepared without the file";
    } catch (const TBordroHatasi &h) {
        EXPECT_TRUE(h.Mesaj().contains(u"kodlar/BordroParametreleri.txt"_s)) << h.what();
    }
    ProgramVeriKlasoruAta(eski);

    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &p = o.Personel(d, 1, "2558.40");
    o.Ortam.Parametreler = nullptr;
    EXPECT_THROW(PersonelBordrosunuHesapla(o.Ortam, d, p, false), TBordroHatasi);
    EXPECT_EQ(p.Bordro.NetUcret, 0);
    EXPECT_EQ(p.Bordro.ToplamUcret, 0);
}

TEST(BordroParametreleri, ValuesHoldFromTheirDayUntilTheNextRow)
{
    const TParametreDosyasi f(
        {"K\t2013-09-01\t2\t", "K\t2020-01-01\t-\t", "K\t2021-01-01\t3\t", "YIL_X\t2018-01-01\t5\t"});
    const TBordroParametreleri p = TBordroParametreleri::Oku(f.Yol());
    EXPECT_FALSE(p.Deger(u"K"_s, QDate(2013, 8, 31)));
    EXPECT_EQ(p.Deger(u"K"_s, QDate(2013, 9, 1)), Reel(2));
    EXPECT_EQ(p.Deger(u"K"_s, QDate(2019, 12, 31)), Reel(2));
    EXPECT_FALSE(p.Deger(u"K"_s, QDate(2020, 6, 1))) << "\"-\" ends the rule";
    EXPECT_EQ(p.Deger(u"K"_s, QDate(2021, 6, 1)), Reel(3));
    EXPECT_EQ(p.Deger(u"YIL_X"_s, QDate(2018, 12, 31)), Reel(5));
    EXPECT_FALSE(p.Deger(u"YIL_X"_s, QDate(2019, 1, 1))) << "a year's value stays in its year";
    EXPECT_FALSE(p.Deger(u"YOK"_s, QDate(2019, 1, 1)));
}

TEST(BordroParametreleri, TheShippedFileHoldsTheRulesAndTheYearsItCovers)
{
    const TBordroParametreleri &p = TBordroParametreleri::Yuklu();
    EXPECT_EQ(p.Deger(Parametre::IsKazasiIsverenOrani, QDate(2017, 1, 1)), Reel(2));
    EXPECT_TRUE(AnalikPrimiAlinir(p, QDate(2008, 12, 1)));
    EXPECT_FALSE(AnalikPrimiAlinir(p, QDate(2009, 1, 1)));
    EXPECT_EQ(p.Deger(Parametre::UcuncuCocukOrani, QDate(2015, 5, 1)), Reel(10));
    EXPECT_FALSE(p.Deger(Parametre::UcuncuCocukOrani, QDate(2015, 4, 30)));
    for (int yil : {2017, 2018, 2019}) {
        TDonemselTanimlar t;
        ASSERT_TRUE(YilinVarsayilanTanimlari(p, QDate(yil, 1, 1), yil, t)) << yil;
        EXPECT_EQ(t.SSKGunSayisi, 30);
        EXPECT_EQ(t.AsgariUcret, t.SSKPrimineEsasTaban);
        EXPECT_FLOAT_EQ(t.Prim_Malulluk.Toplam, 20);
    }
    TDonemselTanimlar t;
    EXPECT_FALSE(YilinVarsayilanTanimlari(p, QDate(2016, 1, 1), 2016, t));
}

} // namespace
