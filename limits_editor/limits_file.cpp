#include "limits_editor/limits_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <sstream>
#include <vector>

#include "limits_editor/limit_entry.h"
#include "support/codepage.h"
#include "support/file_io.h"
#include "support/file_names.h"
#include "support/input_file.h"
#include "support/line_fields.h"
#include "support/result.h"
#include "support/text_lines.h"
#include "support/utf8_text.h"

namespace limits_editor {

namespace {

constexpr size_t kZoneWidth = 14;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The label: blanks before it skipped; a quoted label ends at its closing quote, any other
// runs to the line end (a comma in it is kept, so a rewrite loses nothing of the line).
std::string take_label(std::string_view rest) {
    while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '"') {
        rest.remove_prefix(1);
        return std::string(rest.substr(0, rest.find('"')));
    }
    return std::string(rest);
}

// One line of the file: its text, and its text with the line end as it stands.
struct RawLine {
    std::string_view text;
    std::string_view with_end;
};

std::vector<RawLine> split_lines(std::string_view bytes) {
    std::vector<RawLine> lines;
    while (!bytes.empty()) {
        const size_t lf = bytes.find('\n');
        const size_t length = lf == std::string_view::npos ? bytes.size() : lf + 1;
        std::string_view text = bytes.substr(0, lf == std::string_view::npos ? bytes.size() : lf);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        lines.push_back({text, bytes.substr(0, length)});
        bytes.remove_prefix(length);
    }
    return lines;
}

LimitsRead parse_lines(const std::vector<RawLine>& lines, std::string_view name) {
    if (lines.size() < static_cast<size_t>(kConfigLineCount)) {
        return {std::nullopt, "Plik konfiguracji " + std::string(name) + " jest za krótki (wierszy: " +
                                  std::to_string(lines.size()) + ", wymaganych: 59)."};
    }
    LimitsFile file;
    for (int limit = 1; limit <= kLimitCount; ++limit) {
        const int line_no = kFirstLimitLine + limit - 1;
        const std::string_view text = lines[static_cast<size_t>(line_no - 1)].text;
        const auto record = parse_limit_record(text);
        if (!record) {
            return {std::nullopt, "Wiersz " + std::to_string(line_no) + " pliku konfiguracji " +
                                      std::string(name) +
                                      " nie zawiera ograniczenia wymiaru (minimum, maksimum, opis): „" +
                                      support::shortened(support::external_text_to_utf8(text), 40) + "”."};
        }
        const auto slot = static_cast<size_t>(limit - 1);
        // Minima of limits 1..19 are kept in tenths of a mm.
        file.values.min[slot] = kept_minimum(limit, limit == kRatioLimit ? record->min : record->min / 10.0);
        file.values.max[slot] = kept_maximum(record->max);
        file.labels[slot] = record->label;
    }
    return {file, {}};
}

std::string whole_number_field(double value) {
    double whole = std::nearbyint(value);
    if (whole == 0) whole = 0;  // no "-0"
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", whole);
    std::string field = whole < 0 ? "" : " ";
    field.append(digits).append(" ");
    return field;
}

// A further field starts in the first print zone that begins after the end of the line so far.
void append_in_zone(std::string& line, std::string_view field) {
    if (!line.empty()) line.resize((line.size() + kZoneWidth - 1) / kZoneWidth * kZoneWidth, ' ');
    line += field;
}

std::string read_all(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<LimitRecord> parse_limit_record(std::string_view line) {
    // The two numbers as the design application reads them (support::LineFields, over the line's
    // text in UTF-8): a line it refuses as damaged ("100,5", "100,,5", "100,5mm" as a maximum,
    // "40,,5" as a minimum, a value past single precision) is no record here either, never a
    // record of 100 with the rest taken into its label, which the application would refuse once
    // written back. The label is the rest, from the same column of the line as it stands (the
    // numbers before it are plain ASCII in either encoding).
    const std::string text = support::external_text_to_utf8(line);
    support::LineFields fields(text);
    const auto within_single = [](std::optional<double> v) {
        return v && std::fabs(*v) <= std::numeric_limits<float>::max() ? v : std::nullopt;
    };
    const auto min = within_single(fields.number_item());
    const auto max = within_single(fields.number_item());
    if (!min || !max || !fields.ends_after_fields()) return std::nullopt;
    return LimitRecord{*min, *max, take_label(line.substr(std::min(fields.next_column(), line.size())))};
}

std::string format_limit_record(int limit, float min, float max, std::string_view label) {
    const double min_in_file = limit == kRatioLimit ? double(min) : double(min) * 10.0;
    std::string line;
    append_in_zone(line, whole_number_field(min_in_file));
    append_in_zone(line, whole_number_field(max));
    append_in_zone(line, label);
    return line;
}

LimitsRead read_limits(std::istream& in, std::string_view name) {
    const std::string bytes = read_all(in);
    return parse_lines(split_lines(bytes), name);
}

std::string rewrite_limits(std::istream& old_config, std::ostream& out, const LimitValues& values,
                           const LimitLabels& labels, std::string_view name) {
    const std::string bytes = read_all(old_config);
    const auto lines = split_lines(bytes);
    if (auto read = parse_lines(lines, name); !read.limits) return read.error;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int line_no = static_cast<int>(i) + 1;
        const int limit = line_no - kFirstLimitLine + 1;
        if (limit >= 1 && limit <= kLimitCount) {
            const auto slot = static_cast<size_t>(limit - 1);
            support::write_line(out,
                                format_limit_record(limit, values.min[slot], values.max[slot], labels[slot]));
        } else {
            out << lines[i].with_end;
        }
    }
    return {};
}

namespace {

// The configuration's text through the one reader (support/input_file.h); the failure names the
// file and says why it was not read.
support::Result<std::istringstream, std::string> open_configuration(const std::filesystem::path& path) {
    auto bytes = support::bytes_or_failure(support::read_input_file(path), path.string(),
                                           "Nie można otworzyć pliku konfiguracji " + path.string() + ".");
    if (!bytes) return bytes.failure().text;
    return std::istringstream(std::move(bytes.value()));
}

}  // namespace

LimitsRead load_limits(const std::filesystem::path& folder) {
    const auto path = support::resolve(folder, kConfigName);
    auto in = open_configuration(path);
    if (!in) return {std::nullopt, in.failure()};
    return read_limits(in.value(), path.string());
}

std::string save_limits(const std::filesystem::path& folder, const LimitValues& values,
                        const LimitLabels& labels) {
    const auto path = support::resolve(folder, kConfigName);
    auto in = open_configuration(path);
    if (!in) return in.failure();
    std::ostringstream out;
    if (auto error = rewrite_limits(in.value(), out, values, labels, path.string()); !error.empty())
        return error;
    if (const auto reason = support::write_user_file(path, out.str()))
        return "Nie można zapisać pliku konfiguracji " + path.string() + " (" + *reason + ").";
    return {};
}

}  // namespace limits_editor
