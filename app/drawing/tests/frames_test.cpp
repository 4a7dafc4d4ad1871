#include "app/drawing/frames.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/drawing/tests/recorded.h"

namespace drawing {
namespace {

using testing::has_line;
using testing::same;

// The scale bar: its line (the only line of a frame without force symbols) and its label.
struct Pasek {
    ui::Point start;
    double length;
    std::string label;
    ui::Point label_at;
};
Pasek bar(const ui::RecordingCanvas& c) {
    const auto lines = c.all<ui::RecordedLine>();
    const auto texts = c.all<ui::RecordedText>();
    Pasek p{};
    if (!lines.empty()) p = {lines[0].from, lines[0].to.x - lines[0].from.x, {}, {}};
    if (!texts.empty()) {
        p.label = texts[0].text;
        p.label_at = texts[0].at;
    }
    return p;
}

TEST(PlainFrame, WideSectionInSquareBox) {
    // 400 x 200 in 2505 x 2505: kw = 2505 / 520 limits, l = o = 0.65 * 400 = 260.
    ui::RecordingCanvas c;
    const auto f = Skala_rysunku(c, 2505, 2505, 400, 200);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->l, 260, 1e-9);
    EXPECT_NEAR(f->o, 260, 1e-9);
    const auto scale = c.all<ui::RecordedScale>();
    ASSERT_EQ(scale.size(), 1u);
    EXPECT_NEAR(scale[0].x1, -260, 1e-9);
    EXPECT_NEAR(scale[0].y1, 260, 1e-9);
    EXPECT_NEAR(scale[0].x2, 260, 1e-9);
    EXPECT_NEAR(scale[0].y2, -260, 1e-9);
    // Bar from (-0.94 l, -0.92 o) = (-244.4, -239.2), 100 long; label at 0.8 of its height.
    const Pasek p = bar(c);
    EXPECT_TRUE(ui::near(p.start, {-244.4, -239.2}));
    EXPECT_NEAR(p.length, 100, 1e-9);
    EXPECT_EQ(p.label, "100 mm");
    EXPECT_TRUE(ui::near(p.label_at, {-244.4, -191.36}));
    // Two dots of radius 0.02 l = 5.2, filled, at both ends.
    const auto dots = c.all<ui::RecordedCircle>();
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_TRUE(ui::near(dots[1].centre, {-144.4, -239.2}));
    EXPECT_NEAR(dots[0].radius, 5.2, 1e-9);
    EXPECT_EQ(dots[0].pen.fill_style, ui::FillStyle::solid);
    EXPECT_EQ(c.fill_style(), ui::FillStyle::transparent);
    EXPECT_EQ(c.draw_width(), 2);
}

struct BarCase {
    const char* name;
    int W, H;
    float zx, zy;
    double l;  // half extent across
    double bar;
};

class PlainBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(PlainBar, LengthByHalfExtent) {
    const BarCase& k = GetParam();
    ui::RecordingCanvas c;
    const auto f = Skala_rysunku(c, k.W, k.H, k.zx, k.zy);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->l, k.l, 1e-9);
    const Pasek p = bar(c);
    EXPECT_NEAR(p.length, k.bar, 1e-9);
    EXPECT_EQ(p.label, std::to_string(static_cast<int>(k.bar)) + " mm");
}

