// The web under a point force through the section chain of real engines (PN-90/B-03200, 4.2.4):
// the reduction ηc = 1.25 - 0.5 σc / fd takes the stress σc at the loaded edge of the web, the
// moment over the modulus of that edge, for either flange, either side and either sign. A web below
// its critical stress takes the force in either stability state (members of every kind that takes
// one), a web above it is refused; short ribs carry the force only closer than twice its length.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "tests/chain_fixture.h"

namespace kastrel_test {
namespace {

constexpr int kNotAsked = 0, kTensioned = 1, kCompressed = 2;  // qvsys.siw line 9

struct Case {
    const char* name;
    int code;  // 21 welded I, 22 welded I of unequal flanges
    double N_kN, Mx_kNm;
    int side;
    double Prc_eta_kN;  // line 17 of qvsys.npr, by hand
};

// A stationary P = 100 kN over Co = 100 mm, fd = 215 MPa (St3S as the steel file gives it).
//
// Welded I 500 / 300 x 20 / 12 / 150 x 12 mm (h, first flange, web, second flange; code 22):
// hx = 50 - 2.0 - 1.2 = 46.8 cm, A = 60 + 56.16 + 18 = 134.16 cm2, centroid from the first
// flange's face yc = (60 * 1.0 + 56.16 * 25.4 + 18 * 49.4) / 134.16 = 17.7077 cm, Ix = 48423.62
// cm4: Wxmax = Ix / yc = 2734.61 cm3 (first flange's face), Wx = Ix / (50 - yc) = 1499.54 cm3
// (second flange's face). Classes below 4 (web 46.8 / 1.2 = 39 in compression, class 2 or 3).
// c = min(Co / tw, sqrt(tf / tw) (25 Co / hx + 15)) = min(8.3333, 26.26) = 8.3333, Prc = 8.3333 *
// 1.2^2 * 21.5 = 258.00 kN. N = -1730 kN: 1730 / (134.16 * 21.5) = 0.599770. The web's edge at
// the first flange lies yc - tf = 15.7077 cm from the centroid, at the second 50 - yc - 1.2 =
// 31.0923 cm; |M| = 53 kNm gives there 5300 * 15.7077 / (48423.62 * 21.5) = 0.079964 and 5300 *
// 31.0923 / (48423.62 * 21.5) = 0.158283 of fd:
// - M = -53, tensioned side: the tensioned first flange, σ = 0.599770 - 0.079964 = 0.519806,
//   ηc = 0.990097, 255.45 kN (with the far face's modulus Wx, 0.599770 - 5300 (1 - 2.0 * 2734.61
//   / 48423.62) / (1499.54 * 21.5) = 0.453946 <= 0.5, ηc = 1: 258.00 kN);
// - M = +53, tensioned side: the tensioned second flange, σ = 0.441487, ηc = 1: 258.00 kN;
// - M = -53, compressed side (and the side never asked): the second flange, σ = 0.758053,
//   ηc = 0.870974, 224.71 kN;
// - M = +53, compressed side: the first flange, σ = 0.679734, ηc = 0.910133, 234.81 kN (with the
//   far face's modulus 226.32 kN).
//
// Welded I 500 / 250 / 16 / 12 mm (code 21): A = 80 + 56.16 = 136.16 cm2, Ix = 1.2 * 46.8^3 / 12 +
// 2 (25 * 1.6^3 / 12 + 40 * 24.2^2) = 57118.590 cm4; c = min(10 / 1.2, sqrt(1.6 / 1.2) (25 * 10 /
// 46.8 + 15)) = 8.3333, Prc = 258.00 kN. N = -1000 kN: 1000 / (136.16 * 21.5) = 0.341595; |M| =
// 300 kNm at the web's edge 25 - 1.6 = 23.4 cm from the centroid: 30000 * 23.4 / (57118.590 *
// 21.5) = 0.571638. Compressed side σ = 0.913233, ηc = 0.793383, 204.69 kN; tensioned side
// σ < 0.5, 258.00 kN; the same for either sign (both faces have the modulus Wx).
const Case kCases[] = {
    {"UnequalNegativeTensioned", 22, -1730, -53, kTensioned, 255.45},
    {"UnequalPositiveTensioned", 22, -1730, 53, kTensioned, 258.00},
    {"UnequalNegativeCompressed", 22, -1730, -53, kCompressed, 224.71},
    {"UnequalNegativeNotAsked", 22, -1730, -53, kNotAsked, 224.71},
    {"UnequalPositiveCompressed", 22, -1730, 53, kCompressed, 234.81},
    {"SymmetricPositiveCompressed", 21, -1000, 300, kCompressed, 204.69},
    {"SymmetricNegativeCompressed", 21, -1000, -300, kCompressed, 204.69},
    {"SymmetricPositiveTensioned", 21, -1000, 300, kTensioned, 258.00},
    {"SymmetricNegativeTensioned", 21, -1000, -300, kTensioned, 258.00},
};

class WebPointForce : public ::testing::TestWithParam<Case> {};

TEST_P(WebPointForce, EtaFromTheStressAtTheLoadedEdge) {
    const Case& k = GetParam();
    Chain c;
    if (k.code == 22)
        write_welded_web(c.path(), 22, {50, 30, 2.0, 1.2, 15, 1.2});
    else
        write_welded_web(c.path(), 21, {50, 25, 1.6, 1.2});
    Forces f;
    f.N = k.N_kN;
    f.Mx = k.Mx_kNm;
    f.P = 100;
    f.moving = 0;
    f.Co_mm = 100;
    f.side = k.side;
    write_forces(c.path(), f);
    write_steel(c.path(), 215, 235, 375);
    write_ribs(c.path());
    write_state(c.path(), 1);

    EXPECT_EQ(c.run(kSectionChain), kSectionChain);
    ASSERT_EQ(c.status(), "0");
    EXPECT_EQ(c.line("qvsys.npr", 17).substr(c.line("qvsys.npr", 17).find(' ')), " Prc*etac");
    EXPECT_NEAR(c.number("qvsys.npr", 17), k.Prc_eta_kN, 0.011);
    EXPECT_NEAR(c.number("qvsys.npr", 18), 100 / k.Prc_eta_kN, 6e-4);
}

INSTANTIATE_TEST_SUITE_P(Sections, WebPointForce, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// A box bent about y: My' compresses one web, whose loaded edge then carries My' (box / 2) / Iy,
// box / 2 the web's centre line off the y axis (qvsys.par line 28), for every box alike: plain or
// with cover plates wider than the box, whose modulus Wy rests on the plates' edges.
//
// Two channels C 180 (Cnor record 8: h 180, bf 70, tw 8, tf 11 mm; A 28.0 cm2, Iy 114 cm4, e 1.92
// cm) flanges inward, 191 mm over the webs, plates 364 x 18 mm (code 13), 18G2 at t 18 mm: fd 295
// MPa. Box = 19.1 - 0.8 = 18.3 cm; Iy = 2 (114 + 28.0 (9.55 - 1.92)^2) + 36.4^3 * 1.8 / 6 = 17,957
// cm4. Moving P over Co = 81 mm: c = min(Co / tw, sqrt(tf / tw) (25 Co / h + 15) eps, 20 eps) =
// min(10.125, 26.28, 17.07) = 10.125 (eps = sqrt(215 / 295) = 0.85372), two webs: Prc = 2 * 10.125 *
// 0.8^2 * 29.5 = 382.32 kN before ηc.
// My = 105.067 kNm: σ / fd = 10506.7 * 9.15 / 17957 / 29.5 = 0.181, ηc = 1: 382.32 kN.
// My = 350 kNm: 0.605, ηc = 1.25 - 0.5 * 0.605 = 0.948: 362.3 kN.
TEST(WebPointForceOnBoxes, CoverPlatesBentAboutY) {
    struct BoxCase {
        double My_kNm, Prc_eta_kN;
    };
    for (const BoxCase& k : {BoxCase{105.067, 382.32}, BoxCase{350, 362.3}}) {
        SCOPED_TRACE(k.My_kNm);
        Chain c;
        write_welded_web(c.path(), 13, {1, 8, 19.1, 36.4, 1.8});
        Forces f;
        f.My = k.My_kNm;
        f.Vx = 1305.1;
        f.P = 50.256;
        f.moving = 1;
        f.Co_mm = 81;
        write_forces(c.path(), f);
        write_steel(c.path(), 295, 345, 490);
        write_ribs(c.path());
        write_state(c.path(), 1);

        EXPECT_EQ(c.run(kSectionChain), kSectionChain);
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.par", 28), 18.3, 1e-3);  // box: the webs' centre lines
        EXPECT_NEAR(c.number("qvsys.par", 11), 17957, 0.002 * 17957);
        EXPECT_NEAR(c.number("qvsys.npr", 17), k.Prc_eta_kN, 0.2);
    }
}

// ---- A web below its critical stress takes the point force --------------------------------------

const std::string kWebUnderPointForceRefused =
    "7 STAN NADKRYTYCZNY SCIANKI SRODNIKA OBCIAZONEGO SILA SKUPIONA NIEDOZWOLONY!";

// A compressed and bent member with a stationary point force on its web, Co = 100 mm, loaded on the
// tensioned side (qvsys.siw line 9: 1), without ribs (or with short ribs every a2 [mm]), through the
// section chain in the stability state chosen.
struct PointForceMember {
    std::function<void(const Chain&)> section;
    double fd_MPa;
    double N_kN, Mx_kNm, Vy_kN;
    double P_kN;
    int state;
    double a2_mm = 0;
};

void run_member(const Chain& c, const PointForceMember& m) {
    m.section(c);
    Forces f;
    f.N = m.N_kN;
    f.Mx = m.Mx_kNm;
    f.Vy = m.Vy_kN;
    f.P = m.P_kN;
    f.moving = 0;
    f.Co_mm = 100;
    f.side = 1;
    write_forces(c.path(), f);
    write_steel(c.path(), m.fd_MPa, m.fd_MPa == 215 ? 235 : 355, m.fd_MPa == 215 ? 375 : 490);
    write_ribs(c.path(), 0, m.a2_mm);
    write_state(c.path(), m.state);
    c.run(kSectionChain);
}

// The web's own stress at its most compressed edge against its critical stress φ fd (PN-90/B-03200,
// 4.2.2): the web under a point force may not go supercritical, and is refused only above it.
// φ = 0.8 λ^-1.6 (λ ≥ 1), λ = (b / t) K / (56 ε), K = 0.4 + 0.6 ψ with ψ the mean stress of the web
// over its largest (0.4 / (1 - ψ) below 0); shape kind 4 (a welded box) (1.6 - 0.3 ψ) - (0.8 - 0.2
// ψ) λ up to λ 1.35. The section ψ of a slender web is no stress: N / (ψ A) refused webs far below
// their critical stress, from P = 0.011 kN up, in both states.
struct BelowCritical {
    const char* name;
    PointForceMember member;
    double fipminwx;  // the web's φ, qvsys.STM line 14 (1 where the web is not of class 4)
    double Prc_kN;    // qvsys.npr line 17, Prc without ηc (the web of class 4 in compression)
    std::optional<double> f55, f24x;  // qvsys.npr lines 1 and 13, where worked out by hand
};

void welded_i_452(const Chain& c) { write_welded_web(c.path(), 1, {45.2, 28.2, 0.6, 0.6}); }

// Welded I 452 / 282 / 6 / 6 mm with welding stresses (code 1), St3S, N -540.185 kN, Mx -15.136 kNm:
// A = 2 * 28.2 * 0.6 + 44 * 0.6 = 60.24 cm2, Ix = 0.6 * 44^3 / 12 + 2 (28.2 * 0.6^3 / 12 + 16.92 *
// 22.3^2) = 21088.51 cm4, Wx = 933.12 cm3. The web's edge 22 cm from the axis: N / A = 89.67 MPa,
// M y / I = 1513.6 * 22 / 21088.51 = 15.79 MPa, σ = 105.46 MPa, the other edge 73.88 MPa. ψ (the
// web's mean stress over its largest) = 0.8503 (the axis under N and M 124.92 cm off: 124.92 /
// 146.92), K = 0.9102, λ = 73.333 * 0.9102 / 56 = 1.1919, φ = 0.604, φ fd = 129.9 MPa > 105.46: the web keeps
// below its critical stress. Prc = c tw^2 fd with c = min(sqrt(tf / tw) (25 Co / hx + 15), Co / tw)
// = min(20.68, 16.667): 16.667 * 0.36 * 21.5 = 129.00 kN. Critical state: ψ = 0.520 (the web, λ =
// 1.3095 in compression), NR = 0.520 * 60.24 * 21.5 = 673.48 kN; the flange outstands (λ = 13.8 * 3
// / 33.6 = 1.2321, φ = 0.5728) bound the bending stress: σgr = 0.5728 * 215 * 22.6 / 22.3 = 124.8
// MPa, ψG = 0.581, MRx = 0.581 * 933.12 * 0.215 = 116.56 kNm; (55) = 540.185 / 673.48 + 15.136 /
// 116.56 = 0.932. The web's Mw / MRw = (15.136 * 4259.2 / 21088.51) / (4259.2 * 124.8 / 22.6 /
// 1000) = 0.1300, u = 0.1300 + 0.8021 = 0.9320 and q = P / Prc: (24x) = (u + q)^2 - 3 φ u q = 0.920
// for P = 20 (q = 0.1550) and 0.869 for P = 0.011, as without the force.
// The limited supercritical state: the web stays critical, the flange outstands on the compressed
// side go supercritical at fd (λ 1.2321 > 1: φ = 0.6823 at the converged shift g = 2.134 cm, each
// losing 4.385 cm): Je = 18221.6 cm4, Wce = Je / (22.6 + g) = 736.70 cm3, ψG = 0.790, MRx = 0.790 *
// 933.12 * 0.215 = 158.49 kNm (the elastic limit 200.5 above it), (55) = 0.8021 + 15.136 / 158.49 =
// 0.898. The web in the effective section: N / Ae + M (22 + g) / Je = 89.67 + 20.05 = 109.72 MPa;
// its axis under N and M g' = 110.09 cm off, ψ = 0.8334, K = 0.9001, λ 1.1787, φ = 0.615, φ fd =
// 132.2 MPa. Mw / MRw = (15.136 * 4379.4 / 18221.6) / (4379.4 * 215 / 24.734 / 1000) = 0.0956
// (Jwe = 4259.2 + g^2 * 26.4), u = 0.8977: (24x) = 0.851.
//
// Members of every kind that takes a point force, each in one state (in the limited supercritical
// state only those whose other walls are stocky: with the web kept critical their section is the
// gross one), St3S unless said:
// - welded I 1200 / 300 / 20 / 8 (code 21), N -400, Mx 500: A = 212.8, Ix = 0.8 * 116^3 / 12 + 2 (30 *
//   2^3 / 12 + 60 * 59^2) = 521819.73; edges ±58: 18.80 + 55.58 = 74.37 and -36.78 MPa, ψ = 0.2527, K
//   0.5516, λ = 145 * 0.5516 / 56 = 1.4284, φ = 0.452, φ fd = 97.2 MPa. Prc = 12.5 * 0.64 * 21.5 =
//   172.00 (c = Co / tw);
// - welded I of unequal flanges 1200, 400 x 20, web 8, 250 x 16 (code 22), N -400, Mx 700: A =
//   213.12, the centroid 49.051 from the first flange's face, Ix = 498297.1; the web's compressed
//   edge 47.051 off: 18.77 + 66.10 = 84.87 MPa, the other -78.65, ψ = 0.0366, K = 0.4220, λ = 145.5
//   * 0.4220 / 56 = 1.0964, φ = 0.691, φ fd = 148.5 MPa. Prc = 172.00;
// - welded box 600 / 400 / 10 / 300 / 5 with welding stresses (code 7, shape kind 4), N -300, Mx 250:
//   A = 138, Ix = tw hx^3 / 6 + bf tf (h - tf)^2 / 2 = 85879.33; the webs' edges ±29: 21.74 + 84.42 =
//   106.16 MPa, ψ = 0.2048, K 0.5229, λ = 116 * 0.5229 / 56 = 1.0831, φ = 1.5386 - 0.7590 * 1.0831
//   = 0.716, φ fd = 154.0 MPa. Two webs: Prc = 2 * 20 * 0.25 * 21.5 = 215.00 (c = Co / tw = 20);
// - two HEB 200 (DHEB record 6: Ix 5696.2 cm4, A 78.082, tw 9, web 134 mm between the fillets) 400
//   apart under plates 800 x 8 (code 35), N -1500, Mx 250: A = 284.164, Ix = 2 * 5696.2 + 2 * 64 *
//   10.4^2 = 25236.9; the webs' edges ±6.7: 52.79 + 66.37 = 119.16 MPa, K 0.666, λ 0.18, φ = 1: fd.
//   Prc = 2 * 11.111 * 0.81 * 21.5 = 387.00 (c = Co / tw);
// - IPE 600 (DIPE record 18: tw 12, A 155.99, Ix 92084) of fd 305 MPa, N -1500, Mx 500: the web's
//   edge at 25.7 cm 96.16 + 139.55 = 235.7 MPa, its λ 0.59, φ = 1: fd (and its class in bending 1:
//   not checked). Prc = 8.333 * 1.44 * 30.5 = 366.00 (c = Co / tw).
const BelowCritical kBelowCritical[] = {
    {"SlenderWeldedICritical", {welded_i_452, 215, -540.185, -15.136, 0, 20, 1}, 0.604, 129.00, 0.932, 0.920},
    {"SlenderWeldedISupercritical",
     {welded_i_452, 215, -540.185, -15.136, 0, 20, 2},
     0.615,
     129.00,
     0.898,
     0.851},
    {"SlenderWeldedIAHundredthAbove",
     {welded_i_452, 215, -540.185, -15.136, 0, 0.011, 1},
     0.604,
     129.00,
     0.932,
     0.869},
    {"WeldedI",
     {[](const Chain& c) {
          write_welded_web(c.path(), 21, {120, 30, 2.0, 0.8});
      },
      215, -400, 500, 0, 20, 2},
     0.452,
     172.00,
     {},
     {}},
    {"WeldedIOfUnequalFlanges",
     {[](const Chain& c) {
          write_welded_web(c.path(), 22, {120, 40, 2.0, 0.8, 25, 1.6});
      },
      215, -400, 700, 0, 20, 1},
     0.691,
     172.00,
     {},
     {}},
    {"WeldedBox",
     {[](const Chain& c) {
          write_welded_web(c.path(), 7, {60, 40, 1.0, 30, 0.5});
      },
      215, -300, 250, 0, 20, 2},
     0.716,
     215.00,
     {},
     {}},
    {"BoxOfTwoISectionsUnderPlates",
     {[](const Chain& c) {
          write_welded_web(c.path(), 35, {4, 6, 40, 80, 0.8});
      },
      215, -1500, 250, 0, 20, 1},
     1.0,
     387.00,
     {},
     {}},
    {"RolledI",
     {[](const Chain& c) { write_rolled_web(c.path(), 1, 3, 18); }, 305, -1500, 500, 0, 20, 2},
     1.0,
     366.00,
     {},
     {}},
};

void PrintTo(const BelowCritical& c, std::ostream* os) { *os << c.name; }

class WebBelowItsCriticalStress : public ::testing::TestWithParam<BelowCritical> {};

TEST_P(WebBelowItsCriticalStress, TakesThePointForce) {
    const BelowCritical& k = GetParam();
    Chain c;
    run_member(c, k.member);
    ASSERT_EQ(c.status(), "0");
    EXPECT_NEAR(c.number("qvsys.stm", 14), k.fipminwx, 6e-4);
    EXPECT_EQ(c.line("qvsys.npr", 17).substr(c.line("qvsys.npr", 17).find(' ')), " Prcx");
    EXPECT_NEAR(c.number("qvsys.npr", 17), k.Prc_kN, 0.006);
    EXPECT_NEAR(c.number("qvsys.npr", 18), k.member.P_kN / k.Prc_kN, 6e-4);
    if (k.f55) {
        EXPECT_NEAR(c.number("qvsys.npr", 1), *k.f55, 6e-4);
    }
    if (k.f24x) {
        EXPECT_NEAR(c.number("qvsys.npr", 13), *k.f24x, 6e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Members, WebBelowItsCriticalStress, ::testing::ValuesIn(kBelowCritical),
                         [](const ::testing::TestParamInfo<BelowCritical>& info) {
                             return std::string(info.param.name);
                         });

// Welded I 1000 / 300 / 12 / 6 with welding stresses (code 1), St3S, N -300 kN, Mx 600 kNm, Vy
// 200 kN: A = 72 + 97.6 * 0.6 = 130.56 cm2, Ix = 0.6 * 97.6^3 / 12 + 2 (30 * 1.2^3 / 12 + 36 *
// 49.4^2) = 222200.3 cm4. The web's edge 48.8 cm off: N / A = 22.98 MPa, M y / I = 131.77 MPa, σ =
// 154.75 MPa, the other edge -108.79 MPa; ψ = 0.1485, K = 0.4891, λ = 162.667 * 0.4891 / 56 =
// 1.4207, φ = 0.456, φ fd = 98.1 MPa < 154.75: the web would go supercritical under the force, and
// is refused in either state (its flanges, 147 / 12 with K 3: λ 0.656, never lose area, so the
// limited supercritical state's section is the gross one).
TEST(WebAboveItsCriticalStress, IsRefusedUnderThePointForce) {
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        Chain c;
        run_member(c, {[](const Chain& f) {
                           write_welded_web(f.path(), 1, {100, 30, 1.2, 0.6});
                       },
                       215, -300, 600, 200, 20, state});
        EXPECT_EQ(c.status(), kWebUnderPointForceRefused);
    }
}

// One rule at every N: the same welded I under Mx 620 kNm alone and P 1 kN (Vy 0). The web's edge in
// bending: 62000 * 48.8 / 222200.3 = 136.17 MPa; the web's mean stress 0, ψ = 0, K = 0.4, λ =
// 162.667 * 0.4 / 56 = 1.16190, φ = 0.8 λ^-1.6 = 0.62924, φ fd = 135.29 MPa < 136.17 (the flanges
// stay whole: the same in both states). Tension only lowers the web's stress, by 10 N / A: it
// reaches φ fd at N = (136.17 - 135.29) * 130.56 / 10 = +11.47 kN. So the web is refused at N
// -0.005, 0, +0.005 (the force threshold either side) and +11 kN, and takes the force at +12 kN.
// (Before, the rule asked N < 0: N 0 was computed, (55) 1.006, with the web past its critical
// stress, and N -0.005 refused.)
TEST(WebAboveItsCriticalStress, IsRefusedAtEveryAxialForce) {
    struct Case {
        double N_kN;
        bool refused;
    };
    for (int state : {1, 2}) {
        for (const Case& k :
             {Case{-0.005, true}, Case{0, true}, Case{0.005, true}, Case{11, true}, Case{12, false}}) {
            SCOPED_TRACE("state " + std::to_string(state) + ", N " + std::to_string(k.N_kN));
            Chain c;
            run_member(c, {[](const Chain& f) {
                               write_welded_web(f.path(), 1, {100, 30, 1.2, 0.6});
                           },
                           215, k.N_kN, 620, 0, 1, state});
            EXPECT_EQ(c.status(), k.refused ? kWebUnderPointForceRefused : "0");
        }
    }
}

// Short ribs carry the point force into the web only when closer than twice its loaded length (the
// main window refuses them from 2 Co): ribs every 150 mm under Co = 100 mm leave P out of (24x)
// (0.869, as without the force), ribs every 200 mm carry none of it and the web takes P as without
// ribs: 0.920 (the welded I 452 / 282 / 6 / 6 in the critical state, by hand above).
TEST(ShortRibs, CarryThePointForceOnlyCloserThanTwiceItsLength) {
    for (const auto& [a2_mm, f24x] : {std::pair{150.0, 0.869}, std::pair{200.0, 0.920}}) {
        SCOPED_TRACE(a2_mm);
        Chain c;
        run_member(c, {welded_i_452, 215, -540.185, -15.136, 0, 20, 1, a2_mm});
        ASSERT_EQ(c.status(), "0");
        EXPECT_NEAR(c.number("qvsys.npr", 13), f24x, 6e-4);
    }
}

}  // namespace
}  // namespace kastrel_test
