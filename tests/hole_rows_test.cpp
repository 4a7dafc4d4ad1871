// Rows of holes against the walls of real sections, through the section engine and the net-section
// engine run in this process: for every profile of every catalogue the holes dialog offers, and for
// welded sections and tubes of every type it offers, the clear width of each wall comes out as by
// hand (between the faces of the walls it meets: h - 2 tf for a web, (bf - tw) / 2 for an I's
// flange outstand, b - t for an angle's leg ...). Rows of holes just below the walls' flat parts
// (the wall rows of the section engine, between the root fillets, and within the clear widths), as
// a real member has them, are checked (status 0 and a ratio); a row that reaches the clear width
// leaves no material in the wall and is refused naming the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/file_names.h"
#include "exchange/net_section_file.h"
#include "exchange/section_file.h"
#include "exchange/section_property_files.h"
#include "exchange/wall_widths.h"
#include "tests/support/app_files.h"
#include "tests/support/inprocess_engines.h"
#include "tests/support/member_draw.h"
#include "tests/support/program_folder.h"

namespace kastrel_test {
namespace {

class HoleRows : public ::testing::Test {
protected:
    HoleRows() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(SOURCE_ROOT) + "/data/catalogues"))
            std::filesystem::copy_file(entry.path(), folder_.path() / entry.path().filename());
        // The net-section check of every section: N = 100 kN, St3S.
        Forces f;
        f.N = 100;
        write_forces(folder_.path(), f);
        write_steel(folder_.path());
    }

    // The section's walls as the section engine lays them out, or none when it refused the section.
    std::optional<exchange::WallTable> section(const exchange::SectionFile& web) {
        write(exchange::kSectionFile, exchange::write_section_file(web, support::Locale::point()));
        write_ribs(folder_.path());
        kFerradRun.run(folder_.path());
        if (status_line(folder_.path()) != "0") return std::nullopt;
        const auto flags = exchange::read_pop(read(exchange::kFlagsFile)).record;
        return exchange::read_tos(read(exchange::kWallsFile), flags(7)).record;
    }
    exchange::SectionProperties properties() const {
        return exchange::read_par(read(exchange::kPropertiesFile), false).record.properties;
    }

    // The net-section engine on the section with rows of holes, S mm in wall k (from 1) for each
    // entry k - 1: its status line.
    std::string holes(const std::vector<int>& S_mm) {
        write_status(folder_.path());
        std::vector<HoleRow> rows;
        for (int S : S_mm) rows.push_back({0, S, 0, 0});
        folder_.write_lines("qvsys.pos", pos_holes(rows));
        kTessinRun.run(folder_.path());
        return status_line(folder_.path());
    }
    // One row of S mm in wall k alone.
    std::string holes(int k, int S_mm) {
        std::vector<int> rows(static_cast<size_t>(k));
        rows.back() = S_mm;
        return holes(rows);
    }
    bool ratio_written() const {
        return exchange::read_net_section_file(read(exchange::kNetSectionFile)).ratio.has_value();
    }

    // The walls of the section: each one's clear width as by hand; rows just below the walls' flat
    // parts, in every wall at once, checked; a row reaching a wall's clear width refused naming the
    // wall (once for walls of the same width, as a section's symmetric walls).
    void check_walls(const exchange::WallTable& walls, const std::vector<double>& by_hand_mm,
                     const std::string& what) {
        const std::vector<double> clear = exchange::clear_widths_cm(walls.walls);
        ASSERT_EQ(clear.size(), by_hand_mm.size()) << what;
        std::vector<int> below_flat;
        for (size_t k = 0; k < clear.size(); ++k) {
            // The catalogue's and the section engine's files give a width to 0.01 mm.
            EXPECT_NEAR(10 * clear[k], by_hand_mm[k], 0.02) << what << " wall " << k + 1;
            const double flat_mm = std::min(10 * walls.walls[k].b, by_hand_mm[k]);
            below_flat.push_back(static_cast<int>(std::ceil(flat_mm - 1e-6)) - 1);
        }
        EXPECT_EQ(holes(below_flat), "0") << what << ", S = " << ::testing::PrintToString(below_flat);
        EXPECT_TRUE(ratio_written()) << what;
        for (size_t k = 0; k < clear.size(); ++k) {
            if (std::find(by_hand_mm.begin(), by_hand_mm.begin() + static_cast<long>(k), by_hand_mm[k]) !=
                by_hand_mm.begin() + static_cast<long>(k))
                continue;
            const int wall = static_cast<int>(k) + 1;
            const int at = static_cast<int>(std::ceil(by_hand_mm[k] - 1e-6));
            const std::string refused = holes(wall, at);
            EXPECT_EQ(
                refused.rfind("31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE " + std::to_string(wall), 0), 0u)
                << what << " wall " << wall << ", S = " << at << ": " << refused;
            EXPECT_FALSE(ratio_written()) << what << " wall " << wall;
        }
    }

    // The sum a row of holes in wall k (from 1) must stay below, as the net-section engine names
    // it when it refuses a row far wider than any wall [mm]; -1 when it does not refuse it.
    double refused_limit_mm(int k) {
        const std::string status = holes(k, 5000);
        const auto at = status.find(" NIE MNIEJSZA OD ");
        if (status.rfind("31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE " + std::to_string(k), 0) != 0 ||
            at == std::string::npos)
            return -1;
        return std::stod(status.substr(at + 17));
    }

    void write(const exchange::FileName& file, const std::string& bytes) const {
        write_file(folder_.path(), file.disk, bytes);
    }
    std::string read(const exchange::FileName& file) const {
        return read_file(folder_.path(), file.disk).value_or(std::string());
    }

    ProgramFolder folder_;
};

