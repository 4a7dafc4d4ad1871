#pragma once
// Readers of the small exchange files that several engines read the same way: the design
// strength in qvsys.sta, a rib spacing in qvsys.zeb and a round tube's diameter and wall
// thickness in qvsys.web. Each reads its file through the run (a missing file sets the open
// failure status) and returns false when the status is no longer "0".
#include "engines/common/engine_frame.h"
#include "exchange/section_file.h"

namespace engines {

// fd [MPa], line 1 of qvsys.sta (Re and Rm, which only the net section uses, are not looked at).
bool read_design_strength(EngineRun& run, double& fd_MPa);

// Which rib spacing of qvsys.zeb.
enum class Ribs { long_ribs, short_ribs };
// A rib spacing [mm] of qvsys.zeb.
bool read_rib_spacing(EngineRun& run, Ribs ribs, double& a_mm);

// A round tube's D and t [cm] of qvsys.web: slots 3 and 4, for a multi-branch member (kind 3 in
// slot 1) slots 4 and 5; each a dimension of 0.1 mm to 100 m, t at most D / 2. A section kind
// other than 1 to 3 is refused (section_kind.h).
bool read_round_tube(EngineRun& run, double& D_cm, double& t_cm);
// The same of a qvsys.web already open, its section kind valid.
bool take_round_tube(EngineRun& run, Input<exchange::SectionFile>& web, double& D_cm, double& t_cm);

}  // namespace engines
