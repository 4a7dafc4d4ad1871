#include "support/text_lines.h"

#include <sstream>

#include "support/input_file.h"

namespace support {

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

bool read_line(std::istream& in, std::string& line) {
    line.clear();
    if (!std::getline(in, line)) {
        return !line.empty();
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

std::vector<std::string> read_lines(std::istream& in) {
    std::vector<std::string> lines;
    std::string line;
    while (read_line(in, line)) lines.push_back(line);
    return lines;
}

void write_line(std::ostream& out, std::string_view line) { out << line << "\r\n"; }

std::optional<std::vector<std::string>> read_file_lines(const std::filesystem::path& folder,
                                                        std::string_view name) {
    InputBytes file = read_folder_file(folder, name);
    if (file.outcome != InputBytes::Outcome::read) return std::nullopt;
    std::istringstream in(std::move(file.bytes));
    return read_lines(in);
}

}  // namespace support
