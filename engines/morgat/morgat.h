#pragma once
// Morgat: the engine of the section class in bending and shear. Reads the classes in
// compression, the forces, the shift of the effective section, the walls and fd, refuses the
// force combinations the check does not cover, and rewrites qvsys.kla with seven lines
// (bending_class.h holds the computation). Runs inside the shared engine frame.
#include <filesystem>

namespace engines::morgat {

void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::morgat
