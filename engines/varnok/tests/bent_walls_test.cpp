// One bending axis of the bent-wall check: gross values of classes 1 to 3, the critical and the
// limited supercritical state of a slender welded I, the web under a point force and in shear.
#include "engines/varnok/bent_walls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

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

// Two HEB 200 400 apart under plates 400 x 8 (code 35, twelve walls) bent about x, the upper plate
// compressed (fd 215, shape class 3): A 220.164, Ix 18314.640, Wx = Ix / (h / 2 + t) = 1695.800
// (cc = 10.8). Its webs (walls 2 and 3, role 1) are the reference walls, as in a box of four walls,
// whatever outstands it has. At the neutral axis's fixed point g = 0.110564: the webs psi = g /
// (6.7 + g) = 0.0162, K = 0.4097, lambda = 0.109, phi_c = 1, so sigma_ref = fd; the plate psi = 1,
// K = 1, lambda = 39.1 / 44.8 = 0.872768, phi_c = 0.892013, its limit 0.892013 * 215 * 10.910564 /
// 10.510564 = 199.08 MPa < fd: sigma_gr = fd, the webs stay critical. The plate at (10.4 + g) fd /
// (10.8 + g) = 207.118 MPa: phi = 0.892013 * 215 / 207.118 = 0.925960, it loses 39.1 (1 - 0.925960)
// 0.8 = 2.315970 cm2 at y 10.4; the compressed outstands 7.75 x 1.5 (K = 3, lambda 0.277) nothing.
// g = 2.315970 * 10.4 / 217.848 = 0.110564 (the same); Je = 18314.640 - g^2 217.848 - 2.315970 *
// 10.4^2 = 18061.481; Wce = Je / (10.8 + g) = 1655.412; Wte = Je / (10.8 - g) = 1689.657; psiG =
// Wce / Wx = 0.976184. (Taken in the critical state, as it was: psiG = 199.08 / 215 = 0.926.)
BentWallsInput heb_box() {
    BentWallsInput in;
    in.walls = {wall(-19.55, 10.4, 19.55, 10.4, 0.8, 1, 2), wall(-20, 6.7, -20, -6.7, 0.9, 1, 1),
                wall(20, 6.7, 20, -6.7, 0.9, 1, 1), wall(-19.55, -10.4, 19.55, -10.4, 0.8, 1, 2)};
    for (const auto& [from, to] : {std::pair{17.75, 10.0}, std::pair{22.25, 30.0}})
        for (double y : {9.25, -9.25})
            for (double x : {-1.0, 1.0}) in.walls.push_back(wall(from * x, y, to * x, y, 1.5, 2, 0));
    in.shape_class = 3;
    in.family = 3;
    in.section_kind = 2;
    in.A = 220.164, in.Avx = 36.0, in.Avy = 96.0;
    in.Ix = 18314.640, in.Ixw = 1200.0, in.Wx = 1695.800, in.Wxmax = 1695.800;
    in.Iy = 75005.733, in.Iyw = 28800.0, in.Wy = 2500.191, in.tx = 0.9;
    in.deltayscw = kNotComputed, in.box = 40.0;
    in.Ae_cm2 = 220.164;
    return in;
}

TEST(BentWalls, BoxOfMoreThanFiveWallsHoldsItsWallsAtItsWebs) {
    const BentWallsInput in = heb_box();
    EXPECT_EQ(state_used(in, 2), 2);
    const AxisResult r = Stat_miejscowa_zginanie(in, x_axis(300.0, 0.0, 4), 2);
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(r.state, 2);
    const AxisValues& v = r.values;
    EXPECT_NEAR(v.psiG, 0.976184, 5e-5);
    EXPECT_NEAR(v.Wc, 1655.412, 0.05);
    EXPECT_NEAR(v.Wte, 1689.657, 0.05);
    EXPECT_NEAR(v.Je, 18061.481, 0.5);
}

