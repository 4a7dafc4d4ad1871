/*
 * Writes a debug log to "fort.91" only when that file already exists, truncating its old contents.
 * It also formats fixed-width fields in the manner of Fortran I, F and A edit descriptors; a
 * number that does not fit becomes a row of stars.
 */
#include "renderer/debug_log.h"

#include <cmath>
#include <cstdio>

#include "support/file_names.h"
#include "support/text_lines.h"
#include "support/utf8_text.h"

namespace renderer {

DebugLog DebugLog::open_if_present(const std::filesystem::path& folder) {
    DebugLog log;
    const auto path = support::resolve(folder, "fort.91");
    std::error_code ec;
    // Passing error_code means a missing file or an unreadable folder leaves the log off instead
    // of throwing.
    if (std::filesystem::is_regular_file(path, ec)) log.out_.open(path, std::ios::binary | std::ios::trunc);
    return log;
}

void DebugLog::line(std::string_view text) {
    if (!on()) return;
    support::write_line(out_, text);
    // Each line is flushed at once, so everything logged before an abnormal stop stays in the
    // file.
    out_.flush();
}

std::string DebugLog::i(long long value, int width) {
    std::string s = std::to_string(value);
    // For example, i(-7, 4) gives "  -7" and i(12345, 3) gives "***".
    if (static_cast<int>(s.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

std::string DebugLog::f(double value, int width, int decimals) {
    if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width), '*');
    char buffer[64];
    // Right-aligned output: f(3.14159, 8, 2) gives "    3.14", and f(1e9, 6, 2) overflows to
    // "******".
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    std::string s = buffer;
    if (static_cast<int>(s.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
    return s;
}

std::string DebugLog::a(std::string_view text, int width) {
    std::string s(support::first_characters(text, static_cast<std::size_t>(width)));
    // Padding counts characters rather than bytes, so UTF-8 text fills its width in columns.
    s.append(static_cast<std::size_t>(width) - support::character_count(s), ' ');
    return s;
}

}  // namespace renderer
