#pragma once
// Random members as an engineer enters them: a section of the catalogues or with dimensions inside
// the factory limits of qvsys.cfg, a steel grade of the grade table, forces of the section's shape
// group up to five times the section's resistance, and the data of the dialogs (buckling lengths,
// lateral-torsional buckling, end moments, holes), written in the layouts the design application
// writes (the exchange writers it uses). Deterministic: one seed gives the same members on every
// platform (the draws are made here from the standard's fixed engine, not by std's distributions,
// whose results the standard leaves open).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "exchange/section_file.h"
#include "support/locale.h"
#include "tests/support/dimension_limits.h"

namespace kastrel_test {

class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    // In [0, 1).
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    // A whole number in [low, high].
    int integer(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool chance(double p) { return unit() < p; }
    // A dimension in whole millimetres between low and high.
    double mm(double low, double high) {
        const double v = std::round(uniform(low, high));
        return v < low ? low : v > high ? high : v;
    }

private:
    std::mt19937_64 engine_;
};

// The number of profiles of a shipped catalogue (its lines after the two header lines).
inline int catalogue_rows(const std::string& file) {
    std::ifstream in(std::filesystem::path(std::string(SOURCE_ROOT) + "/data/catalogues") / file,
                     std::ios::binary);
    int lines = 0;
    std::string line;
    while (std::getline(in, line))
        if (line.find_first_not_of(" \r") != std::string::npos) ++lines;
    return lines - 2;
}

// A section as the design application hands it over: the slots of qvsys.web, the shape group
// that decides the forces it takes (the application's table of shape groups: 1 tees N Mx Vy,
// 2 angles N, 3 channels, tubes and crosses all but the point force, 4 I members of two or three
// branches N Mx My Vy, 5 two-channel members N Mx My Vx, 6 four-branch and tube members N Mx My,
// 7 I sections and boxes all with the point force), and what the net-section dialogs offer.
struct DrawnSection {
    std::string code;  // the section type code
    exchange::SectionFile web;
    int group = 7;
    bool pipe_steel = false;  // the steel list holds the pipe steels
    bool holes = false;       // the holes check is offered
    bool connection = false;  // the eccentric connection is offered
    bool multi_branch = false;
    // A member a frame-analysis program hands over, whose forces the main window does not all
    // offer but the engines check (a tee's My and Vx): every force but the point force is drawn.
    bool handed_over = false;
};

// Slot k of the section file.
inline void slot(exchange::SectionFile& web, int k, double value) {
    web.parameters.at(static_cast<size_t>(k)) = exchange::SlotNumber(value);
}

}  // namespace kastrel_test
