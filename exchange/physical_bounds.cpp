#include "exchange/physical_bounds.h"

#include <charconv>
#include <cmath>

namespace exchange {

std::optional<Refusal> outside(double value, const Range& range, std::string_view quantity, int line) {
    if (range.contains(value)) return std::nullopt;
    return Refusal{std::string(quantity), line, value};
}

void FirstRefusal::check(double value, const Range& range, std::string_view quantity, int line) {
    if (!refusal_ && uses(line)) refusal_ = outside(value, range, quantity, line);
}

void FirstRefusal::check(const Real& value, const Range& range, std::string_view quantity, int line) {
    if (!value.unreadable) check(value.value, range, quantity, line);
}

void FirstRefusal::check(const Whole& value, const Range& range, std::string_view quantity, int line) {
    if (!value.unreadable) check(static_cast<double>(value.value), range, quantity, line);
}

void FirstRefusal::check_code(double value, std::initializer_list<int> codes, std::string_view quantity,
                              int line) {
    if (refusal_ || !uses(line)) return;
    for (int code : codes)
        if (value == code) return;
    refusal_ = Refusal{std::string(quantity), line, value};
}

void FirstRefusal::check_code(const Whole& value, std::initializer_list<int> codes, std::string_view quantity,
                              int line) {
    if (!value.unreadable) check_code(static_cast<double>(value.value), codes, quantity, line);
}

void FirstRefusal::check_result(const Real& value, const Range& range, std::string_view quantity, int line) {
    if (!value.unreadable && !(value.value >= kNotComputedFrom)) check(value.value, range, quantity, line);
}

void FirstRefusal::check_result(const std::optional<double>& value, const Range& range,
                                std::string_view quantity, int line) {
    if (value) check(*value, range, quantity, line);
}

std::string refused_value_text(double value) {
    if (!std::isfinite(value)) return value != value ? "NAN" : (value < 0 ? "-INF" : "INF");
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace exchange
