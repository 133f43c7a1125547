#include "common/ParaBicimi.h"

#include "common/BicimAyarlari.h"
#include "common/Bilgiler.h"
#include "common/Servisler.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kEnBuyuk = std::numeric_limits<qint64>::max();
constexpr qint64 kEnKucuk = std::numeric_limits<qint64>::min();

Currency Ham(qint64 h)
{
    return Currency::HamDegerden(h);
}

// The working year for the length of a scope.
class CalismaYiliAyari
{
public:
    explicit CalismaYiliAyari(int yil)
    {
        OrtakServisler().CalismaYiliKancasi = [yil] { return yil; };
    }
    ~CalismaYiliAyari() { OrtakServisler().CalismaYiliKancasi = {}; }
};

// The format settings as they were before the scope.
class BicimAyariKoruma
{
public:
    ~BicimAyariKoruma() { BicimAyarlari() = fEski; }

private:
    TBicimAyarlari fEski = BicimAyarlari();
};

} // namespace

// Up to 2004 whole lira, from 2005 kuruş; halves away from zero on the fixed point itself; the settings' money
// decimals play no part; year 0 or below is the working year.
TEST(ParaBicimi, RoundingFollowsTheYear)
{
    BicimAyariKoruma koruma;
    CalismaYiliAyari calisma(2004);
    struct Durum
    {
        int yil;
        qint64 ham, sonuc;
    };
    const Durum durumlar[] = {
        {2010, 50, 100},
        {2010, 49, 0},
        {2010, 123450, 123500},
        {2010, -123450, -123500},
        {2010, 123449, 123400},
        {2010, -50, -100},
        {2010, 23450, 23500},   // 2,345 to 2,35
        {2010, -23450, -23500}, // and -2,345 to -2,35: no bias toward plus
        {2005, 12345000, 12345000},
        {2004, 12345000, 12350000}, // 1.234,5 old lira: 1.235
        {2004, -12345000, -12350000},
        {2004, 125000, 130000},
        {2004, -124999, -120000},
        {2003, 4999, 0},
        {2010, 1250, 1300},
        {2010, 12345678910, 12345678900},
        {2010, 0, 0},
        {2010, kEnBuyuk, kEnBuyuk - 7},
        {2010, kEnKucuk, kEnKucuk + 8},
        {0, 12345000, 12350000}, // the working year, 2004
        {-1, 12345000, 12350000},
    };
    for (const int ondalik : {2, 0, 4}) {
        BicimAyarlari().ParaOndalikBasamagi = ondalik;
        for (const Durum &d : durumlar)
            EXPECT_EQ(ParaYuvarla(Ham(d.ham), d.yil), Ham(d.sonuc)) << d.yil << " " << d.ham << " " << ondalik;
    }
    EXPECT_EQ(ParaOndalikBasamagi(), 0);
    EXPECT_EQ(ParaOndalikBasamagi(2004), 0);
    EXPECT_EQ(ParaOndalikBasamagi(2005), 2);
    // The whole lira next to the ends of the range is no value of the money type.
    EXPECT_THROW(ParaYuvarla(Ham(kEnBuyuk), 2004), std::overflow_error);
    EXPECT_THROW(ParaYuvarla(Ham(kEnKucuk), 2004), std::overflow_error);

    CalismaYiliAyari sonra(2005);
    EXPECT_EQ(ParaYuvarla(Ham(12345000)), Ham(12345000));
    EXPECT_EQ(ParaOndalikBasamagi(), 2);
}

