// Member checks (check kind 0) through the whole chain: Ferrad, Lumbra, Quorat, Morgat, Varnok,
// Pirvex, Sendal and Zelmor run on the files that the application's writers leave, and the
// application reads their results back. Every case runs with a decimal point and with a decimal
// comma in the files the application writes.
#include <gtest/gtest.h>

#include <vector>

#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"
#include "exchange/buckling_file.h"
#include "exchange/interaction_file.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/resistance_file.h"

namespace chain_test {
namespace {

class MemberChain : public ::testing::TestWithParam<Separator> {};

// The welded I 500 / 250 / 16 / 10 mm of St3S as a simply supported beam under Mx and Vy, with the
// answers of the lateral-torsional buckling wizard: beam without bracing (2) of length l1 [mm],
// moment load (4), fork supports (1), a uniform moment (M2 = Mx); lo stays empty (the writer takes
// l1). The plastic reserve dialog keeps the factor offered.
void welded_beam(AppChain& c, float Mx, float Vy, float l1_mm) {
    welded_i(c, 500, 250, 16, 10);
    sily(c, 0, Mx, 0, 0, Vy);
    c.okno.rodzaj = 0;
    c.dialogi.GM0a().zwichrzenie({.przypadek = 2,
                                  .l1_mm = l1_mm,
                                  .dialogi = {"GM3", "GM7", "GM6"},
                                  .WSKobc = 4,
                                  .M2_kNm = Mx,
                                  .WSKwar = 1});
}

// IPE 200 (DIPE.WAL record 7, EN 10365: h 200, bf 100, tw 5.6, tf 8.5 mm, A 28.484 cm2,
// Ix 1943.2 cm4, Iy 142.37 cm4, IT 6.9801 cm4) as a pin-ended column of St3S, 3 m about both
// axes, N = -300 kN.
TEST_P(MemberChain, IpeColumnInCompression) {
    AppChain c(GetParam().locale);
    ipe200(c);
    sily(c, -300, 0, 0, 0, 0);
    c.okno.rodzaj = 0;
    // The buckling-length dialog: "m = 1" about both axes, 3000 mm; torsional buckling likewise.
    c.dialogi.QV8A({3000, 1}, {3000, 1}, {3000, 1});

    ASSERT_TRUE(ran_to_the_end(c, check_run(c), kMemberEngines));

    // Read back: tmax = tf = 8.5 mm; Wx = 2 Ix / h = 194.32 cm3; Wy = 2 Iy / bf = 28.474 cm3;
    // WT = IT / tmax = 6.9801 / 0.85 = 8.2119 cm3.
    EXPECT_NEAR(c.qv.Tmax_przekroju, 8.5, 1e-4);
    expect_properties(c.qv, {28.484, 1943.2, 142.37, 194.32, 28.474, 8.2119});
    // St3S for t = 8.5 mm <= 16 mm: fd 215, Re 235, Rm 375 MPa, each printed between two blanks.
    EXPECT_EQ(c.lines("qvsys.sta"), (std::vector<std::string>{" 215 ", " 235 ", " 375 "}));

    // Class 1 in compression, psi = 1: NR = A fd / 10 = 28.484 * 21.5 = 612.406 kN.
    EXPECT_NEAR(c.record(exchange::kResistanceFile, exchange::read_resistance_file).NR_line().value, 612.406,
                1e-3);
    // About x: i = sqrt(1943.2 / 28.484) = 8.2596 cm, lambda = 300 / 8.2596 = 36.321,
    // lambda_bar = 36.321 / 84.354 = 0.43058, curve a (n = 2): phi = (1 + 0.43058^4)^(-1/2) = 0.983.
    // About y: i = 2.2357 cm, lambda = 134.19, lambda_bar = 1.5908, curve b (n = 1.6):
    // phi = (1 + 1.5908^3.2)^(-1/1.6) = 0.348.
    const auto slu = c.record(exchange::kBucklingFile, exchange::read_buckling_file);
    ASSERT_FALSE(slu.phi_x.unreadable || slu.phi_y.unreadable) << c.line("qvsys.slu", 20);
    EXPECT_NEAR(slu.phi_x.value, 0.983, 6e-4);
    EXPECT_NEAR(slu.phi_y.value, 0.348, 6e-4);
    // (58) without bending: N / (phi NR) with N / NR = 300 / 612.406 = 0.48987:
    // about x 0.48987 / 0.98324 = 0.498, about y 0.48987 / 0.34785 = 1.408.
    const auto results = c.record(exchange::kInteractionFile, exchange::read_interaction_file).results;
    ASSERT_TRUE(results.Tx && results.Ty);
    EXPECT_NEAR(results.Tx->value, 0.498, 6e-4);
    EXPECT_NEAR(results.Ty->value, 1.408, 6e-4);
}

// Welded I 500 / 250 / 16 / 10 mm of St3S without welding stresses, a simply supported beam of
// 6 m without lateral bracing under a uniform moment Mx = 250 kNm and a shear force Vy = 100 kN.
TEST_P(MemberChain, WeldedBeamWithLateralTorsionalBuckling) {
    AppChain c(GetParam().locale);
    welded_beam(c, 250, 100, 6000);

    ASSERT_TRUE(ran_to_the_end(c, check_run(c), kMemberEngines));
    EXPECT_EQ(c.qv.Zwichrzenie, 1);
    EXPECT_FLOAT_EQ(c.qv.Dane_zwichrzenia[1], 6000);  // lo took l1

    // By hand: hx = 500 - 2 * 16 = 468 mm; A = 2 * 25 * 1.6 + 46.8 * 1.0 = 126.8 cm2;
    // Ix = 46.8^3 / 12 + 2 (25 * 1.6^3 / 12 + 40 * 24.2^2) = 55410.203 cm4;
    // Iy = 2 * 1.6 * 25^3 / 12 + 46.8 * 1.0^3 / 12 = 4170.567 cm4; Wx = Ix / 25 = 2216.408 cm3;
    // Wy = 2 Iy / 25 = 333.645 cm3; IT = (2 * 25 * 1.6^3 + 46.8) / 3 = 83.867 cm4;
    // WT = IT / tmax = 83.867 / 1.6 = 52.417 cm3.
    expect_properties(c.qv, {126.8, 55410.203, 4170.567, 2216.408, 333.645, 52.417});

    // Plastic reserve: Wpl = 25 * 1.6 * 48.4 + 46.8^2 / 4 = 2483.56 cm3, alfapx = (Wpl + Wx) /
    // (2 Wx) = 1.0603, offered and written back by the application with the mask "0.##0".
    const char sep = GetParam().locale.decimal_separator();
    EXPECT_EQ(c.line("qvsys.wrp", 1), std::string("1") + sep + "060  alfapx");
    // MRx = 1.060 * 2216.408 * 215 / 1000 = 505.119 kNm (class 1: web 46.8 / 1.0 < 66, outstands
    // 12 / 1.6 = 7.5 < 9); VRy = 0.58 * 46.8 * 21.5 = 583.596 kN; Vy / VRyN = 100 / 583.596.
    const auto x = c.record(exchange::kResistanceFile, exchange::read_resistance_file).x_lines();
    EXPECT_NEAR(x.MR.value, 505.119, 2e-3);
    EXPECT_NEAR(x.MRV.value, 505.119, 2e-3);  // Vy < 0.6 VRy: no reduction
    EXPECT_NEAR(x.VR.value, 583.596, 2e-3);
    EXPECT_NEAR(x.shear_ratio.value, 0.171, 6e-4);

    // Lateral-torsional buckling, beta = 1, A1 = B = 1, A2 = 0, mu = 1, l1 = 6 m:
    // N_y = 20.2327 * 4170.567 / 36 = 2343.94 kN; i_s^2 = (55410.203 + 4170.567) / 126.8 = 469.880;
    // Iomega = I1 I2 hs^2 / Iy = 2083.33^2 * 48.4^2 / 4170.567 = 2437885 cm6;
    // N_z = (20.2327 * 2437885 / 36 + 8000 * 83.867) / 469.880 = 4343.8 kN;
    // Mcr = i_s / 100 sqrt(N_y N_z) = 0.216767 * 3190.8 = 691.7 kNm (ys of the doubly symmetric
    // section taken as 0; its small value changes Mcr by well under 1 kNm).
    const auto bel = c.record(exchange::kLateralBucklingFile, exchange::read_lateral_buckling_file);
    ASSERT_TRUE(bel.Mcr_kNm);
    EXPECT_NEAR(bel.Mcr_kNm->value, 691.7, 1.0);
    // lambda_L = 1.15 sqrt(505.119 / 691.7) = 0.9828; welded, n = 2: fiLx = (1 + 0.9828^4)^(-1/2)
    // = 0.719.
    ASSERT_FALSE(bel.line11_first.unreadable || bel.line11_second.unreadable) << c.line("qvsys.bel", 11);
    EXPECT_NEAR(bel.line11_first.value, 0.719, 1.5e-3);  // fiLx
    EXPECT_NEAR(bel.line11_second.value, 1.0, 1e-9);     // fiLy
    // (52) = (54) = 250 / (0.7193 * 505.119) = 0.688.
    const auto results = c.record(exchange::kInteractionFile, exchange::read_interaction_file).results;
    ASSERT_TRUE(results.f52 && results.f54);
    EXPECT_NEAR(results.f52->value, 0.688, 2e-3);
    EXPECT_NEAR(results.f54->value, 0.688, 2e-3);
}

// Zelmor opens qvsys.int whenever a bending moment acts, also without compression, when the end
// moments play no part: the check run has to leave the file there. Without it the chain ends.
TEST_P(MemberChain, BeamWithoutAxialForceNeedsTheEndMomentFile) {
    AppChain c(GetParam().locale);
    welded_beam(c, 100, 0, 3000);
    ASSERT_TRUE(ran_to_the_end(c, check_run(c), kMemberEngines));
    // With the cleared end moments written: six lines of case 0 and zero moments, then the
    // results; (58) is not computed without compression.
    EXPECT_EQ(c.line("qvsys.int", 1), "0");
    EXPECT_NE(c.line("qvsys.int", 9).find("nie oblicza sie"), std::string::npos) << c.line("qvsys.int", 9);

    c.remove("qvsys.int");
    EXPECT_FALSE(c.engine("Zelmor"));
    EXPECT_EQ(c.status(), "12 NIE OTWIERA SIE PLIK DANYCH qvsys.INT!");
}

// Every cross-shaped section the application offers, as a pin-ended column of St3S 2 m long about
// both axes and in torsion under N = -100 kN: the member check reaches the report with its
// torsional buckling worked out (Sendal needs the warping constant of each).
struct Krzyz {
    const char* kod;
    void (*przekroj)(AppChain&);
};
const Krzyz kKrzyze[] = {
    {"krz1",
     [](AppChain& c) {
         welded(c, "krz1", 24, {200, 10});
     }},
    {"krz2",
     [](AppChain& c) {
         welded(c, "krz2", 32, {200, 10, 120, 8});
     }},
    {"krts",
     [](AppChain& c) {
         welded(c, "krts", 30, {400, 200, 16, 10});
     }},
    {"krt2",
     [](AppChain& c) {
         // h, bf, tf1, tw1, b, hf, then tw2 and tf2 in slots 15 and 16.
         welded(c, "krt2", 31, {400, 200, 16, 10, 300, 150});
         c.qv.Przekroj[15] = core::Slot::real(0.8f);
         c.qv.Przekroj[16] = core::Slot::real(1.2f);
     }},
    {"krtw",
     [](AppChain& c) {
         // IPE 200 (family 3, record 7) and its halves.
         welded(c, "krtw", 29, {});
         c.qv.Przekroj[3] = core::Slot::integer(3);
         c.qv.Przekroj[4] = core::Slot::integer(7);
         c.qv.Profil_wybrany = core::kTak;
         c.qv.Nazwa_profilu = "IPE 200";
     }},
};

TEST_P(MemberChain, EveryCrossInCompressionGetsItsTorsionalBuckling) {
    for (const Krzyz& k : kKrzyze) {
        SCOPED_TRACE(k.kod);
        AppChain c(GetParam().locale);
        k.przekroj(c);
        sily(c, -100, 0, 0, 0, 0);
        c.okno.rodzaj = 0;
        c.dialogi.QV8A({2000, 1}, {2000, 1}, {2000, 1});

        ASSERT_TRUE(ran_to_the_end(c, check_run(c), kMemberEngines));
        const auto slu = c.record(exchange::kBucklingFile, exchange::read_buckling_file);
        ASSERT_FALSE(slu.phi_torsion.unreadable) << c.line("qvsys.slu", 20);
        // Worked out: below the 1.000 that stands for torsional buckling not checked.
        EXPECT_GT(slu.phi_torsion.value, 0.0);
        EXPECT_LT(slu.phi_torsion.value, 1.0);
    }
}

// A mono-symmetric column held against buckling about its axis of symmetry and against torsion
// ("m=0.0" for both, over the same length): its buckling length about that axis is 0, so Ny is
// unbounded (phi about the axis of symmetry, the section's y axis in qvsys.slu, 1.000: lambda_bar
// at its least 0.001). A channel's axis of symmetry is its x axis in the main window, a tee's its y
// axis. St3S, N = -300 kN, 3 m.
//   The welded channel warps: its Nz is unbounded too, it does not buckle flexural-torsionally:
// phi_phi = 1.000.
//   The welded tee 300 / 200 / 15 / 10 mm does not warp: it buckles in torsion at N_z = G IT / i0^2
// whatever its torsional length. By hand (cm): stem 28.5 x 1.0, flange 20 x 1.5; A = 58.5 cm2,
// centroid 8.0577 from the flange's face, ys = 7.3077 (the flange's mid-plane); Ix = 5223.13, Iy =
// 1.5 * 20^3 / 12 + 28.5 / 12 = 1002.375 cm4; IT = (20 * 1.5^3 + 28.5) / 3 = 32.0 cm4; i0^2 =
// 7.3077^2 + (5223.13 + 1002.375) / 58.5 = 159.821 cm2; N_z = 8000 * 32 / 159.821 = 1601.79 kN. The
// stem's lambda_p = 28.5 * 3 / (1.0 * 56) = 1.5268, psi = 0.8 * 1.5268^-1.6 = 0.40649, carried as
// 0.406: NR = 0.406 * 58.5 * 21.5 = 510.65 kN; lambda_bar = 1.15 sqrt(510.65 / 1601.79) = 0.64931,
// curve c: phi_phi = (1 + 0.64931^2.4)^(-1/1.2) = 0.776.
struct BezWyboczenia {
    const char* kod;
    void (*przekroj)(AppChain&);
    bool os_symetrii_x;
    double fi_skretne;
};
const BezWyboczenia kBezWyboczenia[] = {
    {"teos",
     [](AppChain& c) {
         welded(c, "teos", 26, {300, 200, 15, 10});
     },
     false, 0.776},
    {"cspw",
     [](AppChain& c) {
         welded(c, "cspw", 36, {300, 100, 12, 8});
     },
     true, 1.0},
};

TEST_P(MemberChain, NoBucklingAboutTheAxisOfSymmetryNorInTorsion) {
    for (const BezWyboczenia& k : kBezWyboczenia) {
        SCOPED_TRACE(k.kod);
        AppChain c(GetParam().locale);
        k.przekroj(c);
        sily(c, -300, 0, 0, 0, 0);
        c.okno.rodzaj = 0;
        const check_run_testing::Wyboczenie zero{3000, 6}, jeden{3000, 1};
        c.dialogi.QV8A(k.os_symetrii_x ? zero : jeden, k.os_symetrii_x ? jeden : zero, zero).QV2(1);

        ASSERT_TRUE(ran_to_the_end(c, check_run(c), kMemberEngines));
        const auto slu = c.record(exchange::kBucklingFile, exchange::read_buckling_file);
        ASSERT_FALSE(slu.phi_y.unreadable || slu.phi_torsion.unreadable) << c.line("qvsys.slu", 20);
        EXPECT_EQ(c.line("qvsys.slu", 19).substr(0, 13), "0.000   3000.");
        EXPECT_NEAR(slu.phi_torsion.value, k.fi_skretne, 0.0005);
        EXPECT_DOUBLE_EQ(slu.phi_y.value, 1.0);
    }
}

// IPE 300 (DIPE.WAL record 11, EN 10365: A 53.812 cm2, Ix 8356.2, Iy 603.78, IT 20.118 cm4,
// Iomega 125934 cm6) of St3S as a column of 6 m under N -100 kN and Mx 50 kNm, held against
// buckling about x ("m=0.0"), "m = 1" about y; no lateral bracing between its ends (l1 = 6 m,
// linearly varying moment with M2 = M: beta = 1, fork supports). A member that does not buckle
// about x still carries Mx: (58) takes it about both axes, as the moment itself (beta = 1).
// By hand: fd 215 MPa (tf 10.7 mm), class 1; NR = 53.812 * 21.5 = 1156.96 kN; MRx = 1.07 *
// (8356.2 / 15) * 0.215 = 128.16 kNm.
// About y: i = sqrt(603.78 / 53.812) = 3.3497 cm, lambda = 600 / 3.3497 = 179.12, lambda_bar =
// 179.12 / 84.354 = 2.1235, curve b (n = 1.6): phi_y = (1 + 2.1235^3.2)^(-1/1.6) = 0.210; about x
// (mu = 0): lambda_bar 0, phi_x = 1.
// Lateral-torsional buckling: N_y = 20.2327 * 603.78 / 36 = 339.34 kN; i_s = sqrt((8356.2 +
// 603.78) / 53.812) = 12.904 cm; N_z = (20.2327 * 125934 / 36 + 8000 * 20.118) / 166.51 = 1391.7
// kN; Mcr = 0.12904 * sqrt(339.34 * 1391.7) = 88.67 kNm; lambda_L = 1.15 sqrt(128.16 / 88.67) =
// 1.3825, rolled (n = 2.5): phi_L = (1 + 1.3825^5)^(-0.4) = 0.4867.
// With N / NR = 0.086434 and 50 / (0.4867 * 128.16) = 0.80159:
// (52) = (54) - 0.086434 = 0.802; (58) x = 0.086434 / 1 + 0.80159 + 0 (Delta_x with lambda_bar 0)
// = 0.888; (58) y = 0.086434 / 0.210 + 0.80159 = 1.213 > 1: the member fails. (Without Mx the
// chain wrote 0.086 and 0.413, and the member passed.)
TEST_P(MemberChain, MemberHeldAgainstBucklingAboutXKeepsMxIn58) {
    AppChain c(GetParam().locale);
    ipe300_held_about_x(c);
    // No end-moment dialog: the button "m=0.0" fixes the case about x, and about y no moment acts.
    c.services.register_window("GL4", [] { ADD_FAILURE() << "GL4 opened"; });

    ASSERT_TRUE(ran_to_the_end(c, check_run(c), kMemberEngines));
    const auto slu = c.record(exchange::kBucklingFile, exchange::read_buckling_file);
    ASSERT_FALSE(slu.phi_x.unreadable || slu.phi_y.unreadable) << c.line("qvsys.slu", 20);
    EXPECT_DOUBLE_EQ(slu.phi_x.value, 1.0);
    EXPECT_NEAR(slu.phi_y.value, 0.210, 6e-4);
    const auto bel = c.record(exchange::kLateralBucklingFile, exchange::read_lateral_buckling_file);
    EXPECT_NEAR(bel.line11_first.value, 0.4867, 6e-4);  // fiLx

    const auto plik = c.record(exchange::kInteractionFile, exchange::read_interaction_file);
    EXPECT_EQ(plik.axes[0].case_code.value, 6);
    const auto& r = plik.results;
    ASSERT_TRUE(r.f52 && r.f54 && r.Tx && r.Ty);
    EXPECT_NEAR(r.f52->value, 0.802, 1.5e-3);
    EXPECT_NEAR(r.f54->value, 0.888, 1.5e-3);
    EXPECT_NEAR(r.Tx->value, 0.888, 1.5e-3);
    EXPECT_NEAR(r.Ty->value, 1.213, 1.5e-3);
    // The moment (58) took about x: Mx itself; about y none.
    ASSERT_TRUE(r.Mbx_kNm);
    EXPECT_NEAR(r.Mbx_kNm->value, 50, 1e-3);
    EXPECT_FALSE(r.Mby_kNm);
}

INSTANTIATE_TEST_SUITE_P(Separators, MemberChain, ::testing::ValuesIn(kSeparators),
                         [](const ::testing::TestParamInfo<Separator>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace chain_test
