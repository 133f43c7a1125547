/*
 * Checks the tax arithmetic on its own: each test builds a map of boxes in memory, calls a
 * calculation function that changes the map in place or returns an amount, and compares the result
 * with figures worked out by hand. Most tests are tables of cases run by a loop, with a fresh map
 * for each row so that no amount leaks into the next one. Provisional tax keys its map by field
 * number, corporate tax by line name. For provisional tax the earlier quarters must be applied
 * before the calculation, because it subtracts what they leave in field 22.
 */
#include "beyanlar/kurumlar/KazancHesabi.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// whole lira, and lira with kuruş as one number of kuruş
Currency tl(qint64 lira)
{
    return Currency::Tamsayi(lira);
}
Currency kr(qint64 kurus)
{
    // The raw value has four decimals, so one kuruş is 100 raw units and one lira 10,000: kr(150)
    // is raw 15000, or 1.50 lira.
    return Currency::HamDegerden(kurus * 100);
}

// Used only in failure messages; the checks compare the Currency values themselves.
std::string yazi(Currency c)
{
    return std::to_string(c.Ham() / Currency::Olcek) + "." + std::to_string(std::abs(c.Ham() % Currency::Olcek));
}

// One row of the provisional-tax table. The two lists don't own their elements: the arrays behind
// them live as long as the table that was brace-initialised in place, so a row must not be copied
// out to outlive it.
struct GeciciDurum
{
    const char *ad;
    int yil, ceyrek;
    bool kurum;
    // A percentage held as an amount: tl(25) is 25 percent, and tl(0) stands for a year without a
    // rate row.
    Currency oran;
    std::initializer_list<std::pair<int, Currency>> girdi, beklenen;
};

} // namespace

