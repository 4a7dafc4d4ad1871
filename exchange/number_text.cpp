// The two number rules of exchange/text.h. Every engine reads dozens of numbers at each start,
// so a real is read in one pass over its token: the grammar checked and the decimal digits
// gathered at once. When the digits and the exponent are small enough the value is one exact IEEE
// operation on exact operands, and so the correctly rounded value std::from_chars gives; any
// other number takes from_chars itself.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "exchange/text.h"

namespace exchange {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr int kMaxMantissaDigits = 19;  // 10^19 - 1 < 2^64
constexpr std::uint64_t kMaxExactMantissa = std::uint64_t{1} << 53;
constexpr int kMaxExactPower = 22;  // 10^22 is the largest power of ten a double holds exactly
constexpr int kExponentCap = 100000;

constexpr std::uint64_t kWholePowers[] = {1u,
                                          10u,
                                          100u,
                                          1000u,
                                          10000u,
                                          100000u,
                                          1000000u,
                                          10000000u,
                                          100000000u,
                                          1000000000u,
                                          10000000000u,
                                          100000000000u,
                                          1000000000000u,
                                          10000000000000u,
                                          100000000000000u,
                                          1000000000000000u,
                                          10000000000000000u,
                                          100000000000000000u,
                                          1000000000000000000u,
                                          10000000000000000000u};

constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

enum class Scan {
    not_a_number,  // the token is no decimal number
    exact,         // the value was found exactly
    other,         // a decimal number whose value is left to from_chars
};

// Takes digits into `mantissa` while it holds fewer than 19 (`taken`, leading zeros included);
// returns where they stop.
const char* take_digits(const char* p, const char* end, std::uint64_t& mantissa, long& taken) {
    const char* const first = p;
    const char* const limit = end - p > kMaxMantissaDigits - taken ? p + (kMaxMantissaDigits - taken) : end;
    std::uint64_t m = mantissa;
    for (; p != limit; ++p) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9) break;
        m = m * 10 + digit;
    }
    mantissa = m;
    taken += p - first;
    return p;
}

// Passes the digits beyond the mantissa's, noting whether any is not zero; returns where they stop.
const char* pass_digits(const char* p, const char* end, bool& non_zero) {
    for (; p != end; ++p) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9) break;
        non_zero = non_zero || digit != 0;
    }
    return p;
}

// Checks the decimal number grammar (optional sign, digits with an optional point, optional
// exponent; from_chars alone would also take "inf" and "nan") and, where it can, finds the value.
// `comma_is_point`: a comma stands for the point.
Scan scan_decimal(std::string_view text, bool comma_is_point, double& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    // The value is mantissa × 10^(integer digits beyond it - decimals in it) when the digits
    // beyond the mantissa's are zeros (the marker 10000000000000000000000000.000 has 29 digits).
    std::uint64_t mantissa = 0;
    long taken = 0;
    bool non_zero_beyond = false;
    const char* const integer = p;
    p = take_digits(p, end, mantissa, taken);
    const char* const integer_end = pass_digits(p, end, non_zero_beyond);
    const long integer_beyond = integer_end - p;
    p = integer_end;
    long digit_count = p - integer, decimals = 0;
    if (p != end && (*p == '.' || (comma_is_point && *p == ','))) {
        const char* const fraction = ++p;
        p = take_digits(p, end, mantissa, taken);
        decimals = p - fraction;
        p = pass_digits(p, end, non_zero_beyond);
        digit_count += p - fraction;
    }
    if (digit_count == 0) return Scan::not_a_number;

    long exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool exponent_negative = false;
        if (p != end && (*p == '+' || *p == '-')) exponent_negative = *p++ == '-';
        if (p == end || !is_digit(*p)) return Scan::not_a_number;
        for (; p != end && is_digit(*p); ++p)
            if (exponent < kExponentCap) exponent = exponent * 10 + (*p - '0');
        if (exponent_negative) exponent = -exponent;
    }
    if (p != end) return Scan::not_a_number;
    if (non_zero_beyond || exponent >= kExponentCap || exponent <= -kExponentCap) return Scan::other;
    exponent += integer_beyond - decimals;
    // Trailing zeros of a mantissa too large for the double to hold exactly go to the exponent.
    while (mantissa > kMaxExactMantissa) {
        if (mantissa % 10 != 0) return Scan::other;
        mantissa /= 10;
        ++exponent;
    }

    double magnitude = static_cast<double>(mantissa);
    if (exponent < 0) {
        if (exponent < -kMaxExactPower) return Scan::other;
        magnitude /= kExactPowers[-exponent];
    } else if (exponent <= kMaxExactPower) {
        magnitude *= kExactPowers[exponent];
    } else {
        // Beyond 10^22 (the marker 1e25): exact while mantissa × 10^(exponent - 22) stays a
        // whole number the double holds.
        const long excess = exponent - kMaxExactPower;
        if (excess >= kMaxMantissaDigits || mantissa > kMaxExactMantissa / kWholePowers[excess])
            return Scan::other;
        magnitude = static_cast<double>(mantissa * kWholePowers[excess]) * kExactPowers[kMaxExactPower];
    }
    value = negative ? -magnitude : magnitude;
    return Scan::exact;
}

