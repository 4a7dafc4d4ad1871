#include "platform/png_encoder.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t kPixelsPerMetre96Dpi = 3780;  // 96 / 0.0254, rounded

void put_u32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// A chunk: length, type, data, and the CRC of type and data.
void put_chunk(std::string& out, std::string_view type, std::string_view data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t crc_from = out.size();
    out.append(type);
    out.append(data);
    const auto* covered = reinterpret_cast<const Bytef*>(out.data() + crc_from);
    put_u32(out, static_cast<std::uint32_t>(crc32(0L, covered, static_cast<uInt>(out.size() - crc_from))));
}

// The file of `image`; `transparent`, when not empty, is the tRNS chunk's colour (red, green and
// blue as 16-bit numbers) that shows as no colour at all.
std::optional<std::string> encode(const RgbImage& image, std::string_view transparent) {
    // Each row behind a filter byte 0 (none): the program's drawings are flat colours, which the
    // compressor folds well without a predictor.
    const std::size_t row_bytes = static_cast<std::size_t>(image.width) * 3;
    std::vector<Bytef> raw;
    raw.reserve((row_bytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const auto* row = image.rgb.data() + static_cast<std::size_t>(y) * row_bytes;
        raw.insert(raw.end(), row, row + row_bytes);
    }
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return std::nullopt;

    std::string header;
    put_u32(header, static_cast<std::uint32_t>(image.width));
    put_u32(header, static_cast<std::uint32_t>(image.height));
    header +=
        std::string_view("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filter set 0, not interlaced
    std::string density;
    put_u32(density, kPixelsPerMetre96Dpi);
    put_u32(density, kPixelsPerMetre96Dpi);
    density.push_back('\x01');  // unit: metre

    std::string png("\x89PNG\r\n\x1a\n", 8);
    put_chunk(png, "IHDR", header);
    put_chunk(png, "pHYs", density);
    if (!transparent.empty()) put_chunk(png, "tRNS", transparent);
    put_chunk(png, "IDAT", std::string_view(reinterpret_cast<const char*>(packed.data()), packed_size));
    put_chunk(png, "IEND", {});
    return png;
}

}  // namespace

std::optional<std::string> encode_png(const RgbImage& image) { return encode(image, {}); }

std::string transparent_pixel_png() {
    // One white pixel, and white made transparent.
    const RgbImage pixel{1, 1, {0xFF, 0xFF, 0xFF}};
    return encode(pixel, std::string_view("\x00\xFF\x00\xFF\x00\xFF", 6)).value_or(std::string());
}

}  // namespace platform
