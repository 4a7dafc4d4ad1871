/*
 * Checks the bitmap decoder against files the fixture builds byte by byte. Each supported depth
 * must give back exactly the pixels written, and each damaged or unsupported file must be refused
 * with its own reason text. The stated resolution must be read, or replaced by 96 dpi, and file
 * reading must refuse anything that is not a regular file. The parameterised suites hold one case
 * per row, and each case's name becomes the test's name, so a failing depth or damage is named in
 * the output.
 */
#include "platform/bitmap_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/tests/bitmap_fixture.h"
#include "support/tests/temp_folder.h"

namespace {

using bitmap_test::BmpForm;
using bitmap_test::Colour;

// These are compared whole with decode_bitmap's failure text, so any change of wording there must
// be made here too.
constexpr const char* kNoBitmap = "plik nie jest mapą bitową Windows (BMP)";
constexpr const char* kDamaged = "plik mapy bitowej jest uszkodzony";
constexpr const char* kUnsupported =
    "ten rodzaj mapy bitowej (kompresja lub liczba kolorów) nie jest obsługiwany";
constexpr const char* kTooLarge = "rysunek jest za duży";

// A black and white checkerboard: two colours fit a 1-bit file's table, and its 13 bits a row
// leave padding in a 4-byte row.
platform::RgbImage two_colour_picture() {
    return bitmap_test::picture(13, 3, [](int x, int y) {
        const std::uint8_t v = (x + y) % 2 ? 255 : 0;
        return Colour{v, v, v};
    });
}

// Each pixel has its own colour (7 reds times 3 greens gives 21), which fits an 8-bit table and
// tries the true-colour depths with channel values other than 0 and 255.
platform::RgbImage many_colour_picture() {
    return bitmap_test::picture(7, 3, [](int x, int y) {
        return Colour{static_cast<std::uint8_t>(30 * x + 1), static_cast<std::uint8_t>(70 * y + 2),
                      static_cast<std::uint8_t>(11 * (x + y) + 3)};
    });
}

// Odd widths leave padding at each row's end at every depth but 32 bits.
struct DepthCase {
    const char* name;
    BmpForm form;
    // A function, so each case builds its picture only when its test runs.
    std::function<platform::RgbImage()> image;
};

class DecodeDepth : public testing::TestWithParam<DepthCase> {};

// Size and the whole rgb vector must match, so a lost padding byte, a flipped row order or swapped
// channels all fail here.
TEST_P(DecodeDepth, GivesThePixelsWritten) {
    const auto image = GetParam().image();
    const auto decoded = platform::decode_bitmap(bitmap_test::bmp_bytes(image, GetParam().form));
    ASSERT_TRUE(decoded) << decoded.failure();
    EXPECT_EQ(decoded->width, image.width);
    EXPECT_EQ(decoded->height, image.height);
    EXPECT_EQ(decoded->rgb, image.rgb);
}

// The 16-bit cases use the eight-colour picture: a value such as 31 or 1 cannot survive being cut
// to 5 bits, while 0 and 255 are expected back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Depths, DecodeDepth,
    testing::Values(
        DepthCase{"one_bit", {1}, two_colour_picture},
        DepthCase{
            "four_bits_sixteen_colour_table", {4}, [] { return bitmap_test::eight_colour_picture(7, 3); }},
        DepthCase{"eight_bits", {8}, many_colour_picture},
        DepthCase{"sixteen_bits_555", {16}, [] { return bitmap_test::eight_colour_picture(7, 3); }},
        DepthCase{"sixteen_bits_565_masks",
                  {16, false, true},
                  [] { return bitmap_test::eight_colour_picture(7, 3); }},
        DepthCase{"twenty_four_bits", {24}, many_colour_picture},
        DepthCase{"twenty_four_bits_top_down", {24, true}, many_colour_picture},
        DepthCase{"thirty_two_bits", {32}, many_colour_picture}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged or foreign file is refused with its reason, never read past its end.
struct BadCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* reason;
};

// At 8 bits or fewer the eight-colour picture is used: its 8 table entries fit even 4 bits, where
// the 21 colours of many_colour_picture would exceed the fixture's limit.
std::vector<std::uint8_t> good(int bpp = 24) {
    return bitmap_test::bmp_bytes(bpp <= 8 ? bitmap_test::eight_colour_picture(7, 3) : many_colour_picture(),
                                  {bpp});
}
// Writes `v` little-endian, the order of every BMP header field; `b` is taken by value, so each
// case damages its own copy.
std::vector<std::uint8_t> with32(std::vector<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    return b;
}
std::vector<std::uint8_t> with16(std::vector<std::uint8_t> b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v), b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    return b;
}

