/*
 * Encodes three generated pictures as PNG and decodes each with the tests' own reader, expecting
 * the same size, the same RGB bytes and 96 dots an inch both ways. One parameterised test runs
 * over the cases, each named by its own field.
 */
#include "platform/png_encoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "platform/tests/bitmap_fixture.h"
#include "platform/tests/package_reader.h"

namespace {

// The picture is built on demand through the function, when the case runs.
struct PngCase {
    const char* name;
    std::function<platform::RgbImage()> image;
};

class EncodePng : public testing::TestWithParam<PngCase> {};

// When the reader refuses the PNG its reason is printed; without a pHYs chunk both resolutions
// read 0 and the last checks fail.
TEST_P(EncodePng, DecodesToThePixelsAt96Dpi) {
    const auto image = GetParam().image();
    const auto png = platform::encode_png(image);
    ASSERT_TRUE(png);
    const auto read = package_test::read_png(*png);
    ASSERT_TRUE(std::holds_alternative<package_test::Png>(read)) << std::get<std::string>(read);
    const auto& decoded = std::get<package_test::Png>(read);
    EXPECT_EQ(decoded.width, image.width);
    EXPECT_EQ(decoded.height, image.height);
    EXPECT_EQ(decoded.rgb, image.rgb);
    // 96 dots an inch = 96 / 0.0254 = 3779.5 dots a metre.
    EXPECT_EQ(decoded.pixels_per_metre_x, 3780u);
    EXPECT_EQ(decoded.pixels_per_metre_y, 3780u);
}

// A single pixel, flat areas of eight colours at an odd width of 161, and a gradient whose
// channels wrap as uint8_t: at x = 36, y = 22 blue is 792 mod 256 = 24.
INSTANTIATE_TEST_SUITE_P(Pictures, EncodePng,
                         testing::Values(PngCase{"one_pixel",
                                                 [] {
                                                     return bitmap_test::picture(1, 1, [](int, int) {
                                                         return bitmap_test::Colour{9, 200, 77};
                                                     });
                                                 }},
                                         PngCase{"flat_colours",
                                                 [] { return bitmap_test::eight_colour_picture(161, 160); }},
                                         PngCase{"gradient",
                                                 [] {
                                                     return bitmap_test::picture(37, 23, [](int x, int y) {
                                                         return bitmap_test::Colour{
                                                             static_cast<std::uint8_t>(7 * x),
                                                             static_cast<std::uint8_t>(11 * y),
                                                             static_cast<std::uint8_t>(x * y)};
                                                     });
                                                 }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
