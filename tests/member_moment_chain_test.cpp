// The member's moment through the real engine programs against hand calculation to PN-90/B-03200:
// a tee's My in (58) about y, the moment of the lateral-torsional buckling record wherever it enters
// beta, and the ratios continuous where the moment given passes 0 and 0.01 kNm beside end moments.
#include <gtest/gtest.h>

#include <string>

#include "tests/chain_fixture.h"

namespace kastrel_test {
namespace {

// The tee cut from IPE 300 (record 11 of TIPE.WAL: A 26.906 cm2, Ix 509.44 cm4 about the axis across
// the stem, Iy 301.89 cm4, Wy = 2 Iy / bf = 40.252 cm3), St3S, N -200 kN, 3 m about both axes, My
// 2.5 kNm. Ix > 1.005 Iy: no lateral-torsional buckling about y (fiLy 1). NR = 0.842 * 26.906 *
// 21.5 = 487.08 kN (the slender stem, psi 0.842 as qvsys.STM carries it); MRy = Wy fd = 40.252 *
// 21.5 / 100 = 8.654 kNm (no plastic reserve about y). Buckling, curve c (n 1.2), qvsys.slu's three
// decimals: about x i = sqrt(509.44 / 26.906) = 4.3513 cm, lambda 68.945, lambda_bar = 68.945
// sqrt(0.842) / 84.354 = 0.750, phi = (1 + 0.75^2.4)^(-1/1.2) = 0.713; about y i = 3.34966 cm,
// lambda 89.561, lambda_bar 0.974, phi = (1 + 0.97426^2.4)^(-1/1.2) = 0.5758 -> 0.576.
//   (58) about y, beta M = 2.5 (the uniform moment: the middle moment the dialog proposes is M
// itself, and where the file gives no end moments, case 0, the distribution is unknown):
//   N / (phi_y NR) = 200 / (0.576 * 487.08) = 0.71288;
//   beta M / MRy = 2.5 / 8.654 = 0.28888;
//   Delta_y = 1.25 lambda_bar_y^2 phi_y beta M N / (MRy NR) = 1.25 * 0.974^2 * 0.576 * 2.5 * 200 /
//   (8.654 * 487.08) = 341.525 / 4215.19 = 0.08102 (below 0.1);
//   (58) y = 0.71288 + 0.28888 + 0.08102 = 1.0828 > 1: the member fails (0.713 with My left out).
//   (58) about x takes My's term without Delta: 200 / (0.713 * 487.08) + 0.28888 = 0.57589 +
// 0.28888 = 0.8648 (0.576 with My left out). (54) = 200 / 487.08 + 0.28888 = 0.41061 + 0.28888 =
// 0.699.
//   The y lines read as for every other shape: a largest middle moment of 2.0 kNm (case 3) gives
// beta M = 2.0: 2 / 8.654 = 0.23111, Delta_y = 0.08102 * 2 / 2.5 = 0.06482, (58) y = 0.71288 +
// 0.23111 + 0.06482 = 1.0088, x = 0.57589 + 0.23111 = 0.8070.
void tee_of_ipe300(const Chain& c, double My_kNm, const Lines& int_lines) {
    write_rolled_web(c.path(), 3, 3, 11);
    write_member_check(c, {.N = -200, .My = My_kNm}, 3000, 3000);
    c.write_lines("qvsys.int", int_lines);
}

TEST(MemberMomentChain, TeeTakesItsMyIn58AboutY) {
    struct Case {
        const char* name;
        Lines int_lines;
        double Tx, Ty, Mby;
    };
    const Case cases[] = {
        // What the check run writes after "Interakcja ściskania ze zginaniem" for mu 1 about y:
        // case 3, the largest moment in the middle part 2.5 kNm on line 6.
        {"MiddleMomentOfTheDialog", int_file(0, 0, 0, 3, 0, 2.5), 0.8648, 1.0828, 2.5},
        // No end moments given about y: the uniform moment.
        {"NoEndMomentsGiven", int_file(0, 0, 0, 0, 0, 0), 0.8648, 1.0828, 2.5},
        {"MomentOnLineSix", int_file(0, 0, 0, 0, 0, 2.5), 0.8648, 1.0828, 2.5},
        {"SmallerMiddleMoment", int_file(0, 0, 0, 3, 0, 2.0), 0.8070, 1.0088, 2.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        tee_of_ipe300(c, 2.5, k.int_lines);
        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.npr", 2), 487.08, 0.01);
        EXPECT_NEAR(c.number("qvsys.npr", 8), 8.654, 0.001);
        EXPECT_EQ(c.line("qvsys.slu", 20).substr(0, 13), "0.713   0.576");
        EXPECT_EQ(c.line("qvsys.slu", 21).substr(0, 13), "0.750   0.974");
        EXPECT_EQ(c.line("qvsys.bel", 11), "1.000  1.000  fiLx     fiLy");
        EXPECT_EQ(c.line("qvsys.int", 8), "0.699  (54) z PN-90/B-03200");
        EXPECT_NEAR(c.number("qvsys.int", 9), k.Tx, 6e-4);
        EXPECT_NEAR(c.number("qvsys.int", 10), k.Ty, 6e-4);
        EXPECT_NEAR(c.number("qvsys.int", 13), k.Mby, 1e-9);
    }
}

// C 300 (UPN 300) is record 14 of Cnor.WAL: h 300, bf 100, tf 16 mm, Jsym 8027.7 cm4 (the strong
// axis, the section's y); St3S. Mx 40 kNm about the strong axis, a beam without bracing over lo = l1
// = 5 m, restraint 1, N 0. MRy = 0.85 Wy fd (the shear centre off the plane of the loads) with Wy =
// 2 * 8027.7 / 30 = 535.18 cm3: 0.85 * 535.18 * 21.5 / 100 = 97.804 kNm. The channel's closed
// formula: lambda_L = 0.05625 sqrt(lo h beta fd / (bf tf 215)) = 0.05625 sqrt(937.5 beta), rolled:
// fiL = (1 + lambda_L^5)^(-0.4).
//   Load case 4 (the moment varying linearly), M2 -80: the member's moment is the larger end moment,
// 80; the smaller over the larger -0.5: beta 0.55 - 0.225, taken as 0.4; lambda_L = 1.08928, fiL =
// 0.68945, (52) = 80 / (0.68945 * 97.804) = 1.186. M2 0: beta 0.55, lambda_L = 1.27729, fiL =
// 0.55289, (52) = 40 / (0.55289 * 97.804) = 0.740.
//   Load cases 5 to 8 (transverse loads): the record gives no end moment, whatever M2 it holds; beta
// is the uniform moment's 1: lambda_L = 1.72230, fiL = 0.32862, (52) = 40 / (0.32862 * 97.804) =
// 1.245. (Before, beta took M2 and the moment did not: 0.593 with M2 -80, 0.740 with 0.)
// Without N, (54) is (52).
TEST(MemberMomentChain, ChannelTakesTheRecordsEndMomentExactlyWhereBetaDoes) {
    struct Case {
        const char* name;
        int load;
        double M2;
        const char* fiL;
        const char* f52;
    };
    const Case cases[] = {
        {"LinearMomentM2Minus80", 4, -80, "1.000  0.689  fiLx     fiLy", "1.186  (52) z PN-90/B-03200"},
        {"LinearMomentM2Zero", 4, 0, "1.000  0.553  fiLx     fiLy", "0.740  (52) z PN-90/B-03200"},
        {"UniformLoadM2Minus80", 5, -80, "1.000  0.329  fiLx     fiLy", "1.245  (52) z PN-90/B-03200"},
        {"UniformLoadM2Zero", 5, 0, "1.000  0.329  fiLx     fiLy", "1.245  (52) z PN-90/B-03200"},
        {"PointLoadsM2Minus80", 8, -80, "1.000  0.329  fiLx     fiLy", "1.245  (52) z PN-90/B-03200"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        write_rolled_web(c.path(), 2, 1, 14);
        write_member_check(c, {.Mx = 40}, 5000, 5000);
        LtbData ltb;
        ltb.lo_mm = ltb.l1_mm = 5000;
        ltb.bracing = 2;
        ltb.load = k.load;
        ltb.restraint = 1;
        ltb.M2_kNm = k.M2;
        c.write_lines("qvsys.bel", bel_file(ltb));

        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.npr", 8), 97.804, 0.001);
        EXPECT_EQ(c.line("qvsys.bel", 11), k.fiL);
        EXPECT_EQ(c.line("qvsys.int", 7), k.f52);
        EXPECT_EQ(c.line("qvsys.int", 8), std::string(k.f52).replace(7, 4, "(54)"));
    }
}

// IPE 300 (record 11 of DIPE.WAL: A 53.812 cm2, Ix 8356.2, Iy 603.78 cm4), St3S, N -300 kN, 6 m
// about both axes, a column of a non-sway frame (end-moment case 2 of qvsys.int) and a beam without
// bracing under a linearly varying moment (fork supports), its other end moment 100 kNm in both files
// and the moment given at the end checked small: the member's moment is 100 kNm whatever that end
// holds, so whether a moment acts and whether lateral-torsional buckling is asked do not turn where
// the given end passes 0.005 or 0.01 kNm.
//   NR = 53.812 * 21.5 = 1156.958 kN, a = 300 / 1156.958 = 0.25930. Buckling (lambda_p 84.354 as
// above): about x i = sqrt(8356.2 / 53.812) = 12.461 cm, lambda 48.15, lambda_bar 0.571, curve a (n
// 2.0): fix = (1 + 0.571^4)^(-1/2) = 0.951; about y i = 3.3497 cm, lambda 179.12, lambda_bar 2.1234,
// curve b (n 1.6): fiy = (1 + 2.1234^3.2)^(-1/1.6) = 0.210. MRx = 128.156 kNm.
//   The end moments M (0.005 to 0.011) and 100: the smaller over the larger 0.0001 at most, beta =
// 0.55 + 0.45 * 0.0001 = 0.55005. Lateral-torsional buckling: A1 = B = 1 / beta, Mcr = 88.674 /
// 0.55005 = 161.21 kNm (lateral_buckling_chain_test.cpp: 88.674 with beta 1), lambda_L = 1.15
// sqrt(128.156 / 161.21) = 1.02533, fiLx = (1 + 1.02533^5)^(-0.4) = 0.73855.
//   (52) = 100 / (0.73855 * 128.156) = 1.0565; (54) = 0.25930 + 1.0565 = 1.3158.
//   (58): beta M = 55.005 kNm (case 2), 55.005 / (0.73855 * 128.156) = 0.58112; Delta = 0.571^2 *
// 1.25 * 0.951 * 55.005 * 300 / (128.156 * 1156.958) = 0.04313; about x 0.25930 / 0.951 + 0.58112 +
// 0.04313 = 0.8969, about y 0.25930 / 0.210 + 0.58112 = 1.8159. (Each within 0.0001 over the four
// moments; the file's three decimals give 6e-4 about them.)
// (Before: (58) x 0.273 at M 0 and 0.745 at 0.005, (54) 1.040 at 0.01 and 1.316 at 0.011.)
// A moment given as 0 beside the end moment is refused, naming it: the resistance engine computes no
// resistance about an axis without a moment.
TEST(MemberMomentChain, RatiosDoNotTurnWhereTheGivenEndPassesASmallMoment) {
    for (const double M : {0.005, -0.005, 0.01, 0.011}) {
        SCOPED_TRACE(M);
        Chain c;
        write_rolled_web(c.path(), 1, 3, 11);
        write_member_check(c, {.N = -300, .Mx = M}, 6000, 6000);
        LtbData ltb;
        ltb.lo_mm = ltb.l1_mm = 6000;
        ltb.M2_kNm = 100;
        c.write_lines("qvsys.bel", bel_file(ltb));
        c.write_lines("qvsys.int", int_file(2, 100, M, 4, 0, 0));

        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_EQ(c.line("qvsys.slu", 20), "0.951   0.210   1.000  fix  fiy  fif");
        EXPECT_EQ(c.line("qvsys.bel", 11), "0.739  1.000  fiLx     fiLy");
        EXPECT_NEAR(c.number("qvsys.int", 7), 1.0565, 6e-4);
        EXPECT_NEAR(c.number("qvsys.int", 8), 1.3158, 6e-4);
        EXPECT_NEAR(c.number("qvsys.int", 9), 0.8969, 6e-4);
        EXPECT_NEAR(c.number("qvsys.int", 10), 1.8159, 6e-4);
    }
    Chain c;
    write_rolled_web(c.path(), 1, 3, 11);
    write_member_check(c, {.N = -300}, 6000, 6000);
    c.write_lines("qvsys.int", int_file(2, 100, 0, 4, 0, 0));
    const Lines ran = c.run(kMemberChain);
    EXPECT_EQ(ran.back(), "Zelmor");
    EXPECT_EQ(c.status(), "28 NIEDOPUSZCZALNA WARTOSC M2=100 W PLIKU qvsys.INT (WIERSZ 2) W ZELMOR.EXE!");
}

}  // namespace
}  // namespace kastrel_test
