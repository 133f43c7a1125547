/*
 * Pins the number, money and variant conversions to tables of input and expected result, so a
 * changed parse or rounding rule shows up as a named row. The conversions read their separators
 * from the shared format settings, so the fixture saves those settings, installs the Turkish
 * defaults before a test and puts the saved ones back after it. Tests that need a point as decimal
 * separator switch it in their own body. Raw money values are counts of ten-thousandths, so
 * 12345600 is 1234,56. The lenient readers answer 0 for a bad text, the strict ones return false,
 * and the Degerden family throws for many bad values.
 */
#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Okuma.h"
#include "common/Cevirmeler_Sayi.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Every case starts from the Turkish defaults whatever an earlier test or the machine's locale did.
class Sayi : public ::testing::Test
{
protected:
    // The copy must be taken before the defaults are written; in the other order TearDown would
    // leave the Turkish defaults behind for whatever test runs next.
    void SetUp() override
    {
        fOnceki = BicimAyarlari();
        BicimAyarlari() = TBicimAyarlari::Turkce();
    }
    // GoogleTest runs this even when a failed ASSERT has left the test body early, so a body may
    // change the settings without restoring them itself.
    void TearDown() override { BicimAyarlari() = fOnceki; }

    // Swaps both characters together, so the decimal and the group separator never coincide. It
    // writes to the shared settings, and the change lasts until TearDown or until a test installs
    // the Turkish defaults again.
    static void NoktaliAyarla()
    {
        BicimAyarlari().OndalikAyraci = QLatin1Char('.');
        BicimAyarlari().BinlikAyraci = QLatin1Char(',');
    }

private:
    // A copy by value, not a reference, so changes to the shared settings during a test do not
    // reach it.
    TBicimAyarlari fOnceki;
};

struct MetinReel
{
    const char *metin;
    // A 0 here can mean either a text that reads as zero or one that was rejected: the lenient
    // reader returns only the value.
    double beklenen;
};

struct MetinTam
{
    const char *metin;
    // Holds 64 bits although the table for the integer readers expects results within 32; the
    // column letter table uses the same type.
    qint64 beklenen;
};

struct MetinMetin
{
    const char *girdi;
    const char *beklenen;
};

