// Box sections of plates and of rolled profiles against hand calculation.
// Fixture profiles: UPN 200 (Cnor.WAL record 2: h 20, bf 7.5, tw 0.85, tf 1.15, r 1.15, A 32.2,
// I about the axis parallel to the web 148, about the axis of symmetry 1910, e 2.01) and IPE 200
// (DIPE.WAL record 2: h 20, bf 10, tw 0.56, tf 0.85, r 1.2, A 28.48, Ix 1943, Iy 142.4).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engines/ferrad/tests/built_up_fixture.h"

namespace engines::ferrad::testing {
namespace {

using FlagValues = std::array<int, 20>;

SectionParameters plate_box(int code, double h, double bf, double tf, double b, double tw) {
    SectionParameters p = built_up(code);
    p.h = h;
    p.bf = bf;
    p.tf = tf;
    p.b = b;
    p.tw = tw;
    return p;
}

SectionParameters profile_box(int code, double box, double b, double t) {
    const bool i_sections = code % 20 == 15;
    SectionParameters p = built_up_of_profile(code, i_sections ? 3 : 1, 2);
    p.box = box;
    p.b = b;
    p.t = t;
    return p;
}

// Four equal plates 28 x 1: flange plates 28 wide between webs 1 thick, 30 across them.
TEST(PlateBox, SquareBoxOfEqualWalls) {
    const Computed c = compute(plate_box(27, 30, 28, 1, 30, 1));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Skrzynkowy h/bf/b/tf/tw = 300.0/280.0/300.0/10.0/10.0");
    EXPECT_NEAR(value(s.A), 112.0, 1e-12);  // 2 (28 + 28)
    // Ix = 28^3 / 6 + 28 * 29^2 / 2 = Iy = 28^3 / 6 + 28 * 29^2 / 2 = 15432.667
    EXPECT_NEAR(value(s.Ix), 15432.666667, 1e-6);
    EXPECT_NEAR(value(s.Iy), value(s.Ix), 1e-9);
    EXPECT_NEAR(value(s.IT), 24389.0, 1e-6);      // 2 (29 * 29)^2 / (29 + 29)
    EXPECT_NEAR(value(s.Wx), 1028.844444, 1e-6);  // Ix / 15
    // The webs' outer faces at 15 lie beyond the flange plates' edges at 14: Wy = Iy / 15.
    EXPECT_NEAR(value(s.Wy), 1028.844444, 1e-6);
    // Wpl = 2 * 14^2 + 28 * 29 = 1204, Wx = Ix / 15.
    EXPECT_NEAR(value(s.alfapx), 1.0851225, 1e-7);
    EXPECT_EQ(value(s.hx), 28.0);
    EXPECT_EQ(value(s.box), 29.0);
    EXPECT_EQ(value(s.boy), 29.0);
    EXPECT_EQ(value(s.Avx), 56.0);  // 2 (30 - 2) 1
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 6, 3, 1, 1, 1, 4, 1, 2, 2, 3, 3, 1, 2, 5, 3, 3, 3, 0, 0}));
    ASSERT_EQ(c.state().walls.size(), 4u);
    for (const Wall& w : c.state().walls) EXPECT_EQ(w.b, 28.0);
    EXPECT_EQ(compute(plate_box(7, 30, 28, 1, 30, 1)).flag(3), 4);
}

// Flange plates 40 wide over webs 30 apart: the overhangs get no walls, hy is the plate width.
TEST(PlateBox, OverhangingFlangePlates) {
    const Computed c = compute(plate_box(27, 30, 40, 1, 30, 1));
    ASSERT_EQ(c.status, "0");
    EXPECT_EQ(value(c.props().hy), 40.0);
    ASSERT_EQ(c.state().walls.size(), 4u);
    EXPECT_EQ(c.state().walls[0].b, 28.0);  // between the webs only
}

