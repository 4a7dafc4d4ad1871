#pragma once
// Ferrad, the section properties engine: reads qvsys.web (and the section catalogues), works
// out the section's properties and writes qvsys.par, qvsys.POP, qvsys.WRP, qvsys.TOS and the
// status file. It starts every chain of engines: it reads no status file.
#include <filesystem>

#include "engines/common/engine_frame.h"
#include "engines/ferrad/section_record.h"

namespace engines::ferrad {

// The whole run in `folder`; never throws, always rewrites qvsys.kom.
void run(const std::filesystem::path& folder);

// The engine's work inside the shared frame (reading, computing, writing).
void work(EngineRun& run);

// Writes the four section property files of a computed record, in the order qvsys.par and
// qvsys.POP, qvsys.WRP, qvsys.TOS.
void write_section_files(EngineRun& run, const SectionRecord& record);

}  // namespace engines::ferrad
