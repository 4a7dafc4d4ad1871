#pragma once
// The bending moment that a compressed class 4 section carries when its effective centroid is
// shifted from the gross one (PN-90/B-03200, the effective section in the limited supercritical
// state): the axial force, still acting at the gross centroid, bends the effective section by
// N e. One rule for every shape, applied in the section's own axes (a channel's member forces
// are turned into them first), by each engine that takes the moments.
#include <cmath>

namespace engines {

// M + N e / 100 [kNm] for the moment M [kNm] about a section axis, the axial force N [kN]
// (negative in compression) and the shift e [cm] across that axis; the applied M where it is
// the larger in magnitude.
inline double shifted_moment(double M_kNm, double N_kN, double e_cm) {
    const double shifted = M_kNm + N_kN * e_cm / 100.0;
    return std::fabs(M_kNm) > std::fabs(shifted) ? M_kNm : shifted;
}

}  // namespace engines