TEST(BoxOfTwoChannels, FlangesToeToToe) {
    const Computed c = compute(built_up_of_profile(28, 1, 2));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Skrzynkowy z C200");
    EXPECT_EQ(value(s.bf), 15.0);  // the two flanges end to end
    EXPECT_NEAR(value(s.A), 64.4, 1e-12);
    EXPECT_EQ(value(s.Ix), 3820.0);              // 2 * 1910
    EXPECT_NEAR(value(s.Iy), 2237.02244, 1e-5);  // 2 (148 + 32.2 (7.5 - 2.01)^2)
    EXPECT_NEAR(value(s.Wx), 382.0, 1e-12);
    EXPECT_NEAR(value(s.Wy), 298.269659, 1e-6);  // Iy / 7.5
    EXPECT_EQ(value(s.hx), 20.0);
    EXPECT_NEAR(value(s.box), 14.15, 1e-12);
    // Wpl = 2 (10 - 1.15)^2 0.85 + 15 * 1.15 * 18.85 = 458.3121
    EXPECT_NEAR(value(s.alfapx), 1.0998832, 1e-7);
    // Top and bottom between the ends of the root radii: a = (15 - 1.7 - 2.3) / 2 = 5.5;
    // webs at 5.5 + 1.15 + 0.425 = 7.075, c = (20 - 2.3 - 2.3) / 2 = 7.7.
    const auto& walls = c.state().walls;
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_NEAR(walls[0].b, 11.0, 1e-12);
    EXPECT_NEAR(walls[0].y1, 9.425, 1e-12);
    EXPECT_NEAR(walls[1].x1, -7.075, 1e-12);
    EXPECT_NEAR(walls[1].b, 15.4, 1e-12);
    EXPECT_EQ(c.flag(17), 3);
}

struct WallCountCase {
    const char* name;
    int code;
    double box, b;
    size_t walls;
    double web_x;  // the right web wall
};

class BoxOfProfilesAndPlates : public ::testing::TestWithParam<WallCountCase> {};

TEST_P(BoxOfProfilesAndPlates, WallCount) {
    const WallCountCase& k = GetParam();
    const Computed c = compute(profile_box(k.code, k.box, k.b, 1.0));
    ASSERT_EQ(c.status, "0");
    EXPECT_EQ(c.state().walls.size(), k.walls);
    EXPECT_EQ(c.flag(7), static_cast<int>(k.walls));
    EXPECT_NEAR(c.state().walls[2].x1, k.web_x, 1e-12);
}

const WallCountCase kWallCounts[] = {
    // Back to back: plates as wide as the pair, 2 * 7.5 + 10 = 25, cover the flanges flush; narrower
    // ones leave flange outstands, wider ones stand out themselves (walls 5 to 8 either way), but
    // not by 0.01 or less.
    {"ChannelsBackToBackFlushPlates", 34, 10, 25, 4, 5.425},  // webs at box / 2 + tw / 2
    {"ChannelsBackToBackNarrowPlates", 34, 10, 24.9, 8, 5.425},
    {"ChannelsBackToBackWidePlates", 34, 10, 25.1, 8, 5.425},
    {"ChannelsBackToBackBarelyWiderPlates", 14, 10, 25.015, 4, 5.425},
    // Channels flanges inward: the pair is box = 30 wide across the webs' backs; plates wider than it
    // stand out past the webs (walls 9 to 12, after the flange outstands), but not by 0.01 or less.
    {"ChannelsInward", 33, 30, 30, 8, 14.575},  // webs at box / 2 - tw / 2
    {"ChannelsInwardWidePlates", 13, 30, 30.1, 12, 14.575},
    {"ChannelsInwardBarelyWiderPlates", 33, 30, 30.015, 8, 14.575},
    // Two I sections: the pair box + bf = 30 wide.
    {"ISectionsFlushPlates", 35, 20, 30, 8, 10.0},  // webs at box / 2
    {"ISectionsNarrowPlates", 35, 20, 29.9, 12, 10.0},
    {"ISectionsWidePlates", 15, 20, 34, 12, 10.0},
};

INSTANTIATE_TEST_SUITE_P(Cases, BoxOfProfilesAndPlates, ::testing::ValuesIn(kWallCounts),
                         [](const auto& info) { return std::string(info.param.name); });

