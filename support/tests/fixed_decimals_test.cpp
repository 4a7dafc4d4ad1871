// Fixed-point text with a chosen number of decimals.
#include "support/fixed_decimals.h"

#include <gtest/gtest.h>

#include <limits>

namespace support {
namespace {

TEST(FixedDecimals, RoundsAndKeepsLargeValuesRound) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {3.456, 2, "3.46"},
        {0.5, 2, "0.50"},
        {-0.001, 2, "0.00"},
        {250.01, 2, "250.01"},
        {1e25, 2, "10000000000000000000000000.00"},
        {-1e25, 2, "-10000000000000000000000000.00"},
        {1e25, 0, "10000000000000000000000000"},
        {123456789012345.678, 1, "123456789012345.7"},
        {251.4, 0, "251"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_decimals(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(format_decimals(std::numeric_limits<double>::infinity(), 2), "");
    EXPECT_EQ(format_decimals(std::numeric_limits<double>::quiet_NaN(), 2), "");
}

}  // namespace
}  // namespace support
