#pragma once
// Steps of the resistance computation that stand alone: the branches of a multi-branch member
// and the web under a point force. Used by `Oblicz_nosnosci` and tested on their own.
#include <optional>
#include <string>

#include "engines/pirvex/resistance.h"

namespace engines::pirvex {

// `Smuklosc_galezi`: the branch slenderness between battens or lacing nodes and the branch
// factor ψ1 = min(φ1, ψ); a failure when a compressed branch is too slender.
struct BranchResult {
    double psi1 = 1;
    std::optional<std::string> failure;
};
BranchResult Smuklosc_galezi(const ResistanceInput& in);

// What the point-force step needs of the bending step: MRx and MRy and the α that gave them.
struct BendingResult {
    double MRx = 1e-10, alpha_x = 1;
    double MRy = 1e-6, alpha_y = 1;
};

// The classes in bending about x, of the web in compression and of the web in shear by Vy are
// all below 4: the point-force resistance then includes ηc.
inline bool point_force_classes_below_4(const ResistanceInput& in) {
    return in.class_bending_x < 4 && in.class_web_compression < 4 && in.class_shear_y < 4;
}

// `Sila_skupiona`: Prc (with ηc when the classes are below 4) and h1min of a moving load with
// ribs; a failure for a section that may not take the force.
struct PointForceResult {
    bool eta_applied = false;
    double Prc = 0;
    std::optional<double> h1min_cm;
    std::optional<std::string> failure;
};
PointForceResult Sila_skupiona(const ResistanceInput& in, const BendingResult& bending);

// The number text of the branch slenderness in its exponent form (" 1.50000000000000E+0002").
std::string exponent_text(double value);

}  // namespace engines::pirvex
