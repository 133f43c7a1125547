/*
 * Compares the words produced for numbers and money amounts, in Turkish and English, with tables
 * of expected texts. The fixture puts the shared format settings into their Turkish form before a
 * test body runs and restores them afterwards. One amount table feeds two tests; the second sets
 * other separators first, so equal texts there show that the words do not depend on how a number
 * is formatted. Whole numbers and amounts without units have tables of their own.
 */
#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Yazi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Yazi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings outlive the test, so their old value is copied before the next line
        // overwrites it. With the two lines swapped, TearDown would put back the Turkish form and
        // later tests would inherit it.
        fOnceki = BicimAyarlari();
        BicimAyarlari() = TBicimAyarlari::Turkce();
    }
    void TearDown() override { BicimAyarlari() = fOnceki; }

private:
    TBicimAyarlari fOnceki;
};

struct Tutar
{
    double tutar;
    const char *turkce;
    const char *ingilizce;
};

// Units "TL"/"KR" and "dollars"/"cents", as every caller passes them.
const std::vector<Tutar> &Tutarlar()
{
    // Built on the first call and returned by reference, so both amount tests read the same rows.
    // The amount is rounded to two decimals before it is split: 2.345 gives 2 and 35, while 0.004
    // gives no text at all. A missing whole part leaves its place empty, so 0.25 starts with the
    // comma. A thousands group of exactly 1 has no Bir in Turkish (1100 is BinYüz) but keeps its
    // One in English.
    static const std::vector<Tutar> tablo = {
        {1234.56, "BinİkiYüzOtuzDört TL, ElliAltı KR", "One Thousand Two Hundred Thirty-Four dollars, Fifty-Six cents"},
        {100, "Yüz TL", "One Hundred dollars"},
        {2001.10, "İkiBinBir TL, On KR", "Two Thousand One dollars, Ten cents"},
        {1100, "BinYüz TL", "One Thousand One Hundred dollars"},
        {101000.05, "YüzBirBin TL, Beş KR", "One Hundred One Thousand dollars, Five cents"},
        {1001000, "BirMilyonBin TL", "One Million One Thousand dollars"},
        {21.5, "YirmiBir TL, Elli KR", "Twenty-One dollars, Fifty cents"},
        {-12.5, "Eksi Onİki TL, Elli KR", "Minus Twelve dollars, Fifty cents"},
        {0, "", ""},
        {100000, "YüzBin TL", "One Hundred Thousand dollars"},
        {2.345, "İki TL, OtuzBeş KR", "Two dollars, Thirty-Five cents"},
        {2.344, "İki TL, OtuzDört KR", "Two dollars, Thirty-Four cents"},
        {5.01, "Beş TL, Bir KR", "Five dollars, One cents"},
        {0.25, ", YirmiBeş KR", ", Twenty-Five cents"},
        {0.004, "", ""},
        // The signed amount is rounded first, so -2.345 becomes -2.34, as the money rule gives.
        {-2.345, "Eksi İki TL, OtuzDört KR", "Minus Two dollars, Thirty-Four cents"},
        // The sign of an amount below one unit is not lost.
        {-0.5, "Eksi , Elli KR", "Minus , Fifty cents"},
        {15, "OnBeş TL", "Fifteen dollars"},
        {999.99, "DokuzYüzDoksanDokuz TL, DoksanDokuz KR", "Nine Hundred Ninety-Nine dollars, Ninety-Nine cents"},
        {1234567.89, "BirMilyonİkiYüzOtuzDörtBinBeşYüzAltmışYedi TL, SeksenDokuz KR",
         "One Million Two Hundred Thirty-Four Thousand Five Hundred Sixty-Seven dollars, Eighty-Nine cents"},
        {1e15, "BirKatrilyon TL", "One Quadrillion dollars"},
        {999999999999.99,
         "DokuzYüzDoksanDokuzMilyarDokuzYüzDoksanDokuzMilyonDokuzYüzDoksanDokuzBinDokuzYüzDoksanDokuz "
         "TL, DoksanDokuz KR",
         "Nine Hundred Ninety-Nine Billion Nine Hundred Ninety-Nine Million Nine Hundred Ninety-Nine Thousand Nine "
         "Hundred Ninety-Nine dollars, Ninety-Nine cents"},
    };
    return tablo;
}

} // namespace

