#include "common/Currency.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

namespace {

constexpr qint64 kEnBuyuk = std::numeric_limits<qint64>::max();
constexpr qint64 kEnKucuk = std::numeric_limits<qint64>::min();

Currency Ham(qint64 h)
{
    return Currency::HamDegerden(h);
}

// Still usable where a constant is needed.
static_assert((Currency::Tamsayi(2) + Currency::HamDegerden(5)).Ham() == 20005);
static_assert((Currency::Tamsayi(2) - Currency::Tamsayi(3)).Ham() == -10000);
static_assert((-Currency::Tamsayi(7)).Ham() == -70000);
static_assert([] {
    Currency c = Currency::Tamsayi(1);
    c += Currency::Tamsayi(2);
    c -= Currency::HamDegerden(1);
    return c.Ham();
}() == 29999);

} // namespace

TEST(Currency, RoundsHalfAwayFromZeroToFourDecimals)
{
    EXPECT_EQ(Currency::Ondalikli(1.23455).Ham(), 12346);
    EXPECT_EQ(Currency::Ondalikli(-1.23455).Ham(), -12346);
    EXPECT_EQ(Currency::Ondalikli(0.00004).Ham(), 0);
    // Values beyond 2^31 must survive: totals of a year easily exceed 32 bits.
    EXPECT_EQ(Currency::Ondalikli(123456789012.3456).Ham(), 1234567890123456LL);
    EXPECT_THROW(Currency::Ondalikli(1e300), std::overflow_error);
}

// Every operation right at the edge of the range still gives its value; one step beyond throws instead of
// wrapping round to the other end.
TEST(Currency, ArithmeticThatWouldOverflowThrows)
{
    struct Durum
    {
        const char *ad;
        std::function<Currency()> islem;
        qint64 sonuc; // when it fits
        bool tasar;
    };
    const Durum durumlar[] = {
        {"max + 0", [] { return Ham(kEnBuyuk) + Ham(0); }, kEnBuyuk, false},
        {"max-1 + 1", [] { return Ham(kEnBuyuk - 1) + Ham(1); }, kEnBuyuk, false},
        {"max + 1", [] { return Ham(kEnBuyuk) + Ham(1); }, 0, true},
        {"min + -1", [] { return Ham(kEnKucuk) + Ham(-1); }, 0, true},
        {"min + max", [] { return Ham(kEnKucuk) + Ham(kEnBuyuk); }, -1, false},
        {"min - 0", [] { return Ham(kEnKucuk) - Ham(0); }, kEnKucuk, false},
        {"min - 1", [] { return Ham(kEnKucuk) - Ham(1); }, 0, true},
        {"max - -1", [] { return Ham(kEnBuyuk) - Ham(-1); }, 0, true},
        {"0 - min", [] { return Ham(0) - Ham(kEnKucuk); }, 0, true},
        {"-1 - max", [] { return Ham(-1) - Ham(kEnBuyuk); }, kEnKucuk, false},
        {"-max", [] { return -Ham(kEnBuyuk); }, -kEnBuyuk, false},
        {"-min", [] { return -Ham(kEnKucuk); }, 0, true},
        {"+= 1 at max",
         [] {
             Currency c = Ham(kEnBuyuk);
             c += Ham(1);
             return c;
         },
         0, true},
        {"+= -1 at max",
         [] {
             Currency c = Ham(kEnBuyuk);
             c += Ham(-1);
             return c;
         },
         kEnBuyuk - 1, false},
        {"-= 1 at min",
         [] {
             Currency c = Ham(kEnKucuk);
             c -= Ham(1);
             return c;
         },
         0, true},
        {"-= -1 at min",
         [] {
             Currency c = Ham(kEnKucuk);
             c -= Ham(-1);
             return c;
         },
         kEnKucuk + 1, false},
        {"Tamsayi(max / 10000)", [] { return Currency::Tamsayi(kEnBuyuk / 10000); }, kEnBuyuk / 10000 * 10000, false},
        {"Tamsayi(max / 10000 + 1)", [] { return Currency::Tamsayi(kEnBuyuk / 10000 + 1); }, 0, true},
        {"Tamsayi(min / 10000)", [] { return Currency::Tamsayi(kEnKucuk / 10000); }, kEnKucuk / 10000 * 10000, false},
        {"Tamsayi(min / 10000 - 1)", [] { return Currency::Tamsayi(kEnKucuk / 10000 - 1); }, 0, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.tasar)
            EXPECT_THROW(d.islem(), std::overflow_error);
        else
            EXPECT_EQ(d.islem().Ham(), d.sonuc);
    }
}

