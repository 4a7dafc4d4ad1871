#pragma once
// Reading what the tests wrote: the entries of a zip package, and the pixels of a PNG file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace package_test {

// Every entry of the zip file by name, or why it cannot be read as a consistent archive.
std::variant<std::map<std::string, std::string>, std::string> read_zip(const std::filesystem::path& file);

struct Png {
    int width = 0;
    int height = 0;
    std::uint32_t pixels_per_metre_x = 0, pixels_per_metre_y = 0;  // 0 without a pHYs chunk
    std::vector<std::uint8_t> rgb;                                 // rows top to bottom
};

// An 8-bit RGB PNG decoded, every chunk's CRC checked; or why it is no such file.
std::variant<Png, std::string> read_png(std::string_view bytes);

}  // namespace package_test
