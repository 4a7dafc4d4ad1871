#include "engines/common/reference_walls.h"

namespace engines {

namespace {

constexpr int kBoxFamily = 3;  // rectangular tube or box

}  // namespace

bool has_reference_walls(int family, std::size_t wall_count) {
    if (family == kBoxFamily) return true;
    return wall_count >= 3 && wall_count <= 5;
}

std::vector<std::size_t> reference_walls(int family, const std::vector<Wall>& walls) {
    const std::size_t n = walls.size();
    if (!has_reference_walls(family, n)) return {};
    // A box holds its walls at its webs whatever outstands its flanges or cover plates have.
    if (family == kBoxFamily) {
        std::vector<std::size_t> webs;
        for (std::size_t i = 0; i < n; ++i)
            if (walls[i].role == 1.0) webs.push_back(i);
        return webs;
    }
    switch (n) {
        case 3:
            return {1};
        case 4:
            return {1, 2};
        default:
            return {2};
    }
}

}  // namespace engines
