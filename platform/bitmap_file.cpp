/*
 * Decodes a Windows bitmap held in memory into 8-bit RGB pixels, top row first. read_layout checks
 * every header size, offset and dimension against the byte count and returns a Layout, or a Polish
 * Failure message. decode_bitmap builds one Channel per colour mask from that Layout and walks the
 * stored rows in display order, reading palette indices, 24-bit triples or masked 16- and 32-bit
 * pixels. read_bitmap_file reads the file under a size cap, turns each read outcome into a message
 * and hands the bytes to decode_bitmap.
 */
#include "platform/bitmap_file.h"

#include <bit>
#include <cmath>
#include <cstdlib>

#include "support/input_file.h"

namespace platform {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kMasksAt = kFileHeader + 40;  // right after the 40-byte header, or inside a longer one
constexpr std::uint32_t kRgb = 0;                   // BI_RGB: uncompressed
constexpr std::uint32_t kBitFields = 3;             // BI_BITFIELDS: uncompressed with colour masks
constexpr std::int64_t kMaxSide = 32768;
// 64 << 20 is 67,108,864 pixels, which at 3 bytes each is 201,326,592 bytes.
constexpr std::int64_t kMaxPixels = std::int64_t{64} << 20;  // keeps the decoded picture under 200 MB
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} << 20;

constexpr const char* kNoBitmap = "plik nie jest mapą bitową Windows (BMP)";
constexpr const char* kDamaged = "plik mapy bitowej jest uszkodzony";
constexpr const char* kUnsupported =
    "ten rodzaj mapy bitowej (kompresja lub liczba kolorów) nie jest obsługiwany";
constexpr const char* kTooLarge = "rysunek jest za duży";

using Failure = std::string;

// Little-endian, as every field of the format is stored; the caller must already know that at + 3
// lies inside b.
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// One colour channel of a 16- or 32-bit pixel, scaled to 8 bits whatever its width in the mask.
class Channel {
public:
    // The initialisers rely on declaration order: max_ reads shift_, so shift_ must stay declared
    // before it. Example: mask 0x03E0 gives shift 5 and max 31. A zero mask gives max 0, and the
    // channel then reads as 0.
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), max_(mask >> shift_) {}
    std::uint8_t of(std::uint32_t pixel) const {
        if (max_ == 0) return 0;
        const std::uint64_t v = (pixel & mask_) >> shift_;  // never above max_: a subset of its bits
        // The 64-bit product keeps v * 255 from overflowing for a 32-bit field. Example: field 16
        // of max 31 gives 16 * 255 / 31 = 131, and field 31 gives 255.
        return static_cast<std::uint8_t>(v * 255 / max_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint32_t max_;
};

// Pixels a metre as whole dots an inch (a file keeps 96 dpi as 3780 a metre); 96 for a value no
// picture is made at (0 among them).
double dpi_of(std::uint32_t pixels_per_metre) {
    // 3780 * 0.0254 = 96.012, which rounds to 96.
    const double dpi = std::round(pixels_per_metre * 0.0254);
    return dpi >= 24 && dpi <= 2400 ? dpi : 96;
}

struct Layout {
    double dpi_x = 96, dpi_y = 96;
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: rows stored top-down
    int bpp = 0;
    std::size_t table_at = 0;
    std::size_t table_entries = 0;
    std::size_t bits_at = 0;
    std::size_t stride = 0;
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue
};

support::Result<Layout, Failure> read_layout(std::span<const std::uint8_t> b) {
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') return Failure(kNoBitmap);
    // The 18 bytes ensured here cover the header size read at offset 14.
    if (b.size() < kFileHeader + 4) return Failure(kDamaged);
    const std::uint32_t header_size = u32(b, 14);
    // The information header and its later, longer forms (V2 to V5) all start alike; the old
    // 12-byte core header is not written by anything the program meets.
    if (header_size != 40 && header_size != 52 && header_size != 56 && header_size != 108 &&
        header_size != 124)
        return Failure(header_size < 40 ? kUnsupported : kDamaged);
    // Because header_size is at least 40, this also covers every fixed field read below, the last
    // being colours_used at bytes 46 to 49.
    if (kFileHeader + header_size > b.size()) return Failure(kDamaged);

    Layout l;
    l.width = static_cast<std::int32_t>(u32(b, 18));
    l.height = static_cast<std::int32_t>(u32(b, 22));
    const std::uint16_t planes = u16(b, 26);
    l.bpp = u16(b, 28);
    const std::uint32_t compression = u32(b, 30);
    const std::uint32_t colours_used = u32(b, 46);
    l.dpi_x = dpi_of(u32(b, 38));
    l.dpi_y = dpi_of(u32(b, 42));
    // Taking the absolute value in 64 bits keeps a height of INT32_MIN from overflowing.
    const std::int64_t rows = std::llabs(static_cast<std::int64_t>(l.height));
    if (l.width <= 0 || rows == 0 || planes != 1) return Failure(kDamaged);
    // The side checks come first and short-circuit, so the product is at most 2^30 and cannot
    // overflow.
    if (l.width > kMaxSide || rows > kMaxSide || l.width * rows > kMaxPixels) return Failure(kTooLarge);
    if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 && l.bpp != 32)
        return Failure(kUnsupported);
    // Masks only apply at 16 or 32 bits; BI_BITFIELDS at any other depth is refused as unsupported
    // on the next line.
    const bool bit_fields = compression == kBitFields && (l.bpp == 16 || l.bpp == 32);
    if (compression != kRgb && !bit_fields) return Failure(kUnsupported);

    l.table_at = kFileHeader + header_size;
    if (bit_fields) {
        if (kMasksAt + 12 > b.size()) return Failure(kDamaged);
        for (int i = 0; i < 3; ++i) l.masks[i] = u32(b, kMasksAt + 4 * i);
        // With a 40-byte header the 12 mask bytes follow it, so whatever comes next starts after
        // them.
        if (header_size == 40) l.table_at += 12;
    } else if (l.bpp == 16) {
        // The top bit of each 16-bit pixel is left unused.
        l.masks[0] = 0x7C00, l.masks[1] = 0x03E0, l.masks[2] = 0x001F;  // 5-5-5
    } else if (l.bpp == 32) {
        l.masks[0] = 0xFF0000, l.masks[1] = 0x00FF00, l.masks[2] = 0x0000FF;
    }
    if (l.bpp <= 8) {
        const std::size_t full = std::size_t{1} << l.bpp;
        // Zero colours used means a full table. Example: at 4 bits that is 16 entries, and a
        // stated 17 is refused.
        l.table_entries = colours_used == 0 ? full : colours_used;
        if (l.table_entries > full) return Failure(kDamaged);
    }
    l.bits_at = u32(b, 10);
    // Each row is padded to a multiple of 4 bytes. Example: 3 pixels at 24 bits is 72 bits; (72 +
    // 31) / 32 = 3 words, so 12 bytes.
    l.stride = ((static_cast<std::size_t>(l.width) * l.bpp + 31) / 32) * 4;
    const std::uint64_t bits_size = static_cast<std::uint64_t>(l.stride) * static_cast<std::uint64_t>(rows);
    // Because of short-circuiting, bits_at <= b.size() is known before b.size() - bits_at is
    // computed, so the subtraction cannot wrap.
    if (l.table_at + 4 * l.table_entries > b.size() || l.bits_at < kFileHeader + header_size ||
        l.bits_at > b.size() || bits_size > b.size() - l.bits_at)
        return Failure(kDamaged);
    return l;
}

}  // namespace