// Back to back, box 10, plates 30 x 1.2: d = 5 + 2.01.
TEST(BoxOfProfilesAndPlates, ChannelsBackToBack) {
    const Computed c = compute(profile_box(34, 10, 30, 1.2));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Skrzynk.][ C200x100.0 300.0x12.0");
    EXPECT_NEAR(value(s.A), 136.4, 1e-12);        // 2 * 32.2 + 2 * 30 * 1.2
    EXPECT_NEAR(value(s.Iy), 8860.62244, 1e-5);   // 2 (148 + 32.2 * 7.01^2) + 30^3 * 1.2 / 6
    EXPECT_NEAR(value(s.Ix), 11909.92, 1e-6);     // 2 * 1910 + 2 * 30 * 1.2 * 10.6^2
    EXPECT_NEAR(value(s.Wx), 1063.385714, 1e-6);  // Ix / (10 + 1.2)
    // The plates reach 15 from the axis, beyond the flange tips at 5 + 7.5: Wy = Iy / 15.
    EXPECT_NEAR(value(s.Wy), 590.708163, 1e-6);
    EXPECT_NEAR(value(s.box), 10.85, 1e-12);  // box + tw
    EXPECT_EQ(value(s.boy), 20.0);
    EXPECT_EQ(value(s.hy), 30.0);  // b > 2 * 7.5 + 10
    // The plate is thicker than the flange and wider than box + 2 tw + 2 r = 14: tf governs.
    EXPECT_EQ(value(s.ty), 1.15);
    // Eight walls: the plates run 15 - 12.5 = 2.5 past the flange tips.
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 6, 3, 1, 1, 1, 8, 1, 2, 2, 3, 3, 1, 2, 5, 3, 3, 3, 0, 0}));
}

// UPN 200 with their flanges inward, the webs' outer faces 30 apart, plates 28 x 1: the channel
// centroids d = 15 - 2.01 = 12.99 from the axis of symmetry.
TEST(BoxOfProfilesAndPlates, ChannelsInward) {
    const Computed c = compute(profile_box(33, 30, 28, 1));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Skrzynk.[] C200x300.0 280.0x10.0");
    EXPECT_NEAR(value(s.A), 120.4, 1e-12);  // 2 * 32.2 + 2 * 28 * 1
    // The channels about their axis of symmetry and the plates' centres 10.5 from it (their own
    // second moments left out): 2 * 1910 + 2 * 28 * 10.5^2 = 3820 + 6174.
    EXPECT_NEAR(value(s.Ix), 9994.0, 1e-9);
    // 2 (148 + 32.2 * 12.99^2) + 28^3 * 1 / 6 = 11162.8625 + 3658.6667
    EXPECT_NEAR(value(s.Iy), 14821.529107, 1e-6);
    EXPECT_NEAR(value(s.Wx), 908.545455, 1e-6);  // Ix / (10 + 1)
    EXPECT_NEAR(value(s.Wy), 988.101940, 1e-6);  // Iy / 15, the webs' outer faces
    // The plate reaches the webs (28 >= 30 - 1.7 - 2.3): tp = t = 1; one cell of the web centre
    // lines' distance w = 29.15 and depth 20: IT = 2 (29.15 * 20)^2 / (20 / 0.85 + 29.15 / 1).
    EXPECT_NEAR(value(s.IT), 12904.054492, 1e-5);
    EXPECT_EQ(value(s.ty), 1.0);
    EXPECT_EQ(value(s.hy), 30.0);             // b <= box
    EXPECT_NEAR(value(s.box), 29.15, 1e-12);  // box - tw
    // Plates 34 wide stand out beyond the webs: 2 (148 + 32.2 * 12.99^2) + 34^3 / 6 = 17713.5291,
    // Wy = Iy / 17.
    const Computed wide = compute(profile_box(33, 30, 34, 1));
    EXPECT_NEAR(value(wide.props().Iy), 17713.529107, 1e-6);
    EXPECT_NEAR(value(wide.props().Wy), 1041.972300, 1e-6);
}