// The quarter's twenty steps, by field number of the quarter record (box numbers of the return in the comments).
TEST(GeciciVergiHesabi, QuarterBoxesFollowTheTwentySteps)
{
    // The deductions row, traced: 1,000 less losses of 100 leaves 900 in field 12. Fields 13 to 16
    // give 100 and fields 29 to 31 give 180, so field 17 is 280. 900 - 280 + 5 from field 42 is
    // 625, and 10 percent of that is 62.50. In the 2004 pair, 1,000.60 becomes 1,001 in the third
    // quarter and its tax of 250.25 becomes 250, while the fourth quarter keeps 1,000.60 and
    // 250.15.
    const GeciciDurum durumlar[] = {
        // profit 100,000 (box 7), the disallowed-expense page 10,000, rate 25, withholding 500 (box 36)
        {"corporation 2024 Q1", 2024, 1, true, tl(25), {{2, tl(100000)}, {43, tl(10000)}, {24, tl(500)}},
         {{5, tl(10000)}, {34, tl(110000)}, {19, tl(110000)}, {20, tl(110000)}, {21, tl(27500)}, {33, tl(27500)},
          {23, tl(27500)}, {25, tl(500)}, {26, tl(27000)}, {27, tl(0)}}},
        // withholding 500 against 300 due carries 200 (box 39)
        {"withholding above the tax due", 2024, 1, true, tl(25), {{2, tl(1200)}, {24, tl(500)}},
         {{21, tl(300)}, {23, tl(300)}, {26, tl(0)}, {27, tl(200)}}},
        // box 32 above box 31: box 33 negative, boxes 35 and 38 nothing
        {"deduction under law 4325 above the tax", 2024, 2, true, tl(25), {{2, tl(1000)}, {32, tl(400)}},
         {{21, tl(250)}, {33, tl(-150)}, {23, tl(0)}, {26, tl(0)}}},
        // a person: box 14 is the two losses; box 11 sums the exemption profits but stays out of box 14
        {"non-corporation losses", 2024, 1, false, tl(20), {{1, tl(100)}, {3, tl(50)}, {35, tl(10)}, {37, tl(20)},
                                                            {39, tl(30)}, {57, tl(999)}},
         {{6, tl(60)}, {8, tl(150)}, {9, tl(150)}, {18, tl(150)}, {10, tl(0)}, {19, tl(0)}}},
        // a corporation's box 11 is the 22 exemption lines, part of box 14
        {"corporation exemptions", 2024, 1, true, tl(25), {{2, tl(1000)}, {57, tl(100)}, {78, tl(50)}, {35, tl(7)}},
         {{6, tl(150)}, {8, tl(150)}, {10, tl(850)}, {19, tl(850)}}},
        // from 2014 box 8 of a corporation is always the page's total (the two "Diğer" amounts and law 6736 too)
        {"corporation 2014 box 8 from the page", 2014, 3, true, tl(20), {{5, tl(999)}, {43, tl(100)}, {55, tl(3)},
                                                                           {87, tl(5)}, {89, tl(7)}},
         {{56, tl(115)}, {5, tl(115)}}},
        {"corporation 2013 keeps box 8", 2013, 3, true, tl(20), {{5, tl(999)}, {43, tl(100)}},
         {{56, tl(100)}, {5, tl(999)}, {34, tl(999)}}},
        // box 9 is taken from box 7 profit plus box 8, never below 0
        {"investment allowance", 2024, 1, false, tl(15), {{2, tl(100)}, {5, tl(20)}, {28, tl(500)}}, {{34, tl(0)}}},
        // past-year losses, deductions and the inflation differences of box 28
        {"deductions and box 28", 2024, 1, false, tl(10), {{4, tl(1000)}, {11, tl(100)}, {13, tl(10)}, {14, tl(20)},
                                                          {15, tl(30)}, {16, tl(40)}, {29, tl(50)}, {30, tl(60)},
                                                          {31, tl(70)}, {42, tl(5)}},
         {{7, tl(1000)}, {12, tl(900)}, {17, tl(280)}, {19, tl(625)}, {21, kr(6250)}}},
        {"no rate row", 2024, 1, true, tl(0), {{2, tl(1000)}, {24, tl(10)}}, {{21, tl(0)}, {27, tl(10)}}},
        // whole units up to the third quarter of 2004, kuruş from its fourth quarter on
        {"2004 Q3 in whole units", 2004, 3, false, tl(25), {{2, kr(100060)}}, {{20, tl(1001)}, {21, tl(250)}}},
        {"2004 Q4 in kuruş", 2004, 4, false, tl(25), {{2, kr(100060)}}, {{20, kr(100060)}, {21, kr(25015)}}},
        {"earlier quarters' boxes are rounded", 2024, 2, true, tl(25), {{22, Currency::HamDegerden(1234567)},
                                                                        {24, Currency::HamDegerden(55555)}},
         {{22, kr(12346)}, {24, kr(556)}}},
    };
    for (const GeciciDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TGeciciKutulari k;
        for (const auto &[alan, tutar] : d.girdi)
            k[alan] = tutar;
        // The settings are filled by position. Year and quarter are both plain ints, so swapping
        // them would still compile.
        GeciciVergiHesapla(k, {d.yil, d.ceyrek, d.kurum, d.oran});
        // Only the fields a row lists are checked. value() returns a zero amount for a missing
        // key, so an expected tl(0) passes whether the field is absent or stored as zero.
        for (const auto &[alan, tutar] : d.beklenen)
            EXPECT_EQ(k.value(alan), tutar) << "field " << alan << ": " << yazi(k.value(alan));
    }
}