struct ProfileCatalogue {
    const char* file;
    int group, family;  // profile group 1 I, 2 channel, 3 tee, 4 angle
};

// Every profile of the catalogues of I sections, channels, tees and angles; the clear widths from
// the profile's h, bf, tw and tf (an angle's legs h and bf, t its walls' thickness).
TEST_F(HoleRows, EveryCatalogueProfile) {
    const ProfileCatalogue kCatalogues[] = {
        {"DNOR.WAL", 1, 1}, {"DNOP.WAL", 1, 2}, {"DIPE.WAL", 1, 3}, {"DHEB.WAL", 1, 4}, {"DHEA.WAL", 1, 5},
        {"DHAA.WAL", 1, 6}, {"DHEM.WAL", 1, 7}, {"DHLX.WAL", 1, 8}, {"DHin.WAL", 1, 9}, {"Cnor.WAL", 2, 1},
        {"CNOP.WAL", 2, 2}, {"CEKO.WAL", 2, 3}, {"CROW.WAL", 2, 4}, {"TNOR.WAL", 3, 1}, {"TNOP.WAL", 3, 2},
        {"TIPE.WAL", 3, 3}, {"THEB.WAL", 3, 4}, {"THEA.WAL", 3, 5}, {"TWYS.WAL", 3, 6}, {"Krow.WAL", 4, 1},
        {"KNRO.WAL", 4, 2},
    };
    int profiles = 0;
    for (const ProfileCatalogue& c : kCatalogues) {
        for (int record = 1; record <= catalogue_rows(c.file); ++record) {
            exchange::SectionFile web;
            web.whole_lines = 4;
            slot(web, 1, 1);
            slot(web, 2, c.group);
            slot(web, 3, c.family);
            slot(web, 4, record);
            web.multi_branch_stiffness = exchange::Whole(1);
            web.cross_stiffness = exchange::Whole(1);
            std::ostringstream what;
            what << c.file << " record " << record;
            const auto walls = section(web);
            ASSERT_TRUE(walls) << what.str() << ": " << status_line(folder_.path());
            const auto p = properties();
            const double h = 10 * p.h.value_or(0), bf = 10 * p.bf.value_or(0);
            std::vector<double> by_hand;
            if (c.group == 4) {
                const double t = 10 * walls->walls.at(0).t;
                by_hand = {h - t, bf - t};
            } else {
                const double tw = 10 * p.tw.value_or(0), tf = 10 * p.tf.value_or(0);
                const double outstand = (bf - tw) / 2;
                if (c.group == 1) by_hand = {outstand, outstand, h - 2 * tf, outstand, outstand};
                if (c.group == 2) by_hand = {bf - tw, h - 2 * tf, bf - tw};
                if (c.group == 3) by_hand = {outstand, outstand, h - tf};
            }
            check_walls(*walls, by_hand, what.str());
            ++profiles;
        }
    }
    EXPECT_EQ(profiles, 670);
}

