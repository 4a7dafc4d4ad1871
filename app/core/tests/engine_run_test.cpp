/*
 * Tests waiting on child processes and running an engine program from the program folder. The
 * waiting tests start real programs through the platform layer and check what Czekaj_na_proces
 * returns: -1 when a child has ended or the wait ran out, and 0 when there is nothing left to wait
 * for. The engine tests write small shell scripts into a temporary folder and run them by name
 * through Uruchom_silnik. A scripted message service then shows the flag it returned and the one
 * message it showed.
 */
#include "app/core/engine_run.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <variant>

#include "app/core/context.h"
#include "platform/process.h"
#include "support/testing/working_directory.h"
#include "support/tests/temp_folder.h"
#include "ui/scripted_services.h"

namespace {

namespace fs = std::filesystem;

// A failed start is recorded as a test failure and gives -1, so the test goes on without a real
// process id.
long start(const char* program, std::vector<std::string> args) {
    const auto started = platform::start_program(program, args);
    EXPECT_TRUE(std::holds_alternative<long>(started));
    return std::holds_alternative<long>(started) ? std::get<long>(started) : -1;
}

TEST(CzekajNaProces, RunningChildEndsThenCannotBeWaitedAgain) {
    // A timeout of -1 waits without limit, and the short sleep ends within it.
    const long pid = start("/bin/sleep", {"0.1"});
    EXPECT_EQ(core::Czekaj_na_proces(pid, -1), -1);  // ended
    EXPECT_EQ(core::Czekaj_na_proces(pid, -1), 0);   // already reaped
}

TEST(CzekajNaProces, TimeRunningOutIsNoFailure) {
    const long pid = start("/bin/sleep", {"10"});
    EXPECT_EQ(core::Czekaj_na_proces(pid, 100), -1);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    EXPECT_EQ(core::Czekaj_na_proces(pid, -1), -1);
}

TEST(CzekajNaProces, ProcessThatNeverExistedGivesZero) {
    // Neither an id far past any running process nor id 0 has a child to wait for, with or without
    // a time limit.
    EXPECT_EQ(core::Czekaj_na_proces(INT_MAX - 1, -1), 0);
    EXPECT_EQ(core::Czekaj_na_proces(0, 100), 0);
}

class UruchomSilnik : public ::testing::Test {
protected:
    void write_program(const std::string& name, const std::string& script, fs::perms perms) {
        const fs::path path = folder_.path() / name;
        std::ofstream(path) << script;
        fs::permissions(path, perms);
    }

    support::TempFolder folder_;
    // Declared after the folder, so that the working directory is back before the folder goes.
    support::testing::KeepWorkingDirectory keep_;
    ui::ScriptedServices services_;
    // Members are built in declaration order, so the folder and services exist before the context
    // takes them.
    core::Context ctx_{folder_.path(), services_};
};

TEST_F(UruchomSilnik, MissingProgramIsNamedAndReported) {
    EXPECT_FALSE(core::Uruchom_silnik("Ferrad", ctx_));
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("Ferrad"), std::string::npos);
    EXPECT_EQ(services_.messages[0].caption, "qvsys");
    EXPECT_EQ(services_.messages[0].style, ui::vbCritical);
}

TEST_F(UruchomSilnik, ProgramThatCannotStartIsReported) {
    // The file is there but not executable, so the start itself fails.
    write_program("Lumbra", "#!/bin/sh\n", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(core::Uruchom_silnik("Lumbra", ctx_));
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("Lumbra"), std::string::npos);
}

TEST_F(UruchomSilnik, RunsInProgramFolderAndWaitsForTheEnd) {
    // The engine writes its file only after a pause: it is there when the step returns.
    write_program("Quorat", "#!/bin/sh\nsleep 0.2\necho 0 > qvsys.kom\n", fs::perms::owner_all);
    EXPECT_TRUE(core::Uruchom_silnik("Quorat", ctx_));
    // The file exists right after the return only if the script's end was awaited, not just its
    // start.
    EXPECT_TRUE(fs::exists(folder_.path() / "qvsys.kom"));
    EXPECT_TRUE(services_.messages.empty());
}

// An engine that dies leaves the previous engine's "0" in the status file, or (its results being
// rewritten in place) a status and results cut short: its end stops the run all the same.
TEST_F(UruchomSilnik, EngineThatEndsAbnormallyStopsTheRun) {
    struct Case {
        const char* script;
        const char* said;
    };
    for (const Case& c :
         {Case{"#!/bin/sh\nkill -9 $$\n", "sygnał 9"},
          Case{"#!/bin/sh\nprintf 'IPE2' > qvsys.PAR\nprintf '0' > qvsys.kom\nkill -9 $$\n", "sygnał 9"},
          Case{"#!/bin/sh\nexit 3\n", "kod wyjścia 3"}}) {
        write_program("Zelmor", c.script, fs::perms::owner_all);
        // Each case starts from a "0" status, so the failure comes from how the engine ended.
        std::ofstream(folder_.path() / "qvsys.kom") << "0\r\n";
        services_.messages.clear();
        EXPECT_FALSE(core::Uruchom_silnik("Zelmor", ctx_)) << c.said;
        ASSERT_EQ(services_.messages.size(), 1u);
        EXPECT_NE(services_.messages[0].text.find("Zelmor"), std::string::npos);
        // The message names both the program and the cause: the signal number or the exit code.
        EXPECT_NE(services_.messages[0].text.find(c.said), std::string::npos) << services_.messages[0].text;
        EXPECT_EQ(services_.messages[0].caption, "qvsys");
    }
}

}  // namespace
