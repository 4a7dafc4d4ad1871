// Section class in bending and shear: the wall limits of PN-90/B-03200 table 6 under a stress
// gradient, the shear limits, the refused combinations and the engine run.
#include "engines/morgat/morgat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engines/morgat/bending_class.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"
#include "tests/slender_channel.h"

namespace engines::morgat {
namespace {

using namespace kastrel_test;

struct LimitCase {
    const char* name;
    int k;
    double alpha, psi, r;
    bool case_a;
    double l1, l2, l3;
};

class WallLimitTable : public ::testing::TestWithParam<LimitCase> {};

TEST_P(WallLimitTable, HandValues) {
    const LimitCase& c = GetParam();
    const WallLimits l = bending_wall_limits(c.k, c.alpha, c.psi, c.r, c.case_a, 1.0);
    EXPECT_NEAR(l.l1, c.l1, 1e-3);
    EXPECT_NEAR(l.l2, c.l2, 1e-3);
    EXPECT_NEAR(l.l3, c.l3, 1e-3);
}

const LimitCase kLimits[] = {
    // Pure bending of an internal wall (u1 = -u2): 33 / 0.5, 39 / 0.5, 42 / 0.4.
    {"InternalPureBending", 1, 0.5, 0.0, 1e6, false, 66.0, 78.0, 105.0},
    {"InternalUniform", 1, 1.0, 1.0, 1e6, false, 33.0, 39.0, 42.0},
    // Ribs: r = 0.5 and ψ ≥ 0.5 multiply κ by 2 / (0.5 + 2) = 0.8: κ = 0.7 * 0.8, 42 / 0.56 = 75.
    {"InternalShortPanel", 1, 1.0, 0.5, 0.5, false, 33.0, 39.0, 75.0},
    {"InternalLongPanel", 1, 1.0, 0.5, 5.0, false, 33.0, 39.0, 60.0},
    // Outstand under uniform compression, whichever end is free: 9, 10, 42 / 3 = 14.
    {"OutstandUniformCaseA", 2, 1.0, 1.0, 1e6, true, 9.0, 10.0, 14.0},
    {"OutstandUniformCaseB", 2, 1.0, 1.0, 1e6, false, 9.0, 10.0, 14.0},
    // ψ = 0 with the supported end compressed (case A): κ = 0.4 / (1 - 0) = 0.4, 105.
    {"OutstandTipUnstressedCaseA", 2, 1.0, 0.0, 1e6, true, 9.0, 10.0, 105.0},
    // ψ = 0 with the free end compressed (case B): κ = 2.2 / (1 - 0) = 2.2, 42 / 2.2 = 19.0909.
    {"OutstandTipCompressedCaseB", 2, 1.0, 0.0, 1e6, false, 9.0, 10.0, 19.0909},
    // Half compressed outstand, case A: divisor 0.5^1.5 = 0.35355: 25.456, 28.284.
    {"OutstandHalfCompressedCaseA", 2, 0.5, 0.0, 1e6, true, 25.4558, 28.2843, 105.0},
    {"WeldedClosedUniform", 3, 1.0, 1.0, 1e6, false, 23.0, 25.0, 28.0},
    // ψ = 0.5: m = 0.7, (42 - 7) / 0.7 = 50.
    {"WeldedClosedGradient", 3, 1.0, 0.5, 1e6, false, 23.0, 25.0, 50.0},
};

INSTANTIATE_TEST_SUITE_P(Limits, WallLimitTable, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShearLimit, ByFlags) {
    EXPECT_DOUBLE_EQ(shear_limit(2, 4, 1, 1.0), 70.0);  // I section, web for Vy
    EXPECT_DOUBLE_EQ(shear_limit(2, 4, 2, 1.0), 50.0);  // I section, flanges for Vx
    EXPECT_DOUBLE_EQ(shear_limit(3, 5, 1, 1.0), 25.0);  // tee stem
    EXPECT_DOUBLE_EQ(shear_limit(3, 5, 2, 1.0), 70.0);
    EXPECT_DOUBLE_EQ(shear_limit(5, 5, 1, 1.0), 70.0);  // tubes
    // Angles name no case: the internal web wall limit 70 ε, not what a wall left behind.
    EXPECT_DOUBLE_EQ(shear_limit(0, 0, 1, 1.0), 70.0);
    EXPECT_DOUBLE_EQ(shear_limit(0, 0, 2, std::sqrt(215.0 / 305.0)), 70.0 * std::sqrt(215.0 / 305.0));
}

TEST(EffectiveMoments, ShiftAndTurn) {
    // N = -1000 kN, ex = 2 cm, ey = 0.5 cm: Mx' = 10 - 1000 * 2 / 100 = -10 (the applied 10 is
    // not larger in magnitude, so -10 stays); My' = 0 - 1000 * 0.5 / 100 = -5.
    Loads l = shifted_moments(-1000.0, {10.0, 0.0, 1.0, 2.0}, 2.0, 0.5);
    EXPECT_DOUBLE_EQ(l.Mx, -10.0);
    EXPECT_DOUBLE_EQ(l.My, -5.0);
    // A shifted moment smaller in magnitude gives way to the applied one: 30 - 20 = 10 < 30.
    EXPECT_DOUBLE_EQ(shifted_moments(-1000.0, {30.0, 0.0, 0.0, 0.0}, 2.0, 0.0).Mx, 30.0);
    const Loads t = turned_to_channel_axes({1.0, 2.0, 3.0, 4.0});
    EXPECT_DOUBLE_EQ(t.Mx, -2.0);
    EXPECT_DOUBLE_EQ(t.My, 1.0);
    EXPECT_DOUBLE_EQ(t.Vy, -4.0);
    EXPECT_DOUBLE_EQ(t.Vx, 3.0);
}

struct RefusalCase {
    const char* name;
    int family, kind, arrangement;
    Loads loads;
    double P;
    const char* expected;  // nullptr: accepted
};

class RefusalTable : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTable, Text) {
    const RefusalCase& c = GetParam();
    const auto r = refusal(c.family, c.kind, c.arrangement, c.loads, c.P);
    if (c.expected) {
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, c.expected);
    } else {
        EXPECT_FALSE(r);
    }
}

