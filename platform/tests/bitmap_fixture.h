#pragma once
// Pictures for the tests and the Windows bitmap files that hold them, written here byte by byte
// after the published BMP layout (file header, 40-byte information header, optional colour
// masks, colour table, padded rows).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/bitmap_file.h"

namespace bitmap_test {

struct Colour {
    std::uint8_t r, g, b;
};

platform::RgbImage picture(int width, int height, const std::function<Colour(int x, int y)>& colour_at);

// Pure colours (each channel 0 or 255), eight of them, so every depth down to 4 bits (and the
// 16-bit forms) holds them exactly.
platform::RgbImage eight_colour_picture(int width, int height);

struct BmpForm {
    int bpp = 24;
    bool top_down = false;
    bool masks_565 = false;                 // 16 bits with colour masks 5-6-5; plain 16 bits are 5-5-5
    std::uint32_t pixels_per_metre = 3780;  // the resolution the file states (96 dpi)
};

// The picture as a BMP file; at 8 bits or fewer its colours form the colour table, in order of
// first appearance.
std::vector<std::uint8_t> bmp_bytes(const platform::RgbImage& image, BmpForm form);

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace bitmap_test
