/*
 * Builds the bytes of an exchange file in one string. The free functions turn a number into the
 * fixed-point, field, mask or printed text of a file, and `TextWriter` appends values, fields,
 * text and CR LF line ends in the order they are called. Alongside the bytes, the writer keeps the
 * first quantity whose value was not finite, and the first quantity that cannot be negative yet
 * was written with a minus. The `non_negative` forms note the buffer size before they write and
 * then look at the text written since that point.
 */
#include "exchange/text_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "support/fixed_decimals.h"
#include "support/fixed_point.h"
#include "support/number_format.h"

namespace exchange {

namespace {

// Three decimals, for `format_value` and for every `TextWriter::value`.
constexpr int kDecimals = 3;

// Strips spaces only, at both ends: "  Area " gives first 2, last 5, so 4 characters "Area"; an
// empty or all-blank text gives "".
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string format_value(double value) { return support::format_decimals(value, kDecimals); }

FieldText::FieldText(double value, int width, int decimals) {
    // An early return leaves every size at 0, so `number()` and `text()` are empty and no blank is
    // written.
    if (!std::isfinite(value)) return;
    // printf's "%*.*f" (correctly rounded, halves to even), with a point whatever the locale.
    char* const number = buffer_ + kBlankRoom;
    // Decimals are clamped to 0..100; the size is the number's length, taken from the end pointer
    // that `write_fixed` returns.
    size_ = static_cast<size_t>(support::write_fixed(number, value, std::clamp(decimals, 0, 100)) - number);
    // A number as wide as the field or wider gets no blanks: width 12 with "3.142000" (8
    // characters) gives 4.
    blanks_ = static_cast<size_t>(std::max(width - static_cast<int>(size_), 0));
    std::memset(buffer_, ' ', kBlankRoom);
    // Only 32 blanks sit before the number, so `text()` can return blanks and number as one view.
    // Any blanks beyond that are left for the caller: width 50 and 8 characters give 42 blanks, 10
    // of them wide.
    wide_blanks_ = blanks_ > kBlankRoom ? blanks_ - kBlankRoom : 0;
}

std::string format_field(double value, int width, int decimals) {
    const FieldText field(value, width, decimals);
    // The wide blanks go first, then the blanks and number that `text()` holds.
    std::string text(field.wide_blanks(), ' ');
    text += field.text();
    return text;
}

std::string masked(double value, std::string_view mask, const support::Locale& locale) {
    const auto single = static_cast<float>(value);
    // A value that survives the round trip through float is formatted as the float, so it is
    // rounded from the float's shortest digits.
    if (static_cast<double>(single) == value) return support::format_mask(single, mask, locale);
    return support::format_mask(value, mask, locale);
}

std::string printed_whole(long long value) { return support::printed(std::to_string(value)); }

std::string printed_single(float value, const support::Locale& locale) {
    // Rounded to seven significant digits first, then written in its shortest plain form.
    // (to_chars and from_chars, unlike printf, ignore the process's numeric locale.)
    char buffer[64];
    // Seven significant digits in general form; parsing them back gives `plain_decimal` the
    // rounded value (215.5f gives "215.5").
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                       std::chars_format::general, 7);
    double rounded = 0;
    std::from_chars(buffer, written.ptr, rounded);
    return support::printed(support::plain_decimal(rounded, locale.decimal_separator()));
}

void TextWriter::note_non_finite(std::string_view quantity) {
    // Keeps the first quantity only; `report_non_finite` overwrites it.
    if (!non_finite_) non_finite_ = trimmed(quantity);
}

void TextWriter::report_non_finite(std::string_view quantity) { non_finite_ = trimmed(quantity); }

void TextWriter::append(const FieldText& text) {
    if (text.wide_blanks() > 0) bytes_.append(text.wide_blanks(), ' ');
    bytes_ += text.text();
}

void TextWriter::value(double value, std::string_view quantity) { decimals(value, kDecimals, quantity); }

void TextWriter::integer(long long value) {
    char buffer[24];
    // 24 bytes hold any long long: "-9223372036854775808" has 20 characters.
    bytes_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void TextWriter::field(double value, int width, int decimals, std::string_view quantity) {
    // The quantity is noted, but the field is still appended; for a non-finite value its text is
    // empty.
    if (!std::isfinite(value)) note_non_finite(quantity);
    append(FieldText(value, width, decimals));
}

void TextWriter::decimals(double value, int decimals, std::string_view quantity) {
    if (!std::isfinite(value)) note_non_finite(quantity);
    char buffer[support::kDecimalsTextMax];
    bytes_.append(buffer, support::write_decimals(buffer, value, decimals));
}

bool TextWriter::negative_since(size_t start) const {
    // Judged on the text: a value that rounds to zero is written without its sign.
    const size_t first = bytes_.find_first_not_of(' ', start);
    // The padding blanks of a field are skipped. Only blanks, or nothing, written since `start`
    // counts as not negative.
    return first != std::string::npos && bytes_[first] == '-';
}

void TextWriter::note_negative(size_t start, double value, std::string_view quantity) {
    // Only the first negative quantity is kept. `start` must be the size from before the value was
    // written.
    if (!negative_ && negative_since(start)) negative_.emplace(trimmed(quantity), value);
}

void TextWriter::non_negative_line(double v, std::string_view label) {
    const size_t start = bytes_.size();
    value_line(v, label);
    note_negative(start, v, label);
}

void TextWriter::non_negative_line(const std::optional<double>& v, std::string_view label) {
    // A missing value becomes the positive marker, which is never noted as negative.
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
