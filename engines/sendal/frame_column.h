#pragma once
// Buckling-length factor mu of a frame column from the stiffness of the beams at its ends
// (PN-90/B-03200, annex 1, sway and non-sway frames). Pure computation.
#include <optional>
#include <vector>

namespace engines::sendal {

// One beam at an end of the column: length [mm], second moment of area [cm4] and the support
// of its far end (1 or 2).
struct FrameBeam {
    double length_mm = 0.0;
    double I_cm4 = 0.0;
    int far_end = 1;
};

// The buckling data of one axis as the design application writes it (nine lines of qvsys.slu).
struct AxisBlock {
    int frame_type = 0;  // 0 no frame column, 1 sway frame, 2 non-sway frame
    int lower_end = 0;   // 0 beams listed, 1 pinned base, 2 fixed base
    std::vector<FrameBeam> upper, lower;
    double mu = 1.0;
    double length_mm = 0.0;
};

// Distribution factor k = Kc / (Kc + Kb), at least 0.3; empty when undefined (no stiffness).
std::optional<double> distribution_factor(double Kc, double Kb);

// mu of a frame column of type 1 (sway) or 2 (non-sway) from the factors of its two ends.
double frame_mu(int frame_type, double k1, double k2);

// `Mi_ramy`: mu of the column of the block, whose second moment about the axis is I [cm4] and
// whose length is the block's; empty when the stiffnesses give no defined value.
std::optional<double> frame_column_mu(const AxisBlock& block, double I_cm4);

}  // namespace engines::sendal
