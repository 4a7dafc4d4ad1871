#include "support/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace support {

namespace {

// |value| = digits × 10^exponent, digits without leading zeros ("" for zero).
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool negative = false;
};

// Splits the shortest scientific form "d.ddde±x" that std::to_chars gives.
Decimal from_scientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    const auto e = text.find('e');
    const auto mantissa = text.substr(0, e);
    int fraction_digits = 0;
    bool after_point = false;
    for (char c : mantissa) {
        if (c == '.') {
            after_point = true;
            continue;
        }
        d.digits += c;
        if (after_point) ++fraction_digits;
    }
    int exp = 0;
    const auto exp_text = text.substr(e + 1);
    const char* first = exp_text.data() + (exp_text.front() == '+' ? 1 : 0);
    std::from_chars(first, exp_text.data() + exp_text.size(), exp);
    d.exponent = exp - fraction_digits;
    const auto nonzero = d.digits.find_first_not_of('0');
    d.digits = nonzero == std::string::npos ? std::string() : d.digits.substr(nonzero);
    return d;
}

template <class T>
Decimal to_decimal(T value) {
    if (value == 0) return {};
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return from_scientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), value < 0);
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// round(|value| × 10^places), half away from zero, as digits without leading zeros.
std::string scaled_rounded(const Decimal& d, int places) {
    if (d.digits.empty()) return {};
    const int shift = d.exponent + places;
    if (shift >= 0) return d.digits + std::string(static_cast<size_t>(shift), '0');
    const auto cut = static_cast<size_t>(-shift);
    if (cut > d.digits.size()) return {};
    std::string kept = d.digits.substr(0, d.digits.size() - cut);
    if (d.digits[d.digits.size() - cut] >= '5') increment(kept);
    const auto nonzero = kept.find_first_not_of('0');
    return nonzero == std::string::npos ? std::string() : kept.substr(nonzero);
}

bool is_digit_place(char c) { return c == '#' || c == '0'; }

// Integer section: digits placed from the right; returns where the first digit was written.
size_t write_integer(std::string& out, std::string_view section, const std::string& digits) {
    size_t places = 0;
    for (char c : section) places += is_digit_place(c) ? 1 : 0;
    size_t sign_at = std::string::npos;
    if (places == 0) {
        out += section;
        if (!digits.empty()) sign_at = out.size();
        out += digits;
        return sign_at;
    }
    size_t place_from_right = places;
    bool written = false;
    for (char c : section) {
        if (!is_digit_place(c)) {
            // Before the first digit place and after the last one a character always stands
            // (the "%" of "##%", the unit of "### kN" when no digit is significant); between
            // places it separates digit groups and needs a digit on its left.
            if (written || place_from_right == places || place_from_right == 0) out += c;
            continue;
        }
        --place_from_right;
        std::string piece;
        if (place_from_right < digits.size()) {
            const size_t index = digits.size() - 1 - place_from_right;
            // The first place takes every digit beyond the mask's places as well.
            piece = place_from_right == places - 1 ? digits.substr(0, index + 1) : digits.substr(index, 1);
        } else if (c == '0') {
            piece = "0";
        }
        if (!piece.empty()) {
            if (!written) sign_at = out.size();
            written = true;
            out += piece;
        }
    }
    return sign_at;
}

void write_fraction(std::string& out, std::string_view section, std::string digits) {
    size_t required = 0;
    size_t place = 0;
    for (char c : section) {
        if (!is_digit_place(c)) continue;
        ++place;
        if (c == '0') required = place;
    }
    while (digits.size() > required && digits.back() == '0') digits.pop_back();
    place = 0;
    for (char c : section) {
        if (!is_digit_place(c)) {
            out += c;
            continue;
        }
        if (place < digits.size()) out += digits[place];
        ++place;
    }
}

template <class T>
std::string plain_form(T value, char separator) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