// The text of an amount for its year, plain, grouped and as a cell; whatever it writes the reader takes back as
// the rounded amount.
TEST(ParaBicimi, TheTextOfAnAmountForItsYear)
{
    CalismaYiliAyari calisma(2004);
    enum Bicim { Duz, Gruplu, Hucre };
    struct Durum
    {
        qint64 ham;
        int yil;
        Bicim bicim;
        const char *metin;
    };
    const Durum durumlar[] = {
        {0, 2010, Gruplu, "0,00"},
        {0, 2004, Gruplu, "0"},
        {0, 2010, Hucre, ""},
        {0, 2004, Hucre, ""},
        {-4, 2010, Gruplu, "0,00"}, // rounds to nothing: no sign
        {-4000, 2004, Duz, "0"},
        {-4, 2010, Hucre, ""},
        {-12345000, 2010, Gruplu, "-1.234,50"},
        {-12345000, 2010, Duz, "-1234,50"},
        {-12345000, 2010, Hucre, "-1.234,50"},
        {12345675000, 2004, Gruplu, "1.234.568"}, // 1.234.567,5: the old lira whole, half away from zero
        {-12345675000, 2004, Gruplu, "-1.234.568"},
        {12345674999, 2004, Gruplu, "1.234.567"},
        {12345675000, 2005, Gruplu, "1.234.567,50"},
        {12345650, 2005, Gruplu, "1.234,57"}, // 1.234,565
        {-12345650, 2005, Gruplu, "-1.234,57"},
        {12345649, 2005, Gruplu, "1.234,56"},
        {99999999999900, 2010, Gruplu, "9.999.999.999,99"},
        {99999999999900, 2010, Duz, "9999999999,99"},
        {99999999999900, 2010, Hucre, "9.999.999.999,99"},
        {99999999999900, 2004, Gruplu, "10.000.000.000"},
        {999000, 2010, Gruplu, "99,90"},
        {1234560000, 2010, Gruplu, "123.456,00"},
        {kEnBuyuk, 2010, Gruplu, "922.337.203.685.477,58"},
        {kEnBuyuk, 2010, Duz, "922337203685477,58"},
        {kEnKucuk, 2010, Gruplu, "-922.337.203.685.477,58"},
        {kEnKucuk, 2010, Hucre, "-922.337.203.685.477,58"},
        {kEnBuyuk, 2004, Gruplu, "922.337.203.685.478"}, // the rounded end has a text, if no value
        {kEnKucuk, 2004, Duz, "-922337203685478"},
        {12345675000, 0, Gruplu, "1.234.568"}, // the working year, 2004
        {12345675000, 0, Hucre, "1.234.568"},
        {12345000, -1, Duz, "1235"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.ham << " " << d.yil << " " << int(d.bicim));
        const Currency tutar = Ham(d.ham);
        const QString metin =
            d.bicim == Hucre ? ParaHucresi(tutar, d.yil) : ParaMetni(tutar, d.yil, {false, d.bicim == Gruplu});
        EXPECT_EQ(metin, QString::fromLatin1(d.metin));
        const int yil = d.yil > 0 ? d.yil : 2004;
        const bool ucta = yil < 2005 && (d.ham == kEnBuyuk || d.ham == kEnKucuk);
        if (!ucta) {
            Currency geri = Ham(1);
            EXPECT_TRUE(ParaMetniOku(metin, geri));
            EXPECT_EQ(geri, ParaYuvarla(tutar, yil));
        }
    }
    CalismaYiliAyari sonra(2005);
    EXPECT_EQ(ParaMetni(Ham(12345675000)), u"1.234.567,50"_s);
    EXPECT_EQ(ParaHucresi(Ham(0)), QString());
}

// Decimals asked for in place of the year's: whole lira for Form Ba/Bs in any year, up to four for a report's
// money format; the same rounding, half away from zero on the fixed point, and no sign on what rounds to 0.
TEST(ParaBicimi, TheDecimalsAskedForInPlaceOfTheYears)
{
    struct Durum
    {
        qint64 ham;
        int ondalik;
        bool gruplu;
        const char *metin;
    };
    const Durum durumlar[] = {
        {0, 0, true, "0"},
        {0, 4, true, "0,0000"},
        {-4999, 0, true, "0"},
        {-5000, 0, true, "-1"},
        {50000000, 0, true, "5.000"},
        {-12345675000, 0, true, "-1.234.568"},
        {-12345675000, 0, false, "-1234568"},
        {12345, 1, true, "1,2"},
        {12355, 3, true, "1,236"},
        {-12345, 4, true, "-1,2345"},
        {12345675000, 2, true, "1.234.567,50"},
        {kEnBuyuk, 4, true, "922.337.203.685.477,5807"},
        {kEnKucuk, 4, false, "-922337203685477,5808"},
        {kEnBuyuk, 0, true, "922.337.203.685.478"},
        {12345, 9, true, "1,2345"}, // the type has four
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.ham << " " << d.ondalik);
        // the year plays no part once the decimals are given
        for (const int yil : {2004, 2024})
            EXPECT_EQ(ParaMetni(Ham(d.ham), yil, {false, d.gruplu, {}, d.ondalik}), QString::fromLatin1(d.metin));
    }
    EXPECT_EQ(ParaMetni(Ham(0), 2024, {true, true, {}, 0}), QString());
}

