// Net section of members weakened by holes or attached eccentrically, against hand calculation.
#include "engines/tessin/net_section.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engines::tessin {
namespace {

// S235-like steel: fd 215, Re 235, Rm 360 MPa; 0.8 Rm / Re = 1.2255.
const Steel kSteel{215, 235, 360};

// IPE 200 (h 200, bf 100, tw 5.6, tf 8.5, r 12, A 28.48) as the rolled I wall table lays it
// out: four flange outstands of 35.2 mm from 14.8 mm off the web axis, the web 159 mm between
// the fillets. dA = (28.48 - 4 * 0.85 * 3.52 - 0.56 * 15.9) / 5 = 1.5216 cm2. Clear widths: an
// outstand (100 - 5.6) / 2 = 47.2 mm, the web 200 - 2 * 8.5 = 183 mm.
NetSection ipe200() {
    NetSection s;
    s.A_cm2 = 28.48;
    s.Avx_cm2 = 11.2;
    s.Avy_cm2 = 17.0;
    s.Ix_cm4 = 1943;
    s.Iy_cm4 = 142.4;
    s.flag17 = 1;
    s.kind = 1;
    s.code = 1;
    s.family = 3;
    s.walls = {{-1.48, 9.575, -5, 9.575, 0.85, 3.52, 4.72},
               {1.48, 9.575, 5, 9.575, 0.85, 3.52, 4.72},
               {0, 7.95, 0, -7.95, 0.56, 15.9, 18.3},
               {-1.48, -9.575, -5, -9.575, 0.85, 3.52, 4.72},
               {1.48, -9.575, 5, -9.575, 0.85, 3.52, 4.72}};
    return s;
}

// One 22 mm hole in each flange outstand.
std::vector<HoleRow> flange_holes(int filled) {
    const HoleRow hole{filled, 22, 0, 0};
    return {hole, hole, HoleRow{}, hole, hole};
}

TEST(NetSection, AllowanceSharesTheFilletsEquallyAmongTheWalls) {
    EXPECT_NEAR(area_allowance(ipe200()), 1.5216, 1e-9);
}

TEST(NetSection, PureTensionIsTheForceOverTheEffectiveAreas) {
    SectionForces f;
    f.N_kN = 500;
    ASSERT_EQ(force_case(f), ForceCase::PureTension);
    const NetResult r = holes_check(ipe200(), f, kSteel, flange_holes(0), ForceCase::PureTension);
    ASSERT_FALSE(r.status);
    // Flange outstand: Ag = 0.85 * 3.52 + 1.5216 = 4.5136; An = 0.85 * (35.2 - 22) / 10 + 1.5216
    // = 2.6436; Aef = 0.8 * 2.6436 * 360 / 235 = 3.2398 (between An and Ag).
    // Web: no holes, Aef = Ag = 0.56 * 15.9 + 1.5216 = 10.4256.
    // ratio = 10 N / (sum Aef fd) = 5000 / ((4 * 3.2398 + 10.4256) * 215) = 0.9945.
    ASSERT_TRUE(r.ratio);
    EXPECT_NEAR(*r.ratio, 0.9945, 0.0001);
}

TEST(NetSection, FilledHolesDoNotWeakenACompressedWall) {
    SectionForces f;
    f.N_kN = -500;
    ASSERT_EQ(force_case(f), ForceCase::General);
    // sigma = 10 * 500 / 28.48 = 175.56 MPa in every wall. Filled: An = Ag, ratio 175.56 / 215.
    NetResult r = holes_check(ipe200(), f, kSteel, flange_holes(1), ForceCase::General);
    EXPECT_NEAR(*r.ratio, 0.8166, 0.0001);
    // Open holes: the flange's stress over An / Ag = 2.6436 / 4.5136: 299.74 MPa, ratio 1.3942.
    r = holes_check(ipe200(), f, kSteel, flange_holes(0), ForceCase::General);
    EXPECT_NEAR(*r.ratio, 1.3942, 0.0001);
    // The same filled wall in tension keeps its net area.
    const double Ag = 4.5136;
    EXPECT_NEAR(net_area(3.52, 0.85, 1.5216, Ag, -10, {1, 22, 0, 0}), Ag, 1e-12);
    EXPECT_NEAR(net_area(3.52, 0.85, 1.5216, Ag, 10, {1, 22, 0, 0}), 2.6436, 1e-9);
}

TEST(NetSection, ShorterZigZagPathGoverns) {
    // Straight: 100 - 20 = 80 mm; zig-zag: 90 - 20 = 70 mm; An = 1 * 70 / 10.
    EXPECT_NEAR(net_area(10, 1, 0, 10, 5, {0, 20, 90, 20}), 7.0, 1e-12);
    EXPECT_NEAR(net_area(10, 1, 0, 10, 5, {0, 20, 110, 20}), 8.0, 1e-12);
}

TEST(NetSection, NoHolesSetsItsStatus) {
    SectionForces f;
    f.N_kN = 100;
    const NetResult r = holes_check(ipe200(), f, kSteel, std::vector<HoleRow>(5), ForceCase::PureTension);
    EXPECT_EQ(r.status, "21 BRAK OTWOROW W PRZEKROJU OSLABIONYM OTWORAMI!");
}

TEST(NetSection, ShearWithoutShearAreaLeavesTheRatioNotComputed) {
    NetSection s = ipe200();
    s.Avx_cm2 = 0;
    SectionForces f;
    f.Vy_kN = 10;
    const NetResult r = holes_check(s, f, kSteel, flange_holes(0), ForceCase::General);
    EXPECT_FALSE(r.status);
    EXPECT_FALSE(r.ratio);
}

TEST(NetSection, ForcesTurnIntoTheChannelsAxesAndTheThresholds) {
    SectionForces m;
    m.Vx_kN = 30;
    const SectionForces s = to_section_axes(m, 2);
    EXPECT_DOUBLE_EQ(s.Vy_kN, -30);
    EXPECT_DOUBLE_EQ(s.Vx_kN, 0);
    EXPECT_FALSE(no_forces(m));  // a shear force alone is a force
    // One threshold: 0.01 or less in magnitude is no force, above it a force.
    SectionForces n;
    for (const double N : {0.005, 0.01, -0.01}) {
        n.N_kN = N;
        EXPECT_TRUE(no_forces(n)) << N;
    }
    n.N_kN = 0.011;
    EXPECT_FALSE(no_forces(n));
    EXPECT_EQ(force_case(n), ForceCase::PureTension);
    n.N_kN = -0.011;
    EXPECT_FALSE(no_forces(n));
    EXPECT_EQ(force_case(n), ForceCase::General);
    // A shear force of exactly 0.01 kN is none: no shear stress, even without a shear area.
    SectionForces v;
    v.Vy_kN = 0.01;
    EXPECT_TRUE(no_forces(v));
}

TEST(NetSection, CrossOfPlatesCarriesShearInItsArmsWhateverItsCode) {
    // Cross of two plates 200 x 10: four arms of 95 mm; A 39, dA = 0.25. Holes of 40 mm in the
    // upper arm; N = 200 kN, Vy = 100 kN over Avx 20 (tau_y = 50 MPa).
    // Upper arm: Ag 9.75, An 5.75, Aef = 0.8 * 5.75 * 360 / 235 = 7.0468, r = 0.72275;
    // sigma = 51.28 MPa; sigma_red = sqrt((51.28 / r)^2 + 3 (50 / r)^2) = 139.26; ratio 0.6477.
    for (int code : {4, 24, 12, 32}) {
        NetSection s;
        s.A_cm2 = 39;
        s.Avx_cm2 = 20;
        s.Avy_cm2 = 20;
        s.Ix_cm4 = 667;
        s.Iy_cm4 = 667;
        s.flag17 = 6;
        s.kind = 2;
        s.code = code;
        s.walls = {{0, 0.5, 0, 10, 1, 9.5, 9.5},
                   {-0.5, 0, -10, 0, 1, 9.5, 9.5},
                   {0.5, 0, 10, 0, 1, 9.5, 9.5},
                   {0, -0.5, 0, -10, 1, 9.5, 9.5}};
        SectionForces f;
        f.N_kN = 200;
        f.Vy_kN = 100;
        const NetResult r = holes_check(s, f, kSteel, {{0, 40, 0, 0}}, ForceCase::General);
        ASSERT_TRUE(r.ratio) << code;
        EXPECT_NEAR(*r.ratio, 0.6477, 0.0001) << code;
    }
}

// A row of holes that leaves no material in its wall is refused naming the wall, before anything
// is computed; one just inside the wall is computed. The IPE 200's walls leave holes below their
// clear widths (an outstand 47.2 mm, the web 183 mm) some net area: t (b - S) + dA with b 35.2 and
// 159 mm and dA 152.16 mm2 stays above 0 up to 35.2 + 152.16 / 8.5 = 53.1 mm and 159 + 152.16 / 5.6 =
// 186.2 mm.
TEST(NetSection, HolesThatLeaveNoMaterialInTheirWall) {
    struct Case {
        const char* name;
        std::vector<HoleRow> rows;
        const char* refusal;  // nullptr: computed
    };
    const Case cases[] = {
        {"WebAtItsClearWidth",
         {{}, {}, {0, 183, 0, 0}},
         "31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 3 (SRODNIK): SUMA SREDNIC S=183 MM NIE MNIEJSZA OD "
         "183.0 MM "
         "W TESSIN.EXE!"},
        {"WebJustInside", {{}, {}, {0, 182, 0, 0}}, nullptr},
        {"OutstandPastItsClearWidth",
         {{}, {}, {}, {}, {1, 48, 0, 0}},
         "31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 5 (POLKA): SUMA SREDNIC S=48 MM NIE MNIEJSZA OD 47.2 "
         "MM W "
         "TESSIN.EXE!"},
        {"OutstandJustInside", {{1, 47, 0, 0}}, nullptr},
        // A zig-zag line 2-2 of 30 mm through 30 mm of holes.
        {"ZigZagLineAllHoles",
         {{0, 20, 30, 30}},
         "31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 1 (POLKA): SUMA SREDNIC D2=30 MM NIE MNIEJSZA OD 30.0 "
         "MM W "
         "TESSIN.EXE!"},
        {"ZigZagLineWithMaterial", {{0, 20, 30, 29}}, nullptr},
    };
    SectionForces f;
    f.N_kN = 100;
    f.Mx_kNm = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetResult r = holes_check(ipe200(), f, kSteel, c.rows, ForceCase::General);
        if (c.refusal) {
            EXPECT_EQ(r.status, c.refusal);
            EXPECT_FALSE(r.ratio);
        } else {
            EXPECT_FALSE(r.status);
            EXPECT_TRUE(r.ratio);
        }
    }
}

