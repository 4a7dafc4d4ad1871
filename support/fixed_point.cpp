#include "support/fixed_point.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The decimal digits of `n` written backwards from `last`; returns where they start.
char* digits_backwards(char* last, std::uint64_t n) {
    do {
        *--last = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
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

    // The digits of the scaled value, at least one before the point.
    char digits[48];
    char* const end = digits + sizeof digits;
    constexpr std::uint64_t kChunk = kPowersOfTen.back();
    char* start = end;
    if (scaled >= kChunk) {
        const auto high = static_cast<std::uint64_t>(scaled / kChunk);
        const auto low = static_cast<std::uint64_t>(scaled % kChunk);
        start = digits_backwards(end, low);
        while (start > end - kFastDecimalsMax) *--start = '0';
        start = digits_backwards(start, high);
    } else {
        start = digits_backwards(end, static_cast<std::uint64_t>(scaled));
    }
    while (end - start < decimals + 1) *--start = '0';

    char* out = first;
    if (std::signbit(value)) *out++ = '-';
    const auto integer_digits = static_cast<std::size_t>(end - start - decimals);
    std::memcpy(out, start, integer_digits);
    out += integer_digits;
    if (decimals > 0) {
        *out++ = '.';
        std::memcpy(out, start + integer_digits, static_cast<std::size_t>(decimals));
        out += decimals;
    }
    return out;
}

}  // namespace support
