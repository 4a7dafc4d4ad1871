// Ferrad timed on a rolled I section and on a member of two channels: its `run` in process,
// and the program started and waited for as the design application does.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engines/ferrad/ferrad.h"

extern char** environ;

namespace {

const char* kIpeWeb = "1\r\n1\r\n3\r\n2\r\n";
const char* kTwoChannelsWeb =
    "3\r\n5\r\n1\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n10\r\n1\r\n500\r\n0\r\n0\r\n2\r\n1\r\n";

// A program folder with the fixture catalogues and one qvsys.web, removed at the end.
class BenchFolder {
public:
    explicit BenchFolder(const char* web) {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("kastrel-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        for (const auto& entry : std::filesystem::directory_iterator(FIXTURE_CATALOGUES))
            std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
        std::ofstream(path_ / "qvsys.web", std::ios::binary) << web;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void run_in_process(benchmark::State& state, const char* web) {
    BenchFolder folder(web);
    for (auto _ : state) engines::ferrad::run(folder.path());
}

// Starts the program with the folder as working directory and waits for it.
bool run_program(const std::filesystem::path& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char program[] = FERRAD_PROGRAM;
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid;
}

void run_as_process(benchmark::State& state, const char* web) {
    BenchFolder folder(web);
    for (auto _ : state) {
        if (!run_program(folder.path())) {
            state.SkipWithError("Ferrad could not be started");
            break;
        }
    }
}

}  // namespace

BENCHMARK_CAPTURE(run_in_process, rolled_ipe200, kIpeWeb);
BENCHMARK_CAPTURE(run_in_process, two_channels, kTwoChannelsWeb);
BENCHMARK_CAPTURE(run_as_process, rolled_ipe200, kIpeWeb)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_as_process, two_channels, kTwoChannelsWeb)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