const RefusalCase kRefusals[] = {
    {"RolledAngle", 5, 1, 0, {1, 0, 0, 0}, 0, "5  ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!"},
    {"MultiBranchOfAnglesBending", 5, 3, 1, {1, 0, 0, 0}, 0, nullptr},
    {"Arrangement2ShearX",
     1,
     3,
     2,
     {0, 0, 0, 5},
     0,
     "19   NIEDOPUSZCZALNE SCINANIE PRZ. WIELOGALEZIOWEGO WZDLUZ OSI X!"},
    {"Arrangement2ShearY", 1, 3, 2, {0, 0, 5, 0}, 0, nullptr},
    {"Arrangement6ShearY",
     1,
     3,
     6,
     {0, 0, 5, 0},
     0,
     "19   NIEDOPUSZCZALNE SCINANIE PRZ. WIELOGALEZIOWEGO WZDLUZ OSI Y!"},
    {"Arrangement10Shear",
     1,
     3,
     10,
     {0, 0, 0, 0.02},
     0,
     "19   NIEDOPUSZCZALNE SCINANIE PRZ. WIELOGALEZIOWEGO!"},
    {"Arrangement26Bending", 1, 3, 26, {5, 5, 0, 0}, 0, nullptr},
    {"Arrangement12",
     1,
     3,
     12,
     {5, 0, 0, 0},
     0,
     "19   NIEDOPUSZCZALNE ZGINANIE I SCINANIE PRZ. WIELOGALEZIOWEGO!"},
    {"PointForceOnTee",
     4,
     1,
     0,
     {5, 0, 0, 0},
     10,
     "4  OBLICZENIE DLA SILY SKUPIONEJ Px POZA ZAKRESEM PN-90/B-03200!"},
    {"PointForceOnI", 1, 1, 0, {5, 0, 0, 0}, 10, nullptr},
    {"PointForceOnBox", 3, 2, 0, {5, 0, 0, 0}, 10, nullptr},
    // What a member does not carry is refused above 0.01 only: a rounding remainder is taken as
    // none (taken_loads), not refused.
    {"RolledAngleRemainder", 5, 1, 0, {0.01, -0.01, 0.01, -0.01}, 0, nullptr},
    {"RolledAngleAboveTheRemainder",
     5,
     1,
     0,
     {0, 0, 0, -0.011},
     0,
     "5  ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!"},
    {"Arrangement12Remainder", 1, 3, 12, {0.01, 0.01, 0.01, 0.01}, 0, nullptr},
    {"Arrangement6ShearYRemainder", 1, 3, 6, {0.005, 0, -0.01, 0}, 0, nullptr},
};

