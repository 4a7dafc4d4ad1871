// The Ferrad program itself: started in a folder, it ends with exit code 0 whatever happens.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "engines/ferrad/tests/ferrad_fixture.h"

extern char** environ;

namespace engines::ferrad::testing {
namespace {

const std::filesystem::path kProgram = std::filesystem::path(PROGRAM_DIR) / "Ferrad";

// Exit code of the program run with `folder` as working directory; -1 when it did not end
// normally.
int run_program(const std::filesystem::path& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const std::string program = kProgram.string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(FerradProgram, EndsWithExitCodeZeroInEveryCase) {
    if (!std::filesystem::exists(kProgram)) GTEST_SKIP() << "Ferrad is not built";
    {
        FerradFolder f;  // a section computed in the working directory
        f.write_web({"1", "1", "3", "2"});
        EXPECT_EQ(run_program(f.path()), 0);
        EXPECT_EQ(f.read("qvsys.kom"), "0\r\n0\r\n");
        EXPECT_EQ(f.lines("qvsys.par")[0], "IPE200");
    }
    {
        FerradFolder f;  // no qvsys.web
        EXPECT_EQ(run_program(f.path()), 0);
        EXPECT_EQ(f.status(), "12 NIE OTWIERA SIE PLIK DANYCH qvsys.WEB!");
    }
    {
        FerradFolder f;  // neither a result file nor the status file can be written
        f.write_web({"1", "1", "3", "2"});
        std::filesystem::create_directory(f.path() / "qvsys.par");
        std::filesystem::create_directory(f.path() / "qvsys.kom");
        EXPECT_EQ(run_program(f.path()), 0);
    }
}

}  // namespace
}  // namespace engines::ferrad::testing
