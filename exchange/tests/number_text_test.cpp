// The number rules of an exchange file's text against independent references: the decimal grammar
// written out here, and glibc's strtod (correctly rounded) for the value of a real.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "exchange/text.h"
#include "support/tests/number_sample.h"

namespace exchange {
namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Optional sign, digits with an optional point (one digit at least), optional exponent: e or E,
// optional sign, one digit at least. Nothing else.
bool is_decimal(std::string_view s) {
    size_t i = 0, digits = 0;
    auto sign = [&] {
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    };
    auto run = [&] {
        const size_t from = i;
        while (i < s.size() && digit(s[i])) ++i;
        return i - from;
    };
    sign();
    digits += run();
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits += run();
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        sign();
        if (run() == 0) return false;
    }
    return i == s.size();
}

struct Reading {
    bool readable = false;
    double value = 0.0;
};

// The rule by strtod: a decimal number whose value is finite, one too small for the double
// reading as (positive) zero.
Reading by_strtod(const std::string& text) {
    if (!is_decimal(text)) return {};
    const double value = std::strtod(text.c_str(), nullptr);
    if (std::isinf(value)) return {};
    const std::string_view mantissa = std::string_view(text).substr(0, text.find_first_of("eE"));
    const bool non_zero = mantissa.find_first_of("123456789") != std::string_view::npos;
    if (value == 0.0 && non_zero) return {true, 0.0};
    return {true, value};
}

std::string with_points(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

// parse_real reads the text as it stands (a comma is no point); real_of takes a comma for it.
void expect_both_rules(const std::string& text) {
    const Reading plain = by_strtod(text);
    double value = 1.0;
    const bool readable = parse_real(text, value);
    EXPECT_EQ(readable, plain.readable) << "parse_real(\"" << text << "\")";
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(plain.value))
        << "parse_real(\"" << text << "\") = " << std::hexfloat << value << " instead of " << plain.value;

    const Reading comma = by_strtod(with_points(text));
    const Real r = real_of(text);
    EXPECT_EQ(!r.unreadable, comma.readable) << "real_of(\"" << text << "\")";
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.value), std::bit_cast<std::uint64_t>(comma.value))
        << "real_of(\"" << text << "\") = " << std::hexfloat << r.value << " instead of " << comma.value;
}

TEST(RealRule, TrickyTokensAsStrtodReadsThem) {
    const support::testing::CNumericLocale c;
    const char* const tokens[] = {
        // zeros and their signs
        "0",
        "-0",
        "+0",
        "-0.000",
        "0.000",
        "-0e5",
        "-0e-400",
        "0e99999999999999999999",
        "-.0",
        // the point alone at either end, signs
        ".5",
        "5.",
        "-.5",
        "+5.",
        "+12.5",
        "00012.50",
        "-00.0050",
        // no number
        "",
        ".",
        "-",
        "+",
        "+-1",
        "1e",
        "e5",
        "1e+",
        "1e-",
        "1.2.3",
        "1..2",
        "1e5.0",
        "1e2e3",
        "1 2",
        "1\t",
        " 1",
        "inf",
        "-inf",
        "nan",
        "-nan",
        "infinity",
        "0x10",
        "1f",
        "١",
        // the not-computed marker and its neighbours in size
        "1e25",
        "10000000000000000000000000.000",
        "-10000000000000000000000000.000",
        "100000000000000000000000000000000000000.000",
        "1e22",
        "1e23",
        "4.5e37",
        "1e38",
        "12345678901234567e10",
        "9007199254740992e15",
        // many fractional zeros, tiny and huge values, the double's limits
        "0.000000000000000000000001",
        "0.0000000000000000000000010",
        "1e-22",
        "1e-23",
        "1e-400",
        "-1e-400",
        "1e400",
        "-1e400",
        "1e308",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "4.9e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "2.2250738585072011e-308",
        "2.2250738585072014e-308",
        // the mantissa at and past 2^53, past 19 digits
        "9007199254740992",
        "9007199254740993",
        "9007199254740995",
        "9007199254740993.0",
        "9999999999999999999",
        "12345678901234567890",
        "1234567890123456789012345678901234567890",
        "0.12345678901234567890123",
        "3.14159265358979323846264338327950288",
        // usual values of the files
        "0.1",
        "0.3",
        "0.30000000000000004",
        "28.484",
        "-5.000000",
        "194.320",
        "8.5e-1",
        "1E5",
        "1e+05",
        "123.456e-2",
        "1.5E+2",
        "2.675",
        "1.005",
        // commas (real_of takes them for the point)
        "1,5",
        "-0,5",
        "1,5e3",
        ",5",
        "5,",
        "1,2,3",
        "1.2,3",
        "1e5,0",
        "6000,",
        "10000000000000000000000000,000",
        "0,000000000000000000000001",
    };
    for (const char* token : tokens) expect_both_rules(token);
}

