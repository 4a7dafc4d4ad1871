#pragma once
// Bolvan: the girder engine. Reads the girder that the girder picker wrote to qvsys.reb (a
// rolled profile, a welded plate shape or tube, or one branch of a multi-branch section) and
// writes its second moments of area Ix and Iy to qvsys.ryg.
#include <filesystem>

#include "engines/bolvan/girder.h"
#include "engines/common/engine_frame.h"
#include "engines/common/result_file.h"

namespace engines::bolvan {

// qvsys.ryg: Ix and Iy as value lines.
ResultFile ryg_file(const GirderInertia& g);

// The engine's work inside the frame (input, computation, result).
void work(EngineRun& run);

// The whole run in `folder`: starts from the status "0" whatever qvsys.kom holds, always
// rewrites qvsys.kom, never throws.
void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::bolvan
