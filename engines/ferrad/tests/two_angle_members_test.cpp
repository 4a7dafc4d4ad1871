// Members of two unequal angles side by side, against the parallel-axis rule worked over the
// angles' own rectangles. Fixture KNRO.WAL row 1: L 100x50x10 without root radius, leg 1 = 10,
// leg 2 = 5, t = 1 cm; A = 10 + 4 = 14; e1 = (10 * 5 + 4 * 0.5) / 14 = 3.7142857 along leg 1
// from the back of leg 2, e2 = (10 * 0.5 + 4 * 3) / 14 = 1.2142857 along leg 2 from the back of
// leg 1; I1 = 141.5238 about the axis parallel to leg 2, I2 = 24.0238 about the axis parallel
// to leg 1 (the published tables' pairing of these columns).
#include <gtest/gtest.h>

#include "engines/ferrad/tests/built_up_fixture.h"

namespace engines::ferrad::testing {
namespace {

SectionParameters two_angles(int arrangement, double ax_mm) {
    SectionParameters p;
    p.kind = kMultiBranch;
    p.arrangement = arrangement;
    p.rolled_family = 4;
    p.catalogue_family = 2;
    p.record = 1;
    p.ax_mm = ax_mm;
    p.stiffness = 2;  // the angles' own second moments count
    return p;
}

struct PairCase {
    const char* name;
    int arrangement;
    double ax_mm;
    double ax_cm, Ix, Wx, Iy, Wy;
};

class TwoUnequalAngles : public ::testing::TestWithParam<PairCase> {};

TEST_P(TwoUnequalAngles, ParallelAxisRule) {
    const PairCase& k = GetParam();
    const Computed c = compute(two_angles(k.arrangement, k.ax_mm));
    ASSERT_EQ(c.status, "0");
    ASSERT_TRUE(c.record.totals.has_value());
    const MultiBranchTotals& t = *c.record.totals;
    EXPECT_NEAR(value(t.A_w), 28.0, 1e-9);
    EXPECT_NEAR(t.ax_cm, k.ax_cm, 1e-6);
    EXPECT_NEAR(value(t.Ix_w), k.Ix, 1e-3);
    EXPECT_NEAR(value(t.Wx_w), k.Wx, 1e-3);
    EXPECT_NEAR(value(t.Iy_w), k.Iy, 1e-3);
    EXPECT_NEAR(value(t.Wy_w), k.Wy, 1e-3);
    EXPECT_EQ(t.ay_cm, 0.0);
}

// x horizontal through the common centroid, y the axis of symmetry between the angles.
// "Long leg up": leg 1 vertical, the centroid e1 = 3.7142857 above the backs of the horizontal
// legs; Ix = 2 [10^3 / 12 + 10 (5 - e1)^2 + 4 / 12 + 4 (e1 - 0.5)^2] = 2 * 141.5238 = 283.0476,
// Wx at the tips of the vertical legs, Ix / (10 - e1) = 45.0303.
// "Short leg up": leg 2 vertical, centroid e2 = 1.2142857 above the backs of the long legs;
// Ix = 2 [5^3 / 12 + 5 (2.5 - e2)^2 + 9 / 12 + 9 (e2 - 0.5)^2] = 2 * 24.0238 = 48.0476,
// Wx = Ix / (5 - e2) = 12.6918.
// Iy: both angles' rectangles about the axis of symmetry; Wy at the farthest edge.
const PairCase kPairs[] = {
    // Long legs up, short legs inward, 120 mm heel to heel: vertical legs from x 5 to 6, short
    // legs from 1 to 5. Iy = 2 [10 / 12 + 10 * 5.5^2 + 4^3 / 12 + 4 * 3^2] = 689.3333, Wy = Iy / 6;
    // centroids 2 (6 - e2) = 9.5714286 apart.
    {"LongLegsUpInward", 15, 120, 9.5714286, 283.0476, 45.0303, 689.3333, 114.8889},
    // Short legs up, long legs inward, 220 mm heel to heel: vertical legs from 10 to 11, long
    // legs from 1 to 10. Iy = 2 [5 / 12 + 5 * 10.5^2 + 9^3 / 12 + 9 * 5.5^2] = 1769.3333,
    // Wy = Iy / 11; centroids 2 (11 - e1) = 14.5714286 apart.
    {"ShortLegsUpInward", 17, 220, 14.5714286, 48.0476, 12.6918, 1769.3333, 160.8485},
    // Long legs back to back with a 10 mm gap: vertical legs from 0.5 to 1.5, short legs out to
    // 5.5. Iy = 2 [10 / 12 + 10 * 1^2 + 4^3 / 12 + 4 * 3.5^2] = 130.3333, Wy = Iy / 5.5;
    // centroids 2 (0.5 + e2) = 3.4285714 apart.
    {"LongLegsBackToBack", 21, 10, 3.4285714, 283.0476, 45.0303, 130.3333, 23.6970},
    // Short legs back to back with a 10 mm gap: long legs out to 10.5.
    // Iy = 2 [5 / 12 + 5 * 1^2 + 9^3 / 12 + 9 * 6^2] = 780.3333, Wy = Iy / 10.5;
    // centroids 2 (0.5 + e1) = 8.4285714 apart.
    {"ShortLegsBackToBack", 23, 10, 8.4285714, 48.0476, 12.6918, 780.3333, 74.3175},
};

INSTANTIATE_TEST_SUITE_P(Cases, TwoUnequalAngles, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::ferrad::testing