// Welded sections and tubes of the types the holes dialog offers, dimensions in mm, their clear
// widths by hand.
struct Welded {
    const char* name;
    int code;
    std::vector<double> mm;  // slots 3 on; for the cross of two tees also slots 15 and 16 last
    std::vector<double> by_hand_mm;
};

TEST_F(HoleRows, WeldedSectionsAndTubes) {
    const Welded kWelded[] = {
        // I 500 / 250 / 16 / 10: outstands (250 - 10) / 2 = 120, web 500 - 2 * 16 = 468.
        {"dtss", 21, {500, 250, 16, 10}, {120, 120, 468, 120, 120}},
        // Unequal flanges, the second 150 x 12: outstands 120 and (150 - 10) / 2 = 70, web 500 - 16 - 12.
        {"dtsn", 22, {500, 250, 16, 10, 150, 12}, {120, 120, 472, 70, 70}},
        // Tee 300 / 200 / 15 / 10: outstands 95, stem 300 - 15.
        {"teos", 26, {300, 200, 15, 10}, {95, 95, 285}},
        // Channel 300 / 100 / 12 / 8: flanges 100 - 8, web 300 - 2 * 12.
        {"cspw", 36, {300, 100, 12, 8}, {92, 276, 92}},
        // Rectangular tube 200 x 100 x 8, r 16: between the inner faces, 100 - 16 and 200 - 16.
        {"rurp", 25, {200, 100, 8, 16}, {84, 184, 184, 84}},
        // Box h 500, flange plates 300 x 16, webs 10 mm 200 mm apart over their outer faces: the
        // flange between the webs 200 - 2 * 10, the webs 500 - 2 * 16.
        {"skrz", 27, {500, 300, 16, 200, 10}, {180, 468, 468, 180}},
        // Box of two UPN 200 toe to toe (h 200, bf 75, tw 8.5, tf 11.5): the joined flanges between
        // the webs 2 * 75 - 2 * 8.5, the webs 200 - 2 * 11.5.
        {"sksc", 28, {1, 9}, {133, 177, 177, 133}},
        // Cross of two plates 300 x 20: four arms (300 - 20) / 2.
        {"krz1", 24, {300, 20}, {140, 140, 140, 140}},
        // Cross of a plate 300 x 20 and plates 200 x 16: arms (300 - 16) / 2 and (200 - 20) / 2.
        {"krz2", 32, {300, 20, 200, 16}, {142, 90, 90, 142}},
        // Cross of an IPE 300 and two of its halves (h 300, bf 150, tw 7.1, tf 10.7): outstands
        // (150 - 7.1) / 2 = 71.45, webs from the flange to the other web 150 - 10.7 - 3.55.
        {"krtw",
         29,
         {3, 11},
         {71.45, 71.45, 135.75, 71.45, 71.45, 135.75, 71.45, 71.45, 135.75, 71.45, 71.45, 135.75}},
        // The same of IPE 80 (h 80, bf 46, tw 3.8, tf 5.2), whose outstands end short of the tees'
        // flanges: (46 - 3.8) / 2 = 21.1, webs 40 - 5.2 - 1.9 = 32.9.
        {"krtw", 29, {3, 1}, {21.1, 21.1, 32.9, 21.1, 21.1, 32.9, 21.1, 21.1, 32.9, 21.1, 21.1, 32.9}},
        // Cross of a welded I 300 / 200 / 15 / 10 and two of its halves: outstands 95, webs
        // 150 - 15 - 5.
        {"krts", 30, {300, 200, 15, 10}, {95, 95, 130, 95, 95, 130, 95, 95, 130, 95, 95, 130}},
        // Cross of two welded I as the window keeps it: h 300, bf 200, the upright flanges tf1 15,
        // tw1 10, b 240, hf 160, tw2 8, the horizontal flanges tf2 12: outstands (200 - 10) / 2 = 95
        // and (160 - 8) / 2 = 76, the main web 150 - 12 - 4, the second 120 - 15 - 5.
        {"krt2",
         31,
         {300, 200, 15, 10, 240, 160, 8, 12},
         {95, 95, 134, 76, 76, 100, 76, 76, 100, 95, 95, 134}},
    };
    for (const Welded& w : kWelded) {
        exchange::SectionFile web;
        web.whole_lines = 2;
        slot(web, 1, 2);
        slot(web, 2, w.code);
        const bool rolled_part = w.code == 28 || w.code == 29;
        if (rolled_part) web.whole_lines = 4;
        std::vector<double> slots = w.mm;
        if (w.code == 31) {
            // tw2 and tf2 go to slots 15 and 16, on lines 17 and 18.
            slot(web, 15, slots[6] / 10);
            slot(web, 16, slots[7] / 10);
            web.second_tee = true;
            slots.resize(6);
        }
        int k = 3;
        for (double v : slots) slot(web, k++, rolled_part ? v : v / 10);
        web.multi_branch_stiffness = exchange::Whole(1);
        web.cross_stiffness = exchange::Whole(1);
        const auto walls = section(web);
        ASSERT_TRUE(walls) << w.name << ": " << status_line(folder_.path());
        check_walls(*walls, w.by_hand_mm, w.name);
    }
}

