// Value lines: three decimals, a point, eighteen significant digits, CR LF; no inf or nan.
#include "exchange/text_writer.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "support/fixed_decimals.h"
#include "support/tests/number_sample.h"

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
    EXPECT_EQ(format_field(-0.0, 8, 2), "   -0.00");  // as printf writes it
    EXPECT_EQ(format_field(0.125, 0, 2), "0.12");     // an exact half rounds to even
}

// The field as printf's "%*.*f" wrote it before (in the C locale), on a large sample of values,
// widths and decimals.
TEST(TextWriter, FieldIsWhatPrintfWroteOnALargeSample) {
    const support::testing::CNumericLocale c;
    support::testing::NumberSample sample(12);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < support::testing::number_sample_size(); ++i) {
        const double value = sample.next();
        const int width = sample.between(0, 14), decimals = sample.between(0, 8);
        char expected[512];
        std::snprintf(expected, sizeof expected, "%*.*f", width, decimals, value);
        if (format_field(value, width, decimals) != expected && ++differ <= 10)
            ADD_FAILURE() << std::hexfloat << value << " in %" << width << "." << decimals
                          << "f: " << format_field(value, width, decimals) << " instead of " << expected;
    }
    EXPECT_EQ(differ, 0u);
}

// Fields wider than the room a field keeps for its blanks, and the writer's pieces, as printf wrote
// them.
TEST(TextWriter, WideFieldsAndLinePiecesAsPrintfWroteThem) {
    const support::testing::CNumericLocale c;
    support::testing::NumberSample sample(13);
    for (int i = 0; i < 20'000; ++i) {
        const double value = sample.next();
        const double small = std::fmod(sample.next(), 1e13);  // a value line below 1e14 is "%.3f"
        const int width = sample.between(0, 90), decimals = sample.between(0, 8);
        const long long whole = sample.between(-100'000, 100'000);
        char expected[512];
        std::snprintf(expected, sizeof expected, "%*.*f|%.3f|%lld", width, decimals, value, small, whole);
        std::string printed = expected;
        // A value line writes a negative value that rounds to zero without its sign.
        if (const size_t at = printed.find("|-0.000|"); at != std::string::npos) printed.erase(at + 1, 1);
        TextWriter f;
        f.field(value, width, decimals, "x");
        f.text("|");
        f.value(small, "y");
        f.text("|");
        f.integer(whole);
        ASSERT_EQ(f.bytes(), printed) << std::hexfloat << value << " " << small;
    }
}

// A quantity that cannot be negative is judged on its text: a tiny negative value written with a
// minus sign counts, as it did under printf.
TEST(TextWriter, TinyNegativeFieldIsNoted) {
    TextWriter f;
    f.non_negative_field(-1e-9, 12, 6, "  t");
    EXPECT_EQ(f.bytes(), "   -0.000000");
    ASSERT_TRUE(f.negative_quantity());
    EXPECT_EQ(f.negative_quantity()->first, "t");
    TextWriter g;
    g.non_negative(-1e-9, "A");  // a value line drops the sign of a value that rounds to zero
    EXPECT_EQ(g.bytes(), "0.000");
    EXPECT_FALSE(g.negative_quantity());
}

// Under a locale with a decimal comma the files still carry a point (printf would have followed
// the locale).
TEST(TextWriter, NumbersKeepThePointUnderACommaLocale) {
    const locale_t polish = newlocale(LC_ALL_MASK, "pl_PL.UTF-8", nullptr);
    if (!polish) GTEST_SKIP() << "no pl_PL locale installed";
    const locale_t previous = uselocale(polish);
    const std::string field = format_field(2.5, 8, 3), decimals = support::format_decimals(2.5, 2);
    uselocale(previous);
    freelocale(polish);
    EXPECT_EQ(field, "   2.500");
    EXPECT_EQ(decimals, "2.50");
}

}  // namespace
}  // namespace exchange
