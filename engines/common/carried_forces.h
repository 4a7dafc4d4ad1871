#pragma once
// Which bending moments and shear forces a member carries in the checks of its section, and how
// each engine takes a force it was given. Every force a member carries counts in the checks
// whatever its size: a ratio takes every moment it was given (a moment of 0.01 kNm is 8 % of the
// bending resistance of a tube 20 x 1.5 mm). A force the member does not carry is refused above
// 0.01 by the bending class engine; at or below 0.01 it is taken as none, so that no member is
// refused for the rounding remainder of a frame program's results.
#include "exchange/forces_file.h"

namespace engines {

// The moments and shear forces in the section's own axes (a channel's turned, x parallel to its
// web): all four for a section; none for a single angle, whose bending the program does not
// check; for a multi-branch member those of its arrangement: 1 to 4 all but Vx, 5 to 8 all but
// Vy, 9 to 11 and 25 to 28 the moments only, 12 to 24 (members of angles) none.
struct CarriedForces {
    bool Mx = true, My = true, Vy = true, Vx = true;
};

// `family` is flag 17 of qvsys.POP (5 an angle), `section_kind` and `arrangement` those of
// qvsys.web.
CarriedForces carried_forces(int family, int section_kind, int arrangement);

// The least force that counts [kN, kNm] and a force given above it in magnitude: the rule the
// design application judges the forces it sends by (exchange/forces_file.h).
using exchange::force_present;
using exchange::kNoForce;

// A point force on the web (qvsys.siw line 6) acts when it is above 0.01 kN, by the rule the design
// application marks it by (exchange/forces_file.h).
using exchange::point_force_present;

// The force as the checks take it: as given where the member carries it, else 0 when it is 0.01
// or less in magnitude (and as given above, where it is refused).
inline double taken_force(double force, bool carried) {
    return carried || force_present(force) ? force : 0.0;
}

}  // namespace engines
