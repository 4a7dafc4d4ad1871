#pragma once
// What the acceptance tests share: a program folder laid out from the build's program folder with
// the section-properties engine Ferrad (support::testing::ProgramFolder::lay_out_from_build), wide
// dimension limits, and the working directory kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/core/qv11_state.h"
#include "support/file_names.h"
#include "support/testing/program_folder.h"
#include "support/testing/working_directory.h"

namespace acceptance_testing {

namespace fs = std::filesystem;

// Whether the folder holds a file of that name in any letter case.
inline bool holds(const fs::path& folder, const std::string& name) {
    return fs::exists(support::resolve(folder, name));
}

// Dimension limits k = 1..20 in mm wide enough for the sections of these tests.
inline void wide_limits(core::QV11& qv) {
    for (int k = 1; k <= 20; ++k) {
        qv.Wymiar_min[static_cast<std::size_t>(k)] = 1;
        qv.Wymiar_max[static_cast<std::size_t>(k)] = 5000;
    }
    qv.Wymiar_max[20] = 200;  // D/t of round tubes
}

using support::testing::KeepWorkingDirectory;

}  // namespace acceptance_testing
