#pragma once
// The statics of the single-span beam: load totals and support reactions, the bending moment at
// 751 equally spaced samples by superposition, the force method for the two statically
// indeterminate support types (10 fixed–roller, 11 fixed–fixed), the deflection by double
// integration of the moment, and the extremes. Characteristic and design values are computed side
// by side with the same formulas.
//
// Lengths inside are metres (positions are kept in mm and divided by 1000 where they enter a
// formula); the arithmetic is double, every stored value single. A sample is loaded by a force,
// moment or distributed load only when its position, rounded to single precision, lies strictly
// beyond the load's own (also rounded): a sample exactly at a load is not yet loaded by it.
//
// What these functions leave to the computation (computation.h): refusing support types 1 and 2,
// loads off the span or of no length, a zero span; and turning results that are not finite or
// that would divide the diagram scales by zero into the user's messages.
#include "app/beam_single/beam_model.h"

namespace beam_single {

// Reactions and totals of the released structure (types 10 and 11) or of the final one (0, 12):
// type 0 and 11 RA = S_B / L, RB = total − RA; types 10 and 12 RA = total, MA = −S_A.
// Reads w.dane, w.Typ_podparcia and w.L_belki_m; fills Reakcje_k/_d and Suma_obc_k/_d.
void Reakcje(BeamResults& w);

// The bending moment at the samples from the reactions of `Reakcje` (Momenty_k, Momenty_d).
void Momenty(BeamResults& w);

// E·J·w [kNm3] at the samples of a span L [m] for the moments M, w positive downward: the
// trapezoid rule twice, each strip's area acting at its middle, with E·J·w(0) = 0 and the slope
// constant `C1` [kNm2].
Probki ugiecia_EJ(const Probki& M, Single L_m, double C1);

// The integrals of M against the two unit diagrams of the end moments of a span divided by L,
// a0 = (1/L) ∫ M (L − x) dx and b0 = (1/L) ∫ M x dx, by trapezoids weighted at each strip's middle.
struct CalkiMomentu {
    double a0 = 0;
    double b0 = 0;
};
CalkiMomentu calki_momentu(const Probki& M, Single L_m);

// Every step for support type 0, 10, 11 or 12 in the computation's order: reactions, moments,
// the force method of types 11 and 10, the characteristic deflection, the extremes. `dane` must
// hold a span above 0 and loads on it; the type is taken from its supports.
BeamResults statyka(const BeamData& dane);

}  // namespace beam_single