// Decodes as UTF-8 because the tables hold characters such as "€", "Ç" and "ı", which a Latin-1
// decoding would split into several characters.
QString M(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

// Foreign characters are dropped only ahead of the decimal separator. "TL 15" has no comma, so all
// of it lies ahead and 15 remains, while in "12,5 TL" the letters follow the comma and the whole
// text gives 0. A minus is kept, so "1-2,5" stays malformed and gives 0, as does an exponent too
// large for a double.
TEST_F(Sayi, MetniReeleCevirKeepsDigitsBeforeTheDecimalSeparator)
{
    const std::vector<MetinReel> tablo = {
        {"1.234,56", 1234.56},
        {"12,5", 12.5},
        {"12,5 TL", 0},
        {"", 0},
        {"TL 15", 15},
        {"-12,50", -12.5},
        {",5", 0.5},
        {"1-2,5", 0},
        {"12,", 12},
        {"abc", 0},
        {"  7  ", 7},
        {"1,5E2", 150},
        {"--3", 0},
        {"12,5 ", 12.5},
        {"1.234.567", 1234567},
        {"-", 0},
        {"1,2,3", 0},
        {"1,5e999", 0},
    };
    for (const auto &c : tablo) {
        EXPECT_DOUBLE_EQ(MetniReeleCevir(M(c.metin)), c.beklenen) << c.metin;
    }
}

TEST_F(Sayi, MetniReeleCevirFollowsTheDecimalSeparatorOfTheSettings)
{
    NoktaliAyarla();
    EXPECT_DOUBLE_EQ(MetniReeleCevir("1,234.56"), 1234.56);
    // The comma is the group character now, so it is dropped and "12,5" reads as 125, not 12.5.
    EXPECT_DOUBLE_EQ(MetniReeleCevir("12,5"), 125);
    EXPECT_DOUBLE_EQ(MetniReeleCevir("-0.25"), -0.25);
}

// A closing parenthesis or a trailing minus makes the number negative, and an opening parenthesis
// alone changes nothing: "(7" is 7. A leading minus and a closing parenthesis cancel out, so "-7)"
// and "(-7)" are both 7, yet "--5" stays -5. Blanks inside the number are skipped, but a separator
// between digits makes the result 0.
TEST_F(Sayi, IntegerReadersMarkSignsAndRefuseSeparators)
{
    const std::vector<MetinTam> tablo = {
        {"1 234", 1234},   {"(15)", -15}, {"15-", -15}, {"12 TL", 12},
        {"1.234", 0},      {"", 0},       {"   ", 0},   {"-", 0},
        {"(7)", -7},       {"(7", 7},     {"-(7)", 7},  {"3,5", 0},
        {"12 adet", 12},   {"(-7)", 7},   {"-7)", 7},   {" (15) ", -15},
        {"--5", -5},       {"7/8", 0},    {"()", 0},    {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483648", 0},
    };
    for (const auto &c : tablo) {
        // Both readers must agree on every row. The last row is one past the 32-bit maximum and
        // must give 0, not wrap round to a negative number.
        EXPECT_EQ(MetniTamsayiyaCevir(M(c.metin)), c.beklenen) << c.metin;
        EXPECT_EQ(MetindenTamsayi(M(c.metin)), c.beklenen) << c.metin;
    }
    EXPECT_EQ(MetniInt64eCevir("2147483648"), 2147483648LL);
    // Blanks as groups and parentheses as sign work together here; the result is one above the
    // lowest 64-bit value.
    EXPECT_EQ(MetniInt64eCevir("(9 223 372 036 854 775 807)"), -9223372036854775807LL);
    EXPECT_EQ(MetniInt64eCevir("99999999999999999999"), 0);
    EXPECT_EQ(MetniInt64eCevir("1;2"), 0);
}

TEST_F(Sayi, MetniReeleCevirAyracliReadsAForeignDecimalCharacter)
{
    struct Durum
    {
        const char *metin;
        // A null character means the settings' decimal separator, which is why "1.234,56" reads
        // the same with QChar() as with a comma.
        QChar ondalik;
        // The expected amount in ten-thousandths: "12.34567" becomes 123457, since the fifth
        // decimal, 7, rounds the fourth up. An amount beyond the range gives 0.
        qint64 ham;
    };
    const std::vector<Durum> tablo = {
        {"1,234.56", QLatin1Char('.'), 12345600},
        {"1.234,56", QChar(), 12345600},
        {"1.234,56", QLatin1Char(','), 12345600},
        {"12.34567", QLatin1Char('.'), 123457},
        {".5", QLatin1Char('.'), 5000},
        // The sign before the decimal character survives the rewrite.
        {"-1.5", QLatin1Char('.'), -15000},
        {"€ 1.234,5", QChar(), 12345000},
        {"abc", QLatin1Char('.'), 0},
        {"1_000.5", QLatin1Char('.'), 10005000},
        {"99999999999999999999,5", QChar(), 0},
    };
    for (const auto &c : tablo) {
        EXPECT_EQ(MetniReeleCevirAyracli(M(c.metin), c.ondalik).Ham(), c.ham) << c.metin;
    }
}

// Unlike the lenient readers, these report failure through the return value. Blanks around the
// number are allowed, but group separators, blanks inside it and trailing text are not.
TEST_F(Sayi, StrictReadersAcceptOnlyWholeNumbers)
{
    double d = -1;
    EXPECT_TRUE(KatiReelOku(" -12,5E1 ", d));
    EXPECT_DOUBLE_EQ(d, -125);
    EXPECT_TRUE(KatiReelOku("+,5", d));
    EXPECT_DOUBLE_EQ(d, 0.5);
    // The third argument replaces the settings' decimal separator for this call; without it the
    // same text "1.5" is refused below.
    EXPECT_TRUE(KatiReelOku("1.5", d, QLatin1Char('.')));
    EXPECT_DOUBLE_EQ(d, 1.5);
    // "nan" and "inf" are here because Qt's own text to double conversion accepts them, while the
    // strict reader must not.
    for (const char *kotu : {"", "1.5", "1,5,", "1e", "e5", "1 2", "+-1", "1,5TL", "nan", "inf"}) {
        EXPECT_FALSE(KatiReelOku(M(kotu), d)) << kotu;
    }

    Currency c;
    EXPECT_TRUE(KatiParaBirimiOku("0,1", c));
    EXPECT_EQ(c.Ham(), 1000);
    // A fifth decimal is rounded, not refused, and a half goes away from zero: -1,23455 becomes
    // -12346 ten-thousandths.
    EXPECT_TRUE(KatiParaBirimiOku("-1,23455", c));
    EXPECT_EQ(c.Ham(), -12346);
    EXPECT_TRUE(KatiParaBirimiOku("922337203685477,5807", c));
    EXPECT_EQ(c.Ham(), std::numeric_limits<qint64>::max());
    EXPECT_FALSE(KatiParaBirimiOku("922337203685478", c));
    // Even a well-formed group is refused here; YazilanSayiOku is the reader that accepts grouped
    // text.
    EXPECT_FALSE(KatiParaBirimiOku("1.000", c));

    qint64 t = 0;
    EXPECT_TRUE(KatiTamsayiOku(" +42 ", t));
    EXPECT_EQ(t, 42);
    EXPECT_FALSE(KatiTamsayiOku("4 2", t));
    // Refused although the value is whole: a decimal separator is enough to disqualify the text.
    EXPECT_FALSE(KatiTamsayiOku("12,0", t));
}

// No row here may throw: null, unreadable or too large values all give 0 or false. This sets these
// functions apart from the Degerden family, which throws for texts such as "abc".
TEST_F(Sayi, LenientVariantConversionsGiveDefaults)
{
    EXPECT_EQ(VariantTamsayiyaCevir(QVariant()), 0);
    EXPECT_EQ(VariantTamsayiyaCevir(QVariant(" 42 ")), 42);
    EXPECT_EQ(VariantTamsayiyaCevir(QVariant(12.0)), 12);
    // The text of 12.5 is no integer: the default, not a rounded value.
    EXPECT_EQ(VariantTamsayiyaCevir(QVariant(12.5)), 0);
    EXPECT_EQ(VariantTamsayiyaCevir(QVariant("abc")), 0);
    // 5000000000 does not fit in 32 bits, so the result is the default and not a truncated number;
    // the 64-bit variant on the next line returns it whole.
    EXPECT_EQ(VariantTamsayiyaCevir(QVariant(qint64(5000000000))), 0);
    EXPECT_EQ(VariantInt64eCevir(QVariant(qint64(5000000000))), 5000000000LL);
    EXPECT_EQ(VariantInt64eCevir(QVariant("x")), 0);

    EXPECT_DOUBLE_EQ(VariantReeleCevir(QVariant("12,5")), 12.5);
    // The point is the group character under Turkish settings, and this conversion refuses groups,
    // so the result is 0 rather than 125.
    EXPECT_DOUBLE_EQ(VariantReeleCevir(QVariant("12.5")), 0);
    EXPECT_DOUBLE_EQ(VariantReeleCevir(QVariant("1.234,5")), 0);
    EXPECT_DOUBLE_EQ(VariantDoubleaCevir(QVariant()), 0);
    EXPECT_DOUBLE_EQ(VariantReeleCevirNullsuz(QVariant()), 0);
    // The same text gives 0 two lines up in VariantReeleCevir; this variant accepts the group
    // separator.
    EXPECT_DOUBLE_EQ(VariantReeleCevirNullsuz(QVariant("1.234,5")), 1234.5);

    EXPECT_EQ(VariantParaBirimineCevir(QVariant("1234,5678")).Ham(), 12345678);
    EXPECT_EQ(VariantParaBirimineCevir(QVariant(0.1)).Ham(), 1000);
    EXPECT_EQ(VariantParaBirimineCevir(QVariant("TL")).Ham(), 0);
    // A variant that already holds money keeps its exact count of ten-thousandths, sign included.
    EXPECT_EQ(VariantParaBirimineCevir(QVariant::fromValue(Currency::HamDegerden(-12345))).Ham(), -12345);

    // Texts count as true when they say "true" in any case, with blanks around it allowed, or when
    // they read as a number other than zero; "yes" is neither and gives false.
    struct Durum
    {
        QVariant deger;
        bool beklenen;
    };
    const std::vector<Durum> mantiksal = {
        {QVariant("TRUE"), true}, {QVariant("false"), false}, {QVariant(" True "), true}, {QVariant("0"), false},
        {QVariant("2,5"), true},  {QVariant("0,0"), false},   {QVariant("yes"), false},   {QVariant(), false},
        {QVariant(true), true},   {QVariant(0), false},       {QVariant(-3), true},
    };
    for (const auto &c : mantiksal) {
        EXPECT_EQ(VariantMantiksalaCevir(c.deger), c.beklenen) << c.deger.toString().toStdString();
    }
}

// Writing and reading must use the same separator. If one side kept a fixed comma, 12.5 would fail
// to come back in the pass with the point.
TEST_F(Sayi, FloatVariantsSurviveTheTextRoundTripUnderEitherSeparator)
{
    for (const bool noktali : {false, true}) {
        // Each pass starts again from the defaults, so the result does not depend on the order of
        // the two passes.
        BicimAyarlari() = TBicimAyarlari::Turkce();
        if (noktali)
            NoktaliAyarla();
        // 1e-7 and 3e20 are included because such values are commonly written with an exponent,
        // which the reader must then understand. The comparison allows four units in the last
        // place, so it does not demand identical bits.
        for (const double d : {12.5, -0.001, 1234567.125, 1e-7, 3e20, 0.1 + 0.2}) {
            EXPECT_DOUBLE_EQ(VariantReeleCevir(QVariant(d)), d) << d << " " << noktali;
        }
        EXPECT_EQ(VariantParaBirimineCevir(QVariant(-12.3456)).Ham(), -123456);
        EXPECT_EQ(DegerdenMetin(QVariant(12.5)), noktali ? "12.5" : "12,5");
    }
}

// An invalid variant gives the empty text, zero, false or the zero date, but a text that cannot be
// converted throws VariantDonusumHatasi. The empty text counts as unreadable: DegerdenInt64 throws
// for it, though DegerdenTamsayi gives 0 for null.
TEST_F(Sayi, FrameworkVariantConversions)
{
    EXPECT_EQ(DegerdenMetin(QVariant()), "");
    EXPECT_EQ(DegerdenMetin(QVariant(QMetaType::fromType<QString>())), "");
    EXPECT_EQ(DegerdenMetin(QVariant(true)), "True");
    EXPECT_EQ(DegerdenMetin(QVariant(-42)), "-42");
    EXPECT_EQ(DegerdenMetin(QVariant(QDate(2024, 3, 5))), "05.03.2024");
    // Trailing zeros are dropped: 123450 ten-thousandths are 12,3450 and are written as "12,345".
    EXPECT_EQ(DegerdenMetin(QVariant::fromValue(Currency::HamDegerden(123450))), "12,345");
    EXPECT_EQ(DegerdenMetin(QVariant::fromValue(Currency::HamDegerden(-5))), "-0,0005");
    EXPECT_EQ(DegerdenMetin(QVariant(QVariantList{1, 2})), "");

    EXPECT_EQ(DegerdenTamsayi(QVariant()), 0);
    EXPECT_EQ(DegerdenTamsayi(QVariant(" 42 ")), 42);
    EXPECT_EQ(DegerdenTamsayi(QVariant(12.5)), 12); // a half goes to the even neighbour
    EXPECT_EQ(DegerdenTamsayi(QVariant(13.5)), 14);
    EXPECT_EQ(DegerdenTamsayi(QVariant("13,5")), 14);
    // Dates count as days from 30 December 1899, so 1 January 1900 is day 2.
    EXPECT_EQ(DegerdenTamsayi(QVariant(QDate(1900, 1, 1))), 2);
    EXPECT_THROW(DegerdenTamsayi(QVariant("abc")), VariantDonusumHatasi);
    // 3e9 is beyond 32 bits and throws; the 64-bit conversion on the next line accepts the same
    // value.
    EXPECT_THROW(DegerdenTamsayi(QVariant(3e9)), VariantDonusumHatasi);
    EXPECT_EQ(DegerdenInt64(QVariant(3e9)), 3000000000LL);
    EXPECT_THROW(DegerdenInt64(QVariant("")), VariantDonusumHatasi);
    EXPECT_THROW(DegerdenInt64(QVariant(1e300)), VariantDonusumHatasi);

    EXPECT_EQ(DegerdenTamsayiMetinle(QVariant()), 0);
    // Text goes by the lenient integer rules here: parentheses mean negative, and "abc" gives 0
    // where DegerdenTamsayi throws.
    EXPECT_EQ(DegerdenTamsayiMetinle(QVariant("(15)")), -15);
    EXPECT_EQ(DegerdenTamsayiMetinle(QVariant("abc")), 0);

    EXPECT_EQ(DegerdenParaBirimi(QVariant()).Ham(), 0);
    EXPECT_EQ(DegerdenParaBirimi(QVariant("12,34")).Ham(), 123400);
    EXPECT_EQ(DegerdenParaBirimi(QVariant(0.1)).Ham(), 1000);
    EXPECT_EQ(DegerdenParaBirimi(QVariant(7)).Ham(), 70000);
    EXPECT_THROW(DegerdenParaBirimi(QVariant("abc")), VariantDonusumHatasi);
    EXPECT_THROW(DegerdenParaBirimi(QVariant(1e300)), VariantDonusumHatasi);

    struct Durum
    {
        QVariant deger;
        bool beklenen;
    };
    // Numbers and dates count as true when they are not zero. That makes 30 December 1899 false,
    // because it is day 0.
    const std::vector<Durum> mantiksal = {
        {QVariant(), false},
        {QVariant(0), false},
        {QVariant(5), true},
        {QVariant(""), false},
        {QVariant("False"), true}, // a text counts by being there
        {QVariant(0.0), false},
        {QVariant(0.5), true},
        {QVariant(QDate(1899, 12, 30)), false},
        {QVariant(QDate(2024, 1, 1)), true},
        {QVariant(false), false},
    };
    for (const auto &c : mantiksal) {
        EXPECT_EQ(DegerdenMantiksal(c.deger), c.beklenen) << c.deger.toString().toStdString();
    }

    // A check box's state: of texts only "T" and "t" are ticked (the stored flags), unlike DegerdenMantiksal.
    const std::vector<Durum> isaret = {
        {QVariant("T"), true},     {QVariant("t"), true},    {QVariant(QChar(u'T')), true}, {QVariant("F"), false},
        {QVariant("True"), false}, {QVariant("1"), false},   {QVariant(" T"), false},       {QVariant(""), false},
        {QVariant(true), true},    {QVariant(false), false}, {QVariant(1), true},           {QVariant(0), false},
        {QVariant(), false},
    };
    for (const auto &c : isaret) {
        EXPECT_EQ(DegerdenIsaret(c.deger), c.beklenen) << c.deger.toString().toStdString();
    }

    // Day 0 of the day count. It is also the answer for null and for day numbers far before the
    // calendar's start, such as -700000, whereas one far too large, 1e12, throws.
    const QDate sifir(1899, 12, 30);
    EXPECT_EQ(DegerdenTarih(QVariant()), sifir);
    EXPECT_EQ(DegerdenTarih(QVariant(-700000)), sifir);
    EXPECT_EQ(DegerdenTarih(QVariant(-700000.0)), sifir);
    EXPECT_EQ(DegerdenTarih(QVariant(0)), sifir);
    EXPECT_EQ(DegerdenTarih(QVariant(45292)), QDate(2024, 1, 1));
    // The fraction of a day number is the time of day and is cut off, not rounded: 45292.75 is
    // still 1 January 2024.
    EXPECT_EQ(DegerdenTarih(QVariant(45292.75)), QDate(2024, 1, 1));
    EXPECT_EQ(DegerdenTarih(QVariant("05.03.2024")), QDate(2024, 3, 5));
    EXPECT_EQ(DegerdenTarih(QVariant("5.3.2024 14:30")), QDate(2024, 3, 5));
    EXPECT_EQ(DegerdenTarih(QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59)))), QDate(2024, 2, 29));
    EXPECT_THROW(DegerdenTarih(QVariant("abc")), VariantDonusumHatasi);
    // The text has the right shape, but the day does not exist; it throws and does not roll over
    // into March.
    EXPECT_THROW(DegerdenTarih(QVariant("31.02.2024")), VariantDonusumHatasi);
    EXPECT_THROW(DegerdenTarih(QVariant(1e12)), VariantDonusumHatasi);
}

