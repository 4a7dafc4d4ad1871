// One bending axis of the bent-wall check: gross values of classes 1 to 3, the critical and the
// limited supercritical state of a slender welded I, the web under a point force and in shear.
#include "engines/varnok/bent_walls.h"

#include <gtest/gtest.h>

#include <string>

#include "engines/common/result_file.h"
#include "tests/engine_fixtures.h"

namespace engines::varnok {
namespace {

using kastrel_test::wall;

// IPE 200 (public table values): A 28.48, Ix 1943, Wx 194.3, Ixw = 0.56 * 20^3 / 12, Avx 11.2.
BentWallsInput ipe200_walls() {
    const auto s = kastrel_test::ipe200();
    BentWallsInput in;
    const auto& p = s.par.properties;
    in.walls = s.walls.walls;
    in.A = *p.A, in.Avx = *p.Avx, in.Avy = *p.Avy, in.Ix = *p.Ix, in.Ixw = *p.Ixw, in.Wx = *p.Wx;
    in.Wxmax = *p.Wxmax, in.Iy = *p.Iy, in.Iyw = *p.Iyw, in.Wy = *p.Wy, in.tx = *p.tx;
    in.deltayscw = kNotComputed, in.box = kNotComputed;
    in.Ae_cm2 = in.A;
    return in;
}

// Welded I, web 1500 x 10, flanges 400 x 20 mm: A = 150 + 160 = 310, Ix = 150^3 / 12 +
// 2 (40 * 2^3 / 12 + 80 * 76^2) = 1205463.333, Wx = Ix / 77 = 15655.368, Ixw = 281250.
BentWallsInput slender_i() {
    BentWallsInput in;
    in.walls = {wall(-0.5, 76, -20, 76, 2, 2, 0), wall(0.5, 76, 20, 76, 2, 2, 0),
                wall(0, 75, 0, -75, 1, 1, 1), wall(-0.5, -76, -20, -76, 2, 2, 0),
                wall(0.5, -76, 20, -76, 2, 2, 0)};
    in.A = 310.0, in.Avx = 150.0, in.Avy = 160.0;
    in.Ix = 1205463.333, in.Ixw = 281250.0, in.Wx = 15655.368, in.Wxmax = 15655.368;
    in.Iy = 21334.0, in.Iyw = 21334.0, in.Wy = 1066.7, in.tx = 1.0;
    in.deltayscw = 0.0, in.box = kNotComputed;
    in.Ae_cm2 = 310.0;
    return in;
}

AxisLoad x_axis(double M, double V, int bending_class, int shear_class = 3) {
    return AxisLoad{1, M < 0 ? -1.0 : 1.0, std::fabs(M), V, bending_class, shear_class};
}

TEST(BentWalls, GrossValuesBelowClassFour) {
    // IPE 200 class 1, M = 20 kNm, Vy = 50 kN: ψG 1, Wc = Wte = 194.3, Je = 1943, Jwe = Ixw =
    // 373.333, Mw = 20 * 373.333 / 1943 = 3.84285, MRw = 373.333 * (215 / 10) / 1000 = 8.02667.
    const AxisResult r = Stat_miejscowa_zginanie(ipe200_walls(), x_axis(20.0, 50.0, 1), 1);
    ASSERT_FALSE(r.failure);
    const AxisValues& v = r.values;
    ASSERT_TRUE(v.Ave && v.Mw && v.MRw && v.Jwe && v.fipminw);
    EXPECT_DOUBLE_EQ(v.psiG, 1.0);
    EXPECT_DOUBLE_EQ(*v.Ave, 11.2);
    EXPECT_NEAR(*v.Mw, 3.84285, 5e-5);
    EXPECT_NEAR(*v.MRw, 8.02667, 5e-5);
    EXPECT_NEAR(v.Wc, 194.3, 1e-9);
    EXPECT_NEAR(v.Wte, 194.3, 1e-9);
    EXPECT_NEAR(*v.Jwe, 373.3333, 5e-4);
    EXPECT_NEAR(v.Je, 1943.0, 1e-9);
    EXPECT_DOUBLE_EQ(*v.fipminw, 1.0);
}

TEST(BentWalls, CriticalStateOfSlenderWeb) {
    // Web: ψ = 0, K = 0.4, λ = 150 * 0.4 / 56 = 1.07143, φc = 0.8 λ^-1.6 = 0.71639; its limit at
    // the outer fibre 0.71639 * 215 * 77 / 75 = 158.131 MPa; flanges φc = 1 (λ = 0.522).
    // One iteration: ψG = 158.131 / 215 = 0.73549, Wc = Wx; gradient 158.131 / 77 = 2.05365
    // MPa/cm, MRw = 281250 * 2.05365 / 1000 = 577.589; Mw = 1000 * 281250 / 1205463.333 = 233.313.
    const AxisResult r = Stat_miejscowa_zginanie(slender_i(), x_axis(1000.0, 0.0, 4), 1);
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(r.state, 1);
    const AxisValues& v = r.values;
    EXPECT_NEAR(v.psiG, 0.73549, 5e-5);
    EXPECT_NEAR(v.Wc, 15655.368, 1e-6);
    EXPECT_NEAR(v.Je, 1205463.333, 1e-6);
    EXPECT_NEAR(v.MRw.value_or(0), 577.589, 5e-3);
    EXPECT_NEAR(v.Mw.value_or(0), 233.313, 5e-3);
}

TEST(BentWalls, SupercriticalWebShiftsNeutralAxis) {
    // Limited supercritical state, five walls: the web (wall 3) is the reference; its limit
    // 158.131 MPa is below σmin = fd of the flanges, so σgr = 215 and only the web goes
    // supercritical. Iteration 1: σ at the web's edge 75 * 215 / 77 = 209.42 MPa, φ = 0.77341,
    // be = 116.011, be1 = 81.208, p1 = 6.208, p2 = 40.197, lost 33.989 cm2 at 23.202:
    // g = 2.85721, Je = 1181640.2, Wce = 14796.91. Iteration 2 (web ψ = 0.0367 with the shifted
    // axis): g = 3.08862, Je = 1180009.41, Wce = 14733.80 (change 0.43 % ≤ 0.5 %: converged).
    // ψG = 215 * 14733.80 / (215 * 15655.368) = 0.94113; Wte = Je / (77 - g) = 15965.19;
    // Jwe = 281250 + g² 150 - lost strip's (mid + g)² and own terms = 254269.75;
    // MRw = Jwe * 215 / (77 + 2.85721) / 1000 = 684.572.
    const AxisResult r = Stat_miejscowa_zginanie(slender_i(), x_axis(1000.0, 0.0, 4), 2);
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(r.state, 2);
    const AxisValues& v = r.values;
    EXPECT_NEAR(v.psiG, 0.94113, 5e-5);
    EXPECT_NEAR(v.Wc, 14733.80, 5e-2);
    EXPECT_NEAR(v.Wte, 15965.19, 5e-2);
    EXPECT_NEAR(v.Je, 1180009.41, 5e-1);
    EXPECT_NEAR(v.Jwe.value_or(0), 254269.75, 5e-1);
    EXPECT_NEAR(v.MRw.value_or(0), 684.572, 5e-3);
    EXPECT_NEAR(v.Mw.value_or(0), 1000.0 * 254269.75 / 1180009.41, 5e-3);
}

TEST(BentWalls, MirroredMomentGivesSameSection) {
    // A doubly symmetric section bent the other way has the same effective values.
    const AxisResult plus = Stat_miejscowa_zginanie(slender_i(), x_axis(1000.0, 0.0, 4), 2);
    const AxisResult minus = Stat_miejscowa_zginanie(slender_i(), x_axis(-1000.0, 0.0, 4), 2);
    EXPECT_NEAR(plus.values.psiG, minus.values.psiG, 1e-9);
    EXPECT_NEAR(plus.values.Je, minus.values.Je, 1e-6);
    EXPECT_NEAR(plus.values.Wc, minus.values.Wc, 1e-6);
}

TEST(BentWalls, EightWallsWithoutPointForceTakeCriticalState) {
    BentWallsInput in = slender_i();
    for (int i = 0; i < 3; ++i) in.walls.push_back(wall(30, 0, 31, 0, 1, 2, 0));  // small outstands far out
    EXPECT_EQ(state_used(in, 2), 1);
    in.P_kN = 5.0;
    EXPECT_EQ(state_used(in, 2), 2);
}

struct PointForceCase {
    const char* name;
    double M;
    bool fails;
};

class PointForceTable : public ::testing::TestWithParam<PointForceCase> {};

// N = -500 kN with P = 10 kN on the web, critical state, ψ = 1, A = Ae = 310.
// g' = 500 Wce 77 / (310 * 100 M); web ψ = g' / (75 + g'), K = 0.4 + 0.6 ψ, λ = 150 K / 56,
// φ = 0.8 λ^-1.6. Stress at the web's compressed edge: 1000 M 75 / (77 Wce) + 10 * 500 / 310.
TEST_P(PointForceTable, WebUnderPointForceMustStayCritical) {
    BentWallsInput in = slender_i();
    in.N_kN = -500.0;
    in.P_kN = 10.0;
    const AxisResult r = Stat_miejscowa_zginanie(in, x_axis(GetParam().M, 0.0, 4), 1);
    if (GetParam().fails) {
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(*r.failure, "7 STAN NADKRYTYCZNY SCIANKI SRODNIKA OBCIAZONEGO SILA SKUPIONA NIEDOZWOLONY!");
    } else {
        EXPECT_FALSE(r.failure);
    }
}

const PointForceCase kPointForce[] = {
    // M = 1000: g' = 19.443, λ = 1.40229, φ fd = 100.14 MPa > 62.22 + 16.13 = 78.35 MPa.
    {"M1000Passes", 1000.0, false},
    // M = 1400: φ fd = 109.97 > 87.10 + 16.13 = 103.23.
    {"M1400Passes", 1400.0, false},
    // M = 2000: φ fd = 119.46 < 124.43 + 16.13 = 140.56: the web would go supercritical.
    {"M2000Fails", 2000.0, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PointForceTable, ::testing::ValuesIn(kPointForce),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BentWalls, SmallestWebFactorUnderPointForce) {
    BentWallsInput in = slender_i();
    in.N_kN = -500.0;
    in.P_kN = 10.0;
    // M = 1000: φ = 0.8 * 1.40229^-1.6 = 0.46575.
    EXPECT_NEAR(Stat_miejscowa_zginanie(in, x_axis(1000.0, 0.0, 4), 1).values.fipminw.value_or(0), 0.46575,
                5e-5);
}

TEST(BentWalls, ShearAreaOfSlenderWeb) {
    // Web 150 x 1 without ribs: Kv = 0.8, λv = 150 * 0.8 / 56 = 2.14286, Ave = 150 / 2.14286 = 70.
    const AxisResult r = Stat_miejscowa_zginanie(slender_i(), x_axis(100.0, 300.0, 4, 4), 1);
    ASSERT_FALSE(r.failure);
    EXPECT_NEAR(r.values.Ave.value_or(0), 70.0, 1e-9);
}

TEST(BentWalls, ShearSlendernessAboveFiveFails) {
    BentWallsInput in = slender_i();
    in.walls[2] = wall(0, 200, 0, -200, 1, 1, 1);  // λv = 400 * 0.8 / 56 = 5.714
    in.walls[2].kind = 1;
    const AxisResult r = Stat_miejscowa_zginanie(in, x_axis(0.0, 300.0, 1, 4), 1);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure,
              "9 ZA DUZA SMUKL. SCIANKI SCINANEJ=5.714 - OBLICZENIE WG PN-90/B-03200 NIE JEST MOZLIWE!");
}

TEST(BentWalls, WallSlendernessAboveThreeFails) {
    BentWallsInput in = slender_i();
    in.walls[2] = wall(0, 225, 0, -225, 1, 1, 1);  // λ = 450 * 0.4 / 56 = 3.214
    const AxisResult r = Stat_miejscowa_zginanie(in, x_axis(100.0, 0.0, 4), 1);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(
        *r.failure,
        "6 ZA DUZA SMUKL. SCIANKI SCISK. LUB ZGIN.=3.214 - OBLICZENIE WG PN-90/B-03200 NIE JEST MOZLIWE!");
}

TEST(BentWalls, NoShearAreaLetsNoShearForcePass) {
    BentWallsInput in = ipe200_walls();
    in.Avx.reset();
    AxisResult r = Stat_miejscowa_zginanie(in, x_axis(20.0, 0.0, 1), 1);
    ASSERT_FALSE(r.failure);
    EXPECT_FALSE(r.values.Ave);
    r = Stat_miejscowa_zginanie(in, x_axis(20.0, 5.0, 1), 1);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure,
              "8 BRAK POLA PRZEKROJU CZYNNEGO PRZY SCINANIU SILA Vy - OBLICZENIE NIE JEST MOZLIWE!");
    in.Avx = 0.0;
    r = Stat_miejscowa_zginanie(in, x_axis(20.0, 5.0, 1), 1);
    ASSERT_TRUE(r.failure);
}

// A section without a web for the axis (an angle's legs; the IPE's values with its web's shear
// area and second moment not computed): the section's own values are worked out, the web's are
// not computed, never worked out of the marker.
TEST(BentWalls, NoWebLeavesTheWebValuesNotComputed) {
    BentWallsInput in = ipe200_walls();
    in.Avx.reset();
    in.Ixw.reset();
    const AxisResult r = Stat_miejscowa_zginanie(in, x_axis(20.0, 0.0, 1), 1);
    ASSERT_FALSE(r.failure);
    EXPECT_FALSE(r.values.Ave || r.values.Jwe || r.values.Mw || r.values.MRw);
    EXPECT_NEAR(r.values.Wc, 194.3, 1e-9);
    EXPECT_NEAR(r.values.Je, 1943.0, 1e-9);
}

TEST(BentWalls, ZeroModulusFailsNamingQuantity) {
    BentWallsInput in = ipe200_walls();
    in.Wx = 0.0;
    const AxisResult r = Stat_miejscowa_zginanie(in, x_axis(20.0, 0.0, 1), 1);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure, "20 NIEOKRESLONA WARTOSC I/W W VARNOK.EXE!");
}

}  // namespace
}  // namespace engines::varnok
