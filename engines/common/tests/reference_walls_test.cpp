// The reference walls of the limited supercritical state: a box's webs whatever its wall count, the
// web of a channel or an I, none for other tables (a cross of I sections among them).
#include "engines/common/reference_walls.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace engines {
namespace {

// A wall table of the given (kind, role) pairs; the geometry plays no part in the choice.
std::vector<Wall> table(std::initializer_list<std::pair<int, int>> walls) {
    std::vector<Wall> t;
    for (const auto& [kind, role] : walls) t.push_back(make_wall(0, 0, 0, 1, 1, kind, role));
    return t;
}

struct Case {
    const char* name;
    int family;
    std::vector<Wall> walls;
    std::vector<std::size_t> reference;  // from 0
};

TEST(ReferenceWalls, BoxesByTheirWebsOthersByTheirShape) {
    const auto box4 = table({{1, 2}, {1, 1}, {1, 1}, {1, 2}});
    const auto outstands = table({{2, 0}, {2, 0}, {2, 0}, {2, 0}});
    auto box8 = box4;
    box8.insert(box8.end(), outstands.begin(), outstands.end());
    auto box12 = box8;
    box12.insert(box12.end(), outstands.begin(), outstands.end());
    // A table that lays the webs first: the webs are found by their role, not by their place.
    const auto touching = table({{1, 1}, {1, 1}, {2, 0}, {2, 0}, {2, 0}, {2, 0}});
    // A cross of I sections: flange outstands and the halves of its two webs (walls 3, 6, 9, 12).
    const auto cross = table(
        {{2, 0}, {2, 0}, {1, 1}, {2, 0}, {2, 0}, {1, 2}, {2, 0}, {2, 0}, {1, 2}, {2, 0}, {2, 0}, {1, 1}});
    const Case cases[] = {
        {"box of four walls", 3, box4, {1, 2}},
        {"box with flange or plate outstands", 3, box8, {1, 2}},
        {"box of two I sections", 3, box12, {1, 2}},
        {"box whose webs come first", 3, touching, {0, 1}},
        {"box whose table names no web", 3, table({{1, 2}, {1, 0}, {1, 0}, {1, 2}, {2, 0}, {2, 0}}), {}},
        {"channel", 2, table({{2, 0}, {1, 2}, {2, 0}}), {1}},
        {"I section", 1, table({{2, 0}, {2, 0}, {1, 1}, {2, 0}, {2, 0}}), {2}},
        {"cross of I sections", 6, cross, {}},
        {"I section of eight walls", 1, box8, {}},
        {"angle", 5, table({{2, 0}, {2, 0}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reference_walls(c.family, c.walls), c.reference);
    }
}

}  // namespace
}  // namespace engines
