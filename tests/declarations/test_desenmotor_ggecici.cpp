// The provisional income-tax return's computation and save checks on amounts alone: the profit chain, the tax of
// the year's rate, the previous periods, the 4325 reduction, the stamp duty, the income statement's computed
// codes and the order of the refusals.
#include "declarations/desen/GGeciciHesabi.h"
#include "records/kodlar/DilimliVergi.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/Servisler.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Currency's raw value counts ten-thousandths of a lira, so one kuruş is 100 raw units: TL(1234,
// 50) is raw 12345000.
Currency TL(qint64 lira, qint64 kurus = 0)
{
    return Currency::Tamsayi(lira) + Currency::HamDegerden(kurus * 100);
}

// Leaves the amounts at their defaults and fills only the tax callback. The callback is bound to
// 2019, the year of the fixture's tariff row; with another year the two would no longer match.
TGGeciciGirdisi girdi()
{
    TGGeciciGirdisi g;
    g.GeciciVergi = [](Currency matrah) { return UcretDisiGelirVergisiHesapla(2019, true, matrah); };
    return g;
}

// Replaces the rate tables through hooks on the shared KodlarServisleri() object, so the expected
// amounts rest on the rows given here. The hooks are emptied after each test; left in place, they
// would reach tests outside this fixture in the same process.
class GGeciciHesabi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The single row makes the tax a flat 15 %: a base of 10,000 gives 1,500.
        KodlarServisleri().GelirVergisiTarifesiKancasi = [] {
            return QList<TGelirVergisiTarifeSatiri>{{2019, TL(0), TL(0), 15}};
        };
        // Captured by value below, because the hook runs after SetUp has returned and a reference
        // to this local would dangle.
        const int buYil = QDate::currentDate().year();
        KodlarServisleri().DamgaVergisiKancasi = [buYil] {
            // This year's four amounts all differ, so a swapped code or a wrong count shows in the
            // sum.
            return QList<TDamgaVergisiSatiri>{{buYil, u"GGECICI"_s, TL(100)},
                                              {buYil, u"GGECICI_EK_GT"_s, TL(20)},
                                              {buYil, u"GGECICI_EK_IHO"_s, TL(7)},
                                              {buYil, u"GGECICI_EK_SM"_s, TL(3)},
                                              // another year's amounts are not today's
                                              {buYil - 1, u"GGECICI"_s, TL(90)}};
        };
    }
    void TearDown() override
    {
        KodlarServisleri().GelirVergisiTarifesiKancasi = {};
        KodlarServisleri().DamgaVergisiKancasi = {};
    }
};

} // namespace

// The profit chain: the profit and additions already hold the profit, so the profit is not counted twice.
TEST_F(GGeciciHesabi, TheProfitChain)
{
    // Seven inputs, then six expected results. The rows fill them by position, so moving a field
    // shifts every row; {} is a zero amount.
    struct Durum
    {
        const char *Ad;
        Currency TicariZarar, TicariKar, Yatirim, SmZarar, SmKar, Kkeg, GecmisZarar;
        Currency KarToplami, KarVeIlaveler, ZararToplami, Zarar, Kar, IndirimeEsas;
    };
    // The third row shows where each amount acts: the investment deduction lowers KarToplami
    // alone, 100 − 30 = 70, the additions give 100 + 5 = 105, and the past losses come off last,
    // 105 − 40 = 65. In the second row a loss of 80 against a profit of 50 leaves Zarar 30 and Kar
    // 0. In the last, 20 − 50 stops at 0 in KarToplami.
    const Durum durumlar[] = {
        {"profits and additions", {}, TL(100), {}, {}, TL(50), TL(10), {}, TL(150), TL(160), {}, {}, TL(160), TL(160)},
        {"a trade loss above the profit", TL(80), {}, {}, {}, TL(50), {}, {}, TL(50), TL(50), TL(80), TL(30), {}, {}},
        {"investment deduction and past losses",
         {},
         TL(100),
         TL(30),
         {},
         {},
         TL(5),
         TL(40),
         TL(70),
         TL(105),
         {},
         {},
         TL(105),
         TL(65)},
        {"a deduction above the profit", {}, TL(20), TL(50), {}, {}, {}, {}, {}, TL(20), {}, {}, TL(20), TL(20)},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TGGeciciGirdisi g = girdi();
        g.TicariKazancZarar = d.TicariZarar;
        g.TicariKazancKar = d.TicariKar;
        g.YatirimIndirimi = d.Yatirim;
        g.SerbestMeslekZarar = d.SmZarar;
        g.SerbestMeslekKar = d.SmKar;
        g.KanunenKabulEdilmeyenGiderler = d.Kkeg;
        g.MahsupGecmisYilZararlari = d.GecmisZarar;
        const TGGeciciSonucu s = GGeciciHesapla(g);
        EXPECT_EQ(s.KarToplami, d.KarToplami);
        EXPECT_EQ(s.KarVeIlavelerToplami, d.KarVeIlaveler);
        EXPECT_EQ(s.ZararToplami, d.ZararToplami);
        EXPECT_EQ(s.Zarar, d.Zarar);
        // DonemZarari repeats the net Zarar, not the gross ZararToplami: 30 and not 80 in the
        // second row.
        EXPECT_EQ(s.DonemZarari, d.Zarar);
        EXPECT_EQ(s.Kar, d.Kar);
        EXPECT_EQ(s.IndirimeEsasTutar, d.IndirimeEsas);
    }
}

