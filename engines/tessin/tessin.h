#pragma once
// Tessin: a cross-section weakened by fastener holes, or a member end attached by an eccentric
// connection. Reads the section files, the forces, the steel and the hole or connection table
// of qvsys.pos, and writes the utilisation ratio as line 16 of qvsys.pos.
#include <filesystem>

#include "engines/common/engine_frame.h"

namespace engines::tessin {

// The engine's work inside the shared frame (inputs, computation, results).
void work(EngineRun& run);

// The whole run in `folder`, status file included. Never throws.
void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::tessin
