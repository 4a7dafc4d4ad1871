/*
 * Turns a box's text into a number, or into the Message that refuses it, and builds the range
 * refusals. box_number maps the three outcomes of core::read_box_number to a value or a Message,
 * and named_box_number rewrites that message's text to name the box. ranged_box_number first
 * checks for a number beyond single precision, so such a number is refused with the box's range
 * rather than as "Inny błąd", and otherwise falls back to the other two readers. outside_range and
 * moment_range share the outside formatter.
 */
#include "app/dialogs/message.h"

#include <cmath>
#include <utility>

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
            // Leaves the switch, so an out-of-range read, like any state not listed, ends in the
            // "Inny błąd" message.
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
    // Only the text is rewritten; the style and caption from box_number are kept.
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

// The refusal of a value shown as `shown` that lies outside the range, below it or above it.
Message outside(const ZakresPola& z, const std::string& shown, bool below, const support::Locale& locale) {
    // The unit is put after a blank only when the range has one, so a unitless range gives "= 5:
    // ...".
    const std::string jednostka = z.unit.empty() ? std::string() : " " + std::string(z.unit);
    // A bound above zero too small to show ("0" in three decimals) is said as "above 0".
    const std::string od = z.low > 0 && range_number(z.low, locale) == "0"
                               ? "większe od 0"
                               : "od " + range_number(z.low, locale);
    // For example, a range 0 to 1000 mm named "Rozstaw L2" with 5000 typed gives "Rozstaw L2 =
    // 5000 mm: dopuszczalne są wartości od 0 do 1 000 mm.".
    std::string text = z.nazwa + " = " + shown + jednostka + ": dopuszczalne są wartości " + od + " do " +
                       range_number(z.high, locale) + jednostka + ".";
    const std::string& slowa = below ? z.ponizej : z.powyzej;
    if (!slowa.empty()) text = slowa + "\r\n" + text;
    return Message{std::move(text), z.style, z.caption};
}

}  // namespace

std::optional<PozaPojedyncza> beyond_single(std::string_view text, const support::Locale& locale) {
    if (core::read_box_number(text, locale).stan != core::Odczyt::PozaZakresem) return std::nullopt;
    const std::string_view wpisany = support::trim_blanks(text);
    // The shown text is the trimmed entry cut to 40 characters. It counts as negative only if it
    // starts with '-' after the blanks are trimmed.
    return PozaPojedyncza{support::shortened(wpisany, 40), wpisany.starts_with('-')};
}

support::Result<core::Single, Message> ranged_box_number(std::string_view text, std::string_view pole,
                                                         const ZakresPola& z, const support::Locale& locale,
                                                         const std::string& Blad_liczby,
                                                         const std::string& caption) {
    // A negative overflow is reported as below the range and a positive one as above, choosing the
    // ponizej or powyzej words.
    if (const auto poza = beyond_single(text, locale)) return outside(z, poza->tekst, poza->ujemna, locale);
    // An empty pole leaves the message unnamed.
    if (pole.empty()) return box_number(text, locale, Blad_liczby, caption);
    return named_box_number(text, pole, locale, Blad_liczby, caption);
}

Refusal outside_range(const ZakresPola& z, core::Single value, const support::Locale& locale) {
    // Both bounds are inclusive. A value that fails both comparisons and is not below low is
    // refused with the words for above.
    if (value >= z.low && value <= z.high) return std::nullopt;
    return outside(z, range_number(value, locale), value < z.low, locale);
}

ZakresPola moment_range(std::string_view pole, core::Single M, const std::string& caption) {
    // The sign of M is dropped: M = -12.5 gives the range -12.5 to 12.5 kNm. The same headline is
    // used on both sides.
    const double bound = std::fabs(M);
    return ZakresPola{.nazwa = std::string(pole),
                      .low = -bound,
                      .high = bound,
                      .unit = "kNm",
                      .caption = caption,
                      .ponizej = std::string(kZaDuzyMoment),
                      .powyzej = std::string(kZaDuzyMoment)};
}

}  // namespace dialogs
