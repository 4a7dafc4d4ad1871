#include "support/fixed_decimals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "support/fixed_point.h"

namespace support {

namespace {

struct Digits {
    std::string digits;  // without the point
    int integer_digits = 0;
};

// Scientific digits of the magnitude: the shortest that give the double back, or rounded to
// `precision` digits after the first.
Digits scientific_digits(double magnitude, int precision = -1) {
    char buffer[64];
    const auto result = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                      std::chars_format::scientific)
                                      : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                      std::chars_format::scientific, precision);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Digits d;
    d.digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
    d.integer_digits = std::stoi(text.substr(e + 1)) + 1;
    return d;
}

}  // namespace

std::string format_decimals(double value, int decimals) {
    if (!std::isfinite(value)) return {};
    decimals = std::clamp(decimals, 0, 17);
    if (std::fabs(value) < 1e14) {
        // Correctly rounded (halves to even) like printf's "%.*f", but with a point whatever the
        // process's locale.
        char buffer[kFixedTextMax];
        std::string text(buffer, write_fixed(buffer, value, decimals));
        // A negative value that rounds to zero is written as zero.
        if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
        return text;
    }
    // Large values: the shortest digits that give the double back, further integer digits
    // written as zeros, so that 1e25 keeps its round form instead of its binary expansion.
    Digits d = scientific_digits(std::fabs(value));
    if (static_cast<int>(d.digits.size()) - d.integer_digits > decimals)
        d = scientific_digits(std::fabs(value), std::max(d.integer_digits + decimals - 1, 0));
    std::string integer_part;
    std::string fraction;
    if (d.integer_digits >= static_cast<int>(d.digits.size())) {
        integer_part = d.digits + std::string(static_cast<size_t>(d.integer_digits) - d.digits.size(), '0');
    } else {
        integer_part = d.digits.substr(0, static_cast<size_t>(d.integer_digits));
        fraction = d.digits.substr(static_cast<size_t>(d.integer_digits));
    }
    fraction.resize(static_cast<size_t>(decimals), '0');
    std::string result = value < 0 ? "-" : "";
    result += integer_part;
    if (decimals > 0) result += "." + fraction;
    return result;
}

}  // namespace support