// A welded I 620/780/20/4 mm (code 21, shape class 1, fd 215) bent about x, its upper flange
// compressed: web 580 x 4 between y = 29 and -29, outstands 388 x 20 at y = +-30, A 335.2, Ix
// 287407.733, Wx 9271.217 (cc = 31.0). Its web and its flanges reach their critical stresses at
// nearly the same stress: at g = 0 the web (psi 0, K 0.4, lambda 1.035714, phi_c 0.757) allows
// 173.7 MPa at the compressed fibre and the flanges (K 3, lambda 38.8 * 3 / 112 = 1.039286, phi_c
// 0.752170) 167.0. Flanges that go supercritical shift the axis g = 0.494 towards tension, where the
// web allows less than the flanges, which then stay critical, and the web, below its critical
// stress, loses nothing: the axis returns to g = 0. Every pass turns the choice, and a choice kept
// from pass to pass left every wall critical at 173.7 MPa, the flanges above their 167.0: psiG 0.808
// (and no neutral axis of its own). The fixed point, by hand, g = 0.242692: the web psi = g / (29 +
// g) = 0.008300, K = 0.404980, lambda = 58 K / 22.4 = 1.048609, phi_c = 0.741502, its limit 0.741502
// * 215 * 31.242692 / 29.242692 = 170.325 MPa above the flanges' 0.752170 * 215 * 31.242692 /
// 30.242692 = 167.063: the web stays critical, sigma_gr = 170.325. The flanges at 30.242692 *
// 170.325 / 31.242692 = 164.873 MPa: phi = 0.8 lambda^-0.8 = 0.783, phi_i = (phi_c + (phi - phi_c)
// (sigma / fd - phi_c) / (1 - phi_c)) fd / sigma = 0.982672, each loses (38.8 - 38.127) 2 = 1.344940
// cm2 at y 30: g = 2.689880 * 30 / 332.510120 = 0.242692 (the same); Je = 287407.733 - g^2 332.51 -
// 2.68988 * 900 = 284967.22; Wce = Je / (31 + g) = 9121.08; psiG = 170.325 * 9121.08 / (215 *
// 9271.217) = 0.779381.
TEST(BentWalls, NeutralAxisThatTurnsTheChoiceSettlesAtItsFixedPoint) {
    BentWallsInput in;
    in.walls = {wall(-0.2, 30, -39, 30, 2, 2, 0), wall(0.2, 30, 39, 30, 2, 2, 0),
                wall(0, 29, 0, -29, 0.4, 1, 1), wall(-0.2, -30, -39, -30, 2, 2, 0),
                wall(0.2, -30, 39, -30, 2, 2, 0)};
    in.shape_class = 1;
    in.section_kind = 2;
    in.A = 335.2, in.Avx = 23.2, in.Avy = 312.0;
    in.Ix = 287407.733, in.Ixw = 6503.733, in.Wx = 9271.217, in.Wxmax = 9271.217;
    in.Iy = 158184.309, in.Iyw = 158184.309, in.Wy = 4056.008, in.tx = 0.4;
    in.deltayscw = 0.0, in.box = kNotComputed;
    in.Ae_cm2 = 335.2;
    const AxisResult r = Stat_miejscowa_zginanie(in, x_axis(500.0, 0.0, 4), 2);
    ASSERT_FALSE(r.failure);
    EXPECT_NEAR(r.values.psiG, 0.779381, 0.0015);
    EXPECT_NEAR(r.values.Wc, 9121.08, 0.005 * 9121.08);
}

// Three walls of no real section (A, Ix and the fibres those of the walls themselves): at the only
// shift that gives itself, the shift the effective section gives falls three times as fast as the
// shift it starts from rises, so every pass overshoots and so does every step that closes in on the
// line through the last two passes at least halfway: after 30 passes the neutral axis has not
// settled, and no last pass stands for a result.
TEST(BentWalls, NeutralAxisThatDoesNotSettleIsRefused) {
    BentWallsInput in;
    in.walls = {wall(-35, -45, 20, 0, 0.5, 2, 0), wall(-15, 15, 25, 15, 2.0, 2, 1),
                wall(-40, -40, -35, -30, 2.0, 2, 0)};
    double S = 0;
    for (const Wall& w : in.walls) in.A += w.b * w.t, S += w.b * w.t * (w.y1 + w.y2) / 2;
    double top = -1e9, bottom = 1e9;
    for (Wall& w : in.walls) {
        w.y1 -= S / in.A, w.y2 -= S / in.A;
        const double mid = (w.y1 + w.y2) / 2, dy = w.y2 - w.y1;
        in.Ix += w.b * w.t * (mid * mid + dy * dy / 12);
        top = std::max({top, w.y1, w.y2}), bottom = std::min({bottom, w.y1, w.y2});
    }
    in.Wx = in.Ix / -bottom, in.Wxmax = in.Ix / top;
    in.Avx = 10.0, in.Ixw = 100.0, in.deltayscw = 0.0, in.Ae_cm2 = in.A;
    const AxisResult r = Stat_miejscowa_zginanie(in, x_axis(100.0, 0.0, 4), 2);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure,
              "32 OS OBOJETNA PRZEKROJU EFEKTYWNEGO PRZY ZGINANIU WZGLEDEM OSI X NIE USTALA SIE PO 30 "
              "PRZYBLIZENIACH - OBLICZENIE WG PN-90/B-03200 NIE JEST MOZLIWE!");
}

