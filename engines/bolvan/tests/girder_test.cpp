// Girder second moments of area against hand calculation and public section tables.
#include "engines/bolvan/girder.h"

#include <gtest/gtest.h>

#include <vector>

namespace engines::bolvan {
namespace {

struct GirderCase {
    const char* name;
    int code;
    std::vector<double> dims;
    double Ix, Iy;
};

TEST(Girder, EveryWeldedShapeByItsCode) {
    const GirderCase cases[] = {
        // pi (16.83^4 - 15.83^4) / 64 = 855.85 (CHS 168.3 x 5 of the EN 10210 tables: 856).
        {"round tube", 23, {16.83, 0.5}, 855.85, 855.85},
        // hw = 28, centroid at mid-height: Ix = 2 * 15 * 14.5^2 + 0.8 * 28^3 / 12 = 7770.97;
        // Iy = 2 * 1 * 15^3 / 12 = 562.5.
        {"welded I", 21, {30, 15, 1, 0.8}, 7770.97, 562.5},
        {"welded I with residual stresses", 1, {30, 15, 1, 0.8}, 7770.97, 562.5},
        // Cross of an I and two tees: Iy = Ix.
        {"krts", 30, {30, 15, 1, 0.8}, 7770.97, 7770.97},
        // Unequal flanges 15 x 1 and 10 x 2 over a web 0.8 x 27: A = 56.6;
        // yc = (15 * 0.5 + 20 * 29 + 21.6 * 14.5) / 56.6 = 15.9134;
        // Ix = 15 * 15.4134^2 + 20 * 13.0866^2 + 0.8 * 27^3 / 12 + 21.6 * 1.4134^2
        //    = 3563.59 + 3425.20 + 1312.20 + 43.15 = 8344.13; Iy = 15^3 / 12 + 2 * 10^3 / 12 = 447.92.
        {"unequal flanges", 22, {30, 15, 1, 0.8, 10, 2}, 8344.13, 447.92},
        // Tee 150 x 10 with stem 10 x 190: centroid 6.088 cm below the top;
        // Ix = 15 * 5.588^2 + 19^3 / 12 + 19 * 4.412^2 = 1409.8; Iy = 15^3 / 12 = 281.25.
        {"welded tee", 26, {20, 15, 1, 1}, 1409.80, 281.25},
        // 1 * 20^3 / 12 + 20 * 1^3 / 12 = 668.33 about both axes.
        {"cross of equal plates", 24, {20, 1}, 668.33, 668.33},
        // R = 0.75, a = 18, b = 8, c = 1.1781: 2 * 0.5 * (486 + 760.5 + 2.3562 * 9.4778^2
        // + 0.149 * 0.4219) = 1458.21; the other way a = 8, b = 18: 496.10.
        {"rectangular tube", 25, {20, 10, 0.5, 0.5}, 1458.21, 496.10},
        // d = 28: Ix = 28^3 / 6 + 20 * 29^2 / 2 = 12068.67; Iy = 20^3 / 6 + 28 * 19^2 / 2 = 6387.33.
        {"welded box", 27, {30, 20, 1, 20, 1}, 12068.67, 6387.33},
        // Ix = 15 * 29^2 / 2 + 28^3 / 12 = 8136.83; Iy = 10 * 19^2 / 2 + 18^3 / 12 = 2291.0.
        {"cross of welded I sections", 31, {30, 15, 1, 1, 20, 10}, 8136.83, 2291.0},
        // Ix = 20^3 / 12 + 9 * 2^3 / 12 = 672.67; Iy = 2 * 10^3 / 12 + 18 * 1 / 12 = 168.17.
        {"cross of unequal plates", 32, {20, 1, 10, 2}, 672.67, 168.17},
    };
    for (const auto& c : cases) {
        const auto g = welded_girder(c.code, c.dims);
        ASSERT_TRUE(g) << c.name;
        EXPECT_NEAR(g->Ix_cm4, c.Ix, 0.01) << c.name;
        EXPECT_NEAR(g->Iy_cm4, c.Iy, 0.01) << c.name;
    }
}

TEST(Girder, MirroredIKeepsItsSecondMoments) {
    const GirderInertia a = welded_i(30, 15, 1, 0.8, 10, 2);
    const GirderInertia b = welded_i(30, 10, 2, 0.8, 15, 1);
    EXPECT_NEAR(a.Ix_cm4, b.Ix_cm4, 1e-9);
    EXPECT_NEAR(a.Iy_cm4, b.Iy_cm4, 1e-9);
}

TEST(Girder, BoxOfTwoChannelsPlacesTheirCentroidsAtBfMinusE) {
    // UPN 200: A 32.2, e 2.01, bf 7.5, Ix 148 (parallel to the web), Iy 1910:
    // Ix = 2 * 1910; Iy = 2 * (148 + 32.2 * 5.49^2) = 2237.02.
    const GirderInertia g = channel_box(32.2, 2.01, 7.5, 148, 1910);
    EXPECT_NEAR(g.Ix_cm4, 3820, 1e-9);
    EXPECT_NEAR(g.Iy_cm4, 2237.02, 0.01);
}

TEST(Girder, CodesWithoutARuleHaveNone) {
    for (int code : {0, 2, 6, 8, 9, 13, 20, 28, 29, 33, 255}) {
        EXPECT_FALSE(welded_girder(code, {10, 10, 1, 1, 1, 1})) << code;
    }
    EXPECT_FALSE(welded_girder(21, {30, 15, 1}));  // too few dimensions
}

}  // namespace
}  // namespace engines::bolvan
