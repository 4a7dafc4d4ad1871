#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/tests/temp_folder.h"

namespace {

long start(const std::filesystem::path& program, const std::vector<std::string>& args = {}) {
    auto started = platform::start_program(program, args);
    if (auto* failure = std::get_if<platform::StartFailure>(&started)) {
        ADD_FAILURE() << failure->text;
        return 0;
    }
    return std::get<long>(started);
}

TEST(WaitForProcess, LimitRunsOutWhileChildRuns) {
    const long pid = start("/bin/sleep", {"2"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(platform::wait_for_process(pid, 50), -1);
    // Still running and still ours: not reaped by the wait that ran out.
    EXPECT_EQ(::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG), 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    EXPECT_EQ(platform::wait_for_process(pid, -1), -1);
}

TEST(WaitForProcess, WithoutLimitReturnsWhenChildEndsThenFailsForReapedId) {
    const long pid = start("/bin/sleep", {"0.1"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(platform::wait_for_process(pid, -1), -1);
    // The process is gone and reaped: a polling caller stops here.
    EXPECT_EQ(platform::wait_for_process(pid, 100), 0);
    EXPECT_EQ(platform::wait_for_process(pid, -1), 0);
}

TEST(WaitForProcess, PollingEndsOnceChildHasEnded) {
    const long pid = start("/bin/sleep", {"0.2"});
    ASSERT_GT(pid, 0);
    int polls = 0;
    while (platform::wait_for_process(pid, 100) == -1 && polls < 100) ++polls;
    EXPECT_GE(polls, 1);
    EXPECT_LT(polls, 100);
}

TEST(WaitForProcess, IdsThatAreNoChildOfOurs) {
    EXPECT_EQ(platform::wait_for_process(999999999, -1), 0);  // beyond any process id
    EXPECT_EQ(platform::wait_for_process(999999999, 50), 0);
    EXPECT_EQ(platform::wait_for_process(static_cast<long>(::getppid()), 50), 0);
    // 0 and -1 would mean "any child" to the system call; they are refused.
    EXPECT_EQ(platform::wait_for_process(0, 50), 0);
    EXPECT_EQ(platform::wait_for_process(-1, -1), 0);
}

TEST(WaitForEnd, ExitCodeSignalAndIdsThatAreNoChildOfOurs) {
    const long ok = start("/bin/sh", {"-c", "exit 0"});
    EXPECT_TRUE(platform::wait_for_end(ok)->normal());
    EXPECT_EQ(platform::wait_for_end(ok), std::nullopt);  // reaped
    const long three = start("/bin/sh", {"-c", "exit 3"});
    const auto e3 = platform::wait_for_end(three);
    ASSERT_TRUE(e3);
    EXPECT_FALSE(e3->signalled);
    EXPECT_EQ(e3->code, 3);
    const long killed = start("/bin/sh", {"-c", "kill -9 $$"});
    const auto ek = platform::wait_for_end(killed);
    ASSERT_TRUE(ek);
    EXPECT_TRUE(ek->signalled);
    EXPECT_EQ(ek->code, 9);
    EXPECT_EQ(platform::wait_for_end(0), std::nullopt);
}

TEST(StopProcess, StopsARunningChildAndCollectsIt) {
    const long pid = start("/bin/sleep", {"30"});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(platform::wait_for_process(pid, 20), -1);  // still running
    EXPECT_TRUE(platform::stop_process(pid));
    EXPECT_EQ(platform::wait_for_process(pid, 100), 0);  // gone and collected
    EXPECT_FALSE(platform::stop_process(pid));           // no child of ours any more
}

TEST(StopProcess, LeavesIdsThatAreNoChildOfOurs) {
    EXPECT_FALSE(platform::stop_process(0));
    EXPECT_FALSE(platform::stop_process(-1));
    EXPECT_FALSE(platform::stop_process(static_cast<long>(::getppid())));
    EXPECT_EQ(::kill(::getppid(), 0), 0);  // the parent lives on
}

TEST(StartProgram, MissingProgramIsNamed) {
    const auto started = platform::start_program("/nonexistent/folder/Ferrad");
    const auto* failure = std::get_if<platform::StartFailure>(&started);
    ASSERT_NE(failure, nullptr);
    EXPECT_NE(failure->text.find("/nonexistent/folder/Ferrad"), std::string::npos) << failure->text;
}

TEST(StartProgram, RelativePathIsRefused) {
    const auto started = platform::start_program("sleep", {"0"});
    ASSERT_TRUE(std::holds_alternative<platform::StartFailure>(started));
}

TEST(StartProgram, ArgumentsPassedAndStreamsGoToNull) {
    // The child (a shell of the test's own, with fixed commands) leaves a file named by its
    // argument only when its input, output and errors all point at /dev/null.
    support::TempFolder folder;
    const auto mark = folder.path() / "quiet";
    const long pid =
        start("/bin/sh", {"-c",
                          "[ /proc/self/fd/0 -ef /dev/null ] && [ /proc/self/fd/1 -ef /dev/null ] && "
                          "[ /proc/self/fd/2 -ef /dev/null ] && : > \"$0\"",
                          mark.string()});
    ASSERT_GT(pid, 0);
    ASSERT_EQ(platform::wait_for_process(pid, -1), -1);
    EXPECT_TRUE(std::filesystem::exists(mark));
}

}  // namespace
