#pragma once
// The factory dimension limits of the shipped qvsys.cfg: lines 10 to 29, each "minimum x 10,
// maximum" in mm, limit k (1 to 20) in mm at index k (index 0 unused).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kastrel_test {

struct Limit {
    double min_mm = 0, max_mm = 0;
};

inline std::vector<Limit> factory_limits() {
    std::ifstream in(std::string(SOURCE_ROOT) + "/data/program/qvsys.cfg", std::ios::binary);
    std::vector<Limit> limits(1);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (n < 10 || n > 29) continue;
        std::istringstream values(line);
        double min_x10 = 0, max_mm = 0;
        values >> min_x10 >> max_mm;
        limits.push_back({min_x10 / 10.0, max_mm});
    }
    return limits;
}

}  // namespace kastrel_test