// A tube whose corners take most of its walls (100 x 100 x 2, r 40: flat parts of 20 mm): holes
// in the flat part are checked; a row into the corners, below the clear width of 96 mm but past
// what the section engine's wall keeps (its net area t (b - S) + dA would not be above 0), is
// refused too, naming the sum it must stay below.
TEST_F(HoleRows, TubeWithLargeCorners) {
    exchange::SectionFile web;
    web.whole_lines = 2;
    slot(web, 1, 2);
    slot(web, 2, 25);
    int k = 3;
    for (double v : {100.0, 100.0, 2.0, 40.0}) slot(web, k++, v / 10);
    web.multi_branch_stiffness = exchange::Whole(1);
    web.cross_stiffness = exchange::Whole(1);
    const auto walls = section(web);
    ASSERT_TRUE(walls);
    const double A = properties().A.value_or(0);
    const auto for_holes = exchange::walls_for_holes(walls->walls, A);
    ASSERT_EQ(for_holes.size(), 4u);
    EXPECT_NEAR(for_holes[0].clear_mm, 96, 1e-3);
    // Each wall's row is 100 mm long, the four together 4 * 100 * 2 = 800 mm2 against A: the
    // allowance dA = (A - 800) / 4 is negative, and S must stay below 100 + 10 dA / 0.2.
    const double limit = 100 + 10 * (A - 8.0) / 4 / 0.2;
    EXPECT_LT(limit, 96);
    EXPECT_GT(limit, 20);
    EXPECT_EQ(holes(1, 19), "0");
    EXPECT_EQ(holes(1, static_cast<int>(std::ceil(limit)))
                  .rfind("31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 1", 0),
              0u);
}

// The sections whose wall table does not show what bounds a row of holes: a round tube, whose one
// row of the table is zeros (its holes go round it: its mid-line circumference pi (D - t)), and the
// boxes of two rolled profiles with cover plates, whose plate walls the webs' lines cross without
// bounding them (the plate lies on the flanges: its own width b). Their webs and flange outstands
// take their clear widths between the faces of the walls they meet, as in every other section.
// The limit of a tube and of a plate as the net-section engine names it, no web's above its
// profile's h - 2 tf, the outstands' clear widths; a row in each wall 1 mm below what the engine
// holds it to, checked. The holes dialog holds a box's rows to the same limits, from the same
// files (exchange::cover_plates_of, walls_for_holes). A plate that runs past the outer flange tips
// has outstand walls of its own in the wall table, the last ones, which are part of the plate
// there.
struct Bounded {
    const char* name;
    int code;
    std::vector<double> slots;  // from slot 3: cm, or the catalogue family and record first
    int whole_lines;
    std::vector<double> by_hand_mm;
    size_t plate_outstands = 0;  // walls of the table after those by hand
};

