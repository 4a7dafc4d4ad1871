#pragma once
// Tessin: a cross-section weakened by fastener holes, or a member end attached by an eccentric
// connection. Reads the section files, the forces, the steel and the hole or connection table
// of qvsys.pos, and writes the utilisation ratio as line 16 of qvsys.pos.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engines/common/engine_frame.h"
#include "engines/common/exchange_file_names.h"
#include "engines/common/result_file.h"

namespace engines::tessin {

// Lines of qvsys.pos written by the design application and kept.
inline constexpr int kPosKeptLines = 15;

// qvsys.pos rewritten: the 15 lines kept (missing ones empty), then the ratio with two
// decimals (empty: the not-computed value) and its label.
ResultFile pos_file(const std::vector<std::string>& kept, const std::optional<double>& ratio);

// The engine's work inside the shared frame (inputs, computation, results).
void work(EngineRun& run);

// The whole run in `folder`, status file included. Never throws.
void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::tessin
