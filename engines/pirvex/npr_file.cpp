#include "engines/pirvex/npr_file.h"

#include <cmath>

#include "engines/common/carried_forces.h"
#include "engines/common/result_file.h"

namespace engines::pirvex {

namespace {

std::optional<exchange::Real> computed(double v) {
    if (not_computed(v)) return std::nullopt;
    return v;
}

// V/VRN of formula (56); not computed where VRN was not (a member whose branches take no shear
// about that axis), never the near-zero quotient of the marker.
double shear_ratio(double V, double VRN) { return not_computed(VRN) ? kNotComputed : std::fabs(V) / VRN; }

}  // namespace

exchange::ResistanceFile npr_record(const Resistances& r, const NprContext& c) {
    exchange::ResistanceFile file;
    const Forces& F = c.forces;
    file.utilisation = r.utilisation;
    if (force_present(F.N)) file.NR_kN = r.NR;
    // The lines of each axis its forces load, whatever their size.
    if (F.Mx != 0.0 || F.Vy != 0.0) {
        file.x = {r.MRx, r.MRVx, r.VRy, r.VRyN, shear_ratio(F.Vy, r.VRyN)};
        file.x->compressed = r.MRx_compressed;
    }
    if (F.My != 0.0 || F.Vx != 0.0) file.y = {r.MRy, r.MRVy, r.VRx, r.VRxN, shear_ratio(F.Vx, r.VRxN)};
    file.web24x = computed(r.web24x);
    file.web24y = computed(r.web24y);
    if (c.multi_branch) file.multi_branch = exchange::MultiBranchResistance{r.NRwielog, r.psi1};
    if (point_force_present(F.P)) {
        exchange::PointForceResistance p;
        p.eta_applied = r.eta_applied;
        p.Prc_kN = r.Prc;
        p.ratio = F.P / r.Prc;
        // Two thirds of h1min, in mm.
        if (c.moving_with_ribs && r.h1min_cm) p.h1min_mm = exchange::Real(*r.h1min_cm * 20.0 / 3.0);
        file.point_force = p;
    }
    return file;
}

}  // namespace engines::pirvex
