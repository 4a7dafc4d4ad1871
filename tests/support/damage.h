#pragma once
// Damage done to an engine's input for the robustness tests beside replacing a value by text,
// zero or a fixed number: a value with its sign flipped, scaled by 1e100 or 1e-100, or made
// subnormal; and the file itself replaced by a pipe (which must not block the engine) or grown
// past the input size limit (which must be refused before it is read).
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/input_file.h"

namespace kastrel_test {

// One line of an input file replaced by damaged text, and the status the engine must then leave.
struct LineDamage {
    const char* name;
    const char* file;
    size_t line;
    std::string damaged;
    const char* status;
};

// The values a number token becomes: its sign flipped, times 1e100, times 1e-100 and the
// smallest subnormal of its sign. Nothing for a token that is no number.
inline std::vector<std::string> scaled_variants(const std::string& token) {
    if (token.empty()) return {};
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size()) return {};
    const auto text = [](double x) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17g", x);
        return std::string(buffer);
    };
    return {token.front() == '-' ? token.substr(1) : "-" + token, text(v * 1e100), text(v * 1e-100),
            v < 0 ? "-4.9e-324" : "4.9e-324"};
}

// `path` replaced by a named pipe without a writer.
inline void put_fifo(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    ::mkfifo(path.c_str(), 0600);
}

// `path` holding `bytes` and grown, sparse, to one byte past the input size limit.
inline void put_oversize(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    std::filesystem::resize_file(path, support::kInputSizeLimit + 1, ec);
}

}  // namespace kastrel_test
