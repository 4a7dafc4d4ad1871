#include "support/fixed_decimals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "support/fixed_point.h"

namespace support {

namespace {

// The shortest decimal digits that give a large magnitude back (without the point), and how
// many of them stand before the point.
struct Digits {
    char digits[40];
    int count = 0;
    int integer_digits = 0;
};

// Powers of ten as doubles: exact up to 10^22, the nearest double beyond.
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12,
                              1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25,
                              1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37};
constexpr int kMaxExactPower = 22;
constexpr int kWholeDigits = 15;
constexpr std::int64_t kLowestWhole = 100'000'000'000'000;  // 10^14

// The magnitude's shortest digits found without a shortest-digits search, where they are a whole
// number w of 15 digits times 10^k, k up to 22, that gives the magnitude back (checked exactly:
// w × 10^k is one correctly rounded product of exact operands). The doubles of this size lie less
// than 10^k / 4 apart, so no other multiple of 10^k gives the magnitude back and a decimal with a
// lower last place needs 16 digits or more: w without its trailing zeros is the shortest form
// (the not-computed marker 1e25 is w = 10^14, k = 11).
bool whole_digits(double magnitude, Digits& d) {
    int k = 0;
    while (k <= kMaxExactPower && magnitude >= kPowers[kWholeDigits + k]) ++k;
    if (k > kMaxExactPower) return false;
    const auto w = static_cast<std::int64_t>(std::nearbyint(magnitude / kPowers[k]));
    if (w < kLowestWhole || w >= 10 * kLowestWhole || static_cast<double>(w) * kPowers[k] != magnitude)
        return false;
    const auto written = std::to_chars(d.digits, d.digits + sizeof d.digits, w);
    d.count = static_cast<int>(written.ptr - d.digits);
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    d.integer_digits = kWholeDigits + k;
    return true;
}

// Scientific digits of the magnitude: the shortest that give the double back, or rounded to
// `precision` digits after the first.
Digits scientific_digits(double magnitude, int precision = -1) {
    char buffer[64];
    const auto result = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                      std::chars_format::scientific)
                                      : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                      std::chars_format::scientific, precision);
    const char* const e = std::find(buffer, result.ptr, 'e');
    Digits d;
    d.digits[d.count++] = buffer[0];
    for (const char* c = buffer + 2; c < e; ++c) d.digits[d.count++] = *c;
    int exponent = 0;
    const char* exponent_text = e + 1;
    if (*exponent_text == '+') ++exponent_text;
    std::from_chars(exponent_text, result.ptr, exponent);
    d.integer_digits = exponent + 1;
    return d;
}

}  // namespace

char* write_decimals(char* first, double value, int decimals) {
    if (!std::isfinite(value)) return first;
    decimals = std::clamp(decimals, 0, 17);
    if (std::fabs(value) < 1e14) {
        // Correctly rounded (halves to even) like printf's "%.*f", but with a point whatever the
        // process's locale.
        char* end = write_fixed(first, value, decimals);
        // A negative value that rounds to zero is written as zero.
        if (*first == '-' && std::all_of(first + 1, end, [](char c) { return c == '0' || c == '.'; }))
            end = write_fixed(first, 0.0, decimals);
        return end;
    }
    // Large values: the shortest digits that give the double back, further integer digits
    // written as zeros, so that 1e25 keeps its round form instead of its binary expansion.
    const double magnitude = std::fabs(value);
    Digits d;
    if (!whole_digits(magnitude, d)) {
        d = scientific_digits(magnitude);
        if (d.count - d.integer_digits > decimals)
            d = scientific_digits(magnitude, std::max(d.integer_digits + decimals - 1, 0));
    }
    char* out = first;
    if (value < 0) *out++ = '-';
    const int integer_digits = std::min(d.count, d.integer_digits);
    out = std::copy(d.digits, d.digits + integer_digits, out);
    out = std::fill_n(out, d.integer_digits - integer_digits, '0');
    if (decimals > 0) {
        *out++ = '.';
        const int fraction_digits = std::min(d.count - integer_digits, decimals);
        out = std::copy(d.digits + integer_digits, d.digits + integer_digits + fraction_digits, out);
        out = std::fill_n(out, decimals - fraction_digits, '0');
    }
    return out;
}

std::string format_decimals(double value, int decimals) {
    char buffer[kDecimalsTextMax];
    return std::string(buffer, write_decimals(buffer, value, decimals));
}

}  // namespace support
