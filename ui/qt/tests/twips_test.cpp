#include "ui/qt/twips.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TwipsCase {
    const char* name;
    int twips;
    int pixels;
};

class Twips : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(Twips, ToPixels) { EXPECT_EQ(ui::twips_to_pixels(GetParam().twips), GetParam().pixels); }

INSTANTIATE_TEST_SUITE_P(Cases, Twips,
                         ::testing::Values(TwipsCase{"OnePixel", 15, 1}, TwipsCase{"PictureWidth", 3975, 265},
                                           TwipsCase{"PictureHeight", 2775, 185},
                                           TwipsCase{"WindowWidth", 11400, 760},
                                           TwipsCase{"BelowHalfDown", 7, 0}, TwipsCase{"AboveHalfUp", 8, 1},
                                           TwipsCase{"NegativeAwayFromZero", -8, -1},
                                           TwipsCase{"Zero", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Twips, PlaceLaysAControlOutInPixels) {
    struct Control {
        QRect geometry;
        void setGeometry(const QRect& r) { geometry = r; }
    } c;
    EXPECT_EQ(ui::place(&c, 5160, 1200, 3975, 2775), &c);
    EXPECT_EQ(c.geometry, QRect(344, 80, 265, 185));
    ui::place(&c, QRect(120, 720, 615, 375));
    EXPECT_EQ(c.geometry, QRect(8, 48, 41, 25));
}

TEST(Twips, BothWays) {
    EXPECT_EQ(ui::pixels_to_twips(265), 3975);
    EXPECT_DOUBLE_EQ(ui::twips_to_pixels(22.5), 1.5);
    EXPECT_EQ(ui::twips_rect(5160, 1200, 3975, 2775), QRect(344, 80, 265, 185));
    EXPECT_EQ(ui::twips_size(900, 900), QSize(60, 60));
}

}  // namespace
