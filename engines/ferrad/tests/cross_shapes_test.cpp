// Cruciform sections against hand calculation and their invariants.
#include <gtest/gtest.h>

#include <array>

#include "engines/ferrad/tests/built_up_fixture.h"

namespace engines::ferrad::testing {
namespace {

using FlagValues = std::array<int, 20>;

SectionParameters equal_plates(int code, double h, double tw) {
    SectionParameters p = built_up(code);
    p.h = h;
    p.tw = tw;
    return p;
}

SectionParameters two_plates(int code, double h, double tw, double b, double tf) {
    SectionParameters p = equal_plates(code, h, tw);
    p.b = b;
    p.tf = tf;
    return p;
}

// Welded I 40 x 20 x 1.6 x 1.0 (code 21, or the cross of it and tees, 10 or 30).
SectionParameters welded_i_40(int code, int k = 0) {
    SectionParameters p = built_up(code);
    p.h = 40;
    p.bf = 20;
    p.tf = 1.6;
    p.tw = 1.0;
    p.cross_stiffness = k;
    return p;
}

// Main I 40 x 20 x tf x 1.0; second I of depth 30, flanges 15 x 1.2, web 0.8.
SectionParameters two_welded_i(int code, int k, double tf = 1.6) {
    SectionParameters p = welded_i_40(code, k);
    p.tf = tf;
    p.b = 30;
    p.hf = 15;
    p.tf2 = 1.2;
    p.tw2 = 0.8;
    return p;
}

// h 20, t 1.
TEST(CrossOfEqualPlates, Properties) {
    const Computed c = compute(equal_plates(24, 20, 1));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Krzyzowy h/t = 200.0/10.0");
    EXPECT_EQ(value(s.A), 39.0);             // 2 * 20 * 1 - 1
    EXPECT_NEAR(value(s.Ix), 668.25, 1e-9);  // 20^3 / 12 + 1 * 19 / 12
    EXPECT_EQ(s.Iy, s.Ix);
    EXPECT_NEAR(value(s.IT), 13.0, 1e-12);   // 1 * (40 - 1) / 3
    EXPECT_NEAR(value(s.Wx), 66.825, 1e-9);  // Ix / 10
    EXPECT_EQ(value(s.alfapx), 1.25);
    EXPECT_EQ(value(s.alfapy), 1.25);
    // Plates meeting at the shear centre: no sectorial warping.
    EXPECT_EQ(value(s.Iomega), 0.0);
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 3, 1, 1, 3, 3, 4, 0, 1, 1, 3, 0, 0, 4, 4, 3, 6, 3, 0, 0}));
    ASSERT_EQ(c.state().walls.size(), 4u);
    for (const Wall& w : c.state().walls) {
        EXPECT_EQ(w.b, 9.5);  // (20 - 1) / 2
        EXPECT_EQ(w.kind, 2);
    }
    EXPECT_EQ(compute(equal_plates(4, 20, 1)).flag(3), 2);
}

// h 20, tw 1, b 12, tf 0.8.
TEST(CrossOfTwoPlates, Properties) {
    const Computed c = compute(two_plates(32, 20, 1, 12, 0.8));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Krzyzowy h/tw/b/tf= 200.0/10.0/120.0/8.0");
    EXPECT_NEAR(value(s.A), 28.8, 1e-12);       // 20 + 9.6 - 0.8
    EXPECT_NEAR(value(s.Ix), 667.136, 1e-9);    // 20^3 / 12 + 0.8^3 * 11 / 12
    EXPECT_NEAR(value(s.Iy), 116.8, 1e-9);      // 12^3 * 0.8 / 12 + 1 * 19.2 / 12
    EXPECT_NEAR(value(s.IT), 8.448, 1e-12);     // (19.2 + 0.512 * 12) / 3
    EXPECT_NEAR(value(s.Wy), 19.466667, 1e-6);  // Iy / 6
    EXPECT_EQ(value(s.Iomega), 0.0);
    EXPECT_EQ(value(s.bf), 12.0);
    ASSERT_EQ(c.state().walls.size(), 4u);
    EXPECT_NEAR(c.state().walls[0].b, 9.6, 1e-12);  // 10 - 0.4
    EXPECT_EQ(c.state().walls[0].t, 1.0);
    EXPECT_NEAR(c.state().walls[1].b, 5.5, 1e-12);  // 6 - 0.5
    EXPECT_EQ(c.state().walls[1].t, 0.8);
}

