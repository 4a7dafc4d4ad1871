#include "engines/sendal/frame_column.h"

#include <algorithm>
#include <cmath>

namespace engines::sendal {

namespace {

// Stiffness I / l of a member in cm4 per cm, the length given in mm.
double stiffness(double I_cm4, double length_mm) { return I_cm4 / (length_mm / 1000.0 * 100.0); }

// Beam stiffness at one end: each beam weighted by the support of its far end, with the
// weights of the frame type (sway frames 0.5 and 1.0, non-sway frames 1.5 and 2.0).
double beams_stiffness(int frame_type, const std::vector<FrameBeam>& beams) {
    double Kb = 0.0;
    for (const auto& b : beams) {
        const double c = frame_type == 1 ? (b.far_end == 1 ? 0.5 : 1.0) : (b.far_end == 1 ? 1.5 : 2.0);
        Kb += c * stiffness(b.I_cm4, b.length_mm);
    }
    return Kb;
}

}  // namespace

std::optional<double> distribution_factor(double Kc, double Kb) {
    const double k = Kc / (Kc + Kb);
    if (!std::isfinite(k)) return std::nullopt;
    return std::max(k, 0.3);
}

double frame_mu(int frame_type, double k1, double k2) {
    const double s = k1 + k2;
    if (frame_type == 1) return std::sqrt((1.0 - 0.2 * s - 0.12 * k1 * k2) / (1.0 - 0.8 * s + 0.6 * k1 * k2));
    return 0.055 * s * s + 0.14 * s + 0.5;
}

std::optional<double> frame_column_mu(const AxisBlock& block, double I_cm4) {
    const double Kc = stiffness(I_cm4, block.length_mm);
    const double Kb_upper = beams_stiffness(block.frame_type, block.upper);
    double Kb_lower = 0.0;
    switch (block.lower_end) {
        case 0:
            Kb_lower = beams_stiffness(block.frame_type, block.lower);
            break;
        case 1:
            Kb_lower = 0.1 * Kc;
            break;
        default:
            Kb_lower = Kc;
            break;
    }
    const auto k1 = distribution_factor(Kc, Kb_upper);
    const auto k2 = distribution_factor(Kc, Kb_lower);
    if (!k1 || !k2) return std::nullopt;
    const double mu = frame_mu(block.frame_type, *k1, *k2);
    if (!std::isfinite(mu)) return std::nullopt;
    return mu;
}

}  // namespace engines::sendal
