#pragma once
// The largest spacing of lateral supports l1 max within which a closed section or a multi-branch
// member takes no reduction for lateral-torsional buckling (PN-90/B-03200, (41)): k·b0·√(215/fd),
// with b0 the section's width across the bending plane, k 100 for a closed section that is no
// cantilever and 50 for a multi-branch member whatever its case; a closed cantilever has none.
//
// The one rule of the system for it: Zelmor takes no reduction within it, and the lateral-torsional
// buckling wizard asks no detail of a member within it ("Nie zachodzi zwichrzenie"), so that the
// wizard never skips what the engine computes nor asks what the engine does not take.

namespace exchange {

enum class LateralSupportShape {
    closed_section,
    multi_branch,
};

// Whether the shape has the limit in the bracing case (WSKprzyp of qvsys.bel; 1 the cantilever).
bool has_unreduced_spacing(LateralSupportShape shape, int bracing);

// l1 max [cm] for b0 [cm, as qvsys.par holds it] and fd [MPa].
double unreduced_spacing_cm(LateralSupportShape shape, double b0_cm, double fd_MPa);

// Whether the spacing of lateral supports l1 [mm, as qvsys.bel holds it] lies within l1 max [cm].
bool within_unreduced_spacing(double l1_mm, double l1_max_cm);

}  // namespace exchange
