// Section properties computed from the dimensions, checked against the published tables of
// the European producers (EN 10365 / EN 10056-1 section tables); tolerance 1 %.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "data/tools/sections/catalogue_rows.h"
#include "data/tools/sections/torsion_warping.h"

namespace data_tools {
namespace {

// One published value: the 1-based column of the catalogue row that carries it.
struct Value {
    int column;
    double published;
};

struct PublishedRow {
    const char* name;
    std::vector<double> row;  // computed catalogue row
    std::vector<Value> values;
};

void PrintTo(const PublishedRow& r, std::ostream* os) { *os << r.name; }

class PublishedTable : public testing::TestWithParam<PublishedRow> {};

TEST_P(PublishedTable, ComputedColumnsAgreeWithin1Percent) {
    const PublishedRow& r = GetParam();
    for (const Value& v : r.values) {
        ASSERT_GE(static_cast<int>(r.row.size()), v.column) << r.name;
        EXPECT_NEAR(r.row[v.column - 1], v.published, 0.01 * std::fabs(v.published))
            << r.name << " column " << v.column;
    }
}

// I-section columns: 7 A [cm2], 8 Ix, 9 Iy [cm4], 10 Iomega [cm6], 11 IT [cm4].
// Values: section tables of the European producers for EN 10365 profiles (ArcelorMittal
// sales programme: A, Iy, Iz, It, Iw); IPE 80 Iw 118 cm6 from the DIN 1025-5 table (the
// producers print 0.12 x 10^3).
// Channel columns: 7 A, 8 I about the axis of symmetry, 9 I about the axis parallel to the
// web, 10 Iomega, 11 IT, 13 e (outer face of the web to the centroid). Values: the same
// producers' UPN table (A, Iy, Iz, It, Iw, ys); UPN 100 Iw is printed 0.41 x 10^3 cm6.
INSTANTIATE_TEST_SUITE_P(
    Rolled, PublishedTable,
    testing::Values(
        // IPE 80 and IPN 200: IT in PublishedValues.TorsionWhereTheFormulaOverstatesTheOutline.
        PublishedRow{"IPE80",
                     i_section_row({80, 46, 3.8, 5.2, 5, 0, 0}),
                     {{7, 7.64}, {8, 80.14}, {9, 8.49}, {10, 118}}},
        PublishedRow{"IPE200",
                     i_section_row({200, 100, 5.6, 8.5, 12, 0, 0}),
                     {{7, 28.48}, {8, 1943}, {9, 142.4}, {10, 12.99e3}, {11, 6.98}}},
        PublishedRow{"IPE300",
                     i_section_row({300, 150, 7.1, 10.7, 15, 0, 0}),
                     {{7, 53.81}, {8, 8356}, {9, 603.8}, {10, 125.9e3}, {11, 20.12}}},
        PublishedRow{"IPE600",
                     i_section_row({600, 220, 12, 19, 24, 0, 0}),
                     {{7, 156.0}, {8, 92080}, {9, 3387}, {10, 2846e3}, {11, 165.4}}},
        PublishedRow{"HEA200",
                     i_section_row({190, 200, 6.5, 10, 18, 0, 0}),
                     {{7, 53.83}, {8, 3692}, {9, 1336}, {10, 108.0e3}, {11, 20.98}}},
        PublishedRow{"HEB300",
                     i_section_row({300, 300, 11, 19, 27, 0, 0}),
                     {{7, 149.1}, {8, 25170}, {9, 8563}, {10, 1688e3}, {11, 185.0}}},
        PublishedRow{"HEM300",
                     i_section_row({340, 310, 21, 39, 27, 0, 0}),
                     {{7, 303.1}, {8, 59200}, {9, 19400}, {10, 4386e3}, {11, 1408}}},
        // Flanges sloped 14 %, tf the mean thickness (producers' IPN table).
        PublishedRow{"IPN200",
                     i_section_row({200, 90, 7.5, 11.3, 7.5, 4.5, 0.14}),
                     {{7, 33.4}, {8, 2140}, {9, 117}, {10, 10.52e3}}},
        // Flanges sloped 8 %, tf at half the flange width.
        PublishedRow{"UPN100",
                     channel_row({100, 50, 6, 8.5, 8.5, 4.5, 0.08}),
                     {{7, 13.5}, {8, 206}, {9, 29.3}, {10, 0.41e3}, {11, 2.81}, {13, 1.55}}},
        PublishedRow{"UPN200",
                     channel_row({200, 75, 8.5, 11.5, 11.5, 6, 0.08}),
                     {{7, 32.2}, {8, 1910}, {9, 148}, {10, 9.07e3}, {11, 11.9}, {13, 2.01}}},
        PublishedRow{"UPN300",
                     channel_row({300, 100, 10, 16, 16, 8, 0.08}),
                     {{7, 58.8}, {8, 8030}, {9, 495}, {10, 69.1e3}, {11, 37.4}, {13, 2.70}}}),
    [](const testing::TestParamInfo<PublishedRow>& i) { return std::string(i.param.name); });

TEST(PublishedValues, TorsionWhereTheFormulaOverstatesTheOutline) {
    // The producers' formula reproduces their tables (IPE 80 0.70, IPN 200 13.5 cm4), but for
    // these rows it lies more than 3 % above the torsion constant of the exact outline, so the
    // catalogue carries the smaller, exact one: below the table, yet within 7 % of it.
    const struct {
        const char* name;
        FlangedDims d;
        double published;
    } cases[] = {{"IPE80", {80, 46, 3.8, 5.2, 5, 0, 0}, 0.70},
                 {"IPN200", {200, 90, 7.5, 11.3, 7.5, 4.5, 0.14}, 13.5}};
    for (const auto& c : cases) {
        EXPECT_NEAR(i_section_torsion_mm4(c.d) / 1e4, c.published, 0.01 * c.published) << c.name;
        const double row_IT = i_section_row(c.d)[10];
        EXPECT_LT(row_IT, 0.97 * c.published) << c.name;
        EXPECT_GT(row_IT, 0.93 * c.published) << c.name;
    }
}

TEST(TorsionConstant, StockyRowsCarryTheExactOutlinesValue) {
    // HP 320x88 (h 303, b 304, tw = tf = 12, r 27): the formula gives 99.0 cm4; a numerical
    // solution over the real outline about 76 cm4 (+30 %). IPE AA 100: the formula about 11 %
    // above the outline's constant.
    const FlangedDims hp{303, 304, 12, 12, 27, 0, 0};
    EXPECT_NEAR(i_section_torsion_mm4(hp) / 1e4, 99.0, 0.1);
    EXPECT_NEAR(i_section_row(hp)[10], 76.0, 0.03 * 76.0);
    const FlangedDims ipe_aa{97.6, 55, 3.6, 4.5, 7, 0, 0};
    const double over = i_section_torsion_mm4(ipe_aa) / 1e4 / i_section_row(ipe_aa)[10];
    EXPECT_NEAR(over, 1.11, 0.02);
}

TEST(TorsionConstant, TeeBarCarriesMoreThanFopplsEstimate) {
    // T 100x100x11 (EN 10055): Föppl's 1.12 (b tf^3 + (h - tf / 2) tw^3) / 3
    // = 1.12 (100 * 1331 + 94.5 * 1331) / 3 = 96648 mm4 = 9.665 cm4 is known to fall some
    // 5 to 10 % below the torsion constant of the rolled outline with its fillets.
    const auto row = tee_bar_row({100, 100, 11, 11, 11, 5.5, 2.75, 0.02});
    EXPECT_GT(row[11], 1.05 * 9.665);
    EXPECT_LT(row[11], 1.10 * 9.665);
}

TEST(PublishedValues, EqualAngle) {
    // L 100x100x10 (EN 10056-1 table): A 19.2 cm2, Iu 280.7 and Iv 73.0 cm4; c along the axis
    // of symmetry = e sqrt(2) = 2.82 * 1.4142 = 3.99 cm.
    const auto l100 = equal_angle_row({100, 100, 10, 12, 6});
    EXPECT_NEAR(l100[4], 19.2, 0.01 * 19.2);
    EXPECT_NEAR(l100[3], 3.99, 0.01 * 3.99);
    EXPECT_NEAR(l100[5], 280.7, 0.01 * 280.7);
    EXPECT_NEAR(l100[6], 73.0, 0.01 * 73.0);
}

TEST(PublishedValues, ChannelShearCentreLiesBehindTheWeb) {
    // Producers' UPN table, ym (centroid to shear centre): UPN 100 2.93, UPN 200 3.94,
    // UPN 300 5.41 cm. The thin-walled mid-line model puts the shear centre about 2 % further
    // out than the table; 3 % is the tolerance of that model, not of the rounding.
    const struct {
        FlangedDims d;
        double ym;
    } cases[] = {{{100, 50, 6, 8.5, 8.5, 4.5, 0.08}, 2.93},
                 {{200, 75, 8.5, 11.5, 11.5, 6, 0.08}, 3.94},
                 {{300, 100, 10, 16, 16, 8, 0.08}, 5.41}};
    for (const auto& c : cases) {
        const auto row = channel_row(c.d);
        EXPECT_NEAR(row[11], c.ym, 0.03 * c.ym) << c.d.h;
        EXPECT_GT(row[11], row[12]) << c.d.h;  // e1 = ys - e > 0: behind the outer face
    }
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
    EXPECT_NEAR(t[8], i[6] / 2, 1e-6 * i[6]);     // A
    EXPECT_NEAR(t[10], i[8] / 2, 1e-6 * i[8]);    // Iy about the axis of symmetry
    EXPECT_NEAR(t[11], i[10] / 2, 1e-9 * i[10]);  // IT, whichever value the I-section carries
    EXPECT_NEAR(t[0], 15, 1e-12);                 // h of the tee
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
