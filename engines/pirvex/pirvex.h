#pragma once
// Pirvex: the engine of the section resistance. Reads the forces, the effective section left by
// the local-stability engines, the classes, the section properties, the plastic reserve and fd,
// computes the resistances (resistance.h) and writes the 16 or 19 lines of qvsys.npr. Runs
// inside the shared engine frame.
#include <filesystem>

namespace engines::pirvex {

void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::pirvex
