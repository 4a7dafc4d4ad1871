// The member-check chain Ferrad, Lumbra, Quorat, Morgat, Varnok, Pirvex, Sendal, Zelmor on an
// IPE 200 column in compression and bending with lateral-torsional buckling, in a copy of the
// whole program folder (programs, catalogues, pictures), as the design application runs it:
// - chain_vs_floors: rounds of the chain as eight started programs, eight starts of an empty
//   program linked static and eight of the same program linked dynamically, in turn, so that
//   all three see the same machine load. Medians over the rounds of the wall time and of the
//   children's CPU time (wait4), and the chain's ratio to each floor. The empty programs are
//   copied into the folder like the engines: a file the linker has just written starts slower
//   than the same bytes copied (the page cache holds it in smaller pieces), which would flatter
//   the ratio;
// - engine_started: each engine of the chain started on its own, against the empty static program
//   in turn: wall time and page faults;
// - each engine's `run` in process (Bolvan and Tessin too, on a girder and a hole table): wall
//   and CPU time, the CPU time split into user and system time, and the instructions retired where
//   the kernel counts them for this process.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/chain/chain_inputs.h"
#include "engines/bolvan/bolvan.h"
#include "engines/ferrad/ferrad.h"
#include "engines/lumbra/lumbra.h"
#include "engines/morgat/morgat.h"
#include "engines/pirvex/pirvex.h"
#include "engines/quorat/quorat.h"
#include "engines/sendal/sendal.h"
#include "engines/tessin/tessin.h"
#include "engines/varnok/varnok.h"
#include "engines/zelmor/zelmor.h"
#include "exchange/file_names.h"
#include "support/file_names.h"
#include "tests/support/app_files.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using kastrel_test::ProgramFolder;

const std::vector<std::string> kChain{"Ferrad", "Lumbra", "Quorat", "Morgat",
                                      "Varnok", "Pirvex", "Sendal", "Zelmor"};

// Wall and CPU seconds of a piece of work, and the page faults of the programs it started.
struct Cost {
    double wall = 0, cpu = 0, faults = 0;
};

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
}

// Starts `program` in `folder` and waits for it; adds the child's CPU time and page faults.
bool run_counted(const fs::path& program, const fs::path& folder, Cost& cost) {
    rusage usage{};
    const int status = kastrel_test::run_program(program, folder, &usage);
    cost.cpu += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    cost.faults += static_cast<double>(usage.ru_minflt + usage.ru_majflt);
    return status == 0;
}

// A copy of the whole program folder with the inputs of the check.
class ChainFolder : public ProgramFolder {
public:
    ChainFolder() {
        copy_from(PROGRAM_DIR);
        fs::copy_file(NOOP_STATIC, noop_static());
        fs::copy_file(NOOP_DYNAMIC, noop_dynamic());
        entries_ = static_cast<int>(std::distance(fs::directory_iterator(path()), fs::directory_iterator()));
        write_chain_inputs(*this);
    }
    int entries() const { return entries_; }
    fs::path noop_static() const { return path() / "chain_noop_static"; }
    fs::path noop_dynamic() const { return path() / "chain_noop_dynamic"; }

    bool run_chain(Cost& cost) const {
        return timed(cost, [&](Cost& counted) {
            for (const auto& engine : kChain)
                if (!run_counted(path() / engine, path(), counted)) return false;
            return true;
        });
    }
    // Eight starts of `program`, as many as the chain has engines.
    bool run_floor(const fs::path& program, Cost& cost) const {
        return timed(cost, [&](Cost& counted) {
            for (size_t i = 0; i < kChain.size(); ++i)
                if (!run_counted(program, path(), counted)) return false;
            return true;
        });
    }
    // One start of `program`.
    bool run_once(const fs::path& program, Cost& cost) const {
        return timed(cost, [&](Cost& counted) { return run_counted(program, path(), counted); });
    }

private:
    template <class Work>
    static bool timed(Cost& cost, Work work) {
        const auto start = std::chrono::steady_clock::now();
        Cost counted;
        const bool ok = work(counted);
        counted.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cost = counted;
        return ok;
    }
    int entries_ = 0;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Each iteration is one round: the chain (its wall time is the iteration's), the static floor
// and the dynamic floor, the order turning from round to round.
void chain_vs_floors(benchmark::State& state) {
    ChainFolder folder;
    std::array<std::vector<double>, 3> wall, cpu, faults;  // chain, static floor, dynamic floor
    bool ok = true;
    int round = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k) {
            const int which = (round + k) % 3;
            Cost c;
            if (which == 0) ok = folder.run_chain(c) && ok;
            if (which == 1) ok = folder.run_floor(folder.noop_static(), c) && ok;
            if (which == 2) ok = folder.run_floor(folder.noop_dynamic(), c) && ok;
            wall[static_cast<size_t>(which)].push_back(c.wall);
            cpu[static_cast<size_t>(which)].push_back(c.cpu);
            faults[static_cast<size_t>(which)].push_back(c.faults);
            if (which == 0) state.SetIterationTime(c.wall);
        }
        ++round;
    }
    if (!ok) state.SkipWithError("a program could not be started or failed");
    if (folder.status() != "0") state.SkipWithError(("the chain failed: " + folder.status()).c_str());
    const double chain = median(wall[0]), floor_static = median(wall[1]), floor_dynamic = median(wall[2]);
    state.counters["entries"] = folder.entries();
    state.counters["chain_ms"] = 1000 * chain;
    state.counters["chain_cpu_ms"] = 1000 * median(cpu[0]);
    state.counters["static_ms"] = 1000 * floor_static;
    state.counters["static_cpu_ms"] = 1000 * median(cpu[1]);
    state.counters["dynamic_ms"] = 1000 * floor_dynamic;
    state.counters["dynamic_cpu_ms"] = 1000 * median(cpu[2]);
    state.counters["over_static"] = floor_static > 0 ? chain / floor_static : 0;
    state.counters["over_dynamic"] = floor_dynamic > 0 ? chain / floor_dynamic : 0;
    state.counters["chain_faults"] = median(faults[0]);
    state.counters["static_faults"] = median(faults[1]);
}