// The base after the deductions, the tax at the year's rate and what the previous periods and withholdings leave.
TEST_F(GGeciciHesabi, TheTaxAndWhatIsLeftToPay)
{
    struct Durum
    {
        const char *Ad;
        Currency Kar, Indirim, Yatirim2005, Onceki, Tevkifat;
        Currency Matrah, Hesaplanan, OdenmesiGereken, MahsupToplami, Odenecek, Devreden, DevredenGV;
    };
    // In the fourth row, tax of 1,500 less 1,000 from earlier periods leaves 500 due; withholdings
    // of 800 cover it, so nothing is payable and 300 carries over. In the third, earlier tax of
    // 2,000 exceeds 1,500: the amount due stops at 0 and the surplus of 500 does not turn up in
    // Devreden.
    const Durum durumlar[] = {
        {"the year's rate", TL(10000), {}, {}, {}, {}, TL(10000), TL(1500), TL(1500), {}, TL(1500), {}, TL(1500)},
        {"deductions lower the base",
         TL(12000),
         TL(1500),
         TL(500),
         {},
         {},
         TL(10000),
         TL(1500),
         TL(1500),
         {},
         TL(1500),
         {},
         TL(1500)},
        {"the previous periods' tax above this one",
         TL(10000),
         {},
         {},
         TL(2000),
         {},
         TL(10000),
         TL(1500),
         {},
         TL(2000),
         {},
         {},
         TL(2000)},
        {"withholdings carried over",
         TL(10000),
         {},
         {},
         TL(1000),
         TL(800),
         TL(10000),
         TL(1500),
         TL(500),
         TL(1800),
         {},
         TL(300),
         TL(1500)},
        {"kuruş are kept",
         TL(1234, 50),
         {},
         {},
         {},
         {},
         TL(1234, 50),
         Currency::HamDegerden(1851750),
         Currency::HamDegerden(1851750),
         {},
         Currency::HamDegerden(1851750),
         {},
         Currency::HamDegerden(1851750)},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TGGeciciGirdisi g = girdi();
        g.TicariKazancKar = d.Kar;
        g.IndirimToplami = d.Indirim;
        g.YatirimIndirimi2005 = d.Yatirim2005;
        g.OncekiDonemdeHesaplanan = d.Onceki;
        g.MahsupTevkifatTutari = d.Tevkifat;
        const TGGeciciSonucu s = GGeciciHesapla(g);
        EXPECT_EQ(s.Matrah, d.Matrah);
        EXPECT_EQ(s.GeciciVergiMatrahi, d.Matrah);
        // The tax keeps four decimals: 15 % of 1,234.50 is 185.1750, raw 1851750, not rounded to
        // kuruş.
        EXPECT_EQ(s.Hesaplanan, d.Hesaplanan) << s.Hesaplanan.Ondalik();
        EXPECT_EQ(s.OdenmesiGereken, d.OdenmesiGereken);
        // Earlier periods' tax and withholdings together: 1,000 + 800 = 1,800 in the fourth row.
        EXPECT_EQ(s.MahsupTevkifatToplami, d.MahsupToplami);
        EXPECT_EQ(s.Odenecek, d.Odenecek);
        EXPECT_EQ(s.Devreden, d.Devreden);
        EXPECT_EQ(s.DevredenHesaplanGV, d.DevredenGV);
        // These inputs set neither a worker count nor Kanun4325Gorunur, so the reduction has to
        // stay out.
        EXPECT_FALSE(s.Kanun4325);
    }
}

