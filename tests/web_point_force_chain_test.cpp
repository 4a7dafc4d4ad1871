// The web under a point force through the section chain of real engines (PN-90/B-03200, 4.2.4):
// the reduction ηc = 1.25 - 0.5 σc / fd takes the stress σc at the loaded edge of the web, the
// moment over the modulus of that edge, for either flange, either side and either sign.
#include <gtest/gtest.h>

#include "tests/chain_fixture.h"

namespace kastrel_test {
namespace {

const Lines kSectionChain{"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"};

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

}  // namespace
}  // namespace kastrel_test
