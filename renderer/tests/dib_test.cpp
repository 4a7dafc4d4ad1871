#include "renderer/dib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/tests/temp_folder.h"
#include "test_support.h"

namespace renderer {
namespace {

std::vector<std::uint8_t> fixture() {
    const std::string bytes = testing::read_file(std::filesystem::path(TEST_DATA_DIR) / "beam.bmp");
    return {bytes.begin(), bytes.end()};
}

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(PlotDib, ReadsAnUncompressedBitmap) {
    const auto dib = Dib::from_bytes(fixture());
    ASSERT_TRUE(std::holds_alternative<Dib>(dib)) << std::get<std::string>(dib);
    const Dib& d = std::get<Dib>(dib);
    EXPECT_EQ(d.width(), 40);
    EXPECT_EQ(d.height(), 20);
    EXPECT_EQ(d.bits_per_pixel(), 24);
    EXPECT_EQ(d.info().size(), 40u);
    EXPECT_EQ(d.bits().size(), 20u * 120u);  // rows of 40 × 3 bytes, already a multiple of 4
}

// Short, foreign and inconsistent files are refused before any pixel is read.
TEST(PlotDib, RefusesBadFiles) {
    const struct {
        const char* name;
        void (*spoil)(std::vector<std::uint8_t>&);
    } cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"cut in the header", [](auto& b) { b.resize(30); }},
        {"cut in the pixels", [](auto& b) { b.resize(b.size() - 1); }},
        {"no BM signature (a PNG renamed)", [](auto& b) { std::memcpy(b.data(), "\x89P", 2); }},
        {"OS/2 header of 12 bytes", [](auto& b) { put32(b, 14, 12); }},
        {"header longer than the file",
         [](auto& b) {
             put32(b, 14, 124);
             b.resize(100);
         }},
        {"pixel offset past the end", [](auto& b) { put32(b, 10, 0x7FFFFFF0u); }},
        {"pixel offset inside the header", [](auto& b) { put32(b, 10, 20); }},
        {"huge width", [](auto& b) { put32(b, 18, 0x7FFFFFFFu); }},
        {"zero height", [](auto& b) { put32(b, 22, 0); }},
        {"run-length compressed", [](auto& b) { put32(b, 30, 1); }},
        {"colour table longer than the depth allows",
         [](auto& b) {
             b[28] = 8;
             put32(b, 46, 300);
         }},
        {"depth of 7 bits", [](auto& b) { b[28] = 7; }},
    };
    for (const auto& c : cases) {
        auto bytes = fixture();
        c.spoil(bytes);
        EXPECT_TRUE(std::holds_alternative<std::string>(Dib::from_bytes(bytes))) << c.name;
    }
}

TEST(PlotDib, TopDownRowsAndMissingFile) {
    auto bytes = fixture();
    put32(bytes, 22, static_cast<std::uint32_t>(-20));
    const auto dib = Dib::from_bytes(bytes);
    ASSERT_TRUE(std::holds_alternative<Dib>(dib));
    EXPECT_EQ(std::get<Dib>(dib).height(), -20);
    EXPECT_TRUE(std::holds_alternative<std::string>(Dib::from_file("/nonexistent/belka1.bmp")));
}

// A file is read as far as it must be: its 54 bytes of headers first (the 14-byte file header
// and the 40-byte information header), the rest only when they hold, and every read is told to
// the charge before the rest is read. beam.bmp: 54 + 20 rows of 40 × 3 bytes = 2454 bytes.
TEST(PlotDib, AFileIsReadAsFarAsItsHeadersAllow) {
    support::TempFolder folder;
    const auto put = [&](const char* name, std::vector<std::uint8_t> bytes) {
        testing::write_file(folder.path() / name, std::string(bytes.begin(), bytes.end()));
    };
    put("beam.bmp", fixture());
    // Half a megabyte behind a header of 12 bytes (an OS/2 bitmap, or a damaged one).
    auto damaged = fixture();
    put32(damaged, 14, 12);
    damaged.resize(512 * 1024, 0x7f);
    put("damaged.bmp", damaged);
    auto cut = fixture();
    cut.resize(cut.size() - 1);
    put("cut.bmp", cut);
    put("short.bmp", {'B', 'M', 0x10, 0, 0, 0});

    const struct {
        const char* file;
        std::uint64_t allowed;  // what the charge allows in all
        bool drawn;
        std::vector<std::uint64_t> charged;
    } cases[] = {
        {"beam.bmp", 1u << 20, true, {54, 2400}}, {"damaged.bmp", 1u << 20, false, {54}},
        {"cut.bmp", 1u << 20, false, {54}},  // its rows need 2454 bytes, the file has 2453
        {"short.bmp", 1u << 20, false, {6}},      {"missing.bmp", 1u << 20, false, {0}},
        {"beam.bmp", 2000, false, {54, 2400}},  // the rest would pass what may be read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::uint64_t> charged;
        std::uint64_t spent = 0;
        const auto dib = Dib::from_file(folder.path() / c.file, [&](std::uint64_t bytes) {
            charged.push_back(bytes);
            if (bytes > c.allowed - spent) return false;
            spent += bytes;
            return true;
        });
        EXPECT_EQ(std::holds_alternative<Dib>(dib), c.drawn);
        EXPECT_EQ(charged, c.charged);
    }
}

}  // namespace
}  // namespace renderer
