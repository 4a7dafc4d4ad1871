// Welded I sections, the welded tee and the welded channel, against hand calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engines/ferrad/tests/built_up_fixture.h"

namespace engines::ferrad::testing {
namespace {

// A shape of two flanges and a web: I, tee or channel by its code.
SectionParameters welded_i(int code, double h, double bf, double tf, double tw) {
    SectionParameters p = built_up(code);
    p.h = h;
    p.bf = bf;
    p.tf = tf;
    p.tw = tw;
    return p;
}

SectionParameters unequal_i(double h, double bf, double tf, double tw, double bf2, double tf2) {
    SectionParameters p = welded_i(22, h, bf, tf, tw);
    p.bf2 = bf2;
    p.tf2 = tf2;
    return p;
}

using FlagValues = std::array<int, 20>;

// h 50, bf 25, tf 1.6, tw 1.0 cm; hx = 50 - 2 * 1.6 = 46.8, flange mid-planes at +-24.2.
TEST(WeldedI, EqualFlangesWithoutWeldingStresses) {
    const Computed c = compute(welded_i(21, 50, 25, 1.6, 1.0));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Dwuteownik h/bf/tf/tw = 500.0/250.0/16.0/10.0");
    EXPECT_NEAR(value(s.A), 126.8, 1e-9);  // 2 * 25 * 1.6 + 46.8 * 1.0
    EXPECT_NEAR(value(s.Avx), 46.8, 1e-9);
    EXPECT_NEAR(value(s.Avy), 80.0, 1e-9);
    // 2 (25 * 1.6^3 / 12 + 25 * 1.6 * 24.2^2) + 1.0 * 46.8^3 / 12 = 2 (8.5333 + 23425.6) + 8541.8640
    EXPECT_NEAR(value(s.Ix), 55410.2027, 1e-3);
    EXPECT_NEAR(value(s.Iy), 4170.5667, 1e-3);  // 2 * 1.6 * 25^3 / 12 + 46.8 * 1^3 / 12
    EXPECT_NEAR(value(s.Wx), 2216.4081, 1e-3);  // Ix / 25
    EXPECT_NEAR(value(s.Wxmax), 2216.4081, 1e-3);
    EXPECT_NEAR(value(s.Wy), 333.6453, 1e-3);  // 2 Iy / 25
    EXPECT_NEAR(value(s.IT), 83.8667, 1e-3);   // (2 * 25 * 1.6^3 + 46.8 * 1^3) / 3
    // Doubly symmetric: the shear centre is the centroid and Iomega = I1 hs^2 / 2 with
    // I1 = 1.6 * 25^3 / 12 = 2083.333 and hs = 48.4.
    EXPECT_NEAR(value(s.ys), 0.0, 1e-9);
    EXPECT_NEAR(value(s.rx), 0.0, 1e-9);
    EXPECT_NEAR(value(s.Iomega), 2440166.667, 1e-2);
    EXPECT_NEAR(value(s.deltayscw), 0.0, 1e-9);
    // Plastic modulus 2 * 25 * 1.6 * 24.2 + 1.0 * 46.8^2 / 4 = 2483.56; (2483.56 + Wx) / (2 Wx).
    EXPECT_NEAR(value(s.alfapx), 1.06027, 1e-5);
    EXPECT_EQ(value(s.alfapy), 1.25);
    EXPECT_EQ(value(s.hx), 46.8);
    EXPECT_EQ(value(s.hy), 25.0);  // equal flanges: the second one
    EXPECT_EQ(value(s.tmax), 1.6);
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 1, 1, 1, 1, 2, 5, 1, 1, 2, 3, 1, 1, 2, 4, 3, 1, 3, 0, 0}));
    ASSERT_EQ(c.state().walls.size(), 5u);
    const Wall& flange = c.state().walls[0];
    EXPECT_EQ(flange.y1, 24.2);
    EXPECT_NEAR(flange.b, 12.0, 1e-12);  // (25 - 1) / 2
    const Wall& web = c.state().walls[2];
    EXPECT_NEAR(web.y1, 23.4, 1e-12);
    EXPECT_NEAR(web.b, 46.8, 1e-12);
    EXPECT_EQ(web.kind, 1);
    EXPECT_EQ(web.role, 1);
}