TEST(RealRule, ReadsOrRefusesAsTheGrammarSays) {
    struct Case {
        const char* token;
        bool readable;
        double value;
    };
    const Case cases[] = {
        {"5.", true, 5.0},     {".5", true, 0.5},     {"-.5", true, -0.5}, {"1e", false, 0.0},
        {"e5", false, 0.0},    {"1.2.3", false, 0.0}, {"inf", false, 0.0}, {"nan", false, 0.0},
        {"1e400", false, 0.0}, {"1e-400", true, 0.0}, {"+2", true, 2.0},   {"1,25", true, 1.25},
        {"1e25", true, 1e25},  {"1 2", false, 0.0},   {"1\t", false, 0.0}, {"", false, 0.0},
    };
    for (const Case& c : cases) {
        const Real r = real_of(c.token);
        EXPECT_EQ(!r.unreadable, c.readable) << c.token;
        EXPECT_EQ(r.value, c.value) << c.token;
    }
    // A negative zero keeps its sign; a value too small for the double is a plain zero.
    EXPECT_TRUE(std::signbit(real_of("-0.000").value));
    EXPECT_FALSE(std::signbit(real_of("-1e-400").value));
}

// A value past the double's range is refused however it is written: a long mantissa, an exponent
// padded with zeros, either sign of value and exponent. One too small for the double reads as zero.
TEST(RealRule, ValuesPastTheRangeHoweverWritten) {
    const support::testing::CNumericLocale c;
    const std::string zeros310(310, '0');
    const std::string zeros400(400, '0');
    struct Case {
        std::string token;
        bool readable;
        double value;
    };
    const Case cases[] = {
        {"1" + zeros310 + "e-000001", false, 0.0},           // 1e309
        {"-1" + zeros310 + "e-000001", false, 0.0},          // -1e309
        {"1" + zeros310 + "e-0000000000003", true, 1e307},   // 1e307, in range
        {"1" + zeros310 + ",0e-000001", false, 0.0},         // the comma as the point
        {"1e+0000000309", false, 0.0},                       // padded exponent, too large
        {"-1e0000000000000000000000309", false, 0.0},        //
        {"1e-0000000000000400", true, 0.0},                  // too small: zero
        {"0." + zeros400 + "1e+000000000730", false, 0.0},   // 1e329
        {"0." + zeros400 + "1e+000000000700", true, 1e299},  // 1e299, in range
        {"0." + zeros400 + "1e-0000001", true, 0.0},         // 1e-402: zero
        {"1e99999999999999999999999999999", false, 0.0},     // an exponent past any integer
        {"1e-99999999999999999999999999999", true, 0.0},     //
    };
    for (const Case& k : cases) {
        expect_both_rules(k.token);
        const Real r = real_of(k.token);
        EXPECT_EQ(!r.unreadable, k.readable)
            << k.token.substr(0, 12) << "…" << k.token.substr(k.token.size() - 12);
        EXPECT_DOUBLE_EQ(r.value, k.value) << k.token.substr(0, 12);
    }
}

