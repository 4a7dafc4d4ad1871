#include "engines/common/carried_forces.h"

namespace engines {

namespace {

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

CarriedForces carried_forces(int family, int section_kind, int arrangement) {
    if (section_kind != 3) {
        if (family == 5) return {false, false, false, false};
        return {};
    }
    if (in_range(arrangement, 1, 4)) return {true, true, true, false};
    if (in_range(arrangement, 5, 8)) return {true, true, false, true};
    if (in_range(arrangement, 9, 11) || in_range(arrangement, 25, 28)) return {true, true, false, false};
    return {false, false, false, false};
}

}  // namespace engines