TEST_F(GGeciciHesabi, The4325Reduction)
{
    // The rate in percent: 40 for 5 and for 10 workers, half a point more for each worker past
    // ten, and 60 at most. Twelve give 40 + 2 × 0.5 = 41, fifty give 40 + 40 × 0.5 = 60, and
    // eighty stay at 60. No workers give 0.
    const struct
    {
        int Isci;
        Currency Oran;
    } oranlar[] = {{0, {}}, {5, TL(40)}, {10, TL(40)}, {11, TL(40, 50)}, {12, TL(41)}, {50, TL(60)}, {80, TL(60)}};
    for (const auto &o : oranlar)
        EXPECT_EQ(Kanun4325IndirimOrani(Currency::Tamsayi(o.Isci)), o.Oran) << o.Isci;

    // profit 10,000 tax 1,500; half of the profit falls under the law, 12 workers: 750 × 41 % = 307.50 off
    TGGeciciGirdisi g = girdi();
    g.TicariKazancKar = TL(10000);
    g.OncekiDonemdeHesaplanan = TL(200);
    g.IsciSayisi = TL(12);
    g.IndirimeEsasKazanc = TL(5000);
    g.Kanun4325Gorunur = true;
    TGGeciciSonucu s = GGeciciHesapla(g);
    ASSERT_TRUE(s.Kanun4325);
    EXPECT_EQ(s.Kanun4325Matrah, TL(10000));
    EXPECT_EQ(s.Kanun4325MatrahaGoreHesaplanan, TL(1500));
    EXPECT_EQ(s.Kanun4325IndirimOrani, TL(41));
    EXPECT_EQ(s.Kanun4325KazancaIsabetEden, TL(750));
    EXPECT_EQ(s.Kanun4325Indirilecek, TL(307, 50));
    EXPECT_EQ(s.Kanun4325Hesaplanan, TL(1192, 50));
    EXPECT_EQ(s.Hesaplanan, TL(1192, 50));
    // The previous periods' tax comes off after the reduction: 1,192.50 − 200 = 992.50.
    EXPECT_EQ(s.OdenmesiGereken, TL(992, 50));
    // the larger of the previous and this period's tax is taken before the reduction
    EXPECT_EQ(s.DevredenHesaplanGV, TL(1500));

    // the page hidden by the version: nothing of the law, the flat-rate tax stays
    g.Kanun4325Gorunur = false;
    // Workers, base and earlier tax are unchanged, so the flag alone switches the reduction off.
    s = GGeciciHesapla(g);
    EXPECT_FALSE(s.Kanun4325);
    EXPECT_EQ(s.Kanun4325Indirilecek, Currency());
    EXPECT_EQ(s.Hesaplanan, TL(1500));
}

TEST_F(GGeciciHesabi, TheStampDutyOfTodaysYear)
{
    TGGeciciGirdisi g = girdi();
    g.TicariKazancKar = TL(100);
    g.Damga = BeyannameDamgaVergileriAl(QDate::currentDate().year());
    // The base amount plus each count times its extra: 100 + 2 × 20 + 7 = 147 and 100 + 20 + 2 × 3
    // = 126.
    const struct
    {
        int Unvan, Ozet, Sm;
        Currency Damga;
    } durumlar[] = {{0, 0, 0, TL(100)}, {2, 1, 0, TL(147)}, {1, 0, 2, TL(126)}};
    for (const auto &d : durumlar) {
        // g is reused between rows, so all three counts are set each time; one left out would keep
        // the previous row's value.
        g.UnvanSayisi = d.Unvan;
        g.IsletmeHesapOzetiSayisi = d.Ozet;
        g.SerbestMeslekSayisi = d.Sm;
        EXPECT_EQ(GGeciciHesapla(g).DamgaVergisi, d.Damga) << d.Unvan << " " << d.Ozet << " " << d.Sm;
    }
}

