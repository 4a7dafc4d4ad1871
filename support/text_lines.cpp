#include "support/text_lines.h"

#include <fstream>
#include <system_error>

#include "support/file_names.h"

namespace support {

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
    std::ifstream in(resolve(folder, name), std::ios::binary);
    if (!in) return std::nullopt;
    return read_lines(in);
}

bool write_file_atomically(const std::filesystem::path& target, std::string_view bytes) {
    auto temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace support