// Round tube D 100 x 5 (code 23) as the engine lays it out: one wall round its mid-line,
// pi (100 - 5) = 298.45 mm long, A = pi (10^2 - 9^2) / 4 = 14.9226 cm2 = pi 9.5 * 0.5, so dA = 0.
NetSection round_tube_100x5() {
    NetSection s;
    s.A_cm2 = 14.92257;
    s.Avx_cm2 = s.Avy_cm2 = 9.5;
    s.Ix_cm4 = s.Iy_cm4 = 168.8108;
    s.flag17 = 0;
    s.D_cm = 10;
    s.kind = 2;
    s.code = 23;
    s.walls = {round_tube_wall(10, 0.5)};
    return s;
}

// A round tube's net length is the smaller path round it, as in every wall: pi (D - t) - S or
// Z - D2. St3S (fd 215, Re 235, Rm 375); S 40 mm, a zig-zag line of 320 mm through 200 mm of
// holes: ln = min(298.45 - 40, 320 - 200) = 120 mm, An = 0.5 * 12 = 6.0 cm2.
// - N -200: 2000 / (6.0 * 215) = 1.5504;
// - N +200: Aef = 0.8 * 6.0 * 375 / 235 = 7.6596 (between An and A), 2000 / (7.6596 * 215) =
//   1.2145;
// - filled holes in compression carry it: An = A, 2000 / (14.9226 * 215) = 0.6234;
// - a zig-zag line longer than the straight one (400 - 40 = 360 mm) leaves it: An = 14.9226 -
//   0.5 * 4 = 12.9226, 2000 / (12.9226 * 215) = 0.7198.
TEST(NetSection, RoundTubeZigZagLineGoesRoundIt) {
    const Steel st3s{215, 235, 375};
    struct Case {
        const char* name;
        double N;
        HoleRow row;
        double ratio;
    };
    const Case cases[] = {
        {"Compressed", -200, {0, 40, 320, 200}, 1.5504},
        {"Tension", 200, {0, 40, 320, 200}, 1.2145},
        {"CompressedFilled", -200, {1, 40, 320, 200}, 0.6234},
        {"LongerZigZag", -200, {0, 40, 400, 40}, 0.7198},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionForces f;
        f.N_kN = c.N;
        const NetResult r = holes_check(round_tube_100x5(), f, st3s, {c.row}, force_case(f));
        ASSERT_FALSE(r.status) << *r.status;
        ASSERT_TRUE(r.ratio);
        EXPECT_NEAR(*r.ratio, c.ratio, 0.0001);
    }
    // A zig-zag line all holes leaves no material: refused at D2 = Z.
    SectionForces f;
    f.N_kN = -200;
    const NetResult r = holes_check(round_tube_100x5(), f, st3s, {{0, 40, 320, 320}}, ForceCase::General);
    EXPECT_EQ(r.status,
              "31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 1: SUMA SREDNIC D2=320 MM NIE MNIEJSZA OD "
              "320.0 MM W TESSIN.EXE!");
}

