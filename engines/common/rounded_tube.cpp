/*
 * Sums the mid-line second moment of a rounded-corner tube from its straight walls, corner arcs
 * and the arcs' own term.
 */
#include "engines/common/rounded_tube.h"

namespace engines {

double rounded_tube_second_moment(double t, double a, double b, double c, double R) {
    const double web = a * a * a / 12.0;
    const double flange_arm = a / 2.0 + R;
    const double corner_arm = a / 2.0 + 0.637 * R;
    return 2.0 * t *
           (web + b * flange_arm * flange_arm + 2.0 * c * corner_arm * corner_arm + 0.149 * R * R * R);
}

}  // namespace engines
