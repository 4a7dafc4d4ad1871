// Small moments through the whole chain of real engines: a moment of any size counts in every
// ratio whose resistance the chain computes, about its own axis and with its sign; a member that
// carries no bending is not refused for a rounding remainder of 0.01 or less.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/chain_fixture.h"
#include "tests/support/net_section_ratio.h"

namespace kastrel_test {
namespace {

// Round tube 20 x 1.5 mm without welding stresses (code 23) of 18G2 (t <= 16 mm: fd 305, Re 355,
// Rm 490 MPa), 1 m about both axes. The section as Ferrad writes it to qvsys.par (three
// decimals), which the later engines read: A = pi (2.0^2 - 1.7^2) / 4 = 0.87179 -> 0.872 cm2;
// I = W = pi (2.0^4 - 1.7^4) / 64 = 0.37542 -> 0.375 (D = 2 cm); Wpl = (2.0^3 - 1.7^3) / 6 =
// 0.5145, alfapx = (Wpl + W) / (2 W) = 1.185; Avx = 2 * 1.85 * 0.15 = 0.555 cm2; Ixw = 1.85^3 *
// 0.15 / 6 = 0.158 cm4. Class 1 (D / t = 13.3).
// NR = 0.872 * 30.5 = 26.596 kN; MRx = 1.185 * 0.375 * 0.305 = 0.135534 kNm.
void tube_20x1_5(const Chain& c, double N_kN, double Mx_kNm, double Vy_kN) {
    write_welded_web(c.path(), 23, {2.0, 0.15});
    Forces f;
    f.N = N_kN;
    f.Mx = Mx_kNm;
    f.Vy = Vy_kN;
    write_forces(c.path(), f);
    write_steel(c.path(), 305, 355, 490);
    write_ribs(c.path());
    write_state(c.path(), 1);
    c.write_lines("qvsys.slu", slu_file(slu_plain_axis(1, 1000), slu_plain_axis(1, 1000), 1, 1000));
    // No end-moment dialog for a moment of 0.01 kNm or less: case 0 with the moment as given.
    c.write_lines("qvsys.int", int_file(0, 0, Mx_kNm, 0, 0, 0));
}

struct TensionCase {
    const char* name;
    double Mx;
    double f55, f54;  // by hand; f54 0: not computed
};

// N = +20 kN, Vy = 3 kN: N / NR = 20 / 26.596 = 0.751993. VRy = 0.58 * 0.555 * 30.5 = 9.81795 kN,
// Vy / VRy = 0.305563 > 0.3: MRVx = (1 - 0.305563^2 * 0.158 / 0.375) 0.135534 = 0.130202 kNm.
// (55) = 0.751993 + |Mx| / 0.130202. (54) = 0.751993 + |Mx| / (fiL MRx) with fiL = 1 (a tube does
// not buckle laterally) and MRx as qvsys.npr holds it, 0.136.
const TensionCase kTension[] = {
    {"NoMoment", 0.0, 0.751993, 0.0},
    {"Half", 0.005, 0.790395, 0.788757},
    {"AtTheOldThreshold", 0.010, 0.828797, 0.825523},
    {"AboveIt", 0.011, 0.836477, 0.832875},
    {"HalfNegative", -0.005, 0.790395, 0.788757},
    {"AtTheOldThresholdNegative", -0.010, 0.828797, 0.825523},
    {"AboveItNegative", -0.011, 0.836477, 0.832875},
};

class TubeInTension : public ::testing::TestWithParam<TensionCase> {};

TEST_P(TubeInTension, EveryMomentCountsInTheSectionRatios) {
    const TensionCase& k = GetParam();
    Chain c;
    tube_20x1_5(c, 20, k.Mx, 3);
    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    // The axis is loaded by Vy in every case: MRx and MRVx are written.
    EXPECT_NEAR(c.number("qvsys.npr", 3), 0.135534, 6e-4);
    EXPECT_NEAR(c.number("qvsys.npr", 4), 0.130202, 6e-4);
    EXPECT_NEAR(c.number("qvsys.npr", 1), k.f55, 6e-4);
    if (k.f54 != 0.0)
        EXPECT_NEAR(c.number("qvsys.int", 8), k.f54, 6e-4);
    else
        EXPECT_EQ(c.line("qvsys.int", 8), "10000000000000000000000000.000  (54) z PN-90/B-03200");
}

INSTANTIATE_TEST_SUITE_P(Moments, TubeInTension, ::testing::ValuesIn(kTension),
                         [](const ::testing::TestParamInfo<TensionCase>& info) {
                             return std::string(info.param.name);
                         });

struct CompressionCase {
    const char* name;
    double Mx;
    double f55, f54, Tx, Ty;  // by hand; f54 0: not computed
};

// N = -10 kN and Mx alone: the moment alone loads the axis (no Vy), so MRVx = MRx = 0.135534.
// a = N / NR = 10 / 26.596 = 0.375996; (55) = 0.375996 + |Mx| / 0.135534.
// Buckling (as Sendal writes it, three decimals): i = sqrt(0.375 / 0.872) = 0.655779 cm,
// lambda = 100 / 0.655779 = 152.491, lambda_p = 84.354 sqrt(215 / 305) = 70.8231, lambda_bar =
// 2.15313 -> 2.153; curve a (n = 2): phi = (1 + 2.15313^4)^(-1/2) = 0.210855 -> 0.211.
// (58) with Mb = |Mx| (case 0: the moment given, beta 1), NR 26.596 and MRx 0.136 as qvsys.npr
// holds them: Tx = 0.375996 / 0.211 + Mb / 0.136 + 2.153^2 * 1.25 * 0.211 * Mb * 10 / (0.136 *
// 26.596) = 1.781973 + 7.352941 Mb + 3.380067 Mb; Ty = 1.781973 + 7.352941 Mb.
const CompressionCase kCompression[] = {
    {"NoMoment", 0.0, 0.375996, 0.0, 1.781973, 1.781973},
    {"Half", 0.005, 0.412888, 0.412761, 1.835638, 1.818738},
    {"AtTheOldThreshold", 0.010, 0.449779, 0.449526, 1.889303, 1.855503},
    {"AtTheOldThresholdNegative", -0.010, 0.449779, 0.449526, 1.889303, 1.855503},
};

class TubeInCompression : public ::testing::TestWithParam<CompressionCase> {};

TEST_P(TubeInCompression, EveryMomentCountsInTheMemberRatios) {
    const CompressionCase& k = GetParam();
    Chain c;
    tube_20x1_5(c, -10, k.Mx, 0);
    EXPECT_EQ(c.run(kMemberChain), kMemberChain);
    ASSERT_EQ(c.status(), "0");
    EXPECT_EQ(c.line("qvsys.slu", 20), "0.211   0.211   1.000  fix  fiy  fif");
    EXPECT_NEAR(c.number("qvsys.npr", 1), k.f55, 6e-4);
    if (k.f54 != 0.0)
        EXPECT_NEAR(c.number("qvsys.int", 8), k.f54, 6e-4);
    else
        EXPECT_EQ(c.line("qvsys.int", 8), "10000000000000000000000000.000  (54) z PN-90/B-03200");
    EXPECT_NEAR(c.number("qvsys.int", 9), k.Tx, 6e-4);
    EXPECT_NEAR(c.number("qvsys.int", 10), k.Ty, 6e-4);
}

INSTANTIATE_TEST_SUITE_P(Moments, TubeInCompression, ::testing::ValuesIn(kCompression),
                         [](const ::testing::TestParamInfo<CompressionCase>& info) {
                             return std::string(info.param.name);
                         });

// The section check of the same tube under My alone with N = +20 kN: the y axis takes the moment
// as the x axis does (MRy = 1.185 * 0.375 * 0.305 = 0.135534, no shear): (55) = 0.751993 +
// 0.01 / 0.135534 = 0.825776.
TEST(SmallMomentChain, AboutTheMinorAxisToo) {
    Chain c;
    tube_20x1_5(c, 20, 0, 0);
    Forces f;
    f.N = 20;
    f.My = -0.01;
    write_forces(c.path(), f);
    EXPECT_EQ(c.run(kSectionChain), kSectionChain);
    ASSERT_EQ(c.status(), "0");
    EXPECT_NEAR(c.number("qvsys.npr", 8), 0.135534, 6e-4);
    EXPECT_NEAR(c.number("qvsys.npr", 1), 0.825776, 6e-4);
}

// A tension member of IPE 200 with a 22 mm hole in each flange outstand, N = 500 kN (the chain
// test of holes): with no moment the force over the sum of the effective areas, 0.9718; any moment
// makes the wall-by-wall check, whatever its size. Outstand: Ag = 0.85 * 3.52 + 1.5224 = 4.5144,
// An = 2.6444, Aef = 0.8 * 2.6444 * 375 / 235 = 3.3758 cm2; sigma = 10 * 500 / 28.484 = 175.537
// MPa, and the bending stress at y = 10 - 0.425 = 9.575 cm, 1000 * 9.575 * 0.005 / 1943.2 = 0.025
// MPa in the tensioned flange: (175.562 / (3.3758 / 4.5144)) / 215 = 1.0920. The ratio is written
// with three decimals: within 0.0006 of the hand value (half the file's last place and its rounding).
TEST(SmallMomentChain, NetSectionTakesTheMomentWallByWall) {
    for (const double Mx : {0.0, 0.005, -0.005}) {
        Chain c;
        write_rolled_web(c.path(), 1, 3, 7);
        Forces f;
        f.N = 500;
        f.Mx = Mx;
        write_forces(c.path(), f);
        write_steel(c.path(), 215, 235, 375);
        c.write_lines("qvsys.pos", pos_holes({{0, 22}, {0, 22}, {}, {0, 22}, {0, 22}}));
        EXPECT_EQ(c.run(kNetSectionChain), kNetSectionChain);
        ASSERT_EQ(c.status(), "0") << Mx;
        EXPECT_TRUE(net_section_ratio_near(c.line("qvsys.pos", 16), Mx == 0.0 ? 0.9718 : 1.0920)) << Mx;
    }
}

// A member that carries no bending (a single angle; two channels side by side carry no Vy) is
// checked under N with a moment or shear force of 0.01 or less taken as none, and refused above:
// L 50 x 50 x 6 (Krow.WAL record 5), St3S, N = -10 kN: NR = 5.693 * 21.5 = 122.400 kN,
// (55) = 10 / 122.4 = 0.082.
TEST(SmallMomentChain, MembersThatCarryNoBendingAreNotRefusedForARemainder) {
    for (const double Mx : {0.0, 0.005, 0.01, -0.01}) {
        Chain c;
        write_rolled_web(c.path(), 4, 1, 5);
        Forces f;
        f.N = -10;
        f.Mx = Mx;
        f.Vy = Mx;
        write_member_check(c, f, 1000, 1000);
        c.write_lines("qvsys.int", int_file(0, 0, 0, 0, 0, 0));
        EXPECT_EQ(c.run(kMemberChain), kMemberChain) << Mx;
        ASSERT_EQ(c.status(), "0") << Mx;
        EXPECT_NEAR(c.number("qvsys.npr", 1), 0.0817, 6e-4) << Mx;
        EXPECT_EQ(c.line("qvsys.npr", 3), "10000000000000000000000000.000   nieobl.") << Mx;
    }
    Chain c;
    write_rolled_web(c.path(), 4, 1, 5);
    Forces f;
    f.N = -10;
    f.Mx = 0.011;
    write_member_check(c, f, 1000, 1000);
    c.run(kMemberChain);
    EXPECT_EQ(c.status(), "5  ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!");
}

}  // namespace
}  // namespace kastrel_test