TEST(WeldedI, WeldingStressesChangeOnlyTheShapeClass) {
    const Computed with = compute(welded_i(1, 50, 25, 1.6, 1.0));
    const Computed without = compute(welded_i(21, 50, 25, 1.6, 1.0));
    EXPECT_EQ(with.flag(3), 2);
    EXPECT_EQ(without.flag(3), 1);
    FlagValues a = with.state().flags.values, b = without.state().flags.values;
    a[2] = b[2] = 0;
    EXPECT_EQ(a, b);
    const auto& p = with.props();
    const auto& q = without.props();
    for (auto member : {&SectionProperties::A, &SectionProperties::Ix, &SectionProperties::Iy,
                        &SectionProperties::Wx, &SectionProperties::IT, &SectionProperties::Iomega,
                        &SectionProperties::alfapx, &SectionProperties::alfapy, &SectionProperties::ys})
        EXPECT_EQ(p.*member, q.*member);
    EXPECT_EQ(with.state().title, without.state().title);
}

// h 50, first flange 30 x 2, web 1.0, second flange 20 x 1.5: hx = 46.5, A = 136.5,
// yc = (60 * 1 + 30 * 49.25 + 46.5 * 25.25) / 136.5 = 19.86538, d1 = 18.86538, hs = 48.25;
// I1 = 2 * 30^3 / 12 = 4500, I2 = 1.5 * 20^3 / 12 = 1000.
TEST(WeldedI, UnequalFlangesShearCentreFromTheFlanges) {
    const Computed c = compute(unequal_i(50, 30, 2, 1, 20, 1.5));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Dwuteownik h/bf1/tf1/tw/bf2/tf2 = 500.0/300.0/20.0/10.0/200.0/15.0");
    EXPECT_NEAR(value(s.A), 136.5, 1e-9);
    // ys = d1 - I2 hs / (I1 + I2) = 18.86538 - 8.77273
    EXPECT_NEAR(value(s.ys), 10.09266, 1e-5);
    // Iomega = I1 I2 hs^2 / (I1 + I2) = 4500 * 1000 * 48.25^2 / 5500
    EXPECT_NEAR(value(s.Iomega), 1904778.409, 1e-2);
    EXPECT_NEAR(value(s.deltayscw), 19.86538 - 2 - 23.25, 1e-5);  // yc - tf - hx / 2
    EXPECT_EQ(value(s.alfapy), 1.0);
    // d2 = 2 + 46.5 + 0.75 - 19.86538 = 29.38462; Ix = 30 * 8 / 12 + 60 d1^2 + 20 * 3.375 / 12
    // + 30 d2^2 + 46.5^3 / 12 + 46.5 (25.25 - yc)^2 = 57010.4014.
    EXPECT_NEAR(value(s.Ix), 57010.4014, 1e-3);
    // Iy = 46.5 / 12 + 4500 + 1000 = 5503.875; Wy at the tips of the wider flange, 15 from the web.
    EXPECT_NEAR(value(s.Wy), 366.925, 1e-9);
    // Monosymmetry term: the integral of y (x^2 + y^2) over the thin-walled section, over Ix:
    // d1 I1 - d2 I2 = 84894.231 - 29384.615 = 55509.615; 60 d1^3 - 30 d2^3 = -358314.819;
    // web (d1^4 - d2^4) / 4 = -154722.213; rx = -457527.417 / 57010.4014 = -8.025332.
    EXPECT_NEAR(value(s.rx), -8.025332, 1e-6);
    // The first flange is the more slender (30 / 2 = 15 > 20 / 1.5 = 13.3).
    EXPECT_EQ(value(s.hy), 30.0);
    EXPECT_EQ(value(s.ty), 2.0);
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 2, 1, 2, 3, 3, 5, 1, 1, 2, 3, 1, 1, 2, 4, 1, 1, 3, 0, 0}));
}

