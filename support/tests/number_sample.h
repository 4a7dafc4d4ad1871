#pragma once
// A large deterministic sample of doubles for comparing a number formatter with printf, which the
// formatters replaced: values of every magnitude, the decimal values the programs meet (k / 10^d),
// exact binary halves (ties: 0.125 to two places), neighbours of decimal halves a few units in
// the last place away, raw bit patterns (subnormal to huge), small integers, zeros of both signs;
// each with either sign. printf is taken in the C numeric locale (`CNumericLocale`), as the
// engines ran it.
//
// One million values by default; KASTREL_NUMBER_SAMPLE=<count> in the environment takes another
// count (the comparison was also run once with tens of millions).
#include <locale.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace support::testing {

inline std::size_t number_sample_size() {
    const char* count = std::getenv("KASTREL_NUMBER_SAMPLE");
    return count && *count ? static_cast<std::size_t>(std::strtoull(count, nullptr, 10)) : 1'000'000;
}

class NumberSample {
public:
    explicit NumberSample(std::uint64_t seed) : state_(seed) {}

    std::uint64_t bits() {  // splitmix64
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // A whole number in [low, high].
    int between(int low, int high) {
        return low + static_cast<int>(bits() % static_cast<std::uint64_t>(high - low + 1));
    }

    double next() {
        const double magnitude = unsigned_value();
        return bits() & 1 ? -magnitude : magnitude;
    }

private:
    double unit() { return static_cast<double>(bits() >> 11) * 0x1.0p-53; }

    double unsigned_value() {
        switch (bits() % 6) {
            case 0:  // any magnitude from 1e-10 to 1e16
                return unit() * std::pow(10.0, between(-10, 16));
            case 1:  // a decimal value as typed or computed: k / 10^d
                return static_cast<double>(bits() % 1'000'000'000) / std::pow(10.0, between(0, 8));
            case 2:  // an exact binary half: (2m + 1) / 2^j
                return std::ldexp(static_cast<double>(2 * (bits() % (1u << 20)) + 1), -between(1, 14));
            case 3: {  // a few units in the last place from a decimal half (k + 0.5) / 10^d
                double v = (static_cast<double>(bits() % 10'000'000) + 0.5) / std::pow(10.0, between(0, 8));
                for (int steps = between(-3, 3); steps != 0; steps += steps > 0 ? -1 : 1)
                    v = std::nextafter(v, steps > 0 ? HUGE_VAL : 0.0);
                return v;
            }
            case 4: {  // a raw bit pattern, subnormal to huge
                const double v = std::bit_cast<double>(bits() & 0x7fffffffffffffffu);
                return std::isfinite(v) ? v : 1.0;
            }
            default:  // a small whole number, or zero
                return static_cast<double>(bits() % 2001);
        }
    }

    std::uint64_t state_;
};

// The C numeric locale in force on this thread while the object lives.
class CNumericLocale {
public:
    CNumericLocale() : c_(newlocale(LC_ALL_MASK, "C", nullptr)), previous_(uselocale(c_)) {}
    ~CNumericLocale() {
        uselocale(previous_);
        freelocale(c_);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

}  // namespace support::testing
