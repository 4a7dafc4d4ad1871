// Critical moment and lateral-torsional buckling factor against hand calculation.
#include "engines/zelmor/critical_moment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace engines::zelmor {
namespace {

// IPE 300 from the published table: A 53.8 cm2, Ix 8360 cm4, Iy 604 cm4, IT 20.1 cm4,
// Iomega 125.9e3 cm6; rolled I (flag 1 = 1, flag 17 = 1).
LtbInput ipe300(double Iomega = 125.9e3) {
    LtbInput in;
    in.section.A_cm2 = 53.8;
    in.section.Ix_cm4 = 8360;
    in.section.Iy_cm4 = 604;
    in.section.IT_cm4 = 20.1;
    in.section.Iomega_cm6 = Iomega;
    in.section.h_cm = 30;
    in.section.bf_cm = 15;
    in.section.tf_cm = 1.07;
    in.shape = {1, 1, 1, 1, 1};
    in.fd_MPa = 215;
    in.MRx_kNm = 150;
    in.Mx_kNm = 100;
    in.axis = 1;
    in.sign = 1;
    in.record.l1_mm = 6000;
    in.record.ao_mm = 0;
    in.record.yc_mm = 0;
    return in;
}

TEST(CriticalMoment, UniformMomentOnForkSupportsMatchesTheClassicElasticValue) {
    // Beam without bracing (2), uniform moment (4), fork supports (1), M2 = M: beta = 1,
    // A1 = B = 1, mu = 1.
    LtbInput in = ipe300();
    in.record.bracing = 2;
    in.record.load = 4;
    in.record.restraint = 1;
    in.record.M2_kNm = 100;
    const LtbResult r = ltb_for_axis(in);
    ASSERT_FALSE(r.failure);
    // Mcr = pi/L sqrt(E Iz G IT) sqrt(1 + pi^2 E Iw / (L^2 G IT)) with E 205 GPa, G 80 GPa,
    // L 6 m = 88.67 kNm.
    ASSERT_TRUE(r.Mcr_kNm);
    EXPECT_NEAR(*r.Mcr_kNm, 88.67, 88.67 * 0.005);
    // lambda_L = 1.15 sqrt(150 / 88.66) = 1.496; fiL = (1 + 1.496^5)^(-1/2.5) = 0.425.
    ASSERT_TRUE(r.lambda_L);
    EXPECT_NEAR(*r.lambda_L, 1.496, 0.001);
    EXPECT_NEAR(r.fiL, 0.425, 0.0005);
    // (40) gives 35 sqrt(604 / 53.8) = 117.27 cm, well below the 600 cm span.
    ASSERT_TRUE(r.l1_max_cm);
    EXPECT_NEAR(*r.l1_max_cm, 117.272, 0.001);
}

struct LoadPositionCase {
    const char* name;
    double ao_mm;
    double Mcr_kNm;
};

TEST(CriticalMoment, LoadAboveOrBelowTheAxisChangesMcr) {
    // Uniformly distributed load (5, "Obciazenie ciagle" of a beam without bracing), fork
    // supports: A1 0.61, A2 0.53, B 1.14, Iomega 1.26e5.
    // i_s = sqrt(8964 / 53.8) = 12.908 cm; N_y = 20.2327 * 604 / 36 = 339.46 kN;
    // N_z = (20.2327 * 126000 / 36 + 8000 * 20.1) / 166.62 = 1390.10 kN.
    // Mcr = |A0 N_y + sqrt((A0 N_y)^2 + (1.14 * 0.12908)^2 N_y N_z)| with A0 = 0.53 a_s / 100.
    const LoadPositionCase cases[] = {
        {"centroid", 0, 101.08},     // a_s = 0
        {"top flange", 150, 77.64},  // a_s = -15 cm, A0 N_y = -26.99
        {"below", -150, 131.61},     // a_s = +15 cm
    };
    for (const auto& c : cases) {
        LtbInput in = ipe300(1.26e5);
        in.record.bracing = 2;
        in.record.load = 5;
        in.record.restraint = 1;
        in.record.ao_mm = c.ao_mm;
        const LtbResult r = ltb_for_axis(in);
        ASSERT_TRUE(r.Mcr_kNm) << c.name;
        EXPECT_NEAR(*r.Mcr_kNm, c.Mcr_kNm, 0.01) << c.name;
    }
    const auto f = critical_forces(ipe300(1.26e5).section, 100, 0, 6000, 1, 1);
    EXPECT_NEAR(f.i_s_cm, 12.908, 0.001);
    EXPECT_NEAR(f.Ny_kN, 339.46, 0.01);
    EXPECT_NEAR(f.Nz_kN, 1390.10, 0.01);
}

TEST(CriticalMoment, UniformLoadGivesTheFactorOfTheStandard) {
    // Uniformly distributed load (5): lambda_L = 1.15 sqrt(150 / 101.08) = 1.401;
    // fiL = (1 + 1.401^5)^(-0.4) = 0.476.
    LtbInput in = ipe300(1.26e5);
    in.record.bracing = 2;
    in.record.load = 5;
    in.record.restraint = 1;
    const LtbResult r = ltb_for_axis(in);
    ASSERT_TRUE(r.lambda_L);
    EXPECT_NEAR(*r.lambda_L, 1.401, 0.001);
    EXPECT_NEAR(r.fiL, 0.476, 0.0005);
}

struct PointLoadCase {
    const char* name;
    double ao_mm;
    double Mcr_kNm;
    double fiL;
};

TEST(CriticalMoment, MidSpanPointLoadOnTheTopFlange) {
    // Beam without bracing (2), point load at mid-span (6, "Sila skupiona"), fork supports (1):
    // A1 0.55, A2 0.76, B 1.37, mu_y = mu_w = 1; IPE 300 of the published table (Iomega
    // 125.9e3), l1 = 6 m, MRx 150 kNm, ys = rx = 0 so b_y = 0 and a_s = -ao / 10.
    // i_s = sqrt(8964 / 53.8) = 12.9080 cm; N_y = 20.2327 * 604 / 36 = 339.460 kN;
    // N_z = (20.2327 * 125900 / 36 + 8000 * 20.1) / 166.6171 = 1389.763 kN;
    // (B i_s / 100)^2 N_y N_z = (1.37 * 0.129080)^2 * 339.460 * 1389.763 = 14753.31.
    // Load on the top flange, ao = 150 mm: a_s = -15 cm, A0 N_y = 0.76 * (-0.15) * 339.460
    //   = -38.698; Mcr = -38.698 + sqrt(38.698^2 + 14753.31) = 88.78 kNm (the elastic value with
    //   C1 = 1.365, C2 = 0.553, zg = 15 cm of the European rules gives 88.54 kNm);
    //   lambda_L = 1.15 sqrt(150 / 88.78) = 1.4948, fiL = (1 + 1.4948^5)^(-0.4) = 0.4256.
    // At the centroid: Mcr = sqrt(14753.31) = 121.46 kNm, lambda_L = 1.2780, fiL = 0.5524.
    // Below the axis, ao = -150 mm: Mcr = 38.698 + 127.479 = 166.18 kNm, lambda_L = 1.0926,
    //   fiL = 0.6869.
    const PointLoadCase cases[] = {
        {"top flange", 150, 88.78, 0.4256},
        {"centroid", 0, 121.46, 0.5524},
        {"bottom flange", -150, 166.18, 0.6869},
    };
    for (const auto& c : cases) {
        LtbInput in = ipe300();
        in.record.bracing = 2;
        in.record.load = 6;
        in.record.restraint = 1;
        in.record.ao_mm = c.ao_mm;
        const LtbResult r = ltb_for_axis(in);
        ASSERT_FALSE(r.failure) << c.name;
        ASSERT_TRUE(r.Mcr_kNm) << c.name;
        EXPECT_NEAR(*r.Mcr_kNm, c.Mcr_kNm, 0.01) << c.name;
        EXPECT_NEAR(r.fiL, c.fiL, 0.0001) << c.name;
    }
}

struct CantileverCase {
    const char* name;
    double Mx_kNm;  // negative: a downward load; positive: an upward one
    double ao_mm;
    double Mcr_kNm;
};

TEST(CriticalMoment, CantileverLoadOnTheSideItComesFromLowersMcr) {
    // Cantilever (1) of 3 m with a point load at its tip (3): A1 0, A2 1.1, B 2.56,
    // mu_y = mu_w = 2 (6 m); ys = rx = 0. A positive ao is the load on the flange from which it
    // points to the axis: the top flange for a downward load (Mx < 0), the bottom flange for an
    // upward one (Mx > 0); both lie beyond the shear centre as seen from the load and lower Mcr.
    // i_s^2 = 8964 / 53.8 = 166.617 cm2; N_y = 20.2327 * 604 / 36 = 339.460 kN;
    // N_z = (20.2327 * 126000 / 36 + 8000 * 20.1) / 166.617 = 1390.100 kN;
    // (B i_s / 100)^2 N_y N_z = 2.56^2 * 0.00166617 * 339.460 * 1390.100 = 51526.85.
    // ao = 150 mm: a_s = -15 cm, A0 N_y = 1.1 * (-0.15) * 339.460 = -56.011;
    //   Mcr = -56.011 + sqrt(56.011^2 + 51526.85) = -56.011 + 233.804 = 177.793 kNm.
    // ao = 0: Mcr = sqrt(51526.85) = 226.995 kNm. ao = -150 mm: Mcr = 56.011 + 233.804 = 289.814.
    const CantileverCase cases[] = {
        {"downward load on the top flange", -100, 150, 177.793},
        {"downward load at the axis", -100, 0, 226.995},
        {"downward load under the bottom flange", -100, -150, 289.814},
        {"upward load under the bottom flange", 100, 150, 177.793},
        {"upward load at the axis", 100, 0, 226.995},
        {"upward load on the top flange", 100, -150, 289.814},
    };
    for (const auto& c : cases) {
        LtbInput in = ipe300(1.26e5);
        in.Mx_kNm = c.Mx_kNm;
        in.sign = c.Mx_kNm < 0 ? -1 : 1;
        in.record.bracing = 1;
        in.record.load = 3;
        in.record.restraint = 0;
        in.record.l1_mm = 3000;
        in.record.ao_mm = c.ao_mm;
        const LtbResult r = ltb_for_axis(in);
        ASSERT_FALSE(r.failure) << c.name;
        ASSERT_TRUE(r.Mcr_kNm) << c.name;
        EXPECT_NEAR(*r.Mcr_kNm, c.Mcr_kNm, 0.01) << c.name;
    }
}

TEST(CriticalMoment, SpacingWithinFormula40NeedsNoReduction) {
    // beta = 1, l1 max = 35 sqrt(604 / 53.8) sqrt(215 / 215) = 117.272 cm; l1 = 1172 mm is inside.
    LtbInput in = ipe300(1.26e5);
    in.record.bracing = 2;
    in.record.load = 4;
    in.record.M2_kNm = 100;
    in.record.l1_mm = 1172;
    const LtbResult r = ltb_for_axis(in);
    ASSERT_FALSE(r.failure);
    EXPECT_FALSE(r.Mcr_kNm);
    ASSERT_TRUE(r.l1_max_cm);
    EXPECT_NEAR(*r.l1_max_cm * 10, 1172.723, 0.001);
    ASSERT_TRUE(r.lambda_L);
    EXPECT_DOUBLE_EQ(*r.lambda_L, 0.001);
    EXPECT_NEAR(r.fiL, 1.0, 0.0005);
}

TEST(CriticalMoment, DiaphragmOnTheCompressedSideGivesMcr) {
    // Diaphragm (3), uniform moment (4), restraint 1: K1 = 2, K2 = 0, mu = 1. yc = -150 mm:
    // d = 15 cm, D = 2 * 15 = 30 > 0 with s = +1;
    // Mcr = (15^2 * 339.46 + 166.62 * 1390.10) / (100 * 30) = 102.66 kNm.
    LtbInput in = ipe300(1.26e5);
    in.record.bracing = 3;
    in.record.load = 4;
    in.record.restraint = 1;
    in.record.yc_mm = -150;
    LtbResult r = ltb_for_axis(in);
    ASSERT_TRUE(r.Mcr_kNm);
    EXPECT_NEAR(*r.Mcr_kNm, 102.66, 0.01);
    EXPECT_NEAR(r.fiL, 0.482, 0.0005);  // lambda_L = 1.15 sqrt(150 / 102.66) = 1.390
    // On the other side (D = -30 with s = +1) the diaphragm restrains: lambda_L 0.004, fiL 1.
    in.record.yc_mm = 150;
    r = ltb_for_axis(in);
    EXPECT_FALSE(r.Mcr_kNm);
    ASSERT_TRUE(r.lambda_L);
    EXPECT_DOUBLE_EQ(*r.lambda_L, 0.004);
    EXPECT_NEAR(r.fiL, 1.0, 0.0005);
}

TEST(CriticalMoment, ChannelAboutItsAxisOfSymmetryBetweenSupportsUsesTheClosedFormula) {
    // UPN 200-like channel: h 20, bf 7.5, tf 1.15 cm; lo 3000 mm, beta 1 (M2 = M), fd 215:
    // lambda_L = 0.05625 sqrt(300 * 20 * 1 * 215 / (7.5 * 1.15 * 215)) = 1.4836; fiL = 0.4313.
    LtbInput in;
    in.section.h_cm = 20;
    in.section.bf_cm = 7.5;
    in.section.tf_cm = 1.15;
    in.shape = {1, 1, 2, 2, 1};
    in.axis = 2;
    in.My_kNm = 20;
    in.MRy_kNm = 40;
    in.record.bracing = 2;
    in.record.load = 4;
    in.record.M2_kNm = 20;
    in.record.lo_mm = 3000;
    in.record.l1_mm = 3000;
    const LtbResult r = ltb_for_axis(in);
    ASSERT_TRUE(r.lambda_L);
    EXPECT_NEAR(*r.lambda_L, 1.4836, 0.0001);
    EXPECT_NEAR(r.fiL, 0.4313, 0.0001);
    EXPECT_FALSE(r.Mcr_kNm);
}

// Channel C 120 (UPN 120) of the shipped catalogue, bent about its axis of symmetry (the section's
// y, the strong axis): A 16.987 cm2, Ix 43.062 (parallel to the web), Iy 364.33 cm4, Iomega
// 898.96 cm6, IT 4.1583 cm4, the shear centre ys = 3.1075 cm from the centroid along the axis of
// symmetry; rolled (n = 2.5), 18G2 fd 305, MRy 18.52 kNm. Bent about the axis it is symmetric
// about, it has b_y = 0 and the load taken from the centroid; ys widens i_s alone:
// i_s^2 = 3.1075^2 + (43.062 + 364.33) / 16.987 = 9.6566 + 23.9826 = 33.6391 cm2, i_s = 5.79993.
LtbInput channel_c120(double My_kNm) {
    LtbInput in;
    in.section.A_cm2 = 16.987;
    in.section.Ix_cm4 = 43.062;
    in.section.Iy_cm4 = 364.33;
    in.section.IT_cm4 = 4.1583;
    in.section.Iomega_cm6 = 898.96;
    in.section.h_cm = 12;
    in.section.bf_cm = 5.5;
    in.section.tf_cm = 0.9;
    in.section.ys_cm = 3.1075;
    in.section.rx_cm = 7.5;  // the monosymmetry term about x: not used about y
    in.shape = {1, 1, 2, 2, 1};
    in.fd_MPa = 305;
    in.MRy_kNm = 18.52;
    in.My_kNm = My_kNm;
    in.axis = 2;
    in.sign = 1;
    return in;
}

TEST(CriticalMoment, ChannelCantileverTakesTheCantileversCoefficients) {
    // Cantilever (1), l1 = 1.2 m, mu_y = mu_w = 2 (L = 2.4 m): N_y = 20.2327 * 43.062 / 5.76 =
    // 151.260 kN; N_z = (20.2327 * 898.96 / 5.76 + 8000 * 4.1583) / 33.6391 = 1082.79 kN.
    // Mcr = |A0 N_y + sqrt((A0 N_y)^2 + (B i_s / 100)^2 N_y N_z)| with A0 = -A2 ao / 1000 (the
    // cantilever's A0 turned: a load above, ao > 0, lowers Mcr); lambda_L = 1.15 sqrt(18.52 / Mcr),
    // fiL = (1 + lambda_L^5)^(-0.4).
    struct Case {
        const char* name;
        int load;
        double ao_mm, Mcr, fiL;
    };
    const Case cases[] = {
        // A0 = 0, B 1: Mcr = 0.0579993 sqrt(151.260 * 1082.79) = 23.472; lambda_L 1.0215.
        {"ConstantMoment", 1, 0, 23.472, 0.7415},
        // A2 3.4, B 4.1, ao 60: A0 = -0.204 m; Mcr = 70.206; lambda_L 0.5907.
        {"DistributedLoadAbove", 2, 60, 70.206, 0.9726},
        // A2 1.1, B 2.56, ao 60: A0 = -0.066 m; Mcr = 50.930; lambda_L 0.6935.
        {"ForceAtTheTipAbove", 3, 60, 50.930, 0.9422},
        // ao -60: A0 = +0.066 m; Mcr = 70.896; lambda_L 0.5878.
        {"ForceAtTheTipBelow", 3, -60, 70.896, 0.9732},
    };
    for (const auto& c : cases) {
        LtbInput in = channel_c120(-15.4);
        in.record.bracing = 1;
        in.record.load = c.load;
        in.record.restraint = 0;
        in.record.l1_mm = 1200;
        in.record.ao_mm = c.ao_mm;
        const LtbResult r = ltb_for_axis(in);
        ASSERT_FALSE(r.failure) << c.name << ": " << *r.failure;
        ASSERT_TRUE(r.Mcr_kNm) << c.name;
        EXPECT_NEAR(*r.Mcr_kNm, c.Mcr, 0.001) << c.name;
        ASSERT_TRUE(r.lambda_L) << c.name;
        EXPECT_NEAR(r.fiL, c.fiL, 0.00005) << c.name;
    }
}

TEST(CriticalMoment, ChannelBracedByADiaphragmTakesTheDiaphragmsFormula) {
    // Diaphragm (3), distributed load (5), restraint 1: K1 0.93, K2 0.81, mu 1; l1 = 3 m: N_y =
    // 20.2327 * 43.062 / 9 = 96.807 kN, N_z = (20.2327 * 898.96 / 9 + 8000 * 4.1583) / 33.6391 =
    // 1049.00 kN; ao = 60 mm (a_s = -6 cm), d = -yc / 10. The sign of the moment says which side
    // the diaphragm must restrain: D = K2 (d - s a_s) + K1 d must have the sign s of My'.
    // yc -80 with My' > 0: d = 8, D = 0.81 * 14 + 0.93 * 8 = 18.78 > 0:
    //   Mcr = (64 * 96.807 + 33.6391 * 1049.00) / 1878 = 22.089 kNm; lambda_L = 1.15 sqrt(18.52 /
    //   22.089) = 1.0530, fiL = (1 + 1.0530^5)^(-0.4) = 0.7173.
    // yc -80 with My' < 0: D = 0.81 * 2 + 7.44 = 9.06 > 0 against s = -1: the diaphragm holds the
    //   compressed side, lambda_L 0.004, fiL 1.
    // yc +80 with My' < 0: d = -8, D = 0.81 * (-14) - 7.44 = -18.78: Mcr 22.089 as the first.
    struct Case {
        const char* name;
        double My, yc_mm;
        std::optional<double> Mcr;
        double fiL;
    };
    const Case cases[] = {
        {"BelowPositiveMoment", 15.4, -80, 22.089, 0.7173},
        {"BelowNegativeMoment", -15.4, -80, std::nullopt, 1.0},
        {"AboveNegativeMoment", -15.4, 80, 22.089, 0.7173},
    };
    for (const auto& c : cases) {
        LtbInput in = channel_c120(c.My);
        in.record.bracing = 3;
        in.record.load = 5;
        in.record.restraint = 1;
        in.record.l1_mm = 3000;
        in.record.ao_mm = 60;
        in.record.yc_mm = c.yc_mm;
        const LtbResult r = ltb_for_axis(in);
        ASSERT_FALSE(r.failure) << c.name << ": " << *r.failure;
        ASSERT_EQ(r.Mcr_kNm.has_value(), c.Mcr.has_value()) << c.name;
        if (c.Mcr) {
            EXPECT_NEAR(*r.Mcr_kNm, *c.Mcr, 0.001) << c.name;
        }
        EXPECT_NEAR(r.fiL, c.fiL, 0.00005) << c.name;
    }
}

TEST(CriticalMoment, ChannelBentAboutTheAxisParallelToItsWebTakesMcrOnlyAsGiven) {
    // A channel whose axis x (parallel to the web) is the stronger one, bent about it.
    LtbInput in = ipe300();
    in.shape.flag17 = 2;
    in.record.bracing = 2;
    const LtbResult r = ltb_for_axis(in);
    EXPECT_FALSE(r.failure);
    EXPECT_FALSE(r.Mcr_kNm);
    EXPECT_FALSE(r.lambda_L);
    EXPECT_DOUBLE_EQ(r.fiL, 1.0);
    // A given Mcr of 0 for such a channel is outside the standard: code 11.
    in.record.bracing = 0;
    in.record.Mcr_kNm = 0;
    EXPECT_EQ(ltb_for_axis(in).failure, ltb_case_text());
}

TEST(CriticalMoment, MultiBranchMemberWithinFiftyTimesItsWidth) {
    // box 20 cm, fd 215: l1 max = 50 * 20 = 1000 cm.
    LtbInput in = ipe300();
    in.shape.kind = 3;
    in.section.box_cm = 20;
    in.record.l1_mm = 10000;
    LtbResult r = ltb_for_axis(in);
    ASSERT_FALSE(r.failure);
    EXPECT_NEAR(r.fiL, 1.0, 0.0005);
    ASSERT_TRUE(r.l1_max_cm);
    EXPECT_NEAR(*r.l1_max_cm * 10, 10000.0, 1e-9);
    in.record.l1_mm = 10001;
    r = ltb_for_axis(in);
    EXPECT_EQ(r.failure, "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200!");
}

TEST(CriticalMoment, SlendernessAboveThreeStopsWithCode9) {
    // Given Mcr (case 0): lambda_L = 1.15 sqrt(150 / 2) = 9.96.
    LtbInput in = ipe300();
    in.record.bracing = 0;
    in.record.Mcr_kNm = 2;
    EXPECT_EQ(ltb_for_axis(in).failure,
              "9 ZWICHRZENIE SMUKLOSC WZGLEDNA=9.96 >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!");
    // Just below 3: 1.15 sqrt(150 / 22.05) = 2.9995.
    in.record.Mcr_kNm = 22.05;
    EXPECT_FALSE(ltb_for_axis(in).failure);
    EXPECT_EQ(ltb_slenderness_text(3.456),
              "9 ZWICHRZENIE SMUKLOSC WZGLEDNA=3.46 >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!");
}

TEST(CriticalMoment, BracingCodeAboveFourIsSaidToHaveNoRule) {
    // No slenderness is computed, so none is compared with 3 or written.
    LtbInput in = ipe300();
    in.record.bracing = 5;
    EXPECT_EQ(ltb_for_axis(in).failure,
              "11 PN-90/B-03200 NIE PODAJE SMUKLOSCI ZWICHRZENIA DLA PRZYPADKU WSKprzyp=5!");
}

TEST(CriticalMoment, CombinationOutsideTheTableFailsNamingIt) {
    struct Gap {
        int bracing, load, restraint;
        const char* text;
    };
    const Gap gaps[] = {
        {2, 0, 1, "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200 (WSKprzyp=2 WSKobc=0 WSKwar=1)!"},
        {1, 4, 1, "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200 (WSKprzyp=1 WSKobc=4 WSKwar=1)!"},
        {2, 5, 4, "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200 (WSKprzyp=2 WSKobc=5 WSKwar=4)!"},
        {3, 3, 1, "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200 (WSKprzyp=3 WSKobc=3 WSKwar=1)!"},
    };
    for (const auto& g : gaps) {
        LtbInput in = ipe300();
        in.record.bracing = g.bracing;
        in.record.load = g.load;
        in.record.restraint = g.restraint;
        EXPECT_EQ(ltb_for_axis(in).failure, g.text) << g.bracing << " " << g.load << " " << g.restraint;
    }
    // Purlins (4) and the rows with "any" restraint are covered for every restraint code.
    EXPECT_TRUE(mcr_coefficients(4, 0, 9, 1.0));
    EXPECT_TRUE(mcr_coefficients(2, 7, 9, 1.0));
    EXPECT_TRUE(mcr_coefficients(3, 5, 3, 1.0));
}

TEST(CriticalMoment, EquivalentMomentFactorTakesTheSmallerEndMomentOverTheLarger) {
    // beta = 0.55 + 0.45 r, at least 0.4, r the smaller end moment over the larger, positive when
    // M2 has the moment's sign (t M2 > 0), whichever of M and M2 is the larger.
    struct Case {
        const char* name;
        int t;
        double M2, beta;
    };
    const Case cases[] = {
        {"Uniform", 1, 10, 1.0},
        {"OneEndFree", 1, 0, 0.55},
        {"HalfDoubleCurvature", 1, -5, 0.4},  // 0.55 - 0.225 = 0.325
        {"DoubleCurvature", 1, -10, 0.4},
        {"HalfSameSign", 1, 5, 0.775},
        // M2 beyond M: M2 is the larger end moment, r = M / M2.
        {"TwiceTheMomentSameSign", 1, 20, 0.775},
        {"TwiceTheMomentOtherSign", 1, -20, 0.4},
        {"JustBeyondSameSign", 1, 10.01, 0.55 + 0.45 * 10 / 10.01},  // 0.99955
        {"JustBeyondOtherSign", 1, -10.01, 0.4},
        {"JustWithinSameSign", 1, 9.99, 0.55 + 0.45 * 0.999},  // 0.99955
        // A negative moment (t = -1): an M2 of its own sign bends the member the same way.
        {"NegativeUniform", -1, -10, 1.0},
        {"NegativeOneEndFree", -1, 0, 0.55},
        {"NegativeDoubleCurvature", -1, 10, 0.4},
        {"NegativeTwiceSameSign", -1, -20, 0.775},
        {"NegativeTwiceOtherSign", -1, 20, 0.4},
    };
    for (const auto& c : cases) EXPECT_NEAR(equivalent_moment_factor(10, c.t, c.M2), c.beta, 1e-12) << c.name;
    // A1 and B of the uniform-moment rows are divided by beta.
    const auto c = mcr_coefficients(2, 4, 2, 0.5);
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->A1, 2.66);
    EXPECT_DOUBLE_EQ(c->B, 2.3);
    EXPECT_DOUBLE_EQ(c->mu_w, 0.5);
}

