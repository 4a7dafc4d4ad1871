// Start-up of the design application to its first painted main window, against an empty Qt window
// of the same size, both on the offscreen platform, started in turn as processes (posix_spawn) in a
// copy of the program folder:
// - each is started with KASTREL_FIRST_PAINT set, prints its window's size once the window's first
//   paint is done and ends at once (ui/qt/first_paint.h); a start is timed from the spawn to its end
//   (wall), with the child's CPU time (wait4);
// - rounds of one start of each, the order turning from round to round, after two rounds not
//   counted; medians of the wall and CPU times and their ratios (aim: at most 1.25);
// - a third floor in the same rounds: the empty window with one line of text in a label, what any
//   text costs (the font database and one font), and the program's ratio to it.
// Two cases: the program folder as shipped (in run mode 0 the configuration window opens above the
// main window, the main window's first paint is the moment timed), and with configuration line 3 set
// so that the main window is the only window of the start.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/program_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// One start: wall and CPU seconds, the pages it touched first (minor page faults: on a virtual
// machine each costs tens of microseconds, as much as the instructions of a start), and what it
// printed (its window's size); empty when it failed.
struct Start {
    double wall = 0, cpu = 0, page_faults = 0;
    std::string printed;
};

// The environment of the starts: the caller's, with the bench's hook and the offscreen platform.
std::vector<std::string> start_environment() {
    std::vector<std::string> env{"KASTREL_FIRST_PAINT=1", "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("KASTREL_FIRST_PAINT=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(v);
    }
    return env;
}

Start start(const fs::path& program, const std::vector<std::string>& args, const fs::path& folder) {
    static std::vector<std::string> env_storage = start_environment();
    std::vector<char*> env;
    for (std::string& v : env_storage) env.push_back(v.data());
    env.push_back(nullptr);
    std::vector<std::string> arg_storage{program.string()};
    arg_storage.insert(arg_storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : arg_storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Start s;
    const auto begin = Clock::now();
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (started != 0) {
        close(out[0]);
        return {};
    }
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) s.printed.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    s.wall = std::chrono::duration<double>(Clock::now() - begin).count();
    s.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    s.page_faults = static_cast<double>(usage.ru_minflt);
    if (!s.printed.empty() && s.printed.back() == '\n') s.printed.pop_back();
    return s;
}

// The size printed as the empty window's two arguments.
std::vector<std::string> size_arguments(const std::string& printed) {
    const auto blank = printed.find(' ');
    if (blank == std::string::npos) return {};
    return {printed.substr(0, blank), printed.substr(blank + 1)};
}

void startup(benchmark::State& state, bool configuration_window) {
    kastrel_test::ProgramFolder folder;
    folder.copy_from(PROGRAM_DIR);
    if (!configuration_window) folder.replace_line("qvsys.cfg", 3, " 1");
    const fs::path program = folder.path() / "Kastrel2007";
    const Start first = start(program, {}, folder.path());
    const std::vector<std::string> size = size_arguments(first.printed);
    if (size.empty()) {
        state.SkipWithError("the program did not report its first paint");
        return;
    }
    std::vector<std::string> with_text = size;
    with_text.push_back("Kastrel 2007 - Dane podstawowe");
    std::array<std::vector<double>, 3> wall, cpu, faults;  // the program, the empty window, one line of text
    std::vector<double> ratios;
    bool ok = true;
    int round = 0;
    for (auto _ : state) {
        std::array<Start, 3> s;
        for (int k = 0; k < 3; ++k) {
            const int which = (round + k) % 3;
            s[static_cast<size_t>(which)] = which == 0   ? start(program, {}, folder.path())
                                            : which == 1 ? start(EMPTY_WINDOW, size, folder.path())
                                                         : start(EMPTY_WINDOW, with_text, folder.path());
            ok = ok && s[static_cast<size_t>(which)].printed == first.printed;
        }
        state.SetIterationTime(s[0].wall);
        if (round++ < 2) continue;  // not counted
        for (size_t which = 0; which < 3; ++which) {
            wall[which].push_back(s[which].wall);
            cpu[which].push_back(s[which].cpu);
            faults[which].push_back(s[which].page_faults);
        }
        if (s[1].wall > 0) ratios.push_back(s[0].wall / s[1].wall);
    }
    if (!ok) state.SkipWithError("a start failed or painted a window of another size");
    const double program_ms = 1000 * median(wall[0]), empty_ms = 1000 * median(wall[1]);
    const double program_cpu = 1000 * median(cpu[0]), empty_cpu = 1000 * median(cpu[1]);
    state.counters["program_ms"] = program_ms;
    state.counters["empty_ms"] = empty_ms;
    state.counters["ratio"] = empty_ms > 0 ? program_ms / empty_ms : 0;
    state.counters["ratio_of_rounds"] = median(ratios);
    state.counters["program_cpu_ms"] = program_cpu;
    state.counters["empty_cpu_ms"] = empty_cpu;
    state.counters["cpu_ratio"] = empty_cpu > 0 ? program_cpu / empty_cpu : 0;
    state.counters["program_page_faults"] = median(faults[0]);
    state.counters["empty_page_faults"] = median(faults[1]);
    state.counters["one_text_page_faults"] = median(faults[2]);
    const double text_ms = 1000 * median(wall[2]);
    state.counters["one_text_ms"] = text_ms;
    state.counters["one_text_over_empty"] = empty_ms > 0 ? text_ms / empty_ms : 0;
    state.counters["ratio_to_one_text"] = text_ms > 0 ? program_ms / text_ms : 0;
}

}  // namespace

BENCHMARK_CAPTURE(startup, as_shipped, true)->UseManualTime()->Iterations(32)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startup, main_window_only, false)
    ->UseManualTime()
    ->Iterations(32)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
