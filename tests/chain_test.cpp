// Whole chains of real engine executables on real checks, from the section properties engine
// on, against hand calculation to PN-90/B-03200 with the section values of the shipped
// catalogues (public section tables) or, for welded sections, worked out by hand.
#include <gtest/gtest.h>

#include <optional>

#include "tests/box_chain.h"
#include "tests/chain_fixture.h"
#include "tests/support/net_section_ratio.h"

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
const Lines kWeldedI500Web{"2    WSKw1",
                           "21    WSKw2",
                           "50,00    WSKw(3)",
                           "25,00    WSKw(4)",
                           "1,6",
                           "1,",
                           "0,",
                           "0,",
                           "0,",
                           "0,",
                           "0",
                           "0,0",
                           "0,0",
                           "0,0",
                           " 2 ",
                           " 1 "};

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
    } properties[] = {{3, 126.8},        {6, 55410.203}, {11, 4170.567}, {15, 83.867},
                      {16, 2440166.667}, {25, 0.0},      {26, 0.0}};
    for (const auto& p : properties)
        EXPECT_NEAR(c.number("qvsys.par", p.line), p.value, 0.001) << "line " << p.line;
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

// A welded cross of two plates 200 x 10 mm without welding stresses (code 24) as a pin-ended
// column, 2 m about both axes and in torsion, N = -100 kN.
TEST(MemberChain, CompressedCrossOfTwoPlates) {
    Chain c;
    write_welded_web(c.path(), 24, {20, 1});
    Forces f;
    f.N = -100;
    write_member_check(c, f, 2000, 2000);

    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    // A = 2 * 20 * 1 - 1 = 39 cm2; Ix = Iy = 20^3 / 12 + 19 / 12 = 668.25 cm4; IT = (40 - 1) / 3
    // = 13 cm4. Plates meeting at the shear centre do not warp: Iomega = 0.
    EXPECT_NEAR(c.number("qvsys.par", 16), 0.0, 1e-9);
    // Outstands 9.5 / 1 = 9.5 below 14 (class 3 at most): psi = 1, NR = 39 * 21.5 = 838.5 kN.
    EXPECT_NEAR(c.number("qvsys.npr", 2), 838.5, 0.001);
    // Flexural buckling, both axes alike: i = sqrt(668.25 / 39) = 4.13940 cm, lambda = 200 / 4.1394
    // = 48.316, lambda_bar = 0.57278; curve c (n = 1.2): phi = (1 + 0.57278^2.4)^(-1/1.2) = 0.823.
    // Torsional buckling of the cross: i0^2 = (668.25 + 668.25) / 39 = 34.26923 cm2,
    // Nz = (pi^2 * 2.05 * 0 / 2^2 + 8000 * 13) / 34.26923 = 3034.792 kN (the cross's classic
    // G IT / i0^2, whatever the length); lambda_bar = 1.15 sqrt(838.5 / 3034.792) = 0.60448,
    // curve c: phi = (1 + 0.60448^2.4)^(-1/1.2) = 0.804.
    EXPECT_EQ(c.line("qvsys.slu", 20), "0.823   0.823   0.804  fix  fiy  fif");
    EXPECT_EQ(c.line("qvsys.slu", 21), "0.573   0.573  lambda_x_kreska lambda_y_kreska");
    // (39) for torsional buckling: N / (phi NR) = 100 / 838.5 / 0.80425 = 0.148.
    EXPECT_EQ(c.line("qvsys.int", 11),
              "0.148 Wsp. wykorzyst. nosn. wg (39) z PN-90/B-03200 - dla wyboczenia gietno-skretnego");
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
    // = 3.3758; web Aef = Ag = 10.4264. ratio = 10 * 500 / (23.9297 * 215) = 0.9718, written with
    // three decimals: within half the file's last place and the hand value's rounding, 0.0006.
    EXPECT_TRUE(net_section_ratio_near(c.line("qvsys.pos", 16), 0.9718));
    EXPECT_EQ(c.lines("qvsys.pos").size(), 16u);
}

