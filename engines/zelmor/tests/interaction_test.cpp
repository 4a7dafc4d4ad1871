// Interaction formulas (52), (54), (58) and (39) against hand calculation.
#include "engines/zelmor/interaction.h"

#include <gtest/gtest.h>

namespace engines::zelmor {
namespace {

InteractionInput bent_beam() {
    InteractionInput in;
    in.N_kN = 0;
    in.Mx_kNm = 60;
    in.NR_kN = 1e25;
    in.MRx_kNm = 150;
    in.fiLx = 0.5;
    return in;
}

TEST(Interaction, BendingAloneGives52And54AndNo58) {
    const InteractionResult r = interaction(bent_beam());
    // (54) = 0 + 60 / (0.5 * 150) = 0.8; (52) the same for the reduced axis.
    ASSERT_TRUE(r.f54);
    EXPECT_NEAR(*r.f54, 0.8, 1e-12);
    ASSERT_TRUE(r.f52);
    EXPECT_NEAR(*r.f52, 0.8, 1e-12);
    EXPECT_FALSE(r.Tx);
    EXPECT_FALSE(r.f39);
}

TEST(Interaction, NoReductionLeaves52NotComputed) {
    InteractionInput in = bent_beam();
    in.fiLx = 1.0;
    EXPECT_FALSE(interaction(in).f52);
    in.Mx_kNm = 0;
    EXPECT_FALSE(interaction(in).f54);
}

TEST(Interaction, CompressionWithBendingAboutX) {
    // N = -300, NR = 1000, phi_x 0.8, phi_y 0.5, lambda_x 0.6, Mx 60 uniform (case 4),
    // MRx 150, fiLx 0.9:
    // a = 0.3; bending term 60 / (0.9 * 150) = 0.44444;
    // Delta_x = 0.36 * 1.25 * 0.8 * 60 * 300 / (150 * 1000) = 0.0432;
    // T_x = 0.3 / 0.8 + 0.44444 + 0.0432 = 0.86264; T_y = 0.3 / 0.5 + 0.44444 = 1.04444.
    InteractionInput in;
    in.N_kN = -300;
    in.NR_kN = 1000;
    in.Mx_kNm = 60;
    in.MRx_kNm = 150;
    in.fiLx = 0.9;
    in.phi_x = 0.8;
    in.phi_y = 0.5;
    in.lambda_x = 0.6;
    in.x.case_code = 4;
    const InteractionResult r = interaction(in);
    ASSERT_TRUE(r.Tx && r.Ty);
    EXPECT_NEAR(*r.Tx, 0.86264, 1e-5);
    EXPECT_NEAR(*r.Ty, 1.04444, 1e-5);
    // (54) = 0.3 + 0.44444
    EXPECT_NEAR(*r.f54, 0.74444, 1e-5);
}

TEST(Interaction, DeltaIsCappedAtOneTenth) {
    InteractionInput in;
    in.N_kN = -900;
    in.NR_kN = 1000;
    in.Mx_kNm = 100;
    in.MRx_kNm = 120;
    in.phi_x = 1.0;
    in.phi_y = 1.0;
    in.lambda_x = 2.0;  // Delta = 4 * 1.25 * 100 * 900 / 120000 = 3.75, capped at 0.1
    in.x.case_code = 4;
    const InteractionResult r = interaction(in);
    EXPECT_NEAR(*r.Tx, 0.9 + 100.0 / 120.0 + 0.1, 1e-12);
}

TEST(Interaction, EquivalentMomentOfTheEndMomentCases) {
    struct Case {
        int code;
        double M2, M_int, expected;
    };
    // M = 10; where M2 is the larger end moment, M1 = |M2| and M the other, with M2's sign.
    const Case cases[] = {
        {1, -5, 0, 9.25},                     // 10 + 0.15 * (-5)
        {1, 5, 0, 10.0},                      // 10.75, but not more than M1
        {1, -20, 0, 18.5},                    // M1 20: 20 + 0.15 * (-10)
        {1, 20, 0, 20.0},                     // 21.5, but not more than M1 = 20
        {2, 0, 0, 5.5},                       // 0.55 M
        {2, -10, 0, 4.0},                     // 1.0, but not less than 0.4 M
        {2, 10, 0, 10.0},                     // uniform: 5.5 + 4.5
        {2, 20, 0, 15.5},                     // M2 the larger end moment: 0.55 * 20 + 0.45 * 10
        {4, 0, 0, 10.0},                      // M
        {6, 0, 0, 10.0},                      // mu = 0: M, whatever line 3 holds
        {6, 0, 3, 10.0},   {3, 0, 8.5, 8.5},  // the moment given
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(equivalent_moment({c.code, c.M2, c.M_int, std::nullopt}, 10), c.expected, 1e-12)
            << c.code << " " << c.M2;
    }
}

// A member checks the same whichever of its ends was given as the moment: the end moments 100 and
// 200 kNm (single curvature) or 100 and -200 kNm (double curvature), given either way round in
// qvsys.int (case 2) or as the moment and the lateral-torsional buckling record's M2. N -300, NR
// 1000, phi_x 0.8, phi_y 0.5, lambda_x 0, MRx 150, fiLx 0.6; a = 0.3.
//   Single curvature: beta = 0.55 + 0.45 * 0.5 = 0.775, beta M = 155; (52) = 200 / (0.6 * 150) =
// 2.22222, (54) = 0.3 + 2.22222 = 2.52222, (58) x = 0.3 / 0.8 + 155 / 90 = 2.09722, y = 0.3 / 0.5
// + 1.72222 = 2.32222.
//   Double curvature: beta = 0.55 - 0.225 = 0.325, at least 0.4: beta M = 80; (52) and (54) as
// above, (58) x = 0.375 + 80 / 90 = 1.26389, y = 0.6 + 0.88889 = 1.48889.
//   The record's M2 alone (case 4 in qvsys.int, beta 1 in (58)): (58) takes the member's moment
// 200: x = 0.375 + 200 / 90 = 2.59722.
TEST(Interaction, EveryRatioTakesTheLargerEndMoment) {
    struct Case {
        const char* name;
        double M;
        EndMoments x;
        double f52, f54, Tx, Ty, Mbx;
    };
    const Case cases[] = {
        {"SingleGivenSecond", 100, {2, 200, 0, std::nullopt}, 2.22222, 2.52222, 2.09722, 2.32222, 155},
        {"SingleGivenFirst", 200, {2, 100, 0, std::nullopt}, 2.22222, 2.52222, 2.09722, 2.32222, 155},
        {"DoubleGivenSecond", 100, {2, -200, 0, std::nullopt}, 2.22222, 2.52222, 1.26389, 1.48889, 80},
        {"DoubleGivenFirst", -200, {2, -100, 0, std::nullopt}, 2.22222, 2.52222, 1.26389, 1.48889, 80},
        {"RecordGivenSecond", 100, {4, 0, 0, -200}, 2.22222, 2.52222, 2.59722, 2.82222, 200},
        {"RecordGivenFirst", -200, {4, 0, 0, 100}, 2.22222, 2.52222, 2.59722, 2.82222, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionInput in;
        in.N_kN = -300;
        in.NR_kN = 1000;
        in.Mx_kNm = c.M;
        in.MRx_kNm = 150;
        in.fiLx = 0.6;
        in.phi_x = 0.8;
        in.phi_y = 0.5;
        in.x = c.x;
        const InteractionResult r = interaction(in);
        ASSERT_TRUE(r.f52 && r.f54 && r.Tx && r.Ty && r.Mbx);
        EXPECT_NEAR(*r.f52, c.f52, 1e-5);
        EXPECT_NEAR(*r.f54, c.f54, 1e-5);
        EXPECT_NEAR(*r.Tx, c.Tx, 1e-5);
        EXPECT_NEAR(*r.Ty, c.Ty, 1e-5);
        EXPECT_NEAR(*r.Mbx, c.Mbx, 1e-9);
    }
}

// Whether a moment acts about an axis is the member's moment's to say: end moments beside a moment
// given as 0 (a file written by hand) count as they do beside one of 0.005 kNm, either sign. Mx 60
// over fiLx 0.5, MRx 150: 0.8; about y the member's moment is the largest end moment, 90 (case 2's
// M2 80, the record's 90): 90 / (0.5 * 50) = 3.6. (54) = 0.8 + 3.6 = 4.4, (52) the reduced y axis's
// 3.6. (Before, the given 0 left y out: 0.8, and 0.005 took it: a jump.)
TEST(Interaction, EndMomentsCountBesideAMomentGivenAsZero) {
    for (const double My : {0.0, 0.005, -0.005}) {
        SCOPED_TRACE(My);
        InteractionInput in = bent_beam();
        in.My_kNm = My;
        in.y = {2, 80, 0, 90};
        in.fiLy = 0.5;
        in.MRy_kNm = 50;
        const InteractionResult r = interaction(in);
        ASSERT_TRUE(r.f54 && r.f52);
        EXPECT_NEAR(*r.f54, 4.4, 1e-12);
        EXPECT_NEAR(*r.f52, 3.6, 1e-12);
    }
}

// The buckling button "m=0.0" about one axis (end-moment case 6): no buckling about it (phi 1,
// lambda_bar 0), but (58) about both axes still takes its moment, as the applied moment (beta 1).
// IPE 300 of St3S, N -100 kN, M 50 kNm about the axis with mu = 0, NR 1156.96 kN, MR 128.16 kNm,
// phi_L 0.487 of the bent axis; phi 0.210 about the other axis:
// a = 100 / 1156.96 = 0.086433; bending term 50 / (0.487 * 128.16) = 0.801104; Delta 0;
// (58) about the bent axis 0.086433 + 0.801104 = 0.887537,
// about the other 0.086433 / 0.210 + 0.801104 = 1.212690 > 1: the member fails.
TEST(Interaction, MuZeroAxisKeepsItsMomentIn58) {
    for (const bool about_x : {true, false}) {
        SCOPED_TRACE(about_x ? "about x" : "about y");
        InteractionInput in;
        in.N_kN = -100;
        in.NR_kN = 1156.96;
        (about_x ? in.Mx_kNm : in.My_kNm) = 50;
        (about_x ? in.MRx_kNm : in.MRy_kNm) = 128.16;
        (about_x ? in.fiLx : in.fiLy) = 0.487;
        (about_x ? in.phi_y : in.phi_x) = 0.210;
        (about_x ? in.lambda_y : in.lambda_x) = 2.132;
        // What the check run writes for the axis: case 6, its moment on line 2, line 3 zero.
        (about_x ? in.x : in.y) = {6, 50, 0, std::nullopt};
        const InteractionResult r = interaction(in);
        ASSERT_TRUE(r.Tx && r.Ty);
        EXPECT_NEAR(about_x ? *r.Tx : *r.Ty, 0.887537, 1e-5);
        EXPECT_NEAR(about_x ? *r.Ty : *r.Tx, 1.212690, 1e-5);
        const std::optional<double>& bent = about_x ? r.Mbx : r.Mby;
        ASSERT_TRUE(bent);
        EXPECT_DOUBLE_EQ(*bent, 50);
        EXPECT_FALSE(about_x ? r.Mby : r.Mbx);  // no moment about the other axis
    }
}

// The equivalent moment (58) took is reported per axis as a magnitude, whatever the sign of the
// moment or of the moment the file gave: case 3 with the largest moment in the middle part -30 kNm
// (the sign the end-moment dialog keeps) for Mx = 40, case 2 with M2 = 0 for My = -20 (0.55 * 20).
TEST(Interaction, EquivalentMomentsReportedAsMagnitudes) {
    InteractionInput in;
    in.N_kN = -100;
    in.NR_kN = 1000;
    in.Mx_kNm = 40;
    in.My_kNm = -20;
    in.MRx_kNm = 100;
    in.MRy_kNm = 50;
    in.x = {3, 0, -30, std::nullopt};
    in.y = {2, 0, 0, std::nullopt};
    const InteractionResult r = interaction(in);
    ASSERT_TRUE(r.Mbx && r.Mby);
    EXPECT_DOUBLE_EQ(*r.Mbx, 30);
    EXPECT_DOUBLE_EQ(*r.Mby, 11);
    // (58) about x: 0.1 + 30 / 100 + 11 / 50 = 0.62 (Delta 0 with lambda_bar 0).
    EXPECT_NEAR(*r.Tx, 0.62, 1e-12);
}

TEST(Interaction, FlexuralTorsionalBucklingOnlyForWeldedOpenShapes) {
    struct Case {
        const char* name;
        int flag1, flag3, flag4, flag17, kind;
        bool computed;
    };
    const Case cases[] = {
        {"welded tee", 2, 2, 2, 4, 2, true},
        {"welded cross", 2, 1, 1, 6, 2, true},
        {"rolled tee", 1, 1, 2, 4, 1, false},
        {"welded doubly symmetric I", 2, 2, 1, 1, 2, false},
        {"welded monosymmetric I", 2, 2, 2, 1, 2, true},
        {"box", 2, 3, 1, 3, 2, false},
        {"multi-branch", 2, 1, 2, 4, 3, false},
    };
    for (const auto& c : cases) {
        InteractionInput in;
        in.N_kN = -100;
        in.NR_kN = 1000;
        in.phi_f = 0.5;
        in.flag1 = c.flag1;
        in.flag3 = c.flag3;
        in.flag4 = c.flag4;
        in.flag17 = c.flag17;
        in.kind = c.kind;
        in.arrangement = 1;
        in.Nw_kN = 1000;
        const InteractionResult r = interaction(in);
        EXPECT_EQ(r.f39.has_value(), c.computed) << c.name;
        if (c.computed) {
            EXPECT_NEAR(*r.f39, 0.2, 1e-12) << c.name;  // 0.1 / 0.5
        }
    }
}

TEST(Interaction, MultiBranchArrangementTwelveHasNo58AboutY) {
    InteractionInput in;
    in.N_kN = -100;
    in.NR_kN = 1000;
    in.Nw_kN = 500;
    in.phi_x = 0.5;
    in.kind = 3;
    in.arrangement = 12;
    const InteractionResult r = interaction(in);
    ASSERT_TRUE(r.Tx);
    EXPECT_NEAR(*r.Tx, 100.0 / (0.5 * 500), 1e-12);
    EXPECT_FALSE(r.Ty);
}

}  // namespace
}  // namespace engines::zelmor
