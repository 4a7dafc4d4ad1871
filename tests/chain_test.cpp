// Whole chains of real engine executables on real checks, from the section properties engine
// on, against hand calculation to PN-90/B-03200 with the section values of the shipped
// catalogues (public section tables) or, for welded sections, worked out by hand.
#include <gtest/gtest.h>

#include "tests/chain_fixture.h"

namespace kastrel_test {
namespace {

// IPE 200 is record 7 of DIPE.WAL: h 200, bf 100, tw 5.6, tf 8.5, r 12 mm, A 28.484 cm2,
// Ix 1943.2 cm4, Iy 142.37 cm4.
void ipe200_section(const Chain& c) { write_rolled_web(c.path(), 1, 3, 7); }

TEST(MemberChain, CompressedIpeColumn) {
    Chain c;
    ipe200_section(c);
    Forces f;
    f.N = -300;
    write_member_check(c, f, 3000, 3000);

    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    // Class 1 in compression, psi = 1: NR = A fd / 10 = 28.484 * 21.5 = 612.406 kN.
    EXPECT_NEAR(c.number("qvsys.npr", 2), 612.406, 0.001);
    // About y: i = sqrt(142.37 / 28.484) = 2.2357 cm, lambda = 300 / 2.2357 = 134.19,
    // lambda_bar = 134.19 / 84.354 = 1.5908, curve b: phi = (1 + 1.5908^3.2)^(-1/1.6) = 0.348.
    // About x: i = 8.2596 cm, lambda = 36.32, lambda_bar = 0.4306, curve a: phi = 0.983.
    EXPECT_EQ(c.line("qvsys.slu", 20), "0.983   0.348   1.000  fix  fiy  fif");
    EXPECT_EQ(c.line("qvsys.slu", 21), "0.431   1.591  lambda_x_kreska lambda_y_kreska");
    EXPECT_EQ(c.line("qvsys.slu", 9), "1.000   3000.000   mix      lx");
    // (58) without bending: N / (phi NR): 300 / 612.406 = 0.48987; / 0.98324 = 0.498; / 0.34785 = 1.408.
    EXPECT_EQ(c.line("qvsys.int", 9), "0.498  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
    EXPECT_EQ(c.line("qvsys.int", 10), "1.408  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
}

// qvsys.web of the welded I 500/250/16/10 mm without welding stresses (code 21) as the design
// application writes it, here in a locale with a decimal comma: the kind and the code labelled,
// h and bf in cm with two decimals and their labels, tf and tw with at most two decimals, the
// unused slots, and the two stiffness options of the configuration.
const Lines kWeldedI500Web{"2    WSKw1", "21    WSKw2", "50,00    WSKw(3)", "25,00    WSKw(4)",
                           "1,6",        "1,",          "0,",               "0,",
                           "0,",         "0,",          "0",                "0,0",
                           "0,0",        "0,0",         " 2 ",              " 1 "};

TEST(MemberChain, BentWeldedIBeamWithLateralTorsionalBuckling) {
    Chain c;
    c.write_lines("qvsys.web", kWeldedI500Web);
    Forces f;
    f.Mx = 300;
    write_member_check(c, f, 8000, 8000);
    LtbData ltb;
    ltb.lo_mm = 8000;
    ltb.M2_kNm = 300;  // uniform moment: beta = 1
    ltb.l1_mm = 8000;
    c.write_lines("qvsys.bel", bel_file(ltb));
    c.write_lines("qvsys.int", int_file(4, 0, 300, 4, 0, 0));

    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    // The section by hand: A = 2 * 25 * 1.6 + 46.8 = 126.8 cm2; Ix = 46.8^3 / 12 + 2 (25 *
    // 1.6^3 / 12 + 40 * 24.2^2) = 55410.203 cm4; Iy = 2 * 1.6 * 25^3 / 12 + 46.8 / 12 = 4170.567;
    // IT = (2 * 25 * 1.6^3 + 46.8) / 3 = 83.867 cm4; Iomega = 4166.667 * 48.4^2 / 4 = 2440166.667
    // cm6; doubly symmetric: ys = rx = 0.
    const struct {
        size_t line;
        double value;
    } properties[] = {{3, 126.8}, {6, 55410.203}, {11, 4170.567}, {15, 83.867}, {16, 2440166.667}, {25, 0.0}, {26, 0.0}};
    for (const auto& p : properties) EXPECT_NEAR(c.number("qvsys.par", p.line), p.value, 0.001) << "line " << p.line;
    // Class 1 in bending (web 46.8 < 66 with alpha 0.5, outstands 12 / 1.6 = 7.5 < 9):
    // MRx = alfapx Wx fd with Wx = Ix / 25 = 2216.408 and alfapx = (Wpl + Wx) / (2 Wx) = 1.060
    // (Wpl = 25 * 1.6 * 48.4 + 46.8^2 / 4 = 2483.56): 1.06 * 2216.408 * 215 / 1000 = 505.119 kNm.
    EXPECT_NEAR(c.number("qvsys.npr", 3), 505.119, 0.001);
    // Beam without bracing, uniform moment, fork supports, l1 = 8 m: A1 = B = 1, mu = 1;
    // N_y = 20.2327 * 4170.567 / 64 = 1318.465 kN; i_s^2 = (55410.203 + 4170.567) / 126.8 =
    // 469.880 cm2; N_z = (20.2327 * 2440166.667 / 64 + 8000 * 83.867) / 469.880 = 3069.635 kN;
    // b_y = a_s = 0, so A0 = 0 and Mcr = i_s / 100 sqrt(N_y N_z) = 436.085 kNm, the classic
    // (pi / L) sqrt(E Iz G IT (1 + pi^2 E Iomega / (L^2 G IT))) of the doubly symmetric I.
    EXPECT_NEAR(c.number("qvsys.bel", 10), 436.085, 0.002);
    // lambda_L = 1.15 sqrt(505.119 / 436.085) = 1.2377; welded without WSKspaw: n = 2:
    // fiLx = (1 + 1.2377^4)^(-1/2) = 0.547.
    EXPECT_EQ(c.line("qvsys.bel", 11), "0.547  1.000  fiLx     fiLy");
    // (52) = (54) = 300 / (0.54664 * 505.119) = 1.086.
    EXPECT_EQ(c.line("qvsys.int", 7), "1.086  (52) z PN-90/B-03200");
    EXPECT_EQ(c.line("qvsys.int", 8), "1.086  (54) z PN-90/B-03200");
}

TEST(NetSectionChain, TensionMemberWithHoles) {
    Chain c;
    ipe200_section(c);
    Forces f;
    f.N = 500;
    write_forces(c.path(), f);
    write_steel(c.path(), 215, 235, 375);
    // One 22 mm hole in each of the four flange outstands (walls 1, 2, 4, 5), none in the web.
    c.write_lines("qvsys.pos", pos_holes({{0, 22}, {0, 22}, {}, {0, 22}, {0, 22}}));

    EXPECT_EQ(c.run(kNetSectionChain), kNetSectionChain);
    ASSERT_EQ(c.status(), "0");
    // Walls: outstands 35.2 mm x 8.5, web 159 x 5.6; dA = (28.484 - 20.872) / 5 = 1.5224.
    // Outstand: Ag = 4.5144, An = 0.85 * 1.32 + 1.5224 = 2.6444, Aef = 0.8 * 2.6444 * 375 / 235
    // = 3.3758; web Aef = Ag = 10.4264. ratio = 10 * 500 / (23.9297 * 215) = 0.972.
    EXPECT_EQ(c.line("qvsys.pos", 16), "0.97  wspolczynnik wyk. nosnosci przekr. oslab.");
    EXPECT_EQ(c.lines("qvsys.pos").size(), 16u);
}

TEST(MemberChain, CompressedBattenedTwoChannelMember) {
    // Two UPN 200 (record 9 of Cnor.WAL: A 32.185, Iy 1910.9 about the axis of symmetry, Ix 147.76
    // parallel to the web, e 2.0145), arrangement 5, ay_in 100 mm, battens every 800 mm,
    // 4 m about both axes, N = -400 kN.
    Chain c;
    c.write_lines("qvsys.web", web_two_channels(5, 1, 9, 100, 4, 800, 0, 1));
    Forces f;
    f.N = -400;
    write_member_check(c, f, 4000, 4000);

    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    // Totals: ay = 10 + 2 * 2.0145 = 14.029 cm; A_w = 64.37; Ix_w = A ay^2 / 2 = 3167.211;
    // Iy_w = 2 * 1910.9 = 3821.8.
    EXPECT_NEAR(c.number("qvsys.par", 31), 64.37, 0.001);
    EXPECT_NEAR(c.number("qvsys.par", 32), 3167.211, 0.002);
    EXPECT_NEAR(c.number("qvsys.par", 34), 3821.8, 0.002);
    // Branch: lambda1 = 80 / sqrt(147.76 / 32.185) = 37.337, lambda_bar1 = 0.4426, curve c:
    // phi1 = (1 + 0.4426^2.4)^(-1/1.2) = 0.8956 = psi1; NR = 0.8956 * 64.37 * 21.5 = 1239.52.
    EXPECT_NEAR(c.number("qvsys.npr", 2), 1239.52, 0.01);
    // About x: lambda = 400 / sqrt(3167.211 / 64.37) = 57.025, with the branch
    // sqrt(57.025^2 + 37.337^2) = 68.161; lambda_bar = 68.161 sqrt(0.8956) / 84.354 = 0.765,
    // curve b: phi = 0.802. About y: lambda = 400 / sqrt(3821.8 / 64.37) = 51.912,
    // lambda_bar = 0.615, the channel's curve c: phi = 0.798.
    EXPECT_EQ(c.line("qvsys.slu", 20), "0.802   0.798   1.000  fix  fiy  fif");
    EXPECT_EQ(c.line("qvsys.slu", 21), "0.765   0.615  lambda_x_kreska lambda_y_kreska");
    // (58): about x 400 / (1239.52 * 0.8018) = 0.402; about y with NRwielog = 64.37 * 21.5 =
    // 1383.955: 400 / (0.7975 * 1383.955) = 0.362.
    EXPECT_EQ(c.line("qvsys.int", 9), "0.402  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
    EXPECT_EQ(c.line("qvsys.int", 10), "0.362  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
}

}  // namespace
}  // namespace kastrel_test
