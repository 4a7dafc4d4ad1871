#pragma once
// What one load does to one beam element of the stiffness solver: the exact fixed-end actions
// of the element clamped at both ends, and the simple-span bending moment M0(x) and the load to
// the left of x, l(x), at the sample points. The solver sums them over the element's loads.
//
// Signs: loads downward and moments clockwise positive; V_A, V_B are the upward end forces and
// Phi_A, Phi_B the end moments along the solver's (clockwise) rotation DOFs; M0 sags positive.
#include <optional>

#include "app/beam_multi/model.h"

namespace beam_multi {

struct SilyPrzywezlowe {
    double V_A = 0, V_B = 0, Phi_A = 0, Phi_B = 0;
};

// The part [c, d] (from the element's start, m) of a distributed load that lies on the element
// from x_A to x_B, with its intensities q1 at c and q2 at d. Positions are compared as stored
// (single precision): a load ending where the element begins, or beginning where it ends, or of
// no length (a start at or after its end), puts nothing on it.
struct CzescObciazenia {
    double c = 0, d = 0, q1 = 0, q2 = 0;
};
std::optional<CzescObciazenia> czesc_na_elemencie(Single a, Single b, Single qa, Single qb, Single x_A,
                                                  Single x_B);

// Whether a point load at `a` belongs to the element x_A..x_B: x_A <= a < x_B, and the last
// element also takes a = x_B. A load on a node shared by two elements acts once, on the element
// that begins there.
bool punkt_na_elemencie(Single a, Single x_A, Single x_B, bool ostatni_element);

// Fixed-end actions of an element of length L [m], added to `s`.
void dodaj_ciagle(const CzescObciazenia& q, double L, SilyPrzywezlowe& s);
void dodaj_sile(double P, double c, double L, SilyPrzywezlowe& s);
void dodaj_moment(double M, double c, double L, SilyPrzywezlowe& s);

// Simple-span moment M0 and load to the left l at the sample points x_k = k·h, k = 1 .. n - 1,
// added to M0[k] and l[k]. A sample standing at a point load's position is not yet loaded by
// it (to within rounding), so the jump of a force or moment shows after it.
void probkuj_ciagle(const CzescObciazenia& q, double L, double h, int n, double* M0, double* l);
void probkuj_sile(double P, double c, double L, double h, int n, double* M0, double* l);
void probkuj_moment(double M, double c, double L, double h, int n, double* M0);

// The simple-span moment and the load to the left at one point x of the element [m], added to
// `M0` and `l`. A point load standing exactly at x counts as passed when `za` (the value just
// right of x), not yet when not (just left of it): the two sides of its jump.
void w_punkcie_ciagle(const CzescObciazenia& q, double L, double x, double& M0, double& l);
void w_punkcie_sily(double P, double c, double L, double x, bool za, double& M0, double& l);
void w_punkcie_momentu(double M, double c, double L, double x, bool za, double& M0);

}  // namespace beam_multi
