#include "common/Currency.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(Currency, RoundsHalfAwayFromZeroToFourDecimals)
{
    EXPECT_EQ(Currency::Ondalikli(1.23455).Ham(), 12346);
    EXPECT_EQ(Currency::Ondalikli(-1.23455).Ham(), -12346);
    EXPECT_EQ(Currency::Ondalikli(0.00004).Ham(), 0);
    // Values beyond 2^31 must survive: totals of a year easily exceed 32 bits.
    EXPECT_EQ(Currency::Ondalikli(123456789012.3456).Ham(), 1234567890123456LL);
    EXPECT_THROW(Currency::Ondalikli(1e300), std::overflow_error);
}