// Editing one line moves every total above it in one pass, rows in their order; the computed codes take no typing.
TEST(GGeciciGelirTablosu, OneEditUpdatesTheChainInOnePass)
{
    QList<TGelirTablosuSatiri> satirlar;
    for (int kod = 5001; kod <= 5053; ++kod)
        satirlar << TGelirTablosuSatiri{QString::number(kod), {}};
    // Returns a reference into the list, so the same lookup both enters and reads an amount. A
    // missing code throws and fails the test instead of passing for a zero line.
    auto deger = [&](int kod) -> Currency & {
        for (auto &s : satirlar)
            if (s.Kod == QString::number(kod))
                return s.Deger;
        throw std::logic_error("kod yok");
    };
    deger(5006) = TL(30);
    deger(5011) = TL(5);
    deger(5017) = TL(2);
    deger(5022) = TL(4);
    deger(5032) = TL(1);
    deger(5044) = TL(3);
    deger(5047) = TL(6);
    deger(5051) = TL(10);
    // This pass fills the totals before 5002 is entered. A total worked out ahead of one it
    // depends on would still show that old figure after the second pass.
    GelirTablosunuHesapla(satirlar);
    deger(5002) = TL(100);
    GelirTablosunuHesapla(satirlar);
    // Traced after the edit: 100 − 30 = 70 in 5009, − 5 = 65 in 5015, − 2 = 63 in 5020, + 4 − 1 =
    // 66 in 5042, + 3 − 6 = 63 in 5050, − 10 = 53 in 5052.
    const struct
    {
        int Kod;
        Currency Deger;
    } beklenen[] = {{5001, TL(100)}, {5005, TL(30)}, {5009, TL(70)}, {5010, TL(5)}, {5015, TL(65)},
                    {5016, TL(2)},   {5020, TL(63)}, {5021, TL(4)},  {5031, TL(1)}, {5042, TL(66)},
                    {5043, TL(3)},   {5046, TL(6)},  {5050, TL(63)}, {5052, TL(53)}};
    for (const auto &b : beklenen)
        EXPECT_EQ(deger(b.Kod), b.Deger) << b.Kod;

    int hesaplanan = 0;
    // Each true adds 1, so a code added to or dropped from the computed ones changes the count.
    for (const auto &s : satirlar)
        hesaplanan += GelirTablosuHesaplananKodMu(s.Kod);
    EXPECT_EQ(hesaplanan, 15);
    EXPECT_FALSE(GelirTablosuHesaplananKodMu(u"5002"_s));
}

TEST(GGeciciSatirlari, SummaryAndSelfEmploymentRows)
{
    Currency zarar, kar;
    // The first three amounts stand against the last three: 60 against 40 + 10 + 10 gives neither
    // profit nor loss. In the next call 100 + 0 + 5 − 60 = 45 is profit.
    IsletmeHesapOzetiHesapla(TL(10), TL(20), TL(30), TL(40), TL(10), TL(10), zarar, kar);
    EXPECT_EQ(zarar, Currency());
    EXPECT_EQ(kar, Currency());
    IsletmeHesapOzetiHesapla(TL(10), TL(20), TL(30), TL(100), {}, TL(5), zarar, kar);
    EXPECT_EQ(kar, TL(45));
    EXPECT_EQ(zarar, Currency());
    // The results come in the opposite order here, kar before zarar. kar still holds 45 from the
    // call above, so the zero expected below shows that the side without a result is written too.
    SerbestMeslekHesapla(TL(50), TL(80), kar, zarar);
    EXPECT_EQ(zarar, TL(30));
    EXPECT_EQ(kar, Currency());
}

