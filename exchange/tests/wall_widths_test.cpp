// The clear widths of walls laid out as the section engine lays them out, and the rule for a row of
// holes, against hand values.
#include "exchange/wall_widths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace exchange {
namespace {

std::vector<double> widths_mm(const std::vector<Wall>& walls) {
    std::vector<double> mm;
    for (double cm : clear_widths_cm(walls)) mm.push_back(10 * cm);
    return mm;
}

void expect_widths(const std::vector<Wall>& walls, const std::vector<double>& by_hand_mm) {
    const std::vector<double> mm = widths_mm(walls);
    ASSERT_EQ(mm.size(), by_hand_mm.size());
    for (std::size_t k = 0; k < mm.size(); ++k) EXPECT_NEAR(mm[k], by_hand_mm[k], 1e-9) << "wall " << k + 1;
}

TEST(ClearWidths, WeldedISectionWallsRunBetweenTheFaces) {
    // 500 / 250 / 16 / 10 mm, centroid at mid-height: outstands from the web's face (x = 0.5 cm) to
    // the edge on the flanges' mid-planes (y = 24.2 cm), the web between the flanges' inner faces.
    const std::vector<Wall> walls{
        make_wall(-0.5, 24.2, -12.5, 24.2, 1.6, 2), make_wall(0.5, 24.2, 12.5, 24.2, 1.6, 2),
        make_wall(0, 23.4, 0, -23.4, 1.0, 1, 1), make_wall(-0.5, -24.2, -12.5, -24.2, 1.6, 2),
        make_wall(0.5, -24.2, 12.5, -24.2, 1.6, 2)};
    // (250 - 10) / 2 = 120, 500 - 2 * 16 = 468.
    expect_widths(walls, {120, 120, 468, 120, 120});
}

TEST(ClearWidths, RolledISectionWallsReachOverTheFillets) {
    // IPE 300 (h 300, bf 150, tw 7.1, tf 10.7, r 15): the outstands from the fillet's end
    // (3.55 + 15 mm off the web's axis), the web between the fillets' ends (300 / 2 - 10.7 - 15).
    const double c = 1.855, yf = 14.465, yw = 12.43;
    const std::vector<Wall> walls{make_wall(-c, yf, -7.5, yf, 1.07, 2), make_wall(c, yf, 7.5, yf, 1.07, 2),
                                  make_wall(0, yw, 0, -yw, 0.71, 1, 1),
                                  make_wall(-c, -yf, -7.5, -yf, 1.07, 2),
                                  make_wall(c, -yf, 7.5, -yf, 1.07, 2)};
    // (150 - 7.1) / 2 = 71.45, 300 - 2 * 10.7 = 278.6.
    expect_widths(walls, {71.45, 71.45, 278.6, 71.45, 71.45});
}

TEST(ClearWidths, AWallsFreeEdgeReachesNoOtherWall) {
    // A cross of an I of 80 x 46 mm (tf 5.2, tw 3.8, r 5) and two of its halves: the horizontal I's
    // outstand ends 14.4 mm short of the line of the vertical tees' flanges; that edge stays free:
    // (46 - 3.8) / 2 = 21.1 mm. Its web runs from the flange's face to the other webs' face:
    // 40 - 5.2 - 1.9 = 32.9 mm.
    const double c = 0.69, yf = 3.74, yw = 2.98, a = 2.3;
    std::vector<Wall> walls;
    for (int side : {1, -1}) {
        walls.push_back(make_wall(-c, side * yf, -a, side * yf, 0.52, 2));
        walls.push_back(make_wall(c, side * yf, a, side * yf, 0.52, 2));
        walls.push_back(make_wall(0, side * yw, 0, side * 0.19, 0.38, 1, 1));
        walls.push_back(make_wall(side * yf, c, side * yf, a, 0.52, 2));
        walls.push_back(make_wall(side * yf, -c, side * yf, -a, 0.52, 2));
        walls.push_back(make_wall(side * yw, 0, side * 0.19, 0, 0.38, 1, 2));
    }
    expect_widths(walls, {21.1, 21.1, 32.9, 21.1, 21.1, 32.9, 21.1, 21.1, 32.9, 21.1, 21.1, 32.9});
}

TEST(ClearWidths, AngleLegs) {
    // L 100 x 100 x 12 with its legs at 45 degrees to the axes, each 100 mm from its heel:
    // 100 - 12 = 88 mm past the other leg's face.
    const double u = 0.6 / std::sqrt(2.0), v = 10 / std::sqrt(2.0), c = 4.1;
    expect_widths(
        {make_wall(u, c - u, u - v, c - u - v, 1.2, 2), make_wall(-u, c - u, v - u, c - u - v, 1.2, 2)},
        {88, 88});
    // L 100 x 65 x 11, its legs laid out along one line from the heel: 100 - 11 and 65 - 11.
    expect_widths({make_wall(0, 0, 10, 0, 1.1, 2), make_wall(0, 0, 6.5, 0, 1.1, 2)}, {89, 54});
}

TEST(ClearWidths, TubeWallsOverTheWholeOuterLength) {
    // 200 x 100 x 8: each wall row over the whole outer side; between the inner faces 100 - 16 and
    // 200 - 16.
    expect_widths({make_wall(-5, 9.6, 5, 9.6, 0.8, 1), make_wall(-4.6, 10, -4.6, -10, 0.8, 1),
                   make_wall(4.6, 10, 4.6, -10, 0.8, 1), make_wall(-5, -9.6, 5, -9.6, 0.8, 1)},
                  {84, 184, 184, 84});
}

TEST(HoleRows, WhatLeavesNoMaterial) {
    // A web 29 mm between the flanges, its row 17.9 mm long, dA 0.508 cm2 over t 4 mm adding 12.7 mm.
    const WallForHoles web = wall_for_holes(2.9, 1.79, 0.4, 0.508);
    EXPECT_NEAR(web.allowance_mm, 12.7, 1e-9);
    // A tube's wall whose rows overlap at the corners: dA -0.375 cm2 over t 2 mm takes 18.75 mm off
    // the row of 100 mm; between the inner faces 96 mm.
    const WallForHoles tube = wall_for_holes(9.6, 10, 0.2, -0.375);
    struct Case {
        const char* name;
        double S, L2, D2;
        const WallForHoles* wall;
        std::optional<HoleRowFault> fault;
    };
    const Case cases[] = {
        {"NoHoles", 0, 0, 0, &web, std::nullopt},
        {"BelowTheClearWidth", 28, 0, 0, &web, std::nullopt},
        {"AtTheClearWidth", 29, 0, 0, &web, HoleRowFault{false, 29, 29}},
        {"WithinAMicrometre", 28.9995, 0, 0, &web, HoleRowFault{false, 28.9995, 29}},
        {"TwiceTheWall", 60, 0, 0, &web, HoleRowFault{false, 60, 29}},
        // The row's net area t (b - S) + dA runs out at 100 - 18.75 = 81.25 mm, before the clear width.
        {"PastTheRowsNetArea", 82, 0, 0, &tube, HoleRowFault{false, 82, 81.25}},
        {"WithinTheRowsNetArea", 81, 0, 0, &tube, std::nullopt},
        {"ZigZagLineWithMaterial", 10, 40, 39, &web, std::nullopt},
        {"ZigZagLineAllHoles", 10, 40, 40, &web, HoleRowFault{true, 40, 40}},
        // Without holes on the straight line the zig-zag line is not looked at.
        {"ZigZagLineWithoutStraightHoles", 0, 40, 40, &web, std::nullopt},
        // A negative allowance takes its share off the zig-zag line too: 40 - 18.75.
        {"ZigZagLineOfTheTube", 10, 40, 22, &tube, HoleRowFault{true, 22, 21.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fault = hole_row_fault(c.S, c.L2, c.D2, *c.wall);
        ASSERT_EQ(fault.has_value(), c.fault.has_value());
        if (!fault) continue;
        EXPECT_EQ(fault->zig_zag, c.fault->zig_zag);
        EXPECT_DOUBLE_EQ(fault->sum_mm, c.fault->sum_mm);
        EXPECT_NEAR(fault->limit_mm, c.fault->limit_mm, 1e-9);
    }
}

// Two C 200 back to back 100 mm apart (h 200, bf 75, tw 8.5, tf 11.5, r 11.5 mm, A 32.185 cm2)
// with plates b x 10, laid as the section engine lays them: the plates' panels between the webs'
// backs, 100 mm on their mid-planes (y 10.5 cm), the webs between the fillets on their lines (x
// 5.425); plates narrower than the pair (250 mm) leave the four outer flange outstands from the
// plates' edges to the free edges (to 12.5 cm), wider ones stand out from there to their edges.
std::vector<Wall> channels_back_to_back_with_plates(double b_cm = 24) {
    std::vector<Wall> walls{
        make_wall(-5, 10.5, 5, 10.5, 1.0, 1, 2), make_wall(-5.425, 7.7, -5.425, -7.7, 0.85, 1, 1),
        make_wall(5.425, 7.7, 5.425, -7.7, 0.85, 1, 1), make_wall(-5, -10.5, 5, -10.5, 1.0, 1, 2)};
    for (double y : {1.0, -1.0}) {
        for (double side : {-1.0, 1.0}) {
            if (b_cm < 25)
                walls.push_back(make_wall(side * b_cm / 2, y * 9.425, side * 12.5, y * 9.425, 1.15, 2));
            else
                walls.push_back(make_wall(side * 12.5, y * 10.5, side * b_cm / 2, y * 10.5, 1.0, 2));
        }
    }
    for (Wall& w : walls) w.b = std::hypot(w.x2 - w.x1, w.y2 - w.y1);
    return walls;
}

TEST(HoleRows, CoverPlatesAreBoundedByTheirOwnWidth) {
    // The plates 240 x 10 from -12 to 12 cm: A = 2 * 32.185 + 2 * 24 = 112.37; the walls 48 +
    // 2 * 15.4 * 0.85 + 4 * 0.5 * 1.15 = 76.48; dA = (112.37 - 76.48) / 8 = 4.48625, over a plate's
    // 10 mm 44.8625 mm. A row is refused at the plate's 240 mm (the webs' lines cross the wall the
    // engine lays 100 mm apart), a web's at h - 2 tf = 177 mm.
    std::vector<Wall> walls = channels_back_to_back_with_plates();
    const CoverPlates plates{24, 1.0, 17.7};
    const std::vector<WallForHoles> rows = walls_for_holes(walls, 112.37, plates);
    ASSERT_EQ(rows.size(), 8u);
    for (std::size_t k : {0u, 3u}) {
        EXPECT_NEAR(rows[k].clear_mm, 240, 1e-9);
        EXPECT_NEAR(rows[k].b_mm, 240, 1e-9);
        EXPECT_NEAR(rows[k].allowance_mm, 44.8625, 1e-9);
        const auto fault = hole_row_fault(240, 0, 0, rows[k]);
        ASSERT_TRUE(fault);
        EXPECT_NEAR(fault->limit_mm, 240, 1e-9);
        EXPECT_FALSE(hole_row_fault(239, 0, 0, rows[k]));
    }
    for (std::size_t k : {1u, 2u}) EXPECT_NEAR(rows[k].clear_mm, 177, 1e-9);
    // The plates themselves, about the middle of the walls laid for them.
    std::vector<double> clear = clear_widths_cm(walls);
    lay_cover_plates(walls, clear, plates);
    ASSERT_EQ(walls.size(), 8u);
    for (std::size_t k : {0u, 3u}) {
        EXPECT_DOUBLE_EQ(walls[k].x1, -12);
        EXPECT_DOUBLE_EQ(walls[k].x2, 12);
        EXPECT_DOUBLE_EQ(walls[k].y1, walls[k].y2);
        EXPECT_EQ(walls[k].t, 1.0);
        EXPECT_EQ(walls[k].b, 24);
    }
}

// Plates 300 x 10 run 25 mm past the flange tips (125 mm from the axis): those outstands are parts
// of the plates, which are there whole, and go, so their area is not counted twice. A = 2 * 32.185
// + 2 * 30 = 124.37; the plates 60 and the webs 2 * 15.4 * 0.85 = 26.18: dA = (124.37 - 86.18) / 4 =
// 9.5475, over a plate's 10 mm 95.475 mm. (With the outstands kept, 4 * 2.5 more, over 8 walls:
// 3.52375.)
TEST(HoleRows, CoverPlatesTakeInTheirOutstands) {
    std::vector<Wall> walls = channels_back_to_back_with_plates(30);
    const CoverPlates plates{30, 1.0, 17.7};
    const std::vector<WallForHoles> rows = walls_for_holes(walls, 124.37, plates);
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t k : {0u, 3u}) {
        EXPECT_NEAR(rows[k].b_mm, 300, 1e-9);
        EXPECT_NEAR(rows[k].allowance_mm, 95.475, 1e-9);
    }
    std::vector<double> clear = clear_widths_cm(walls);
    lay_cover_plates(walls, clear, plates);
    ASSERT_EQ(walls.size(), 4u);
    ASSERT_EQ(clear.size(), 4u);
    EXPECT_DOUBLE_EQ(walls[0].x1, -15);
    EXPECT_DOUBLE_EQ(walls[3].x2, 15);
    EXPECT_NEAR(clear[1], 17.7, 1e-12);
    // Flange outstands under narrower plates stay: they lie on the flanges' mid-planes.
    std::vector<Wall> narrow = channels_back_to_back_with_plates(24);
    std::vector<double> narrow_clear = clear_widths_cm(narrow);
    lay_cover_plates(narrow, narrow_clear, CoverPlates{24, 1.0, 17.7});
    EXPECT_EQ(narrow.size(), 8u);
}

// The same channels with their backs touching (box 0) under plates 200 x 10: the section engine
// lays no panel between the webs (walls 1 and 4 of no length at the plates' mid-planes, y 10.5) and
// the plates' outstands past the flange tips at 7.5 to their edges at 10. The plates are laid whole
// by their mid-planes, not by the walls' lengths, and take in their outstands as at any spacing:
// A = 2 * 32.185 + 2 * 20 = 104.37, dA = (104.37 - 40 - 26.18) / 4 = 9.5475, 95.475 mm a plate.
TEST(HoleRows, CoverPlatesOverChannelsTouching) {
    std::vector<Wall> walls{
        make_wall(0, 10.5, 0, 10.5, 1.0, 1, 2), make_wall(-0.425, 7.7, -0.425, -7.7, 0.85, 1, 1),
        make_wall(0.425, 7.7, 0.425, -7.7, 0.85, 1, 1), make_wall(0, -10.5, 0, -10.5, 1.0, 1, 2)};
    for (double y : {10.5, -10.5})
        for (double side : {-1.0, 1.0}) walls.push_back(make_wall(side * 7.5, y, side * 10, y, 1.0, 2));
    for (Wall& w : walls) w.b = std::hypot(w.x2 - w.x1, w.y2 - w.y1);
    const CoverPlates plates{20, 1.0, 17.7};
    const std::vector<WallForHoles> rows = walls_for_holes(walls, 104.37, plates);
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t k : {0u, 3u}) {
        EXPECT_NEAR(rows[k].clear_mm, 200, 1e-9);
        EXPECT_NEAR(rows[k].b_mm, 200, 1e-9);
        EXPECT_NEAR(rows[k].allowance_mm, 95.475, 1e-9);
    }
    std::vector<double> clear = clear_widths_cm(walls);
    const std::vector<PlatePart> parts = lay_cover_plates(walls, clear, plates);
    ASSERT_EQ(walls.size(), 4u);
    for (std::size_t k : {0u, 3u}) {
        EXPECT_DOUBLE_EQ(walls[k].x1, -10);
        EXPECT_DOUBLE_EQ(walls[k].x2, 10);
        EXPECT_DOUBLE_EQ(walls[k].y1, k == 0 ? 10.5 : -10.5);
        EXPECT_DOUBLE_EQ(walls[k].y2, walls[k].y1);
    }
    // The outstands, upper left and right, lower left and right: parts of the top and bottom plates.
    ASSERT_EQ(parts.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(parts[k].wall, k + 4);
        EXPECT_EQ(parts[k].plate, k < 2 ? 0u : 3u);
        EXPECT_DOUBLE_EQ(parts[k].b_cm, 2.5);
    }
}

TEST(HoleRows, CoverPlatesOfTheSectionFile) {
    SectionFile web;
    web.parameters[1] = 2;
    web.parameters[2] = 14;
    web.parameters[6] = 24;
    web.parameters[7] = 1.0;
    SectionProperties p;
    p.h = 20;
    p.tf = 1.15;
    const auto plates = cover_plates_of(web, p);
    ASSERT_TRUE(plates);
    EXPECT_EQ(plates->b_cm, 24);
    EXPECT_EQ(plates->t_cm, 1.0);
    EXPECT_NEAR(plates->web_cm, 17.7, 1e-12);
    // What is missing, unreadable or not above 0 gives none: the net-section engine then judges.
    SectionFile no_thickness = web;
    no_thickness.parameters[7] = 0.0;
    EXPECT_FALSE(cover_plates_of(no_thickness, p));
    SectionFile unreadable = web;
    unreadable.parameters[6].real.unreadable = true;
    EXPECT_FALSE(cover_plates_of(unreadable, p));
    SectionProperties no_tf = p;
    no_tf.tf.reset();
    EXPECT_FALSE(cover_plates_of(web, no_tf));
    // The boxes with cover plates, and no other section.
    for (int code : {13, 14, 15, 33, 34, 35}) EXPECT_TRUE(has_cover_plates(2, code)) << code;
    for (const auto& [kind, code] : {std::pair{2, 27}, {2, 28}, {2, 16}, {1, 14}, {3, 13}})
        EXPECT_FALSE(has_cover_plates(kind, code)) << kind << " " << code;
}

}  // namespace
}  // namespace exchange
