#include "support/fixed_point.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace support {

namespace {

using u128 = unsigned __int128;

constexpr int kFastDecimalsMax = 19;  // 10^19 < 2^64

constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, kFastDecimalsMax + 1> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The decimal digits of `n` written backwards from `last`, two at a time; returns where they
// start.
char* digits_backwards(char* last, std::uint64_t n) {
    for (; n >= 100; n /= 100) {
        last -= 2;
        std::memcpy(last, &kDigitPairs[static_cast<std::size_t>(n % 100) * 2], 2);
    }
    if (n >= 10) {
        last -= 2;
        std::memcpy(last, &kDigitPairs[static_cast<std::size_t>(n) * 2], 2);
    } else {
        *--last = static_cast<char>('0' + n);
    }
    return last;
}

// round(|value| × 10^decimals), halves to even, when it is found exactly in 128 bits: the value
// is m × 2^e with m below 2^53, and m × 10^decimals stays below 2^117.
bool scaled_magnitude(double value, int decimals, u128& scaled) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    const u128 n = static_cast<u128>(m) * kPowersOfTen[static_cast<std::size_t>(decimals)];
    if (e >= 0) {
        if (e > 10) return false;  // beyond 2^63: rare, left to the general path
        scaled = n << e;
        return true;
    }
    const int shift = -e;
    if (shift >= 118) {  // below half a unit of the last decimal place
        scaled = 0;
        return true;
    }
    const u128 quotient = n >> shift;
    const u128 rest = n - (quotient << shift);
    const u128 half = u128{1} << (shift - 1);
    scaled = quotient + ((rest > half || (rest == half && (quotient & 1) != 0)) ? 1 : 0);
    return true;
}

}  // namespace

char* write_fixed(char* first, double value, int decimals) {
    u128 scaled = 0;
    if (decimals < 0 || decimals > kFastDecimalsMax || !scaled_magnitude(value, decimals, scaled))
        return std::to_chars(first, first + kFixedTextMax, value, std::chars_format::fixed, decimals).ptr;

    // The digits of the scaled value, at least one before the point, end at `end`; the room after
    // them lets the two parts be copied in blocks of a fixed size.
    constexpr std::size_t kBlock = 24, kMostDigits = 40;  // 10^40 > 2^127 > the scaled values
    char digits[kMostDigits + kBlock];
    std::memset(digits, '0', sizeof digits);
    char* const end = digits + kMostDigits;
    constexpr std::uint64_t kChunk = kPowersOfTen.back();
    char* start = end;
    if (scaled > std::numeric_limits<std::uint64_t>::max()) {
        const auto high = static_cast<std::uint64_t>(scaled / kChunk);
        const auto low = static_cast<std::uint64_t>(scaled % kChunk);
        digits_backwards(end, low);  // its leading zeros are there already
        start = digits_backwards(end - kFastDecimalsMax, high);
    } else {
        start = digits_backwards(end, static_cast<std::uint64_t>(scaled));
    }
    start = std::min(start, end - (decimals + 1));

    char* out = first;
    if (std::signbit(value)) *out++ = '-';
    const auto integer_digits = static_cast<std::size_t>(end - start - decimals);
    if (integer_digits <= kBlock) {
        std::memcpy(out, start, kBlock);
    } else {
        std::memcpy(out, start, integer_digits);
    }
    out += integer_digits;
    if (decimals > 0) {
        *out++ = '.';
        std::memcpy(out, start + integer_digits, kBlock);  // decimals <= 19
        out += decimals;
    }
    return out;
}

}  // namespace support
