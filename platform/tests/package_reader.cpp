/*
 * Reads back what the tests wrote. read_zip loads every entry of a zip archive into memory by name
 * through libzip. read_png walks a PNG's chunks, joins the compressed data, inflates it with zlib
 * and undoes each row's filter to give plain RGB bytes. Both return either the result or a short
 * text saying why the input was refused, so a test can print the reason; be32 and paeth serve only
 * read_png.
 */
#include "platform/tests/package_reader.h"

#include <zip.h>
#include <zlib.h>

#include <cstdlib>
#include <memory>

namespace package_test {

// The archive is opened with consistency checks and dropped through zip_discard, which writes
// nothing back; an entry that cannot be stat'ed, opened or fully read ends the whole read with its
// reason.
std::variant<std::map<std::string, std::string>, std::string> read_zip(const std::filesystem::path& file) {
    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), &zip_discard);
    if (!archive) return "cannot open as zip (libzip error " + std::to_string(error) + ")";
    std::map<std::string, std::string> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) < 0) return std::string("cannot stat an entry");
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), index, 0),
                                                                 &zip_fclose);
        if (!entry) return std::string("cannot open entry ") + stat.name;
        // The buffer is sized from the entry's stated size, and a read that falls short is refused
        // rather than kept.
        std::string bytes(static_cast<std::size_t>(stat.size), '\0');
        if (zip_fread(entry.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
            return std::string("cannot read entry ") + stat.name;
        // A name met twice is refused, so the map never silently keeps just one of two entries.
        if (!entries.emplace(stat.name, std::move(bytes)).second)
            return std::string("entry twice: ") + stat.name;
    }
    return entries;
}

namespace {

// Big-endian 32-bit value at `at`, as PNG stores lengths, sizes and CRCs; each byte goes through
// unsigned char so one above 127 does not sign-extend. Four bytes must follow `at`.
std::uint32_t be32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// Paeth predictor: whichever of a (left), b (above) or c (upper left) lies nearest to a + b - c,
// ties going to a, then b. E.g. a=10, b=20, c=15: p=15, distances 5, 5, 0, so c.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

std::variant<Png, std::string> read_png(std::string_view bytes) {
    if (bytes.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8))
        return std::string("no PNG signature");
    Png png;
    std::string packed;
    bool header = false, end = false;
    for (std::size_t at = 8; !end;) {
        if (at + 12 > bytes.size()) return std::string("chunk runs past the file");
        const std::uint32_t length = be32(bytes, at);
        // Compared as a subtraction from the size so a huge length cannot wrap the sum; with at +
        // 12 already checked, the framing plus the data fit.
        if (length > bytes.size() - at - 12) return std::string("chunk runs past the file");
        const auto type = bytes.substr(at + 4, 4);
        const auto data = bytes.substr(at + 8, length);
        // The CRC covers the type and the data, not the length.
        const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), length + 4);
        if (crc != be32(bytes, at + 8 + length)) return "bad CRC in chunk " + std::string(type);
        if (type == "IHDR") {
            // IHDR bytes 8..12 must be bit depth 8, colour type 2 and compression, filter and
            // interlace 0, the only layout decoded here.
            if (length != 13 || data.substr(8, 5) != std::string_view("\x08\x02\x00\x00\x00", 5))
                return std::string("not an 8-bit RGB PNG");
            png.width = static_cast<int>(be32(data, 0));
            png.height = static_cast<int>(be32(data, 4));
            header = true;
        } else if (type == "pHYs" && length == 9) {
            png.pixels_per_metre_x = be32(data, 0);
            png.pixels_per_metre_y = be32(data, 4);
        } else if (type == "IDAT") {
            // Image data may be split over several IDAT chunks; only joined in order do they form
            // one zlib stream.
            packed.append(data);
        } else if (type == "IEND") {
            end = true;
        }
        at += 12 + length;
    }
    if (!header) return std::string("no IHDR chunk");

    // Each row inflates to one filter byte plus three bytes a pixel, e.g. 37 pixels give 1 + 111 =
    // 112 bytes; the inflated total must match exactly.
    const std::size_t stride = static_cast<std::size_t>(png.width) * 3;
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(png.height));
    uLongf raw_size = raw.size();
    if (uncompress(raw.data(), &raw_size, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) !=
            Z_OK ||
        raw_size != raw.size())
        return std::string("image data does not inflate to the image's size");
    png.rgb.resize(stride * static_cast<std::size_t>(png.height));
    for (int y = 0; y < png.height; ++y) {
        const std::uint8_t filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
        const std::uint8_t* in = &raw[static_cast<std::size_t>(y) * (stride + 1) + 1];
        std::uint8_t* out = &png.rgb[static_cast<std::size_t>(y) * stride];
        // Predictions use bytes already decoded: a is the same channel one pixel left, b the byte
        // above, c above-left, each 0 past the image's edge.
        const std::uint8_t* up = y > 0 ? out - stride : nullptr;
        for (std::size_t x = 0; x < stride; ++x) {
            const int a = x >= 3 ? out[x - 3] : 0, b = up ? up[x] : 0, c = up && x >= 3 ? up[x - 3] : 0;
            // Filters 0 to 4 are None, Sub, Up, Average and Paeth.
            const int predicted = filter == 0   ? 0
                                  : filter == 1 ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                                : paeth(a, b, c);
            if (filter > 4) return std::string("unknown row filter");
            // The uint8_t cast adds modulo 256, which undoes the filter's subtraction.
            out[x] = static_cast<std::uint8_t>(in[x] + predicted);
        }
    }
    return png;
}

}  // namespace package_test
