/*
 * Presets the run's record from its parameters, and once a shape has filled the walls, trims them,
 * measures them and bounds their thickness.
 */
#include "engines/ferrad/section_record.h"

#include <algorithm>
#include <cmath>

namespace engines::ferrad {

SectionRecord make_record(const SectionParameters& params) {
    SectionRecord record;
    record.params = params;
    return record;
}

void finish_walls(SectionRecord& r) {
    // A flag outside 0 to kMaxWalls is clamped; with no walls left, tmax stays 0 and tmin 1000.
    const int count = std::clamp(r.state.flags(7), 0, kMaxWalls);
    r.state.walls.resize(static_cast<size_t>(count));
    double tmax = 0;
    double tmin = 1000;
    for (Wall& w : r.state.walls) {
        w.b = std::hypot(w.x1 - w.x2, w.y1 - w.y2);
        tmax = std::max(tmax, w.t);
        tmin = std::min(tmin, w.t);
    }
    r.state.properties.tmax = tmax;
    r.tmin = tmin;
}

}  // namespace engines::ferrad
