#include "limits_editor/limit_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/item_reader.h"
#include "support/number_format.h"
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
        if (!min || !max) return {{}, kMsgNotANumber, ui::vbExclamation};
        const AcceptedRow row{entry.limit, kept_minimum(entry.limit, *min), kept_maximum(*max)};
        if (row.min > row.max) return {{}, kMsgMinAboveMax, ui::vbCritical};
        if (auto fault = limit_fault(row.limit, row.min, row.max, locale))
            return {{}, *fault, ui::vbExclamation};
        check.rows.push_back(row);
    }
    return check;
}

std::optional<std::string> limit_fault(int limit, float min, float max, const support::Locale& locale) {
    const std::string unit = limit == kRatioLimit ? "" : " mm";
    const auto number = [&](float v) { return support::format_shown(v, "0.###", locale); };
    const std::string head = "Ograniczenie nr " + std::to_string(limit) + " (" + limit_name(limit) + "): ";
    const AllowedRange range = allowed_range(limit);
    const auto outside = [&](const char* which, float v) -> std::optional<std::string> {
        if (v >= range.min && v <= range.max) return std::nullopt;  // a NaN is outside too
        return head + which + " " + number(v) + unit + " leży poza dopuszczalnym zakresem od " +
               number(range.min) + " do " + number(range.max) + unit + ".";
    };
    if (auto fault = outside("minimum", min)) return fault;
    if (auto fault = outside("maksimum", max)) return fault;
    if (min > max)
        return head + "minimum " + number(min) + unit + " jest większe od maksimum " + number(max) + unit +
               ".";
    return std::nullopt;
}

std::optional<std::string> first_limit_fault(const LimitValues& values, const support::Locale& locale) {
    for (int limit = 1; limit <= kLimitCount; ++limit) {
        const auto slot = static_cast<size_t>(limit - 1);
        if (auto fault = limit_fault(limit, values.min[slot], values.max[slot], locale)) return fault;
    }
    return std::nullopt;
}

}  // namespace limits_editor
