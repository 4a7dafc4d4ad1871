#pragma once
// A temporary program folder laid out from the build for whole-chain tests: the shipped
// catalogues are copied in, and the real engine executables of the build's program folder run
// one after another with this folder as their working directory, as the check run starts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/app_files.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_program.h"

namespace kastrel_test {

// The engines of a member check, of a section check and of a section weakened by holes or an
// eccentric connection, in the order the check run starts them.
inline const Lines kSectionChain{"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"};
inline const Lines kMemberChain{"Ferrad", "Lumbra", "Quorat", "Morgat",
                                "Varnok", "Pirvex", "Sendal", "Zelmor"};
inline const Lines kNetSectionChain{"Ferrad", "Tessin"};

inline std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

class Chain : public ProgramFolder {
public:
    Chain() {
        for (const auto& entry : std::filesystem::directory_iterator(PROGRAM_DIR)) {
            if (entry.is_regular_file() && upper(entry.path().extension().string()) == ".WAL")
                std::filesystem::copy_file(entry.path(), path() / entry.path().filename());
        }
    }

    // Runs one engine of the build's program folder here; false when it could not be run.
    bool run_engine(const std::string& engine) const {
        return run_program(std::filesystem::path(PROGRAM_DIR) / engine, path()) == 0;
    }

    // Runs the engines in order as the check run does, which stops after an engine whose status
    // does not begin with "0". Returns the engines that ran.
    Lines run(const Lines& engines) const {
        Lines ran;
        for (const auto& engine : engines) {
            EXPECT_TRUE(run_engine(engine)) << engine << " did not run or did not end normally";
            ran.push_back(engine);
            if (status().rfind('0', 0) != 0) break;
        }
        return ran;
    }

    // Every file of the folder with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(path()))
            if (entry.is_regular_file())
                files[entry.path().filename().string()] = read(entry.path().filename().string());
        return files;
    }
};

}  // namespace kastrel_test
