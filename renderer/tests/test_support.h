#pragma once
// Helpers of the renderer's tests: a Qt application for fonts, text as UTF-32, plot files
// written into a folder, and metafile records read back.
#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "renderer/device.h"
#include "renderer/plot_text.h"

namespace renderer::testing {

inline void ensure_qt() {
    static int argc = 1;
    static char name[] = "kastrel_renderer_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        new QApplication(argc, argv);
    }
}

inline std::u32string u32(std::string_view utf8) { return decode_line(utf8); }

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lines joined with CR LF, as the design application writes them.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// An enhanced metafile read back record by record.
struct EmfRecord {
    std::uint32_t type = 0;
    std::size_t offset = 0;
    std::size_t size = 0;
};

struct EmfFile {
    std::vector<std::uint8_t> bytes;
    std::vector<EmfRecord> records;
    Rect bounds;
    Rect frame;

    std::int32_t i32(std::size_t at) const {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
        return static_cast<std::int32_t>(v);
    }
    int count(std::uint32_t type) const {
        int n = 0;
        for (const auto& r : records) n += r.type == type;
        return n;
    }
    // The strings of the Unicode text records, in order.
    std::vector<std::u16string> texts() const {
        std::vector<std::u16string> out;
        for (const auto& r : records) {
            if (r.type != 84) continue;
            const auto chars = static_cast<std::size_t>(i32(r.offset + 44));
            const auto at = r.offset + static_cast<std::size_t>(i32(r.offset + 48));
            std::u16string s;
            for (std::size_t i = 0; i < chars; ++i)
                s.push_back(static_cast<char16_t>(bytes[at + 2 * i] | bytes[at + 2 * i + 1] << 8));
            out.push_back(s);
        }
        return out;
    }
};

// nullopt when the bytes are no well-formed metafile: a header first with the signature, the
// byte and record counts of the header matching, every record inside the file, the end last.
inline std::optional<EmfFile> read_emf(std::vector<std::uint8_t> bytes) {
    EmfFile f;
    f.bytes = std::move(bytes);
    if (f.bytes.size() < 108 || f.i32(0) != 1 || f.i32(40) != 0x464D4520) return std::nullopt;
    std::size_t at = 0;
    while (at + 8 <= f.bytes.size()) {
        const auto size = static_cast<std::size_t>(f.i32(at + 4));
        if (size < 8 || size % 4 != 0 || at + size > f.bytes.size()) return std::nullopt;
        f.records.push_back({static_cast<std::uint32_t>(f.i32(at)), at, size});
        at += size;
    }
    if (at != f.bytes.size() || f.records.back().type != 14) return std::nullopt;
    if (static_cast<std::size_t>(f.i32(48)) != f.bytes.size()) return std::nullopt;
    if (static_cast<std::size_t>(f.i32(52)) != f.records.size()) return std::nullopt;
    f.bounds = {f.i32(8), f.i32(12), f.i32(16), f.i32(20)};
    f.frame = {f.i32(24), f.i32(28), f.i32(32), f.i32(36)};
    return f;
}

inline std::optional<EmfFile> read_emf_file(const std::filesystem::path& path) {
    const std::string bytes = read_file(path);
    return read_emf(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace renderer::testing
