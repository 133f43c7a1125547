/*
 * Checks the income-tax calculation on maps of named boxes: a table row gives the settings and the
 * filled boxes, GelirTutarlariHesapla works on a copy of them, and the boxes named in the row are
 * compared. Small builders start from a flat 10 % setting and change one thing, so a row shows
 * just what it varies; the 2024 tariff is built on its own. Two further tests take the step
 * rounding by itself and the list that ties boxes to stored fields.
 */
#include "common/Cevirmeler_Sayi.h"
#include "beyanlar/gelir/GelirVergisiHesabi.h"
#include "beyanlar/gelir/GelirVergisiKaydi.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

Currency TL(double d)
{
    return Currency::Ondalikli(d);
}

// A flat tariff: one rate on the whole amount.
TGelirHesapAyari Ayar(int yil, double oran = 10)
{
    TGelirHesapAyari a;
    a.Yil = yil;
    a.Oran[0] = oran;
    return a;
}

TGelirKutulari Kutular(std::initializer_list<std::pair<const char *, double>> girdi)
{
    TGelirKutulari k;
    for (const auto &[ad, deger] : girdi)
        k[QString::fromLatin1(ad)] = TL(deger);
    return k;
}

// beklenen only refers to its braced list and does not own it, so rows are to be written inside
// the table that uses them.
struct Durum
{
    const char *ad;
    TGelirHesapAyari ayar;
    TGelirKutulari girdi;
    // expected boxes; 0 means the box is empty
    std::initializer_list<std::pair<const char *, double>> beklenen;
};

TGelirHesapAyari Goturu(int yil)
{
    TGelirHesapAyari a = Ayar(yil);
    a.GiderYontemi = QStringLiteral("Götürü");
    return a;
}

TGelirHesapAyari Adimli(int yil, qint64 adim)
{
    TGelirHesapAyari a = Ayar(yil);
    a.YuvarlamaAdimi = adim;
    return a;
}

TGelirHesapAyari Tarife2024()
{
    TGelirHesapAyari a;
    a.Yil = 2024;
    // Upper limits of the brackets; the fifth rate has none. For 300.000 the tax is 110.000 at 15
    // % (16.500), 120.000 at 20 % (24.000) and 70.000 at 27 % (18.900), together 59.400.
    a.Dilim = {TL(110000), TL(230000), TL(870000), TL(3000000), {}, {}};
    a.Oran = {15, 20, 27, 35, 40, 0};
    return a;
}

TGelirHesapAyari Damgali()
{
    TGelirHesapAyari a = Ayar(2024);
    // Prices for one copy: two in S66 at the first price, 654,10, give 1.308,20.
    a.DamgaBirim = {TL(654.10), TL(300), TL(200), TL(100), TL(50)};
    return a;
}

TGelirHesapAyari Defterli(int tur)
{
    TGelirHesapAyari a = Ayar(2024);
    // Decides what feeds boxes 59 and 60: 1 the T5 rows, 2 the self-employment boxes, while 0
    // leaves a 59 already filled as it was.
    a.DefterTuru = tur;
    return a;
}

