// Value lines: three decimals, a point, eighteen significant digits, CR LF; no inf or nan.
#include "exchange/text_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace exchange {
namespace {

struct FormatCase {
    const char* name;
    double value;
    const char* expected;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, Writes) { EXPECT_EQ(format_value(GetParam().value), GetParam().expected); }

const FormatCase kFormatCases[] = {
    {"Plain", 12.345, "12.345"},
    {"NegativeHalf", -0.5, "-0.500"},
    {"Zero", 0.0, "0.000"},
    {"RoundsToThreeDecimals", 1234.5678, "1234.568"},
    {"TinyNegativeIsZero", -0.0001, "0.000"},
    {"NotComputed", 1e25, "10000000000000000000000000.000"},
    {"NegativeNotComputed", -1e25, "-10000000000000000000000000.000"},
    // 1e15: sixteen integer digits and two decimals make the eighteen digits.
    {"SixteenIntegerDigits", 1e15, "1000000000000000.000"},
    // 2^70 = 1180591620717411303424: eighteen digits kept, the rest zeros.
    {"EighteenDigitsThenZeros", 1180591620717411303424.0, "1180591620717411300000.000"},
};

INSTANTIATE_TEST_SUITE_P(Values, FormatTable, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextWriter, ValueLineHasLabelAndCrLf) {
    TextWriter f;
    f.value_line(1e25, "    e1");
    f.integer_line(1, "        klasa przekroju");
    f.value_line(std::optional<double>{}, " x");
    EXPECT_EQ(f.bytes(),
              "10000000000000000000000000.000    e1\r\n"
              "1        klasa przekroju\r\n"
              "10000000000000000000000000.000 x\r\n");
    EXPECT_FALSE(f.non_finite_quantity());
}

TEST(TextWriter, NonFiniteValueIsNamedNeverWritten) {
    TextWriter f;
    f.value_line(2.0, "        A");
    f.value_line(std::numeric_limits<double>::infinity(), "        Wx");
    f.value_line(std::nan(""), "        Wy");
    ASSERT_TRUE(f.non_finite_quantity());
    EXPECT_EQ(*f.non_finite_quantity(), "Wx");  // the first one
    EXPECT_EQ(f.bytes().find("inf"), std::string::npos);
    EXPECT_EQ(f.bytes().find("nan"), std::string::npos);
}

TEST(TextWriter, FieldRightAligned) {
    EXPECT_EQ(format_field(-1.5, 12, 6), "   -1.500000");
    EXPECT_EQ(format_field(0.0, 12, 6), "    0.000000");
}

}  // namespace
}  // namespace exchange
