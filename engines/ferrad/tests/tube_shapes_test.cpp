// Round and rectangular tubes against hand calculation.
#include <gtest/gtest.h>

#include <array>

#include "engines/ferrad/tests/built_up_fixture.h"

namespace engines::ferrad::testing {
namespace {

SectionParameters round(int code, double D, double t) {
    SectionParameters p = built_up(code);
    p.D = D;
    p.t = t;
    return p;
}

SectionParameters rectangular(int code, double h, double bf, double t, double r) {
    SectionParameters p = built_up(code);
    p.h = h;
    p.bf = bf;
    p.tf = t;
    p.r = r;
    return p;
}

using FlagValues = std::array<int, 20>;

// D 16.83, t 0.5, d = 15.83 cm.
TEST(RoundTube, PropertiesWithoutAnyOtherFile) {
    const Computed c = compute(round(23, 16.83, 0.5));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Rura d/t = 168.3/5.0");
    EXPECT_NEAR(value(s.A), 25.6511, 1e-4);    // pi (16.83^2 - 15.83^2) / 4
    EXPECT_NEAR(value(s.Ix), 855.8456, 1e-4);  // pi (16.83^4 - 15.83^4) / 64
    EXPECT_EQ(s.Iy, s.Ix);
    EXPECT_NEAR(value(s.Wx), 101.7048, 1e-4);  // 2 I / D
    EXPECT_EQ(s.Wy, s.Wx);
    EXPECT_EQ(s.Wxmax, s.Wx);
    // Thin wall, 0.5 <= 0.1 * 16.33: pi * 16.33^3 * 0.5 / 4.
    EXPECT_NEAR(value(s.IT), 1710.0879, 1e-4);
    EXPECT_NEAR(value(s.Avx), 16.33, 1e-12);    // 2 (D - t) t
    EXPECT_NEAR(value(s.Ixw), 362.8919, 1e-4);  // 16.33^3 * 0.5 / 6
    // Plastic modulus (16.83^3 - 15.83^3) / 6 = 133.3761; (133.3761 + W) / (2 W).
    EXPECT_NEAR(value(s.alfapx), 1.155702, 1e-6);
    EXPECT_EQ(s.alfapy, s.alfapx);
    EXPECT_EQ(value(s.tmax), 0.5);
    EXPECT_EQ(value(s.ys), 0.0);
    EXPECT_EQ(value(s.rx), 0.0);
    for (auto member : {&SectionProperties::Iomega, &SectionProperties::tw, &SectionProperties::tf,
                        &SectionProperties::h, &SectionProperties::bf, &SectionProperties::tx,
                        &SectionProperties::hx, &SectionProperties::ty, &SectionProperties::hy,
                        &SectionProperties::deltayscw, &SectionProperties::box, &SectionProperties::boy})
        EXPECT_FALSE((s.*member).has_value());
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 5, 3, 0, 1, 1, 1, 0, 2, 2, 3, 0, 0, 5, 5, 3, 0, 3, 0, 0}));
    EXPECT_EQ(compute(round(3, 16.83, 0.5)).flag(3), 4);
}

struct TorsionCase {
    const char* name;
    double D, t, IT;
};

class RoundTubeTorsion : public ::testing::TestWithParam<TorsionCase> {};

TEST_P(RoundTubeTorsion, ThinWallUpToATenthOfTheMeanDiameter) {
    const TorsionCase& k = GetParam();
    const Computed c = compute(round(23, k.D, k.t));
    EXPECT_NEAR(value(c.props().IT), k.IT, 1e-4);
}

const TorsionCase kTorsion[] = {
    // 1 > 0.1 * 9: the polar moment 2 * pi (10^4 - 8^4) / 64.
    {"ThickWall", 10, 1, 579.6238},
    // 1 = 0.1 * 10 exactly: pi * 10^3 * 1 / 4.
    {"OnTheLimit", 11, 1, 785.3982},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoundTubeTorsion, ::testing::ValuesIn(kTorsion),
                         [](const auto& info) { return std::string(info.param.name); });

