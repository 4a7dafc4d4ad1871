#pragma once
// Zelmor: the last engine of a member check. Decides whether lateral-torsional buckling
// applies, works out fiLx and fiLy, evaluates the interaction formulas (52), (54), (58) and
// (39) of PN-90/B-03200, and rewrites qvsys.bel and qvsys.int keeping their input lines.
#include <filesystem>

#include "engines/common/engine_frame.h"

namespace engines::zelmor {

// The engine's work inside the shared frame (inputs, computation, results).
void work(EngineRun& run);

// The whole run in `folder`, status file included. Never throws.
void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::zelmor