TEST(WeldedI, MirroredUnequalFlangesSwapTheFlangeRoles) {
    const Computed c = compute(unequal_i(50, 30, 2, 1, 20, 1.5));
    const Computed m = compute(unequal_i(50, 20, 1.5, 1, 30, 2));
    const SectionProperties& s = c.props();
    const SectionProperties& t = m.props();
    EXPECT_NEAR(value(t.Ix), value(s.Ix), 1e-6);
    EXPECT_NEAR(value(t.Iy), value(s.Iy), 1e-9);
    EXPECT_NEAR(value(t.A), value(s.A), 1e-9);
    EXPECT_NEAR(value(t.IT), value(s.IT), 1e-9);
    EXPECT_NEAR(value(t.Iomega), value(s.Iomega), 1e-6);
    EXPECT_NEAR(value(t.Wy), value(s.Wy), 1e-9);  // the wider flange, now the second, governs
    EXPECT_NEAR(value(t.Wx), value(s.Wxmax), 1e-6);
    EXPECT_NEAR(value(t.Wxmax), value(s.Wx), 1e-6);
    // The shear centre and the monosymmetry term change sign with the axis.
    EXPECT_NEAR(value(t.ys), -value(s.ys), 1e-9);
    EXPECT_NEAR(value(t.rx), -value(s.rx), 1e-9);
    EXPECT_NEAR(value(t.deltayscw), -value(s.deltayscw), 1e-9);
    // The same flange governs the class checks, now as the second flange.
    EXPECT_EQ(value(t.hy), 30.0);
}

TEST(WeldedI, EquallySlenderFlangesTakeTheSecond) {
    const Computed c = compute(unequal_i(50, 30, 2, 1, 15, 1));  // 30 / 2 = 15 / 1
    EXPECT_EQ(value(c.props().hy), 15.0);
    EXPECT_EQ(value(c.props().ty), 1.0);
}

// The plastic reserve of an unequal I: the plastic modulus Wpl from equal areas either side of the
// neutral axis (z from the outer face of the first flange), referred to the elastic modulus W of the
// fibre farther from the centroid (yc from the same face); alfapx = (Wpl + W) / (2 W).
struct UnequalReserveCase {
    const char* name;
    double h, bf, tf, tw, bf2, tf2;
    double Wpl, W;
};

class UnequalIPlasticReserve : public ::testing::TestWithParam<UnequalReserveCase> {};

TEST_P(UnequalIPlasticReserve, FromThePlasticModulus) {
    const UnequalReserveCase& k = GetParam();
    const Computed c = compute(unequal_i(k.h, k.bf, k.tf, k.tw, k.bf2, k.tf2));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_NEAR(std::min(value(s.Wx), value(s.Wxmax)), k.W, 1e-3);
    EXPECT_NEAR(value(s.alfapx), (k.Wpl + k.W) / (2 * k.W), 1e-5);
    EXPECT_GE(value(s.alfapx), 1.0);
}

