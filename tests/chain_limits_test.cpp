// Whole chains of real engine executables on members at the edges of what the application writes:
// a member loaded past its resistance (the resistance engine's floors reach the later engines), a
// plastic reserve factor above 2, the buckling button "m=0.0" and the pipe steel R without Re and
// Rm. Each runs to the end with the values of the hand calculation.
#include <gtest/gtest.h>

#include <optional>

#include "tests/chain_fixture.h"
#include "tests/support/net_section_ratio.h"

namespace kastrel_test {
namespace {

// IPE 180 is record 6 of DIPE.WAL: h 180, bf 91, tw 5.3, tf 8 mm, A 23.947 cm2, Ix 1317 cm4,
// Iy 100.85 cm4, Iomega 7431.2 cm6, IT 4.7901 cm4 (public section table). St3S, tf = 8 mm: fd 215.
// A column of 3 m about both axes under Mx = 10 kNm, a beam without bracing (2) under a
// distributed load (5) with fork supports (1) over l1 = 3 m.
void ipe180_column(const Chain& c, double N_kN) {
    write_rolled_web(c.path(), 1, 3, 6);
    Forces f;
    f.N = N_kN;
    f.Mx = 10;
    write_member_check(c, f, 3000, 3000);
    LtbData ltb;
    ltb.lo_mm = 3000;
    ltb.bracing = 2;
    ltb.load = 5;
    ltb.restraint = 1;
    ltb.M2_kNm = 10;
    ltb.l1_mm = 3000;
    c.write_lines("qvsys.bel", bel_file(ltb));
    // The end moments of a member in compression (case 4: the moment itself); without
    // compression the application writes them cleared.
    c.write_lines("qvsys.int", N_kN < 0 ? int_file(4, 10, 10, 0, 0, 0) : int_file(0, 0, 0, 0, 0, 0));
}

// Section values of the IPE 180 by hand: NR = A fd / 10 = 23.947 * 21.5 = 514.861 kN (class 1,
// psi = 1); Wx = 2 Ix / h = 146.333 cm3, MRx = alfapx Wx fd = 1.07 * 146.333 * 0.215 = 33.664 kNm.
// Lateral-torsional buckling, A1 0.61, A2 0.53, B 1.14, mu_y = mu_w = 1, ys = rx = ao = 0, so A0 = 0:
// N_y = 20.2327 * 100.85 / 9 = 226.718 kN; i_s^2 = (1317 + 100.85) / 23.947 = 59.2078 cm2;
// N_z = (20.2327 * 7431.2 / 9 + 8000 * 4.7901) / 59.2078 = 929.382 kN;
// Mcr = 1.14 * 0.0769466 * sqrt(226.718 * 929.382) = 40.266 kNm;
// lambda_L = 1.15 sqrt(33.664 / 40.266) = 1.05151, rolled (n = 2.5): fiLx = (1 + 1.05151^5)^(-0.4)
// = 0.71846.

TEST(OverloadedChain, CompressedIpeBeyondItsResistance) {
    // N = -700 kN > NR: the resistance engine writes VRyN at its floor (0.000) and the member
    // check goes on to the end.
    Chain c;
    ipe180_column(c, -700);

    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    EXPECT_NEAR(c.number("qvsys.npr", 2), 514.861, 0.001);
    // (55) = 700 / 514.861 + 10 / 33.664 = 1.35959 + 0.29706 = 1.657.
    EXPECT_EQ(c.line("qvsys.npr", 1), "1.657      (55) z PN-90/B-03200");
    // (N / NR)^2 >= 1: VRyN = 1e-6.
    EXPECT_EQ(c.line("qvsys.npr", 6), "0.000     VRyN");
    // About x: i = sqrt(1317 / 23.947) = 7.41596 cm, lambda = 40.4533, lambda_bar = 0.47957,
    // curve a (h / bf = 1.98): phi = (1 + 0.47957^4)^(-1/2) = 0.975. About y: i = 2.05217 cm,
    // lambda = 146.187, lambda_bar = 1.73302, curve b: phi = (1 + 1.73302^3.2)^(-1/1.6) = 0.301.
    EXPECT_EQ(c.line("qvsys.slu", 20), "0.975   0.301   1.000  fix  fiy  fif");
    EXPECT_NEAR(c.number("qvsys.bel", 10), 40.266, 0.002);
    EXPECT_EQ(c.line("qvsys.bel", 11), "0.718  1.000  fiLx     fiLy");
    // (54) = 1.35959 + 10 / (0.71846 * 33.664) = 1.35959 + 0.41346 = 1.773.
    EXPECT_EQ(c.line("qvsys.int", 8), "1.773  (54) z PN-90/B-03200");
    // (58) with the factors as written: about x 1.35959 / 0.975 + 0.41346 + Delta, Delta =
    // 0.48^2 * 1.25 * 0.975 * 10 * 700 / (33.664 * 514.861) = 0.1131, at most 0.1:
    // 1.39445 + 0.41346 + 0.1 = 1.908; about y 1.35959 / 0.301 + 0.41346 = 4.930.
    EXPECT_EQ(c.line("qvsys.int", 9), "1.908  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
    EXPECT_EQ(c.line("qvsys.int", 10), "4.930  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
}

TEST(OverloadedChain, TensionedIpeBeyondItsResistance) {
    Chain c;
    ipe180_column(c, 700);

    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    EXPECT_EQ(c.line("qvsys.npr", 1), "1.657      (55) z PN-90/B-03200");
    EXPECT_EQ(c.line("qvsys.npr", 6), "0.000     VRyN");
    // (52) = 10 / (0.71846 * 33.664) = 0.413; (54) = 700 / 514.861 + 0.41346 = 1.773.
    EXPECT_EQ(c.line("qvsys.int", 7), "0.413  (52) z PN-90/B-03200");
    EXPECT_EQ(c.line("qvsys.int", 8), "1.773  (54) z PN-90/B-03200");
}

struct ReserveCase {
    const char* name;
    int code;
    Lines dimensions_cm;  // qvsys.web lines 3 to 6
    Forces forces;
    const char* alfapx;  // line 10 of qvsys.par
};

TEST(OverloadedChain, PlasticReserveAboveTwoChecked) {
    // Welded tee 100 / 400 / 20 / 5 mm (h, bf, tf, tw): A = 40 * 2 + 8 * 0.5 = 84 cm2, centroid
    // (80 * 1 + 4 * 6) / 84 = 1.2381 cm below the flange's face; Ix = 40 * 2^3 / 12 + 80 * 0.2381^2
    // + 0.5 * 8^3 / 12 + 4 * 4.7619^2 = 143.238 cm4, W = Ix / (10 - 1.2381) = 16.348 cm3; the
    // plastic axis 42 / 40 = 1.05 cm in the flange: Wpl = 40 * 1.05^2 / 2 + 40 * 0.95^2 / 2 + 4 *
    // 4.95 = 59.9 cm3; alfapx = (59.9 + 16.348) / (2 * 16.348) = 2.332.
    // Welded channel 827 / 62 / 5 / 10 mm (h, bf, tf, tw), bent about the axis parallel to its web:
    // the web 82.7 x 1.0 and two outstands 5.2 x 0.5, A = 87.9 cm2, centroid (82.7 * 0.5 + 5.2 *
    // 3.6) / 87.9 = 0.68339 cm from the web's back; I = 82.7 / 12 + 82.7 * 0.18339^2 + 2 * 0.5 *
    // 5.2^3 / 12 + 5.2 * 2.91661^2 = 65.625 cm4, W = I / (6.2 - 0.68339) = 11.896 cm3; the plastic
    // axis 43.95 / 82.7 = 0.53144 cm in the web: Wpl = 82.7 (0.53144^2 + 0.46856^2) / 2 + 5.2 *
    // 3.06856 = 36.713 cm3; alfapx = (36.713 + 11.896) / (2 * 11.896) = 2.043.
    const ReserveCase cases[] = {
        {"welded tee", 26, {"10", "40", "2", ".5"}, {.Mx = 1}, "2.332        alfapx"},
        {"welded channel", 36, {"82.7", "6.2", ".5", "1"}, {.My = 1}, "2.043        alfapx"},
    };
    for (const ReserveCase& k : cases) {
        Chain c;
        Lines web{"2    WSKw1", std::to_string(k.code) + "    WSKw2"};
        web.insert(web.end(), k.dimensions_cm.begin(), k.dimensions_cm.end());
        for (size_t line = web.size(); line < 14; ++line) web.push_back("0");
        web.insert(web.end(), {" 1 ", " 1 "});
        c.write_lines("qvsys.web", web);
        write_member_check(c, k.forces, 3000, 3000);
        const Lines section_chain(kMemberChain.begin(), kMemberChain.begin() + 6);

        EXPECT_EQ(c.run(section_chain), section_chain) << k.name;
        EXPECT_EQ(c.status(), "0") << k.name;
        EXPECT_EQ(c.line("qvsys.par", 10), k.alfapx) << k.name;
    }
}

TEST(OverloadedChain, PipeSteelTubeWithoutBucklingAboutX) {
    // Round tube 100 x 4 mm (code 23) of the pipe steel R: fd 165 MPa, Re and Rm written 0.
    // The button "m=0.0" about x (mu = 0), mu = 1 about y over 3 m; N = -100 kN.
    Chain c;
    c.write_lines("qvsys.web", {"2    WSKw1", "23    WSKw2", "10.00    WSKw(3)", ".40    WSKw(4)", "0", "0",
                                "0", "0", "0", "0", "0", "0,0", "0,0", "0,0", " 1 ", " 1 "});
    Forces f;
    f.N = -100;
    write_member_check(c, f, 3000, 3000);
    write_steel(c.path(), 165, 0, 0);
    c.write_lines("qvsys.slu", slu_file(slu_plain_axis(0, 3000), slu_plain_axis(1, 3000), 1, 3000));
    c.write_lines("qvsys.int", int_file(0, 0, 0, 0, 0, 0));

    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    // A = pi / 4 (10^2 - 9.2^2) = 12.0637 cm2, written 12.064; class 1 (D / t = 25):
    // NR = 12.064 * 16.5 = 199.056 kN.
    EXPECT_NEAR(c.number("qvsys.npr", 2), 199.056, 0.001);
    // mu = 0: lambda = 0, lambda_bar taken as 0.001, phi = 1. About y: I = pi / 64 (10^4 - 9.2^4)
    // = 139.216 cm4, i = 3.39706 cm, lambda = 88.3116, eps = sqrt(215 / 165) = 1.14150,
    // lambda_bar = 88.3116 / (84.354 * 1.1415) = 0.91714, curve a (a tube without welding
    // stresses): phi = (1 + 0.91714^4)^(-1/2) = 0.765.
    EXPECT_EQ(c.line("qvsys.slu", 9), "0.000   3000.000   mix      lx");
    EXPECT_EQ(c.line("qvsys.slu", 20), "1.000   0.765   1.000  fix  fiy  fif");
    EXPECT_EQ(c.line("qvsys.slu", 21), "0.001   0.917  lambda_x_kreska lambda_y_kreska");
    // (58): 100 / 199.056 = 0.50237 about x, / 0.765 = 0.657 about y.
    EXPECT_EQ(c.line("qvsys.int", 9), "0.502  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
    EXPECT_EQ(c.line("qvsys.int", 10), "0.657  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
}

struct PipeSteelHolesCase {
    const char* name;
    double N_kN;
    int filled;
    const char* status;
    std::optional<double> ratio;  // by hand; none where the check is refused
};

TEST(OverloadedChain, NetSectionNeedsReAndRmOnlyWhereAStripIsInTension) {
    // IPE 200 (record 7 of DIPE.WAL, A 28.484 cm2) with a 22 mm hole in each flange outstand,
    // fd 165 and no Re, Rm. In tension the effective area 0.8 An Rm / Re needs them; in compression
    // with the holes filled every strip keeps its gross area: the ratio is 10 * 500 / 28.484 / 165
    // = 1.0639, written with three decimals (within 0.0006: half the file's last place and the hand
    // value's rounding).
    const PipeSteelHolesCase cases[] = {
        {"tension", 500, 0,
         "28 BRAK Re I Rm STALI (Re=0, Rm=0 W PLIKU qvsys.STA) - PRZEKROJ OSLABIONY WYMAGA Re I Rm W "
         "TESSIN.EXE!",
         std::nullopt},
        {"compression with filled holes", -500, 1, "0", 1.0639},
    };
    for (const PipeSteelHolesCase& k : cases) {
        Chain c;
        write_rolled_web(c.path(), 1, 3, 7);
        Forces f;
        f.N = k.N_kN;
        write_forces(c.path(), f);
        write_steel(c.path(), 165, 0, 0);
        const HoleRow hole{k.filled, 22, 0, 0};
        c.write_lines("qvsys.pos", pos_holes({hole, hole, {}, hole, hole}));

        c.run(kNetSectionChain);
        EXPECT_EQ(c.status(), k.status) << k.name;
        if (!k.ratio) {
            EXPECT_EQ(c.lines("qvsys.pos").size(), 15u) << k.name;
        } else {
            EXPECT_TRUE(net_section_ratio_near(c.line("qvsys.pos", 16), *k.ratio)) << k.name;
        }
    }
}

}  // namespace
}  // namespace kastrel_test
