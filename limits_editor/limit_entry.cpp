#include "limits_editor/limit_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/item_reader.h"
#include "support/number_format.h"
#include "support/utf8_text.h"
#include "ui/services.h"

namespace limits_editor {

namespace {

// Nearest multiple of 1/scale, halves away from zero. The small nudge keeps a decimal typed
// exactly on a half (0.35, held as 0.34999...) on the side the user wrote.
double round_to(double value, double scale) {
    const double scaled = value * scale;
    const double nudge = std::copysign(1e-9 * std::max(1.0, std::fabs(scaled)), scaled);
    const double rounded = std::round(scaled + nudge) / scale;
    return rounded == 0 ? 0.0 : rounded;  // no "-0"
}

// How a message names limit n and its values: "Ograniczenie nr 17 (grubość ścianki t rur
// okrągłych): " and "1.4 mm" (the ratio D/t without a unit).
struct LimitWords {
    LimitWords(int limit, const support::Locale& locale)
        : head("Ograniczenie nr " + std::to_string(limit) + " (" + limit_name(limit) + "): "),
          unit(limit == kRatioLimit ? "" : " mm"),
          locale_(locale) {}
    std::string number(float v) const { return support::format_shown(v, "0.###", locale_); }
    std::string value(float v) const { return number(v) + unit; }

    std::string head;
    std::string unit;

private:
    const support::Locale& locale_;
};

// A value of limit n outside its allowed range, `number` as the message shows it.
std::string outside_range(int limit, std::string_view which, const std::string& number,
                          const support::Locale& locale) {
    const LimitWords words(limit, locale);
    const AllowedRange range = allowed_range(limit);
    return words.head + std::string(which) + " " + number + words.unit +
           " leży poza dopuszczalnym zakresem od " + words.number(range.min) + " do " +
           words.value(range.max) + ".";
}

// Whether a box's text is a number, one beyond what a value can hold included.
bool typed_number(std::string_view text) {
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), ',', '.');
    return support::parse_number(plain).has_value();
}

}  // namespace

float kept_minimum(int limit, double value) {
    return static_cast<float>(round_to(value, limit == kRatioLimit ? 1.0 : 10.0));
}

float kept_maximum(double value) { return static_cast<float>(round_to(value, 1.0)); }

std::optional<double> box_number(std::string_view text) {
    // The locale's separator or the other one: a comma is read as a point.
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), ',', '.');
    const auto value = support::parse_number(plain);
    if (!value || !(std::fabs(*value) <= std::numeric_limits<float>::max())) return std::nullopt;
    return value;
}

std::string shown_minimum(float value, const support::Locale& locale) {
    return support::format_mask(value, "#####.0", locale);
}

std::string shown_maximum(float value, const support::Locale& locale) {
    return support::format_mask(value, "#####", locale);
}

EntryCheck check_entries(const std::vector<RowEntry>& entries, const support::Locale& locale) {
    EntryCheck check;
    for (const auto& entry : entries) {
        const auto min = box_number(entry.min_text);
        const auto max = box_number(entry.max_text);
        if (!min || !max) {
            const char* which = min ? "maksimum" : "minimum";
            const std::string& text = min ? entry.max_text : entry.min_text;
            if (typed_number(text)) {
                // A number, but beyond what a value can hold: shown as typed, without its blanks.
                const auto first = text.find_first_not_of(" \t");
                const std::string typed = text.substr(first, text.find_last_not_of(" \t") - first + 1);
                return {{}, outside_range(entry.limit, which, typed, locale), ui::vbExclamation};
            }
            return {{},
                    std::string(kMsgNotANumber) + "\n" + not_a_number(entry.limit, which, text),
                    ui::vbExclamation};
        }
        const AcceptedRow row{entry.limit, kept_minimum(entry.limit, *min), kept_maximum(*max)};
        if (row.min > row.max)
            return {{},
                    std::string(kMsgMinAboveMax) + "\n" + min_above_max(row.limit, row.min, row.max, locale),
                    ui::vbCritical};
        if (auto fault = limit_fault(row.limit, row.min, row.max, locale))
            return {{}, *fault, ui::vbExclamation};
        check.rows.push_back(row);
    }
    return check;
}

std::optional<std::string> limit_fault(int limit, float min, float max, const support::Locale& locale) {
    const LimitWords words(limit, locale);
    const AllowedRange range = allowed_range(limit);
    const auto outside = [&](const char* which, float v) -> std::optional<std::string> {
        if (v >= range.min && v <= range.max) return std::nullopt;  // a NaN is outside too
        return outside_range(limit, which, words.number(v), locale);
    };
    if (auto fault = outside("minimum", min)) return fault;
    if (auto fault = outside("maksimum", max)) return fault;
    if (min > max) return min_above_max(limit, min, max, locale);
    return std::nullopt;
}

std::string not_a_number(int limit, std::string_view which, std::string_view text) {
    const support::Locale no_numbers = support::Locale::point();  // the message shows no number
    const LimitWords words(limit, no_numbers);
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return words.head + std::string(which) + " nie zostało podane.";
    // A text pasted into the box may be long: the message shows its beginning.
    return words.head + std::string(which) + " „" + support::shortened(text, 40) + "” nie jest liczbą.";
}

std::string min_above_max(int limit, float min, float max, const support::Locale& locale) {
    const LimitWords words(limit, locale);
    return words.head + "minimum " + words.value(min) + " jest większe od maksimum " + words.value(max) + ".";
}

std::optional<std::string> first_limit_fault(const LimitValues& values, const support::Locale& locale) {
    for (int limit = 1; limit <= kLimitCount; ++limit) {
        const auto slot = static_cast<size_t>(limit - 1);
        if (auto fault = limit_fault(limit, values.min[slot], values.max[slot], locale)) return fault;
    }
    return std::nullopt;
}

}  // namespace limits_editor