const UnequalReserveCase kUnequalReserves[] = {
    // h 30, flanges 30 x 2 and 20 x 1, web 27 x 1: areas 60, 27, 20, A = 107. The first flange holds
    // more than A / 2 = 53.5: z = 53.5 / 30 = 1.783333; Wpl = 30 (1.783333^2 + 0.216667^2) / 2
    // + 27 (15.5 - z) + 20 (29.5 - z) = 47.7042 + 0.7042 + 370.35 + 554.3333 = 973.0917.
    // yc = (60 * 1 + 27 * 15.5 + 20 * 29.5) / 107 = 9.985981; Ix = 20 + 60 * 8.985981^2 + 27^3 / 12
    // + 27 * 5.514019^2 + 20 / 12 + 20 * 19.514019^2 = 14943.646; the second flange's face is the
    // farther: W = Ix / 20.014019 = 746.659.
    {"AxisInTheFirstFlange", 30, 30, 2, 1, 20, 1, 973.0917, 746.659},
    // h 50, flanges 30 x 2 and 20 x 1.5, web 46.5 x 1: areas 60, 46.5, 30, A / 2 = 68.25: z = 2 + 8.25
    // = 10.25; Wpl = 60 * 9.25 + 8.25^2 / 2 + (48.5 - 10.25)^2 / 2 + 30 * (49.25 - 10.25) = 555
    // + 34.03125 + 731.53125 + 1170 = 2490.5625. yc = 19.865385, Ix = 57010.4014 (above):
    // W = Ix / (50 - yc) = 1891.858.
    {"AxisInTheWeb", 50, 30, 2, 1, 20, 1.5, 2490.5625, 1891.858},
    // h 40, flanges 40 x 0.5 and 20 x 1.8, web 37.7 x 0.5: areas 20, 18.85, 36, A = 74.85; the second
    // flange holds less than A / 2 = 37.425: z = 38.2 - 1.425 / 0.5 = 35.35; Wpl = 20 * 35.1
    // + 0.5 * 34.85^2 / 2 + 0.5 * 2.85^2 / 2 + 36 * 3.75 = 702 + 303.6306 + 2.0306 + 135 = 1142.6613.
    // yc = (20 * 0.25 + 18.85 * 19.35 + 36 * 39.1) / 74.85 = 23.745458: the centroid lies below
    // mid-depth, the first flange's face is the farther. Ix = 0.4167 + 20 * 23.495458^2 + 0.5 * 37.7^3
    // / 12 + 18.85 * 4.395458^2 + 9.72 + 36 * 15.354542^2 = 22135.091; W = Ix / yc = 932.182
    // (the modulus at the second flange's face, 1361.779, would give 0.9195).
    {"AxisInTheWebCentroidBelowMidDepth", 40, 40, 0.5, 0.5, 20, 1.8, 1142.6613, 932.182},
    // h 38.4, flanges 40.3 x 0.7 and 26.9 x 2.9, web 34.8 x 0.5: areas 28.21, 17.4, 78.01, A = 123.62;
    // the second flange holds more than A / 2 = 61.81: z = 38.4 - 61.81 / 26.9 = 36.102230;
    // Wpl = 28.21 * 35.75223 + 17.4 * 18.00223 + 26.9 * 0.60223^2 / 2 + 26.9 * 2.29777^2 / 2
    // = 1008.5704 + 313.2388 + 4.8781 + 71.0126 = 1397.6999. yc = (28.21 * 0.35 + 17.4 * 18.1
    // + 78.01 * 36.95) / 123.62 = 25.944693; Ix = 1.1519 + 28.21 * 25.594693^2 + 0.5 * 34.8^3 / 12
    // + 17.4 * 7.844693^2 + 54.6720 + 78.01 * 11.005307^2 = 30810.976; W = Ix / yc = 1187.564.
    {"AxisInTheSecondFlange", 38.4, 40.3, 0.7, 0.5, 26.9, 2.9, 1397.6999, 1187.564},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnequalIPlasticReserve, ::testing::ValuesIn(kUnequalReserves),
                         [](const auto& info) { return std::string(info.param.name); });