TEST_F(Yazi, AmountsInTurkishAndEnglish)
{
    for (const auto &c : Tutarlar()) {
        EXPECT_EQ(TutariYaziyaCevir("TL", "KR", c.tutar), QString::fromUtf8(c.turkce)) << c.tutar;
        EXPECT_EQ(TutariIngilizceYaziyaCevir("dollars", "cents", c.tutar), QString::fromUtf8(c.ingilizce)) << c.tutar;
    }
}

TEST_F(Yazi, ResultsDoNotDependOnTheDecimalSeparator)
{
    // Point for decimals and comma for thousands, set on top of the form SetUp chose; TearDown
    // undoes both.
    BicimAyarlari().OndalikAyraci = QLatin1Char('.');
    BicimAyarlari().BinlikAyraci = QLatin1Char(',');
    for (const auto &c : Tutarlar()) {
        EXPECT_EQ(TutariYaziyaCevir("TL", "KR", c.tutar), QString::fromUtf8(c.turkce)) << c.tutar;
        EXPECT_EQ(TutariIngilizceYaziyaCevir("dollars", "cents", c.tutar), QString::fromUtf8(c.ingilizce)) << c.tutar;
    }
}

TEST_F(Yazi, WholeNumbersInTurkish)
{
    // The fraction is cut off, not rounded: 9.99 is Dokuz and -5.7 is Eksi Beş. When no whole part
    // is left the sign goes too, so -0.7 gives an empty text, whereas an amount of -0.5 keeps its
    // Eksi.
    const std::vector<std::pair<double, const char *>> tablo = {
        {0, ""},
        {1234.56, "BinİkiYüzOtuzDört"},
        {1000, "Bin"},
        {1001, "BinBir"},
        {11000, "OnBirBin"},
        {10000, "OnBin"},
        {1000000, "BirMilyon"},
        {1000001, "BirMilyonBir"},
        {2001000, "İkiMilyonBin"},
        {200, "İkiYüz"},
        {101, "YüzBir"},
        {1000000000, "BirMilyar"},
        {1e12, "BirTrilyon"},
        {123456789012345, "YüzYirmiÜçTrilyonDörtYüzElliAltıMilyarYediYüzSeksenDokuzMilyonOnİkiBinÜçYüzKırkBeş"},
        {9.99, "Dokuz"},
        {-5.7, "Eksi Beş"},
        {-0.7, ""},
        {8e17, "SekizYüzKatrilyon"},
        {1e18, ""}, // beyond the largest scale word
    };
    for (const auto &[deger, beklenen] : tablo)
        EXPECT_EQ(SayiyiYaziyaCevir(deger), QString::fromUtf8(beklenen)) << deger;
}

TEST_F(Yazi, AmountWithoutUnits)
{
    const std::vector<std::pair<double, const char *>> tablo = {
        {1234.56, "BinİkiYüzOtuzDört, ElliAltı"}, {100, "Yüz"}, {0.25, ", YirmiBeş"}, {0, ""}, {-3.1, "Eksi Üç, On"},
    };
    for (const auto &[deger, beklenen] : tablo)
        EXPECT_EQ(TutariBirimsizYaziyaCevir(deger), QString::fromUtf8(beklenen)) << deger;
    // A zero amount gives an empty text with or without units; the unit names are not written on
    // their own.
    EXPECT_EQ(TutariYaziyaCevir("", "", 0), "");
    EXPECT_EQ(TutariIngilizceYaziyaCevir("x", "y", 0), "");
}
