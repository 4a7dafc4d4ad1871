#include "app/drawing/force_arrows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/drawing/tests/recorded.h"

namespace drawing {
namespace {

using testing::has_arc;
using testing::has_line;

struct GroupCase {
    const char* name;
    int group;
    bool Mx, My, Vy, Vx;
};

class ForceSymbols : public ::testing::TestWithParam<GroupCase> {};

int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// rx = 100, ry = 70: a = 41.
TEST_P(ForceSymbols, ByShapeGroup) {
    const GroupCase& k = GetParam();
    ui::RecordingCanvas c;
    c.scale(-100, 70, 300, -210);
    Rys_sil(c, 100, 70, k.group);
    const auto t = testing::texts(c);
    const double a = 41;
    EXPECT_EQ(has_arc(c, {142, 0}, a, 1.8, 5.183628), k.Mx);
    EXPECT_EQ(has_arc(c, {142, -140}, a, 1.0995574, 4.25), k.My);
    EXPECT_EQ(count(t, "M"), k.Mx + k.My);
    EXPECT_EQ(count(t, "N"), 2);  // every group
    EXPECT_EQ(count(t, "V"), 2 * k.Vy + 2 * k.Vx);
    // N shafts from x0 = 1.6 rx - 0.1 a = 155.9 by -0.7 a, at 0 and at -1.36 rx.
    EXPECT_TRUE(has_line(c, {155.9, 0}, {155.9 - 28.7, 0}));
    EXPECT_TRUE(has_line(c, {155.9, -136}, {155.9 - 28.7, -136}));
    EXPECT_EQ(has_line(c, {0, 0.12 * a}, {0, 0.92 * a}), k.Vy);
    EXPECT_EQ(has_line(c, {0.1 * a, 0}, {0.9 * a, 0}), k.Vx);
    EXPECT_EQ(has_line(c, {158, -143.5}, {158, -143.5 - 0.8 * a}), k.Vx);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceSymbols,
                         ::testing::Values(GroupCase{"Tees", 1, true, false, true, false},
                                           GroupCase{"Angles", 2, false, false, false, false},
                                           GroupCase{"Others", 3, true, true, true, true},
                                           GroupCase{"TwoOrThreeI", 4, true, true, true, false},
                                           GroupCase{"TwoChannels", 5, true, true, true, true},
                                           GroupCase{"FourAnglesOrTubes", 6, true, true, false, false},
                                           GroupCase{"ILike", 7, true, true, true, true},
                                           GroupCase{"NoGroup", 0, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForceSymbolsPen, RedWidthThreeThenBlackWidthOne) {
    ui::RecordingCanvas c;
    c.scale(-100, 70, 300, -210);
    Rys_sil(c, 100, 70, 7);
    for (const auto& l : c.all<ui::RecordedLine>()) {
        EXPECT_EQ(l.pen.draw_width, 3);
        EXPECT_EQ(l.pen.color, ui::qb_color(12));
    }
    for (const auto& x : c.all<ui::RecordedText>()) {
        EXPECT_EQ(x.color, ui::qb_color(12));
        EXPECT_EQ(x.font.size_pt, 10);
    }
    EXPECT_EQ(c.draw_width(), 1);
    EXPECT_EQ(c.fore_color(), ui::kBlack);
    EXPECT_EQ(c.font_size(), 10);
}

TEST(ForceSymbolsHeads, MxHeadAtArcStartAndLabels) {
    ui::RecordingCanvas c;
    c.scale(-100, 70, 300, -210);
    Rys_sil(c, 100, 70, 1);
    // P = (142 + 41 cos 1.8, 41 sin 1.8); head by (-0.45 a, 0).
    const ui::Point P{142 + 41 * std::cos(1.8), 41 * std::sin(1.8)};
    EXPECT_TRUE(has_line(c, P, {P.x - 18.45, P.y}));
    const auto t = c.all<ui::RecordedText>();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0].text, "M");
    EXPECT_FALSE(t[0].line_end);
    EXPECT_TRUE(ui::near(t[0].at, {P.x - 18.45, P.y + 28.7}));
    EXPECT_EQ(t[1].text, "x");  // after "M", 0.2 a lower
    EXPECT_NEAR(t[1].at.y, P.y + 28.7 - 8.2, 1e-9);
    EXPECT_GT(t[1].at.x, t[0].at.x);
    // The N letters: (x0 - 0.9 a, 0.62 a).
    EXPECT_TRUE(ui::near(t[2].at, {155.9 - 36.9, 25.42}));
}

}  // namespace
}  // namespace drawing