// What earlier quarters give the one being prepared: the largest calculated tax, and the previous quarter's
// withholding carried over; the fourth quarter of 2004 turns old lira into new.
TEST(GeciciVergiHesabi, EarlierQuartersFeedBoxes34And36)
{
    struct Durum
    {
        const char *ad;
        int yil, ceyrek;
        // Oldest quarter first. In each entry the first amount is the calculated tax and the
        // second the withholding left over.
        QList<TGeciciOncekiCeyrek> onceki;
        Currency tevkifat, beklenen34, beklenen36;
    };
    // Third quarter: the larger of 1,000 and 2,500 goes to field 22, and field 24 is 300 plus the
    // 200 of the last entry; the older 50 is not added again. Old lira: 2,500,000,000 becomes
    // 2,500 and 7,654,321 becomes 7.65, which with the quarter's own 1 gives 8.65. That 1 is
    // already in new lira and is not divided.
    const Durum durumlar[] = {
        {"second quarter", 2024, 2, {{tl(1000), tl(0), {}}}, tl(0), tl(1000), tl(0)},
        {"third quarter takes the largest", 2024, 3, {{tl(1000), tl(50), {}}, {tl(2500), tl(200), {}}}, tl(300),
         tl(2500), tl(500)},
        {"first quarter has none", 2024, 1, {}, tl(300), tl(0), tl(300)},
        {"old lira of 2004", 2004, 4, {{tl(2500000000), tl(0), {}}, {tl(1234567), tl(7654321), {}}}, tl(1),
         tl(2500), kr(865)},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TGeciciKutulari k;
        // Without withholding the key stays absent, so the function is also tried on a map that
        // has no field 24.
        if (d.tevkifat != Currency())
            k[24] = d.tevkifat;
        const TGeciciHesapAyari a{d.yil, d.ceyrek, true, tl(25)};
        GeciciOncekiCeyrekleriUygula(k, d.onceki, a);
        EXPECT_EQ(k.value(22), d.beklenen34) << yazi(k.value(22));
        EXPECT_EQ(k.value(24), d.beklenen36) << yazi(k.value(24));
    }

    // and through the recalculation: box 38 drops by the earlier tax
    TGeciciKutulari k{{2, tl(20000)}};
    const TGeciciHesapAyari a{2024, 3, true, tl(25)};
    GeciciOncekiCeyrekleriUygula(k, {{tl(1000), {}, {}}, {tl(2500), {}, {}}}, a);
    // Must follow the call above, which puts 2,500 in field 22: 25 percent of 20,000 is 5,000, and
    // 5,000 - 2,500 leaves 2,500 due.
    GeciciVergiHesapla(k, a);
    EXPECT_EQ(k.value(21), tl(5000));
    EXPECT_EQ(k.value(23), tl(2500));
    EXPECT_EQ(k.value(26), tl(2500));
}

TEST(GeciciVergiHesabi, LedgerResultGoesToProfitOrLoss)
{
    // Loss and profit are both filled beforehand, so the call has to remove the side that doesn't
    // apply as well as write the other.
    TGeciciKutulari k{{1, tl(7)}, {2, tl(9)}};
    // A result of -5,000 is stored as a positive loss in field 1. The negative second amount
    // becomes 0 in field 5.
    GeciciDefterSonucunuYaz(k, tl(-5000), tl(-10), tl(300), tl(40));
    EXPECT_FALSE(k.contains(2));
    EXPECT_EQ(k.value(1), tl(5000));
    EXPECT_EQ(k.value(5), tl(0));
    EXPECT_EQ(k.value(11), tl(300));
    EXPECT_EQ(k.value(24), tl(40));
    // Runs on the same map with the sign reversed: the loss of 5,000 must go, and the earlier 300
    // and 40 must be overwritten with 0 although the new amounts are negative.
    GeciciDefterSonucunuYaz(k, tl(800), tl(10), tl(-1), tl(-1));
    EXPECT_FALSE(k.contains(1));
    EXPECT_EQ(k.value(2), tl(800));
    EXPECT_EQ(k.value(11), tl(0));
    EXPECT_EQ(k.value(24), tl(0));
}

namespace {

struct KurumlarDurum
{
    const char *ad;
    int yil = 2024;
    // Rounding step in whole lira; the 2004 row shows that it has no effect from that year on.
    qint64 adim = 1;
    Currency oran;
    std::initializer_list<std::pair<const char *, Currency>> girdi, beklenen;
    // Stamp duty per copy for S108 and S109; rows that leave these out run with zero amounts.
    Currency damga1 = {}, damga2 = {};
};

} // namespace

