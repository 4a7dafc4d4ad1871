#pragma once
// Numbers and fields as the platform's print-to-file statement writes them: a number without a
// mask, items in print zones of 14 columns. The configuration, the kept section and the steel
// strengths of the engines are written this way.
#include <string>
#include <string_view>

#include "support/locale.h"

namespace core {

inline constexpr std::size_t kSzerokoscStrefy = 14;

// The value in plain decimal form, never with an exponent, in the fewest digits that read back
// as the same value ("14", "-0.3", "1.4"); `separator` is the decimal separator.
std::string liczba_zwykla(double value, char separator = '.');
std::string liczba_zwykla(float value, char separator = '.');

// A printed number: a blank in place of the sign (or the minus sign), the plain decimal form and
// one blank after it (" 14 ", "-0.3 ").
std::string liczba_drukowana(double value);
std::string liczba_drukowana(float value);

// A printed single-precision number with at most seven significant digits and the locale's
// decimal separator, as the engines' steel file carries it (" 215 ", " 215,5 ").
std::string liczba_drukowana_7(float value, const support::Locale& locale);

// Appends a field to a line in print zones: a further field starts at the first zone (columns 1,
// 15, 29 ...) that begins after the end of the line so far. Columns count characters, not the
// bytes of UTF-8.
void append_in_print_zone(std::string& line, std::string_view field);

}  // namespace core
