#pragma once
// Numbers turned into text with the system's masks and text turned into numbers as the user
// typed them.
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "support/locale.h"

namespace core {

// The mask `Format_liczby` chooses for a value: "###.00" below 50 (negative values included),
// "####.0" from 50 up to 500, "#### ##0" above 500 up to 1 000 000, "## ### ##0" above that.
std::string_view number_mask(Single value);

// The value formatted with the mask its size calls for, in the locale's decimal separator, as
// numbers are shown (support::format_shown: every group of digits keeps its blank).
std::string Format_liczby(Single value, const support::Locale& locale);

// The value formatted with `mask`, every "," of the text then written as "." so that the number
// carries a decimal point whatever the locale.
std::string Format_kropka(Single value, std::string_view mask, const support::Locale& locale);

// A number as the refusals write it: thousands grouped by a blank, up to three decimals, no
// separator without a fraction ("1 000 000", "0,1", "-40"). A value the user typed (a Single) is
// written as typed: 1e14 as "100 000 000 000 000", not as its widening 100000000376832.
std::string range_text(double value, const support::Locale& locale);
std::string range_text(Single value, const support::Locale& locale);

// The message of a box whose text is no number, naming the box: `blad` (Blad_liczby, "Podany ciąg
// znaków nie tworzy liczby", or "Inny błąd" for a number out of range), then "W polu <pole>
// wpisano „<text>”." ("Pole <pole> jest puste." for an empty box).
std::string named_box_failure(std::string_view blad, std::string_view pole, std::string_view text);

// How a text reads as a number by the rules of the locale.
enum class Odczyt { Liczba, NieLiczba, PozaZakresem };
struct OdczytLiczby {
    Odczyt stan = Odczyt::NieLiczba;
    Single wartosc = 0;
};

// Reads a number: blanks around it, an optional sign, digits with at most one decimal separator,
// an optional exponent. The locale's separator is the decimal separator; the other of "." and ","
// is taken as one too (never as a thousands separator, which would turn "1.5" into 15).
// A value beyond the range of a Single is PozaZakresem; one too small for it reads as 0 ("1e-50",
// "1e-400").
OdczytLiczby parse_number(std::string_view text, const support::Locale& locale);

// Reads the number of a box the user types into or a mask filled ("3 000", "1 234,5", "-0.7"):
// a blank between two digits is the mask's group blank and no part of the number; any other
// blank inside makes the text no number. Otherwise as parse_number.
OdczytLiczby read_box_number(std::string_view text, const support::Locale& locale);

// The number the text holds. An empty text or exactly one blank gives 0 silently; a text that is
// no number gives 0 and the warning "Podany ciąg znaków nie stanowi liczby" CR "Przyjeto wartość
// ZERO" (exclamation, caption "UWAGA!"); a number out of range gives 0 silently.
Single Liczba_z_tekstu(std::string_view text, Context& ctx);

}  // namespace core
