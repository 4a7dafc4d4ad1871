#include "app/drawing/angle_outlines.h"

#include <gtest/gtest.h>

#include "app/drawing/tests/recorded.h"

namespace drawing {
namespace {

using testing::has_arc;
using testing::has_line;
using testing::open_ends;

// Legs b along x and h along y, thickness t, root radius r.
WymiaryRysunku angle(float b, float h, float t, float r) { return testing::profile(h, b, t, 0, r); }

TEST(AngleOutline, EqualAnglePositionOne) {
    // L 100x100x10, r = 12: toe radius 6.
    ui::RecordingCanvas c;
    Rysuj_katownik(c, angle(100, 100, 10, 12), 0, 0, 1);
    EXPECT_TRUE(has_line(c, {100, 0}, {100, 4}));  // toe ends: t - r1 = 4
    EXPECT_TRUE(has_line(c, {0, 100}, {4, 100}));
    EXPECT_TRUE(has_arc(c, {94, 4}, 6, 0, 1.5707964));
    EXPECT_TRUE(has_arc(c, {4, 94}, 6, 0, 1.5707964));
    EXPECT_TRUE(has_line(c, {22, 10}, {94, 10}));  // inner faces from t + r to the toe arcs
    EXPECT_TRUE(has_line(c, {10, 22}, {10, 94}));
    EXPECT_TRUE(has_arc(c, {22, 22}, 12, 3.1415927, 4.712389));
    EXPECT_EQ(open_ends(c), "");
}

struct PositionCase {
    const char* name;
    int position;
    double sx, sy;  // the mirror of position 1 through the heel
};

class AnglePositions : public ::testing::TestWithParam<PositionCase> {};

// An unequal angle keeps its leg b along x in every position; each position mirrors position 1
// through the heel (5, -3).
TEST_P(AnglePositions, MirrorPositionOneAndKeepLegs) {
    const PositionCase& p = GetParam();
    const WymiaryRysunku w = angle(60, 100, 8, 10);
    ui::RecordingCanvas one, c;
    Rysuj_katownik(one, w, 5, -3, 1);
    Rysuj_katownik(c, w, 5, -3, p.position);
    auto map = [&](ui::Point q) { return ui::Point{5 + p.sx * (q.x - 5), -3 + p.sy * (q.y + 3)}; };
    for (const auto& l : one.all<ui::RecordedLine>()) EXPECT_TRUE(has_line(c, map(l.from), map(l.to)));
    EXPECT_TRUE(has_line(c, {5, -3}, {5 + p.sx * 60, -3}));   // leg b along x
    EXPECT_TRUE(has_line(c, {5, -3}, {5, -3 + p.sy * 100}));  // leg h along y
    EXPECT_EQ(open_ends(c), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, AnglePositions,
                         ::testing::Values(PositionCase{"Position1", 1, 1, 1},
                                           PositionCase{"Position2", 2, -1, 1},
                                           PositionCase{"Position3", 3, -1, -1},
                                           PositionCase{"Position4", 4, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AngleOutline, ArcQuadrantsByPosition) {
    const WymiaryRysunku w = angle(100, 100, 10, 12);
    ui::RecordingCanvas c3, c4;
    Rysuj_katownik(c3, w, 0, 0, 3);
    Rysuj_katownik(c4, w, 0, 0, 4);
    EXPECT_TRUE(has_arc(c3, {-94, -4}, 6, 3.1415927, 4.712389));
    EXPECT_TRUE(has_arc(c3, {-22, -22}, 12, 0, 1.5707964));
    EXPECT_TRUE(has_arc(c4, {94, -4}, 6, 4.712389, 6.2831855));
    EXPECT_TRUE(has_arc(c4, {22, -22}, 12, 1.5707964, 3.1415927));
}

TEST(AngleOutline, PositionOutsideOneToFourAndUnreadFields) {
    WymiaryRysunku w = angle(100, 100, 10, 12);
    for (int position : {0, 5}) {
        ui::RecordingCanvas c;
        Rysuj_katownik(c, w, 0, 0, position);
        EXPECT_TRUE(c.items().empty()) << position;
    }
    ui::RecordingCanvas a, b;
    Rysuj_katownik(a, w, 0, 0, 1);
    w.Wym_r1 = 28.2f;
    w.Wym_tf = 3;
    Rysuj_katownik(b, w, 0, 0, 1);
    EXPECT_EQ(testing::ends(a).size(), testing::ends(b).size());
    EXPECT_TRUE(has_arc(b, {94, 4}, 6, 0, 1.5707964));
}

}  // namespace
}  // namespace drawing
