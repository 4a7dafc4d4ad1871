#pragma once
// Lumbra: the engine of the section class in compression. Reads the axial force, the shape
// flags, the wall table (or a round tube's D and t) and fd, and writes the three class lines
// of qvsys.kla, inside the shared engine frame.
#include <filesystem>

namespace engines::lumbra {

// The whole run in the program folder `folder`; always rewrites qvsys.kom, never throws.
void run(const std::filesystem::path& folder) noexcept;

}  // namespace engines::lumbra
