// Section properties computed from the dimensions, checked against the published tables of
// the European producers (EN 10365 / EN 10056-1 section tables); tolerance 1 %.
#include <gtest/gtest.h>

#include <cmath>

#include "data/tools/sections/catalogue_rows.h"

namespace data_tools {
namespace {

struct Published {
    const char* name;
    std::vector<double> row;       // computed row
    int column;                    // 1-based column of the row
    double value;                  // published value
};

void expect_within_1_percent(const Published& p) {
    ASSERT_GE(static_cast<int>(p.row.size()), p.column) << p.name;
    const double v = p.row[p.column - 1];
    EXPECT_NEAR(v, p.value, 0.01 * std::fabs(p.value)) << p.name << " column " << p.column;
}

TEST(PublishedValues, RolledSectionsAgreeWithin1Percent) {
    const auto ipe200 = i_section_row({200, 100, 5.6, 8.5, 12, 0, 0});
    const auto ipe300 = i_section_row({300, 150, 7.1, 10.7, 15, 0, 0});
    const auto heb300 = i_section_row({300, 300, 11, 19, 27, 0, 0});
    const auto hea200 = i_section_row({190, 200, 6.5, 10, 18, 0, 0});
    const auto ipn200 = i_section_row({200, 90, 7.5, 11.3, 7.5, 4.5, 0.14});
    const auto upn200 = channel_row({200, 75, 8.5, 11.5, 11.5, 6, 0.08});
    const auto l100 = equal_angle_row({100, 100, 10, 12, 6});
    const Published cases[] = {
        {"IPE 200 A [cm2]", ipe200, 7, 28.5},
        {"IPE 200 Ix [cm4]", ipe200, 8, 1943},
        {"IPE 300 Ix [cm4]", ipe300, 8, 8356},
        {"IPE 300 Iy [cm4]", ipe300, 9, 603.8},
        {"IPE 300 IT [cm4]", ipe300, 11, 20.1},
        {"IPE 300 Iw [cm6]", ipe300, 10, 125.9e3},
        {"HEB 300 A [cm2]", heb300, 7, 149.1},
        {"HEB 300 Ix [cm4]", heb300, 8, 25170},
        {"HEA 200 A [cm2]", hea200, 7, 53.8},
        {"HEA 200 Ix [cm4]", hea200, 8, 3692},
        // IPN 200, flanges sloped 14 %: A 33.4, Ix 2140 (EN 10365 table).
        {"IPN 200 A [cm2]", ipn200, 7, 33.4},
        {"IPN 200 Ix [cm4]", ipn200, 8, 2140},
        {"UPN 200 A [cm2]", upn200, 7, 32.2},
        {"UPN 200 I about the axis of symmetry [cm4]", upn200, 8, 1910},
        {"UPN 200 I about the axis parallel to the web [cm4]", upn200, 9, 148},
        {"UPN 200 e [cm]", upn200, 13, 2.01},
        {"L 100x100x10 A [cm2]", l100, 5, 19.2},
        // c along the axis of symmetry = e sqrt(2) = 2.82 * 1.4142 = 3.99 cm.
        {"L 100x100x10 c [cm]", l100, 4, 3.99},
        {"L 100x100x10 Iu [cm4]", l100, 6, 280.7},
        {"L 100x100x10 Iv [cm4]", l100, 7, 73.0},
    };
    for (const Published& p : cases) expect_within_1_percent(p);
}

TEST(PublishedValues, UnequalAngleLegAxesAndPrincipalAngle) {
    // L 100x50x6 (EN 10056-1 table): A 8.73 cm2, ey 3.51 cm (along the long leg) and ez 1.05 cm,
    // Iy 89.9 and Iz 15.4 cm4, tan a 0.263.
    const auto r = unequal_angle_row({100, 50, 6, 8, 4});
    EXPECT_NEAR(r[7], 8.73, 0.01 * 8.73);
    EXPECT_NEAR(r[4], 3.51, 0.01 * 3.51);  // e1: along leg 1 (the 100 mm leg)
    EXPECT_NEAR(r[5], 1.05, 0.01 * 1.05);  // e2: along leg 2
    EXPECT_NEAR(r[8], 89.9, 0.01 * 89.9);  // I1 about the axis perpendicular to leg 1
    EXPECT_NEAR(r[9], 15.4, 0.01 * 15.4);  // I2 about the axis perpendicular to leg 2
    EXPECT_NEAR(r[6], 0.263, 0.01 * 0.263);
}

TEST(Invariants, HalfOfAnISectionKeepsHalfItsAreaAndMinorAxisMoment) {
    const FlangedDims heb{300, 300, 11, 19, 27, 0, 0};
    const auto i = i_section_row(heb);
    const auto t = half_i_tee_row(heb);
    EXPECT_NEAR(t[8], i[6] / 2, 1e-6 * i[6]);   // A
    EXPECT_NEAR(t[10], i[8] / 2, 1e-6 * i[8]);  // Iy about the axis of symmetry
    EXPECT_NEAR(t[0], 15, 1e-12);               // h of the tee
}

TEST(Invariants, EqualAngleOutlineIsSymmetric) {
    const AreaProperties p = area_properties(angle({80, 80, 8, 10, 5}));
    EXPECT_NEAR(p.xc, p.yc, 1e-9);
    EXPECT_NEAR(p.Ixx, p.Iyy, 1e-6 * p.Ixx);
}

TEST(Format, NumbersUseAPointAndNoExponent) {
    EXPECT_EQ(format_value(1943.21), "1943.2");
    EXPECT_EQ(format_value(0.56), "0.56");
    EXPECT_EQ(format_value(125935.7), "125936");
    EXPECT_EQ(format_value(20.0), "20");
    EXPECT_EQ(format_value(1.0e9), "1000000000");
    EXPECT_EQ(format_row({20, 0.5}, "80", 4), "20 0.5   80");
}

}  // namespace
}  // namespace data_tools
