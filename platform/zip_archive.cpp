#include "platform/zip_archive.h"

#include <zlib.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace platform {

namespace {

// The archive is written with zlib alone (deflate and CRC-32): no archive library is loaded with
// the program for the one document it writes.
constexpr std::uint16_t kVersion = 20;        // 2.0: deflate, no zip64
constexpr std::uint16_t kUtf8Names = 0x0800;  // general purpose flag 11
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint64_t kLimit = std::numeric_limits<std::uint32_t>::max();

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The time of the entries in the archive's (MS-DOS) form, local time, two-second steps.
struct DosTime {
    std::uint16_t time = 0, date = (1 << 5) | 1;  // 1980-01-01 00:00
};
DosTime dos_time(std::time_t now) {
    std::tm t{};
    if (!localtime_r(&now, &t) || t.tm_year < 80) return {};
    return {static_cast<std::uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2)),
            static_cast<std::uint16_t>(((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday)};
}

// The raw deflate stream of `bytes`, or nothing when zlib fails.
std::optional<std::string> deflated(const std::string& bytes) {
    z_stream s{};
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string out(deflateBound(&s, static_cast<uLong>(bytes.size())), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    s.avail_in = static_cast<uInt>(bytes.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

// One entry's header fields shared by its local header and its central directory record.
struct Entry {
    std::uint16_t method = kStored;
    std::uint32_t crc = 0, packed = 0, size = 0, offset = 0;
};

void put_common(std::string& out, const Entry& e, const DosTime& when, std::size_t name_size) {
    put16(out, kVersion);
    put16(out, kUtf8Names);
    put16(out, e.method);
    put16(out, when.time);
    put16(out, when.date);
    put32(out, e.crc);
    put32(out, e.packed);
    put32(out, e.size);
    put16(out, static_cast<std::uint16_t>(name_size));
    put16(out, 0);  // no extra field
}

}  // namespace

support::Result<std::string, ZipFailure> zip_parts(const std::vector<docx::Part>& parts) {
    if (parts.size() > 0xFFFF) return ZipFailure{"Za dużo części dokumentu."};
    const DosTime when = dos_time(std::time(nullptr));
    std::string archive, directory;
    for (const docx::Part& part : parts) {
        if (part.name.size() > 0xFFFF || part.bytes.size() > kLimit)
            return ZipFailure{"Część dokumentu " + part.name + " jest za duża."};
        Entry e;
        e.size = static_cast<std::uint32_t>(part.bytes.size());
        e.crc = static_cast<std::uint32_t>(
            crc32_z(0, reinterpret_cast<const Bytef*>(part.bytes.data()), part.bytes.size()));
        std::optional<std::string> packed;
        if (part.compress) {
            packed = deflated(part.bytes);
            if (!packed) return ZipFailure{"Nie można skompresować części dokumentu " + part.name + "."};
            e.method = kDeflated;
        }
        const std::string& data = packed ? *packed : part.bytes;
        if (archive.size() > kLimit || data.size() > kLimit) return ZipFailure{"Dokument jest za duży."};
        e.packed = static_cast<std::uint32_t>(data.size());
        e.offset = static_cast<std::uint32_t>(archive.size());

        put32(archive, 0x04034b50);  // local file header
        put_common(archive, e, when, part.name.size());
        archive += part.name;
        archive += data;

        put32(directory, 0x02014b50);  // central directory record
        put16(directory, kVersion);    // made by: MS-DOS attributes, 2.0
        put_common(directory, e, when, part.name.size());
        put16(directory, 0);  // no comment
        put16(directory, 0);  // disk 0
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, e.offset);
        directory += part.name;
    }
    if (archive.size() > kLimit || directory.size() > kLimit) return ZipFailure{"Dokument jest za duży."};
    const auto directory_at = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);  // end of central directory
    put16(archive, 0);           // this disk
    put16(archive, 0);           // the directory's disk
    put16(archive, static_cast<std::uint16_t>(parts.size()));
    put16(archive, static_cast<std::uint16_t>(parts.size()));
    put32(archive, static_cast<std::uint32_t>(directory.size()));
    put32(archive, directory_at);
    put16(archive, 0);  // no comment
    return archive;
}

}  // namespace platform