TEST(GelirVergisiHesabi, LinesFollowTheBoxesTheyAreBuiltFrom)
{
    // A loss changes sign on its way: 1.000 of income less 1.500 of expenses is -500 in E49B but
    // 500 in 21Z, 24Z and 25. In the refund row 1.000 of tax less 1.200 of offsets leaves 44 empty
    // and puts 200 in 45 and 47. The row for 2003 shows that rounding follows the sum: 100,4 + 0,4
    // = 100,8 gives 101, whereas rounding each part first would give 100.
    const Durum durumlar[] = {
        // real estate, lump-sum expenses: 15 % from 2015 on, 25 % before
        {"lump sum 2015", Goturu(2015), Kutular({{"E42B", 10000}}), {{"E45", 10000}, {"E48", 1500}, {"E49A", 8500}}},
        {"lump sum 2014", Goturu(2014), Kutular({{"E42B", 10000}}), {{"E48", 2500}, {"E49A", 7500}, {"21K", 7500}}},
        {"actual expenses above income", Ayar(2024), Kutular({{"E42B", 1000}, {"E46", 1000}, {"E47", 500}}),
         {{"E49A", 0}, {"E49B", -500}, {"21Z", 500}, {"24Z", 500}, {"25", 500}, {"26", 0}}},
        {"negative movable capital net", Ayar(2024), Kutular({{"M48N", -300}}),
         {{"M53N", -300}, {"22K", 0}, {"22Z", 300}}},
        {"profit equals loss", Ayar(2024), Kutular({{"E10K", 700}, {"E10Z", 700}}),
         {{"24K", 700}, {"24Z", 700}, {"25", 0}, {"26", 0}, {"37", 0}, {"39", 0}}},
        // line 39 1.000 (10 % of 10.000), line 43 1.200 of which line 42 700
        {"refund after offsets", Ayar(2024), Kutular({{"23", 0}, {"E54N", 10000}, {"E54V", 500}, {"42", 700}}),
         {{"39", 1000}, {"41", 500}, {"43", 1200}, {"44", 0}, {"45", 200}, {"46", 0}, {"47", 200}}},
        {"deduction below payable tax", Ayar(2024), Kutular({{"E54N", 10000}, {"VI", 100}}),
         {{"44", 900}, {"ISK", 900}, {"KVI", 0}}},
        {"deduction above payable tax is capped", Ayar(2024), Kutular({{"E54N", 10000}, {"VI", 1500}}),
         {{"44", 0}, {"ISK", 0}, {"KVI", 500}}},
        {"no deduction empties both result boxes", Ayar(2024),
         Kutular({{"E54N", 10000}, {"ISK", 900}, {"KVI", 40}}), {{"44", 1000}, {"ISK", 0}, {"KVI", 0}}},
        // up to 2003 the base goes to the firm's step: cut for 500, nearest for 1000
        {"step 500", Adimli(2003, 500), Kutular({{"E54N", 12345678}}), {{"37", 12345678}, {"38", 12345500}}},
        {"step 1000", Adimli(2003, 1000), Kutular({{"E54N", 12345678}}), {{"38", 12346000}}},
        {"step not used after 2003", Adimli(2004, 1000), Kutular({{"E54N", 12345678}}), {{"38", 12345678}}},
        {"tariff 2024, third bracket", Tarife2024(), Kutular({{"E54N", 300000}}), {{"38", 300000}, {"39", 59400}}},
        {"tariff 2024, above the last limit", Tarife2024(), Kutular({{"E54N", 4000000}}), {{"39", 1358800}}},
        {"deductions lower the base", Ayar(2024), Kutular({{"E54N", 10000}, {"E60", 1000}, {"BEK", 500}, {"28", 500}}),
         {{"27", 1000}, {"36", 2000}, {"37", 8000}, {"39", 800}}},
        {"stamp duty", Damgali(), Kutular({{"S66", 2}}), {{"D66", 1308.20}, {"D71", 1308.20}, {"48", 1308.20}}},
        {"operating-account row difference", Ayar(2024),
         Kutular({{"T5_1_1", 100}, {"T5_1_2", 50}, {"T5_1_3", 20}, {"T5_1_4", 150}}), {{"T5_1_F", -20}}},
        {"commercial earnings less exemptions", Ayar(2024),
         Kutular({{"E10K", 1000}, {"E11K", 500}, {"E10V", 30}, {"E14", 100}, {"T3_2", 200}, {"E10Z", 40}}),
         {{"E13K", 1500}, {"T3T", 200}, {"E16", 200}, {"E17", 300}, {"E18K", 1200}, {"E18Z", 40}, {"17K", 1200},
          {"17Z", 40}, {"41", 30}}},
        {"self-employment", Ayar(2024), Kutular({{"E29K", 800}, {"E30K", 200}, {"E32K", 1500}, {"E29V", 20}}),
         {{"E31K", 1000}, {"E33K", 0}, {"19K", 0}, {"E33V", 20}, {"41", 20}}},
        {"wages take the base", Ayar(2024), Kutular({{"E34B", 1000}, {"E34I", 100}, {"E35M", 700}}),
         {{"E37B", 1000}, {"E37M", 700}, {"20", 700}}},
        {"amounts shown whole before 2004", Ayar(2003), Kutular({{"E10K", 100.4}, {"E11K", 0.4}}), {{"E13K", 101}}},
        {"performance of an operating-account book", Defterli(1),
         Kutular({{"T5_1_4", 150}, {"T5_2_5", 10}, {"T5_1_1", 30}, {"T5_3_3", 5}}), {{"59", 160}, {"60", 35}}},
        {"performance of a self-employment book", Defterli(2),
         Kutular({{"E29H", 100}, {"E30H", 50}, {"E29G", 20}}), {{"59", 150}, {"60", 20}}},
        {"no performance figures for a double-entry book", Defterli(0), Kutular({{"T5_1_4", 150}, {"59", 7}}),
         {{"59", 7}}},
    };
    for (const Durum &d : durumlar) {
        // The calculation writes into the map it is given, and the table is const. Boxes filled
        // beforehand matter too: an ISK of 900 has to be emptied when there is no deduction.
        TGelirKutulari k = d.girdi;
        GelirTutarlariHesapla(k, d.ayar);
        for (const auto &[ad, deger] : d.beklenen)
            EXPECT_EQ(k.value(QString::fromLatin1(ad)), TL(deger)) << d.ad << ": " << ad;
    }
}