// h 20, bf 10, t 1, r 1.5: rm = 2, ah = 15, ab = 5, s = pi.
TEST(RectangularTube, RoundedCornersInTheMidLineModel) {
    const Computed c = compute(rectangular(25, 20, 10, 1, 1.5));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Rura h/b/t/r = 200.0/100.0/10.0/15.0");
    EXPECT_NEAR(value(s.A), 52.5664, 1e-4);  // 2 * 1 * (15 + 5 + 2 pi)
    // 2 * 1 * [15^3 / 12 + 5 (7.5 + 2)^2 + 2 pi (7.5 + 0.637 * 2)^2 + 0.149 * 8]
    EXPECT_NEAR(value(s.Ix), 2434.7819, 1e-3);
    // 2 * 1 * [5^3 / 12 + 15 (2.5 + 2)^2 + 2 pi (2.5 + 1.274)^2 + 1.192]
    EXPECT_NEAR(value(s.Iy), 809.7011, 1e-3);
    EXPECT_NEAR(value(s.Wx), 243.4782, 1e-3);  // Ix / 10
    EXPECT_NEAR(value(s.Wy), 161.9402, 1e-3);  // Iy / 5
    // Am = 4 pi + (4 + 5) * 15 + 2 * 5 * 2 = 167.5664; IT = 2 Am^2 / (15 + 5 + 2 pi).
    EXPECT_NEAR(value(s.IT), 2136.6123, 1e-3);
    EXPECT_EQ(value(s.Iomega), 0.0);
    EXPECT_EQ(value(s.tw), 1.0);
    EXPECT_EQ(value(s.box), 9.0);
    EXPECT_EQ(value(s.boy), 19.0);
    EXPECT_EQ(value(s.Avx), 38.0);  // 2 (20 - 1) 1
    // Ar = pi (2.5^2 - 1.5^2) = 4 pi, zr = 4 (2.5^3 - 1.5^3) / (3 pi * 4) = 1.299765;
    // Wplx = (zr + 7.5) 4 pi + 2 * 7.5^2 + 19 * 5 = 318.0811.
    EXPECT_NEAR(value(s.alfapx), 1.153202, 1e-6);
    // Wply = (zr + 2.5) 4 pi + 2 * 2.5^2 + 9 * 15 = 195.2493.
    EXPECT_NEAR(value(s.alfapy), 1.102844, 1e-6);
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 4, 3, 1, 1, 1, 4, 1, 2, 2, 3, 3, 0, 5, 5, 3, 3, 3, 0, 0}));
    ASSERT_EQ(c.state().walls.size(), 4u);
    EXPECT_EQ(c.state().walls[0].b, 10.0);  // the outer width, not the length between the ends
    EXPECT_EQ(c.state().walls[1].b, 20.0);
    EXPECT_EQ(c.state().walls[1].role, 1);
    EXPECT_EQ(c.state().walls[0].role, 2);
}

// RHS 200 x 100 x 6 with the inner corner radius 6 mm (outer 12 mm), cold formed: t = 0.6,
// rm = 0.3 + 0.6 = 0.9, ah = 20 - 0.6 - 1.8 = 17.6, ab = 10 - 0.6 - 1.8 = 7.6, s = pi 0.9 / 2.
TEST(RectangularTube, Rhs200x100x6) {
    const Computed c = compute(rectangular(25, 20, 10, 0.6, 0.6));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    // 2 * 0.6 (17.6 + 7.6 + pi 0.9) = 33.6329, the exact area of the rounded outline.
    EXPECT_NEAR(value(s.A), 33.6329, 1e-4);
    // Ix = 1.2 [17.6^3 / 12 + 7.6 * 9.7^2 + 2 s (8.8 + 0.5733)^2 + 0.149 * 0.9^3]
    //    = 1.2 (454.3147 + 715.0840 + 248.4148 + 0.1086) = 1701.5065
    EXPECT_NEAR(value(s.Ix), 1701.5065, 1e-3);
    // Iy = 1.2 [7.6^3 / 12 + 17.6 * 4.7^2 + 2 s (3.8 + 0.5733)^2 + 0.1086]
    //    = 1.2 (36.5813 + 388.7840 + 54.0768 + 0.1086) = 575.4609
    EXPECT_NEAR(value(s.Iy), 575.4609, 1e-3);
    // The solid outline (outer 200 x 100 with 12 mm corners less inner 188 x 88 with 6 mm
    // corners) gives 1703.31 and 576.91 cm4: the mid-line model stays within 0.3 %.
    EXPECT_NEAR(value(s.Ix), 1703.31, 0.003 * 1703.31);
    EXPECT_NEAR(value(s.Iy), 576.91, 0.003 * 576.91);
    EXPECT_NEAR(value(s.Wx), 170.1506, 1e-3);  // Ix / 10
    EXPECT_NEAR(value(s.Wy), 115.0922, 1e-3);  // Iy / 5
    // Closed section: IT = 4 Am^2 t / perimeter of the centre line, with
    // Am = 19.4 * 9.4 - (4 - pi) 0.9^2 = 181.6647 and perimeter 2 (17.6 + 7.6) + 2 pi 0.9 = 56.0549:
    // IT = 4 * 181.6647^2 * 0.6 / 56.0549 = 1412.990.
    EXPECT_NEAR(value(s.IT), 1412.990, 1e-3);
}

TEST(RectangularTube, SharpCornersAndWeldingStresses) {
    // r = 0: Ar = pi t^2 and zr = 4 t / (3 pi) with t = 1: Wplx = (0.424413 + 9) pi + 2 * 81 + 19 * 8.
    const Computed c = compute(rectangular(5, 20, 10, 1, 0));
    ASSERT_EQ(c.status, "0");
    EXPECT_NEAR(value(c.props().alfapx), 1.138953, 1e-6);
    EXPECT_EQ(c.flag(3), 4);
    const Computed without = compute(rectangular(25, 20, 10, 1, 0));
    EXPECT_EQ(without.flag(3), 3);
    EXPECT_EQ(without.props().alfapx, c.props().alfapx);
    EXPECT_EQ(without.props().IT, c.props().IT);
}

TEST(RectangularTube, SquareTubeBendsAlikeAboutBothAxes) {
    const Computed c = compute(rectangular(25, 15, 15, 0.8, 1.2));
    EXPECT_NEAR(value(c.props().Ix), value(c.props().Iy), 1e-9);
    EXPECT_NEAR(value(c.props().alfapx), value(c.props().alfapy), 1e-12);
}

}  // namespace
}  // namespace engines::ferrad::testing