// The corporate-tax recomputation by line number; an expected 0 is an empty box.
TEST(KurumlarVergisiHesabi, LinesFollowTheRecomputation)
{
    const KurumlarDurum durumlar[] = {
        {"loss offset walk", 2024, 1, tl(25),
         {{"29", tl(100)}, {"18", tl(10)}, {"19", tl(20)}, {"20", tl(5)}, {"21", tl(30)}, {"22", tl(10)},
          {"23", tl(50)}},
         {{"28", tl(125)}, {"51", tl(100)}, {"52", tl(75)}, {"53", tl(25)}, {"54", tl(100)}, {"55", tl(0)}}},
        {"line 18 above line 51", 2024, 1, tl(25), {{"29", tl(100)}, {"18", tl(150)}, {"19", tl(10)}},
         {{"53", tl(100)}, {"52", tl(0)}, {"54", tl(100)}, {"55", tl(0)}}},
        {"profit against losses", 2024, 1, tl(25), {{"29", tl(150000)}, {"30", tl(50000)}},
         {{"48", tl(150000)}, {"49", tl(50000)}, {"51", tl(100000)}, {"50", tl(0)}, {"68", tl(100000)}}},
        {"a loss is carried, nothing offset", 2024, 1, tl(25), {{"29", tl(50000)}, {"30", tl(150000)}, {"18", tl(10)}},
         {{"50", tl(100000)}, {"69", tl(100000)}, {"51", tl(0)}, {"52", tl(0)}, {"53", tl(0)}}},
        // 82 = 1,000 with 83-85 = 0, 300, 2,000
        {"refund of provisional tax", 2024, 1, tl(10), {{"29", tl(10000)}, {"84", tl(300)}, {"85", tl(2000)}},
         {{"79", tl(10000)}, {"80", tl(1000)}, {"82", tl(1000)}, {"86", tl(2300)}, {"87", tl(0)}, {"88", tl(1300)},
          {"89", tl(0)}, {"90", tl(1300)}}},
        // 82 = 0 with 500, 100, 100: the refund is capped at 84 + 85
        {"refund capped by lines 84 and 85", 2024, 1, tl(25), {{"83", tl(500)}, {"84", tl(100)}, {"85", tl(100)}},
         {{"86", tl(700)}, {"88", tl(200)}, {"89", tl(100)}, {"90", tl(100)}}},
        // the tax deduction lowers line 87, never below empty
        {"tax deduction", 2024, 1, tl(20), {{"29", tl(50000)}, {"D", tl(500)}, {"KVI", tl(1)}},
         {{"82", tl(10000)}, {"87", tl(9500)}, {"ISK", tl(9500)}, {"KVI", tl(0)}, {"D", tl(500)}}},
        {"tax deduction above the tax", 2024, 1, tl(20), {{"29", tl(1000)}, {"D", tl(500)}},
         {{"82", tl(200)}, {"87", tl(0)}, {"ISK", tl(0)}}},
        // reduced rates of lines 73-78 and the inflation differences of line 71
        {"reduced rates", 2024, 1, tl(25), {{"29", tl(10000)}, {"71", tl(400)}, {"73", tl(2000)}, {"74", kr(1250)},
                                            {"76", tl(1000)}, {"77", tl(10)}},
         {{"72", tl(100)}, {"75", tl(250)}, {"78", tl(100)}, {"79", tl(7000)}, {"80", tl(1750)}, {"81", tl(10400)},
          {"82", tl(2200)}}},
        {"no rate row", 2024, 1, tl(0), {{"29", tl(1000)}, {"71", tl(100)}, {"S108", tl(2)}},
         {{"72", tl(0)}, {"80", tl(0)}, {"108", tl(0)}, {"112", tl(0)}}},
        {"stamp duty", 2024, 1, tl(25), {{"S108", tl(2)}, {"S109", kr(150)}},
         {{"108", kr(100020)}, {"109", tl(150)}, {"112", kr(115020)}}, kr(50010), tl(100)},
        // the non-deductible page: "Diğer" lines outside the total, inside line 31
        {"non-deductible expenses", 2024, 1, tl(25), {{"K155", tl(100)}, {"K166", tl(1)}, {"K180", tl(5)},
                                                      {"K167", tl(7)}, {"K182", tl(3)}, {"E169", tl(1)},
                                                      {"E170", tl(2)}, {"E173", tl(4)}},
         {{"K168", tl(106)}, {"31", tl(116)}, {"48", tl(116)}, {"E171", tl(3)}, {"E174", tl(4)}}},
        // before 2004: whole units and the firm's rounding step
        {"2003 with a step of 1000", 2003, 1000, tl(30), {{"29", tl(12345678)}, {"83", tl(1234567)}},
         {{"68", tl(12345678)}, {"79", tl(12346000)}, {"80", tl(3703800)}, {"81", tl(12346000)},
          {"82", tl(3704000)}, {"83", tl(1235000)}, {"86", tl(1235000)}, {"87", tl(2469000)}}},
        {"2003 shows whole units", 2003, 1, tl(30), {{"29", kr(100060)}}, {{"48", tl(1001)}, {"80", tl(300)}}},
        {"from 2004 the step is 1", 2004, 1000, tl(30), {{"29", kr(1234567)}}, {{"79", kr(1234567)}}},
    };
    for (const KurumlarDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TKurumlarKutulari k;
        // Input may include a computed box: the tax deduction row starts with KVI at 1 and expects
        // it to be emptied.
        for (const auto &[ad, tutar] : d.girdi)
            k[QString::fromLatin1(ad)] = tutar;
        TKurumlarHesapAyari a;
        a.Yil = d.yil;
        a.YuvarlamaAdimi = d.adim;
        a.Oran = d.oran;
        a.Damga[0] = d.damga1;
        a.Damga[1] = d.damga2;
        KurumlarTutarlariHesapla(k, a);
        for (const auto &[ad, tutar] : d.beklenen) {
            const QString anahtar = QString::fromLatin1(ad);
            EXPECT_EQ(k.value(anahtar), tutar) << "line " << ad << ": " << yazi(k.value(anahtar));
            // value() can't tell a stored zero from a missing key, so an expected zero also needs
            // contains() to prove that the box is empty.
            if (tutar == Currency()) {
                EXPECT_FALSE(k.contains(anahtar)) << "line " << ad << " is not empty";
            }
        }
    }
}

