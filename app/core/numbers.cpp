#include "app/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "support/item_reader.h"
#include "support/number_format.h"
#include "support/text_lines.h"
#include "support/utf8_text.h"

namespace core {

std::string_view number_mask(Single value) {
    if (value < 50.0f) return "###.00";
    if (value <= 500.0f) return "####.0";
    if (value <= 1000000.0f) return "#### ##0";
    return "## ### ##0";
}

std::string Format_liczby(Single value, const support::Locale& locale) {
    return support::format_shown(value, number_mask(value), locale);
}

std::string Format_kropka(Single value, std::string_view mask, const support::Locale& locale) {
    std::string text = support::format_mask(value, mask, locale);
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

namespace {
constexpr std::string_view kMaskaZakresu = "### ### ### ##0.###";
}

std::string range_text(double value, const support::Locale& locale) {
    return support::format_shown(value, kMaskaZakresu, locale);
}

std::string range_text(Single value, const support::Locale& locale) {
    return support::format_shown(value, kMaskaZakresu, locale);
}

std::string named_box_failure(std::string_view blad, std::string_view pole, std::string_view text) {
    std::string komunikat(blad);
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return komunikat + "\r\nPole " + std::string(pole) + " jest puste.";
    // A text pasted into the box may be long: the message shows its beginning.
    return komunikat + "\r\nW polu " + std::string(pole) + " wpisano „" + support::shortened(text, 40) + "”.";
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

OdczytLiczby parse_number(std::string_view text, const support::Locale& locale) {
    const char separator = locale.decimal_separator();
    const char other = separator == ',' ? '.' : ',';
    text = support::trim_blanks(text);

    // Rewritten in the one form std::from_chars reads, whatever the locale.
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    int digits = 0;
    bool decimal_point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (is_digit(c)) {
            plain += c;
            ++digits;
        } else if ((c == separator || c == other) && !decimal_point) {
            plain += '.';
            decimal_point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        int exponent_digits = 0;
        for (; i < text.size() && is_digit(text[i]); ++i, ++exponent_digits) plain += text[i];
        if (exponent_digits == 0) return {};
    }
    if (i != text.size()) return {};

    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A number too small for a double reads as 0, as one too small for a Single does ("1e-50"):
    // only one too large lies beyond the range.
    if (error == std::errc::result_out_of_range)
        return support::too_small_for_double(plain) ? OdczytLiczby{Odczyt::Liczba, 0}
                                                    : OdczytLiczby{Odczyt::PozaZakresem, 0};
    if (error != std::errc() || end != plain.data() + plain.size()) return {};
    if (std::fabs(value) > std::numeric_limits<Single>::max()) return {Odczyt::PozaZakresem, 0};
    return {Odczyt::Liczba, static_cast<Single>(value)};
}

OdczytLiczby read_box_number(std::string_view text, const support::Locale& locale) {
    std::string without_groups;
    without_groups.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool group_blank = text[i] == ' ' && !without_groups.empty() &&
                                 is_digit(without_groups.back()) && i + 1 < text.size() &&
                                 is_digit(text[i + 1]);
        if (!group_blank) without_groups += text[i];
    }
    return parse_number(without_groups, locale);
}

Single Liczba_z_tekstu(std::string_view text, Context& ctx) {
    if (text.empty() || text == " ") return 0;
    const OdczytLiczby odczyt = parse_number(text, ctx.locale);
    switch (odczyt.stan) {
        case Odczyt::Liczba:
            return odczyt.wartosc;
        case Odczyt::NieLiczba:
            ctx.services.msg_box("Podany ciąg znaków nie stanowi liczby\rPrzyjęto wartość ZERO",
                                 ui::vbExclamation, "UWAGA!");
            return 0;
        case Odczyt::PozaZakresem:
            return 0;
    }
    return 0;
}

}  // namespace core