TEST(TakenLoads, CarriedWhateverTheirSizeOthersAboveTheRemainder) {
    const Loads tiny{0.005, -0.01, 0.002, -0.008};
    const Loads all = taken_loads(tiny, carried_forces(1, 1, 0));
    EXPECT_EQ(all.Mx, 0.005);
    EXPECT_EQ(all.My, -0.01);
    EXPECT_EQ(all.Vy, 0.002);
    EXPECT_EQ(all.Vx, -0.008);
    // Arrangement 5 (two channels side by side) carries no Vy; an angle nothing.
    const Loads branches = taken_loads(tiny, carried_forces(2, 3, 5));
    EXPECT_EQ(branches.Mx, 0.005);
    EXPECT_EQ(branches.Vy, 0.0);
    EXPECT_EQ(branches.Vx, -0.008);
    const Loads angle = taken_loads({0.01, 0.011, -0.01, -0.011}, carried_forces(5, 1, 0));
    EXPECT_EQ(angle.Mx, 0.0);
    EXPECT_EQ(angle.My, 0.011);  // kept, for the refusal
    EXPECT_EQ(angle.Vy, 0.0);
    EXPECT_EQ(angle.Vx, -0.011);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTable, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// An I section input from a fixture section and loads.
BendingClassInput input_of(const Section& s, const Loads& loads) {
    BendingClassInput in;
    in.loads = loads;
    in.shape_class = s.flags(3);
    in.symmetry = s.flags(4);
    in.flag12 = s.flags(12);
    in.flag14 = s.flags(14);
    in.flag15 = s.flags(15);
    const auto& p = s.par.properties;
    in.tx = *p.tx, in.hx = *p.hx, in.ty = *p.ty, in.hy = *p.hy;
    in.walls = s.walls.walls;
    return in;
}

TEST(BendingClass, IpeInBendingAndShear) {
    // Web 15.9 / 0.56 = 28.4 < 66; flanges 3.52 / 0.85 = 4.1 < 9; shear 20 / 0.56 = 35.7 < 70.
    const auto r = classify_bending(input_of(ipe200(), {20.0, 0.0, 50.0, 0.0}));
    EXPECT_FALSE(r.failure);
    EXPECT_EQ(r.classes.bending_x, 1);
    EXPECT_EQ(r.classes.shear_y, 3);
    EXPECT_EQ(r.classes.bending_y, 1);
    EXPECT_EQ(r.classes.shear_x, 1);
    EXPECT_EQ(r.classes.section, 1);
}

TEST(BendingClass, SlenderWebInBendingAndShear) {
    // Web 150 x 1 in pure bending: 150 > 105 (42 / 0.4) → class 4; h / t = 150 > 70 → shear 4;
    // flag 12 = 1 admits web buckling in shear about x: no refusal.
    Section s = welded_i_500_250_16_10();
    s.walls.walls[2] = wall(0, 75, 0, -75, 1.0, 1, 1);
    s.par.properties.hx = 150.0;
    const auto r = classify_bending(input_of(s, {-100.0, 0.0, 10.0, 0.0}));
    EXPECT_FALSE(r.failure);
    EXPECT_EQ(r.classes.bending_x, 4);
    EXPECT_EQ(r.classes.shear_y, 4);
    EXPECT_EQ(r.classes.section, 4);
}

TEST(BendingClass, WebBucklingInShearRefusedForOtherAxis) {
    // The same web taken about y with flag 12 = 1: c_v = 4 on axis 2 → status 3, file kept.
    Section s = welded_i_500_250_16_10();
    s.par.properties.hy = 150.0;
    s.par.properties.ty = 1.0;
    const auto r = classify_bending(input_of(s, {0.0, 0.0, 0.0, 10.0}));
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure, "3 NIEDOPUSZCZALNA NIESTATECZNOSC SRODNIKA NA SCINANIE!");
    EXPECT_TRUE(r.keep_file);
    EXPECT_EQ(r.classes.shear_x, 4);
}

