#include "app/drawing/i_outlines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/drawing/tests/recorded.h"

namespace drawing {
namespace {

using testing::has_arc;
using testing::has_box;
using testing::has_line;
using testing::open_ends;
using testing::profile;

// IPE 300 (EN 10365): h 300, b 150, tw 7.1, tf 10.7, r 15.
TEST(RolledI, ParallelFlangesIpe300) {
    ui::RecordingCanvas c;
    Rysuj_dwuteownik(c, profile(300, 150, 7.1f, 10.7f, 15), 0, 0, 3);
    EXPECT_TRUE(has_line(c, {-75, 150}, {75, 150}));
    EXPECT_TRUE(has_line(c, {75, 150}, {75, 139.3}));  // tips tf long
    // Inner faces: (b - tw)/2 - r = 56.45 long, ending where the fillets begin.
    EXPECT_TRUE(has_line(c, {75, 139.3}, {18.55, 139.3}));
    EXPECT_TRUE(has_line(c, {-75, -139.3}, {-18.55, -139.3}));
    // Fillet centres at x = +-(tw/2 + r) = 18.55, y = +-(h/2 - tf - r) = 124.3.
    EXPECT_TRUE(has_arc(c, {18.55, 124.3}, 15, 1.570796326795, 3.14159265359));
    EXPECT_TRUE(has_arc(c, {-18.55, -124.3}, 15, 4.712388980385, 0));
    EXPECT_TRUE(has_line(c, {3.55, 124.3}, {3.55, -124.3}));
    EXPECT_EQ(c.all<ui::RecordedCircle>().size(), 4u);  // no toe arcs
    EXPECT_EQ(open_ends(c, 2e-3), "");
}

TEST(RolledI, SlopedFlangesNormalI200) {
    // I 200 (normal I): h 200, b 90, tw 7.5, tf 11.3, r 7.5.
    // r1 = 0.59 * 7.5 = 4.425; te = 11.3 - 0.14 * 22.5 - 0.9902680687 * 4.425 = 3.76794.
    ui::RecordingCanvas c;
    Rysuj_dwuteownik(c, profile(200, 90, 7.5f, 11.3f, 7.5f), 0, 0, 1);
    const double te = 3.767936;
    EXPECT_TRUE(has_line(c, {45, 100}, {45, 100 - te}));
    EXPECT_TRUE(has_line(c, {-45, -100}, {-45, -100 + te}));
    EXPECT_TRUE(has_arc(c, {45 - 4.425, 100 - te}, 4.425, 4.8520155, 0));
    EXPECT_TRUE(has_arc(c, {-45 + 4.425, -100 + te}, 4.425, 1.7104226, 3.14159265359));
    // yr = 100 - 11.3 - 0.14 (22.5 - (3.75 + 0.86083 * 7.5)) - 0.99027 * 7.5 = 79.55186
    EXPECT_TRUE(has_arc(c, {11.25, 79.55186}, 7.5, 1.7104226, 3.14159265359));
    EXPECT_TRUE(has_arc(c, {-11.25, -79.55186}, 7.5, 4.8520155, 0));
    // Each inner face of the top flange ends 0.14 * 0.86083 * r1 above its fillet's start.
    const ui::Point fillet_start = testing::on_circle({11.25, 79.55186}, 7.5, 1.7104226);
    bool found = false;
    for (const auto& l : c.all<ui::RecordedLine>()) {
        if (testing::same(l.to.x, fillet_start.x, 2e-3) &&
            testing::same(l.to.y - fillet_start.y, 0.14 * 0.8608269 * 4.425, 2e-3))
            found = true;
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(c.all<ui::RecordedCircle>().size(), 8u);
}

TEST(RolledI, FlangeFormsOneAndTwoAlike) {
    const WymiaryRysunku w = profile(200, 90, 7.5f, 11.3f, 7.5f);
    ui::RecordingCanvas one, two;
    Rysuj_dwuteownik(one, w, 4, 5, 1);
    Rysuj_dwuteownik(two, w, 4, 5, 2);
    const auto a = testing::ends(one), b = testing::ends(two);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(ui::near(a[i].p, b[i].p));
}

TEST(WeldedI, ThreeBoxesWebClearOfFlanges) {
    ui::RecordingCanvas c;
    Rysuj_dwuteownik_spawany(c, profile(400, 200, 10, 20, 0), 10, 0);
    // Web: h - 2 tf - 2 = 358 high, 1 mm below the top flange's inner face (180).
    EXPECT_TRUE(has_box(c, {5, -179}, {15, 179}));
    EXPECT_TRUE(has_box(c, {-90, 200}, {110, 180}));
    EXPECT_TRUE(has_box(c, {-90, -200}, {110, -180}));
    for (const auto& b : c.all<ui::RecordedBox>()) {
        EXPECT_FALSE(b.filled);
        EXPECT_EQ(b.pen.fill_style, ui::FillStyle::transparent);
    }
}

TEST(MainWindowI, PlanViewExceptForTheBoxOfTwoRolledIs) {
    const WymiaryRysunku w = profile(300, 150, 7.1f, 10.7f, 15);
    for (double slot2 : {1.0, 15.0, 35.0}) {
        ui::RecordingCanvas c;
        DwuteowniM(c, w, 3, 0, 0, 400, -300, slot2);
        const bool plan = slot2 == 1.0;
        EXPECT_EQ(has_line(c, {400, -225}, {720, -225}), plan) << slot2;  // flange strip b = 150 at ya
        EXPECT_EQ(has_line(c, {400, -300 + 3.55}, {720, -300 + 3.55}), plan) << slot2;  // hidden web
    }
    ui::RecordingCanvas c;
    Dwuteo_spaM(c, w, 0, 0, 400, -300);
    EXPECT_EQ(c.all<ui::RecordedBox>().size(), 3u);
    EXPECT_TRUE(has_line(c, {400, -225}, {720, -225}));
}

TEST(Tubes, SquareTubeCornersAndSides) {
    // b = 100, t = 5, r = 5: ra = 5, rb = 10, S = b - 2 (t + r) = 80, corners at (+-40, +-40).
    ui::RecordingCanvas c;
    Rysuj_rure_kwadratowa(c, 0, 0, 5, 10, 80);
    EXPECT_TRUE(has_arc(c, {-40, 40}, 5, 1.57, 3.14));
    EXPECT_TRUE(has_arc(c, {40, -40}, 10, 4.71, 0));
    EXPECT_TRUE(has_line(c, {-40, 50}, {40, 50}));  // outer top side
    EXPECT_TRUE(has_line(c, {45, 40}, {45, -40}));  // inner right side
    EXPECT_EQ(c.all<ui::RecordedCircle>().size(), 8u);
    EXPECT_EQ(c.all<ui::RecordedLine>().size(), 8u);
    // The two-decimal angle limits (4.71 for 3 pi/2) leave gaps of up to 0.0032 of the radius.
    EXPECT_EQ(open_ends(c, 0.03), "");
}

TEST(Tubes, RectangularTube) {
    // b 200, h 100, t 8, r 12: corner centres at (+-80, +-30).
    ui::RecordingCanvas c;
    draw_rectangular_tube(c, 0, 0, 200, 100, 8, 12);
    EXPECT_TRUE(has_arc(c, {-80, 30}, 12, 1.57, 3.14));
    EXPECT_TRUE(has_arc(c, {-80, 30}, 20, 1.57, 3.14));
    EXPECT_TRUE(has_line(c, {-80, 50}, {80, 50}));
    EXPECT_TRUE(has_line(c, {92, 30}, {92, -30}));
    EXPECT_TRUE(has_line(c, {80, -42}, {-80, -42}));
    EXPECT_TRUE(has_line(c, {-100, -30}, {-100, 30}));
    EXPECT_EQ(open_ends(c, 0.05), "");
}

}  // namespace
}  // namespace drawing
