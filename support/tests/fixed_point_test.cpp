// Fixed-point text of a double, as printf's "%.*f" writes it.
#include "support/fixed_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "support/tests/number_sample.h"

namespace support {
namespace {

std::string fixed(double value, int decimals) {
    char buffer[kFixedTextMax];
    return std::string(buffer, write_fixed(buffer, value, decimals));
}

std::string printf_fixed(double value, int decimals) {
    char buffer[kFixedTextMax + 1];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

TEST(FixedPoint, RoundsTheBinaryValueHalvesToEven) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.125, 2, "0.12"},  // 1/8 exactly: a half, to the even 2
        {0.375, 2, "0.38"},  // 3/8 exactly: a half, to the even 8
        {2.5, 0, "2"},       // halves to even
        {3.5, 0, "4"},       //
        {2.675, 2, "2.67"},  // 2.675 is 2.67499999999999982236431605997495353221893310546875
        {1.005, 2, "1.00"},  // 1.00499999999999989341858963598497211933135986328125
        {-1.5, 6, "-1.500000"},
        {-0.0, 3, "-0.000"},                      // the sign of a negative zero stays
        {-1e-9, 3, "-0.000"},                     // and of a value that rounds to zero
        {4.9e-324, 19, "0.0000000000000000000"},  // the smallest subnormal
        {0.1, 19, "0.1000000000000000056"},       // 0.1000000000000000055511151231257827...
        {123456.789, 0, "123457"},
        {9007199254740993.0, 1, "9007199254740992.0"},  // 2^53 + 1 is not a double: 2^53
        {0x1p63 - 1024, 2, "9223372036854774784.00"},   // the last binary exponent of the integer path
        {0x1p63, 2, "9223372036854775808.00"},          // the first beyond it
        {1e25, 3, "10000000000000000905969664.000"},    // the binary value, as printf has it
        {0.5, 25, "0.5000000000000000000000000"},       // more decimals than the integer path takes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
        EXPECT_EQ(printf_fixed(c.value, c.decimals), c.text) << "printf: " << c.value;
    }
    EXPECT_EQ(fixed(1.7976931348623157e308, 0).size(), 309u);  // the largest double: 309 digits
}

// Every decimal count the integer path takes and some beyond it, on a large sample of values.
TEST(FixedPoint, WritesWhatPrintfWritesOnALargeSample) {
    const testing::CNumericLocale c;
    testing::NumberSample sample(41);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < testing::number_sample_size(); ++i) {
        const double value = sample.next();
        const int decimals = i % 16 == 0 ? sample.between(20, 40) : sample.between(0, 19);
        const std::string expected = printf_fixed(value, decimals);
        if (fixed(value, decimals) != expected && ++differ <= 10)
            ADD_FAILURE() << std::hexfloat << value << " with " << decimals << ": " << fixed(value, decimals)
                          << " instead of " << expected;
    }
    EXPECT_EQ(differ, 0u);
}

}  // namespace
}  // namespace support