// At most 15 significant digits are written, which turns 0.1 + 0.2 into "0,3". Plain notation is
// used below 1e15 and down to 1e-5 in size; 1e15 and 1e-6 already get an exponent.
TEST_F(Sayi, GeneralFloatText)
{
    struct Durum
    {
        double deger;
        const char *beklenen;
    };
    const std::vector<Durum> tablo = {
        {0, "0"},
        {1234.5, "1234,5"},
        {-0.25, "-0,25"},
        {0.1 + 0.2, "0,3"},
        {123456.789, "123456,789"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {1e-5, "0,00001"},
        {1e-6, "1E-6"},
        {-2.5e-7, "-2,5E-7"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
    };
    for (const auto &c : tablo) {
        EXPECT_EQ(ReeliMetneCevir(c.deger), M(c.beklenen)) << c.deger;
    }
    EXPECT_EQ(ReeliSifirsizYaz(0), "");
    EXPECT_EQ(ReeliSifirsizYaz(3), "3");
}

// In a picture the point and comma are only placeholders, and the output takes the settings'
// characters. "0" forces a digit and "#" writes one only if there is one, so 0.5 under "#.00"
// gives ",50". A second section serves negative values and brings its own sign, so -5 gives
// "(5,00)"; a third serves zero. A value that rounds to nothing loses its minus.
TEST_F(Sayi, PictureFormats)
{
    struct Durum
    {
        const char *bicim;
        double deger;
        const char *beklenen;
    };
    const std::vector<Durum> tablo = {
        {"###,###,###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,###,###,###,##0.00", 0, "0,00"},
        {"###,###,###,###,##0", 999.5, "1.000"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#", 0, ""},
        {"#", 12.5, "13"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.00", 2.675, "2,68"}, // decimal rounding, not the binary neighbour 2.67499...
        {"0.00", 1.005, "1,01"},
        {"0.00", -0.001, "0,00"},
        {"#.00", 0.5, ",50"},
        {"#.##", 12, "12"},
        {"00000", 42, "00042"},
        {"0.00 TL", 3, "3,00 TL"},
        {"0.00;(0.00)", -5, "(5,00)"},
        {"0.00;(0.00);'sıfır'", 0, "sıfır"},
        {"\"No: \"0", 7, "No: 7"},
        {"0.00E+00", 1234.5, "1,23E+03"},
        {"0.0E-0", 0.00012, "1,2E-4"},
        {"", 1.5, "1,5"},
    };
    for (const auto &c : tablo) {
        EXPECT_EQ(SayiyiBicimleYaz(M(c.bicim), c.deger), M(c.beklenen)) << c.bicim << " " << c.deger;
    }

    NoktaliAyarla();
    // The same kind of picture, after the separators were swapped: the text follows the settings,
    // not the picture.
    EXPECT_EQ(SayiyiBicimleYaz("#,##0.00", 1234.5), "1,234.50");
}

// The whole number writer puts a blank before each full group of three counted from the right,
// wherever some text still stands ahead of it. The minus counts as such text, so -123 becomes "-
// 123" while 123 stays as it is. The lowest 32-bit value is a row because its absolute value does
// not fit in the same type.
TEST_F(Sayi, NumberTexts)
{
    const std::vector<std::pair<qint32, const char *>> gruplu = {
        {1234567, "1 234 567"},
        {-1234, "-1 234"},
        {-123, "- 123"},
        {0, "0"},
        {123, "123"},
        {1000, "1 000"},
        {std::numeric_limits<qint32>::min(), "-2 147 483 648"},
    };
    for (const auto &[deger, beklenen] : gruplu) {
        EXPECT_EQ(TamsayiyiGrupluYaz(deger), M(beklenen)) << deger;
    }

    // What rounds to zero under a picture with decimals gives an empty text (0.004 under "0.00"),
    // but the picture "0" still writes "0" for 0.4. Under "#.00" a leading zero is added, unlike
    // in SayiyiBicimleYaz.
    const std::vector<std::tuple<const char *, double, const char *>> ondalikli = {
        {"0.00", 0.004, ""},     {"0.00", 1.5, "1.50"}, {"0.00", 0, ""},
        {"#.00", 0.5, "0.50"},   {"0.0", 0.04, ""},     {"0.00", -1.5, "-1.50"},
        {"#.00", -0.5, "-0.50"}, {"0", 0.4, "0"},       {"0.000", 12.3456, "12.346"},
    };
    for (const auto &[bicim, deger, beklenen] : ondalikli) {
        EXPECT_EQ(SayiyiOndalikliYaz(M(bicim), deger), M(beklenen)) << bicim << " " << deger;
    }
    NoktaliAyarla();
    // The decimal character is a point under these settings and under the Turkish ones alike, so
    // the text does not follow the settings.
    EXPECT_EQ(SayiyiOndalikliYaz("0.00", 1.5), "1.50");
    EXPECT_EQ(SayiyiOndalikliYaz("0.00", 0.004), "");
}

TEST_F(Sayi, RoundingRule)
{
    const std::vector<std::tuple<int, double, double>> tablo = {
        {2, 2.345, 2.35},     {2, 2.125, 2.13}, {2, -2.345, -2.34}, {2, 0.125, 0.13},
        {2, -0.125, -0.12},   {2, 1.005, 1.01}, {2, 2.344, 2.34},   {0, 2.345, 2.345},
        {-1, 2.5, 2},         {-1, 3.5, 4},     {-1, -2.5, -2},     {-1, 2.6, 3},
        {4, 1.23455, 1.2346}, {1, 0.05, 0.1},   {2, 1e15, 1e15},    {11, 1.23, 1.23},
    };
    for (const auto &[n, deger, beklenen] : tablo) {
        EXPECT_DOUBLE_EQ(OndalikYuvarla(n, deger), beklenen) << n << " " << deger;
    }

    EXPECT_EQ(YuvarlayipTamsayiyaCevir(2.5), 2);
    EXPECT_EQ(YuvarlayipTamsayiyaCevir(-2.6), -3);
    // With 0 decimals a half goes away from zero here, giving 3 and -3, whereas
    // YuvarlayipTamsayiyaCevir above gives 2 for the same 2.5.
    EXPECT_DOUBLE_EQ(TamsayiyaYuvarla(0, 2.5), 3);
    EXPECT_DOUBLE_EQ(TamsayiyaYuvarla(0, -2.5), -3);
    EXPECT_DOUBLE_EQ(TamsayiyaYuvarla(0, 2.4), 2);
    EXPECT_DOUBLE_EQ(TamsayiyaYuvarla(2, 2.345), 2.35);

    // Rounds to the nearest multiple of the step, halves away from zero: 1250 / 100 is 12.5, which
    // becomes 13 and so 1300. A step of 1 leaves 12.7 as it is.
    const std::vector<std::tuple<double, double, double>> kat = {
        {1234, 10, 1230},  {1236, 10, 1240},  {1236, 5, 1235},     {12.7, 1, 12.7},   {1250, 100, 1300},
        {-1236, 5, -1235}, {1236, 0.5, 1236}, {-1250, 100, -1300}, {999, 1000, 1000},
    };
    for (const auto &[deger, adim, beklenen] : kat) {
        EXPECT_DOUBLE_EQ(KatinaYuvarla(deger, adim), beklenen) << deger << " " << adim;
    }

    // Cuts toward zero; a value that fits no integer, or NaN, gives 0.
    EXPECT_EQ(TamKisim(2.9), 2);
    EXPECT_EQ(TamKisim(-2.9), -2);
    EXPECT_EQ(TamKisim(1e300), 0);
    EXPECT_EQ(TamKisim(std::nan("")), 0);

    // Divides by one million and then rounds to two decimals: 1234567890 becomes 1234.56789 and
    // then 1234.57, raw 12345700. The negative row follows OndalikYuvarla, so -2.345 becomes -2.34
    // and not -2.35.
    EXPECT_EQ(EskiTLdenYeniTLye(1234567890).Ham(), 12345700);
    EXPECT_EQ(EskiTLdenYeniTLye(1500000).Ham(), 15000);
    EXPECT_EQ(EskiTLdenYeniTLye(-2345000).Ham(), -23400);
}

TEST_F(Sayi, MoneyAndPercentageHelpers)
{
    const auto P = [](double d) { return Currency::Ondalikli(d); };
    EXPECT_DOUBLE_EQ(MutlakDeger(-2.5), 2.5);
    double r = 1.5;
    ReelArttir(r, 2.25);
    EXPECT_DOUBLE_EQ(r, 3.75);
    qint64 i = 5000000000LL;
    Int64Arttir(i, -1);
    EXPECT_EQ(i, 4999999999LL);
    EXPECT_DOUBLE_EQ(YuzdeyiKatsayiyaCevir(18), 1.18);
    EXPECT_DOUBLE_EQ(YuzdesiniAl(18, 200), 36);
    EXPECT_DOUBLE_EQ(YuzdeOraniniBul(36, 200), 18);
    // A base of zero gives 0 per cent instead of a division by zero.
    EXPECT_DOUBLE_EQ(YuzdeOraniniBul(5, 0), 0);
    EXPECT_EQ(EnKucukTamsayi(3, -4), -4);
    EXPECT_EQ(EnBuyukTamsayi(3, -4), 3);
    EXPECT_DOUBLE_EQ(EnKucukReel(1.5, 1.25), 1.25);
    EXPECT_DOUBLE_EQ(EnBuyukReel(1.5, 1.25), 1.5);

    EXPECT_EQ(PozitifFark(P(5), P(3)), P(2));
    EXPECT_EQ(PozitifFark(P(3), P(5)), P(0));
    EXPECT_EQ(NullGuvenliFark(P(3), P(5)), P(-2));
    EXPECT_EQ(PozitifEnKucuk(P(3), P(5)), P(3));
    // The smaller of the two would be -1, but the result is never below zero.
    EXPECT_EQ(PozitifEnKucuk(P(-1), P(5)), P(0));
    EXPECT_EQ(PozitifEnKucuk(P(0), P(5)), P(0));
    EXPECT_EQ(BuyukOlani(P(-1), P(-2)), P(-1));
    EXPECT_EQ(NegatifseSifir(P(-0.0001)), P(0));
    EXPECT_EQ(NegatifseSifir(P(7)), P(7));
    EXPECT_DOUBLE_EQ(NegatifseSifirReel(-0.5), 0);
    EXPECT_DOUBLE_EQ(NegatifseSifirReel(0.5), 0.5);
    EXPECT_DOUBLE_EQ(SifirsaBir(0), 1);
    EXPECT_DOUBLE_EQ(SifirsaBir(2), 2);
    EXPECT_DOUBLE_EQ(ReeleCevir(2.5), 2.5);

    // rate, or rate x multiplier when the multiplier is positive
    EXPECT_EQ(VergiDahilTutardanMatrah(P(118), 18, 0), P(100));
    // The rate is 9 x 2 = 18 per cent, so 118 / 1.18 = 100, the same as the row above with 18 and
    // no multiplier.
    EXPECT_EQ(VergiDahilTutardanMatrah(P(118), 9, 2), P(100));
    EXPECT_EQ(VergiDahilTutardanMatrah(P(100), 0, 0), P(100));
    // 100 / 1.18 is 84.74576..., kept to the four decimals of the money type and not rounded to
    // two.
    EXPECT_EQ(VergiDahilTutardanMatrah(P(100), 18, 0), P(84.7458));
    EXPECT_EQ(VergiTutarindanMatrah(P(18), 18, 0), P(100));
    EXPECT_EQ(VergiTutarindanMatrah(P(18), 18, -3), P(100));
    // With a rate of zero no base can be derived from the tax; the result is 0 rather than a
    // division by zero.
    EXPECT_EQ(VergiTutarindanMatrah(P(18), 0, 0), P(0));
    EXPECT_EQ(MatrahtanVergiTutari(P(100), 18, 0), P(18));
    EXPECT_EQ(MatrahtanVergiTutari(P(33.33), 1, 18), P(5.9994));
}

TEST_F(Sayi, SayiMiAndColumnLetters)
{
    // A sign with no digit behind it still counts as a number, so a caller cannot take true as
    // proof that a value can be read.
    const std::vector<std::pair<const char *, bool>> sayi = {
        {"123", true}, {" +12 ", true}, {"-", true}, {"", false}, {"  ", false}, {"1,5", false}, {"12a", false},
    };
    for (const auto &[metin, beklenen] : sayi) {
        EXPECT_EQ(SayiMi(M(metin)), beklenen) << metin;
    }
    EXPECT_FALSE(SayiMi(QString(QChar(0x0663)))); // an Arabic-Indic digit is no digit here

    // Letters count in base 26 with A as 1: "AA" is 26 + 1 = 27 and "IV" is 9 x 26 + 22 = 256, the
    // last column accepted. "IW" would be 257 and gives 0. A number written in digits has no such
    // limit, so "300" stays 300. The lower-case "i" must give 9 whatever the Turkish rules for its
    // capital say.
    const std::vector<MetinTam> sutun = {
        {"c", 3},   {"3", 3},    {"", 0},      {"IW", 0}, {"A1", 0}, {"A", 1},        {"Z", 26},
        {"AA", 27}, {"IV", 256}, {" ab ", 28}, {"i", 9},  {"Ç", 0},  {"ZZZZZZZZ", 0}, {"300", 300},
    };
    for (const auto &c : sutun) {
        EXPECT_EQ(SutunHarfiniIndekseCevir(M(c.metin)), c.beklenen) << c.metin;
    }
}

// The strict money reader stops at what the money type holds, on both sides, instead of wrapping round; the
// amounts it gives can be negated and added to without a wrap, and one step further throws.
TEST_F(Sayi, TheStrictMoneyReaderRefusesWhatTheMoneyTypeCannotHold)
{
    struct Durum
    {
        const char *metin;
        // No value means the text is refused and the caller's variable stays untouched.
        std::optional<qint64> ham;
    };
    constexpr qint64 kEnBuyuk = std::numeric_limits<qint64>::max();
    const Durum durumlar[] = {
        {"922337203685477,5807", kEnBuyuk},
        {"-922337203685477,5807", -kEnBuyuk},
        {"922337203685477,5808", std::nullopt},
        {"-922337203685477,5808", std::nullopt},
        {"922337203685477,9999", std::nullopt},
        {"922337203685477,58065", kEnBuyuk},      // the fifth decimal rounds up to the highest
        {"922337203685477,58075", std::nullopt},  // and up beyond the highest
        {"922337203685477,5807E0", std::nullopt}, // the exponent's float path stays inside the type
        {"99999999999999999999", std::nullopt},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        // 7 is a marker that no row expects as a result, so a refused text that still wrote to the
        // variable would show.
        Currency c = Currency::HamDegerden(7);
        EXPECT_EQ(KatiParaBirimiOku(QString::fromLatin1(d.metin), c), d.ham.has_value());
        EXPECT_EQ(c.Ham(), d.ham.value_or(7));
    }
    Currency c;
    ASSERT_TRUE(KatiParaBirimiOku(QStringLiteral("922337203685477,5807"), c));
    EXPECT_EQ((-c).Ham(), -kEnBuyuk);
    EXPECT_THROW(c + Currency::HamDegerden(1), std::overflow_error);
    // Subtracting 1 would still land on the lowest 64-bit value, so it takes 2 to leave the range.
    EXPECT_THROW(-c - Currency::HamDegerden(2), std::overflow_error);
    // the variant conversion over it names the range
    try {
        // A try block instead of EXPECT_THROW, because the message itself is checked.
        DegerdenParaBirimi(QVariant(QStringLiteral("922337203685477,5808")));
        ADD_FAILURE() << "no error";
    } catch (const VariantDonusumHatasi &h) {
        EXPECT_STREQ(h.what(), "Değer para birimi sınırının dışında.");
    }
}

// Typed amounts: grouped by the settings' thousands separator or by blanks, or not grouped at all.
TEST_F(Sayi, ATypedAmountIsReadWithItsGroups)
{
    struct Durum
    {
        const char *metin;
        // The expected text with a point as decimal character and no groups. Decimals stay as
        // typed ("1.234,50" keeps its last zero), needless leading zeros go, and a minus before
        // zero is dropped.
        const char *kanonik; // nullptr: refused
    };
    const Durum durumlar[] = {
        {"1.234,50", "1234.50"},
        {"1234,50", "1234.50"},
        {"1 234,50", "1234.50"},
        {"1.234.567,89", "1234567.89"},
        {" -1 234 567,89 ", "-1234567.89"},
        {"+12", "12"},
        {"1.234", "1234"},
        {"12.5", nullptr},
        {"1.2345", nullptr},
        {",5", "0.5"},
        {"1,", "1"},
        {"007,10", "7.10"},
        {"-0,00", "0.00"},
        {"12.34,5", nullptr},
        {"1.234.56", nullptr},
        {"1,234,5", nullptr},
        {"1.234,5.6", nullptr},
        {"1-2", nullptr},
        {"12 TL", nullptr},
        {"١٢٣", nullptr},
        {"-", nullptr},
        {",", nullptr},
        {"", nullptr},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        const std::optional<TYazilanSayi> y = YazilanSayiOku(QString::fromUtf8(d.metin));
        // Stops the test on a mismatch, so below this line an amount is present exactly when an
        // expected text is.
        ASSERT_EQ(y.has_value(), d.kanonik != nullptr);
        if (y) {
            EXPECT_EQ(YazilanSayiMetni(*y), QString::fromLatin1(d.kanonik));
        }
    }
    // the settings' separators, swapped
    NoktaliAyarla();
    ASSERT_TRUE(YazilanSayiOku(QStringLiteral("1,234,567.89")));
    EXPECT_EQ(YazilanSayiMetni(*YazilanSayiOku(QStringLiteral("1,234,567.89"))), QStringLiteral("1234567.89"));
    EXPECT_FALSE(YazilanSayiOku(QStringLiteral("1.234.567,89")));
}

TEST_F(Sayi, ATypedAmountBeyondTheMoneyTypeIsTold)
{
    Currency c = Currency::HamDegerden(7);
    // Starts as true so that the check for false proves the reader sets the flag on success too.
    bool tasti = true;
    EXPECT_TRUE(YazilanTutarOku(QStringLiteral("922.337.203.685.477,5807"), c, &tasti));
    EXPECT_EQ(c.Ham(), std::numeric_limits<qint64>::max());
    EXPECT_FALSE(tasti);
    for (const char *buyuk : {"922.337.203.685.477,5808", "-922337203685477,5808", "1 000 000 000 000 000"}) {
        SCOPED_TRACE(buyuk);
        c = Currency::HamDegerden(7);
        EXPECT_FALSE(YazilanTutarOku(QString::fromLatin1(buyuk), c, &tasti));
        EXPECT_TRUE(tasti);
        EXPECT_EQ(c.Ham(), 7);
    }
    // The flag tells the two kinds of refusal apart: this text is malformed, not too large, so the
    // flag left true by the loop must be cleared.
    EXPECT_FALSE(YazilanTutarOku(QStringLiteral("1,2,3"), c, &tasti));
    EXPECT_FALSE(tasti);
    EXPECT_EQ(TutarCokBuyukMesaji(QStringLiteral(" 1.000.000.000.000.000 ")),
              QStringLiteral("Tutar çok büyük: 1.000.000.000.000.000"));
}

// The separator keys of an amount typed key by key: the first types the decimal separator, one behind it and
// three digits turns it into a group break.
TEST_F(Sayi, SeparatorKeysKeepAGroupedAmountWhole)
{
    struct Durum
    {
        // The keys in the order they are pressed. For "1.234,50" the point first types a comma,
        // giving "1,234"; the next separator key turns that comma into a group break and adds a
        // new one, giving "1.234,".
        const char *tuslar;
        QChar binlik;
        const char *metin;
    };
    const Durum durumlar[] = {
        {"1.234,50", u'.', "1.234,50"},
        {"1.234,50", u' ', "1 234,50"},
        {"1,234.50", u'.', "1.234,50"},
        {"1234,50", u'.', "1234,50"},
        {"1234.50", u'.', "1234,50"},
        {"1.234.567,89", u'.', "1.234.567,89"},
        {"1.234.567,89", u' ', "1 234 567,89"},
        {"12,5,", u'.', "12,5"}, // a second separator elsewhere is dropped
        {"1,2345,", u'.', "1,2345"},
        {"123456,789,", u'.', "123456,789"}, // no group stands before it
        {"12 345,678,", u' ', "12 345 678,"},
        {",5", u'.', ",5"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.tuslar);
        QString metin;
        int imlec = 0;
        for (const char t : std::string(d.tuslar)) {
            // Both keys take the same path: the function decides from the text already there which
            // character to write, not from the key pressed.
            if (t == '.' || t == ',') {
                AyracTusuYaz(metin, imlec, d.binlik);
            } else {
                metin.insert(imlec, QLatin1Char(t));
                ++imlec;
            }
        }
        EXPECT_EQ(metin, QString::fromLatin1(d.metin));
        // The caret has to follow the text when a separator is added and stay put when a key is
        // dropped.
        EXPECT_EQ(imlec, metin.size());
    }
    // inside the whole part the key is dropped; a closing parenthesis behind the caret is no obstacle
    QString metin = QStringLiteral("12,345");
    int imlec = 1;
    EXPECT_FALSE(AyracTusuYaz(metin, imlec, u'.'));
    EXPECT_EQ(metin, QStringLiteral("12,345"));
    metin = QStringLiteral("(1,234)");
    // The caret stands just before the closing parenthesis. The old comma becomes a blank and the
    // new comma goes in at the caret, which moves to 7 and so stays inside the parentheses.
    imlec = 6;
    EXPECT_TRUE(AyracTusuYaz(metin, imlec, u' '));
    EXPECT_EQ(metin, QStringLiteral("(1 234,)"));
    EXPECT_EQ(imlec, 7);
}