// A computed double becomes an amount by the program's rule on the decimal digits it was written with: the bias
// of the sixth decimal and a half away from zero, on both sides of zero and at any size, where the binary value
// (2.67499..., 6957345315.48499...) would round down.
TEST(ParaBicimi, ADoubleIsRoundedOnItsDecimalDigits)
{
    struct Durum
    {
        double deger;
        int ondalik;
        const char *metin;
        std::optional<qint64> ham; // none: no amount
    };
    const Durum durumlar[] = {
        {2.675, 2, "2.68", 26800},
        {1.005, 2, "1.01", 10100},
        {-2.675, 2, "-2.68", -26800},
        {-1.005, 2, "-1.01", -10100},
        {1.25 * 0.18, 2, "0.23", 2300},     // a VAT of 0.225 computed: 0.22499999999999998
        {-2.75 * 1.18, 2, "-3.25", -32500}, // -3.2449999999999997
        {1.264998, 2, "1.26", 12600},       // short of the bias
        {1.264999, 2, "1.27", 12700},       // the bias tips it, as OndalikYuvarla's does
        {0.125, 2, "0.13", 1300},
        {-0.004, 2, "0.00", 0},
        {0, 2, "0.00", 0},
        {-0.0, 0, "0", 0},
        {9.995, 2, "10.00", 100000},
        {999.5, 0, "1000", 10000000},
        {-2.5, 0, "-3", -30000},
        {1234.5, 4, "1234.5000", 12345000},
        {0.00005, 4, "0.0001", 1},
        {6957345315.485, 2, "6957345315.49", 69573453154900},
        {-123456789012.345, 2, "-123456789012.35", -1234567890123500},
        {922337203685477.5, 0, "922337203685478", std::nullopt},
        {1e20, 2, "100000000000000000000.00", std::nullopt},
        {-1e20, 2, "-100000000000000000000.00", std::nullopt},
        {std::numeric_limits<double>::infinity(), 2, "", std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 2, "", std::nullopt},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.metin);
        EXPECT_EQ(ReelMakineMetni(d.deger, d.ondalik), QString::fromLatin1(d.metin));
        Currency c = Ham(7);
        EXPECT_EQ(ReeldenPara(d.deger, d.ondalik, c), d.ham.has_value());
        EXPECT_EQ(c, Ham(d.ham.value_or(7)));
    }
}

// A typed amount is read exactly or not at all.
TEST(ParaBicimi, ReadingATypedAmount)
{
    struct Durum
    {
        const char *metin;
        std::optional<qint64> ham; // none: refused
    };
    const Durum durumlar[] = {
        {"1.234.567,89", 12345678900},
        {"1234567,89", 12345678900},
        {"", 0},
        {"   ", 0},
        {" 12,5 ", 125000},
        {"-1.234,5", -12345000},
        {"+12,5", 125000},
        {"-0", 0},
        {",5", 5000},
        {"0,1234", 1234},
        {"1.234", 12340000},
        {"0,12345", std::nullopt}, // a fifth decimal
        {"1.23.4", std::nullopt},
        {"1234.567", std::nullopt},
        {"1.2345", std::nullopt},
        {"1.234.", std::nullopt},
        {".123", std::nullopt},
        {"1..234", std::nullopt},
        {"1.234.56,7", std::nullopt},
        {"12a", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1 234", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"1-", std::nullopt},
        {"+-1", std::nullopt},
        {",", std::nullopt},
        {"922.337.203.685.477,5807", kEnBuyuk},
        {"-922.337.203.685.477,5808", kEnKucuk},
        {"922.337.203.685.477,5808", std::nullopt},
        {"-922.337.203.685.477,5809", std::nullopt},
        {"922337203685478", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.metin);
        const Currency onceki = Ham(777);
        Currency sonuc = onceki;
        EXPECT_EQ(ParaMetniOku(QString::fromLatin1(d.metin), sonuc), d.ham.has_value());
        EXPECT_EQ(sonuc, d.ham ? Ham(*d.ham) : onceki);
    }
    Currency sonuc = Ham(777);
    EXPECT_FALSE(ParaMetniOku(u"١٢٣"_s, sonuc)); // digits of another script
    EXPECT_EQ(sonuc, Ham(777));
}

// The separators are the settings' own, in writing and in reading.
TEST(ParaBicimi, TheSeparatorsComeFromTheSettings)
{
    {
        BicimAyariKoruma koruma;
        BicimAyarlari().OndalikAyraci = u'.';
        BicimAyarlari().BinlikAyraci = u',';
        EXPECT_EQ(ParaMetni(Ham(-12345678900), 2010), u"-1,234,567.89"_s);
        EXPECT_EQ(ParaMetni(Ham(12345678900), 2004), u"1,234,568"_s);
        Currency c;
        EXPECT_TRUE(ParaMetniOku(u"1,234,567.89"_s, c));
        EXPECT_EQ(c, Ham(12345678900));
        EXPECT_FALSE(ParaMetniOku(u"1.234.567,89"_s, c));
        EXPECT_EQ(c, Ham(12345678900));
        // a caller's own group character, the decimal one still the settings'
        EXPECT_EQ(ParaMetni(Ham(-12345678900), 2010, {false, true, u' '}), u"-1 234 567.89"_s);
        EXPECT_EQ(ParaMetni(Ham(12345678900), 2010, {false, false, u' '}), u"1234567.89"_s);
    }
    EXPECT_EQ(ParaMetni(Ham(12345675000), 2004, {false, true, u' '}), u"1 234 568"_s);
    EXPECT_EQ(ParaMetni(Ham(999990000), 2010, {false, true, u' '}), u"99 999,00"_s);
    EXPECT_EQ(BicimAyarlari().OndalikAyraci, u',');
    EXPECT_EQ(ParaMetni(Ham(12345678900), 2010), u"1.234.567,89"_s);
}
