#include "engines/common/buckling_factor.h"

#include <algorithm>
#include <cmath>

namespace engines {

int effective_buckling_curve(const BucklingCurveSection& s) {
    int curve = std::clamp(s.curve, 1, 3);
    const bool welded_with_residual_stresses =
        s.section_kind == 2 && (s.shape_class == 2 || s.shape_class == 4);
    // A missing flange width (0 or less) raises nothing.
    const bool squat_rolled_i =
        s.section_kind == 1 && s.family == 1 && s.bf_cm > 0.0 && s.h_cm / s.bf_cm <= 1.2;
    if (welded_with_residual_stresses) ++curve;
    if (squat_rolled_i) ++curve;
    return std::min(curve, 3);
}

double Fi_wyboczenia(const BucklingCurveSection& section, double lambda_bar) {
    static constexpr double kExponent[] = {2.0, 1.6, 1.2};
    const double n = kExponent[effective_buckling_curve(section) - 1];
    return std::pow(1.0 + std::pow(std::max(lambda_bar, 0.0), 2.0 * n), -1.0 / n);
}

}  // namespace engines
