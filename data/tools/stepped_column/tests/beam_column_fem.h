#pragma once
// A second, independent solver of the two-segment column for the tests: cubic (Hermite) beam
// elements with the consistent geometric stiffness, the lowest critical load found by bisection
// on the number of eigenvalues below a trial load (the negative pivots of K − P·K_G, by
// Sylvester's law of inertia), so no root can be skipped. No characteristic equation is used.
#include "data/tools/stepped_column/stepped_column.h"

namespace data_tools {

// μ of the lower segment, P_cr = π²·EI / (μ·l)², from `elements` elements in each segment.
double finite_element_factor(const SteppedColumn& column, int elements);

}  // namespace data_tools