// For a number out of the double's range: true when it is too large (rather than too small).
// Its decimal magnitude is the place of its first non-zero digit plus the exponent.
bool is_too_large(std::string_view s) {
    long place = 0;
    bool seen_point = false, seen_digit = false;
    size_t i = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            seen_point = true;
        } else if (is_digit(s[i])) {
            if (!seen_digit && s[i] != '0') {
                seen_digit = true;
            } else if (seen_digit && !seen_point) {
                ++place;
            }
            if (!seen_digit && seen_point) --place;
        }
    }
    // The exponent's own value, however many digits it is written with ("e-000001" is -1): it
    // saturates far beyond any place a text of up to 4 MB can reach, so its sign never decides alone.
    long exponent = 0;
    if (i < s.size()) {
        std::string_view e = s.substr(i + 1);
        bool negative = false;
        if (!e.empty() && (e.front() == '+' || e.front() == '-')) {
            negative = e.front() == '-';
            e.remove_prefix(1);
        }
        constexpr long kSaturated = 1'000'000'000'000L;
        for (char c : e) exponent = exponent < kSaturated ? exponent * 10 + (c - '0') : kSaturated;
        if (negative) exponent = -exponent;
    }
    return place + exponent > 0;
}

// The value of a text of the decimal grammar with a point: from_chars, a value too small for the
// double read as 0, one too large no number.
bool parse_by_from_chars(std::string_view text, double& value) {
    if (text.front() == '+') text.remove_prefix(1);
    double parsed = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec == std::errc::result_out_of_range) {
        if (is_too_large(text)) return false;
        parsed = 0.0;
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    if (!std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace

Real real_of(std::string_view token) {
    Real r;
    switch (scan_decimal(token, true, r.value)) {
        case Scan::not_a_number:
            r.value = 0.0;
            r.unreadable = true;
            return r;
        case Scan::exact:
            return r;
        case Scan::other:
            break;
    }
    if (token.find(',') == std::string_view::npos) {
        r.unreadable = !parse_by_from_chars(token, r.value);
        return r;
    }
    // The comma as the point, in place for a usual token.
    char buffer[64];
    std::string long_token;
    char* with_point = buffer;
    if (token.size() > sizeof buffer) {
        long_token.assign(token);
        with_point = long_token.data();
    }
    for (size_t i = 0; i < token.size(); ++i) with_point[i] = token[i] == ',' ? '.' : token[i];
    r.unreadable = !parse_by_from_chars({with_point, token.size()}, r.value);
    return r;
}

bool parse_real(std::string_view text, double& value) {
    value = 0.0;
    double exact = 0.0;
    switch (scan_decimal(text, false, exact)) {
        case Scan::not_a_number:
            return false;
        case Scan::exact:
            value = exact;
            return true;
        case Scan::other:
            break;
    }
    return parse_by_from_chars(text, value);
}

bool parse_integer(std::string_view text, std::int64_t& value) {
    value = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end) return false;
    // (Leading zeros may make a text of any length.)
    constexpr std::uint64_t kNoOverflow = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (; p != end; ++p) {
        if (!is_digit(*p)) return false;
        overflow = overflow || magnitude > kNoOverflow;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (overflow || magnitude > kMax) return false;
    value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

}  // namespace exchange