TEST_F(HoleRows, RoundTubesAndCoverPlates) {
    // UPN 200 (Cnor family 1, record 9): h 200, bf 75, tw 8.5, tf 11.5; IPE 300 (DIPE family 3,
    // record 11): h 300, bf 150, tw 7.1, tf 10.7. Channel webs 200 - 2 * 11.5 = 177, channel flanges
    // 75 - 8.5 = 66.5, I webs 300 - 2 * 10.7 = 278.6, I flange outstands (150 - 7.1) / 2 = 71.45.
    const Bounded kSections[] = {
        // D 100 x 5: pi * 95; D 219 x 8: pi * 211.
        {"rura 100x5", 23, {10, 0.5}, 2, {298.45}},
        {"rura 219x8", 3, {21.9, 0.8}, 2, {662.88}},
        // Channels flanges inward 300 apart over the webs, plates 280 x 10: plates, webs, the four
        // flange outstands beyond the plates' edges.
        {"skcw", 33, {1, 9, 30, 28, 1}, 4, {280, 177, 177, 280, 66.5, 66.5, 66.5, 66.5}},
        {"skcw with welding stresses",
         13,
         {1, 9, 30, 28, 1},
         4,
         {280, 177, 177, 280, 66.5, 66.5, 66.5, 66.5}},
        // Plates 350 x 10 on channels 250 apart, wider than the box, whose wall table lays them
        // 250 - 2 * 8.5 = 233 mm across between the webs and 50 mm past the webs' backs as
        // outstands: the plate still takes its own 350 mm.
        {"skcw plates wider than the box",
         33,
         {1, 9, 25, 35, 1},
         4,
         {350, 177, 177, 350, 66.5, 66.5, 66.5, 66.5},
         4},
        // Plates 200 x 10 on channels 300 apart, narrower than the 260 mm the table lays between the
        // webs' fillets: their own 200 mm.
        {"skcw narrow plates", 13, {1, 9, 30, 20, 1}, 4, {200, 177, 177, 200, 66.5, 66.5, 66.5, 66.5}},
        // Channels back to back 26 mm apart, plates 268 x 11, wider than the pair (2 * 75 + 26 =
        // 176): plates and webs alone; the plates' outstands past the flange tips, (268 - 176) / 2
        // = 46 mm, are in the plates.
        {"skcz wide plates", 34, {1, 9, 2.6, 26.8, 1.1}, 4, {268, 177, 177, 268}, 4},
        // The same with plates 150 x 11, narrower than the pair: the four outer flange outstands.
        {"skcz narrow plates", 14, {1, 9, 2.6, 15, 1.1}, 4, {150, 177, 177, 150, 66.5, 66.5, 66.5, 66.5}},
        // 100 mm apart, plates 130 x 10, wider than the 100 mm the table lays between the webs'
        // backs: their own 130 mm.
        {"skcz plates past the webs", 34, {1, 9, 10, 13, 1}, 4, {130, 177, 177, 130, 66.5, 66.5, 66.5, 66.5}},
        // Two IPE 300 200 apart, plates 250 x 10: inner and outer flange outstands.
        {"skdw narrow plates",
         35,
         {3, 11, 20, 25, 1},
         4,
         {250, 278.6, 278.6, 250, 71.45, 71.45, 71.45, 71.45, 71.45, 71.45, 71.45, 71.45}},
        // Plates 400 x 10, wider than the pair (200 + 150): the inner flange outstands alone, the
        // plates' 25 mm past the outer tips in the plates.
        {"skdw wide plates",
         15,
         {3, 11, 20, 40, 1},
         4,
         {400, 278.6, 278.6, 400, 71.45, 71.45, 71.45, 71.45},
         4},
    };
    for (const Bounded& b : kSections) {
        SCOPED_TRACE(b.name);
        exchange::SectionFile web;
        web.whole_lines = b.whole_lines;
        slot(web, 1, 2);
        slot(web, 2, b.code);
        int k = 3;
        for (double v : b.slots) slot(web, k++, v);
        web.multi_branch_stiffness = exchange::Whole(1);
        web.cross_stiffness = exchange::Whole(1);
        const auto walls = section(web);
        ASSERT_TRUE(walls) << status_line(folder_.path());
        ASSERT_EQ(walls->walls.size(), b.by_hand_mm.size() + b.plate_outstands);
        const std::vector<double> clear = exchange::clear_widths_cm(walls->walls);
        const bool box = b.code % 20 != 3;
        std::vector<exchange::WallForHoles> dialog;
        if (box) {
            const auto plates = exchange::cover_plates_of(
                exchange::read_section_file(read(exchange::kSectionFile)), properties());
            ASSERT_TRUE(plates);
            dialog = exchange::walls_for_holes(walls->walls, properties().A.value_or(0), *plates);
            EXPECT_EQ(dialog.size(), b.by_hand_mm.size());
        }
        for (size_t w = 0; w < b.by_hand_mm.size(); ++w) {
            const int wall = static_cast<int>(w) + 1;
            const double limit = refused_limit_mm(wall);
            if (box) {  // the engine names its limit to 0.1 mm
                const exchange::WallForHoles& d = dialog.at(w);
                EXPECT_NEAR(std::min(d.clear_mm, d.b_mm + d.allowance_mm), limit, 0.051) << "wall " << wall;
            }
            if (wall == 1 || (box && wall == 4)) {  // the tube, the plates
                EXPECT_NEAR(limit, b.by_hand_mm[w], 0.051) << "wall " << wall;
            } else if (wall > 4) {  // the flange outstands
                EXPECT_NEAR(10 * clear[w], b.by_hand_mm[w], 0.02) << "wall " << wall;
            }
            // Where a row's net area runs out first (the fillets' and corners' area shared out
            // over all walls), below the width.
            EXPECT_LE(limit, b.by_hand_mm[w] + 0.051) << "wall " << wall;
            EXPECT_EQ(holes(wall, static_cast<int>(std::ceil(limit - 0.05)) - 1), "0") << "wall " << wall;
            EXPECT_TRUE(ratio_written()) << "wall " << wall;
        }
        // The rows of the plates' outstands are no walls of the net section but rows of their
        // plates: one that leaves no material in its plate is refused in the plate's name (1 the top,
        // 4 the bottom), a small one taken.
        for (size_t w = b.by_hand_mm.size(); w < walls->walls.size(); ++w) {
            const std::string plate = walls->walls[w].y1 > 0 ? "1" : "4";
            EXPECT_EQ(holes(static_cast<int>(w) + 1, 5000)
                          .rfind("31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE " + plate + " (POLKA)", 0),
                      0u)
                << "wall " << w + 1;
            EXPECT_EQ(holes(static_cast<int>(w) + 1, 1), "0") << "wall " << w + 1;
            EXPECT_TRUE(ratio_written()) << "wall " << w + 1;
        }
    }
}

