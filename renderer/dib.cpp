#include "renderer/dib.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "support/file_io.h"

namespace renderer {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
constexpr std::uint32_t kRgb = 0;        // BI_RGB: uncompressed
constexpr std::uint32_t kBitFields = 3;  // BI_BITFIELDS: uncompressed with colour masks
constexpr std::int64_t kMaxSide = 32768;

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
void put_u32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

std::span<const std::uint8_t> Dib::bits() const {
    return std::span<const std::uint8_t>(bytes_).subspan(bits_offset_, bits_size_);
}

std::variant<Dib, std::string> Dib::from_bytes(std::vector<std::uint8_t> bytes) {
    const std::span<const std::uint8_t> b(bytes);
    if (b.size() < kFileHeader + kInfoHeader) return std::string("the file is too short for a bitmap");
    if (b[0] != 'B' || b[1] != 'M') return std::string("the file is no Windows bitmap");
    const std::uint32_t header_size = u32(b, 14);
    // The information header and its later, longer forms (V2 to V5) all start alike.
    if (header_size != 40 && header_size != 52 && header_size != 56 && header_size != 108 &&
        header_size != 124)
        return std::string("Cannot read DIB header");
    if (kFileHeader + header_size > b.size()) return std::string("the bitmap header runs past the file");

    const auto width = static_cast<std::int32_t>(u32(b, 18));
    const auto height = static_cast<std::int32_t>(u32(b, 22));
    const std::uint16_t planes = u16(b, 26);
    const std::uint16_t bpp = u16(b, 28);
    const std::uint32_t compression = u32(b, 30);
    const std::uint32_t colours_used = u32(b, 46);
    if (width <= 0 || height == 0 || width > kMaxSide || std::llabs(height) > kMaxSide || planes != 1)
        return std::string("the bitmap's size is not valid");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return std::string("the bitmap's colour depth is not supported");
    const bool bit_fields = compression == kBitFields && (bpp == 16 || bpp == 32);
    if (compression != kRgb && !bit_fields) return std::string("compressed bitmaps are not supported");

    // Colour masks: inside the longer headers, after the 40-byte one otherwise.
    std::size_t table_at = kFileHeader + header_size;
    std::size_t masks_at = kFileHeader + kInfoHeader;
    if (bit_fields && header_size == kInfoHeader) table_at += 12;
    std::size_t table_entries = 0;
    if (bpp <= 8) {
        const std::size_t full = std::size_t{1} << bpp;
        table_entries = colours_used == 0 ? full : colours_used;
        if (table_entries > full) return std::string("the bitmap's colour table is too long");
    }
    const std::size_t table_end = table_at + 4 * table_entries;
    const std::size_t bits_offset = u32(b, 10);
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
    const std::uint64_t bits_size = stride * static_cast<std::uint64_t>(std::llabs(height));
    if (table_end > b.size() || bits_offset < kFileHeader + header_size || bits_offset > b.size() ||
        bits_size > b.size() - bits_offset)
        return std::string("the bitmap's pixel data runs past the file");

    static std::atomic<std::uint64_t> last_serial{0};
    Dib dib;
    dib.serial_ = ++last_serial;
    dib.width_ = width;
    dib.height_ = height;
    dib.bpp_ = bpp;
    dib.bits_offset_ = bits_offset;
    dib.bits_size_ = static_cast<std::size_t>(bits_size);
    dib.info_.assign(b.begin() + kFileHeader, b.begin() + kFileHeader + kInfoHeader);
    put_u32(dib.info_, 0, kInfoHeader);
    put_u32(dib.info_, 20, static_cast<std::uint32_t>(bits_size));
    if (bit_fields) dib.info_.insert(dib.info_.end(), b.begin() + masks_at, b.begin() + masks_at + 12);
    dib.info_.insert(dib.info_.end(), b.begin() + table_at, b.begin() + table_end);
    put_u32(dib.info_, 32, static_cast<std::uint32_t>(table_entries));
    dib.bytes_ = std::move(bytes);
    return dib;
}

std::variant<Dib, std::string> Dib::from_file(const std::filesystem::path& path) {
    // One sized read: a bitmap is hundreds of kilobytes.
    std::vector<std::uint8_t> bytes;
    if (const int error = support::read_file(path, bytes, support::kPictureSizeLimit))
        return std::string(error == ENOENT ? "the bitmap file cannot be opened"
                                           : "the bitmap file cannot be read");
    return from_bytes(std::move(bytes));
}

}  // namespace renderer