// A compound assignment that throws leaves the value as it was, so a running total can be shown or corrected.
TEST(Currency, AFailedCompoundAssignmentKeepsTheValue)
{
    Currency toplam = Ham(kEnBuyuk - 5);
    EXPECT_THROW(toplam += Ham(6), std::overflow_error);
    EXPECT_EQ(toplam.Ham(), kEnBuyuk - 5);
    Currency fark = Ham(kEnKucuk + 5);
    EXPECT_THROW(fark -= Ham(6), std::overflow_error);
    EXPECT_EQ(fark.Ham(), kEnKucuk + 5);
}

// The machine text of an amount, on the fixed point: every digit of the ends of the range, halves away from zero
// at each width, the trailing zeros kept or dropped down to the least digits asked for, and no sign on a value
// that rounds to 0.
TEST(Currency, OndalikMetni)
{
    struct TDurum
    {
        qint64 ham;
        int basamak;
        char ayrac;
        int enAz;
        const char *beklenen;
    };
    const TDurum durumlar[] = {
        {12345000, 2, '.', -1, "1234.50"},
        {12345000, 4, '.', 0, "1234.5"},
        {12345000, 4, ',', -1, "1234,5000"},
        {12345000, 0, '.', -1, "1235"},
        {-12345000, 0, '.', -1, "-1235"},
        {-12345000, 2, '.', -1, "-1234.50"},
        {0, 2, '.', -1, "0.00"},
        {0, 4, '.', 0, "0"},
        {0, 0, '.', -1, "0"},
        {10000, 4, '.', 0, "1"},
        {10000, 4, '.', 2, "1.00"},
        {10100, 4, '.', 2, "1.01"},
        {12345, 4, '.', 2, "1.2345"},
        // halves of the last digit kept go away from zero, on either side
        {26750, 2, '.', -1, "2.68"},
        {-26750, 2, '.', -1, "-2.68"},
        {26749, 2, '.', -1, "2.67"},
        {5, 3, '.', -1, "0.001"},
        {-5, 3, '.', -1, "-0.001"},
        {-4, 3, '.', -1, "0.000"},
        {-49, 2, '.', 0, "0"},
        {99995, 3, '.', -1, "10.000"},
        {-99995, 2, '.', 0, "-10"},
        // more decimals than the type holds are zeros
        {12345, 6, '.', -1, "1.234500"},
        {12345, 6, '.', 0, "1.2345"},
        // the ends of the range, the lowest value with no positive counterpart
        {kEnBuyuk, 4, '.', -1, "922337203685477.5807"},
        {kEnKucuk, 4, '.', -1, "-922337203685477.5808"},
        {kEnKucuk, 0, '.', -1, "-922337203685478"},
        {kEnBuyuk, 2, '.', 0, "922337203685477.58"},
        {kEnKucuk, 2, '.', -1, "-922337203685477.58"},
    };
    for (const TDurum &d : durumlar) {
        EXPECT_EQ(Ham(d.ham).OndalikMetni(d.basamak, QChar::fromLatin1(d.ayrac), d.enAz), QLatin1String(d.beklenen))
            << d.ham << " " << d.basamak << " " << d.enAz;
    }
}
