#pragma once
// Varnok: the engine of the local stability of bent walls. For each loaded bending axis it
// computes the effective section, the web's share and resistance and its shear area
// (bent_walls.h), and writes the 23 lines of qvsys.STM: Quorat's five carried lines and nine
// values per axis. Runs inside the shared engine frame.
#include <filesystem>

namespace engines::varnok {

void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::varnok
