#pragma once
// Lines 10 to 29 of the configuration file qvsys.cfg: the twenty limit records, read and
// written in the layout the design application shares, every other line left as it stands.
//
// Record r (1..20) is line 9 + r: a minimum (for r = 1..19 in tenths of a mm), a maximum and a
// label, read as values separated by commas or blanks; written in print zones of 14 characters
// (minimum from column 1, maximum from column 15, label from column 29), each number with a
// blank before it (its minus sign in that place when negative) and one after it, ending CR LF.
#include <array>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "limits_editor/limits_table.h"

namespace limits_editor {

// The installation's spelling; a file of any case is found (support::resolve) and named as the
// folder spells it.
inline constexpr const char* kConfigName = "qvsys.cfg";
inline constexpr int kConfigLineCount = 59;
inline constexpr int kFirstLimitLine = 10;

using LimitLabels = std::array<std::string, kLimitCount>;

// The limits as read: values at kept precision (minima of 1..19 in mm) and the labels.
struct LimitsFile {
    LimitValues values;
    LimitLabels labels;
};

// One record's fields as they stand in the file (the minimum unscaled).
struct LimitRecord {
    double min = 0;
    double max = 0;
    std::string label;
};

// The fields of one record line, read as the design application reads them (support::LineFields);
// nullopt when it does not hold two numbers or holds what the application refuses as a damaged
// line ("100,5", "100,,5", "100,5mm" as a maximum, "40,,5" as a minimum).
std::optional<LimitRecord> parse_limit_record(std::string_view line);

// Record `limit` (1..20) as written, without its line end.
std::string format_limit_record(int limit, float min, float max, std::string_view label);

// The outcome of reading: the limits, or the user-facing text of what is wrong.
struct LimitsRead {
    std::optional<LimitsFile> limits;
    std::string error;
};

// Reads the limit records of a whole configuration; a file of fewer than 59 lines or with a
// record line that is not in the layout gives an error. `name` names the file in the message.
LimitsRead read_limits(std::istream& in, std::string_view name = kConfigName);

// Writes `old_config` with lines 10 to 29 replaced by the given limits and every other line
// (their line ends included) unchanged. Returns the error text and writes nothing when
// `old_config` is short or malformed; an empty string on success.
std::string rewrite_limits(std::istream& old_config, std::ostream& out, const LimitValues& values,
                           const LimitLabels& labels, std::string_view name = kConfigName);

// The file at the edge: qvsys.cfg of `folder`, found without regard to case.
LimitsRead load_limits(const std::filesystem::path& folder);
// Re-reads qvsys.cfg of `folder`, replaces lines 10 to 29 and writes it through a temporary
// file renamed over it, so lines another program wrote meanwhile are kept. Returns the error
// text (nothing written) or an empty string.
std::string save_limits(const std::filesystem::path& folder, const LimitValues& values,
                        const LimitLabels& labels);

}  // namespace limits_editor