// The boxes of two rolled profiles with cover plates (codes 13 to 15, 33 to 35): the plate walls
// are the plates, b x t from edge to edge about the middle of the wall the box lays out, whether
// it lays them wider or narrower (and thinner) than that; the webs run between the flanges
// (h - 2 tf) and keep their walls; the flange outstands keep theirs. A plate wall laid 26 x 1.15
// (wider and thinner than the plate, as the section engine once laid it), a plate 20 x 2; and one
// laid 16 x 1.0 for a plate 20 x 1.
TEST(NetSection, CoverPlatesAreThePlates) {
    struct Case {
        int code;
        double laid_cm, laid_t_cm;
        exchange::CoverPlates plates;
    };
    const Case cases[] = {
        {13, 26, 1.15, {20, 2, 17.7}}, {33, 26, 1.15, {20, 2, 17.7}}, {14, 26, 1.15, {20, 2, 17.7}},
        {34, 26, 1.15, {20, 2, 17.7}}, {15, 26, 1.15, {20, 2, 17.7}}, {35, 16, 1.0, {20, 1, 27.86}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        NetSection s;
        s.kind = 2;
        s.code = c.code;
        const double e = c.laid_cm / 2;
        s.walls = {{-e, 10.5, e, 10.5, c.laid_t_cm, c.laid_cm, 0},
                   {-12.075, 7.7, -12.075, -7.7, 0.85, 15.4, 0},
                   {12.075, 7.7, 12.075, -7.7, 0.85, 15.4, 0},
                   {-e, -10.5, e, -10.5, c.laid_t_cm, c.laid_cm, 0},
                   {13, 9.425, 15, 9.425, 1.15, 2, 1.6}};
        ASSERT_TRUE(has_cover_plates(s));
        set_box_with_plates_walls(s, c.plates);
        for (size_t k : {0u, 3u}) {
            EXPECT_EQ(s.walls[k].L_cm, c.plates.b_cm);
            EXPECT_EQ(s.walls[k].t_cm, c.plates.t_cm);
            EXPECT_EQ(s.walls[k].clear_cm, c.plates.b_cm);
            EXPECT_DOUBLE_EQ(s.walls[k].x1, -10);
            EXPECT_DOUBLE_EQ(s.walls[k].x2, 10);
            EXPECT_DOUBLE_EQ(s.walls[k].y1, k == 0 ? 10.5 : -10.5);
            EXPECT_DOUBLE_EQ(s.walls[k].y2, k == 0 ? 10.5 : -10.5);
        }
        for (size_t k : {1u, 2u}) {
            EXPECT_EQ(s.walls[k].L_cm, 15.4);
            EXPECT_EQ(s.walls[k].t_cm, 0.85);
            EXPECT_EQ(s.walls[k].clear_cm, c.plates.web_cm);
        }
        EXPECT_EQ(s.walls[4].L_cm, 2);
        EXPECT_EQ(s.walls[4].clear_cm, 1.6);
    }
    // Plates 30 wide run past the flange tips at 12.5: the table's outstand walls on the plates'
    // mid-planes are parts of the plates, here whole, and go; the flange outstand (on the flange's
    // mid-plane) stays.
    {
        NetSection s;
        s.kind = 2;
        s.code = 34;
        s.walls = {{-5, 10.5, 5, 10.5, 1, 10, 10},           {-5.425, 7.7, -5.425, -7.7, 0.85, 15.4, 0},
                   {5.425, 7.7, 5.425, -7.7, 0.85, 15.4, 0}, {-5, -10.5, 5, -10.5, 1, 10, 10},
                   {-12.5, 10.5, -15, 10.5, 1, 2.5, 2.5},    {12.5, 10.5, 15, 10.5, 1, 2.5, 2.5},
                   {13, 9.425, 15, 9.425, 1.15, 2, 1.6},     {-12.5, -10.5, -15, -10.5, 1, 2.5, 2.5},
                   {12.5, -10.5, 15, -10.5, 1, 2.5, 2.5}};
        set_box_with_plates_walls(s, {30, 1, 17.7});
        ASSERT_EQ(s.walls.size(), 5u);
        EXPECT_EQ(s.walls[0].L_cm, 30);
        EXPECT_EQ(s.walls[3].L_cm, 30);
        EXPECT_EQ(s.walls[4].y1, 9.425);
    }
    // No other section has cover plates: a welded box of plates (27), a box of two channels toe to
    // toe (28), a rolled channel.
    for (const auto& [kind, code] : {std::pair{2, 27}, {2, 28}, {1, 2}}) {
        NetSection s;
        s.kind = kind;
        s.code = code;
        EXPECT_FALSE(has_cover_plates(s)) << kind << " " << code;
    }
}

// Two C 200 back to back with their backs touching (box 0; h 200, bf 75, tw 8.5, tf 11.5, r 11.5
// mm, A 32.185 cm2) under plates 200 x 10, as the section engine lays them: no panel between the
// webs (walls 1 and 4 of no length at the plates' mid-planes, y 10.5), the webs between the fillets
// at x 0.425, and the plates' outstands past the flange tips (7.5 cm) to their edges (10 cm), walls
// 5 to 8. A = 2 * 32.185 + 2 * 20 = 104.37 cm2.
NetSection channels_touching_under_plates() {
    NetSection s;
    s.A_cm2 = 104.37;
    s.Avx_cm2 = 34;
    s.Avy_cm2 = 40;
    s.Ix_cm4 = 12000;
    s.Iy_cm4 = 1890.08;
    s.flag17 = 3;
    s.kind = 2;
    s.code = 34;
    s.walls = {{0, 10.5, 0, 10.5, 1, 0, 0},
               {-0.425, 7.7, -0.425, -7.7, 0.85, 15.4, 0},
               {0.425, 7.7, 0.425, -7.7, 0.85, 15.4, 0},
               {0, -10.5, 0, -10.5, 1, 0, 0},
               {-7.5, 10.5, -10, 10.5, 1, 2.5, 2.5},
               {7.5, 10.5, 10, 10.5, 1, 2.5, 2.5},
               {-7.5, -10.5, -10, -10.5, 1, 2.5, 2.5},
               {7.5, -10.5, 10, -10.5, 1, 2.5, 2.5}};
    set_box_with_plates_walls(s, {20, 1, 17.7});
    return s;
}

// The plates are laid whole from edge to edge however long the walls laid for them are (none
// here), and their outstands go into them: the walls left are the plates and the webs, dA = (104.37
// - 2 * 20 - 2 * 0.85 * 15.4) / 4 = 9.5475 cm2.
TEST(NetSection, PlatesOverChannelsTouchingAreWhole) {
    const NetSection s = channels_touching_under_plates();
    ASSERT_EQ(s.walls.size(), 4u);
    for (size_t k : {0u, 3u}) {
        EXPECT_DOUBLE_EQ(s.walls[k].x1, -10);
        EXPECT_DOUBLE_EQ(s.walls[k].x2, 10);
        EXPECT_EQ(s.walls[k].L_cm, 20);
    }
    EXPECT_NEAR(area_allowance(s), 9.5475, 1e-9);
    ASSERT_EQ(s.plate_parts.size(), 4u);
    const size_t plates[] = {0, 0, 3, 3};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(s.plate_parts[k].wall, k + 4);
        EXPECT_EQ(s.plate_parts[k].plate, plates[k]);
        EXPECT_EQ(s.plate_parts[k].b_cm, 2.5);
    }
}

