/*
 * Builds test pictures and the BMP bytes that hold them. picture fills an RgbImage from a colour
 * function, and the other helpers shape what it gives. bmp_bytes then encodes the image in the
 * layout a BmpForm selects: at 8 bits or fewer colours go through a table, 16-bit values are
 * packed 5-5-5 or 5-6-5, and rows are stored bottom-up unless top_down is set.
 */
#include "platform/tests/bitmap_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace bitmap_test {

// Pixels go top row first, left to right, three bytes r, g, b each.
platform::RgbImage picture(int width, int height, const std::function<Colour(int x, int y)>& colour_at) {
    platform::RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour c = colour_at(x, y);
            image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
        }
    return image;
}

platform::RgbImage eight_colour_picture(int width, int height) {
    return picture(width, height, [](int x, int y) {
        // Adding 3·y shifts each row by three colours: x=1 gives k=1, red, on row 0 but k=4, blue,
        // on row 1.
        const int k = (x + 3 * y) % 8;
        return Colour{static_cast<std::uint8_t>(k & 1 ? 255 : 0), static_cast<std::uint8_t>(k & 2 ? 255 : 0),
                      static_cast<std::uint8_t>(k & 4 ? 255 : 0)};
    });
}

namespace {

// Little-endian, as every BMP field is.
void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> bmp_bytes(const platform::RgbImage& image, BmpForm form) {
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    std::vector<std::uint32_t> table;  // 0x00RRGGBB
    std::vector<std::uint32_t> values(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint32_t r = image.rgb[3 * i], g = image.rgb[3 * i + 1], b = image.rgb[3 * i + 2];
        if (form.bpp <= 8) {
            const std::uint32_t rgb = r << 16 | g << 8 | b;
            // Table index in order of first appearance, so the table's order is fixed by the
            // picture.
            auto at = std::find(table.begin(), table.end(), rgb);
            if (at == table.end()) at = table.insert(table.end(), rgb);
            values[i] = static_cast<std::uint32_t>(at - table.begin());
        } else if (form.bpp == 16) {
            // White in 5-6-5 is 31<<11 | 63<<5 | 31 = 0xFFFF; in 5-5-5 it is 0x7FFF, with the top
            // bit clear.
            values[i] = form.masks_565 ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                                       : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
        } else {
            values[i] = r << 16 | g << 8 | b;
        }
    }
    // Above 8 bits the table stays empty and the limit is 0, so only indexed depths are really
    // checked.
    EXPECT_LE(table.size(), form.bpp <= 8 ? std::size_t{1} << form.bpp : 0u) << "fixture: too many colours";

    // Rows fill whole 32-bit words: 7 pixels at 4 bits are 28 bits, one word of 4 bytes; at 24
    // bits, 168 bits take 6 words, 24 bytes with 3 of padding.
    const std::size_t stride = ((static_cast<std::size_t>(image.width) * form.bpp + 31) / 32) * 4;
    const std::uint32_t masks_size = form.masks_565 ? 12 : 0;
    // 8 colours at 4 bits: 14 + 40 + 0 + 32 = 86.
    const auto bits_at = static_cast<std::uint32_t>(14 + 40 + masks_size + 4 * table.size());
    const auto bits_size = static_cast<std::uint32_t>(stride * image.height);

    std::vector<std::uint8_t> b{'B', 'M'};
    put32(b, bits_at + bits_size);
    put32(b, 0);
    put32(b, bits_at);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(image.width));
    // A negative height marks rows stored top-down.
    put32(b, static_cast<std::uint32_t>(form.top_down ? -image.height : image.height));
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(form.bpp));
    // 3 says bit fields: the three masks follow the 40-byte header.
    put32(b, form.masks_565 ? 3 : 0);
    put32(b, bits_size);
    put32(b, form.pixels_per_metre);
    put32(b, form.pixels_per_metre);
    // The tests overwrite this colour count at offset 46 to shorten or overstate the table.
    put32(b, static_cast<std::uint32_t>(table.size()));
    put32(b, 0);
    if (form.masks_565) {
        put32(b, 0xF800);
        put32(b, 0x07E0);
        put32(b, 0x001F);
    }
    for (const std::uint32_t rgb : table) put32(b, rgb);  // blue, green, red, 0 in file order

    for (int stored = 0; stored < image.height; ++stored) {
        const int y = form.top_down ? stored : image.height - 1 - stored;
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t v = values[static_cast<std::size_t>(y) * image.width + x];
            if (form.bpp <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * form.bpp;
                // The first pixel takes the byte's highest bits: at 4 bits x=0 shifts by 4 and x=1
                // by 0; at 1 bit x=0 shifts by 7.
                row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - form.bpp - bit % 8));
            } else {
                // Low byte first, so 24 bits store blue, green, red and 32 bits add a zero byte.
                for (int k = 0; k < form.bpp / 8; ++k)
                    row[static_cast<std::size_t>(x) * (form.bpp / 8) + k] =
                        static_cast<std::uint8_t>(v >> (8 * k));
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // An ASSERT in a void helper ends only the helper; the calling test goes on.
    ASSERT_TRUE(out.good()) << path;
}

}  // namespace bitmap_test
