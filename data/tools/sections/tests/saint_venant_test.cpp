// The numerical St-Venant torsion constant, checked against closed forms of the theory of
// elasticity and against the producers' published values of rolled sections.
#include "data/tools/sections/saint_venant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace data_tools {
namespace {

Outline rectangle(double x0, double y0, double width, double height) {
    return {{x0, y0}, {x0 + width, y0}, {x0 + width, y0 + height}, {x0, y0 + height}};
}

// A closed curve x = a cos u, y = b sin u by `n` chords (a circle when a = b).
Outline ellipse(double a, double b, int n = 720) {
    Outline o;
    for (int i = 0; i < n; ++i) {
        const double u = 2 * M_PI * i / n;
        o.push_back({a * std::cos(u), b * std::sin(u)});
    }
    return o;
}

struct ClosedForm {
    const char* name;
    Outline outline;
    double cell;
    TorsionSymmetry symmetry;
    double expected;   // mm4
    double tolerance;  // relative
};

void PrintTo(const ClosedForm& c, std::ostream* os) { *os << c.name; }

class ClosedForms : public testing::TestWithParam<ClosedForm> {};

TEST_P(ClosedForms, NumericalConstantAgrees) {
    const ClosedForm& c = GetParam();
    const SaintVenantTorsion r = saint_venant_torsion(c.outline, c.cell, c.symmetry);
    ASSERT_TRUE(r.converged);
    EXPECT_NEAR(r.IT_mm4, c.expected, c.tolerance * c.expected);
}

// Thin rectangle b x t, b / t >= 10: IT = b t^3 / 3 (1 - 0.63 t / b).
//   100 x 10: 100 * 1000 / 3 * 0.937 = 31233 mm4; 200 x 10 (upright, off the origin):
//   200 * 1000 / 3 * 0.9685 = 64567 mm4; 250 x 5: 250 * 125 / 3 * 0.9874 = 10285 mm4.
// Square a = 50: 0.1406 a^4 = 878750 mm4. Circle R = 30: pi R^4 / 2 = 1272345 mm4.
// Ellipse 50 x 10 (semi-axes): pi a^3 b^3 / (a^2 + b^2) = pi * 125000 * 1000 / 2600
//   = 151038 mm4. Equilateral triangle of side 60: sqrt(3) a^4 / 80 = 280592 mm4.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedForms,
    testing::Values(
        ClosedForm{"Strip100x10", rectangle(0, 0, 100, 10), 10.0 / 6, {}, 31233, 0.01},
        ClosedForm{"Strip10x200Upright", rectangle(-3.3, 17.9, 10, 200), 10.0 / 6, {}, 64567, 0.01},
        ClosedForm{"Strip250x5", rectangle(-125, -2.5, 250, 5), 5.0 / 6, {true, true}, 10285, 0.01},
        ClosedForm{"Square50", rectangle(0, 0, 50, 50), 50.0 / 12, {}, 878750, 0.005},
        ClosedForm{"Circle", ellipse(30, 30), 60.0 / 24, {true, true}, 1272345, 0.001},
        ClosedForm{"Ellipse", ellipse(50, 10), 20.0 / 6, {true, true}, 151038, 0.003},
        ClosedForm{"Triangle",
                   Outline{{-30, 0}, {30, 0}, {0, 30 * std::sqrt(3.0)}},
                   60.0 / 24,
                   {true, false},
                   280592,
                   0.001}),
    [](const testing::TestParamInfo<ClosedForm>& i) { return std::string(i.param.name); });

TEST(SaintVenant, ExtrapolationRemovesMostOfTheGridError) {
    // Circle R = 30: pi R^4 / 2. The fine grid alone is low by about a quarter of the coarse
    // grid's error; the extrapolated value must be far closer than either.
    const double exact = M_PI * std::pow(30.0, 4) / 2;
    const SaintVenantTorsion r = saint_venant_torsion(ellipse(30, 30, 2048), 60.0 / 16);
    ASSERT_TRUE(r.converged);
    EXPECT_LT(r.coarse_mm4, r.fine_mm4);
    EXPECT_LT(std::fabs(r.IT_mm4 - exact), 0.25 * std::fabs(r.fine_mm4 - exact));
}