// Two IPE 200 at 20 between the web centre lines, plates 30 x 1.
TEST(BoxOfProfilesAndPlates, ISections) {
    const Computed c = compute(profile_box(15, 20, 30, 1));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Skrzynk.II IPE200x200.0 300.0x10.0");
    EXPECT_NEAR(value(s.Iy), 10480.8, 1e-6);  // 2 (142.4 + 28.48 * 10^2) + 30^3 / 6
    EXPECT_NEAR(value(s.Ix), 10501.0, 1e-6);  // 2 * 1943 + 2 * 30 * 10.5^2
    EXPECT_NEAR(value(s.A), 116.96, 1e-12);
    EXPECT_NEAR(value(s.Wy), 698.72, 1e-6);      // Iy / (10 + 5)
    EXPECT_NEAR(value(s.Wx), 954.636364, 1e-6);  // Ix / 11
    // tp = tf = 0.85 (t > tf); plates as wide as the pair: p = 10 + 10 - 1.2 - 0.28 = 18.52;
    // IT = 2 (20 * 20)^2 / (20 / 0.56 + 2 * 18.52 / 0.85).
    EXPECT_NEAR(value(s.IT), 4035.779389, 1e-6);
    EXPECT_EQ(value(s.box), 20.0);
    EXPECT_EQ(value(s.hy), 30.0);
    EXPECT_EQ(c.flag(3), 4);
}

// Channels inward with plates 14 wide: the flange tips at box / 2 - bf = 7.5 lie beyond the plate
// edge, so each outstand is the least 0.01 wide and points towards its free edge.
TEST(BoxOfProfilesAndPlates, OutstandPastThePlateEdge) {
    const Computed c = compute(profile_box(33, 30, 14, 1));
    ASSERT_EQ(c.status, "0");
    const Wall& upper_left = c.state().walls[4];
    EXPECT_NEAR(upper_left.b, 0.01, 1e-9);
    EXPECT_NEAR(upper_left.x1, -7.51, 1e-12);
    EXPECT_NEAR(upper_left.x2, -7.5, 1e-12);
    EXPECT_NEAR(upper_left.y1, 10 - 0.575, 1e-12);
    EXPECT_EQ(upper_left.kind, 2);
    // Plates wide enough: the outstand runs from the end of the root radius, (30 - 1.7 - 2.3) / 2.
    const Computed wide = compute(profile_box(33, 30, 30, 1));
    EXPECT_NEAR(wide.state().walls[4].x1, -13.0, 1e-12);
    EXPECT_NEAR(wide.state().walls[4].b, 5.5, 1e-12);
}

// The cover plate's wall (walls 1 and 4) is the panel that can buckle: between the faces of the webs
// that carry the plate (two I sections: box - tw apart; channels back to back: their backs, box
// apart; channels flanges inward: the webs' inner faces, box - 2 tw apart), never wider than the
// plate, and as thick as the plate, so a plate thicker than the flanges sets tmax. Torsion keeps
// the thinner of plate and flange (ty).
struct PlateWallCase {
    const char* name;
    int code;
    double box, b, t;
    double half_length;  // of walls 1 and 4
    double tmax, ty;
};

class CoverPlateWall : public ::testing::TestWithParam<PlateWallCase> {};

TEST_P(CoverPlateWall, IsThePanelBetweenTheWebs) {
    const PlateWallCase& k = GetParam();
    const Computed c = compute(profile_box(k.code, k.box, k.b, k.t));
    ASSERT_EQ(c.status, "0");
    const auto& walls = c.state().walls;
    ASSERT_GE(walls.size(), 4u);
    for (const size_t i : {size_t{0}, size_t{3}}) {
        SCOPED_TRACE("wall " + std::to_string(i + 1));
        EXPECT_NEAR(walls[i].x1, -k.half_length, 1e-12);
        EXPECT_NEAR(walls[i].x2, k.half_length, 1e-12);
        EXPECT_NEAR(walls[i].b, 2 * k.half_length, 1e-12);
        EXPECT_EQ(walls[i].t, k.t);
        EXPECT_EQ(walls[i].kind, 1);
        EXPECT_NEAR(std::abs(walls[i].y1), 10 + k.t / 2, 1e-12);  // h / 2 + t / 2
    }
    EXPECT_EQ(value(c.props().tmax), k.tmax);
    EXPECT_EQ(value(c.props().ty), k.ty);
}