// A round tube's holes take S t off its area: D 100 x 5, St3S, in compression (the net area
// carries the stress) N = -100 kN: A = pi (10^2 - 9^2) / 4 = 14.9226 cm2; S = 10 mm: An = 14.9226 -
// 1.0 * 0.5 = 14.4226 cm2, 100 / (14.4226 * 21.5) = 0.3225; S = 100 mm: An = 9.9226 cm2, 0.4687;
// without holes 0.3117. Left out (An = A), the holes would leave 0.312 every time. The ratio is
// written with three decimals: within 0.0006 of the hand value (half the file's last place and the
// hand value's rounding).
TEST_F(HoleRows, RoundTubeHolesTakeTheirAreaOff) {
    exchange::SectionFile web;
    web.whole_lines = 2;
    slot(web, 1, 2);
    slot(web, 2, 23);
    slot(web, 3, 10);
    slot(web, 4, 0.5);
    web.multi_branch_stiffness = exchange::Whole(1);
    web.cross_stiffness = exchange::Whole(1);
    ASSERT_TRUE(section(web));
    Forces f;
    f.N = -100;
    write_forces(folder_.path(), f);
    for (const auto& [S, ratio] : {std::pair{10, 0.3225}, {100, 0.4687}}) {
        EXPECT_EQ(holes(1, S), "0") << "S = " << S;
        const auto written = exchange::read_net_section_file(read(exchange::kNetSectionFile)).ratio;
        ASSERT_TRUE(written) << "S = " << S;
        EXPECT_NEAR(written->value, ratio, 0.0006) << "S = " << S;
    }
}

}  // namespace
}  // namespace kastrel_test