// A point force on the web of 0.01 kN or less is no force, as in every other engine: the web is
// not checked under it (status 7 of PointForceTable's M = 2000 kNm, N = -500 kN) and the section is
// that of no force; above 0.01 kN the web is checked.
TEST(BentWalls, PointForceOfAHundredthOrLessIsNone) {
    BentWallsInput in = slender_i();
    in.N_kN = -500.0;
    for (int state : {1, 2}) {
        SCOPED_TRACE("state " + std::to_string(state));
        const AxisResult none = Stat_miejscowa_zginanie(in, x_axis(2000.0, 0.0, 4), state);
        ASSERT_FALSE(none.failure);
        for (double P : {0.005, 0.01, -5.0}) {
            SCOPED_TRACE("P " + std::to_string(P));
            BentWallsInput given = in;
            given.P_kN = P;
            const AxisResult r = Stat_miejscowa_zginanie(given, x_axis(2000.0, 0.0, 4), state);
            ASSERT_FALSE(r.failure);
            EXPECT_EQ(r.state, state);
            EXPECT_EQ(r.values.psiG, none.values.psiG);
            EXPECT_EQ(r.values.Wc, none.values.Wc);
            EXPECT_EQ(r.values.Je, none.values.Je);
            EXPECT_EQ(r.values.fipminw, 1.0);
        }
    }
    in.P_kN = 0.011;
    const AxisResult r = Stat_miejscowa_zginanie(in, x_axis(2000.0, 0.0, 4), 1);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure, "7 STAN NADKRYTYCZNY SCIANKI SRODNIKA OBCIAZONEGO SILA SKUPIONA NIEDOZWOLONY!");
}

struct PointForceCase {
    const char* name;
    double M;
    bool fails;
    double psi = 1.0, Ae = 310.0;  // the section's ψ and effective area from the compressed walls
};

class PointForceTable : public ::testing::TestWithParam<PointForceCase> {};

// N = -500 kN with P = 10 kN on the web, critical state, A = 310 (Ae as given).
// g' = 500 Wce 77 / (Ae * 100 M); web ψ = g' / (75 + g'), K = 0.4 + 0.6 ψ, λ = 150 K / 56,
// φ = 0.8 λ^-1.6. The web's own stress at its compressed edge: 1000 M 75 / (77 Wce) + 10 * 500 / Ae,
// whatever the section's ψ.
TEST_P(PointForceTable, WebUnderPointForceMustStayCritical) {
    BentWallsInput in = slender_i();
    in.N_kN = -500.0;
    in.P_kN = 10.0;
    in.psi = GetParam().psi;
    in.Ae_cm2 = GetParam().Ae;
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
    // M = 1400 with the section's own ψ = 0.8 (150 / 56)^-1.6 = 0.166 of its web in compression:
    // the same 103.23 MPa < 109.97 (N / (ψ A) = 97.2 MPa is no stress: it refused the web).
    {"M1400SlenderSectionPasses", 1400.0, false, 0.166},
    // M = 1400 over an effective area of 250 cm2: g' = 17.221, ψ 0.18671, K 0.51203, λ 1.37151,
    // φ fd = 103.76 MPa < 87.10 + 20.00 = 107.10.
    {"M1400OverAnEffectiveAreaFails", 1400.0, true, 1.0, 250.0},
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
