// The working folder checked after each test (after_each_test.h); compiled into every test
// program by kastrel_tests.
#include "support/testing/after_each_test.h"

#include <string>
#include <system_error>

namespace support::testing {

namespace fs = std::filesystem;

bool add_after_each_test(::testing::TestEventListener* check) {
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    return true;
}

void WorkingFolderCheck::OnTestStart(const ::testing::TestInfo&) {
    std::error_code error;
    started_in_ = fs::current_path(error);
}

void WorkingFolderCheck::OnTestEnd(const ::testing::TestInfo&) {
    std::error_code error;
    const fs::path now = fs::current_path(error);
    if (started_in_.empty() || (!error && now == started_in_)) return;
    ADD_FAILURE() << "the test left the working folder changed to "
                  << (error ? std::string("a folder that no longer exists") : now.string())
                  << " (it started in " << started_in_.string() << "); set back";
    fs::current_path(started_in_, error);
}

namespace {
const bool kWorkingFolderChecked = add_after_each_test(new WorkingFolderCheck);
}  // namespace

}  // namespace support::testing