// A rate and a stamp duty are set but no line is, so a zero product that gets stored would fail
// the test.
TEST(KurumlarVergisiHesabi, EmptyWorksheetLeavesEveryComputedBoxEmpty)
{
    TKurumlarKutulari k;
    TKurumlarHesapAyari a;
    a.Yil = 2024;
    a.Oran = tl(25);
    a.Damga[0] = tl(100);
    KurumlarTutarlariHesapla(k, a);
    // firstKey() needs a map that isn't empty. The message is evaluated only on failure, when
    // there is a key to name.
    EXPECT_TRUE(k.isEmpty()) << k.firstKey().toStdString();
}

TEST(KurumlarVergisiHesabi, HesaplaTakesFivePercentOfLine82)
{
    // 5 percent of 10.01 is 0.5005, rounded down to 0.50; of 10.11 it is 0.5055, rounded up to
    // 0.51.
    const std::pair<Currency, Currency> durumlar[] = {
        {tl(10000), tl(500)}, {kr(1001), kr(50)}, {kr(1011), kr(51)}, {tl(0), tl(0)}};
    for (const auto &[satir82, indirim] : durumlar)
        EXPECT_EQ(KurumlarVergiIndirimi({{u"82"_s, satir82}}), indirim) << yazi(satir82);
}

TEST(KazancHesabi, OperatingBookLinesFallUnderTheirAccountCode)
{
    struct Durum
    {
        const char *satir, *kod;
        bool eslesir;
    };
    // A line matches its own code or a longer one that continues after a space, dot or hyphen, so
    // "7701" is not under "770". A parent line doesn't match a sub-account's code, an empty code
    // matches nothing, and outer spaces are ignored.
    const Durum durumlar[] = {
        {"770", "770", true},           {"770 01", "770", true},  {"7701", "770", false},
        {"770 01 003", "770 01", true}, {"770", "770 01", false}, {"770", "", false},
        {" 770 ", "770", true},         {"770.01", "770", true},  {"770-01 003", "770", true},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(IsletmeHesabiEslesir(QString::fromLatin1(d.satir), QString::fromLatin1(d.kod)), d.eslesir)
            << d.satir << " / " << d.kod;
}

TEST(KazancHesabi, RoundingToTheStep)
{
    struct Durum
    {
        Currency tutar;
        qint64 adim;
        Currency beklenen;
    };
    // The nearest multiple wins: 12,345,678 with a step of 500 gives 12,345,500. A tie moves away
    // from zero, so -1,500 becomes -2,000. Step 1 keeps the kuruş, and step 0 returns the amount
    // unchanged.
    const Durum durumlar[] = {
        {tl(12345678), 500, tl(12345500)},  {tl(12345678), 1000, tl(12346000)}, {tl(12345499), 1000, tl(12345000)},
        {kr(1234567), 1, kr(1234567)},      {tl(-1500), 1000, tl(-2000)},       {tl(12345), 0, tl(12345)},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(AdimaYuvarla(d.tutar, d.adim), d.beklenen) << yazi(d.tutar) << " step " << d.adim;
    EXPECT_EQ(EskiLiradanYeniye(tl(7654321)), kr(765));
    // Exactly half a kuruş, 7.655, goes up.
    EXPECT_EQ(EskiLiradanYeniye(tl(7655000)), kr(766));
    // 7.65495 must be rounded once, straight to kuruş. Rounding to the four decimals of Currency
    // first would give 7.6550 and then 7.66.
    EXPECT_EQ(EskiLiradanYeniye(tl(7654950)), kr(765));
}