TEST(BendingClass, RibSpacingInMillimetresOverWidthInCentimetres) {
    // One web wall from y = 70 to y = 0, t = 1: s = +1 gives α = 1, ψ = 0.5, κ = 0.7, L3 = 60.
    // Ribs at 350 mm: r = 35 cm / 70 cm = 0.5, κ = 0.56, L3 = 75: b / t = 70 is class 3.
    // (Spacing in mm over width in cm would give r = 5, no reduction, and class 4.)
    BendingClassInput in;
    in.loads = {10.0, 0.0, 0.0, 0.0};
    in.walls = {wall(0, 70, 0, 0, 1.0, 1, 1)};
    EXPECT_EQ(classify_bending(in).classes.bending_x, 4);
    in.rib_spacing_mm = 350.0;
    EXPECT_EQ(classify_bending(in).classes.bending_x, 3);
}

TEST(BendingClass, RoundTubeOfClassFourInBending) {
    BendingClassInput in;
    in.loads = {5.0, 0.0, 0.0, 0.0};
    in.symmetry = 0;
    in.D_cm = 30.3;
    in.t_cm = 0.3;  // D / t = 101 > 100
    const auto r = classify_bending(in);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure, "1 OBLICZENIE PRZEKROJU KLASY 4 DLA RURY KOLOWEJ POZA ZAKRESEM PROGRAMU");
    EXPECT_TRUE(r.keep_file);
    EXPECT_EQ(r.classes.bending_x, 4);
}

TEST(BendingClass, MultiBranchArrangementsSkipAxes) {
    BendingClassInput in = input_of(ipe200(), {0.0, 0.0, 0.0, 0.0});
    in.section_kind = 3;
    Section slender = welded_i_500_250_16_10();
    slender.walls.walls[2] = wall(0, 75, 0, -75, 1.0, 1, 1);
    in.walls = slender.walls.walls;
    in.loads = {-100.0, -100.0, 0.0, 0.0};
    in.arrangement = 6;  // axis x loaded: no class work at all
    EXPECT_EQ(classify_bending(in).classes.bending_x, 1);
    in.arrangement = 2;  // axis y skipped, axis x classified
    const auto r = classify_bending(in);
    EXPECT_EQ(r.classes.bending_x, 4);
    EXPECT_EQ(r.classes.bending_y, 1);
}

TEST(BendingClass, ZeroShearWallThicknessFailsNamingQuantity) {
    BendingClassInput in = input_of(ipe200(), {0.0, 0.0, 5.0, 0.0});
    in.tx = 0.0;
    const auto r = classify_bending(in);
    ASSERT_TRUE(r.failure);
    EXPECT_FALSE(r.keep_file);
    EXPECT_EQ(*r.failure, "20 NIEOKRESLONA WARTOSC hx/tx W MORGAT.EXE!");
}

// --- The engine run over files -------------------------------------------------------------

class MorgatRun : public ::testing::Test {
protected:
    support::TempFolder tmp;
    const fs::path& dir() { return tmp.path(); }

    void write_inputs(const Section& s, const Forces& f) {
        write_status(dir());
        write_section(dir(), s);
        write_rolled_web(dir(), 1, 3, 20);
        write_forces(dir(), f);
        write_file(dir(), "qvsys.kla",
                   crlf({"2        klasa przekroju", "2        klasa przekr. na sciskanie",
                         "1        klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie"}));
        write_file(dir(), "qvsys.stm",
                   crlf({"1  STAN KRYTYCZNY", "1.000         psi", "28.480           Ae[cm2]",
                         "0.000           ex[cm]", "0.000           ey[cm]"}));
        write_steel(dir());
        write_ribs(dir());
    }
};

TEST_F(MorgatRun, NoMomentsOrShearWritesSevenLines) {
    write_inputs(ipe200(), {.N = -100});
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    EXPECT_EQ(read_file(dir(), "qvsys.kla"),
              crlf({"2          klasa przekroju", "2          klasa przekr. na sciskanie",
                    "1          klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie",
                    "1          klasa przekr. na zginanie os x", "1          klasa przekr. na zginanie os y",
                    "1          klasa srodnika na scinanie sila Vy",
                    "1          klasa srodnika na scinanie sila Vx"}));
}

TEST_F(MorgatRun, IpeWithMomentAndShear) {
    write_inputs(ipe200(), {.N = -100, .Mx = 20, .Vy = 50});
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    const auto kla = read_lines(dir(), "qvsys.kla");
    ASSERT_EQ(kla.size(), 7u);
    EXPECT_EQ(kla[0], "2          klasa przekroju");
    EXPECT_EQ(kla[3], "1          klasa przekr. na zginanie os x");
    EXPECT_EQ(kla[5], "3          klasa srodnika na scinanie sila Vy");
    EXPECT_EQ(kla[6], "1          klasa srodnika na scinanie sila Vx");
}