TEST(CrossOfTwoPlates, SquareCrossOfEqualThicknessIsTheEqualPlateCross) {
    const Computed two = compute(two_plates(24, 20, 1, 20, 1));
    const Computed equal = compute(equal_plates(24, 20, 1));
    const auto& s = two.props();
    const auto& e = equal.props();
    EXPECT_NEAR(value(s.A), value(e.A), 1e-12);
    EXPECT_NEAR(value(s.Ix), value(e.Ix), 1e-9);
    EXPECT_NEAR(value(s.Iy), value(e.Ix), 1e-9);
    EXPECT_NEAR(value(s.IT), value(e.IT), 1e-12);
    EXPECT_NEAR(value(s.Wx), value(e.Wx), 1e-9);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(two.state().walls[i].b, equal.state().walls[i].b);
}

struct TwoICase {
    const char* name;
    int k;
    double Ix, Iy;
};

class CrossOfTwoWeldedI : public ::testing::TestWithParam<TwoICase> {};

// hx = 36.8, hy = 27.6; A = 2 * 20 * 1.6 + 2 * 15 * 1.2 + 36.8 + 27.6 * 0.8 - 0.8 = 158.08.
TEST_P(CrossOfTwoWeldedI, Properties) {
    const TwoICase& k = GetParam();
    const Computed c = compute(two_welded_i(31, k.k));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title,
              "Krzyzowy z dwut. h/bf/b/hf/tf/tw/tf2/tw2 = 400.0/200.0/300.0/150.0/16.0/10.0/12.0/8.0");
    EXPECT_NEAR(value(s.A), 158.08, 1e-9);
    EXPECT_NEAR(value(s.Ix), k.Ix, 1e-4);
    EXPECT_NEAR(value(s.Iy), k.Iy, 1e-4);
    EXPECT_NEAR(value(s.Wx), 2 * k.Ix / 40, 1e-4);
    EXPECT_NEAR(value(s.Wy), 2 * k.Iy / 30, 1e-4);
    // 1.6 * 20^3 / 6 * 38.4^2 / 4 + 1.2 * 15^3 / 6 * 28.8^2 / 4 = 786432 + 139968
    EXPECT_NEAR(value(s.Iomega), 926400.0, 1e-6);
    // (2 * 20 * 1.6^3 + 2 * 15 * 1.2^3 + 36.8 + 26.6 * 0.8^3) / 3
    EXPECT_NEAR(value(s.IT), 88.699733, 1e-6);
    // Each from its own I: Wpl1 = 18.4^2 + 32 * 38.4, W1 = 2 * 27759.616 / 40;
    // Wpl2 = 13.8^2 * 0.8 + 18 * 28.8, W2 = 2 * 8870.9184 / 30.
    EXPECT_NEAR(value(s.alfapx), 1.0646188, 1e-7);
    EXPECT_NEAR(value(s.alfapy), 1.0670935, 1e-7);
    EXPECT_NEAR(value(s.hx), 18.4, 1e-12);  // half the clear web lengths
    EXPECT_NEAR(value(s.hy), 13.8, 1e-12);
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 1, 1, 1, 1, 1, 12, 1, 1, 2, 3, 3, 1, 2, 5, 3, 6, 3, 0, 0}));
    ASSERT_EQ(c.state().walls.size(), 12u);
    EXPECT_NEAR(c.state().walls[2].b, 18.4 - 0.4, 1e-12);  // main web from hx / 2 to ty / 2
    EXPECT_EQ(c.state().walls[5].role, 2);
    EXPECT_NEAR(c.state().walls[5].b, 13.8 - 0.5, 1e-12);
}

const TwoICase kTwoI[] = {
    // Each axis keeps its own I: 32 * 38.4^2 / 2 + 20 * 1.6^3 / 6 + 36.8^3 / 12 = 27759.616;
    // 18 * 28.8^2 / 2 + 15 * 1.2^3 / 6 + 0.8 * 27.6^3 / 12 = 8870.9184.
    {"OwnAxes", 1, 27759.616, 8870.9184},
    // Plus 1.2 * 15^3 / 6 + 26.6 * 0.8^3 / 12 = 676.1349 and 1.6 * 20^3 / 6 + 36 / 12 = 2136.3333.
    {"BothAxes", 2, 28435.750933, 11007.251733},
};