// The record's M2 is the member's other end moment only where the moment varies linearly along the
// member, the cases the wizard asks it for (GM7); elsewhere the line keeps an earlier run's value.
TEST(CriticalMoment, RecordGivesAnEndMomentWhereTheMomentVariesLinearly) {
    struct Case {
        const char* name;
        int bracing, load;
        bool end_moment;
    };
    const Case cases[] = {
        {"BeamLinearMoment", 2, 4, true},
        {"DiaphragmLinearMoment", 3, 4, true},
        {"Purlins", 4, 4, true},
        {"PurlinsAnyLoad", 4, 0, true},
        {"BeamUniformLoad", 2, 5, false},
        {"DiaphragmPointLoad", 3, 6, false},
        {"CantileverEndLoad", 1, 2, false},
        {"McrGiven", 0, 0, false},
    };
    for (const Case& c : cases) {
        LtbRecord r;
        r.bracing = c.bracing;
        r.load = c.load;
        r.M2_kNm = -75;
        const std::optional<double> M2 = record_end_moment_kNm(r);
        EXPECT_EQ(M2.has_value(), c.end_moment) << c.name;
        if (M2) {
            EXPECT_DOUBLE_EQ(*M2, -75) << c.name;
        }
    }
}

TEST(CriticalMoment, FactorOfTheTwoExponents) {
    EXPECT_NEAR(ltb_factor(1.0, 2.5), 0.758, 0.0005);  // 2^(-0.4)
    EXPECT_NEAR(ltb_factor(1.0, 2.0), 0.707, 0.0005);  // 2^(-0.5)
    EXPECT_NEAR(ltb_factor(0.001, 2.5), 1.0, 1e-9);
}

TEST(CriticalMoment, DegenerateSectionFailsNamingTheQuantity) {
    LtbInput in = ipe300();
    in.record.bracing = 2;
    in.record.load = 5;
    in.section.Iy_cm4 = 0;  // N_y = 0, so Mcr = 0 and lambda_L is infinite
    const LtbResult r = ltb_for_axis(in);
    EXPECT_EQ(r.failure, "20 NIEOKRESLONA WARTOSC lambda_L W ZELMOR.EXE!");
}

}  // namespace
}  // namespace engines::zelmor
