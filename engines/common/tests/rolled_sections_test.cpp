// Rolled section properties from catalogue rows; expected values from the published section
// tables and hand calculation.
#include "engines/common/rolled_sections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engines {
namespace {

CatalogueRow row_of(std::initializer_list<double> columns) {
    CatalogueRow r;
    size_t i = 0;
    for (double c : columns) r.c[i++] = c;
    return r;
}

double length(const Wall& w) { return std::hypot(w.x1 - w.x2, w.y1 - w.y2); }

// IPE 200: h 20, b 10, tw 0.56, tf 0.85, r 1.2 cm, A 28.48, Iy 1943, Iz 142.4, Iw 12990, It 6.98.
const CatalogueRow kIpe200 = row_of({20, 10, 0.56, 0.85, 1.2, 0, 28.48, 1943, 142.4, 12990, 6.98});
// UPN 200: h 20, b 7.5, tw 0.85, tf 1.15, r 1.15, slope 8 % (atan 0.08), A 32.2, Iy 1910,
// Iz 148, Iw 9070, It 11.9, shear centre from centroid 3.94, e 2.01.
const CatalogueRow kUpn200 =
    row_of({20, 7.5, 0.85, 1.15, 1.15, 0.0798298, 32.2, 1910, 148, 9070, 11.9, 3.94, 2.01});

TEST(RolledI, Ipe200) {
    SectionState s;
    apply_family(*find_catalogue_family(1, 3), 1, Engine::Ferrad, s);
    rolled_i_section(kIpe200, s);
    const SectionProperties& p = s.properties;
    EXPECT_NEAR(*p.Wx, 194.3, 1e-9);  // 2 * 1943 / 20
    EXPECT_NEAR(*p.Wxmax, 194.3, 1e-9);
    EXPECT_NEAR(*p.Wy, 28.48, 1e-9);        // 2 * 142.4 / 10
    EXPECT_NEAR(*p.Avx, 11.2, 1e-9);        // 0.56 * 20
    EXPECT_NEAR(*p.Avy, 17.0, 1e-9);        // 2 * 0.85 * 10
    EXPECT_NEAR(*p.Ixw, 373.333333, 1e-5);  // 0.56 * 20^3 / 12
    EXPECT_DOUBLE_EQ(*p.alfapx, 1.07);
    EXPECT_DOUBLE_EQ(*p.alfapy, 1.25);
    EXPECT_EQ(s.flags.values,
              (std::array<int, 20>{1, 2, 1, 1, 1, 2, 5, 1, 1, 2, 3, 1, 1, 2, 4, 3, 1, 3, 0, 1}));
    ASSERT_EQ(s.walls.size(), 5u);
    // Flange outstand from tw/2 + r = 1.48 to b/2 = 5: 3.52; web between the fillets:
    // 20 - 2 (tf + r) = 15.9.
    EXPECT_NEAR(length(s.walls[0]), 3.52, 1e-9);
    EXPECT_NEAR(s.walls[1].x1, 1.48, 1e-9);
    EXPECT_NEAR(length(s.walls[2]), 15.9, 1e-9);
    EXPECT_DOUBLE_EQ(s.walls[2].kind, 1);
    EXPECT_DOUBLE_EQ(s.walls[2].role, 1);
    EXPECT_NEAR(s.walls[3].y1, -9.575, 1e-9);  // (20 - 0.85) / 2
    EXPECT_FALSE(p.deltayscw);
    EXPECT_FALSE(p.box);
}

TEST(RolledChannel, Upn200AxisParallelToTheWeb) {
    SectionState s;
    apply_family(*find_catalogue_family(2, 1), 1, Engine::Ferrad, s);
    rolled_channel(kUpn200, s);
    const SectionProperties& p = s.properties;
    EXPECT_DOUBLE_EQ(*p.Ix, 148);  // about the axis parallel to the web
    EXPECT_DOUBLE_EQ(*p.Iy, 1910);
    EXPECT_NEAR(*p.Wx, 26.958, 1e-3);     // 148 / (7.5 - 2.01)
    EXPECT_NEAR(*p.Wxmax, 73.632, 1e-3);  // 148 / 2.01
    EXPECT_NEAR(*p.Wy, 191.0, 1e-9);      // 2 * 1910 / 20
    EXPECT_NEAR(*p.Avx, 17.25, 1e-9);     // 2 * 1.15 * 7.5
    EXPECT_NEAR(*p.Avy, 17.0, 1e-9);      // 0.85 * 20
    EXPECT_DOUBLE_EQ(s.channel_e, 2.01);
    EXPECT_DOUBLE_EQ(*p.ys, 3.94);
    // Web case (2 tf (bf - tw) = 15.295 < A/2 = 16.1): z = (17 + 15.295 - 16.1) / 20 = 0.80975;
    // alfapx = [(0.85 - z)^2 * 10 + 2 * 6.65 * (3.75 + 0.425 - z) * 1.15 + z^2 * 10 + Wx] / (2 Wx)
    //        = (0.0162 + 51.4716 + 6.5569 + 26.9581) / 53.9162 = 1.57656
    EXPECT_NEAR(*p.alfapx, 1.57656, 1e-4);
    EXPECT_DOUBLE_EQ(*p.alfapy, 1.0);
    EXPECT_EQ(s.flags(2), 11);
    EXPECT_EQ(s.flags(17), 2);
    ASSERT_EQ(s.walls.size(), 3u);
    EXPECT_DOUBLE_EQ(s.walls[1].role, 2);
    EXPECT_NEAR(s.walls[1].y1, 2.01 - 0.425, 1e-12);   // web mid-plane
    EXPECT_NEAR(s.walls[0].y2, -(7.5 - 2.01), 1e-12);  // flange tip
}

TEST(RolledChannel, FlangeCaseOfPlasticAxis) {
    // Wide thick flanges: 2 * 2 * (10 - 0.5) = 38 >= A/2 = 24.5 (A = 20*0.5 + 2*2*9.5 = 48 ~ 49).
    const CatalogueRow r = row_of({20, 10, 0.5, 2, 0, 0, 49, 3000, 500, 0, 0, 5, 3});
    SectionState s;
    rolled_channel(r, s);
    const double Wx = 500.0 / 7.0;
    const double z = (10 * 2 - 49.0 / 4) / 2;  // 3.875
    const double expected =
        ((10 - z) * (10 - z) * 2 + 0.5 * 20 * (z - 0.25) + (z - 0.5) * (z - 0.5) * 2 + Wx) / (2 * Wx);
    EXPECT_NEAR(*s.properties.alfapx, expected, 1e-12);
}

TEST(RolledTee, ParallelFacesTee100) {
    // T 100 (EN 10055) with parallel faces: h 10, b 10, tw = tf = 1.1, r 1.1, e 2.74, A 20.9,
    // Ix 179, Iy 88.3, It 5.0.
    const CatalogueRow r = row_of({10, 10, 1.1, 1.1, 1.1, 2.74, 0, 0, 20.9, 179, 88.3, 5.0});
    SectionState s;
    apply_family(*find_catalogue_family(3, 6), 1, Engine::Ferrad, s);
    rolled_tee(r, s);
    const SectionProperties& p = s.properties;
    EXPECT_NEAR(*p.Wx, 24.6556, 1e-4);     // 179 / (10 - 2.74)
    EXPECT_NEAR(*p.Wxmax, 65.3285, 1e-4);  // 179 / 2.74
    EXPECT_NEAR(*p.Wy, 17.66, 1e-9);       // 2 * 88.3 / 10
    EXPECT_NEAR(*p.ys, 2.19, 1e-12);       // 2.74 - 0.55
    // Flange outstand from tw/2 + r = 1.65; stem from tf + r = 2.2 below the flange face.
    EXPECT_NEAR(s.walls[1].x1, 1.65, 1e-12);
    EXPECT_NEAR(s.walls[2].y1, 2.74 - 2.2, 1e-12);
    EXPECT_NEAR(s.walls[2].y2, 2.74 - 10, 1e-12);
    // Flange case: S = 8.9 * 1.1 = 9.79 < 10.45; z = (11 + 9.79 - 10.45) / 10 = 1.034;
    // alfapx = [(11.1 - 2.068) * 8.9 * 1.1 / 2 + (1.034 - 1.1)^2 * 5 + 1.034^2 * 5 + Wx] / (2 Wx)
    //        = (44.2116 + 0.0218 + 5.3458 + 24.6556) / 49.3113 = 1.50542
    EXPECT_NEAR(*p.alfapx, 1.50542, 1e-4);
    EXPECT_DOUBLE_EQ(*p.alfapy, 1.0);
    EXPECT_EQ(s.flags(2), 9);
    // The flange carries Vx: Avy = b tf = 10 * 1.1 = 11, the flange 10 x 1.1 is the wall in shear,
    // classed as a flange with the stem at its middle (flag 15 = 4, 50 eps over b / tf = 9.09),
    // and it holds nearly all of Iy.
    EXPECT_NEAR(*p.Avy, 11.0, 1e-12);
    EXPECT_DOUBLE_EQ(*p.hy, 10);
    EXPECT_DOUBLE_EQ(*p.ty, 1.1);
    EXPECT_DOUBLE_EQ(*p.Iyw, 88.3);
    EXPECT_EQ(s.flags(15), 4);
}

TEST(RolledAngle, EqualL100x100x10) {
    // L 100x100x10: b 10, t 1, r 1.2, c = 2.82 * sqrt 2 = 3.99, A 19.2, Iu 280, Iv 73.0.
    const CatalogueRow r = row_of({10, 1, 1.2, 3.99, 19.2, 280, 73.0});
    SectionState s;
    s.properties.alfapx = std::nullopt;
    apply_family(*find_catalogue_family(4, 1), 1, Engine::Ferrad, s);
    rolled_equal_angle(r, Engine::Ferrad, s);
    const SectionProperties& p = s.properties;
    EXPECT_NEAR(*p.Wy, 39.5980, 1e-4);  // 280 * sqrt 2 / 10
    EXPECT_NEAR(*p.Wx, 18.2957, 1e-4);  // 73 / 3.99
    EXPECT_NEAR(s.angle.I1, 176.5, 1e-12);
    EXPECT_NEAR(s.angle.e1, 2.82135, 1e-5);
    // r/t = 1.2: D = 0.755 (sqrt 1.2 + 1) = 1.582061, k = 0.1612, D^4 k = 1.009853;
    // IT0 = 2 * 9.5 / 3 = 6.333333, IT = 1.009853 + 0.9685 * 6.333333 = 7.143686
    EXPECT_NEAR(*p.IT, 7.143686, 1e-5);
    EXPECT_FALSE(p.alfapx);
    EXPECT_EQ(s.flags(2), 14);
    ASSERT_EQ(s.walls.size(), 2u);
    EXPECT_NEAR(length(s.walls[0]), 10.0, 1e-12);

    SectionState girder;
    rolled_equal_angle(r, Engine::Bolvan, girder);
    EXPECT_NEAR(*girder.properties.IT, 6.333333, 1e-5);
}

TEST(RolledAngle, RootRadiusEqualToThicknessTakesTheSecondFormula) {
    // r / t = 1: D = 0.755 * 2 * t = 1.51, k = 0.146, D^4 k = 5.198856 * 0.146 = 0.759033;
    // IT0 = 2 * 9.5 / 3, IT = 0.757790 + 0.9685 * 6.333333
    const CatalogueRow r = row_of({10, 1, 1, 3.99, 19.2, 280, 73.0});
    SectionState s;
    rolled_equal_angle(r, Engine::Ferrad, s);
    EXPECT_NEAR(*s.properties.IT, 0.759033 + 0.9685 * 19.0 / 3, 1e-5);
}

TEST(RolledAngle, UnequalPrincipalMoments) {
    // I1 = 100, I2 = 40, tan phi = 0.5: tan 2 phi = 4/3, P = 40, R = sqrt(900 + 1600) = 50,
    // Ix = 70 - 50 = 20, Iy = 70 + 50 = 120.
    const CatalogueRow r = row_of({10, 5, 0.8, 1.0, 3.49, 1.04, 0.5, 11.5, 100, 40});
    SectionState s;
    apply_family(*find_catalogue_family(4, 2), 1, Engine::Ferrad, s);
    rolled_unequal_angle(r, Engine::Ferrad, s);
    const SectionProperties& p = s.properties;
    EXPECT_NEAR(*p.Ix, 20.0, 1e-9);
    EXPECT_NEAR(*p.Iy, 120.0, 1e-9);
    // Legs: 9.6 * 0.512 * (1 - 0.252/9.6) / 3 + 4.6 * 0.512 * (1 - 0.252/4.6) / 3
    //       = 1.595392 + 0.742058 = 2.337450;
    // corner r/t = 1.25: D = 0.755 (sqrt 1.25 + 1) 0.8 = 1.279293, k = 0.165, D^4 k = 0.441940
    EXPECT_NEAR(*p.IT, 2.337450 + 0.441940, 1e-5);
    EXPECT_FALSE(p.Wx);
    EXPECT_DOUBLE_EQ(*p.alfapx, 1.0);
    EXPECT_DOUBLE_EQ(s.angle.e2, 1.04);
    EXPECT_EQ(s.flags(2), 15);
    EXPECT_NEAR(length(s.walls[1]), 5.0, 1e-12);

    SectionState girder;
    rolled_unequal_angle(r, Engine::Bolvan, girder);
    EXPECT_NEAR(*girder.properties.IT, 14.2 * 0.512 / 3, 1e-9);  // (b1 + b2 - t) t^3 / 3
}

TEST(RolledI, CombinedHinFileReserveFollowsTheSeries) {
    const CatalogueFamily& hin = *find_catalogue_family(1, 9);
    struct Case {
        std::int64_t record;
        Engine engine;
        double alfapx;
    };
    for (const Case& c : {Case{12, Engine::Ferrad, 1.07}, Case{13, Engine::Ferrad, 1.05},
                          Case{190, Engine::Ferrad, 1.07}, Case{12, Engine::Bolvan, 1.05}}) {
        SectionState s;
        apply_family(hin, c.record, c.engine, s);
        EXPECT_DOUBLE_EQ(*s.properties.alfapx, c.alfapx) << c.record;
        EXPECT_EQ(s.flags(2), 19);
    }
    SectionState beyond;
    beyond.properties.alfapx = std::nullopt;
    apply_family(hin, 191, Engine::Ferrad, beyond);
    EXPECT_FALSE(beyond.properties.alfapx);
}

TEST(TeePlasticReserve, StemCase) {
    // A tall thin-flanged tee: h 20, tf 0.5, tw 1, bf 4, A = 2 + 19.5 = 21.5, Wx 30.
    // S = 19.5 >= 10.75: z = (20 - 10.75) / 1 = 9.25;
    // alfapx = [(9.25 - 0.25) * 0.5 * 4 + (20 - 9.25)^2 / 2 + (9.25 - 0.5)^2 / 2 + 30] / 60
    //        = (18 + 57.78125 + 38.28125 + 30) / 60 = 2.40104
    EXPECT_NEAR(tee_plastic_reserve(20, 0.5, 1, 4, 21.5, 30, 0, 0), 2.40104, 1e-5);
}

}  // namespace
}  // namespace engines
