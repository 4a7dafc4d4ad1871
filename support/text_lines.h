#pragma once
// Text lines as the system's files keep them: CR LF written, CR LF or LF accepted on read.
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Reads one line without its end (LF, CR LF, or a lone CR at the end of the file).
// Returns false at the end of the stream when nothing was read.
bool read_line(std::istream& in, std::string& line);

// All lines of a stream.
std::vector<std::string> read_lines(std::istream& in);

// A blank between the items of a line: a space or a tab.
inline bool is_blank(int c) { return c == ' ' || c == '\t'; }

// `text` without its leading and trailing blanks.
std::string_view trim_blanks(std::string_view text);

// Writes `line` followed by CR LF.
void write_line(std::ostream& out, std::string_view line);

// All lines of a file (resolved without regard to case), read by the one reader
// (support/input_file.h); nullopt when it is not read (missing, no regular file, too large).
std::optional<std::vector<std::string>> read_file_lines(const std::filesystem::path& folder,
                                                        std::string_view name);

}  // namespace support