TEST(SaintVenant, SymmetricPartsGiveTheWholeOutlinesValue) {
    const FlangedDims ipe{300, 150, 7.1, 10.7, 15, 0, 0};
    const FlangedDims upn{200, 75, 8.5, 11.5, 11.5, 6, 0.08};
    const TeeDims tee{100, 100, 11, 11, 11, 5.5, 2.75, 0.02};
    const struct {
        const char* name;
        Outline outline;
        double cell;
        TorsionSymmetry symmetry;
    } cases[] = {{"I quarter", i_section(ipe), 7.1 / 6, {true, true}},
                 {"channel half", channel(upn), 6.0 / 6, {false, true}},
                 {"tee half", tee_bar(tee), 8.0 / 6, {true, false}}};
    for (const auto& c : cases) {
        const double whole = saint_venant_torsion(c.outline, c.cell).IT_mm4;
        const double part = saint_venant_torsion(c.outline, c.cell, c.symmetry).IT_mm4;
        EXPECT_NEAR(part, whole, 1e-6 * whole) << c.name;
    }
}

TEST(SaintVenant, PublishedRolledSectionsWithin3Percent) {
    // Producers' tables: IPE 300 It = 20.12 cm4, HEB 300 It = 185 cm4 (from their thin-walled
    // formula with a fillet term, which the exact outline may differ from by a few per cent).
    const auto ipe300 = i_section_exact_torsion_mm4({300, 150, 7.1, 10.7, 15, 0, 0});
    const auto heb300 = i_section_exact_torsion_mm4({300, 300, 11, 19, 27, 0, 0});
    ASSERT_TRUE(ipe300 && heb300);
    EXPECT_NEAR(*ipe300 / 1e4, 20.12, 0.03 * 20.12);
    EXPECT_NEAR(*heb300 / 1e4, 185.0, 0.03 * 185.0);
    // UPN 200 It = 11.9 cm4 (same tables).
    const auto upn200 = channel_exact_torsion_mm4({200, 75, 8.5, 11.5, 11.5, 6, 0.08});
    ASSERT_TRUE(upn200);
    EXPECT_NEAR(*upn200 / 1e4, 11.9, 0.03 * 11.9);
}

TEST(SaintVenant, NoAreaOrNoCellGivesNoResult) {
    EXPECT_FALSE(saint_venant_torsion({}, 1.0).converged);
    EXPECT_FALSE(saint_venant_torsion({{0, 0}, {10, 0}, {20, 0}}, 1.0).converged);
    EXPECT_FALSE(saint_venant_torsion(rectangle(0, 0, 10, 10), 0.0).converged);
    EXPECT_EQ(saint_venant_torsion(rectangle(0, 0, 10, 10), -1.0).IT_mm4, 0.0);
    EXPECT_FALSE(saint_venant_torsion(rectangle(0, 0, 10, NAN), 1.0).converged);
    // A cell far larger than the outline: no node inside it on the coarse grid.
    EXPECT_FALSE(saint_venant_torsion(rectangle(0, 0, 10, 1), 100.0).converged);
    // A symmetric part that holds nothing of the outline.
    EXPECT_FALSE(saint_venant_torsion(rectangle(-20, 0, 10, 10), 1.0, {true, false}).converged);
}

TEST(SaintVenant, AGridTooFineForTheMemoryGivesNoResult) {
    // A 1 mm wall of a 20 m long strip, as a mistyped dimension would give: 120 000 x 6 cells,
    // each halved, are more nodes than the solver takes.
    EXPECT_FALSE(saint_venant_torsion(rectangle(0, 0, 20000, 1), 1.0 / 6).converged);
    EXPECT_FALSE(saint_venant_torsion(rectangle(0, 0, 1e12, 1), 1.0 / 6).converged);
}

}  // namespace
}  // namespace data_tools