// A row of holes in a plate's outstand (rows 5 to 8 of the table) is a row in the plate: it takes
// from the plate what it takes from the outstand's width. N = -1000 kN alone: sigma = 10 * 1000 /
// 104.37 = 95.813 MPa in every wall, the ratio 95.813 Ag / (An 215) of the weakest wall; a plate's
// Ag = 20 + 9.5475 = 29.5475 cm2, the webs' 95.813 / 215 = 0.4456.
TEST(NetSection, PlateTakesTheRowsOfItsOutstands) {
    struct Case {
        const char* name;
        std::vector<HoleRow> rows;  // from row 1
        double ratio;
    };
    const HoleRow none{};
    const Case cases[] = {
        // One 20 mm hole in the upper left outstand: 2.5 - 1.0 * (25 - 20) / 10 = 2.0 cm2 off the top
        // plate, An = 27.5475: 0.4780.
        {"OneOutstand", {none, none, none, none, {0, 20, 0, 0}}, 0.4780},
        // One in each upper outstand, 4.0 off: An = 25.5475, 0.5154, as two in the plate's own row.
        {"BothOutstands", {none, none, none, none, {0, 20, 0, 0}, {0, 20, 0, 0}}, 0.5154},
        {"ThePlatesOwnRow", {{0, 40, 0, 0}}, 0.5154},
        // The outstand's zig-zag line 15 mm with 12 mm of holes, shorter than its straight net 5 mm:
        // 2.5 - 0.3 = 2.2 off, An = 27.3475: 0.4815.
        {"ZigZagLineOfAnOutstand", {none, none, none, none, {0, 20, 15, 12}}, 0.4815},
        // Filled holes of the compressed plate take nothing: the webs' and plates' 0.4456.
        {"FilledOutstandHoles", {none, none, none, none, none, none, {1, 20, 0, 0}, {1, 20, 0, 0}}, 0.4456},
    };
    SectionForces f;
    f.N_kN = -1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetResult r =
            holes_check(channels_touching_under_plates(), f, kSteel, c.rows, ForceCase::General);
        ASSERT_FALSE(r.status) << *r.status;
        ASSERT_TRUE(r.ratio);
        EXPECT_NEAR(*r.ratio, c.ratio, 0.0001);
    }
    // Holes past the plate's material: refused in the plate's name, the plate's 200 mm the limit.
    std::vector<HoleRow> rows(5);
    rows[4] = {0, 5000, 0, 0};
    EXPECT_EQ(
        holes_check(channels_touching_under_plates(), f, kSteel, rows, ForceCase::General).status,
        "31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 1 (POLKA): SUMA SREDNIC S=5000 MM NIE MNIEJSZA OD "
        "200.0 MM W TESSIN.EXE!");
}

