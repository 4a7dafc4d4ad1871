// Fixed-point text with a chosen number of decimals.
#include "support/fixed_decimals.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/tests/number_sample.h"

namespace support {
namespace {

// An amount past the decimals asked rounds to nearest, and -0.001 rounds to zero and loses its
// minus. 1e25 comes out as a 1 and 25 zeros, not as its binary value, and infinity and NaN give an
// empty text.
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
    // Nothing left but minus, zeros and a point means the value rounded to zero: -0.001 with 2
    // decimals prints -0.00 and becomes 0.00.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

TEST(FixedDecimals, WritesWhatPrintfWroteOnALargeSample) {
    // Kept alive for the whole loop, since printf_decimals is the C locale's form.
    const testing::CNumericLocale c;
    testing::NumberSample sample(18);
    std::size_t compared = 0, differ = 0;
    for (std::size_t i = 0; i < testing::number_sample_size(); ++i) {
        const double value = sample.next();
        const int decimals = sample.between(0, 17);
        // Values of 1e14 and beyond, and NaN, which fails every comparison, are left to the
        // shortest-digits test below.
        if (!(std::fabs(value) < 1e14)) continue;
        ++compared;
        const std::string expected = printf_decimals(value, decimals);
        // Every difference is counted, but only the first ten are reported one by one.
        if (format_decimals(value, decimals) != expected && ++differ <= 10)
            ADD_FAILURE() << std::hexfloat << value << " with " << decimals << ": "
                          << format_decimals(value, decimals) << " instead of " << expected;
    }
    EXPECT_EQ(differ, 0u) << "of " << compared;
    // More than half the sample must fall below 1e14, or the comparison would prove little.
    EXPECT_GT(compared, testing::number_sample_size() / 2);
}

// Large values by their rule, written out here from std::to_chars: the shortest scientific digits
// that give the double back (rounded to the decimals asked when they reach past them), further
// integer digits written as zeros.
std::string shortest_decimals(double value, int decimals) {
    const double magnitude = std::fabs(value);
    char buffer[128];
    // Gives the significant digits without the point, and the count of digits before it, which is
    // the exponent plus one. A negative precision asks for the shortest digits that read back as
    // the same double: for 1.5e15 the text 1.5e+15 gives 15 and 16.
    auto scientific = [&](int precision) {
        const auto end = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                       std::chars_format::scientific)
                                       : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                       std::chars_format::scientific, precision);
        const std::string text(buffer, end.ptr);
        const size_t e = text.find('e');
        // A text with a single digit, such as 1e+15, has e at index 1 and so no digits after the
        // point.
        std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
        return std::pair{digits, std::stoi(text.substr(e + 1)) + 1};
    };
    auto [digits, integer_digits] = scientific(-1);
    // When the shortest digits reach past the decimals asked, they are taken again, rounded to
    // integer_digits + decimals significant digits. Both values are replaced, so a carry that adds
    // a digit before the point is counted.
    if (static_cast<int>(digits.size()) - integer_digits > decimals)
        std::tie(digits, integer_digits) = scientific(integer_digits + decimals - 1);
    std::string text = value < 0 ? "-" : "";
    const auto whole = static_cast<size_t>(integer_digits);
    text += digits.substr(0, whole);
    // Integer positions past the digits are zeros: 1.5e15 with its digits 15 gets fourteen more.
    if (digits.size() < whole) text += std::string(whole - digits.size(), '0');
    if (decimals > 0) {
        std::string fraction = digits.size() > whole ? digits.substr(whole) : "";
        // The fraction is cut or padded with zeros to exactly the decimals asked.
        fraction.resize(static_cast<size_t>(decimals), '0');
        text += "." + fraction;
    }
    return text;
}

TEST(FixedDecimals, LargeValuesTakeTheShortestDigits) {
    std::vector<double> values;
    // Round decimal values of every size the files meet and beyond (the marker 1e25 among them),
    // their neighbours, powers of two, and raw bit patterns of large doubles.
    const double leads[] = {1,
                            2,
                            15,
                            25,
                            999,
                            123456789,
                            999999999999999,
                            123456789012345,
                            100000000000001,
                            9007199254740991,
                            4503599627370497};
    // Each lead times every power of ten up to 1e45, with its two neighbouring doubles, so values
    // just off a round one are tried too.
    for (double lead : leads) {
        for (int power = 0; power <= 45; ++power) {
            const double v = lead * std::pow(10.0, power);
            values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, HUGE_VAL)});
        }
    }
    // 2^46 lies below 1e14 and is skipped by the loop below; the higher powers are compared.
    for (int power = 46; power <= 140; ++power) values.push_back(std::ldexp(1.0, power));
    testing::NumberSample sample(3);
    for (int i = 0; i < 200'000; ++i) values.push_back(sample.next() * std::pow(10.0, sample.between(0, 30)));
    std::size_t compared = 0, differ = 0;
    for (const double v : values) {
        for (const double value : {v, -v}) {
            if (!(std::fabs(value) >= 1e14) || !std::isfinite(value)) continue;
            // The decimals cycle through 0 to 17 with the count of values compared so far.
            const int decimals = static_cast<int>(compared % 18);
            ++compared;
            const std::string expected = shortest_decimals(value, decimals);
            if (format_decimals(value, decimals) != expected && ++differ <= 10)
                ADD_FAILURE() << std::hexfloat << value << " with " << decimals << ": "
                              << format_decimals(value, decimals) << " instead of " << expected;
        }
    }
    EXPECT_EQ(differ, 0u) << "of " << compared;
    EXPECT_GT(compared, 100'000u);
}

// 1e25 is checked with each count of decimals from 0 to 17, in both signs. write_decimals fills a
// buffer and returns the end of what it wrote, and it must give the same text as format_decimals.
TEST(FixedDecimals, NotComputedMarkerWithEveryCountOfDecimals) {
    for (int decimals = 0; decimals <= 17; ++decimals) {
        const std::string zeros(static_cast<size_t>(decimals), '0');
        const std::string expected = "10000000000000000000000000" + (decimals > 0 ? "." + zeros : "");
        EXPECT_EQ(format_decimals(1e25, decimals), expected);
        EXPECT_EQ(format_decimals(-1e25, decimals), "-" + expected);
        char buffer[kDecimalsTextMax];
        EXPECT_EQ(std::string(buffer, write_decimals(buffer, 1e25, decimals)), expected);
    }
}

}  // namespace
}  // namespace support
