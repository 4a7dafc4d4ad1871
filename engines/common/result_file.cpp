/*
 * Builds the text of a result file from values with three decimals, fixed-width fields, whole
 * numbers, labels and CRLF line ends, and keeps the name of the first quantity that came out
 * infinite or undefined.
 */
#include "engines/common/result_file.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/fixed_decimals.h"

namespace engines {

namespace {

constexpr int kDecimals = 3;

// Strips spaces at both ends, so "  Mx " becomes "Mx"; text of spaces only gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string format_value(double value) { return format_decimals(value, kDecimals); }

std::string format_field(double value, int width, int decimals) {
    // A non-finite value writes nothing, not even the padding up to `width`.
    if (!std::isfinite(value)) return {};
    char buffer[512];
    // For example, width 10, decimals 3 and 2.5 give "     2.500".
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    return buffer;
}

void ResultFile::note_non_finite(std::string_view quantity) {
    // Only the first such quantity is kept, and later ones leave it as it is.
    if (!non_finite_) non_finite_ = trimmed(quantity);
}

void ResultFile::value(double value, std::string_view quantity) {
    if (!std::isfinite(value)) note_non_finite(quantity);
    bytes_ += format_value(value);
}

void ResultFile::integer(long long value) { bytes_ += std::to_string(value); }

void ResultFile::field(double value, int width, int decimals, std::string_view quantity) {
    if (!std::isfinite(value)) note_non_finite(quantity);
    bytes_ += format_field(value, width, decimals);
}

void ResultFile::text(std::string_view text) { bytes_ += text; }

void ResultFile::end_line() { bytes_ += "\r\n"; }

// The label names the quantity in the non-finite note and also follows the value on the line.
void ResultFile::value_line(double v, std::string_view label) {
    value(v, label);
    text(label);
    end_line();
}

void ResultFile::value_line(const std::optional<double>& v, std::string_view label) {
    // A value that was not computed is written as kNotComputed.
    value_line(v.value_or(kNotComputed), label);
}

void ResultFile::integer_line(long long v, std::string_view label) {
    integer(v);
    text(label);
    end_line();
}

void ResultFile::text_line(std::string_view line) {
    text(line);
    end_line();
}

}  // namespace engines
