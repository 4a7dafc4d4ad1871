#pragma once
// Windows bitmap files (.bmp) decoded to plain RGB pixels, for pictures placed in a document.
// Takes the uncompressed forms the program and its drawing tools write: 1, 4 and 8 bits with a
// colour table, 16 and 32 bits (plain or with colour masks) and 24 bits; rows bottom-up or
// top-down. Every size and offset is checked against the file before a pixel is read, so a
// short, damaged or foreign file is refused with a reason for the user and never read past its
// end. Other compressions (RLE, JPEG, PNG inside a bitmap) are refused.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "support/result.h"

namespace platform {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
    // The resolution the file states; 96 dpi where it states none, or one no picture is made at
    // (below 24 or above 2400 dpi).
    double dpi_x = 96;
    double dpi_y = 96;
};

// The pixels of a bitmap held in memory, or why the bytes are no bitmap we read (Polish text).
support::Result<RgbImage, std::string> decode_bitmap(std::span<const std::uint8_t> bytes);

// The pixels of a bitmap file, or why it cannot be read (Polish text).
support::Result<RgbImage, std::string> read_bitmap_file(const std::filesystem::path& path);

}  // namespace platform
