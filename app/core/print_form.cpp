#include "app/core/print_form.h"

#include <charconv>
#include <cmath>

namespace core {

namespace {

template <class T>
std::string shortest_fixed(T value, char separator) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) value = 0;  // no "-0"
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

std::string printed(std::string digits) {
    return (digits.front() == '-' ? "" : " ") + digits + " ";
}

}  // namespace

std::string liczba_zwykla(double value, char separator) { return shortest_fixed(value, separator); }
std::string liczba_zwykla(float value, char separator) { return shortest_fixed(value, separator); }

std::string liczba_drukowana(double value) { return printed(liczba_zwykla(value)); }
std::string liczba_drukowana(float value) { return printed(liczba_zwykla(value)); }

std::string liczba_drukowana_7(float value, const support::Locale& locale) {
    // Rounded to seven significant digits first, then written in its shortest plain form.
    // (to_chars and from_chars, unlike printf, ignore the process's numeric locale.)
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 7);
    double rounded = 0;
    std::from_chars(buffer, written.ptr, rounded);
    return printed(liczba_zwykla(rounded, locale.decimal_separator()));
}

void append_in_print_zone(std::string& line, std::string_view field) {
    if (!line.empty()) line.resize((line.size() + kSzerokoscStrefy - 1) / kSzerokoscStrefy * kSzerokoscStrefy, ' ');
    line += field;
}

}  // namespace core
