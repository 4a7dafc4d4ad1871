#include "exchange/text_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "support/fixed_decimals.h"
#include "support/fixed_point.h"
#include "support/number_format.h"

namespace exchange {

namespace {

constexpr int kDecimals = 3;

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string format_value(double value) { return support::format_decimals(value, kDecimals); }

std::string format_field(double value, int width, int decimals) {
    if (!std::isfinite(value)) return {};
    // printf's "%*.*f" (correctly rounded, halves to even), with a point whatever the locale.
    char buffer[support::kFixedTextMax];
    char* end = support::write_fixed(buffer, value, std::clamp(decimals, 0, 100));
    const auto length = static_cast<int>(end - buffer);
    std::string text(static_cast<size_t>(std::max(width - length, 0)), ' ');
    text.append(buffer, end);
    return text;
}

std::string masked(double value, std::string_view mask, const support::Locale& locale) {
    const auto single = static_cast<float>(value);
    if (static_cast<double>(single) == value) return support::format_mask(single, mask, locale);
    return support::format_mask(value, mask, locale);
}

std::string printed_whole(long long value) { return support::printed(std::to_string(value)); }

std::string printed_single(float value, const support::Locale& locale) {
    // Rounded to seven significant digits first, then written in its shortest plain form.
    // (to_chars and from_chars, unlike printf, ignore the process's numeric locale.)
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                       std::chars_format::general, 7);
    double rounded = 0;
    std::from_chars(buffer, written.ptr, rounded);
    return support::printed(support::plain_decimal(rounded, locale.decimal_separator()));
}

void TextWriter::note_non_finite(std::string_view quantity) {
    if (!non_finite_) non_finite_ = trimmed(quantity);
}

void TextWriter::report_non_finite(std::string_view quantity) { non_finite_ = trimmed(quantity); }

void TextWriter::value(double value, std::string_view quantity) {
    if (!std::isfinite(value)) note_non_finite(quantity);
    bytes_ += format_value(value);
}

void TextWriter::integer(long long value) { bytes_ += std::to_string(value); }

void TextWriter::field(double value, int width, int decimals, std::string_view quantity) {
    if (!std::isfinite(value)) note_non_finite(quantity);
    bytes_ += format_field(value, width, decimals);
}

void TextWriter::decimals(double value, int decimals, std::string_view quantity) {
    if (!std::isfinite(value)) note_non_finite(quantity);
    bytes_ += support::format_decimals(value, decimals);
}

bool TextWriter::negative_since(size_t start) const {
    // Judged on the text: a value that rounds to zero is written without its sign.
    const size_t first = bytes_.find_first_not_of(' ', start);
    return first != std::string::npos && bytes_[first] == '-';
}

void TextWriter::note_negative(size_t start, double value, std::string_view quantity) {
    if (!negative_ && negative_since(start)) negative_.emplace(trimmed(quantity), value);
}

void TextWriter::non_negative_line(double v, std::string_view label) {
    const size_t start = bytes_.size();
    value_line(v, label);
    note_negative(start, v, label);
}

void TextWriter::non_negative_line(const std::optional<double>& v, std::string_view label) {
    non_negative_line(v.value_or(kNotComputed), label);
}

void TextWriter::non_negative(double v, std::string_view quantity) {
    const size_t start = bytes_.size();
    value(v, quantity);
    note_negative(start, v, quantity);
}

void TextWriter::non_negative_field(double v, int width, int decimals, std::string_view quantity) {
    const size_t start = bytes_.size();
    field(v, width, decimals, quantity);
    note_negative(start, v, quantity);
}

void TextWriter::non_negative_decimals(double v, int decimals_count, std::string_view quantity) {
    const size_t start = bytes_.size();
    decimals(v, decimals_count, quantity);
    note_negative(start, v, quantity);
}

void TextWriter::text(std::string_view text) { bytes_ += text; }

void TextWriter::end_line() { bytes_ += "\r\n"; }

void TextWriter::value_line(double v, std::string_view label) {
    value(v, label);
    text(label);
    end_line();
}

void TextWriter::value_line(const std::optional<double>& v, std::string_view label) {
    value_line(v.value_or(kNotComputed), label);
}

void TextWriter::integer_line(long long v, std::string_view label) {
    integer(v);
    text(label);
    end_line();
}

void TextWriter::text_line(std::string_view line) {
    text(line);
    end_line();
}

}  // namespace exchange
