#pragma once
// Numbers turned into text by picture masks, the one convention used throughout the system:
// "0" a digit always written, "#" a digit written only when significant, "." the place of the
// decimal separator, any other character (in practice a blank) written where it stands.
// The value is rounded to the mask's last decimal place.
//
// Details of this implementation (every caller relies on them):
// - Rounding is decimal and half away from zero, done on the shortest decimal form of the value
//   (2.675 with "0.00" gives "2.68", -0.5 with "#" gives "-1").
// - Fraction places: every "#" after the last "0" of the fraction is left out from the right while
//   it would show a trailing zero ("0.0#" gives "1.5" and "1.25"; "0.##0" always shows three).
//   The separator itself is always written ("####0.#" of 12 is "12.").
// - Integer places are filled from the right; digits beyond the mask's places all go to its first
//   place ("###" of 12345 is "12345"). A character standing between integer digit places (the
//   group blank of "## ### ##0") is written only when a digit was written on its left, so
//   "#### ##0" of 500.5 is "501" and "## ### ##0" of 1000001 is "1 000 001". Characters before the
//   first digit place and after the last one are always written.
// - A mask without integer places still shows the integer digits, just before the separator
//   (".00" of 12.5 is "12.50"). A value below one with "#" places shows no zero (",50").
// - The minus sign stands directly before the first digit or separator written, after any
//   leading characters of the mask ("  #0" of -5 is "  -5"). A value that rounds to zero has no sign.
// - A mask that ends in "%" formats the value times 100 and writes the "%" ("###0.0%" of 0.1234
//   is "12.3%").
// - An empty mask gives the value's shortest decimal form; a value that is not finite gives
//   "NaN", "Inf" or "-Inf".
#include <cmath>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/locale.h"

namespace support {

// The value formatted with the mask, the decimal separator being the locale's.
std::string format_mask(double value, std::string_view mask, const Locale& locale);

// The same for a single-precision value, rounded from its own shortest decimal form (the value
// as typed: 2.675f gives "2.68" with "0.00", where its double widening 2.67499995... would not).
std::string format_mask_single(float value, std::string_view mask, const Locale& locale);

// Chosen for a `float` argument (an exact match beats the widening to double); integers and
// doubles take the double form.
template <std::same_as<float> F>
std::string format_mask(F value, std::string_view mask, const Locale& locale) {
    return format_mask_single(value, mask, locale);
}

// A number for the screen or for paper, the one formatter of shown numbers: as format_mask, but a
// decimal separator with no digit after it is left out ("####0.#" of 12 is "12", of 12.5 "12.5"),
// a number that would show no digit shows "0", and digits beyond the mask's places keep its
// grouping ("### ##0" of 1e9 is "1 000 000 000", not "1000000 000"). A single-precision value is
// shown as typed (1e14f as "100 000 000 000 000", not its double widening 100000000376832). Files
// keep format_mask's form, whose readers may count on the separator and the mask's places.
std::string format_shown(double value, std::string_view mask, const Locale& locale);
std::string format_shown_single(float value, std::string_view mask, const Locale& locale);
template <std::same_as<float> F>
std::string format_shown(F value, std::string_view mask, const Locale& locale) {
    return format_shown_single(value, mask, locale);
}

// A stored single-precision value shown with the decimals it has, at most three, in the shown form:
// the mask's fraction places filled up with "#" to three (a mask without a separator gets ".###"),
// so that a value reads as the mask alone shows it while it has no more decimals than the mask
// shows, and with its own decimals beyond them: "## ##0" of 80 is "80", of 80.5f "80.5", of 1250
// "1 250"; "0.0#" of 1 is "1.0", of 0.875f "0.875". The value is taken as typed: 80.4f shows
// "80.4", not its widening 80.40000153. Three places are what the exchange files carry to the
// engines (kStoredDecimals), so a value typed with more shows what the engines read. A box that
// proposes a kept value shows it so: an OK that keeps the proposal keeps the value. Zero shows as
// the mask shows it: "0" with a "0" place, nothing with "#" places only (a box never filled).
inline constexpr int kStoredDecimals = 3;
std::string format_as_stored(float value, std::string_view mask, const Locale& locale);

// A value computed for a box, rounded to the kStoredDecimals places the box shows and the files
// keep: proposed so, it is the value kept when the proposal is taken as shown.
inline double rounded_as_stored(double value) {
    constexpr double kScale = 1000.0;
    static_assert(kStoredDecimals == 3, "kScale is 10 to the power kStoredDecimals");
    return std::round(value * kScale) / kScale;
}

// The mask format_as_stored shows with, for a file that carries a kept value with the mask's own
// form and the decimals it has ("######0." becomes "######0.###": 3000 still "3000.", 3125.5f
// "3125.5").
std::string mask_as_stored(std::string_view mask);

// The value in plain decimal form, never with an exponent, in the fewest digits that read back as
// the same value ("14", "-0.3", "1.4"); "0" for a value that is not finite, and never "-0".
std::string plain_decimal(double value, char separator = '.');
std::string plain_decimal(float value, char separator = '.');

// A number as the print statement writes it: a blank in place of the sign (or the minus sign),
// the plain decimal form and one blank after it (" 14 ", "-0.3 ").
std::string printed(std::string_view plain);

// The value formatted with the mask and a point as decimal separator, whatever the locale
// (files that always carry a point).
template <class T>
requires std::is_arithmetic_v<T> std::string format_mask_point(T value, std::string_view mask) {
    return format_mask(value, mask, Locale::point());
}

}  // namespace support
