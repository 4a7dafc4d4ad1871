#pragma once
// A Windows bitmap file (.bmp) read whole and checked before any device touches it: the
// signature, the header's size and fields, the colour table and the pixel rows must all lie
// inside the file. A short, foreign or compressed file is refused with the reason, so that a
// bad picture is skipped and never read past its end.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace renderer {

class Dib {
public:
    // The checked bitmap, or why the bytes are no bitmap this renderer draws.
    static std::variant<Dib, std::string> from_bytes(std::vector<std::uint8_t> bytes);
    // The file's bitmap, or why it cannot be opened, read or drawn. Its headers are read and
    // checked first, so a file they refuse costs their few bytes, whatever its size. `charge`,
    // when given, is told the bytes of each read: the headers' once read, the rest before it is
    // read; a false answer leaves the rest unread and the bitmap refused.
    static std::variant<Dib, std::string> from_file(const std::filesystem::path& path,
                                                    const std::function<bool(std::uint64_t)>& charge = {});

    int width() const { return width_; }
    int height() const { return height_; }  // rows; negative: top-down rows
    int bits_per_pixel() const { return bpp_; }
    // Names this bitmap's pixels: copies share it, no other bitmap read in the process has it,
    // so a device may keep its decoded image under it.
    std::uint64_t serial() const { return serial_; }

    // The whole file, as an image reader takes it.
    std::span<const std::uint8_t> file_bytes() const { return bytes_; }
    // BITMAPINFO as StretchDIBits takes it: a 40-byte information header, the three colour
    // masks of a bit-field bitmap, then the colour table.
    const std::vector<std::uint8_t>& info() const { return info_; }
    // The pixel rows.
    std::span<const std::uint8_t> bits() const;

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint8_t> info_;
    std::size_t bits_offset_ = 0;
    std::size_t bits_size_ = 0;
    int width_ = 0;
    int height_ = 0;
    int bpp_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace renderer
