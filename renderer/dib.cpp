#include "renderer/dib.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

#include "support/file_io.h"
#include "support/input_file.h"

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

namespace {

// Where the parts of a bitmap file lie, as its headers say; checked against the file's size.
struct DibLayout {
    std::uint32_t header_size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bpp = 0;
    bool bit_fields = false;
    std::size_t masks_at = 0;
    std::size_t table_at = 0;
    std::size_t table_entries = 0;
    std::size_t bits_offset = 0;
    std::uint64_t bits_size = 0;
};

// The layout of a file of `file_size` bytes whose first bytes are `head` (the file header and
// the information header's fields: 54 bytes, or the whole of a shorter file), or why it is no
// bitmap this renderer draws.
std::variant<DibLayout, std::string> dib_layout(std::span<const std::uint8_t> b, std::uint64_t file_size) {
    if (file_size < kFileHeader + kInfoHeader || b.size() < kFileHeader + kInfoHeader)
        return std::string("the file is too short for a bitmap");
    if (b[0] != 'B' || b[1] != 'M') return std::string("the file is no Windows bitmap");
    DibLayout l;
    l.header_size = u32(b, 14);
    // The information header and its later, longer forms (V2 to V5) all start alike.
    if (l.header_size != 40 && l.header_size != 52 && l.header_size != 56 && l.header_size != 108 &&
        l.header_size != 124)
        return std::string("Cannot read DIB header");
    if (kFileHeader + l.header_size > file_size) return std::string("the bitmap header runs past the file");

    l.width = static_cast<std::int32_t>(u32(b, 18));
    l.height = static_cast<std::int32_t>(u32(b, 22));
    const std::uint16_t planes = u16(b, 26);
    l.bpp = u16(b, 28);
    const std::uint32_t compression = u32(b, 30);
    const std::uint32_t colours_used = u32(b, 46);
    if (l.width <= 0 || l.height == 0 || l.width > kMaxSide || std::llabs(l.height) > kMaxSide || planes != 1)
        return std::string("the bitmap's size is not valid");
    if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 && l.bpp != 32)
        return std::string("the bitmap's colour depth is not supported");
    l.bit_fields = compression == kBitFields && (l.bpp == 16 || l.bpp == 32);
    if (compression != kRgb && !l.bit_fields) return std::string("compressed bitmaps are not supported");

    // Colour masks: inside the longer headers, after the 40-byte one otherwise.
    l.table_at = kFileHeader + l.header_size;
    l.masks_at = kFileHeader + kInfoHeader;
    if (l.bit_fields && l.header_size == kInfoHeader) l.table_at += 12;
    if (l.bpp <= 8) {
        const std::size_t full = std::size_t{1} << l.bpp;
        l.table_entries = colours_used == 0 ? full : colours_used;
        if (l.table_entries > full) return std::string("the bitmap's colour table is too long");
    }
    const std::size_t table_end = l.table_at + 4 * l.table_entries;
    l.bits_offset = u32(b, 10);
    const std::uint64_t stride = ((static_cast<std::uint64_t>(l.width) * l.bpp + 31) / 32) * 4;
    l.bits_size = stride * static_cast<std::uint64_t>(std::llabs(l.height));
    if (table_end > file_size || l.bits_offset < kFileHeader + l.header_size || l.bits_offset > file_size ||
        l.bits_size > file_size - l.bits_offset)
        return std::string("the bitmap's pixel data runs past the file");
    return l;
}

}  // namespace

std::variant<Dib, std::string> Dib::from_bytes(std::vector<std::uint8_t> bytes) {
    const std::span<const std::uint8_t> b(bytes);
    auto checked = dib_layout(b, b.size());
    if (auto* why = std::get_if<std::string>(&checked)) return std::move(*why);
    const DibLayout& l = std::get<DibLayout>(checked);

    static std::atomic<std::uint64_t> last_serial{0};
    Dib dib;
    dib.serial_ = ++last_serial;
    dib.width_ = l.width;
    dib.height_ = l.height;
    dib.bpp_ = l.bpp;
    dib.bits_offset_ = l.bits_offset;
    dib.bits_size_ = static_cast<std::size_t>(l.bits_size);
    dib.info_.assign(b.begin() + kFileHeader, b.begin() + kFileHeader + kInfoHeader);
    put_u32(dib.info_, 0, kInfoHeader);
    put_u32(dib.info_, 20, static_cast<std::uint32_t>(l.bits_size));
    if (l.bit_fields) dib.info_.insert(dib.info_.end(), b.begin() + l.masks_at, b.begin() + l.masks_at + 12);
    const auto table_at = static_cast<std::ptrdiff_t>(l.table_at);
    dib.info_.insert(dib.info_.end(), b.begin() + table_at,
                     b.begin() + table_at + static_cast<std::ptrdiff_t>(4 * l.table_entries));
    put_u32(dib.info_, 32, static_cast<std::uint32_t>(l.table_entries));
    dib.bytes_ = std::move(bytes);
    return dib;
}

std::variant<Dib, std::string> Dib::from_file(const std::filesystem::path& path,
                                              const std::function<bool(std::uint64_t)>& charge) {
    // The headers first: a file they refuse is read no further (a damaged picture of megabytes
    // costs its first bytes).
    const support::InputBytes head =
        support::read_input_head(path, kFileHeader + kInfoHeader, support::kPictureSizeLimit);
    if (charge) charge(head.bytes.size());
    if (head.outcome != support::InputBytes::Outcome::read)
        return std::string(head.outcome == support::InputBytes::Outcome::missing
                               ? "the bitmap file cannot be opened"
                               : "the bitmap file cannot be read");
    const std::span<const std::uint8_t> head_bytes(reinterpret_cast<const std::uint8_t*>(head.bytes.data()),
                                                   head.bytes.size());
    if (auto checked = dib_layout(head_bytes, head.size); auto* why = std::get_if<std::string>(&checked))
        return std::move(*why);
    if (charge && !charge(head.size - head.bytes.size()))
        return std::string("the bitmap file costs more than the job may read");
    // Then the whole file in one sized read, never more than was charged; it is checked whole again.
    std::vector<std::uint8_t> bytes;
    if (support::read_file(path, bytes, head.size) != 0) return std::string("the bitmap file cannot be read");
    return from_bytes(std::move(bytes));
}

}  // namespace renderer