// Height limiting with extent 200 in a box 1300 high: k = 1300 / 260 = 5, l = 0.5 W / 5.
INSTANTIATE_TEST_SUITE_P(Cases, PlainBar,
                         ::testing::Values(BarCase{"Above100", 1005, 1300, 50, 200, 100.5, 100},
                                           BarCase{"Exactly100", 1000, 1300, 50, 200, 100, 50},
                                           BarCase{"Exactly60", 600, 1300, 50, 200, 60, 50},
                                           BarCase{"Below60", 595, 1300, 50, 200, 59.5, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    int W, H;
    float zx, zy;
};

class NoFrame : public ::testing::TestWithParam<BadCase> {};

// A zero or negative extent or picture size sets no scale and draws nothing (it would divide by 0).
TEST_P(NoFrame, NothingSetNothingDrawn) {
    const BadCase& k = GetParam();
    ui::RecordingCanvas plain, main;
    EXPECT_FALSE(Skala_rysunku(plain, k.W, k.H, k.zx, k.zy));
    EXPECT_FALSE(Skala_rysunku_z_silami(main, k.W, k.H, k.zx, k.zy, 7));
    EXPECT_TRUE(plain.items().empty());
    EXPECT_TRUE(main.items().empty());
    EXPECT_NE(plain.scale_mode(), ui::ScaleMode::user);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoFrame,
                         ::testing::Values(BadCase{"ZeroWidth", 2505, 2505, 0, 100},
                                           BadCase{"NegativeHeight", 2505, 2505, 100, -5},
                                           BadCase{"ZeroPicture", 0, 2505, 100, 100},
                                           BadCase{"NotANumber", 2505, 2505, std::nanf(""), 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainFrame, MainWindowBoxHeightLimits) {
    // W 3975, H 2775, 100 x 200: kw = 19.875, kh = 6.9375 limits;
    // rx = 0.42 * 3975 / 6.9375 = 240.6486, ry = 0.42 * 2775 / 6.9375 = 168.
    ui::RecordingCanvas c;
    const auto f = Skala_rysunku_z_silami(c, 3975, 2775, 100, 200, 2);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->rx, 240.6486, 1e-3);
    EXPECT_NEAR(f->ry, 168.0, 1e-9);
    EXPECT_NEAR(f->xa, 1.6 * f->rx, 1e-9);
    EXPECT_NEAR(f->ya, -2.02 * 168.0, 1e-9);
    const auto scale = c.all<ui::RecordedScale>();
    ASSERT_EQ(scale.size(), 1u);
    EXPECT_NEAR(scale[0].x2, 3 * f->rx, 1e-9);
    EXPECT_NEAR(scale[0].y2, -3 * 168.0, 1e-9);
    // Bar from (-0.75 rx, -2 ry), 200 long; the label hangs below it from its left end.
    const Pasek p = bar(c);
    EXPECT_TRUE(ui::near(p.start, {-0.75 * f->rx, -336}));
    EXPECT_NEAR(p.length, 200, 1e-9);
    EXPECT_EQ(p.label, "200 mm");
    EXPECT_TRUE(ui::near(p.label_at, p.start));
    // The force symbols follow and leave the pen black, width 1.
    EXPECT_EQ(c.draw_width(), 1);
    EXPECT_EQ(c.fore_color(), ui::kBlack);
}

class MainBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(MainBar, LengthByQuarterExtent) {
    const BarCase& k = GetParam();
    ui::RecordingCanvas c;
    const auto f = Skala_rysunku_z_silami(c, k.W, k.H, k.zx, k.zy, 2);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->rx, k.l, 1e-9);
    EXPECT_EQ(bar(c).label, std::to_string(static_cast<int>(k.bar)) + " mm");
}

// Height limiting, kh = 0.5 * 2100 / 100 = 10.5: rx = 0.42 W / 10.5 = 0.04 W.
INSTANTIATE_TEST_SUITE_P(Cases, MainBar,
                         ::testing::Values(BarCase{"Above200", 5025, 2100, 100, 100, 201, 200},
                                           BarCase{"Exactly200", 5000, 2100, 100, 100, 200, 100},
                                           BarCase{"Exactly100", 2500, 2100, 100, 100, 100, 50},
                                           BarCase{"Exactly60", 1500, 2100, 60, 100, 60, 50},
                                           BarCase{"Below60", 1475, 2100, 60, 100, 59, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainFrame, TallNarrowSectionInWideBoxKeepsQuadrant) {
    // 50 x 400 in 3975 x 2775: kh limits, rx grows with the width: 0.42 * 3975 / (0.5 * 2775 / 400).
    ui::RecordingCanvas c;
    const auto f = Skala_rysunku_z_silami(c, 3975, 2775, 50, 400, 2);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->ry, 0.84 * 400, 1e-9);
    EXPECT_NEAR(f->rx / f->ry, 3975.0 / 2775.0, 1e-9);
}

TEST(ViewStrip, SolidEdgesAndNearEndDashedFarEnd) {
    ui::RecordingCanvas c;
    Pas_widoku(c, 100, 0, 40);
    const auto l = c.all<ui::RecordedLine>();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_TRUE(has_line(c, {100, 20}, {180, 20}));
    EXPECT_TRUE(has_line(c, {100, -20}, {180, -20}));
    EXPECT_TRUE(has_line(c, {100, 20}, {100, -20}));
    EXPECT_TRUE(has_line(c, {180, 20}, {180, -20}));
    EXPECT_EQ(l[2].pen.draw_style, ui::DrawStyle::solid);
    EXPECT_EQ(l[3].pen.draw_style, ui::DrawStyle::dash);
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::solid);
}

TEST(ViewStrip, HiddenPairDashedLongEdgesOnly) {
    ui::RecordingCanvas c;
    Linie_pomocnicze(c, 100, -300, 10);
    const auto l = c.all<ui::RecordedLine>();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE(has_line(c, {100, -295}, {180, -295}));
    EXPECT_TRUE(has_line(c, {100, -305}, {180, -305}));
    for (const auto& x : l) EXPECT_EQ(x.pen.draw_style, ui::DrawStyle::dash);
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::solid);
}

}  // namespace
}  // namespace drawing