const PlateWallCase kPlateWalls[] = {
    // UPN 200 back to back 10 apart, plates 24 x 2: the panel between the webs' backs, 10; the
    // plate (2) is thicker than the flange (1.15).
    {"ChannelsBackToBackThickPlates", 14, 10, 24, 2, 5, 2.0, 1.15},
    // Plates 30 wide, wider than the pair (25): still the 10 between the webs.
    {"ChannelsBackToBackWidePlates", 34, 10, 30, 1.2, 5, 1.2, 1.15},
    // Thin plates flush with the flange tips (25): the table has no wall of the flanges, whose
    // 1.15 is still the thickest part (tmax), not the webs' 0.85.
    {"ChannelsBackToBackFlushThinPlates", 34, 10, 25, 0.5, 5, 1.15, 0.5},
    // A plate 8 wide, narrower than the webs' distance, is the panel itself.
    {"ChannelsBackToBackPlatesBetweenTheWebs", 34, 10, 8, 1, 4, 1.15, 1.0},
    // Back to back (box 0) under plates 15 x 1 flush with the flange tips: no panel between the
    // webs; the flanges (1.15) the thickest walls, the plate thinner than them.
    {"ChannelsBackToBackTouching", 34, 0, 15, 1, 0, 1.15, 1.0},
    // UPN 200 flanges inward, webs' outer faces 25 apart, plates 15 x 2 narrower than the webs'
    // inner faces (25 - 2 * 0.85 = 23.3 apart): the plate, 15.
    {"ChannelsInwardNarrowThickPlates", 13, 25, 15, 2, 7.5, 2.0, 1.15},
    // Plates 34 wide over a box 30 wide: between the webs' inner faces, 30 - 1.7 = 28.3; tp = t.
    {"ChannelsInwardPlatesWiderThanTheBox", 33, 30, 34, 1, 14.15, 1.15, 1.0},
    // Plates as wide as the box, 20 x 0.45: 20 - 1.7 = 18.3, not the box's 20.
    {"ChannelsInwardPlatesAsWideAsTheBox", 33, 20, 20, 0.45, 9.15, 1.15, 0.45},
    // Two IPE 200 20 apart (web centre lines), plates 30 x 1 (as wide as the pair): between the
    // webs' faces, 20 - 0.56 = 19.44; ty the flange's 0.85.
    {"ISectionsPlatesAsWideAsThePair", 35, 20, 30, 1, 9.72, 1.0, 0.85},
    // Plates 10 x 0.5, narrower than the webs' distance: the plate; the flanges (0.85) stay the
    // thickest walls.
    {"ISectionsNarrowThinPlates", 15, 20, 10, 0.5, 5, 0.85, 0.5},
};

INSTANTIATE_TEST_SUITE_P(Cases, CoverPlateWall, ::testing::ValuesIn(kPlateWalls),
                         [](const auto& info) { return std::string(info.param.name); });

// Channels back to back may touch (box 0, the gap between the webs' backs closed); the other pairs
// have no cell then: channels inward need box > 2 tw, I sections box > tw (their webs would overlap).
TEST(ProfileBox, OnlyChannelsBackToBackMayTouch) {
    EXPECT_EQ(compute(profile_box(34, 0, 15, 1)).status, "0");
    EXPECT_EQ(compute(profile_box(34, -1, 15, 1)).status,
              "26 NIEPOPRAWNY WYMIAR PRZEKROJU box W FERRAD.EXE!");
    for (const int code : {13, 35}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(compute(profile_box(code, 0, 15, 1)).status,
                  "26 NIEPOPRAWNY WYMIAR PRZEKROJU box W FERRAD.EXE!");
    }
}

// A plate that runs past the outer flange tips stands out there: an outstand wall of its own from
// the tip to the plate's edge, at the plate's mid-plane and as thick as the plate (kind 2), after
// the flange outstands the pair keeps (upper left, upper right, lower left, lower right).
struct PlateOutstandCase {
    const char* name;
    int code;
    double box, b, t;
    size_t first;      // the first of the four outstand walls
    double tip, edge;  // x of the flange tip and of the plate's edge
};

class PlateOutstand : public ::testing::TestWithParam<PlateOutstandCase> {};