// Random decimal texts: signs, leading zeros, long digit runs, runs of zeros like the marker's,
// exponents small and large, and now and then a character out of place.
std::string random_token(std::mt19937_64& random) {
    auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    auto digits = [&](unsigned count, bool zeros) {
        std::string d;
        for (unsigned i = 0; i < count; ++i)
            d += zeros && below(4) != 0 ? '0' : static_cast<char>('0' + below(10));
        return d;
    };
    std::string t;
    const char* const signs[] = {"", "", "-", "+"};
    t += signs[below(4)];
    const bool zeros = below(3) == 0;
    const bool long_run = below(8) == 0;
    t += digits(long_run ? below(30) : below(7), zeros);
    if (below(10) < 7) {
        t += below(10) == 0 ? ',' : '.';
        t += digits(long_run ? below(30) : below(9), zeros);
    }
    if (below(10) < 3) {
        t += below(2) == 0 ? 'e' : 'E';
        t += signs[below(4)];
        t += digits(below(16) == 0 ? 5 + below(20) : below(4), false);
    }
    if (below(20) == 0 && !t.empty()) {
        const char* const odd = "+-.,eE x\t9";
        t.insert(below(static_cast<unsigned>(t.size()) + 1), 1, odd[below(10)]);
    }
    return t;
}

TEST(RealRule, RandomTokensAsStrtodReadsThem) {
    const support::testing::CNumericLocale c;
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 150'000; ++i) {
        expect_both_rules(random_token(random));
        if (HasFailure()) break;
    }
}

// The numbers the programs write, in the forms they write them, read back.
TEST(RealRule, WrittenValuesAsStrtodReadsThem) {
    const support::testing::CNumericLocale c;
    support::testing::NumberSample sample(7);
    char text[512];
    for (int i = 0; i < 100'000; ++i) {
        const double value = sample.next();
        if (i % 2 == 0) {
            std::snprintf(text, sizeof text, "%.*f", sample.between(0, 17), value);
        } else {
            std::snprintf(text, sizeof text, "%.*g", sample.between(1, 17), value);
        }
        expect_both_rules(text);
        if (HasFailure()) break;
    }
}

TEST(WholeRule, SignedDigitsThatFitSixtyFourBits) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* text;
        bool readable;
        std::int64_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"-0", true, 0},
        {"+7", true, 7},
        {"9223372036854775807", true, kMax},
        {"-9223372036854775807", true, -kMax},
        {"0000000000000000000000000042", true, 42},  // leading zeros past nineteen digits
        {"9223372036854775808", false, 0},
        {"-9223372036854775808", false, 0},  // as from_chars read the magnitude: beyond the range
        {"18446744073709551615", false, 0},
        {"18446744073709551616", false, 0},
        {"184467440737095516150", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"--1", false, 0},
        {"+-1", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"1,0", false, 0},
        {"1 ", false, 0},
        {" 1", false, 0},
        {"1\t", false, 0},
    };
    for (const Case& c : cases) {
        std::int64_t value = 1;
        EXPECT_EQ(parse_integer(c.text, value), c.readable) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(WholeRule, RandomDigitRuns) {
    std::mt19937_64 random(99);
    constexpr auto kMax = static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max());
    for (int i = 0; i < 100'000; ++i) {
        std::string text = random() % 3 == 0 ? "-" : "";
        const auto length = static_cast<int>(random() % 24);
        unsigned __int128 magnitude = 0;
        bool fits = length > 0;
        for (int d = 0; d < length; ++d) {
            const auto digit = static_cast<unsigned>(random() % 10);
            text += static_cast<char>('0' + digit);
            magnitude = magnitude * 10 + digit;
            fits = fits && magnitude <= kMax;
        }
        std::int64_t value = 1;
        ASSERT_EQ(parse_integer(text, value), fits) << text;
        const auto expected = static_cast<std::int64_t>(fits ? magnitude : 0);
        ASSERT_EQ(value, text.starts_with('-') ? -expected : expected) << text;
    }
}

}  // namespace
}  // namespace exchange