NetSection equal_angle() {
    // L 100 x 10: two legs of 95 mm mid-line, A 19.2; dA = (19.2 - 19) / 2 = 0.1; a leg's clear
    // width 100 - 10 = 90 mm.
    NetSection s;
    s.A_cm2 = 19.2;
    s.flag17 = 5;
    s.kind = 1;
    s.code = 4;
    s.family = 1;
    s.walls = {{0.35, 2.47, -6.37, -4.25, 1, 9.5, 9.0}, {-0.35, 2.47, 6.37, -4.25, 1, 9.5, 9.0}};
    return s;
}

TEST(NetSection, AngleWeldedByOneLeg) {
    // Ag1 = 9.5 + 0.1 = 9.6 = An (welded); A2 = 19.2 - 9.6 = 9.6;
    // Aef = 9.6 + 3 * 9.6 * 9.6 / (28.8 + 9.6) = 16.8; ratio = 200 / (16.8 * 21.5) = 0.5537.
    SectionForces f;
    f.N_kN = 200;
    const NetResult r = connection_check(equal_angle(), f, kSteel, {0, 1, {}});
    ASSERT_TRUE(r.ratio);
    EXPECT_NEAR(*r.ratio, 0.5537, 0.0001);
}

TEST(NetSection, AngleWithOneBoltInTension) {
    // Type 3, hole 22 mm: An = 1 * (95 - 22) / 10 + 0.1 = 7.4; Ag = 9.6;
    // Aef = 0.8 * 7.4 * 360 / 235 = 9.0689; ratio = 200 / (9.0689 * 21.5) = 1.0257.
    SectionForces f;
    f.N_kN = 200;
    const NetResult r = connection_check(equal_angle(), f, kSteel, {0, 3, {0, 22, 0, 0}});
    ASSERT_TRUE(r.ratio);
    EXPECT_NEAR(*r.ratio, 1.0257, 0.0001);
}

