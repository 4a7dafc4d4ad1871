// Buckling factor of PN-90/B-03200 (closed form of the curves a, b, c) and the choice of curve.
#include "engines/common/buckling_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engines {
namespace {

struct CurveCase {
    const char* name;
    BucklingCurveSection section;
    double lambda_bar;
    double expected;
};

class BucklingFactorTable : public ::testing::TestWithParam<CurveCase> {};

TEST_P(BucklingFactorTable, MatchesHandValue) {
    EXPECT_NEAR(Fi_wyboczenia(GetParam().section, GetParam().lambda_bar), GetParam().expected, 5e-5);
}

// A welded shape without residual stresses (flag 1 = 2, shape class 1) keeps its curve.
constexpr BucklingCurveSection kCurveA{1, 2, 1, 0, 0, 0};
constexpr BucklingCurveSection kCurveB{2, 2, 1, 0, 0, 0};
constexpr BucklingCurveSection kCurveC{3, 2, 1, 0, 0, 0};

const CurveCase kCases[] = {
    // λ̄ = 1: φ = 2^(-1/n): a 2^-0.5 = 0.70711, b 2^-0.625 = 0.64842, c 2^-0.8333 = 0.56123.
    {"CurveAAtOne", kCurveA, 1.0, 0.70711},
    {"CurveBAtOne", kCurveB, 1.0, 0.64842},
    {"CurveCAtOne", kCurveC, 1.0, 0.56123},
    // λ̄ = 0.5, curve b: (1 + 0.5^3.2)^(-1/1.6) = (1.108819)^(-0.625) = 0.93748.
    {"CurveBAtHalf", kCurveB, 0.5, 0.93748},
    // λ̄ = 2, curve a: (1 + 16)^(-0.5) = 0.24254.
    {"CurveAAtTwo", kCurveA, 2.0, 0.24254},
    {"ZeroSlendernessIsOne", kCurveC, 0.0, 1.0},
    // Welded shape class 2 (residual stresses): curve a taken as b.
    {"WeldedClass2LowersAToB", {1, 2, 2, 0, 0, 0}, 1.0, 0.64842},
    // Welded shape class 4 on curve c stays c.
    {"WeldedClass4StaysAtC", {3, 2, 4, 0, 0, 0}, 1.0, 0.56123},
    // Rolled I with h / bf = 200 / 200 = 1.0 ≤ 1.2 (HEB 200): curve a taken as b.
    {"SquatRolledILowersCurve", {1, 1, 1, 1, 20.0, 20.0}, 1.0, 0.64842},
    // Rolled I with h / bf = 200 / 100 = 2 (IPE 200): curve a kept.
    {"SlenderRolledIKeepsCurve", {1, 1, 1, 1, 20.0, 10.0}, 1.0, 0.70711},
    // Exactly 1.2 counts as squat.
    {"RatioExactlyOnePointTwo", {2, 1, 1, 1, 24.0, 20.0}, 1.0, 0.56123},
    // Rolled shape class is not a welding mark: a rolled channel of shape class 2 keeps curve a.
    {"RolledClass2KeepsCurve", {1, 1, 2, 2, 20.0, 7.5}, 1.0, 0.70711},
    // Missing flange width (0) raises nothing.
    {"NoFlangeWidthNoRaise", {1, 1, 1, 1, 20.0, 0.0}, 1.0, 0.70711},
};

INSTANTIATE_TEST_SUITE_P(Cases, BucklingFactorTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BucklingFactor, EffectiveCurveIsAtMostC) {
    EXPECT_EQ(effective_buckling_curve({3, 2, 2, 0, 0, 0}), 3);
    EXPECT_EQ(effective_buckling_curve({2, 1, 1, 1, 10.0, 10.0}), 3);
    EXPECT_EQ(effective_buckling_curve({1, 2, 3, 3, 0, 0}), 1);
}

TEST(BucklingFactor, DecreasesWithSlenderness) {
    double previous = 1.0;
    for (double l = 0.1; l <= 3.0; l += 0.1) {
        const double phi = Fi_wyboczenia(kCurveB, l);
        EXPECT_LT(phi, previous) << l;
        previous = phi;
    }
}

}  // namespace
}  // namespace engines