TEST_P(PlateOutstand, FromTheFlangeTipToThePlateEdge) {
    const PlateOutstandCase& k = GetParam();
    const Computed c = compute(profile_box(k.code, k.box, k.b, k.t));
    ASSERT_EQ(c.status, "0");
    const auto& walls = c.state().walls;
    ASSERT_EQ(walls.size(), k.first + 4);
    const double y = 10 + k.t / 2;  // h / 2 + t / 2
    const double ends[4][3] = {
        {-k.tip, -k.edge, y}, {k.tip, k.edge, y}, {-k.tip, -k.edge, -y}, {k.tip, k.edge, -y}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("wall " + std::to_string(k.first + i + 1));
        const Wall& w = walls[k.first + i];
        EXPECT_NEAR(w.x1, ends[i][0], 1e-12);
        EXPECT_NEAR(w.x2, ends[i][1], 1e-12);
        EXPECT_NEAR(w.y1, ends[i][2], 1e-12);
        EXPECT_NEAR(w.y2, ends[i][2], 1e-12);
        EXPECT_NEAR(w.b, k.edge - k.tip, 1e-12);
        EXPECT_EQ(w.t, k.t);
        EXPECT_EQ(w.kind, 2);
        EXPECT_EQ(w.role, 0);
    }
}

const PlateOutstandCase kPlateOutstands[] = {
    // UPN 200 back to back 10 apart: flange tips at 5 + 7.5 = 12.5, plates 30 x 1.2 to 15; walls 1
    // to 4 and the plates' outstands.
    {"ChannelsBackToBack", 34, 10, 30, 1.2, 4, 12.5, 15},
    // Two IPE 200 20 apart: outer flange tips at 10 + 5 = 15, plates 34 x 1 to 17; after the inner
    // flange outstands (walls 5 to 8).
    {"ISections", 15, 20, 34, 1, 8, 15, 17},
    // UPN 200 flanges inward, the webs' backs 30 apart, plates 34 x 1 to 17: past the webs' backs at
    // 15, after the inward flanges' outstands (walls 5 to 8).
    {"ChannelsInward", 33, 30, 34, 1, 8, 15, 17},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlateOutstand, ::testing::ValuesIn(kPlateOutstands),
                         [](const auto& info) { return std::string(info.param.name); });

// Two I sections side by side touch at their flange tips when the web centre lines are bf apart
// (IPE 200: bf 10); closer, their flanges overlap (their material counted twice, the flange walls
// running across the axis), as a damaged section file may give: refused naming the spacing, the
// flange width and the line of qvsys.web. The least spacing is bf taken to the step of 0.01 mm,
// the bound the main window refuses below too (app/tests/built_up_spacing_test.cpp): 99.99 and
// 99.995 mm are refused on both sides, 100 mm taken (99.995 was taken here, short of bf by less
// than a step, while the window refused it; 99.9 before that, when the file kept two decimals).
struct SpacingCase {
    const char* name;
    double box;
    const char* status;
};

class ISectionsSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(ISectionsSpacing, OverlappingFlangesAreRefused) {
    const SpacingCase& k = GetParam();
    for (const int code : {15, 35}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(compute(profile_box(code, k.box, 10, 1)).status, k.status);
    }
}

const SpacingCase kSpacings[] = {
    {"WebsOnOneAnother", 0.56,
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=0.56 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA SIEBIE) "
     "W "
     "PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!"},
    {"WebsApart", 6,
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=6 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA SIEBIE) W "
     "PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!"},
    {"TwoTenthsOfAMillimetre", 9.98,
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=9.98 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA SIEBIE) "
     "W "
     "PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!"},
    {"ATenthOfAMillimetre", 9.99,
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=9.99 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA SIEBIE) "
     "W PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!"},
    {"OneStepOfTheWindow", 9.999,
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=9.999 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA "
     "SIEBIE) "
     "W PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!"},
    {"HalfAStep", 9.9995,
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=9.9995 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA "
     "SIEBIE) W PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!"},
    {"FlangeTipsTouching", 10, "0"},
    {"Apart", 10.5, "0"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ISectionsSpacing, ::testing::ValuesIn(kSpacings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::ferrad::testing
