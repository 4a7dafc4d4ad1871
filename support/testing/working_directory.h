#pragma once
// Keeps the test program's working directory for the life of a test's fixture: running an engine
// or the print sequence moves it into the program folder (app/core/engine_run.cpp), which the
// test removes. A test that leaves it changed fails the check after each test
// (support/testing/after_each_test.h).
#include <filesystem>
#include <system_error>

namespace support::testing {

class KeepWorkingDirectory {
public:
    KeepWorkingDirectory() = default;
    KeepWorkingDirectory(const KeepWorkingDirectory&) = delete;
    KeepWorkingDirectory& operator=(const KeepWorkingDirectory&) = delete;
    ~KeepWorkingDirectory() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
};

}  // namespace support::testing