// Whether the text holds a decimal digit from `from` on.
bool has_digit(const std::string& text, size_t from) {
    for (size_t i = from; i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9') return true;
    return false;
}

// The integer section of a shown number widened to a place for each of `digits` digits: the group
// of places after the section's first group blank is repeated in front, so that every group of
// digits keeps its blank ("## ### ##0" of 1234567890 as "### ### ### ##0"). A section without a
// group blank, or with places enough, stays as it is.
std::string grouped_section(std::string_view section, std::size_t digits) {
    const auto first = section.find_first_of("#0");
    const auto last = section.find_last_of("#0");
    if (first == std::string_view::npos) return std::string(section);
    const std::string_view body = section.substr(first, last - first + 1);
    std::size_t places = 0;
    for (char c : body) places += is_digit_place(c) ? 1 : 0;
    const auto blank = body.find_first_not_of("#0");
    if (places >= digits || blank == std::string_view::npos) return std::string(section);
    const std::string_view tail = body.substr(blank);  // " ### ##0"
    const auto next = tail.find_first_not_of("#0", 1);
    const std::size_t group = (next == std::string_view::npos ? tail.size() : next) - 1;
    std::size_t tail_places = 0;
    for (char c : tail) tail_places += is_digit_place(c) ? 1 : 0;
    std::string widened(group, '#');
    for (std::size_t have = group + tail_places; have < digits; have += group)
        widened += tail.front() + std::string(group, '#');
    widened += tail;
    return std::string(section.substr(0, first)) + widened + std::string(section.substr(last + 1));
}

std::string format_decimal(Decimal d, std::string_view mask, char separator, bool bare_separator) {
    if (!mask.empty() && mask.back() == '%') d.exponent += 2;

    const auto point = mask.find('.');
    const auto int_section = mask.substr(0, point);
    const auto frac_section = point == std::string_view::npos ? std::string_view() : mask.substr(point + 1);
    int places = 0;
    for (char c : frac_section) places += is_digit_place(c) ? 1 : 0;

    const std::string magnitude = scaled_rounded(d, places);
    const auto frac_count = static_cast<size_t>(places);
    std::string int_digits;
    std::string frac_digits(frac_count, '0');
    if (magnitude.size() > frac_count) {
        int_digits = magnitude.substr(0, magnitude.size() - frac_count);
        frac_digits = magnitude.substr(magnitude.size() - frac_count);
    } else {
        frac_digits.replace(frac_count - magnitude.size(), magnitude.size(), magnitude);
    }

    std::string out;
    // A shown number groups every digit; a file keeps the mask's own form.
    const std::string widened =
        bare_separator ? std::string(int_section) : grouped_section(int_section, int_digits.size());
    size_t sign_at = write_integer(out, widened, int_digits);
    if (point != std::string_view::npos) {
        if (sign_at == std::string::npos) sign_at = out.size();
        const size_t separator_at = out.size();
        out += separator;
        write_fraction(out, frac_section, frac_digits);
        if (!bare_separator && !has_digit(out, separator_at)) {
            // No fraction digit shown: the separator goes too, and a number that showed no digit
            // at all ("#.#" of 0) shows its zero.
            out.erase(separator_at, 1);
            if (!has_digit(out, 0)) out.insert(separator_at, 1, '0');
        }
    }
    if (d.negative && !magnitude.empty()) out.insert(sign_at == std::string::npos ? 0 : sign_at, 1, '-');
    return out;
}

template <class T>
std::string format_any(T value, std::string_view mask, const Locale& locale, bool bare_separator = true) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (mask.empty()) return plain_form(value, locale.decimal_separator());
    return format_decimal(to_decimal(value), mask, locale.decimal_separator(), bare_separator);
}

}  // namespace

template <class T>
std::string plain_any(T value, char separator) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) value = 0;  // no "-0"
    char buffer[512];           // the largest double has 309 integer digits
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

std::string plain_decimal(double value, char separator) { return plain_any(value, separator); }
std::string plain_decimal(float value, char separator) { return plain_any(value, separator); }

std::string printed(std::string_view plain) {
    std::string text;
    text.reserve(plain.size() + 2);
    if (!plain.starts_with('-')) text += ' ';
    text += plain;
    text += ' ';
    return text;
}

std::string format_mask(double value, std::string_view mask, const Locale& locale) {
    return format_any(value, mask, locale);
}

std::string format_mask_single(float value, std::string_view mask, const Locale& locale) {
    return format_any(value, mask, locale);
}

std::string format_shown(double value, std::string_view mask, const Locale& locale) {
    return format_any(value, mask, locale, false);
}

std::string format_shown_single(float value, std::string_view mask, const Locale& locale) {
    return format_any(value, mask, locale, false);
}

std::string mask_as_stored(std::string_view mask) {
    std::string m(mask);
    const std::size_t point = m.find('.');
    int places = 0;
    if (point == std::string::npos)
        m += '.';
    else
        for (std::size_t i = point + 1; i < m.size(); ++i) places += is_digit_place(m[i]) ? 1 : 0;
    for (; places < kStoredDecimals; ++places) m += '#';
    return m;
}

std::string format_as_stored(float value, std::string_view mask, const Locale& locale) {
    // A value never given shows as its mask shows it: a box of "#" places only stays empty.
    if (value == 0) return format_mask_single(value, mask, locale);
    return format_shown_single(value, mask_as_stored(mask), locale);
}

}  // namespace support
