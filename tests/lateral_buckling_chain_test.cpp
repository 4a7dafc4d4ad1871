// Lateral-torsional buckling through the real engine programs, from the section properties engine
// on, against hand calculation to PN-90/B-03200 with the section values of the shipped catalogues:
// channels bent about their strong axis as a cantilever and braced by a diaphragm, the end moment of
// a beam on either side of the moment itself, and a member checked for its larger end moment
// whichever end was given as the moment.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/chain_fixture.h"

namespace kastrel_test {
namespace {

// C 120 (UPN 120) is record 5 of Cnor.WAL: h 120, bf 55, tf 9 mm, A 16.987 cm2, Jsym 364.33 (the
// strong axis, the section's y), Jrown 43.062 cm4 (parallel to the web, the section's x), Iomega
// 898.96 cm6, IT 4.1583 cm4, the shear centre 3.1075 cm from the centroid along the axis of
// symmetry; qvsys.par carries them with three decimals (IT 4.158, ys 3.107). 18G2, walls up to
// 16 mm: fd 305, Re 355, Rm 490 MPa.
//   MRy = 0.85 Wy fd (a channel's moment about its axis of symmetry, with its shear centre off the
// plane of the loads) with Wy = 2 * 364.33 / 12 = 60.7217 cm3: 0.85 * 60.7217 * 30.5 / 100 =
// 15.742 kNm. Bent about its axis of symmetry the channel has b_y = 0 and the loads taken from the
// centroid: i_s^2 = 3.107^2 + (43.062 + 364.33) / 16.987 = 33.6360 cm2, i_s = 5.79966 cm.
void c120_of_18g2(const Chain& c, const Forces& forces, double mu, double length_mm) {
    write_rolled_web(c.path(), 2, 1, 5);
    write_forces(c.path(), forces);
    write_steel(c.path(), 305, 355, 490);
    write_ribs(c.path());
    write_state(c.path(), 1);
    c.write_lines("qvsys.slu",
                  slu_file(slu_plain_axis(mu, length_mm), slu_plain_axis(mu, length_mm), mu, length_mm));
}

// A cantilever of 1.2 m, N = -311 kN, the member's Mx = -15.4 kNm (the section's
// My'), a force at its tip 60 mm above the axis. Coefficients of the cantilever, load 3: A1 0,
// A2 1.1, B 2.56, mu_y = mu_w = 2 (L = 2.4 m): N_y = 20.2327 * 43.062 / 5.76 = 151.260 kN, N_z =
// (20.2327 * 898.96 / 5.76 + 8000 * 4.158) / 33.6360 = 1082.82 kN; the cantilever's A0 = -1.1 *
// 6 / 100 = -0.066 m (a load above lowers Mcr): Mcr = |-0.066 * 151.260 + sqrt(9.983^2 + (2.56 *
// 0.0579966)^2 * 151.260 * 1082.82)| = 50.928 kNm. lambda_L = 1.15 sqrt(15.742 / 50.928) = 0.63937,
// rolled: fiLy = (1 + 0.63937^5)^(-0.4) = 0.9602. (52) = 15.4 / (0.96021 * 15.742) = 1.019.
// (The buckling about the weak axis, mu 2 over 1.2 m: lambda = 240 / sqrt(43.062 / 16.987) =
// 150.74, lambda_bar = 150.74 / (84.354 * 0.83960) = 2.128, within 3.)
TEST(LateralBucklingChain, ChannelCantileverTakesTheCantileversCoefficients) {
    Chain c;
    c120_of_18g2(c, {.N = -311, .Mx = -15.4}, 2, 1200);
    LtbData ltb;
    ltb.lo_mm = ltb.l1_mm = 1200;
    ltb.bracing = 1;
    ltb.load = 3;
    ltb.restraint = 0;
    ltb.ao_mm = 60;
    c.write_lines("qvsys.bel", bel_file(ltb));
    c.write_lines("qvsys.int", int_file(4, 0, -15.4, 4, 0, 0));

    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    EXPECT_NEAR(c.number("qvsys.npr", 8), 15.742, 0.001);
    EXPECT_NEAR(c.number("qvsys.bel", 10), 50.928, 0.001);
    EXPECT_EQ(c.line("qvsys.bel", 11), "1.000  0.960  fiLx     fiLy");
    EXPECT_EQ(c.line("qvsys.int", 7), "1.019  (52) z PN-90/B-03200");
}

// The same C 120 braced by a diaphragm over 3 m, N = 0, a distributed load 60 mm above the axis
// (load 5, restraint 1: K1 0.93, K2 0.81, mu 1): N_y = 20.2327 * 43.062 / 9 = 96.807 kN, N_z =
// (20.2327 * 898.96 / 9 + 8000 * 4.158) / 33.6360 = 1049.02 kN; a_s = -6 cm, d = -yc / 10.
//   yc -80 mm, Mx 15.4: d = 8, D = 0.81 (8 + 6) + 0.93 * 8 = 18.78 > 0 with the moment's sign +1:
// Mcr = (8^2 * 96.807 + 33.6360 * 1049.02) / (100 * 18.78) = 22.088 kNm; lambda_L = 1.15 sqrt(15.742
// / 22.088) = 0.97086, fiLy = (1 + 0.97086^5)^(-0.4) = 0.7798; (52) = 15.4 / (0.77975 * 15.742) =
// 1.255.
//   yc +80 mm, Mx -15.4 (the mirror image): d = -8, D = 0.81 (-8 - 6) - 7.44 = -18.78 with the sign
// -1: the same Mcr.
//   yc -80 mm, Mx -15.4: D = 0.81 (8 - 6) + 7.44 = 9.06 > 0 against the sign -1: the diaphragm
// holds the compressed side, no reduction (fiLy 1.000, Mcr and (52) not computed).
TEST(LateralBucklingChain, ChannelBracedByADiaphragmTakesTheDiaphragmsFormula) {
    struct Case {
        const char* name;
        double Mx, yc_mm;
        std::optional<double> Mcr;
        const char* fiL;
        const char* f52;
    };
    const Case cases[] = {
        {"DiaphragmBelowPositiveMoment", 15.4, -80, 22.088, "1.000  0.780  fiLx     fiLy",
         "1.255  (52) z PN-90/B-03200"},
        {"DiaphragmAboveNegativeMoment", -15.4, 80, 22.088, "1.000  0.780  fiLx     fiLy",
         "1.255  (52) z PN-90/B-03200"},
        {"DiaphragmOnTheCompressedSide", -15.4, -80, std::nullopt, "1.000  1.000  fiLx     fiLy",
         "10000000000000000000000.000  (52) z PN-90/B-03200 nie oblicza sie"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        c120_of_18g2(c, {.Mx = k.Mx}, 1, 3000);
        LtbData ltb;
        ltb.lo_mm = ltb.l1_mm = 3000;
        ltb.bracing = 3;
        ltb.load = 5;
        ltb.restraint = 1;
        ltb.ao_mm = 60;
        ltb.yc_mm = k.yc_mm;
        c.write_lines("qvsys.bel", bel_file(ltb));
        c.write_lines("qvsys.int", int_file(4, 0, k.Mx, 4, 0, 0));

        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.npr", 8), 15.742, 0.001);
        if (k.Mcr) {
            EXPECT_NEAR(c.number("qvsys.bel", 10), *k.Mcr, 0.001);
        } else {
            EXPECT_EQ(c.line("qvsys.bel", 10), "10000000000000000000000000.000     Mcr nie obliczane");
        }
        EXPECT_EQ(c.line("qvsys.bel", 11), k.fiL);
        EXPECT_EQ(c.line("qvsys.int", 7), k.f52);
    }
}

// IPE 300 (record 11 of DIPE.WAL: A 53.812 cm2, Ix 8356.2, Iy 603.78 cm4, Iomega 125934 cm6, IT
// 20.118 cm4), St3S, Mx = 100 kNm, a beam without bracing over 6 m, the moment varying linearly
// (load 4, fork supports): the other end's moment typed a little within, at and a little beyond
// -M. The ratio of the smaller end moment to the larger is about -1 each time: beta = 0.55 - 0.45
// = 0.1, taken as 0.4. A1 = B = 1 / 0.4 = 2.5, mu 1: N_y = 20.2327 * 603.78 / 36 = 339.336 kN,
// i_s^2 = (8356.2 + 603.78) / 53.812 = 166.505 cm2, N_z = (20.2327 * 125934 / 36 + 8000 * 20.118)
// / 166.505 = 1391.68 kN; A0 = 0: Mcr = 2.5 * 0.129037 sqrt(339.336 * 1391.68) = 2.5 * 88.674 =
// 221.686 kNm. MRx = 1.07 * (2 * 8356.2 / 30) * 21.5 / 100 = 128.156 kNm; lambda_L = 1.15
// sqrt(128.156 / 221.686) = 0.87438, fiLx = (1 + 0.87438^5)^(-0.4) = 0.8478; (52) = 100 / (0.84778 *
// 128.156) = 0.920. ((40): 35 sqrt(603.78 / 53.812) / 0.4 = 293.1 cm, below the 600 cm span.) The
// end moment is written back as given.
TEST(LateralBucklingChain, EndMomentEitherSideOfTheMomentGivesTheSameMcr) {
    struct Case {
        const char* name;
        double M2;
        const char* M2_line;
    };
    const Case cases[] = {{"JustWithin", -99.99, "-99.990    M2[kNm]"},
                          {"Equal", -100.00, "-100.000    M2[kNm]"},
                          {"JustBeyond", -100.01, "-100.010    M2[kNm]"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        write_rolled_web(c.path(), 1, 3, 11);
        write_member_check(c, {.Mx = 100}, 6000, 6000);
        LtbData ltb;
        ltb.lo_mm = ltb.l1_mm = 6000;
        ltb.M2_kNm = k.M2;
        c.write_lines("qvsys.bel", bel_file(ltb));
        c.write_lines("qvsys.int", int_file(4, 0, 100, 4, 0, 0));

        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.npr", 3), 128.156, 0.001);
        EXPECT_EQ(c.line("qvsys.bel", 5), k.M2_line);
        EXPECT_NEAR(c.number("qvsys.bel", 10), 221.686, 0.002);
        EXPECT_EQ(c.line("qvsys.bel", 11), "0.848  1.000  fiLx     fiLy");
        EXPECT_EQ(c.line("qvsys.int", 7), "0.920  (52) z PN-90/B-03200");
    }
}

// The same IPE 300 of St3S over 6 m as a beam without bracing under a linearly varying moment, fork
// supports, its end moments 100 and 200 kNm given either way round: the member's moment is the
// larger, 200 kNm, in every ratio.
//   One sign (single curvature): the smaller over the larger 0.5, beta = 0.55 + 0.45 * 0.5 = 0.775,
// A1 = B = 1 / 0.775: Mcr = 88.674 / 0.775 = 114.418 kNm; lambda_L = 1.15 sqrt(128.156 / 114.418) =
// 1.21708, fiLx = (1 + 1.21708^5)^(-0.4) = 0.59444; (52) = 200 / (0.59444 * 128.156) = 2.625.
//   Opposite signs (double curvature): -0.5, beta = 0.55 - 0.225 = 0.325, taken as 0.4: Mcr =
// 221.686, fiLx = 0.84778 (above); (52) = 200 / (0.84778 * 128.156) = 1.841.
// Without an axial force (54) is (52). The record is written back as given.
void ipe300_beam_with_end_moments(const Chain& c, const Forces& forces, double M2_kNm) {
    write_rolled_web(c.path(), 1, 3, 11);
    write_member_check(c, forces, 6000, 6000);
    LtbData ltb;
    ltb.lo_mm = ltb.l1_mm = 6000;
    ltb.M2_kNm = M2_kNm;
    c.write_lines("qvsys.bel", bel_file(ltb));
}

TEST(LateralBucklingChain, TheLargerEndMomentIsTheMembersMomentWhicheverWasGiven) {
    struct Case {
        const char* name;
        double M, M2;
        double Mcr;
        const char* fiL;
        const char* f52;
        const char* f54;
    };
    const Case cases[] = {
        {"OneSignLargerGivenSecond", 100, 200, 114.418, "0.594  1.000  fiLx     fiLy",
         "2.625  (52) z PN-90/B-03200", "2.625  (54) z PN-90/B-03200"},
        {"OneSignLargerGivenFirst", 200, 100, 114.418, "0.594  1.000  fiLx     fiLy",
         "2.625  (52) z PN-90/B-03200", "2.625  (54) z PN-90/B-03200"},
        {"OppositeSignsLargerGivenSecond", 100, -200, 221.686, "0.848  1.000  fiLx     fiLy",
         "1.841  (52) z PN-90/B-03200", "1.841  (54) z PN-90/B-03200"},
        {"OppositeSignsLargerGivenFirst", -200, 100, 221.686, "0.848  1.000  fiLx     fiLy",
         "1.841  (52) z PN-90/B-03200", "1.841  (54) z PN-90/B-03200"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        ipe300_beam_with_end_moments(c, {.Mx = k.M}, k.M2);
        // Without compression the check run writes the end moments the force input cleared.
        c.write_lines("qvsys.int", int_file(0, 0, 0, 0, 0, 0));

        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.npr", 3), 128.156, 0.001);
        EXPECT_NEAR(c.number("qvsys.bel", 5), k.M2, 1e-9);
        EXPECT_NEAR(c.number("qvsys.bel", 10), k.Mcr, 0.002);
        EXPECT_EQ(c.line("qvsys.bel", 11), k.fiL);
        EXPECT_EQ(c.line("qvsys.int", 7), k.f52);
        EXPECT_EQ(c.line("qvsys.int", 8), k.f54);
    }
}

// The same beam as a column in a sway frame (end-moment case 1 of qvsys.int) under N = -300 kN, its
// end moments 100 and 200 kNm of one sign given either way round in both files. NR = 53.812 * 21.5
// = 1156.958 kN, a = 300 / 1156.958 = 0.25930; the buckling factors as qvsys.slu carries them:
// about x lambda = 600 / sqrt(8356.2 / 53.812) = 48.149, lambda_bar = 0.571, curve a: fix =
// (1 + 0.5708^4)^(-1/2) = 0.951; about y lambda = 179.12, lambda_bar = 2.123, curve b: fiy =
// (1 + 2.1235^3.2)^(-1/1.6) = 0.210. fiLx = 0.59444 as above.
//   (52) = 2.625; (54) = 0.25930 + 2.62532 = 2.885.
//   (58): beta M = M1 + 0.15 M2 with M1 the larger, at most M1: 200 + 15, taken as 200 kNm; Delta =
// 0.571^2 * 1.25 * 0.951 * 200 * 300 / (128.156 * 1156.958) = 0.157, taken as 0.1; about x
// 0.25930 / 0.951 + 2.62532 + 0.1 = 2.998, about y 0.25930 / 0.210 + 2.62532 = 3.860.
TEST(LateralBucklingChain, CompressedMemberTakesTheLargerEndMomentIn58) {
    struct Case {
        const char* name;
        double M, M2;
    };
    for (const Case& k : {Case{"LargerGivenSecond", 100, 200}, Case{"LargerGivenFirst", 200, 100}}) {
        SCOPED_TRACE(k.name);
        Chain c;
        ipe300_beam_with_end_moments(c, {.N = -300, .Mx = k.M}, k.M2);
        c.write_lines("qvsys.int", int_file(1, k.M2, 0, 4, 0, 0));

        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.npr", 2), 1156.958, 0.001);
        EXPECT_EQ(c.line("qvsys.slu", 20), "0.951   0.210   1.000  fix  fiy  fif");
        EXPECT_EQ(c.line("qvsys.bel", 11), "0.594  1.000  fiLx     fiLy");
        EXPECT_EQ(c.line("qvsys.int", 7), "2.625  (52) z PN-90/B-03200");
        EXPECT_EQ(c.line("qvsys.int", 8), "2.885  (54) z PN-90/B-03200");
        EXPECT_EQ(c.line("qvsys.int", 9), "2.998  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
        EXPECT_EQ(c.line("qvsys.int", 10), "3.860  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
        EXPECT_EQ(c.line("qvsys.int", 12), "200.000  Moment zastepczy wg (58) [kNm] - os x");
    }
}

}  // namespace
}  // namespace kastrel_test