// h 30, bf 20, tf 2, tw 1: an I whose second flange is 0.0001 x 0.0001. The plain tee by hand:
// A = 40 + 28 = 68; centroid (40 * 1 + 28 * 16) / 68 = 7.176471 below the flange face, so the
// shear centre (the flange mid-plane) lies ys = 6.176471 above it; Ix = 20 * 8 / 12 + 40 * 6.176471^2
// + 28^3 / 12 + 28 (16 - 7.176471)^2 = 13.3333 + 1525.9516 + 1829.3333 + 2179.9308 = 5548.5490;
// Iy = 2 * 20^3 / 12 + 28 / 12 = 1335.6667.
TEST(WeldedTee, SecondFlangeVanishes) {
    const Computed c = compute(welded_i(26, 30, 20, 2, 1));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_EQ(c.state().title, "Teownik h/bf/tf/tw = 300.0/200.0/20.0/10.0");
    EXPECT_NEAR(value(s.ys), 6.176471, 1e-4);
    // The vanishing flange shortens the stem by 0.0001: about 0.05 cm4 less than the plain tee.
    EXPECT_NEAR(value(s.Ix), 5548.549, 0.1);
    EXPECT_NEAR(value(s.Iy), 1335.6667, 1e-3);
    EXPECT_NEAR(value(s.Wx), 243.1065, 0.01);       // Ix / (30 - 7.176471), the stem tip
    EXPECT_NEAR(value(s.Wxmax), 773.1585, 0.01);    // Ix / 7.176471, the flange face
    EXPECT_NEAR(value(s.Wy), 133.5667, 1e-3);       // 2 Iy / 20
    EXPECT_NEAR(value(s.Avy) - 40.0, 1e-8, 1e-12);  // 20 * 2 + 0.0001^2
    EXPECT_NEAR(value(s.A), 40.0 + 27.9999 + 1e-8, 1e-10);
    EXPECT_EQ(value(s.Iomega), 0.0);
    EXPECT_EQ(value(s.alfapy), 1.0);
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 6, 1, 2, 3, 3, 3, 0, 1, 1, 1, 0, 0, 3, 4, 1, 4, 1, 0, 0}));
    ASSERT_EQ(c.state().walls.size(), 3u);
    EXPECT_EQ(c.state().walls[2].kind, 2);
    EXPECT_EQ(c.state().walls[2].role, 0);
    // The flange is the wall in shear under Vx.
    EXPECT_EQ(value(s.hy), 20.0);
    EXPECT_EQ(value(s.ty), 2.0);
}

// Its one flange carries Vx however stocky: 60 x 80 mm (bf 10 to 800 mm, tf 4 to 100 mm by the
// factory limits) is the wall in shear, never the vanishing second flange, whose ratio 1 is the
// larger here (bf / tf = 0.75) and whose 0.0001 x 0.0001 the property file writes as 0.000.
TEST(WeldedTee, StockyFlangeStillCarriesVx) {
    const Computed c = compute(welded_i(26, 30, 6, 8, 1));
    ASSERT_EQ(c.status, "0");
    EXPECT_EQ(value(c.props().hy), 6.0);
    EXPECT_EQ(value(c.props().ty), 8.0);
}

struct ChannelCase {
    const char* name;
    double h, bf, tf, tw;
    double A, e, Ix, Iy, Wx, Wxmax, ys, alfapx;
};

class WeldedChannel : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(WeldedChannel, Properties) {
    const ChannelCase& k = GetParam();
    const Computed c = compute(welded_i(36, k.h, k.bf, k.tf, k.tw));
    ASSERT_EQ(c.status, "0");
    const SectionProperties& s = c.props();
    EXPECT_NEAR(value(s.A), k.A, 1e-9);
    EXPECT_NEAR(c.state().channel_e, k.e, 1e-5);
    EXPECT_NEAR(value(s.Ix), k.Ix, 1e-3);
    EXPECT_NEAR(value(s.Iy), k.Iy, 1e-3);
    EXPECT_NEAR(value(s.Wx), k.Wx, 1e-3);
    EXPECT_NEAR(value(s.Wxmax), k.Wxmax, 1e-3);
    EXPECT_NEAR(value(s.ys), k.ys, 1e-4);
    EXPECT_NEAR(value(s.alfapx), k.alfapx, 1e-5);
    EXPECT_EQ(value(s.alfapy), 1.0);
    EXPECT_EQ(c.state().flags.values,
              (FlagValues{2, 0, 1, 2, 3, 3, 3, 1, 2, 1, 3, 2, 0, 3, 5, 1, 2, 3, 0, 1}));
    ASSERT_EQ(c.state().walls.size(), 3u);
    EXPECT_EQ(c.state().walls[1].role, 2);  // the web takes the shear across the flanges
}

