#include "engines/common/input_file.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "support/text_lines.h"

namespace engines {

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

InputFile::InputFile(std::istream& in, Engine engine, std::string name, Status& status)
    : lines_(support::read_lines(in)), engine_(engine), name_(std::move(name)), status_(&status) {}

std::string InputFile::token(bool comma_as_point) {
    std::string result;
    if (at_end()) return result;
    const std::string& text = lines_[line_index_];
    while (column_ < text.size() && text[column_] == ' ') ++column_;
    while (column_ < text.size() && text[column_] != ' ') {
        const char c = text[column_++];
        result += (comma_as_point && c == ',') ? '.' : c;
    }
    // The blank that ends the token is consumed, the line end is not.
    if (column_ < text.size()) ++column_;
    return result;
}

void InputFile::fail_real() { status_->status = real_failure_text(engine_, name_); }
void InputFile::fail_byte() { status_->status = byte_failure_text(engine_, name_); }

double InputFile::real() {
    double value = 0.0;
    if (!parse_real(token(true), value)) fail_real();
    return value;
}

double InputFile::real_ln() {
    const double value = real();
    skip_lines();
    return value;
}

void InputFile::after_byte() {
    if (byte_read_moves_to_next_line(engine_)) skip_lines();
}

std::int64_t InputFile::integer() {
    std::int64_t value = 0;
    if (!parse_integer(token(false), value)) fail_byte();
    after_byte();
    return value;
}

std::uint8_t InputFile::byte() {
    // Only the low eight bits are kept: 300 reads as 44, -1 as 255.
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(integer()) & 0xFFu);
}

std::string InputFile::line() {
    std::string rest;
    if (!at_end()) {
        const std::string& text = lines_[line_index_];
        if (column_ < text.size()) rest = text.substr(column_);
    }
    skip_lines();
    return rest;
}

void InputFile::skip_lines(int count) {
    for (int i = 0; i < count; ++i) {
        if (line_index_ < lines_.size()) ++line_index_;
        column_ = 0;
    }
}

}  // namespace engines
