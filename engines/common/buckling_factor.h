#pragma once
// Buckling factor φ of a compression member (PN-90/B-03200, table 11, the curves a, b and c in
// the closed form φ = (1 + λ̄^(2n))^(-1/n)), shared by the resistance engine (branches of
// multi-branch members) and the member buckling engine. The curve given by a section's flags is
// taken one curve lower for welded shapes with residual stresses and for wide-flange rolled I
// sections, as the standard's table of curves says; the caller only passes the section's flags.
namespace engines {

// What the factor needs of the section besides the relative slenderness.
struct BucklingCurveSection {
    int curve = 1;         // buckling curve from the flags: 1 a, 2 b, 3 c
    int section_kind = 1;  // flag 1: 1 rolled section from a catalogue, 2 any other shape
    int shape_class = 1;   // flag 3: 2 and 4 are welded shapes with residual stresses
    int family = 0;        // flag 17: 1 I section
    double h_cm = 0.0;     // height (qvsys.par h)
    double bf_cm = 0.0;    // flange width (qvsys.par bf)
};

// The curve actually used: one lower (a→b, b→c) for a welded shape (flag 1 = 2) of shape class
// 2 or 4, and for a rolled I section (flag 1 = 1, flag 17 = 1) with h / bf ≤ 1.2; at most c.
int effective_buckling_curve(const BucklingCurveSection& section);

// `Fi_wyboczenia`: φ for relative slenderness λ̄ ≥ 0; n = 2.0 (a), 1.6 (b), 1.2 (c).
double Fi_wyboczenia(const BucklingCurveSection& section, double lambda_bar);

}  // namespace engines
