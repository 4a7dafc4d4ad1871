#pragma once
// Quorat: the engine of the local stability of compressed walls. For a class-4 section in
// compression it computes ψ, Ae and the shift of the effective centroid (compressed_walls.h),
// rewrites qvsys.TOS with the area each wall loses and writes the five lines of qvsys.STM;
// every other section gets ψ = 1 and its gross area. Runs inside the shared engine frame.
#include <filesystem>

namespace engines::quorat {

void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::quorat
