#pragma once
// Sendal: members in compression. Reads the axial force, psi, the section, fd, NR and the
// buckling data, checks flexural buckling about both axes (frame columns with their computed
// buckling-length factor, multi-branch members with their branch slenderness) and torsional
// buckling, and rewrites qvsys.slu with the factors used, phi and the relative slendernesses.
#include <filesystem>

#include "engines/common/engine_frame.h"

namespace engines::sendal {

// The engine's work inside the shared frame (inputs, computation, results).
void work(EngineRun& run);

// The whole run in `folder`, status file included. Never throws.
void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::sendal