TEST(NetSection, BoltHoleThatTakesTheWholeConnectedLeg) {
    // A leg of L 100 x 10 is 100 - 10 = 90 mm wide between the other leg's face and its edge.
    SectionForces f;
    f.N_kN = 200;
    const NetResult r = connection_check(equal_angle(), f, kSteel, {0, 3, {0, 90, 0, 0}});
    EXPECT_EQ(
        r.status,
        "31 OTWORY NIE ZOSTAWIAJA MATERIALU W CZESCI PRZYLACZONEJ (RAMIE): SUMA SREDNIC S=90 MM NIE MNIEJSZA "
        "OD 90.0 MM W TESSIN.EXE!");
    EXPECT_FALSE(r.ratio);
    EXPECT_TRUE(connection_check(equal_angle(), f, kSteel, {0, 3, {0, 89, 0, 0}}).ratio);
}

TEST(NetSection, ConnectionOutsideItsCasesFailsNamingIt) {
    SectionForces f;
    f.N_kN = 200;
    NetSection tube = equal_angle();
    tube.kind = 2;
    tube.code = 3;
    EXPECT_EQ(
        connection_check(tube, f, kSteel, {0, 1, {}}).status,
        "25 NIEPOPRAWNE DANE OSLABIENIA PRZEKROJU: polaczenie mimosrodowe nieprzewidziane dla przekroju!");
    EXPECT_EQ(connection_check(equal_angle(), f, kSteel, {0, 4, {}}).status,
              "25 NIEPOPRAWNE DANE OSLABIENIA PRZEKROJU: rodzaj polaczenia 4!");
}

}  // namespace
}  // namespace engines::tessin
