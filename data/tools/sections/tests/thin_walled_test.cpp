// Sectorial properties of thin-walled mid-line models, checked against the closed forms of
// thin-walled beam theory.
#include "data/tools/sections/thin_walled.h"

#include <gtest/gtest.h>

#include <cmath>

namespace data_tools {
namespace {

// Channel of constant thicknesses: flanges b long from the web mid-line, flange mid-planes
// h apart, walls from the upper tip round to the lower tip.
std::vector<ThinWall> channel(double h, double b, double tf, double tw) {
    return {{{b, h / 2}, {0, h / 2}, tf}, {{0, h / 2}, {0, -h / 2}, tw}, {{0, -h / 2}, {b, -h / 2}, tf}};
}

TEST(SectorialProperties, ChannelOfConstantThicknessMatchesTheClosedForm) {
    // b = 70.75, h = 188.5, tf = 11.5, tw = 8.5 (UPN 200 mid-lines):
    // e = 3 b^2 tf / (6 b tf + h tw) = 3 * 5005.56 * 11.5 / (4881.75 + 1602.25) = 26.633 mm
    // Iw = tf b^3 h^2 / 12 (3 b tf + 2 h tw) / (6 b tf + h tw)
    //    = 11.5 * 354143 * 35532.25 / 12 * 5645.375 / 6484 = 1.0499e10 mm6
    const SectorialProperties p = sectorial_properties(channel(188.5, 70.75, 11.5, 8.5));
    EXPECT_NEAR(p.xs, -26.633, 0.001);
    EXPECT_NEAR(p.ys, 0.0, 1e-9);
    EXPECT_NEAR(p.Iw, 1.0499e10, 0.0005e10);
}

TEST(SectorialProperties, TurningTheSectionTurnsTheShearCentreAndKeepsIw) {
    const SectorialProperties p = sectorial_properties(channel(188.5, 70.75, 11.5, 8.5));
    std::vector<ThinWall> turned = channel(188.5, 70.75, 11.5, 8.5);
    for (ThinWall& w : turned) {  // 90 degrees anticlockwise: (x, y) -> (-y, x)
        w.from = {-w.from.y, w.from.x};
        w.to = {-w.to.y, w.to.x};
    }
    const SectorialProperties q = sectorial_properties(turned);
    EXPECT_NEAR(q.xs, -p.ys, 1e-6);
    EXPECT_NEAR(q.ys, p.xs, 1e-6);
    EXPECT_NEAR(q.Iw, p.Iw, 1e-9 * p.Iw);
}

TEST(SectorialProperties, SkewedZSectionHasItsShearCentreAtTheWebMiddle) {
    // A Z section (flanges pointing opposite ways) has Ixy != 0; its shear centre is the centre
    // of symmetry, the middle of the web.
    const std::vector<ThinWall> z = {
        {{-60, 100}, {0, 100}, 10}, {{0, 100}, {0, -100}, 6}, {{0, -100}, {60, -100}, 10}};
    const SectorialProperties p = sectorial_properties(z);
    EXPECT_NEAR(p.xs, 0.0, 1e-6);
    EXPECT_NEAR(p.ys, 0.0, 1e-6);
}

TEST(SectorialProperties, DoublySymmetricISectionWarpsByItsFlanges) {
    // Two flanges b = 150, tf = 10.7, h = 289.3 apart; web between them. Shear centre at the
    // centroid, Iw = tf b^3 h^2 / 24 = 10.7 * 3375000 * 83694.5 / 24 = 1.2593e11 mm6.
    const double h = 289.3, b = 150, tf = 10.7, tw = 7.1;
    // One chain: right half of the top flange in, web down, bottom flange out both ways is not
    // a chain, so the flanges are walked tip to tip with the web as a branch-free detour.
    const std::vector<ThinWall> walls = {{{b / 2, h / 2}, {-b / 2, h / 2}, tf},
                                         {{-b / 2, h / 2}, {0, h / 2}, 0},
                                         {{0, h / 2}, {0, -h / 2}, tw},
                                         {{0, -h / 2}, {-b / 2, -h / 2}, 0},
                                         {{-b / 2, -h / 2}, {b / 2, -h / 2}, tf}};
    const SectorialProperties p = sectorial_properties(walls);
    EXPECT_NEAR(p.xs, 0.0, 1e-6);
    EXPECT_NEAR(p.ys, 0.0, 1e-6);
    EXPECT_NEAR(p.Iw, 1.2593e11, 0.0005e11);
}

TEST(SectorialProperties, NoWallsGiveZeros) {
    const SectorialProperties p = sectorial_properties({});
    EXPECT_EQ(p.A, 0.0);
    EXPECT_EQ(p.Iw, 0.0);
}

}  // namespace
}  // namespace data_tools
