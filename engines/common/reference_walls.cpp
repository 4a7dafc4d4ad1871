#include "engines/common/reference_walls.h"

namespace engines {

namespace {

constexpr int kBoxFamily = 3;  // rectangular tube or box

}  // namespace

std::vector<std::size_t> reference_walls(int family, const std::vector<Wall>& walls) {
    const std::size_t n = walls.size();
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
        case 5:
            return {2};
        default:
            return {};
    }
}

}  // namespace engines