const ChannelCase kChannels[] = {
    // h 30, bf 10, tf 1.2, tw 0.8: hw = 27.6, A = 2 * 12 + 22.08 = 46.08,
    // e = (12 * 10 + 22.08 * 0.4) / 46.08 = 2.795833;
    // Ix = 10^3 * 1.2 / 6 + 24 (5 - e)^2 + 27.6 * 0.8^3 / 12 + 22.08 (e - 0.4)^2 = 444.5176;
    // Iy = 10 * 30^3 / 12 - 9.2 * 27.6^3 / 12 = 6381.1584.
    // k = 10 * 1.2 * 28.8^2 / 4 = 2488.32, b1 = 9.6, g = 2.395833: ys = b1 k / Iy + g = 6.139334.
    // Half the area 23.04 > flange outstands 2 * 1.2 * 9.2 = 22.08: axis in the web,
    // u = (24 + 22.08 - 23.04) / 30 = 0.768; Wpl = 30 (0.768^2 + 0.032^2) / 2 + 22.08 (5.4 - 0.768)
    // = 111.13728; alfapx = (111.13728 + 61.70285) / (2 * 61.70285).
    {"AxisInTheWeb", 30, 10, 1.2, 0.8, 46.08, 2.795833, 444.5176, 6381.1584, 61.70285, 158.99288, 6.139334,
     1.400585},
    // h 20, bf 15, tf 1.5, tw 0.6: A = 45 + 10.2 = 55.2, half 27.6 <= 2 * 1.5 * 14.4 = 43.2: axis in
    // the flanges at u = 15 - 55.2 / 6 = 5.8; Wpl = 1.5 * 5.2^2 + 1.5 * 9.2^2 + 0.6 * 20 * 5.5 = 233.52;
    // e = (15 * 1.5 * 15 + 10.2 * 0.3) / 55.2 = 6.169565; Ix = 843.75 + 45 (7.5 - e)^2 + 0.306
    // + 10.2 (e - 0.3)^2 = 1275.11687; Iy = 15 * 20^3 / 12 - 14.4 * 17^3 / 12 = 4104.4;
    // k = 15 * 1.5 * 18.5^2 / 4 = 1925.156, b1 = 14.7, g = 5.869565: ys = 12.764555.
    {"AxisInTheFlanges", 20, 15, 1.5, 0.6, 55.2, 6.169565, 1275.11687, 4104.4, 144.40024, 206.67856,
     12.764555, 1.308586},
};

INSTANTIATE_TEST_SUITE_P(Cases, WeldedChannel, ::testing::ValuesIn(kChannels),
                         [](const auto& info) { return std::string(info.param.name); });

// bf counts from the outer face of the web. Flanges 10 mm long on a web 20 mm thick would stand
// out by -10 mm (such sections got plastic reserves as low as 0.11). Flanges exactly as long as
// the web is thick leave a plate 300 x 20 mm: Wpl / W = (h tw^2 / 4) / (h tw^2 / 6) = 1.5,
// alfapx = (1.5 + 1) / 2 = 1.25.
TEST(WeldedChannelFlanges, EndingInsideTheWebAreRefused) {
    EXPECT_EQ(compute(welded_i(36, 30, 1, 1, 2)).status, "26 NIEPOPRAWNY WYMIAR PRZEKROJU bf W FERRAD.EXE!");
    const Computed plate = compute(welded_i(36, 30, 2, 1, 2));
    ASSERT_EQ(plate.status, "0");
    EXPECT_NEAR(value(plate.props().A), 60.0, 1e-9);  // 2 * 2 * 1 + 28 * 2
    EXPECT_NEAR(value(plate.props().alfapx), 1.25, 1e-9);
}

}  // namespace
}  // namespace engines::ferrad::testing
