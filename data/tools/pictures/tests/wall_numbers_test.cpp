// The wall numberings against the engines' wall tables: for every section type that shows a
// numbering picture, the engines number its walls in the places the picture shows them (each
// rolled family from its first catalogue row, each welded or built-up code from a section of its
// own), so that holes typed for wall n weaken the wall the net-section engine takes as wall n.
#include "data/tools/pictures/wall_numbers.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <cmath>
#include <map>

#include "engines/common/rolled_sections.h"
#include "engines/ferrad/shapes.h"

namespace {

using pictures::WallFamily;

const std::filesystem::path kCatalogues = std::filesystem::path(SOURCE_ROOT) / "data" / "catalogues";

// Where a wall lies against the middle of all walls: on which side it stands across (-1 left,
// +1 right, 0 over the middle) and up (-1 below, +1 above), and whether it runs up. A wall
// stands on a side when neither end passes the middle and its own middle is clear of it.
struct Place {
    int across, up;
    bool upright;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "(" << p.across << ", " << p.up << (p.upright ? ", upright)" : ", lying)");
}

std::vector<Place> places(const std::vector<QLineF>& walls) {
    QRectF extent;
    for (const QLineF& w : walls) extent = extent.united(QRectF(w.p1(), w.p2()).normalized());
    const double tolerance = 0.02 * std::max(extent.width(), extent.height());
    const auto side = [&](double a, double b, double middle) {
        const double mid = (a + b) / 2;
        if (std::min(a, b) >= middle - tolerance && mid > middle + tolerance) return 1;
        if (std::max(a, b) <= middle + tolerance && mid < middle - tolerance) return -1;
        return 0;
    };
    std::vector<Place> v;
    for (const QLineF& w : walls) {
        v.push_back({side(w.x1(), w.x2(), extent.center().x()), side(w.y1(), w.y2(), extent.center().y()),
                     std::fabs(w.dy()) > std::fabs(w.dx())});
    }
    return v;
}

std::vector<Place> picture_places(WallFamily family) {
    return places(pictures::numbered_section(family).walls);
}

// Every family of a profile group, from the first row of its shipped catalogue.
void expect_rolled_group_like_picture(int group, WallFamily family, bool channel) {
    const std::vector<Place> expected = picture_places(family);
    int families = 0;
    for (int f = 1; engines::find_catalogue_family(group, f); ++f, ++families) {
        engines::EngineRun run(kCatalogues, engines::Engine::Ferrad);
        engines::SectionState s;
        ASSERT_TRUE(engines::rolled_section(run, group, f, 1, s)) << run.status().status;
        EXPECT_EQ(places(pictures::walls_in_drawing_axes(s.walls, channel)), expected)
            << "group " << group << " family " << f;
    }
    EXPECT_GT(families, 0);
}

TEST(WallNumbers, RolledISectionsChannelsAndTeesAreNumberedAsTheirPictures) {
    expect_rolled_group_like_picture(1, WallFamily::i_section, false);
    expect_rolled_group_like_picture(2, WallFamily::channel, true);
    expect_rolled_group_like_picture(3, WallFamily::tee, false);
}

engines::ferrad::SectionParameters section(int code, std::map<std::string, double> cm) {
    engines::ferrad::SectionParameters p;
    p.kind = engines::ferrad::kBuiltUp;
    p.welded_code = code;
    p.h = cm["h"], p.bf = cm["bf"], p.tf = cm["tf"], p.tw = cm["tw"], p.b = cm["b"], p.hf = cm["hf"];
    p.bf2 = cm["bf2"], p.tf2 = cm["tf2"], p.tw2 = cm["tw2"], p.r = cm["r"];
    p.rolled_family = static_cast<int>(cm["group"]);
    p.catalogue_family = static_cast<int>(cm["family"]);
    p.record = static_cast<std::int64_t>(cm["record"]);
    return p;
}

TEST(WallNumbers, WeldedAndBuiltUpSectionsAreNumberedAsTheirPictures) {
    struct Case {
        const char* code;
        WallFamily family;
        engines::ferrad::SectionParameters params;
        bool channel;
    };
    const Case cases[] = {
        {"dtss", WallFamily::i_section, section(21, {{"h", 50}, {"bf", 25}, {"tf", 1.6}, {"tw", 1}}), false},
        {"dtsn", WallFamily::i_section,
         section(22, {{"h", 50}, {"bf", 30}, {"tf", 2}, {"tw", 1}, {"bf2", 20}, {"tf2", 1.5}}), false},
        {"cspw", WallFamily::channel, section(36, {{"h", 30}, {"bf", 10}, {"tf", 1.2}, {"tw", 0.8}}), true},
        {"teos", WallFamily::tee, section(26, {{"h", 25}, {"bf", 20}, {"tf", 1.6}, {"tw", 1}}), false},
        {"krz1", WallFamily::plate_cross, section(24, {{"h", 30}, {"tw", 2}}), false},
        {"krz2", WallFamily::plate_cross, section(32, {{"h", 30}, {"tw", 2}, {"b", 20}, {"tf", 1.6}}), false},
        {"rurp", WallFamily::box, section(25, {{"h", 30}, {"bf", 20}, {"tf", 1}, {"r", 1}}), false},
        {"skrz", WallFamily::box, section(27, {{"h", 40}, {"bf", 30}, {"tf", 1.6}, {"b", 24}, {"tw", 1}}),
         false},
        {"sksc", WallFamily::box, section(28, {{"group", 2}, {"family", 1}, {"record", 5}}), false},
        {"krtw", WallFamily::i_cross, section(29, {{"group", 1}, {"family", 3}, {"record", 5}}), false},
        {"krts", WallFamily::i_cross, section(30, {{"h", 40}, {"bf", 20}, {"tf", 1.6}, {"tw", 1}}), false},
        {"krt2", WallFamily::i_cross,
         section(31, {{"h", 40},
                      {"bf", 20},
                      {"tf", 1.6},
                      {"tw", 1},
                      {"b", 30},
                      {"hf", 15},
                      {"tf2", 1.2},
                      {"tw2", 0.8}}),
         false},
    };
    for (const Case& c : cases) {
        engines::EngineRun run(kCatalogues, engines::Engine::Ferrad);
        engines::ferrad::SectionRecord record = engines::ferrad::make_record(c.params);
        ASSERT_TRUE(engines::ferrad::compute_section(run, record)) << c.code << ": " << run.status().status;
        EXPECT_EQ(places(pictures::walls_in_drawing_axes(record.state.walls, c.channel)),
                  picture_places(c.family))
            << c.code;
    }
}

TEST(WallNumbers, EveryCodeOfTheHolesCheckHasItsPictureAndEveryPictureItsWalls) {
    // The wall counts of the holes dialog's table.
    const std::map<WallFamily, std::size_t> walls = {{WallFamily::i_section, 5},   {WallFamily::channel, 3},
                                                     {WallFamily::angle, 2},       {WallFamily::tee, 3},
                                                     {WallFamily::plate_cross, 4}, {WallFamily::box, 4},
                                                     {WallFamily::i_cross, 12}};
    std::size_t codes = 0;
    for (const auto& f : pictures::wall_families()) {
        EXPECT_EQ(pictures::numbered_section(f.family).walls.size(), walls.at(f.family)) << f.suffix;
        codes += f.codes.size();
    }
    EXPECT_EQ(codes, 19u + 6 + 4 + 6 + 2 + 3 + 3);
}

// The angle picture puts wall 1 on the upright, longer leg: the engines take the leg of the
// catalogue's first column as wall 1, which is the longer leg in every row of the unequal angles.
TEST(WallNumbers, TheFirstWallOfEveryUnequalAngleIsItsLongerLeg) {
    int rows = 0;
    for (std::int64_t record = 1;; ++record, ++rows) {
        engines::EngineRun run(kCatalogues, engines::Engine::Ferrad);
        engines::SectionState s;
        if (!engines::rolled_section(run, 4, 2, record, s)) break;
        ASSERT_EQ(s.walls.size(), 2u);
        const auto length = [](const engines::Wall& w) { return std::hypot(w.x2 - w.x1, w.y2 - w.y1); };
        EXPECT_GE(length(s.walls[0]), length(s.walls[1])) << s.title;
    }
    EXPECT_GE(rows, 30);
    const auto legs = pictures::numbered_section(WallFamily::angle).walls;
    EXPECT_GT(std::fabs(legs[0].dy()), std::fabs(legs[0].dx())) << "wall 1 upright";
    EXPECT_GT(legs[0].length(), legs[1].length());
}

}  // namespace
