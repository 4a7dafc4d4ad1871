// Fixed-point text with a chosen number of decimals.
#include "support/fixed_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "support/tests/number_sample.h"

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

// The form before to_chars: printf's "%.*f" in the C locale, the minus of a value that rounds to
// zero dropped (below 1e14; larger values take the shortest digits, as they did).
std::string printf_decimals(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

TEST(FixedDecimals, WritesWhatPrintfWroteOnALargeSample) {
    const testing::CNumericLocale c;
    testing::NumberSample sample(18);
    std::size_t compared = 0, differ = 0;
    for (std::size_t i = 0; i < testing::number_sample_size(); ++i) {
        const double value = sample.next();
        const int decimals = sample.between(0, 17);
        if (!(std::fabs(value) < 1e14)) continue;
        ++compared;
        const std::string expected = printf_decimals(value, decimals);
        if (format_decimals(value, decimals) != expected && ++differ <= 10)
            ADD_FAILURE() << std::hexfloat << value << " with " << decimals << ": "
                          << format_decimals(value, decimals) << " instead of " << expected;
    }
    EXPECT_EQ(differ, 0u) << "of " << compared;
    EXPECT_GT(compared, testing::number_sample_size() / 2);
}

}  // namespace
}  // namespace support
