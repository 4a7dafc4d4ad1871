#pragma once
// Factors of one flat wall under a stress gradient (PN-90/B-03200 p. 4.2.2 with table 9 for the
// slenderness coefficient): stress ratio and relative slenderness, the critical and the
// supercritical reduction factors, the effective parts of a supercritical wall and the shear
// slenderness of a web panel. Pure functions used by the bent-wall computation.
#include "engines/common/section_files.h"

namespace engines::varnok {

// Ordinates of a wall's ends in the bending direction, positive on the compressed side
// (axis 1: s·y, axis 2: s·x), and the larger one.
struct Ordinates {
    double e1, e2, h;
};
Ordinates wall_ordinates(const Wall& w, int axis, double sign);

// `Wspolczynnik_K_zginanie`: ψ (stress ratio of the ends about a neutral axis shifted by g
// towards tension), K and λ = b K / (t 56 ε) (0 becomes 1e-6).
struct WallSlenderness {
    double psi, K, lambda;
};
WallSlenderness Wspolczynnik_K_zginanie(const Wall& w, const Ordinates& o, double g, double alpha,
                                        double eps);

// Critical factor of a wall with stress ratio ψ (capped at 1).
double Fi_p_krytyczny(int shape_class, double psi, double x);
// Factor of a wall that may go supercritical (not capped).
double Fi_p_nadkrytyczny(int shape_class, double psi, double x);

// `Czesci_efektywne`: the effective parts be1 (at the second end) and be2 (at the first end) of
// a supercritical wall of effective width be, the ordinates p1, p2 of the lost strip between
// them, its midpoint and width. All zero for a wall that is not supercritical or wholly in
// tension.
struct EffectiveParts {
    double be1 = 0, be2 = 0, p1 = 0, p2 = 0, midpoint = 0, lost = 0;
};
EffectiveParts Czesci_efektywne(const Wall& w, bool supercritical, double psi, double g, const Ordinates& o,
                                double be);

// `Smuklosc_scinania`: Kv = 0.65 sqrt(2 - 1/α) (α ≥ 1) or 0.65 α sqrt(2 - α), at most 0.8,
// and the shear slenderness λv = b Kv / (ε 56 t).
struct ShearSlenderness {
    double Kv, lambda_v;
};
ShearSlenderness Smuklosc_scinania(const Wall& w, double alpha, double eps);

}  // namespace engines::varnok
