#pragma once
// Local stability of the walls of a section in bending about one axis (PN-90/B-03200
// p. 4.2.2 with the effective widths of supercritical walls): the effective section of a
// class-4 section (iterating the shift of the neutral axis in the limited supercritical state),
// the web's share of the moment and its resistance, the web under a point force and in shear.
// Pure computation; the run (varnok.h) reads the files and writes qvsys.STM.
#include <optional>
#include <string>
#include <vector>

#include "engines/common/section_files.h"

namespace engines::varnok {

// The nine values of one bending axis in qvsys.STM (lines 6 to 14 for x, 15 to 23 for y).
// The web's values are not computed (empty) for a section without a web for the axis.
struct AxisValues {
    double psiG = 1.0;                    // reduction of the bending resistance
    std::optional<double> Ave;            // shear area left to the web [cm2]
    std::optional<double> Mw;             // moment share of the web [kNm]
    std::optional<double> MRw;            // resistance of the web [kNm]
    double Wc = 0.0;                      // effective modulus on the compressed side [cm3]
    double Wte = 0.0;                     // ... on the tension side
    std::optional<double> Jwe;            // effective second moment of the web [cm4]
    double Je = 0.0;                      // effective second moment of the section
    std::optional<double> fipminw = 1.0;  // smallest factor of a web under the point force
};

// What one axis needs of the section and the forces, all in the section's own axes.
struct BentWallsInput {
    int shape_class = 1;             // flag 3
    int supercritical_admitted = 1;  // flag 8
    int family = 1;                  // flag 17 (2 channel, 3 tube or box, 6 cross)
    int section_kind = 1;            // qvsys.web (3 multi-branch)
    std::vector<Wall> walls;
    double N_kN = 0.0, P_kN = 0.0;
    double Myt_kNm = 0.0;            // the other axis' moment (axial force in the web of a box)
    double psi = 1.0, Ae_cm2 = 0.0;  // carried from the compressed-wall check
    // Section properties (cm units). The web's shear area and second moment of an axis are not
    // computed (empty) for a section without a web for it (an angle).
    double A = 0, Ix = 0, Wx = 0, Wxmax = 0, Iy = 0, Wy = 0;
    std::optional<double> Avx, Avy, Ixw, Iyw;
    double tx = 0, deltayscw = 0, box = 0;
    double fd_MPa = 215.0;
    double rib_spacing_mm = 0.0;
};

// One axis: 1 x (moment Mxt, shear Vy), 2 y (moment Myt, shear Vx).
struct AxisLoad {
    int axis = 1;
    double sign = 1.0;      // +1 when the moment is positive
    double M_kNm = 0.0;     // magnitude of the moment
    double V_kN = 0.0;      // the shear force of the axis
    int bending_class = 1;  // class in bending about the axis
    int shear_class = 1;    // class of the web in shear by V
};

struct AxisResult {
    AxisValues values;
    int state = 1;  // the stability state after this axis
    std::optional<std::string> failure;
};

// The state of a section with the chosen state `state`: the critical state for a multi-branch
// section, a shape that admits no supercritical walls, and a limited supercritical state
// without point force on a section without reference walls (engines/common/reference_walls.h;
// the critical state is always admissible).
int state_used(const BentWallsInput& input, int state);

// `Stat_miejscowa_zginanie` of one axis with the state carried so far. In the limited
// supercritical state of a class-4 axis the shift of the neutral axis is iterated until the
// effective modulus Wce changes by at most 0.5 % in a pass; one that has not settled after 30
// passes fails with status 32 rather than giving its last pass.
AxisResult Stat_miejscowa_zginanie(const BentWallsInput& input, const AxisLoad& load, int state);

// Status of a shear force on a section without a shear area for it.
std::string no_shear_area_text(int axis);

}  // namespace engines::varnok