TEST(GelirVergisiHesabi, StepRounding)
{
    // Step 500 cuts, as 999 giving 500 shows; the nearest multiple would be 1.000. Step 1000 goes
    // to the nearest, up for 678 and down for 400. Steps 0 and 1 change nothing.
    const struct
    {
        double tutar;
        qint64 adim;
        double sonuc;
    } durumlar[] = {
        {12345678, 500, 12345500}, {12345678, 1000, 12346000}, {12345400, 1000, 12345000},
        {12345678, 1, 12345678},   {12345678, 0, 12345678},    {999, 500, 500},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(TutariKatinaYuvarla(TL(d.tutar), d.adim), TL(d.sonuc)) << d.tutar << " " << d.adim;
}

// A field written twice in one row's update would fail the save; only the two performance pairs share theirs,
// and the book kind stores one pair of them.
TEST(GelirVergisiHesabi, EveryStoredFieldHasOneBox)
{
    QSet<QString> anahtarlar;
    // From table and field number to the box last seen there, so a clash can name both boxes.
    QHash<QPair<int, int>, QString> alanlar;
    const QSet<QString> paylasan = {QStringLiteral("P52"), QStringLiteral("P53"), QStringLiteral("P61"), QStringLiteral("P62")};
    for (const TGelirAlani &a : GelirAlanlari()) {
        EXPECT_FALSE(anahtarlar.contains(a.Anahtar)) << a.Anahtar.toStdString();
        anahtarlar.insert(a.Anahtar);
        EXPECT_GT(a.AlanNo, 0) << a.Anahtar.toStdString();
        const QPair<int, int> alan{int(a.Tablo), a.AlanNo};
        // Sharing passes when both boxes are in paylasan; P52 meeting a box outside the set still
        // fails.
        if (alanlar.contains(alan) && !(paylasan.contains(a.Anahtar) && paylasan.contains(alanlar.value(alan))))
            ADD_FAILURE() << a.Anahtar.toStdString() << " and " << alanlar.value(alan).toStdString() << " share "
                          << a.AlanNo;
        alanlar.insert(alan, a.Anahtar);
    }
    // field 213 of the first appendix row keeps the expense method
    EXPECT_FALSE(alanlar.contains({int(gtEk1), 213}));
}

} // namespace