class DecodeBad : public testing::TestWithParam<BadCase> {};

// The reason must match exactly, so a damaged file reported as unsupported, or the other way
// round, fails.
TEST_P(DecodeBad, IsRefusedWithItsReason) {
    const auto decoded = platform::decode_bitmap(GetParam().bytes());
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.failure(), GetParam().reason);
}

// Offsets below: 10 is the pixel data's offset, 14 the information header's size, 18 the width, 22
// the height, 28 the bits a pixel, 30 the compression and 46 the count of table colours.
// 0xFFFFFFF9 read as signed is a width of -7; 17 entries exceed the 16 a 4-bit file can index;
// compression 1 is run-length coding; header size 12 is the older core header. A width of 40000
// must give the too-large reason even though the rows are then far longer than the file.
INSTANTIATE_TEST_SUITE_P(
    Files, DecodeBad,
    testing::Values(
        BadCase{"empty", [] { return std::vector<std::uint8_t>{}; }, kNoBitmap},
        BadCase{"png_file",
                [] { return std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}; },
                kNoBitmap},
        BadCase{"cut_in_the_header",
                [] {
                    auto b = good();
                    // 30 bytes keep the 14-byte file header and only 16 bytes of the information
                    // header, ending just after the bits-a-pixel field.
                    b.resize(30);
                    return b;
                },
                kDamaged},
        BadCase{"pixel_rows_cut_short",
                [] {
                    auto b = good();
                    // The last stored row loses 5 bytes, while the header still promises the full
                    // size.
                    b.resize(b.size() - 5);
                    return b;
                },
                kDamaged},
        BadCase{"colour_table_cut_short",
                [] {
                    auto b = good(4);
                    // good(4) has 8 table entries (32 bytes) after 54 header bytes; 64 bytes leave
                    // 10 of them, two and a half entries.
                    b.resize(14 + 40 + 10);
                    return b;
                },
                kDamaged},
        BadCase{"pixels_said_to_start_past_the_end", [] { return with32(good(), 10, 0xFFFFFF00); }, kDamaged},
        BadCase{"pixels_said_to_start_inside_the_header", [] { return with32(good(), 10, 20); }, kDamaged},
        BadCase{"zero_width", [] { return with32(good(), 18, 0); }, kDamaged},
        BadCase{"negative_width", [] { return with32(good(), 18, 0xFFFFFFF9); }, kDamaged},
        BadCase{"zero_height", [] { return with32(good(), 22, 0); }, kDamaged},
        BadCase{"colour_table_longer_than_the_depth_allows", [] { return with32(good(4), 46, 17); },
                kDamaged},
        BadCase{"run_length_compressed", [] { return with32(good(8), 30, 1); }, kUnsupported},
        BadCase{"two_bits_a_pixel", [] { return with16(good(), 28, 2); }, kUnsupported},
        BadCase{"old_core_header", [] { return with32(good(), 14, 12); }, kUnsupported},
        BadCase{"larger_than_any_picture_of_the_program", [] { return with32(good(), 18, 40000); },
                kTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

// The fixture's table is black, red, green, yellow in order of first appearance. A count of 2 at
// offset 46 leaves only black and red, so pixels naming entries 2 and 3 decode as black. The pixel
// offset still points past all four written entries, so the rows are found where they were
// written.
TEST(DecodeBitmap, IndexBeyondAShortColourTableIsBlack) {
    // Two table entries (black, red) but pixels that name entries 0 to 3.
    auto b = with32(bitmap_test::bmp_bytes(bitmap_test::eight_colour_picture(4, 1), {4}), 46, 2);
    const auto decoded = platform::decode_bitmap(b);
    ASSERT_TRUE(decoded) << decoded.failure();
    const std::vector<std::uint8_t> expected{0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(decoded->rgb, expected);
}

// The resolution the file states, in whole dots an inch (96 dpi is kept as 3780 pixels a metre,
// 384 dpi as 15118); none, or one no picture is made at, is 96 dpi.
struct Resolution {
    const char* name;
    std::uint32_t pixels_per_metre;
    double dpi;
};

class StatedResolution : public testing::TestWithParam<Resolution> {};

TEST_P(StatedResolution, IsReadInWholeDotsAnInch) {
    const auto decoded = platform::decode_bitmap(bitmap_test::bmp_bytes(
        bitmap_test::eight_colour_picture(4, 2), {.pixels_per_metre = GetParam().pixels_per_metre}));
    ASSERT_TRUE(decoded) << decoded.failure();
    EXPECT_EQ(decoded->dpi_x, GetParam().dpi);
    EXPECT_EQ(decoded->dpi_y, GetParam().dpi);
}

// 15118 pixels a metre is 15118 × 0.0254 = 383.997 dots an inch, read as 384. 500 (12.7 dpi),
// 200000 (5080 dpi) and 0xFFFFF000 (-4096 when read as signed) all fall back to 96.
INSTANTIATE_TEST_SUITE_P(Resolutions, StatedResolution,
                         testing::Values(Resolution{"screen", 3780, 96}, Resolution{"print", 15118, 384},
                                         Resolution{"none", 0, 96}, Resolution{"below_any_picture", 500, 96},
                                         Resolution{"above_any_picture", 200000, 96},
                                         Resolution{"negative", 0xFFFFF000u, 96}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadBitmapFile, ShippedPicturesAllDecode) {
    // The program's own sixteen-colour pictures, as its drawing tool writes them.
    int count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(SOURCE_ROOT) / "data/pictures")) {
        if (entry.path().extension() != ".bmp") continue;
        const auto decoded = platform::read_bitmap_file(entry.path());
        ASSERT_TRUE(decoded) << entry.path() << ": " << decoded.failure();
        // Three bytes for each pixel, no more and no fewer.
        EXPECT_EQ(decoded->rgb.size(), static_cast<std::size_t>(decoded->width) * decoded->height * 3);
        ++count;
    }
    // Without this, an empty or moved folder would pass with no picture read.
    EXPECT_GT(count, 0);
}

TEST(ReadBitmapFile, MissingFileAndFolderAreNamedAsSuch) {
    support::TempFolder folder;
    // A fresh temporary folder holds no file of this name.
    const auto missing = platform::read_bitmap_file(folder.path() / "qvrys9.bmp");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.failure(), "nie ma takiego pliku");
    const auto directory = platform::read_bitmap_file(folder.path());
    ASSERT_FALSE(directory);
    EXPECT_EQ(directory.failure(), "to nie jest zwykły plik");
    // A pipe and a link to an endless device: refused at once, never waited on or read.
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.bmp").c_str(), 0600), 0);
    // Opening a fifo for reading with no writer blocks, and /dev/zero never ends, so both must be
    // refused by file type before any read.
    std::filesystem::create_symlink("/dev/zero", folder.path() / "zero.bmp");
    for (const char* name : {"pipe.bmp", "zero.bmp"}) {
        const auto read = platform::read_bitmap_file(folder.path() / name);
        ASSERT_FALSE(read) << name;
        EXPECT_EQ(read.failure(), "to nie jest zwykły plik");
    }
}

}  // namespace
