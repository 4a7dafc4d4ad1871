#pragma once
// St-Venant torsion constant of a solid section outline, solved numerically (dimensions mm).
//
// Prandtl's stress function phi: laplacian(phi) = -2 inside the outline, phi = 0 on it, and
// IT = 2 * integral of phi over the section. Five-point finite differences in finite-volume
// form on a rectangular grid whose lines pass through the outline's straight faces parallel to
// the axes (flange faces and tips, web faces), so that most of the boundary lies on grid lines.
// Where the outline cuts a grid arm between lines (fillets, toe radii, sloped faces) the arm
// ends at the boundary and phi is extrapolated linearly to zero there; the scheme stays
// symmetric and second order. Conjugate gradients with a diagonal preconditioner solve it on
// two grids, the second halving every cell of the first, and Richardson extrapolation of the
// two results removes the leading (square of the cell) error.
//
// Everything is deterministic: the same outline gives the same bits on every run.
#include <optional>

#include "data/tools/sections/section_outline.h"

namespace data_tools {

// Mirror symmetry of the outline that the solver may use: with `about_y_axis` only x >= 0 is
// solved (the outline must be symmetric about x = 0), with `about_x_axis` only y >= 0.
struct TorsionSymmetry {
    bool about_y_axis = false;
    bool about_x_axis = false;
};

struct SaintVenantTorsion {
    double IT_mm4 = 0;       // extrapolated from the two grids
    double coarse_mm4 = 0;   // the coarse grid's value
    double fine_mm4 = 0;     // the fine grid's value
    bool converged = false;  // false: no usable result (the values are not to be used)
};

// `cell_mm` is the coarse grid's largest cell; the thinnest wall should span 6 or more.
// Not converged: an outline of no area or with a coordinate that is no number, a cell that is
// not positive, a grid with no node inside the outline or of more than two million nodes, or
// an iteration stopped at its limit.
SaintVenantTorsion saint_venant_torsion(const Outline& outline, double cell_mm,
                                        TorsionSymmetry symmetry = {});

// The torsion constant [mm4] of the exact outline of a rolled section (section_outline.h),
// solved on its symmetric part with six coarse cells across the thinnest wall (web, stem or a
// flange at its tip); empty if the iteration did not converge.
std::optional<double> i_section_exact_torsion_mm4(const FlangedDims& d);
std::optional<double> channel_exact_torsion_mm4(const FlangedDims& d);
std::optional<double> tee_bar_exact_torsion_mm4(const TeeDims& d);

}  // namespace data_tools