// A round tube's holes may lie anywhere round it: the wall takes the stress of the fibre the
// moments bend most, N / A -+ M (D / 2) / I with M the resultant moment, the net area raising the
// mean stress, and both shear forces. D 100 x 5, St3S (fd 215, Re 235, Rm 375), one row S = 20 mm:
// A = pi (10^2 - 9^2) / 4 = 14.9226 cm2, An = 14.9226 - 2.0 * 0.5 = 13.9226 cm2, I = pi (10^4 -
// 9^4) / 64 = 168.811 cm4, Av = 2 (D - t) t = 9.5 cm2.
// - Mx 5 kNm: 1000 * 5 * 5 / 168.811 = 148.094 MPa, 0.6888 (the same for My 5, and for Mx 3 with
//   My 4);
// - N -100 kN with Mx 5: 1000 / 13.9226 + 148.094 = 219.920 MPa, 1.0229;
// - Vy 100 kN (and Vx 60 with Vy 80): tau = 1000 / 9.5 = 105.263 MPa, Aef = min(0.8 An Rm / Re, A)
//   = A, sqrt(3) tau = 182.321 MPa, 0.8480.
// The ratio is written with three decimals: within 0.0006 of the hand value (half the file's last
// place and the hand value's rounding).
TEST(NetSectionChain, RoundTubeWithHolesUnderMomentsAndShear) {
    struct Case {
        const char* name;
        Forces forces;
        double ratio;  // by hand
    };
    const auto forces = [](double N, double Mx, double My, double Vx, double Vy) {
        Forces f;
        f.N = N, f.Mx = Mx, f.My = My, f.Vx = Vx, f.Vy = Vy;
        return f;
    };
    const Case kCases[] = {
        {"Mx", forces(0, 5, 0, 0, 0), 0.6888},   {"My", forces(0, 0, 5, 0, 0), 0.6888},
        {"MxMy", forces(0, 3, 4, 0, 0), 0.6888}, {"NMx", forces(-100, 5, 0, 0, 0), 1.0229},
        {"Vy", forces(0, 0, 0, 0, 100), 0.8480}, {"VxVy", forces(0, 0, 0, 60, 80), 0.8480},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        Chain c;
        write_welded_web(c.path(), 23, {10, 0.5});
        write_forces(c.path(), k.forces);
        write_steel(c.path(), 215, 235, 375);
        c.write_lines("qvsys.pos", pos_holes({{0, 20}}));
        EXPECT_EQ(c.run(kNetSectionChain), kNetSectionChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_TRUE(net_section_ratio_near(c.line("qvsys.pos", 16), k.ratio));
    }
}

// A round tube's zig-zag line of holes goes round it as any wall's: its net length is the smaller
// of pi (D - t) - S and Z - D2, for the tube (codes 3, 23) and for a round-tube branch of a
// multi-branch member (arrangements 11, 25, 26: the branch's A and one row of the table). D 100 x 5,
// St3S (fd 215, Re 235, Rm 375), S 40 mm, a zig-zag line of 320 mm through 200 mm of holes:
// A = pi (10^2 - 9^2) / 4 = 14.9226 cm2, ln = min(pi 95 - 40, 320 - 200) = min(258.45, 120) =
// 120 mm, An = 0.5 * 12 = 6.0 cm2.
// - N -200 kN: 200 / (6.0 * 21.5) = 1.5504;
// - N +200 kN: Aef = 0.8 * 6.0 * 375 / 235 = 7.6596 (between An and A), 200 / (7.6596 * 21.5) =
//   1.2145 (1.21447);
// - N -200 kN, holes filled: the fasteners carry the compression, An = A: 200 / (14.9226 * 21.5)
//   = 0.6234;
// - N -200 kN, a zig-zag line of 400 mm through 40 mm (360 mm, longer than the straight 258.45
//   mm): An = 0.5 * 25.845 = 12.9226 cm2, 200 / (12.9226 * 21.5) = 0.7199.
// The ratio is written with three decimals: within 0.0006 of the hand value.
TEST(NetSectionChain, RoundTubeZigZagLineOfHoles) {
    const auto tube = [](int code) {
        return Lines{"2 WSKw1", num(code) + " WSKw2",
                     "10",      "0.5",
                     "0",       "0",
                     "0",       "0",
                     "0",       "0",
                     "0",       "0",
                     "0",       "0",
                     "1",       "1"};
    };
    // Branch D 100 x 5 (welded code 23), 400 mm apart, battens every 800 mm (laced with Ad 3 cm2).
    const auto branches = [](int arrangement, int bracing) {
        return Lines{"3 WSKw1",    num(arrangement) + " WSKw2",
                     "23 WSKw3",   "10",
                     "0.5",        "0",
                     "0",          "0",
                     "400",        "400",
                     num(bracing), "800",
                     "3",          "0",
                     "1",          "1"};
    };
    struct Section {
        const char* name;
        Lines web;
    };
    const Section kSections[] = {
        {"rura 3", tube(3)},
        {"rura 23", tube(23)},
        {"three tubes 11", branches(11, 4)},
        {"four tubes battened 25", branches(25, 4)},
        {"four tubes laced 26", branches(26, 1)},
    };
    struct Case {
        const char* name;
        double N;
        HoleRow row;
        double ratio;  // by hand
    };
    const Case kCases[] = {
        {"compressed", -200, {0, 40, 320, 200}, 1.5504},
        {"tension", 200, {0, 40, 320, 200}, 1.2145},
        {"compressed, holes filled", -200, {1, 40, 320, 200}, 0.6234},
        {"zig-zag longer than straight", -200, {0, 40, 400, 40}, 0.7199},
    };
    for (const Section& sec : kSections) {
        for (const Case& k : kCases) {
            SCOPED_TRACE(std::string(sec.name) + ", " + k.name);
            Chain c;
            c.write_lines("qvsys.web", sec.web);
            Forces f;
            f.N = k.N;
            write_forces(c.path(), f);
            write_steel(c.path(), 215, 235, 375);
            c.write_lines("qvsys.pos", pos_holes({k.row}));
            EXPECT_EQ(c.run(kNetSectionChain), kNetSectionChain);
            ASSERT_EQ(c.status(), "0");
            EXPECT_TRUE(net_section_ratio_near(c.line("qvsys.pos", 16), k.ratio));
        }
    }
}

std::string box_with_plates_name(int code, int family, int record, double box_cm, double b_cm, double t_cm) {
    return "code " + num(code) + ", profile " + num(family) + "/" + num(record) + ", box " + num(box_cm) +
           ", plate " + num(b_cm) + " x " + num(t_cm);
}

// Boxes of two rolled profiles closed by cover plates (codes 13 to 15, and 33 to 35 the same
// without welding stresses, the same walls): the plate's net area comes from the plate itself,
// b x t, from -b/2 to b/2 about the box's axis, whatever the plate wall the box lays out (across
// the box, between the webs' fillets or faces, the panel between the webs that carry it, with
// outstand walls of its own past the flange tips). St3S (fd 215), a row of S mm in the top plate.
// The walls: the webs between the fillets, the flange outstands the box lays out, the plates b x t
// (their outstands past the flange tips in them). dA = (A - sum t L)
// / n over the n walls; the plate's Ag = t b + dA, An = t (b - S) + dA; under N alone its ratio
// sigma Ag / An / fd, sigma = 10 |N| / A.
// C 200 (Cnor record 9: h 200, bf 75, tw 8.5, tf 11.5, r 11.5 mm, A 32.185 cm2, I parallel to the
// web 147.76 cm4, e 2.0145 cm): webs 2 * 15.4 x 0.85 = 26.18 cm2.
// - flanges inwards, N -120 kN: box 250 mm, plates 350 x 10 (wider than the box: the table lays
//   them 233 mm between the webs' inner faces and their 50 mm past the webs' backs as outstands):
//   the flange outstands 10.5 - 5.0 = 5.5 cm; A = 2 * 32.185 + 2 * 35 = 134.37; dA = (134.37 -
//   70 - 26.18 - 25.3) / 8 = 1.6113; Ag = 36.6113, sigma = 8.9306 MPa: S 250: An = 11.6113, 0.1310;
//   S 300: 6.6113, 0.2300; S 340: 2.6113, 0.5824; S 349: 1.7113, 0.8887. S 350 takes the whole
//   plate.
//   (Taking the plate as its 250 mm wall refused every row from 291.1 mm on and gave 10.9 at S 290.)
// - flanges inwards, box 300 mm, plates 200 x 10 (narrower than the 283 mm between the webs' inner
//   faces, the table lays the plate): outstands 10.0 - 7.5 = 2.5 cm; A = 64.37 + 40 = 104.37;
//   dA = (104.37 - 40 - 26.18 - 11.5) / 8 = 3.3363; Ag = 23.3363, sigma = 11.4976 MPa: S 150: An =
//   8.3363, 0.1497; S 199: 3.4363, 0.3632. (The 260 mm wall gave 0.12 and 0.19.)
// - the same with plates 200 x 20, thicker than the flanges (the table's wall 260 x 11.5): A =
//   144.37; dA = (144.37 - 80 - 26.18 - 11.5) / 8 = 3.3363; Ag = 43.3363, sigma = 8.3120 MPa: S 150:
//   An = 13.3363, 0.1256; S 199: 3.5363, 0.4738. (The table's wall gave 0.07 and 0.11.)
// - the 350 x 10 plates on the box of 250 mm under My 20 kNm alone bend to their edges, 175 mm off
//   the y axis: Iy = 2 (147.76 + 32.185 (12.5 - 2.0145)^2) + 35^3 * 1.0 / 6 = 14518.5 cm4; the
//   plate's ends at -+ 24.107 MPa, sigma_m 0, delta sigma 24.107: 0.1121 (its holes weaken no mean
//   stress); the webs 16.63 MPa, 0.077. (The plate's ends at the box's 125 mm gave 0.08.)
// - back to back, N -500 kN, box 100 mm, plates 240 x 10, narrower than the pair (250 mm): the
//   table lays them 100 mm between the webs' backs; outstands from the plate's edge, 12.5 - 12.0 =
//   0.5 cm; A = 64.37 + 48 = 112.37; dA = (112.37 - 48 - 26.18 - 2.3) / 8 = 4.48625; Ag =
//   28.48625, sigma = 44.4959 MPa: S 230: An = 5.48625, 1.0746; S 240 takes the whole plate.
// - back to back, box 100 mm, plates 130 x 10, wider than the table's 100 mm between the webs'
//   backs: outstands from the fillets' ends, 12.5 - 7.0 = 5.5 cm; A = 64.37 + 26 =
//   90.37; dA = (90.37 - 26 - 26.18 - 25.3) / 8 = 1.61125; Ag = 14.61125, sigma = 55.3281 MPa:
//   S 100: An = 4.61125, 0.8154.
// - back to back, box 100 mm, plates 300 x 10, wider than the pair (the table lays them 100 mm
//   between the webs' backs and their 25 mm past the flange tips as outstands): webs and plates
//   alone; under My 50 kNm alone the
//   plates bend to their edges, 150 mm off the y axis: Iy = 2 (147.76 + 32.185 (5 + 2.0145)^2) +
//   30^3 * 1.0 / 6 = 7962.73 cm4; the plate's ends at -+ 94.189 MPa: 0.4381; the webs at 54.25 mm
//   34.07 MPa, 0.158. (The plate's ends at 180 mm gave 0.53.)
// IPE 300 (DIPE record 11: h 300, bf 150, tw 7.1, tf 10.7, r 15 mm, A 53.812 cm2), N -1000 kN:
// webs 2 * 24.86 x 0.71 = 35.3012 cm2; twelve walls, with four flange outstands from the fillets'
// ends, (150 - 7.1) / 2 - 15 = 56.45 mm, and four from the plates' edges, 25 mm (inner and outer,
// or outer and inner, as the plate is wider or narrower than the box), 4 * 1.07 (5.645 + 2.5) =
// 34.8606 cm2.
// - box 200 mm, plates 300 x 10 (the table lays them 200 - 7.1 = 192.9 mm between the webs' faces):
//   A = 107.624 + 60 = 167.624; dA = (167.624 - 60 - 35.3012 - 34.8606) / 12 = 3.12185; Ag =
//   33.12185, sigma = 59.6573 MPa: S 250: An = 8.12185, 1.1316.
// - box 300 mm, plates 200 x 20, thicker than the flanges: A = 107.624 + 80 = 187.624; dA =
//   (187.624 - 80 - 35.3012 - 34.8606) / 12 = 3.12185; Ag = 43.12185, sigma = 53.2980 MPa: S 150:
//   An = 13.12185, 0.8147.
// - box 300 mm, plates 200 x 10: A = 147.624; dA = 3.12185; Ag = 23.12185, sigma = 67.7397 MPa:
//   S 150: An = 8.12185, 0.8970.
// The ratio is written with three decimals: within 0.0006 of the hand value (half the file's last
// place and the hand value's rounding).
TEST(NetSectionChain, CoverPlatesOfBoxesAreThePlates) {
    struct Case {
        int code, family, record;
        double box_cm, b_cm, t_cm;
        double N_kN, My_kNm;
        int S_mm;
        const char* status;
        std::optional<double> ratio;  // by hand
    };
    const Case kCases[] = {
        {33, 1, 9, 25, 35, 1, -120, 0, 250, "0", 0.1310},
        {33, 1, 9, 25, 35, 1, -120, 0, 300, "0", 0.2300},
        {13, 1, 9, 25, 35, 1, -120, 0, 340, "0", 0.5824},
        {33, 1, 9, 25, 35, 1, -120, 0, 349, "0", 0.8887},
        {33, 1, 9, 25, 35, 1, -120, 0, 350,
         "31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 1 (POLKA): SUMA SREDNIC S=350 MM NIE MNIEJSZA OD "
         "350.0 MM W TESSIN.EXE!",
         std::nullopt},
        {13, 1, 9, 30, 20, 1, -120, 0, 150, "0", 0.1497},
        {33, 1, 9, 30, 20, 1, -120, 0, 199, "0", 0.3632},
        {13, 1, 9, 30, 20, 2, -120, 0, 150, "0", 0.1256},
        {33, 1, 9, 30, 20, 2, -120, 0, 199, "0", 0.4738},
        {33, 1, 9, 25, 35, 1, 0, 20, 100, "0", 0.1121},
        {14, 1, 9, 10, 24, 1, -500, 0, 230, "0", 1.0746},
        {34, 1, 9, 10, 24, 1, -500, 0, 230, "0", 1.0746},
        {14, 1, 9, 10, 24, 1, -500, 0, 240,
         "31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 1 (POLKA): SUMA SREDNIC S=240 MM NIE MNIEJSZA OD "
         "240.0 MM W TESSIN.EXE!",
         std::nullopt},
        {34, 1, 9, 10, 13, 1, -500, 0, 100, "0", 0.8154},
        {14, 1, 9, 10, 30, 1, 0, 50, 100, "0", 0.4381},
        {15, 3, 11, 20, 30, 1, -1000, 0, 250, "0", 1.1316},
        {35, 3, 11, 20, 30, 1, -1000, 0, 250, "0", 1.1316},
        {15, 3, 11, 30, 20, 2, -1000, 0, 150, "0", 0.8147},
        {35, 3, 11, 30, 20, 1, -1000, 0, 150, "0", 0.8970},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE("code " + num(k.code) + ", profile " + num(k.family) + "/" + num(k.record) + ", box " +
                     num(k.box_cm) + ", plate " + num(k.b_cm) + " x " + num(k.t_cm) + ", S " + num(k.S_mm) +
                     ", N " + num(k.N_kN) + ", My " + num(k.My_kNm));
        Chain c;
        write_box_with_plates(c, k.code, k.family, k.record, k.box_cm, k.b_cm, k.t_cm);
        Forces f;
        f.N = k.N_kN;
        f.My = k.My_kNm;
        write_forces(c.path(), f);
        write_steel(c.path(), 215, 235, 375);
        c.write_lines("qvsys.pos", pos_holes({{0, k.S_mm}}));
        EXPECT_EQ(c.run(kNetSectionChain), kNetSectionChain);
        EXPECT_EQ(c.status(), k.status);
        if (k.ratio) {
            EXPECT_TRUE(net_section_ratio_near(c.line("qvsys.pos", 16), *k.ratio));
        }
    }
}

// Channels back to back may touch (box 0): the section engine then lays no panel between the webs
// (walls 1 and 4 of no length); the net section takes the plates whole, from edge to edge, and their
// outstands past the flange tips into them, as at any spacing, so a row of holes in a plate or in
// its outstands counts the same at box 0 and at the least gap qvsys.web takes, 0.1 mm (0.01 cm).
// UPN 200 (Cnor record 9: h 200, bf 75, tw 8.5, tf 11.5, r 11.5 mm, A 32.185 cm2, I parallel to the
// web 147.76 cm4, e 2.0145 cm), code 34, plates 200 x 10 running 25 mm past the flange tips (walls
// 5 to 8: upper left, upper right, lower left, lower right), N -1000 kN, My 10 kNm, St3S. A = 64.37
// + 40 = 104.37; the walls the plates and the webs 15.4 x 0.85: dA = (104.37 - 40 - 26.18) / 4 =
// 9.5475, a plate's Ag = 29.5475; Iy = 2 (147.76 + 32.185 d^2) + 20^3 / 6 with d = box / 2 + e:
// 1890.08 at box 0, 1891.38 at 0.01 cm. The top plate's ends at x = -+10: sigma_m = -10 * 1000 /
// 104.37 = -95.813, delta sigma = 1000 * 10 * 10 / Iy = 52.908 (52.871); its ratio (95.813 Ag / An
// + delta sigma) / 215:
// - two 20 mm holes in its own row, or one in each of its outstands (each takes 2.5 - (25 - 20) /
//   10 = 2.0 cm2): An = 25.5475, 0.7615 (0.7613);
// - one in its upper left outstand alone: An = 27.5475, 0.7241 (0.7239).
// The ratio is written with three decimals: within 0.0006 of the hand value.
// (At box 0 the plates were taken at the axis, without the bending, and their outstands as walls of
// their own: 0.69; at 0.01 a row in an outstand alone was taken for no hole at all.)
TEST(NetSectionChain, PlatesOverChannelsTouchingAsAtAnySpacing) {
    struct Case {
        const char* name;
        std::vector<HoleRow> rows;
        double ratio_box_0, ratio_box_001;  // by hand, at box 0 and 0.01 cm
    };
    const HoleRow none{};
    const Case kCases[] = {
        {"ThePlatesRow", {{0, 40}}, 0.7615, 0.7613},
        {"BothOutstands", {none, none, none, none, {0, 20}, {0, 20}}, 0.7615, 0.7613},
        {"OneOutstand", {none, none, none, none, {0, 20}}, 0.7241, 0.7239},
    };
    for (const Case& k : kCases) {
        for (const double box_cm : {0.0, 0.01}) {
            SCOPED_TRACE(std::string(k.name) + ", box " + num(box_cm));
            Chain c;
            write_box_with_plates(c, 34, 1, 9, box_cm, 20, 1);
            Forces f;
            f.N = -1000;
            f.My = 10;
            write_forces(c.path(), f);
            write_steel(c.path(), 215, 235, 375);
            c.write_lines("qvsys.pos", pos_holes(k.rows));
            EXPECT_EQ(c.run(kNetSectionChain), kNetSectionChain);
            ASSERT_EQ(c.status(), "0");
            EXPECT_TRUE(net_section_ratio_near(c.line("qvsys.pos", 16),
                                               box_cm == 0.0 ? k.ratio_box_0 : k.ratio_box_001));
        }
    }
}

// The cover plates of boxes of two rolled profiles in the section engine's wall table are as thick
// as they are, so tmax (line 2 of qvsys.par), from which the design application takes the steel's
// design strength, counts a plate thicker than the flanges; the class takes the panel between the
// webs that carry the plate. Shipped catalogues: UPN 200 (Cnor record 9: h 200, bf 75, tw 8.5, tf
// 11.5, r 11.5 mm), IPE 200 (DIPE record 7: h 200, bf 100, tw 5.6, tf 8.5, r 12), IPE 300 (record
// 11: h 300, bf 150, tw 7.1, tf 10.7, r 15). fd 215: eps = 1; codes below 20 (with welding
// stresses) take 23 / 25 / 28 for every wall, the others 33 / 39 / 42 internal and 9 / 10 / 14
// outstanding.
// - 15, IPE 300, box 300, plates 200 x 20: tmax 20 mm (the flanges 10.7); the IPE 300 web 248.6 /
//   7.1 = 35 > 28 keeps class 4.
// - 14, UPN 200 back to back 100 apart, plates 240 x 20: the panel between the webs' backs 100 / 20
//   = 5, the webs (200 - 23 - 23) / 8.5 = 18.1, the flange outstands beyond the plates (125 - 120) /
//   11.5: class 1.
// - 34, the same with plates 240 x 10: 100 / 10 = 10, class 1, tmax the flanges' 11.5.
// - 13, UPN 200 flanges inward, 250 over the webs, plates 150 x 20: 7.5; the outstands from the
//   plate's edge at 75 to the flange tips at 50, 25 / 11.5: class 1, tmax 20.
// - 35, IPE 200 200 apart, plates 300 x 10, N -800: the panel between the webs' faces (200 - 5.6) /
//   10 = 19.4, the web 159 / 5.6 = 28.4, the inner outstands (85.2 - 50) / 8.5 = 4.1: class 1.
// - 34, UPN 400 (Cnor record 18: h 400, bf 110, tw 14, tf 18, r 18) back to back 200 apart, plates
//   420 x 10 flush with the flange tips (the table has no wall of the flanges): tmax the flanges'
//   18 mm (16 < t <= 40: St3S fd 205), not the webs' 14; the panel 200 / 10 = 20, the webs (400 -
//   72) / 14 = 23.4: class 1.
TEST(MemberChain, CoverPlatesOfBoxesInTheWallTable) {
    struct Case {
        int code, family, record;
        double box_cm, b_cm, t_cm, N_kN;
        const char* tmax;
        int section_class;
    };
    const Case kCases[] = {
        {15, 3, 11, 30, 20, 2, -1000, "2.000", 4}, {14, 1, 9, 10, 24, 2, -500, "2.000", 1},
        {34, 1, 9, 10, 24, 1, -500, "1.150", 1},   {13, 1, 9, 25, 15, 2, -500, "2.000", 1},
        {35, 3, 7, 20, 30, 1, -800, "1.000", 1},   {34, 1, 18, 20, 42, 1, -500, "1.800", 1},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(box_with_plates_name(k.code, k.family, k.record, k.box_cm, k.b_cm, k.t_cm));
        Chain c;
        write_compressed_box_with_plates(c, k.code, k.family, k.record, k.box_cm, k.b_cm, k.t_cm, k.N_kN);
        const Lines engines{"Ferrad", "Lumbra"};
        EXPECT_EQ(c.run(engines), engines);
        ASSERT_EQ(c.status(), "0");
        EXPECT_EQ(c.line("qvsys.par", 2), std::string(k.tmax) + "     tmax");
        EXPECT_EQ(c.line("qvsys.kla", 1), num(k.section_class) + "        klasa przekroju");
    }
}

// A cover plate rests on the flanges: the part that can buckle is the panel between the faces of
// the webs that carry it (two I sections: box - tw, box between the web centre lines; channels back
// to back: their backs, box apart), the parts over the flanges lie on them, and only a part past
// the outer flange tips stands out (an outstand wall of its own, as thick as the plate). The
// section check, St3S (fd 215, eps 1), each wall's b / t from the wall table, the class and NR.
// HEB 200 (DHEB record 6: h 200, bf 200, tw 9, tf 15, r 18 mm, A 78.082 cm2), UPN 200 (Cnor record
// 9: h 200, bf 75, tw 8.5, tf 11.5, r 11.5, A 32.185).
// - 35, two HEB 200 250 apart, plates 450 x 10 flush with the flange tips (250 + 200): the panel
//   (250 - 9) / 10 = 24.1, the webs (200 - 30 - 36) / 9 = 14.9, the inner flange outstands from the
//   fillets' ends to the tips, (250 - 9 - 36) / 2 - (125 - 100) = 77.5, / 15 = 5.2: class 1 (33 /
//   9); A = 2 * 78.082 + 2 * 45 * 1 = 246.164, NR = 246.164 * 21.5 = 5292.53 kN. (The whole plate,
//   450 / 10 = 45 > 42, made it class 4.)
// - 34, two UPN 200 back to back 100 apart, plates 240 x 6 (the pair 250 wide): the panel 100 / 6 =
//   16.7, the webs (200 - 23 - 23) / 8.5 = 18.1, the flange outstands past the plates' edges (125 -
//   120) / 11.5 = 0.4: class 1; A = 64.37 + 2 * 24 * 0.6 = 93.17, NR = 2003.16. (240 / 6 = 40 made
//   it class 3.)
// - 14, the same with welding stresses (23 / 25 / 28 for every wall), plates 240 x 8: the panel
//   100 / 8 = 12.5, the webs 18.1: class 1; A = 64.37 + 38.4 = 102.77, NR = 2209.56. (240 / 8 =
//   30 > 28 made it class 4.)
// - 34, plates 350 x 5 running 50 past the flange tips at 125: their outstands 50 / 5 = 10 lie
//   between 9 and 10, class 2 (the panel 100 / 5 = 20 and the webs are class 1); A = 64.37 + 35 =
//   99.37, NR = 99.37 * 21.5 = 2136.46.
// - 33, two UPN 200 flanges inward, 200 over the webs' backs, plates 200 x 4.5: the panel between
//   the webs' inner faces 200 - 2 * 8.5 = 183, 183 / 4.5 = 40.7 > 39, class 3; the webs 18.1; the
//   flange outstands from the fillets' ends at (200 - 17 - 23) / 2 = 80 to the tips at 100 - 75 =
//   25, 55 / 11.5 = 4.8; A = 64.37 + 2 * 20 * 0.45 = 82.37, NR = 82.37 * 21.5 = 1770.96. (The box's
//   200 / 4.5 = 44.4 made it class 4 with psi 0.962 and NR 1703.66.)
// - 13, the same with welding stresses: 40.7 > 28, class 4; the critical state: the panel's
//   lambda_p = 18.3 / (0.45 * 56) = 0.72619, phi = 1.3 - 0.6 lambda_p = 0.86429 (the webs' 0.324
//   and the outstands' 0.085 give 1), psi 0.864, NR = 0.864 * 82.37 * 21.5 = 1530.10.
// - 33, plates 240 x 5 running 20 past the webs' backs at 100: the panel 183 / 5 = 36.6 (class 2),
//   the plates' outstands 20 / 5 = 4, walls 9 to 12; A = 64.37 + 24 = 88.37, NR = 1899.96.
TEST(SectionChain, CoverPlatesRestOnTheFlanges) {
    struct Case {
        int code, family, record;
        double box_cm, b_cm, t_cm;
        std::vector<double> b_over_t;
        int section_class;
        double NR_kN;
    };
    const double upn_web = 15.4 / 0.85, upn_outstand = 0.5 / 1.15, inward = 5.5 / 1.15;
    const Case kCases[] = {
        {35,
         4,
         6,
         25,
         45,
         1,
         {24.1, 13.4 / 0.9, 13.4 / 0.9, 24.1, 7.75 / 1.5, 7.75 / 1.5, 7.75 / 1.5, 7.75 / 1.5},
         1,
         5292.53},
        {34,
         1,
         9,
         10,
         24,
         0.6,
         {10 / 0.6, upn_web, upn_web, 10 / 0.6, upn_outstand, upn_outstand, upn_outstand, upn_outstand},
         1,
         2003.16},
        {14,
         1,
         9,
         10,
         24,
         0.8,
         {12.5, upn_web, upn_web, 12.5, upn_outstand, upn_outstand, upn_outstand, upn_outstand},
         1,
         2209.56},
        {34, 1, 9, 10, 35, 0.5, {20, upn_web, upn_web, 20, 10, 10, 10, 10}, 2, 2136.46},
        {33,
         1,
         9,
         20,
         20,
         0.45,
         {18.3 / 0.45, upn_web, upn_web, 18.3 / 0.45, inward, inward, inward, inward},
         3,
         1770.96},
        {13,
         1,
         9,
         20,
         20,
         0.45,
         {18.3 / 0.45, upn_web, upn_web, 18.3 / 0.45, inward, inward, inward, inward},
         4,
         1530.10},
        {33,
         1,
         9,
         20,
         24,
         0.5,
         {36.6, upn_web, upn_web, 36.6, inward, inward, inward, inward, 4, 4, 4, 4},
         2,
         1899.96},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(box_with_plates_name(k.code, k.family, k.record, k.box_cm, k.b_cm, k.t_cm));
        Chain c;
        write_compressed_box_with_plates(c, k.code, k.family, k.record, k.box_cm, k.b_cm, k.t_cm, -1500);
        EXPECT_EQ(c.run(kSectionChain), kSectionChain);
        ASSERT_EQ(c.status(), "0");
        ASSERT_EQ(c.lines("qvsys.tos").size(), k.b_over_t.size() + 1);
        for (size_t w = 0; w < k.b_over_t.size(); ++w) {
            const double t = c.number("qvsys.tos", w + 2, 4), b = c.number("qvsys.tos", w + 2, 6);
            EXPECT_NEAR(b / t, k.b_over_t[w], 0.001) << "wall " << w + 1;
        }
        EXPECT_EQ(c.line("qvsys.kla", 1), num(k.section_class) + "          klasa przekroju");
        EXPECT_NEAR(c.number("qvsys.npr", 2), k.NR_kN, 0.01);
    }
}

// A class-4 cover plate loses its area over the panel between the webs only, the part of the plate
// over the flanges staying whole. Two UPN 200 back to back 300 apart, plates 450 x 6 flush with the
// flange tips (300 + 150), code 34, N -1500, fd 215: the panel 300 / 6 = 50 > 42, class 4; its
// slenderness lambda_p = b K / (t 56 eps) = 30 * 1 / (0.6 * 56) = 0.89286, critical factor phi =
// 0.8 lambda^-0.8 = 0.87592; the webs 15.4 / 0.85 = 18.1, lambda 0.324, phi 1. A = 64.37 + 2 * 45 *
// 0.6 = 118.37.
// - The critical state: psi = 0.87592 ("0.876"), NR = 0.876 * 118.37 * 21.5 = 2229.38.
// - The limited supercritical state: the webs (the reference walls of a box of four walls, phi 1)
//   govern, sigma_gr = fd, and each plate goes supercritical with phi = 0.8 lambda^-0.8 = 0.87592:
//   it loses 0.6 * 30 * (1 - 0.87592) = 2.2334 cm2 (the whole plate taken as the wall lost it over
//   45 at lambda_p 1.34); Ae = 118.37 - 2 * 2.2334 = 113.903, psi = Ae / A = 0.96226 ("0.962"), NR =
//   0.962 * 118.37 * 21.5 = 2448.25.
TEST(SectionChain, ClassFourCoverPlateLosesItsPanel) {
    struct Case {
        int state;
        double psi, Ae_cm2, lost_cm2, NR_kN;
    };
    for (const Case& k : {Case{1, 0.876, 118.37, 0, 2229.38}, Case{2, 0.962, 113.903, 2.23, 2448.25}}) {
        SCOPED_TRACE("state " + num(k.state));
        Chain c;
        write_compressed_box_with_plates(c, 34, 1, 9, 30, 45, 0.6, -1500, k.state);
        EXPECT_EQ(c.run(kSectionChain), kSectionChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_EQ(c.line("qvsys.kla", 1), "4          klasa przekroju");
        ASSERT_EQ(c.lines("qvsys.tos").size(), 5u);
        for (const size_t w : {2u, 5u}) {
            EXPECT_NEAR(c.number("qvsys.tos", w, 6), 30, 1e-9) << "plate, line " << w;
            EXPECT_NEAR(c.number("qvsys.tos", w, 9), k.lost_cm2, 1e-9) << "plate, line " << w;
        }
        EXPECT_NEAR(c.number("qvsys.stm", 2), k.psi, 1e-9);
        EXPECT_NEAR(c.number("qvsys.stm", 3), k.Ae_cm2, 0.001);
        EXPECT_NEAR(c.number("qvsys.npr", 2), k.NR_kN, 0.01);
    }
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

TEST(MemberChain, IpeBeamWithMidSpanPointLoadOnTheTopFlange) {
    // IPE 300, record 11 of DIPE.WAL: h 300, bf 150, A 53.812 cm2, Ix 8356.2, Iy 603.78 cm4,
    // Iomega 125934 cm6, IT 20.118 cm4. Simply supported beam of 6 m without bracing, point load
    // at mid-span on the top flange (ao = 150 mm above the centroid), Mx = 100 kNm, fd 215.
    Chain c;
    write_rolled_web(c.path(), 1, 3, 11);
    Forces f;
    f.Mx = 100;
    write_member_check(c, f, 6000, 6000);
    LtbData ltb;
    ltb.lo_mm = 6000;
    ltb.bracing = 2;
    ltb.load = 6;  // "Siła skupiona" of a beam without bracing
    ltb.restraint = 1;
    ltb.l1_mm = 6000;
    ltb.ao_mm = 150;
    c.write_lines("qvsys.bel", bel_file(ltb));
    c.write_lines("qvsys.int", int_file(4, 0, 100, 4, 0, 0));

    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    // Class 1 in bending: MRx = alfapx Wx fd = 1.07 * (2 * 8356.2 / 30) * 215 / 1000
    // = 1.07 * 557.080 * 0.215 = 128.156 kNm.
    EXPECT_NEAR(c.number("qvsys.npr", 3), 128.156, 0.001);
    // Coefficients of the point load at mid-span with fork supports: A1 0.55, A2 0.76, B 1.37,
    // mu_y = mu_w = 1. ys = rx = 0, so b_y = 0 and a_s = -150 / 10 = -15 cm.
    // i_s^2 = (8356.2 + 603.78) / 53.812 = 166.505 cm2, i_s = 12.9037 cm;
    // N_y = 20.2327 * 603.78 / 36 = 339.336 kN;
    // N_z = (20.2327 * 125934 / 36 + 8000 * 20.118) / 166.505 = 1391.676 kN;
    // A0 = 0.76 * (-15) / 100 = -0.114 m, A0 N_y = -38.684;
    // Mcr = |-38.684 + sqrt(38.684^2 + (1.37 * 0.129037)^2 * 339.336 * 1391.676)|
    //     = -38.684 + sqrt(1496.48 + 14752.06) = 88.810 kNm
    // (the European elastic formula with C1 = 1.365, C2 = 0.553, zg = 15 cm: 88.57 kNm).
    EXPECT_NEAR(c.number("qvsys.bel", 10), 88.810, 0.002);
    // lambda_L = 1.15 sqrt(128.156 / 88.810) = 1.3815; rolled section, n = 2.5:
    // fiLx = (1 + 1.3815^5)^(-0.4) = 0.4873.
    EXPECT_EQ(c.line("qvsys.bel", 11), "0.487  1.000  fiLx     fiLy");
    // (52) = (54) = 100 / (0.48734 * 128.156) = 1.601 (N = 0).
    EXPECT_EQ(c.line("qvsys.int", 7), "1.601  (52) z PN-90/B-03200");
    EXPECT_EQ(c.line("qvsys.int", 8), "1.601  (54) z PN-90/B-03200");
}

struct CantileverCase {
    const char* name;
    double ao_mm;
    double Mcr_kNm;
    const char* fiL;  // line 11 of qvsys.bel
};

TEST(MemberChain, IpeCantileverWithAPointLoadAtItsTip) {
    // IPE 300 (record 11 of DIPE.WAL, values as in the beam above), a cantilever of 3 m
    // ("Wspornik") with a downward point load at its tip ("Sila skupiona"): Mx = -60 kNm at the
    // support, as the load-position dialog shows it (a positive ao is the load on the top flange,
    // from which it points to the axis). The load's height acts as on any beam: above the shear
    // centre it lowers Mcr, below it raises it.
    // Coefficients of the cantilever: A1 0, A2 1.1, B 2.56, mu_y = mu_w = 2 (6 m). ys = rx = 0.
    // i_s^2 = 166.505 cm2, i_s = 12.9037 cm; N_y = 20.2327 * 603.78 / 36 = 339.336 kN;
    // N_z = (20.2327 * 125934 / 36 + 8000 * 20.118) / 166.505 = 1391.676 kN;
    // (B i_s / 100)^2 N_y N_z = (2.56 * 0.129037)^2 * 339.336 * 1391.676 = 51531.85.
    // Top flange, ao = 150 mm: A0 = 1.1 * (-15) / 100 = -0.165 m, A0 N_y = -55.990;
    //   Mcr = -55.990 + sqrt(55.990^2 + 51531.85) = -55.990 + 233.809 = 177.819 kNm;
    //   lambda_L = 1.15 sqrt(128.156 / 177.819) = 0.9763, fiLx = (1 + 0.9763^5)^(-0.4) = 0.776.
    // At the shear centre: Mcr = sqrt(51531.85) = 227.006 kNm, lambda_L = 0.8641, fiLx = 0.854.
    // Bottom flange, ao = -150 mm: Mcr = 55.990 + 233.809 = 289.800 kNm, lambda_L = 0.7647,
    //   fiLx = 0.911.
    // (The elastic critical moment of the tip load at the shear centre from the differential
    // equations, warping restrained at the support, is about 417 kNm and on the top flange about
    // 162 kNm: the load above the shear centre costs the cantilever more than half its Mcr.)
    const CantileverCase cases[] = {
        {"top flange", 150, 177.819, "0.776  1.000  fiLx     fiLy"},
        {"shear centre", 0, 227.006, "0.854  1.000  fiLx     fiLy"},
        {"bottom flange", -150, 289.800, "0.911  1.000  fiLx     fiLy"},
    };
    for (const auto& k : cases) {
        Chain c;
        write_rolled_web(c.path(), 1, 3, 11);
        Forces f;
        f.Mx = -60;
        write_member_check(c, f, 3000, 3000);
        LtbData ltb;
        ltb.lo_mm = 3000;
        ltb.bracing = 1;
        ltb.load = 3;  // "Sila skupiona" of a cantilever
        ltb.restraint = 0;
        ltb.l1_mm = 3000;
        ltb.ao_mm = k.ao_mm;
        c.write_lines("qvsys.bel", bel_file(ltb));
        c.write_lines("qvsys.int", int_file(4, 0, -60, 4, 0, 0));

        EXPECT_EQ(c.run(kMemberChain), kMemberChain) << k.name;
        ASSERT_EQ(c.status(), "0") << k.name;
        EXPECT_NEAR(c.number("qvsys.npr", 3), 128.156, 0.001) << k.name;
        EXPECT_NEAR(c.number("qvsys.bel", 10), k.Mcr_kNm, 0.002) << k.name;
        EXPECT_EQ(c.line("qvsys.bel", 11), k.fiL) << k.name;
    }
}

struct ConnectionCase {
    const char* name;
    int catalogue, record;  // angle family (1 equal legs, 2 unequal legs) and record
    double N_kN;
    const char* part;   // line 2 of qvsys.pos: the connected leg
    const char* type;   // line 3: 1 welded, 2 several bolts, 3 one bolt
    const char* holes;  // line 4: fill mark, S, Z, D2
    double ratio;       // by hand
};

TEST(NetSectionChain, AngleConnectedByOneLeg) {
    // Angles from the shipped catalogues; the wall table lays each leg out as a strip of the
    // full leg length b and thickness t, so dA = (A - t (b1 + b2)) / 2. fd 215, Re 235, Rm 375.
    // L 80x40x8 (record 12 of KNRO.WAL): A 9.0126, dA = (9.0126 - 0.8 * 12) / 2 = -0.2937.
    //   Long leg (connected leg 0), several bolts, one 13 mm hole across:
    //   Ag = 6.4 - 0.2937 = 6.1063, An = 0.8 * (80 - 13) / 10 - 0.2937 = 5.0663, A2 = A - Ag = 2.9063,
    //   Aef = An + 3 An A2 / (3 An + A2) = 5.0663 + 44.172 / 18.105 = 7.5061;
    //   ratio = 80 / (7.5061 * 21.5) = 0.4957.
    //   Short leg (connected leg 1): Ag = 3.2 - 0.2937 = 2.9063,
    //   An = 0.8 * 27 / 10 - 0.2937 = 1.8663, A2 = 6.1063, Aef = 1.8663 + 34.189 / 11.705 = 4.7871;
    //   ratio = 80 / (4.7871 * 21.5) = 0.7773.
    // L 60x60x6 (record 8 of Krow.WAL): A 6.9087, dA = (6.9087 - 7.2) / 2 = -0.14565. One bolt
    //   of 18 mm hole in tension: Ag = 3.6 - 0.14565 = 3.45435, An = 0.6 * 42 / 10 - 0.14565 =
    //   2.37435, Aef = 0.8 * 2.37435 * 375 / 235 = 3.03108 (between An and Ag);
    //   ratio = 60 / (3.03108 * 21.5) = 0.9207.
    //   Welded (type 1): An = Ag = 3.45435, A2 = 3.45435, Aef = Ag + 3 Ag A2 / (4 Ag) = 1.75 Ag =
    //   6.04511; ratio = 60 / (6.04511 * 21.5) = 0.4616.
    // The ratio is written with three decimals: within 0.0006 of the hand value (half the file's
    // last place and the hand value's rounding).
    const ConnectionCase cases[] = {
        {"unequal angle by its long leg", 2, 12, 80, "0   0   0   0", "2   0   0   0", "0   13   0   0",
         0.4957},
        {"unequal angle by its short leg", 2, 12, 80, "1   0   0   0", "2   0   0   0", "0   13   0   0",
         0.7773},
        {"equal angle with one bolt", 1, 8, 60, "0   0   0   0", "3   0   0   0", "0   18   0   0", 0.9207},
        {"equal angle welded", 1, 8, 60, "0   0   0   0", "1   0   0   0", "0   0   0   0", 0.4616},
    };
    for (const auto& k : cases) {
        Chain c;
        write_rolled_web(c.path(), 4, k.catalogue, k.record);
        Forces f;
        f.N = k.N_kN;
        write_forces(c.path(), f);
        write_steel(c.path(), 215, 235, 375);
        Lines pos(15, "0   0   0   0");
        pos[0] = "1";
        pos[1] = k.part;
        pos[2] = k.type;
        pos[3] = k.holes;
        c.write_lines("qvsys.pos", pos);

        EXPECT_EQ(c.run(kNetSectionChain), kNetSectionChain) << k.name;
        ASSERT_EQ(c.status(), "0") << k.name;
        EXPECT_TRUE(net_section_ratio_near(c.line("qvsys.pos", 16), k.ratio)) << k.name;
    }
}

struct GirderCase {
    const char* name;
    Lines reb;  // qvsys.reb after the marker line
    const char* Ix;
    const char* Iy;
};

TEST(GirderChain, GirdersOfCatalogueProfiles) {
    // Values of the shipped catalogues (public section tables):
    // - box of two UPN 200 toe to toe (code 28, record 9 of Cnor.WAL: A 32.185, I about the axis
    //   of symmetry 1910.9, about the axis parallel to the web 147.76, e 2.0145, bf 7.5):
    //   Ix = 2 * 1910.9 = 3821.8; Iy = 2 (147.76 + 32.185 (7.5 - 2.0145)^2) = 2 (147.76 +
    //   32.185 * 30.0907) = 2 (147.76 + 968.470) = 2232.459;
    // - cross of two IPE 200 (code 29, record 7 of DIPE.WAL): Ix = Iy = 1943.2;
    // - branch of arrangement 9, equal angle 50x50x5 (record 4 of Krow.WAL): Ix = Imin = 4.5469,
    //   Iy = Imax = 17.382.
    const GirderCase cases[] = {
        {"box of two channels", {"2", "28", "1", "9"}, "3821.800", "2232.459"},
        {"cross of two rolled I sections", {"2", "29", "3", "7"}, "1943.200", "1943.200"},
        {"branch angle", {"3", "9", "4"}, "4.547", "17.382"},
    };
    for (const auto& k : cases) {
        Chain c;
        Lines reb{"1"};
        reb.insert(reb.end(), k.reb.begin(), k.reb.end());
        c.write_lines("qvsys.reb", reb);
        ASSERT_TRUE(c.run_engine("Bolvan")) << k.name;
        EXPECT_EQ(c.status(), "0") << k.name;
        const Lines ryg = c.lines("qvsys.ryg");
        ASSERT_EQ(ryg.size(), 2u) << k.name;
        EXPECT_EQ(ryg[0], std::string(k.Ix) + "        Ix") << k.name;
        EXPECT_EQ(ryg[1], std::string(k.Iy) + "        Iy") << k.name;
    }
}

}  // namespace
}  // namespace kastrel_test
