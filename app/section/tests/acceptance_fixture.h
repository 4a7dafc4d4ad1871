#pragma once
// A program folder for the acceptance tests, laid out from the build's program folder: the
// section-properties engine Ferrad and the shipped data (catalogues, pictures, text tables), but
// none of the other programs and none of the exchange files a run there may have left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "app/core/qv11_state.h"
#include "support/file_names.h"
#include "support/tests/temp_folder.h"

namespace acceptance_testing {

namespace fs = std::filesystem;

inline std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Copies what an acceptance needs from the build's program folder into `folder`.
inline void lay_out_program_folder(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(PROGRAM_DIR)) {
        if (!e.is_regular_file()) continue;
        const std::string name = e.path().filename().string();
        const std::string low = lower(name);
        const bool program = (fs::status(e.path()).permissions() & fs::perms::owner_exec) != fs::perms::none;
        if (program && name != "Ferrad") continue;
        if (low.rfind("qvsys.", 0) == 0 && low != "qvsys.cfg" && low != "qvsys.we2") continue;
        fs::copy_file(e.path(), folder / name, fs::copy_options::overwrite_existing);
    }
}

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

// Keeps the working directory of the test program: running an engine moves it into the
// program folder, which the test removes.
class KeepWorkingDirectory {
public:
    ~KeepWorkingDirectory() {
        std::error_code ec;
        fs::current_path(previous_, ec);
    }

private:
    fs::path previous_ = fs::current_path();
};

}  // namespace acceptance_testing
