// The web under a point force through the section chain of real engines (PN-90/B-03200, 4.2.4):
// the reduction ηc = 1.25 - 0.5 σc / fd takes the stress σc at the loaded edge of the web, the
// moment over the modulus of that edge, for either flange, either side and either sign.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kastrel_test
