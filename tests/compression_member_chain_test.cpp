// Buckling of compression members through the real engine programs against hand calculation to
// PN-90/B-03200: the torsional buckling of a section without warping whatever its torsional
// length, the lacing a member laced in two planes needs in both, and flexural-torsional buckling
// continuous in the torsional length.
#include <gtest/gtest.h>

#include <string>

#include "tests/chain_fixture.h"

namespace kastrel_test {
namespace {

// The welded tee h 149, bf 500, tf 20, tw 7 mm without welding stresses (code 26), St3S with walls
// up to 40 mm (fd 205, Re 225, Rm 375), N = -1657.561 kN, mu 1 about both axes, lx 2244, ly 1122 mm.
// By hand (cm), the stem hx = 14.9 - 2 = 12.9 (the engine's vanishing second flange aside):
//   A = 12.9 * 0.7 + 50 * 2 = 109.03 cm2; centroid 1.6170 from the flange's face, ys = 0.6170 (the
//   flange's mid-plane, where the shear centre lies); Ix = 618.22 cm4 (about the axis across the
//   stem), Iy = 50^3 * 2 / 12 + 12.9 * 0.7^3 / 12 = 20833.70 cm4; IT = (50 * 8 + 12.9 * 0.343) / 3 =
//   134.808 cm4; a tee does not warp: Iomega = 0.
//   The stem is the slenderest wall: lambda_p = 12.9 * 3 / (0.7 * 56 * sqrt(215 / 205)) = 0.96400,
//   psi = 0.8 * 0.964^-0.8 = 0.82381, which qvsys.STM carries as 0.824: NR = 0.824 * 109.03 * 20.5
//   = 1841.73 kN.
//   About x: lambda = 224.4 / sqrt(618.22 / 109.03) = 94.237, lambda_bar = 94.237 sqrt(0.824) /
//   (84.354 * 1.02410) = 0.99024, curve c: phi = 0.567; about y: lambda 8.1168, lambda_bar 0.08529,
//   phi 0.998, N_y = 1.3225 * 1841.73 / 0.08529^2 = 334831 kN.
//   Torsion: i0^2 = 0.6170^2 + (618.22 + 20833.70) / 109.03 = 197.133 cm2; N_z = 8000 * 134.808 /
//   197.133 = 5470.7 kN whatever the torsional length, none included (mu_phi = 0). A section
//   without warping has no torsional factor or length of its own (the file's mu_phi and l_phi are
//   whatever an earlier member left): its torsion couples fully with the buckling about y, beta = 1
//   in every case below, held in torsion (mu_phi 0) too; 1 - (0.6170^2 / 197.133) = 0.998069;
//   Ncr = ((Ny + Nz) - sqrt((Ny + Nz)^2 - 4 Ny Nz 0.998069)) / (2 * 0.998069) = 5470.57 kN;
//   lambda_bar = 1.15 sqrt(1841.73 / 5470.57) = 0.66726, curve c: phi = (1 + 0.66726^2.4)^(-1/1.2)
//   = 0.765.
//   (39) = 1657.561 / (1841.73 * 0.76520) = 1.176.
TEST(CompressionMemberChain, TeeWithoutWarpingBucklesInTorsionAtAnyTorsionalLength) {
    struct Case {
        const char* name;
        double mu_phi, l_phi_mm;
    };
    const Case cases[] = {{"TenMillimetres", 1, 10},
                          {"ElevenMillimetres", 1, 11},
                          {"HeldInTorsion", 0, 2244},
                          {"OverTheLengthAboutX", 1, 2244}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        write_welded_web(c.path(), 26, {14.9, 50, 2, 0.7});
        write_forces(c.path(), {.N = -1657.561});
        write_steel(c.path(), 205, 225, 375);
        write_ribs(c.path());
        write_state(c.path(), 1);
        c.write_lines("qvsys.int", int_file(0, 0, 0, 0, 0, 0));
        c.write_lines("qvsys.slu",
                      slu_file(slu_plain_axis(1, 2244), slu_plain_axis(1, 1122), k.mu_phi, k.l_phi_mm));

        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.par", 15), 134.808, 0.001);
        EXPECT_NEAR(c.number("qvsys.par", 16), 0.0, 1e-9);
        EXPECT_NEAR(c.number("qvsys.npr", 2), 1841.73, 0.01);
        EXPECT_EQ(c.line("qvsys.slu", 20), "0.567   0.998   0.765  fix  fiy  fif");
        EXPECT_EQ(c.line("qvsys.int", 11),
                  "1.176 Wsp. wykorzyst. nosn. wg (39) z PN-90/B-03200 - dla wyboczenia gietno-skretnego");
    }
}

// qvsys.web of four equal angles L 100 x 100 x 10 (record 19 of Krow.WAL) laced in two planes
// (arrangement 10), ax = ay = 400 mm over the backs, N lacing (code 1) with nodes every 600 mm, the
// lacing areas of the plane X (line 13) and of the plane Y (line 14), the branches' own moments
// left out (S 1).
Lines web_four_angles_laced(const std::string& Ad_x, const std::string& Ad_y) {
    return {"3 WSKw1", "10 WSKw2", "19", "0",   "0",  "0",  "0", "0",
            "400",     "400",      "1",  "600", Ad_x, Ad_y, "1", "1"};
}

// The member: N = -300 kN, 4 m about both axes, St3S. By hand: L 100 x 100 x
// 10: A 19.155 cm2, Imin 73.005 cm4, the centroid c / sqrt(2) = 3.9915 / 1.41421 = 2.8224 cm from
// the back: a = 40 - 2 * 2.8224 = 34.3552 cm between the branch centroids both ways; A wielog =
// 4 * 19.155 = 76.62 cm2, Ix wielog = 19.155 * 34.3552^2 = 22608.2 cm4.
//   The branch between nodes: lambda1 = 60 / sqrt(73.005 / 19.155) = 30.734, lambda_bar1 = 0.36434,
// curve c: phi1 = 0.93167 = psi_b; NR = 0.93167 * 76.62 * 21.5 = 1534.77 kN.
//   About x, the plane Y's bars (m' = 2, e = 343.552 / 600 = 0.57259, x 1.25 for the N lacing):
// lambda_v = 1.25 * 5.3 sqrt(76.62 / (2 * 3.0 * 0.57259)) = 31.287; lambda = 400 / sqrt(22608.2 /
// 76.62) = 23.286; lambda_m = sqrt(23.286^2 + 31.287^2) = 39.001; lambda_bar = 39.001 sqrt(0.93167)
// / 84.354 = 0.44628, curve b: phi = 0.95545; (58) x = 300 / (1534.77 * 0.95545) = 0.205.
TEST(CompressionMemberChain, MemberLacedInTwoPlanesNeedsBarsInBoth) {
    struct Case {
        const char* name;
        const char* Ad_x;
        const char* Ad_y;
        const char* status;
    };
    const Case cases[] = {
        {"BothPlanes", "3.0", "3.0", "0"},
        {"NoPlaneY", "3.0", "0",
         "28 BRAK SKRATOWANIA W PLASZCZYZNIE Y: POLE PRZEKROJU STEZENIA Ad=0 W PLIKU qvsys.WEB (WIERSZ 14) W "
         "SENDAL.EXE!"},
        {"NoPlaneX", "0", "3.0",
         "28 BRAK SKRATOWANIA W PLASZCZYZNIE X: POLE PRZEKROJU STEZENIA Ad=0 W PLIKU qvsys.WEB (WIERSZ 13) W "
         "SENDAL.EXE!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        c.write_lines("qvsys.web", web_four_angles_laced(k.Ad_x, k.Ad_y));
        write_member_check(c, {.N = -300}, 4000, 4000);
        const Lines ran = c.run(kMemberChain);
        EXPECT_EQ(c.status(), k.status);
        if (std::string(k.status) == "0") {
            EXPECT_EQ(ran, kMemberChain);
            EXPECT_NEAR(c.number("qvsys.npr", 2), 1534.77, 0.01);
            EXPECT_EQ(c.line("qvsys.int", 9), "0.205  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
        } else {
            // The buckling engine refuses the member; no factor of it reaches the interaction.
            EXPECT_EQ(ran.back(), "Sendal");
        }
    }
}

// Two channels C 200 laced in the one plane (arrangement 6): the plane Y's line of qvsys.web is not
// the member's and is not read, whatever it holds.
TEST(CompressionMemberChain, MemberLacedInOnePlaneReadsNoPlaneYLine) {
    std::string first_factors;
    for (const char* line14 : {"0", "abc", "-5"}) {
        SCOPED_TRACE(line14);
        Chain c;
        Lines web = web_two_channels(6, 1, 9, 150, 1, 600, 5, 1);
        web[13] = line14;
        c.write_lines("qvsys.web", web);
        write_member_check(c, {.N = -300}, 4000, 4000);
        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        if (first_factors.empty()) first_factors = c.line("qvsys.slu", 20);
        EXPECT_EQ(c.line("qvsys.slu", 20), first_factors);
    }
}

// A welded I of unequal flanges (code 22: h 400, flanges 300 x 12 and 150 x 10, web 8 mm), St3S,
// N = -600 kN, mu 1 over 5 m about both axes, its torsional buckling length about the length about
// y: the flexural-torsional buckling does not jump where the two lengths part by a millimetre.
// By hand (cm): A = 36 + 37.8 * 0.8 + 15 = 81.24 cm2; Iy = 1.2 * 30^3 / 12 + 37.8 * 0.8^3 / 12 +
// 15^3 / 12 = 2982.86 cm4 (about the web); the centroid 15.041 from the top: Ix = 20861.36 cm4;
// IT = (30 * 1.2^3 + 37.8 * 0.8^3 + 15 * 1.0^3) / 3 = 28.731 cm4; the flanges' mid-planes 38.9 apart,
// Iomega = 38.9^2 * 2700 * 281.25 / 2981.25 = 385440 cm6, the shear centre 38.9 * 281.25 / 2981.25 =
// 3.670 below the top flange's mid-plane, ys = 14.441 - 3.670 = 10.771 cm.
//   The web is the slenderest wall: lambda_p = 37.8 / (0.8 * 56) = 0.84375, psi = 0.8 * 0.84375^-0.8
// = 0.91647, which qvsys.STM carries as 0.916: NR = 0.916 * 81.24 * 21.5 = 1599.94 kN.
//   About y: lambda = 500 / sqrt(2982.86 / 81.24) = 82.516, lambda_bar = 82.516 sqrt(0.916) /
// 84.354 = 0.93623, curve c: fiy = (1 + 0.93623^2.4)^(-1/1.2) = 0.598; N_y = 1.3225 * 1599.94 /
// 0.93623^2 = 2414.0 kN. About x: lambda = 500 / sqrt(20861.36 / 81.24) = 31.202, lambda_bar =
// 0.35401, curve c: fix = 0.936.
//   Torsion: i0^2 = 10.771^2 + (20861.36 + 2982.86) / 81.24 = 409.518 cm2; mu_phi 0.5 over 5 m:
// N_z = (20.2327 * 385440 / 2.5^2 + 8000 * 28.731) / 409.518 = 3608.2 kN; beta = sqrt(0.5 * 5000 /
// (1 * 5000)) = 0.70711, 1 - beta * 10.771^2 / 409.518 = 0.79968; Ncr = ((Ny + Nz) - sqrt((Ny +
// Nz)^2 - 4 Ny Nz 0.79968)) / (2 * 0.79968) = 1952.65 kN; lambda_bar = 1.15 sqrt(1599.94 / 1952.65)
// = 1.04097, curve c: phi = (1 + 1.04097^2.4)^(-1/1.2) = 0.53862; (39) = 600 / (1599.94 * 0.539) =
// 0.696.
//   4 999 mm: 2 499.5 / 5 000, beta 0.70704, N_z 3609.4, Ncr 1952.87, phi 0.53865; 5 001 mm: beta
// 0.70718, N_z 3606.9, Ncr 1952.43, phi 0.53859: 0.539 and 0.696 each. Held in torsion at mid-length
// instead (mu_phi 1 over 2 500 mm) the member has the same two buckling lengths: the same 0.539.
TEST(CompressionMemberChain, FlexuralTorsionalBucklingIsContinuousInTheTorsionalLength) {
    struct Case {
        const char* name;
        double mu_phi, l_phi_mm;
    };
    const Case cases[] = {{"JustShorter", 0.5, 4999},
                          {"LengthAboutY", 0.5, 5000},
                          {"JustLonger", 0.5, 5001},
                          {"HeldInTorsionAtMidLength", 1, 2500}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        write_welded_web(c.path(), 22, {40, 30, 1.2, 0.8, 15, 1.0});
        write_forces(c.path(), {.N = -600});
        write_steel(c.path(), 215, 235, 375);
        write_ribs(c.path());
        write_state(c.path(), 1);
        c.write_lines("qvsys.int", int_file(0, 0, 0, 0, 0, 0));
        c.write_lines("qvsys.slu",
                      slu_file(slu_plain_axis(1, 5000), slu_plain_axis(1, 5000), k.mu_phi, k.l_phi_mm));

        EXPECT_EQ(c.run(kMemberChain), kMemberChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.par", 16), 385440.283, 0.5);
        EXPECT_NEAR(c.number("qvsys.par", 25), 10.771, 0.001);
        EXPECT_NEAR(c.number("qvsys.npr", 2), 1599.94, 0.01);
        EXPECT_EQ(c.line("qvsys.slu", 21), "0.354   0.936  lambda_x_kreska lambda_y_kreska");
        EXPECT_EQ(c.line("qvsys.slu", 20), "0.936   0.598   0.539  fix  fiy  fif");
        EXPECT_EQ(c.line("qvsys.int", 11),
                  "0.696 Wsp. wykorzyst. nosn. wg (39) z PN-90/B-03200 - dla wyboczenia gietno-skretnego");
    }
}

}  // namespace
}  // namespace kastrel_test
