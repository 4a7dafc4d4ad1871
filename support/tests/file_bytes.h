#pragma once
// A test's file written with exactly the bytes given (no line-end translation).
#include <filesystem>
#include <fstream>
#include <string>

namespace support {

inline void write_bytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

}  // namespace support