support::Result<RgbImage, std::string> decode_bitmap(std::span<const std::uint8_t> bytes) {
    const auto layout = read_layout(bytes);
    if (!layout) return layout.failure();
    const Layout& l = *layout;
    const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]);

    RgbImage image;
    image.width = l.width;
    image.dpi_x = l.dpi_x;
    image.dpi_y = l.dpi_y;
    image.height = static_cast<int>(std::llabs(static_cast<std::int64_t>(l.height)));
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        // A positive height stores rows bottom-up, so output row 0 is read from stored row height
        // - 1.
        const int stored_row = l.height > 0 ? image.height - 1 - y : y;
        const auto row = bytes.subspan(l.bits_at + static_cast<std::size_t>(stored_row) * l.stride, l.stride);
        std::uint8_t* out = image.rgb.data() + static_cast<std::size_t>(y) * image.width * 3;
        for (int x = 0; x < image.width; ++x, out += 3) {
            if (l.bpp <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * l.bpp;
                // Pixels are packed from the high bit down. Example: at 4 bits, x = 3 sits at bit
                // 12, which is byte 1 with shift 8 - 4 - 4 = 0, the low nibble; at 1 bit, x = 0
                // uses shift 7.
                const unsigned index = (row[bit / 8] >> (8 - l.bpp - bit % 8)) & ((1u << l.bpp) - 1);
                // A table shortened by colours used can leave indices that the pixel bits still
                // reach.
                if (index >= l.table_entries) {
                    out[0] = out[1] = out[2] = 0;  // beyond a short colour table: black
                    continue;
                }
                const std::size_t entry = l.table_at + 4 * index;  // blue, green, red, unused
                out[0] = bytes[entry + 2], out[1] = bytes[entry + 1], out[2] = bytes[entry];
            } else if (l.bpp == 24) {
                const std::size_t at = static_cast<std::size_t>(x) * 3;
                // Each stored triple is blue, green, red; the bytes are swapped into RGB order.
                out[0] = row[at + 2], out[1] = row[at + 1], out[2] = row[at];
            } else {
                const std::uint32_t pixel = l.bpp == 16 ? u16(row, static_cast<std::size_t>(x) * 2)
                                                        : u32(row, static_cast<std::size_t>(x) * 4);
                out[0] = red.of(pixel), out[1] = green.of(pixel), out[2] = blue.of(pixel);
            }
        }
    }
    return image;
}

support::Result<RgbImage, std::string> read_bitmap_file(const std::filesystem::path& path) {
    const support::InputBytes file = support::read_input_file(path, kMaxFileBytes);
    switch (file.outcome) {
        case support::InputBytes::Outcome::read:
            break;
        case support::InputBytes::Outcome::missing:
            return Failure("nie ma takiego pliku");
        case support::InputBytes::Outcome::too_large:
            return Failure(kTooLarge);
        case support::InputBytes::Outcome::cannot_open:
            // A zero error code is reported as a path that is not a regular file; any other code
            // as a failed read.
            return Failure(file.error != 0 ? "nie można odczytać pliku" : "to nie jest zwykły plik");
    }
    return decode_bitmap(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()));
}

}  // namespace platform
