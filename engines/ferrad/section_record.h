#pragma once
// Ferrad's working record for one run: the parameters read from qvsys.web and the section
// being computed, shared by every shape computation of the run.
#include <optional>

#include "engines/common/rolled_sections.h"
#include "engines/ferrad/section_parameters.h"

namespace engines::ferrad {

struct SectionRecord {
    SectionParameters params;
    // Properties, flags, walls and title; every property but tmax, Ix and Iy starts as not
    // computed, every wall slot as an outstand.
    SectionState state;
    double tmin = 1000;  // smallest wall thickness
    // A multi-branch member: lines 31 to 37 of qvsys.par.
    std::optional<MultiBranchTotals> totals;
};

// A record preset for the run from its parameters.
SectionRecord make_record(const SectionParameters& params);

// The walls step, after a catalogue section and at the end of most built-up shapes: keeps the
// first flag-7 walls, gives each its width (the distance between its ends), tmax the thickest
// and tmin the thinnest wall.
void finish_walls(SectionRecord& r);

}  // namespace engines::ferrad
