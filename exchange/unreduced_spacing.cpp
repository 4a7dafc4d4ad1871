/*
 * Decides whether a lateral-support case has an unreduced spacing limit, computes that limit in
 * cm, and tests a spacing given in mm against it.
 */
#include "exchange/unreduced_spacing.h"

#include <cmath>

namespace exchange {

namespace {

// WSKprzyp of the cantilever.
constexpr int kCantileverBracing = 1;

}  // namespace

bool has_unreduced_spacing(LateralSupportShape shape, int bracing) {
    return shape == LateralSupportShape::multi_branch || bracing != kCantileverBracing;
}

double unreduced_spacing_cm(LateralSupportShape shape, double b0_cm, double fd_MPa) {
    const double k = shape == LateralSupportShape::multi_branch ? 50.0 : 100.0;
    // For a closed section with b0 10 cm and fd 215 MPa, the limit is 100·10·1 = 1000 cm.
    return k * b0_cm * std::sqrt(215.0 / fd_MPa);
}

bool within_unreduced_spacing(double l1_mm, double l1_max_cm) { return l1_mm / 10.0 <= l1_max_cm; }

}  // namespace exchange
