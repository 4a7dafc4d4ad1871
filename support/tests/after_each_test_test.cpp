// The working folder checked after each test (support/testing/after_each_test.h), driven here
// by hand: the check fails the test that left the folder changed, and sets it back.
#include "support/testing/after_each_test.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const ::testing::TestInfo& running_test() { return *::testing::UnitTest::GetInstance()->current_test_info(); }

TEST(WorkingFolderCheck, FailsTheTestThatLeftTheFolderChangedAndSetsItBack) {
    const fs::path started = fs::current_path();
    support::TempFolder elsewhere;
    support::testing::WorkingFolderCheck check;
    check.OnTestStart(running_test());
    fs::current_path(elsewhere.path());
    EXPECT_NONFATAL_FAILURE(check.OnTestEnd(running_test()),
                            "the test left the working folder changed to " + elsewhere.path().string());
    EXPECT_EQ(fs::current_path(), started);

    // Left as found: no failure.
    check.OnTestStart(running_test());
    check.OnTestEnd(running_test());
}

TEST(WorkingFolderCheck, AFolderRemovedUnderTheTestIsSaidSo) {
    const fs::path started = fs::current_path();
    auto gone = std::make_unique<support::TempFolder>();
    support::testing::WorkingFolderCheck check;
    check.OnTestStart(running_test());
    fs::current_path(gone->path());
    gone.reset();
    EXPECT_NONFATAL_FAILURE(check.OnTestEnd(running_test()),
                            "the test left the working folder changed to a folder that no longer exists");
    EXPECT_EQ(fs::current_path(), started);
}

}  // namespace
