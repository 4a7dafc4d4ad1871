#pragma once
// The statics of the single-span beam: load totals and support reactions, the bending moment at
// 751 equally spaced samples, the force method for the two statically indeterminate support types
// (10 fixed–roller, 11 fixed–fixed), the deflection, and the extremes. Characteristic and design
// values are computed side by side with the same formulas.
//
// Every load is linear in its effects, so the bending moment between two neighbouring load
// positions is one cubic (dM/dx = V, dV/dx = −q, q linear), found by walking the loads from A with
// the moment, the shear, the intensity and its slope, and the deflection E·J·w (E·J·w'' = −M)
// one quintic there. The sampled values, the integrals of the force method and the deflection are
// therefore exact, also across the jump of a concentrated moment, and each sample costs one
// polynomial, however many loads the beam carries.
//
// Lengths inside are metres (positions are kept in mm and divided by 1000 where they enter a
// formula); the arithmetic is double, every stored value single. A sample is loaded by a force,
// moment or distributed load only when its position, rounded to single precision, lies strictly
// beyond the load's own (also rounded): a sample exactly at a load is not yet loaded by it.
//
// The extremes of the moments are those of the samples, and beyond them the true extremes of the
// moment line where those lie between samples: just right of a concentrated moment's jump, or at
// a peak under a force or of a distributed load that no sample meets. Such an extreme is given
// the nearest sample's index as its position.
//
// What this leaves to the computation (computation.h): refusing support types 1 and 2, loads
// off the span or of no length, a zero span; and turning results that are not finite or that
// would divide the diagram scales by zero into the user's messages.
#include "app/beam_single/beam_model.h"

namespace beam_single {

// Every step for support type 0, 10, 11 or 12 in the computation's order: reactions, moments,
// the force method of types 11 and 10, the characteristic deflection, the extremes. `dane` must
// hold a span above 0 and loads on it; the type is taken from its supports.
BeamResults statyka(const BeamData& dane);
// The same, telling whether every sample of the moments and the deflection is finite (a value
// beyond the range of a single is stored as an infinity).
BeamResults statyka(const BeamData& dane, bool& probki_skonczone);

}  // namespace beam_single
