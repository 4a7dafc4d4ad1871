#pragma once
// Ferrad's working record for one run: the parameters read from qvsys.web and the section
// being computed, shared by every shape computation of the run.
#include <optional>
#include <string>

#include "engines/common/rolled_sections.h"
#include "engines/ferrad/section_parameters.h"

namespace engines::ferrad {

struct SectionRecord {
    SectionParameters params;
    // Properties, flags, walls and title; every property but tmax, Ix and Iy starts as not
    // computed, every wall slot as an outstand.
    SectionState state;
    double tmin = 1000;  // smallest wall thickness
    // The tube size the multi-branch totals of three round tubes and of four rectangular
    // tubes use: the corner radius as read, or what the round tube computation keeps there.
    double r = 0;
    // A multi-branch member: lines 31 to 37 of qvsys.par.
    std::optional<MultiBranchTotals> totals;
    // A status that a shape reports while its results are still written (set after the files).
    std::optional<std::string> status_after_results;
};

// A record preset for the run from its parameters.
SectionRecord make_record(const SectionParameters& params);

}  // namespace engines::ferrad
