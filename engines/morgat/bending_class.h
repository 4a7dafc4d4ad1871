#pragma once
// Section class in bending and shear (PN-90/B-03200, table 6 with the stress distribution of
// each wall, and the web slenderness limits in shear). Pure computation: the effective moments,
// the force combinations the check does not cover, and the classes of both axes. The run
// (morgat.h) reads the files and rewrites qvsys.kla.
#include <optional>
#include <string>
#include <vector>

#include "engines/common/carried_forces.h"
#include "engines/common/section_files.h"

namespace engines::morgat {

// Forces of the section in its own axes (kN, kNm).
struct Loads {
    double Mx = 0.0, My = 0.0, Vy = 0.0, Vx = 0.0;
};

// The moments with the shift (ex, ey) of the effective section under N (kN, cm), in the
// section's own axes: Mx + N ex / 100 and My + N ey / 100 (ex is the shift across the x axis, so
// the axial force acting at the gross centroid bends the effective section about x by N ex). A
// moment smaller in magnitude than the applied one is replaced by the applied one.
Loads shifted_moments(double N, const Loads& applied, double ex, double ey);

// A channel's loads in the axes of the section (x parallel to the web): Mx' = -My, My' = Mx,
// Vy' = -Vx, Vx' = Vy. A channel's shift is applied after this turn, as for every other section:
// shifting the member's My by N ex before the turn would bend the effective section the wrong
// way (the flange tips that lost area would come out in tension).
Loads turned_to_channel_axes(const Loads& loads);

// The loads as the checks take them (`taken_force`): those the member carries as given, whatever
// their size; the others at or below 0.01 in magnitude as none.
Loads taken_loads(const Loads& loads, const CarriedForces& carried);

// The force combinations the check refuses, as their status text; nothing when accepted: a
// moment or shear force the member does not carry (`carried_forces`) above 0.01 in magnitude, a
// point force on a shape that takes none. `family` is flag 17, `section_kind` and `arrangement`
// those of qvsys.web.
std::optional<std::string> refusal(int family, int section_kind, int arrangement, const Loads& loads,
                                   double P_kN);

// Limits of a wall in bending (class 1/2, 2/3, 3/4 boundaries of b / t) from its compressed
// share α, stress ratio ψ, rib ratio r and kind k (1 internal, 2 outstand, 3 wall of a closed
// shape with welding stresses); `free_end_less_compressed` is the outstand's case A (the
// supported end is the more compressed one).
struct WallLimits {
    double l1, l2, l3;
};
WallLimits bending_wall_limits(int k, double alpha, double psi, double r, bool free_end_less_compressed,
                               double eps);

struct Classes {
    int section = 1;
    int compression = 1;
    int web = 1;  // the web (bending about x) in compression
    int bending_x = 1;
    int bending_y = 1;
    int shear_y = 1;  // the web in shear by Vy: 1 no shear, 3 stable, 4 unstable
    int shear_x = 1;
};

struct BendingClassInput {
    Classes classes;  // lines 1 to 3 as read
    Loads loads;      // effective moments and shear forces, in the section's axes, as taken
    double N_kN = 0.0;
    double P_kN = 0.0;
    int shape_class = 1;  // flag 3
    int symmetry = 1;     // flag 4 (0 round tube)
    int flag12 = 0, flag14 = 0, flag15 = 0;
    int section_kind = 1;
    int arrangement = 0;
    double tx = 0, hx = 0, ty = 0, hy = 0;  // cm: the walls that carry Vy (tx, hx) and Vx
    std::vector<Wall> walls;
    double D_cm = 0.0, t_cm = 0.0;  // round tube
    double fd_MPa = 215.0;
    double rib_spacing_mm = 0.0;  // qvsys.zeb line 2
};

struct BendingClassResult {
    Classes classes;
    std::optional<std::string> failure;
    bool keep_file = true;  // the class file is written with the failure
};

// Shear limit of the web (h / t) for one axis (1 x, 2 y). A shape whose flags 14 and 15 name
// none of the cases takes 70 ε, the limit of an internal web wall.
double shear_limit(int flag14, int flag15, int axis, double eps);

BendingClassResult classify_bending(const BendingClassInput& input);

}  // namespace engines::morgat