// One engine started again and again in the folder where the chain has run (its inputs stay as
// the chain left them), in turn with the empty static program: medians of the wall time and the
// page faults of each, and the engine's ratio to the empty program.
void engine_started(benchmark::State& state, const char* engine) {
    ChainFolder folder;
    Cost unused;
    if (!folder.run_chain(unused) || folder.status() != "0") {
        state.SkipWithError("the chain did not run");
        return;
    }
    std::array<std::vector<double>, 2> wall, faults;  // the engine, the empty program
    bool ok = true;
    int round = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2;
            Cost c;
            ok = folder.run_once(which == 0 ? folder.path() / engine : folder.noop_static(), c) && ok;
            wall[static_cast<size_t>(which)].push_back(c.wall);
            faults[static_cast<size_t>(which)].push_back(c.faults);
            if (which == 0) state.SetIterationTime(c.wall);
        }
        ++round;
    }
    if (!ok) state.SkipWithError("a program could not be started or failed");
    if (folder.status() != "0") state.SkipWithError(("the engine failed: " + folder.status()).c_str());
    const double own = median(wall[0]), empty = median(wall[1]);
    state.counters["us"] = 1e6 * own;
    state.counters["static_us"] = 1e6 * empty;
    state.counters["over_static"] = empty > 0 ? own / empty : 0;
    state.counters["faults"] = median(faults[0]);
    state.counters["static_faults"] = median(faults[1]);
}

// Instructions retired by this process in user and kernel mode, where the kernel counts them.
class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (fd_ >= 0) close(fd_);
    }
    bool available() const { return fd_ >= 0; }
    void start() const {
        ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
        ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    std::uint64_t stop() const {
        ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
        std::uint64_t count = 0;
        return read(fd_, &count, sizeof count) == sizeof count ? count : 0;
    }

private:
    int fd_ = -1;
};

// One engine's `run` in process, in a folder where the whole chain has run once.
void engine_in_process(benchmark::State& state, void (*run)(const fs::path&)) {
    ChainFolder folder;
    Cost unused;
    if (!folder.run_chain(unused) || folder.status() != "0") {
        state.SkipWithError("the chain did not run");
        return;
    }
    const InstructionCounter counter;
    std::uint64_t instructions = 0;
    rusage before{}, after{};
    getrusage(RUSAGE_THREAD, &before);
    for (auto _ : state) {
        if (counter.available()) counter.start();
        run(folder.path());
        if (counter.available()) instructions += counter.stop();
    }
    getrusage(RUSAGE_THREAD, &after);
    if (folder.status() != "0") state.SkipWithError(("the engine failed: " + folder.status()).c_str());
    // The CPU time split: what the engine computes and formats, and what the kernel spends on its
    // files (the opens, reads and writes).
    const auto per_run_us = [&](const timeval& from, const timeval& to) {
        return 1e6 * (seconds(to) - seconds(from)) / static_cast<double>(state.iterations());
    };
    state.counters["user_us"] = per_run_us(before.ru_utime, after.ru_utime);
    state.counters["sys_us"] = per_run_us(before.ru_stime, after.ru_stime);
    if (counter.available())
        state.counters["instructions"] =
            static_cast<double>(instructions) / static_cast<double>(state.iterations());
}

void ferrad_run(const fs::path& p) { engines::ferrad::run(p); }
void lumbra_run(const fs::path& p) { engines::lumbra::run(p); }
void quorat_run(const fs::path& p) { engines::quorat::run(p); }
void morgat_run(const fs::path& p) { engines::morgat::run(p); }
void varnok_run(const fs::path& p) { engines::varnok::run(p); }
void pirvex_run(const fs::path& p) { engines::pirvex::run(p); }
void sendal_run(const fs::path& p) { engines::sendal::run(p); }
void zelmor_run(const fs::path& p) { engines::zelmor::run(p); }
void tessin_run(const fs::path& p) { engines::tessin::run(p); }
void bolvan_run(const fs::path& p) { engines::bolvan::run(p); }

}  // namespace

BENCHMARK(chain_vs_floors)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engine_started, Ferrad, "Ferrad")
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_started, Lumbra, "Lumbra")
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_started, Quorat, "Quorat")
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_started, Morgat, "Morgat")
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_started, Varnok, "Varnok")
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_started, Pirvex, "Pirvex")
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_started, Sendal, "Sendal")
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_started, Zelmor, "Zelmor")
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Ferrad, ferrad_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Lumbra, lumbra_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Quorat, quorat_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Morgat, morgat_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Varnok, varnok_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Pirvex, pirvex_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Sendal, sendal_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Zelmor, zelmor_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Tessin, tessin_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Bolvan, bolvan_run)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
