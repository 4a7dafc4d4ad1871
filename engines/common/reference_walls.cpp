#include "engines/common/reference_walls.h"

namespace engines {

namespace {

constexpr int kBoxFamily = 3;    // rectangular tube or box
constexpr int kCrossFamily = 6;  // cross

// The walls whose column `Wall::*field` equals `value`.
std::vector<std::size_t> walls_with(const std::vector<Wall>& walls, double Wall::*field, double value) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < walls.size(); ++i)
        if (walls[i].*field == value) found.push_back(i);
    return found;
}

}  // namespace

bool has_reference_walls(int family, std::size_t wall_count) {
    if (family == kBoxFamily) return true;
    if (wall_count >= 3 && wall_count <= 5) return true;
    return family == kCrossFamily && wall_count > 5;
}

std::vector<std::size_t> reference_walls(int family, const std::vector<Wall>& walls) {
    const std::size_t n = walls.size();
    if (!has_reference_walls(family, n)) return {};
    // A box holds its walls at its webs whatever outstands its flanges or cover plates have.
    if (family == kBoxFamily) return walls_with(walls, &Wall::role, 1.0);
    switch (n) {
        case 3:
            return {1};
        case 4:
            return {1, 2};
        case 5:
            return {2};
        default:
            return walls_with(walls, &Wall::kind, 1.0);
    }
}

}  // namespace engines