TEST_F(MorgatRun, AngleWithMomentIsRefusedAndClassesKept) {
    Section angle;
    angle.flags = flags_of({1, 14, 1, 2, 3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 1, 0, 1});
    write_inputs(angle, {.N = -10, .Mx = 5});
    const auto before = read_file(dir(), "qvsys.kla");
    run(dir());
    EXPECT_EQ(status_line(dir()), "5  ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!");
    EXPECT_EQ(read_file(dir(), "qvsys.kla"), before);
}

TEST_F(MorgatRun, ShiftOfCompressedChannelBendsItsFlangeTips) {
    // The slender welded channel under N = -100 kN, no moment, with the effective centroid
    // shifted ex = 0.8 cm towards the web (its flange tips lost area): in the section's axes
    // Mx' = N ex / 100 = -0.8 kNm, s = -1, so the flange tips are the compressed side.
    // Flange ordinates u = -y: -0.653846 at the web, 8.346154 at the tip; α = 8.346154 / 9 =
    // 0.927350, ψ = 7.692308 / (2 * 8.346154) = 0.460829; the free end more compressed (case B):
    // L1 = 9 / α = 9.705, L2 = 10 / α = 10.783, κ = 0.8 ψ + 2.2 = 2.568664, L3 = 42 / κ = 16.351;
    // b / t = 18 > 1.001 L3: class 4 in bending about x. The web (u = -1.153846) is in tension.
    // (Bent the other way the flanges would be nearly all in tension, α = 0.07265, and class 1.)
    write_inputs(slender_welded_channel(), {.N = -100});
    write_welded_web(dir(), 36, {30, 10, 0.5, 1.0});
    write_file(dir(), "qvsys.kla",
               crlf({"4        klasa przekroju", "4        klasa przekr. na sciskanie",
                     "1        klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie"}));
    write_file(dir(), "qvsys.stm",
               crlf({"2  STAN NADKRYTYCZNY OGRANICZONY", "0.900         psi", "35.000           Ae[cm2]",
                     "0.800           ex[cm]", "0.000           ey[cm]"}));
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    const auto kla = read_lines(dir(), "qvsys.kla");
    ASSERT_EQ(kla.size(), 7u);
    EXPECT_EQ(kla[0], "4          klasa przekroju");
    EXPECT_EQ(kla[3], "4          klasa przekr. na zginanie os x");
    EXPECT_EQ(kla[4], "1          klasa przekr. na zginanie os y");
}

TEST_F(MorgatRun, TinyMomentClassifiedWithItsSign) {
    // The slender welded channel above without axial force: a member My of any size bends it in
    // its own axes by Mx' = -My, and its sign says which side is compressed, as for the shift
    // above. My > 0: Mx' < 0, s = -1, the flange tips compressed (u from -0.653846 at the web to
    // 8.346154 at the tip): class 4. My < 0: the flanges in tension but for 0.653846 at the web
    // (α = 0.07265): class 1.
    const struct {
        double My;
        const char* class_x;
    } cases[] = {{0.005, "4"}, {-0.005, "1"}, {0.011, "4"}, {-0.011, "1"}};
    for (const auto& c : cases) {
        write_inputs(slender_welded_channel(), {.My = c.My});
        write_welded_web(dir(), 36, {30, 10, 0.5, 1.0});
        run(dir());
        ASSERT_EQ(status_line(dir()), "0") << c.My;
        const auto kla = read_lines(dir(), "qvsys.kla");
        ASSERT_EQ(kla.size(), 7u);
        EXPECT_EQ(kla[3], std::string(c.class_x) + "          klasa przekr. na zginanie os x") << c.My;
    }
}

TEST_F(MorgatRun, MissingStabilityFileUnderCompression) {
    write_inputs(ipe200(), {.N = -100, .Mx = 20});
    fs::remove(dir() / "qvsys.stm");
    run(dir());
    EXPECT_EQ(status_line(dir()), "12 NIE OTWIERA SIE PLIK DANYCH qvsys.STM!");
}

}  // namespace
}  // namespace engines::morgat
