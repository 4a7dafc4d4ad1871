#pragma once
// The checks every test program runs after each test: that the test left the process as it found
// it. The sanitizer build runs the tests of one suite in one process (cmake/test_groups.cmake), so
// what one test leaves behind (the working folder the program's own code changes, a window left
// open) would otherwise meet the next one, and its failure would be blamed on a test that did
// nothing wrong. A check fails the test that left something, names it and sets it back.
//
// Each check is a GoogleTest listener appended at the program's start by the file that defines it
// (after_each_test.cpp in every test program, open_windows_check.cpp in those with Qt; see
// kastrel_tests), so that it works whichever main the program has.
#include <gtest/gtest.h>

#include <filesystem>

namespace support::testing {

// The application changes into its program folder to run the engines (app/core/engine_run.cpp),
// and so do tests; one that does not set it back leaves the next test of its process working in
// a folder that may be gone.
class WorkingFolderCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    std::filesystem::path started_in_;
};

// A window the test did not close stays shown in the one application of the process, where the
// next test's QApplication::activeModalWidget() or topLevelWidgets() would find it. Defined in
// open_windows_check.cpp, with Qt.
class OpenWindowsCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};

// Appends a check to every test of the program; returns true, for a static initializer.
bool add_after_each_test(::testing::TestEventListener* check);

}  // namespace support::testing
