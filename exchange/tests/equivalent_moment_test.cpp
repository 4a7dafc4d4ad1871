// The equivalent moment of end moments by PN-90/B-03200 table 12 (a), the one rule the design
// application and Zelmor share.
#include "exchange/equivalent_moment.h"

#include <gtest/gtest.h>

namespace {

// β·Mmax = 0.55 M1 + 0.45 M2, at least 0.4 M1; M2 positive for a diagram of one sign.
TEST(EndMomentEquivalent, TableTwelve) {
    struct Case {
        const char* name;
        double M, M2, expected;
    };
    const Case cases[] = {
        // IPE 300 under Mx 80 kNm: β 0.55, 1 and 0.55 - 0.45 = 0.1 raised to 0.4.
        {"pinned_other_end", 80, 0, 44},
        {"uniform", 80, 80, 80},
        {"double_curvature", 80, -80, 32},
        {"half_same_sign", 40, 20, 31},         // 22 + 9
        {"half_other_sign", 40, -20, 16},       // 22 - 9 = 13, raised to 0.4 * 40
        {"quarter_other_sign", 40, -10, 17.5},  // 22 - 4.5, above 16
        {"magnitude_of_M", -40, 20, 31},        // M is a magnitude; the sign is M2's
        // The larger end moment is M2: M1 = |M2|, M the other with M2's sign.
        {"larger_M2", 40, 60, 51},              // 0.55 * 60 + 0.45 * 40
        {"larger_M2_other_sign", 40, -60, 24},  // 33 - 18 = 15, raised to 0.4 * 60
        {"no_moment", 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(exchange::end_moment_equivalent_kNm(c.M, c.M2), c.expected, 1e-9) << c.name;
}

// The end moments ordered whichever was given as the moment: M1 the larger in magnitude, the ratio
// of the other to it with M2's sign.
TEST(EndMomentEquivalent, OrderedEitherWayRound) {
    struct Case {
        const char* name;
        double M, M2, M1, ratio;
    };
    const Case cases[] = {
        {"M_larger", 200, 100, 200, 0.5},
        {"M2_larger", 100, 200, 200, 0.5},
        {"M_larger_other_sign", 200, -100, 200, -0.5},
        {"M2_larger_other_sign", 100, -200, 200, -0.5},
        {"magnitude_of_M", -100, -200, 200, -0.5},
        {"equal", 100, -100, 100, -1.0},
        {"no_moment", 0, 0, 0, 1.0},
    };
    for (const Case& c : cases) {
        const exchange::OrderedEndMoments o = exchange::ordered_end_moments(c.M, c.M2);
        EXPECT_DOUBLE_EQ(o.M1_kNm, c.M1) << c.name;
        EXPECT_DOUBLE_EQ(o.ratio, c.ratio) << c.name;
    }
}

TEST(EndMomentEquivalent, FactorWithinItsRange) {
    EXPECT_DOUBLE_EQ(exchange::end_moment_factor(1.0), 1.0);
    EXPECT_DOUBLE_EQ(exchange::end_moment_factor(0.0), 0.55);
    EXPECT_NEAR(exchange::end_moment_factor(-1.0 / 3.0), 0.4, 1e-12);  // 0.55 - 0.15
    EXPECT_DOUBLE_EQ(exchange::end_moment_factor(-1.0), 0.4);
    // A ratio past ±1 counts as ±1.
    EXPECT_DOUBLE_EQ(exchange::end_moment_factor(2.0), 1.0);
    EXPECT_DOUBLE_EQ(exchange::end_moment_factor(-3.0), 0.4);
}

}  // namespace