INSTANTIATE_TEST_SUITE_P(Cases, CrossOfTwoWeldedI, ::testing::ValuesIn(kTwoI),
                         [](const auto& info) { return std::string(info.param.name); });

// Main I 30 x 30 x 2 x 1; second I of depth 24 with flanges 20 x 1.5 and web 0.8, both sections
// counted (k = 2). Rectangles: main flanges x -15..15 at y 13..15 and -15..-13; main web
// x -0.5..0.5, y -13..13; second flanges x 10.5..12 and -12..-10.5, y -10..10; second web
// y -0.4..0.4 from x 0.5 to 10.5 each side. A = 120 + 26 + 60 + 16 = 222.
// Ix = 2 (30 * 2^3 / 12 + 60 * 14^2) + 26^3 / 12 + 2 * 1.5 * 20^3 / 12 + 2 * 10 * 0.8^3 / 12
//    = 23560 + 1464.6667 + 2000 + 0.8533 = 27025.52.
// Iy = 2 * 2 * 30^3 / 12 + 26 / 12 + 2 (20 * 1.5^3 / 12 + 30 * 11.25^2) + 2 (0.8 * 10^3 / 12 + 8 * 5.5^2)
//    = 9000 + 2.1667 + 7605 + 617.3333 = 17224.5.
// The main flanges reach x = 15, beyond the second section's flanges at 12: Wy = Iy / 15.
TEST(CrossOfTwoWeldedI, MainFlangesWiderThanTheSecondSection) {
    SectionParameters p = built_up(31);
    p.h = 30;
    p.bf = 30;
    p.tf = 2;
    p.tw = 1;
    p.b = 24;
    p.hf = 20;
    p.tf2 = 1.5;
    p.tw2 = 0.8;
    p.cross_stiffness = 2;
    const Computed c = compute(p);
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_NEAR(value(s.A), 222.0, 1e-9);
    EXPECT_NEAR(value(s.Ix), 27025.52, 1e-6);
    EXPECT_NEAR(value(s.Iy), 17224.5, 1e-6);
    EXPECT_NEAR(value(s.Wx), 1801.701333, 1e-6);  // Ix / 15
    EXPECT_NEAR(value(s.Wy), 1148.3, 1e-6);       // Iy / 15
    // Each section alone (k = 1): the second section's flanges at 12 bound Wy.
    p.cross_stiffness = 1;
    const Computed own = compute(p);
    EXPECT_NEAR(value(own.props().Wy), 2 * value(own.props().Iy) / 24, 1e-9);
}

TEST(CrossOfTwoWeldedI, ReserveAboutYFromTheSecondSectionAlone) {
    const Computed thin = compute(two_welded_i(11, 2, 1.2));
    const Computed thick = compute(two_welded_i(11, 2, 2.0));
    EXPECT_EQ(thin.flag(3), 2);
    EXPECT_NE(value(thin.props().alfapx), value(thick.props().alfapx));
    EXPECT_EQ(value(thin.props().alfapy), value(thick.props().alfapy));
}