// The first refusal only, in the order of the checks.
TEST(GGeciciKayitKontrolu, TheFirstRefusalInOrder)
{
    using K = TGGeciciKaydi;
    // A record that passes the checks the cases below break one at a time. Its book kind 2 needs
    // no summary row, unlike kind 1.
    auto temel = [] {
        K k;
        k.TicariKazancKar = TL(100);
        k.DefterTurleri = {{u"MERKEZ"_s, 2, TL(100)}};
        return k;
    };
    // Ayarla alters a fresh base record. No is 0 for refusals whose message is not checked for a
    // leading number.
    struct Durum
    {
        const char *Ad;
        std::function<void(K &)> Ayarla;
        int No;
        const char *Odak;
    };
    const QList<Durum> durumlar = {
        {"nothing entered", [](K &k) { k = K(); }, 1, "aticariKazanczarar"},
        {"trade loss and profit", [](K &k) { k.TicariKazancZarar = TL(5); }, 2, "aticariKazanczarar"},
        {"self-employment loss and profit",
         [](K &k) {
             // SerbestMeslekSayisi stays unset, as in the case refused with 34, yet 3 is the one
             // expected.
             k.SerbestMeslekZarar = TL(5);
             k.SerbestMeslekKar = TL(5);
         },
         3, "aSerbestMeslekZarar"},
        {"investment deduction without trade profit",
         [](K &k) {
             // A loss takes the profit's place, so the record is not empty and refusal 1 does not
             // come first.
             k.TicariKazancKar = {};
             k.TicariKazancZarar = TL(50);
             k.Indirimler = {{u"101"_s, TL(500)}};
         },
         4, "aTicariKazancKar"},
        {"investment deduction above profit and additions",
         [](K &k) {
             // The limit is profit plus additions, 100 + 10 = 110, so 111 is one lira over it.
             k.KanunenKabulEdilmeyenGiderler = TL(10);
             k.Indirimler = {{u"101"_s, TL(111)}};
         },
         12, "aTicariKazancKar"},
        {"a deduction kind twice",
         [](K &k) {
             // The amounts differ, so the kind alone makes the repeat.
             k.Indirimler = {{u"102"_s, TL(1)}, {u"102"_s, TL(2)}};
         },
         0, "grIndirimler"},
        {"a share of 0", [](K &k) { k.DefterTurleri[0].PayOrani = {}; }, 0, "grTutulanDefterTurleripayOrani"},
        {"a share above 100", [](K &k) { k.DefterTurleri[0].PayOrani = TL(100, 1); }, 0,
         "grTutulanDefterTurleripayOrani"},
        {"trade profit without book kinds", [](K &k) { k.DefterTurleri.clear(); }, 26, "grTutulanDefterTurleriunvan"},
        {"book kinds without trade profit",
         [](K &k) {
             // Self-employment profit with its row keeps refusals 1 and 34 out of this case.
             k.TicariKazancKar = {};
             k.SerbestMeslekKar = TL(5);
             k.SerbestMeslekSayisi = 1;
         },
         27, "aticariKazanczarar"},
        {"an operating-account title without its summary", [](K &k) { k.DefterTurleri[0].DefterTuru = 1; }, 28,
         "grIsletmeHesapOzetleri"},
        {"self-employment profit without its rows", [](K &k) { k.SerbestMeslekKar = TL(5); }, 34,
         "grSerbestMeslekKazanclari"},
        {"one worker without a base", [](K &k) { k.IsciSayisi = TL(1); }, 37, "aKanun4325IsciSayisi"},
        {"workers without a base", [](K &k) { k.IsciSayisi = TL(12); }, 38, "aKanun4325IndirimeEsasKazanc"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        K k = temel();
        d.Ayarla(k);
        const auto r = GGeciciKayitKontrolu(k);
        // An empty result has to end the test here, because the lines below dereference it.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->No, d.No) << r->Mesaj.toStdString();
        EXPECT_EQ(r->Odak, QString::fromLatin1(d.Odak));
        if (d.No > 0) {
            EXPECT_TRUE(r->Mesaj.startsWith(QString::number(d.No) + u".\t"_s)) << r->Mesaj.toStdString();
        }
    }
    // The 12 workers refused with 38 above pass once the law's base is filled.
    K k = temel();
    k.IsciSayisi = TL(12);
    k.IndirimeEsasKazanc = TL(10);
    EXPECT_FALSE(GGeciciKayitKontrolu(k).has_value());
    // Satir counts from 0, and the repeat is reported rather than the first entry: 1.
    k.Indirimler = {{u"102"_s, TL(1)}, {u"102"_s, TL(2)}};
    EXPECT_EQ(GGeciciKayitKontrolu(k)->Satir, 1);
}
