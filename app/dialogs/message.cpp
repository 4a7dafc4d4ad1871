#include "app/dialogs/message.h"

#include <cmath>

#include "app/core/numbers.h"
#include "support/text_lines.h"
#include "support/utf8_text.h"

namespace dialogs {

support::Result<core::Single, Message> box_number(std::string_view text, const support::Locale& locale,
                                                  const std::string& Blad_liczby,
                                                  const std::string& caption) {
    const core::OdczytLiczby read = core::read_box_number(text, locale);
    switch (read.stan) {
        case core::Odczyt::Liczba:
            return read.wartosc;
        case core::Odczyt::NieLiczba:
            return Message{Blad_liczby, ui::vbExclamation, caption};
        case core::Odczyt::PozaZakresem:
            break;
    }
    return Message{std::string(kInnyBlad), ui::vbExclamation, caption};
}

support::Result<core::Single, Message> named_box_number(std::string_view text, std::string_view pole,
                                                        const support::Locale& locale,
                                                        const std::string& Blad_liczby,
                                                        const std::string& caption) {
    auto v = box_number(text, locale, Blad_liczby, caption);
    if (v) return v;
    Message m = v.failure();
    m.text = core::named_box_failure(m.text, pole, text);
    return m;
}

std::string range_number(double value, const support::Locale& locale) {
    return core::range_text(value, locale);
}

std::string range_number(core::Single value, const support::Locale& locale) {
    return core::range_text(value, locale);
}

namespace {

// The refusal of a value shown as `shown` that lies outside [low, high].
Message outside(std::string_view name, const std::string& shown, double low, double high,
                std::string_view unit, const support::Locale& locale, const std::string& caption) {
    const std::string jednostka = unit.empty() ? std::string() : " " + std::string(unit);
    // A bound above zero too small to show ("0" in three decimals) is said as "above 0".
    const std::string od =
        low > 0 && range_number(low, locale) == "0" ? "większe od 0" : "od " + range_number(low, locale);
    return Message{std::string(name) + " = " + shown + jednostka + ": dopuszczalne są wartości " + od +
                       " do " + range_number(high, locale) + jednostka + ".",
                   ui::vbExclamation, caption};
}

}  // namespace

support::Result<core::Single, Message> ranged_box_number(std::string_view text, std::string_view pole,
                                                         const ZakresPola& z, const support::Locale& locale,
                                                         const std::string& Blad_liczby) {
    if (core::read_box_number(text, locale).stan == core::Odczyt::PozaZakresem)
        return outside(z.nazwa, support::shortened(support::trim_blanks(text), 40), z.low, z.high, z.unit,
                       locale, z.caption);
    return named_box_number(text, pole, locale, Blad_liczby);
}

Refusal outside_range(const ZakresPola& z, core::Single value, const support::Locale& locale) {
    return outside_range(z.nazwa, value, z.low, z.high, z.unit, locale, z.caption);
}

Refusal outside_range(std::string_view name, double value, double low, double high, std::string_view unit,
                      const support::Locale& locale, const std::string& caption) {
    if (value >= low && value <= high) return std::nullopt;
    return outside(name, range_number(value, locale), low, high, unit, locale, caption);
}

Refusal outside_range(std::string_view name, core::Single value, double low, double high,
                      std::string_view unit, const support::Locale& locale, const std::string& caption) {
    if (value >= low && value <= high) return std::nullopt;
    return outside(name, range_number(value, locale), low, high, unit, locale, caption);
}

Refusal moment_beyond_applied(std::string_view text, std::string_view pole, core::Single M,
                              core::Single typed, const support::Locale& locale, const std::string& caption) {
    const core::Single bound = std::fabs(M);
    Refusal r = outside_range(pole, typed, -bound, bound, "kNm", locale, caption);
    if (r) r->text = std::string(text) + "\r\n" + r->text;
    return r;
}

}  // namespace dialogs