TEST(CrossOfWeldedIAndTees, BothAxesAddTheTwoSecondMoments) {
    const Computed i = compute(welded_i_40(21));
    const Computed c = compute(welded_i_40(30, 2));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    const SectionProperties& si = i.props();
    // I: A 100.8, Ix 27759.616, Iy 2136.4 (1.6 * 20^3 / 6 + 36.8 / 12), IT 66.88, Iomega 786432.
    EXPECT_NEAR(value(s.Ix), value(si.Ix) + value(si.Iy), 1e-9);
    EXPECT_NEAR(value(s.Ix), 29896.016, 1e-6);
    EXPECT_EQ(s.Iy, s.Ix);
    EXPECT_NEAR(value(s.Wx), 1494.8008, 1e-6);  // 2 Ix / 40
    EXPECT_EQ(s.Wy, s.Wx);
    EXPECT_EQ(s.Wxmax, s.Wx);
    EXPECT_NEAR(value(s.A), 200.6, 1e-9);        // 2 * 100.8 - 1^2
    EXPECT_NEAR(value(s.IT), 133.426667, 1e-6);  // 2 * 66.88 - 1^4 / 3
    EXPECT_NEAR(value(s.Iomega), 1572864.0, 1e-6);
    EXPECT_EQ(s.alfapy, si.alfapx);
    EXPECT_NEAR(value(s.hx), 18.4, 1e-12);
    EXPECT_EQ(s.hy, s.hx);
    EXPECT_EQ(value(s.ty), 1.0);
    EXPECT_EQ(c.state().title, "Krzyzowy z dwut. h/bf/tf/tw = 400.0/200.0/16.0/10.0");
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 1, 1, 1, 1, 1, 12, 1, 1, 2, 3, 3, 1, 2, 5, 3, 6, 3, 0, 0}));
    const auto& walls = c.state().walls;
    ASSERT_EQ(walls.size(), 12u);
    // Web of the I from hx / 2 = 18.4 down to the face of the tees' webs; the tees' flanges at
    // x = -19.2 from 0.5 to 10; their webs from 18.4 to 0.5.
    EXPECT_NEAR(walls[2].b, 17.9, 1e-12);
    EXPECT_NEAR(walls[3].x1, -19.2, 1e-12);
    EXPECT_NEAR(walls[3].y1, 0.5, 1e-12);
    EXPECT_NEAR(walls[3].y2, 10.0, 1e-12);
    EXPECT_NEAR(walls[5].b, 17.9, 1e-12);
    EXPECT_EQ(walls[5].role, 2);
    EXPECT_EQ(walls[11].role, 1);
    EXPECT_NEAR(walls[9].y1, -19.2, 1e-12);
}

TEST(CrossOfWeldedIAndTees, OwnAxisOnlyReportsTheIAboutBoth) {
    const Computed i = compute(welded_i_40(21));
    const Computed c = compute(welded_i_40(10, 1));
    EXPECT_EQ(c.props().Ix, i.props().Ix);
    EXPECT_EQ(c.props().Iy, i.props().Ix);
    EXPECT_EQ(c.props().Wy, i.props().Wx);
    EXPECT_EQ(c.flag(3), 2);
}

// IPE 200 from DIPE.WAL: A 28.48, Ix 1943, Iy 142.4, IT 6.98, Iomega 12990, tw 0.56.
TEST(CrossOfRolledIAndTees, FromTheCatalogueProfile) {
    SectionParameters p = built_up_of_profile(29, 3, 2);
    p.cross_stiffness = 2;
    const Computed c = compute(p);
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Krzyzowy z IPE200");
    EXPECT_NEAR(value(s.A), 56.6464, 1e-9);     // 2 * 28.48 - 0.56^2
    EXPECT_NEAR(value(s.Ix), 2085.4, 1e-9);     // 1943 + 142.4
    EXPECT_NEAR(value(s.Wy), 208.54, 1e-9);     // 2 Ix / 20
    EXPECT_NEAR(value(s.IT), 13.927218, 1e-6);  // 2 * 6.98 - 0.56^4 / 3
    EXPECT_NEAR(value(s.Iomega), 25980.0, 1e-9);
    EXPECT_EQ(value(s.alfapy), 1.07);
    EXPECT_EQ(value(s.hx), 10.0);  // the rolled I's hx is its depth
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 2, 1, 1, 1, 1, 12, 1, 1, 2, 3, 3, 1, 2, 5, 3, 6, 3, 0, 1}));
    ASSERT_EQ(c.state().walls.size(), 12u);
    // The tees' flanges stand where the I's flange outstands were, turned by a quarter:
    // x = -(20 - 0.85) / 2, y from tw / 2 + r = 1.48 to 5.
    EXPECT_NEAR(c.state().walls[3].x1, -9.575, 1e-12);
    EXPECT_NEAR(c.state().walls[3].b, 3.52, 1e-12);
    p.welded_code = 9;
    EXPECT_EQ(compute(p).flag(3), 2);
}

}  // namespace
}  // namespace engines::ferrad::testing
