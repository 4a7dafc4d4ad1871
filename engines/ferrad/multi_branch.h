#pragma once
// Totals of a multi-branch member from the properties of one branch: area, second moments
// and section moduli of the whole member, the branch distances used, and box and boy.
#include "engines/ferrad/section_record.h"

namespace engines::ferrad {

// Fills `r.totals` and the box and boy properties from the branch in `r.state`.
void compute_totals(SectionRecord& r);

}  // namespace engines::ferrad
