#pragma once
// Readers of the small exchange files that several engines read the same way: the design
// strength in qvsys.sta, a rib spacing in qvsys.zeb and a round tube's diameter and wall
// thickness in qvsys.web. Each opens its file through the run (a missing file sets the open
// failure status) and returns false when the status is no longer "0".
#include "engines/common/engine_frame.h"

namespace engines {

// fd [MPa], line 1 of qvsys.sta.
bool read_design_strength(EngineRun& run, double& fd_MPa);

// A rib spacing [mm] of qvsys.zeb: line 2 the long ribs, line 3 the short ribs (the header on
// line 1 is skipped).
bool read_rib_spacing(EngineRun& run, int line, double& a_mm);

// A round tube's D and t [cm] of qvsys.web: the kind on line 1, the welded code (and for a
// multi-branch member the arrangement) skipped, then D and t one to a line.
bool read_round_tube(EngineRun& run, double& D_cm, double& t_cm);

}  // namespace engines
