#include "exchange/text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace exchange {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Checks the decimal number grammar; from_chars alone would also take "inf" and "nan".
bool is_decimal_number(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp_digits = 0;
        while (i < s.size() && is_digit(s[i])) ++i, ++exp_digits;
        if (exp_digits == 0) return false;
    }
    return i == s.size();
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
    long exponent = 0;
    if (i < s.size()) {
        std::string_view e = s.substr(i + 1);
        if (!e.empty() && e.front() == '+') e.remove_prefix(1);
        std::from_chars(e.data(), e.data() + e.size(), exponent);  // saturates on its own range error below
        if (e.size() > 6) exponent = (e.front() == '-') ? -1000000 : 1000000;
    }
    return place + exponent > 0;
}

bool is_blank(char c) { return c == ' '; }

}  // namespace

bool parse_real(std::string_view text, double& value) {
    value = 0.0;
    if (!is_decimal_number(text)) return false;
    if (text.front() == '+') text.remove_prefix(1);
    double parsed = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Out of range upwards is no usable number; a value too small for a double reads as 0.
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

bool parse_integer(std::string_view text, std::int64_t& value) {
    value = 0;
    if (text.empty()) return false;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    for (char c : text)
        if (!is_digit(c)) return false;
    std::int64_t parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = negative ? -parsed : parsed;
    return true;
}

SlotNumber::SlotNumber(double v) : real(v) {
    constexpr double kLimit = 9.0e18;
    if (std::nearbyint(v) == v && std::fabs(v) < kLimit) {
        whole = Whole(static_cast<std::int64_t>(v));
    } else {
        whole.unreadable = true;
    }
}

Text::Text(std::string_view bytes) {
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find('\n', start);
        std::string_view line =
            bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::string_view Text::line(int n) const {
    if (n < 1 || n > line_count()) return {};
    return lines_[static_cast<size_t>(n - 1)];
}

Text::TokenSpan Text::span(std::string_view line, int k) const {
    TokenSpan s;
    size_t column = 0;
    for (int i = 0; i < k; ++i) {
        while (column < line.size() && is_blank(line[column])) ++column;
        s.start = column;
        while (column < line.size() && !is_blank(line[column])) ++column;
        s.end = column;
        // The blank that ends the token is consumed, the line end is not.
        if (column < line.size()) ++column;
        s.next = column;
    }
    return s;
}

std::string_view Text::token(int n, int k) const {
    if (k < 1) return {};
    const std::string_view text = line(n);
    const TokenSpan s = span(text, k);
    return text.substr(s.start, s.end - s.start);
}

std::string_view Text::rest(int n, int k) const {
    const std::string_view text = line(n);
    if (k < 1) return text;
    return text.substr(span(text, k).next);
}

Real Text::real(int n, int k) const { return real_of(token(n, k)); }

Real real_of(std::string_view t) {
    std::string with_point;
    if (t.find(',') != std::string_view::npos) {
        with_point.assign(t);
        for (char& c : with_point)
            if (c == ',') c = '.';
        t = with_point;
    }
    Real r;
    r.unreadable = !parse_real(t, r.value);
    return r;
}

Whole Text::whole(int n, int k) const {
    Whole w;
    w.unreadable = !parse_integer(token(n, k), w.value);
    return w;
}

SlotNumber Text::slot(int n, int k) const {
    SlotNumber s;
    s.real = real(n, k);
    s.whole = whole(n, k);
    return s;
}

Unreadable Text::unreadable(int n, int k, NumberKind kind) const {
    return {n, kind, std::string(token(n, k)), n > line_count()};
}

std::string_view first_item(std::string_view text) {
    // A lone CR ends a line for this reader too.
    text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
        return text.substr(0, text.find('"'));
    }
    return text.substr(0, text.find(','));
}

double RecordReader::real(int line, int token) {
    const Real r = text_.real(line, token);
    if (r.unreadable) unreadable_.push_back(text_.unreadable(line, token, NumberKind::real));
    return r.value;
}

std::int64_t RecordReader::whole(int line, int token) {
    const Whole w = text_.whole(line, token);
    if (w.unreadable) unreadable_.push_back(text_.unreadable(line, token, NumberKind::whole));
    return w.value;
}

int RecordReader::code(int line, int token) {
    const Whole w = text_.whole(line, token);
    if (w.unreadable || w.value < std::numeric_limits<int>::min() ||
        w.value > std::numeric_limits<int>::max()) {
        unreadable_.push_back(text_.unreadable(line, token, NumberKind::whole));
        return 0;
    }
    return static_cast<int>(w.value);
}

}  // namespace exchange
