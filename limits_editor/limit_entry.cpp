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

EntryCheck check_entries(const std::vector<RowEntry>& entries) {
    EntryCheck check;
    for (const auto& entry : entries) {
        const auto min = box_number(entry.min_text);
        const auto max = box_number(entry.max_text);
        if (!min || !max) return {{}, kMsgNotANumber, ui::vbExclamation};
        const AcceptedRow row{entry.limit, kept_minimum(entry.limit, *min), kept_maximum(*max)};
        if (row.min > row.max) return {{}, kMsgMinAboveMax, ui::vbCritical};
        check.rows.push_back(row);
    }
    return check;
}

}  // namespace limits_editor
