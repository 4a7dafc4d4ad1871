// The member-check chain Ferrad, Lumbra, Quorat, Morgat, Varnok, Pirvex, Sendal, Zelmor on an
// IPE 200 column in compression and bending with lateral-torsional buckling:
// - the whole chain as eight started programs, as the design application runs it;
// - the floor: eight starts of a program that does nothing, and the chain's ratio to it;
// - each engine's `run` in process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/ferrad/ferrad.h"
#include "engines/lumbra/lumbra.h"
#include "engines/morgat/morgat.h"
#include "engines/pirvex/pirvex.h"
#include "engines/quorat/quorat.h"
#include "engines/sendal/sendal.h"
#include "engines/varnok/varnok.h"
#include "engines/zelmor/zelmor.h"
#include "tests/support/app_files.h"
#include "tests/support/run_program.h"

namespace {

using kastrel_test::ProgramFolder;

const std::vector<std::string> kChain{"Ferrad", "Lumbra", "Quorat", "Morgat",
                                      "Varnok", "Pirvex", "Sendal", "Zelmor"};

// A program folder with the shipped catalogues and the inputs of the check.
class ChainFolder : public ProgramFolder {
public:
    ChainFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(PROGRAM_DIR)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".WAL" || ext == ".wal"))
                std::filesystem::copy_file(entry.path(), path() / entry.path().filename());
        }
        using namespace kastrel_test;
        write_rolled_web(path(), 1, 3, 7);  // IPE 200
        Forces f;
        f.N = -300;
        f.Mx = 20;
        write_member_check(*this, f, 3000, 3000);
        LtbData ltb;
        ltb.lo_mm = 3000;
        ltb.M2_kNm = 20;
        ltb.l1_mm = 3000;
        write_lines("qvsys.bel", bel_file(ltb));
        write_lines("qvsys.int", int_file(4, 0, 20, 4, 0, 0));
    }

    // The chain as started programs; false when a program could not be run.
    bool run_chain() const {
        for (const auto& engine : kChain)
            if (kastrel_test::run_program(std::filesystem::path(PROGRAM_DIR) / engine, path()) != 0)
                return false;
        return true;
    }
    bool run_floor() const {
        for (size_t i = 0; i < kChain.size(); ++i)
            if (kastrel_test::run_program(NOOP_PROGRAM, path()) != 0) return false;
        return true;
    }
};

double seconds_of(const std::function<bool()>& work, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    ok = work() && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void chain_as_processes(benchmark::State& state) {
    ChainFolder folder;
    for (auto _ : state) {
        if (!folder.run_chain()) {
            state.SkipWithError("an engine could not be started");
            return;
        }
    }
    if (folder.status() != "0") state.SkipWithError(("the chain failed: " + folder.status()).c_str());
}

void floor_processes(benchmark::State& state) {
    ChainFolder folder;
    for (auto _ : state) {
        if (!folder.run_floor()) {
            state.SkipWithError("the empty program could not be started");
            return;
        }
    }
}

// Each iteration: the chain (its time is the iteration's) and the floor right after it, so
// that both see the same machine load; the ratio of the totals is reported.
void chain_over_floor(benchmark::State& state) {
    ChainFolder folder;
    double chain = 0, floor = 0;
    bool ok = true;
    for (auto _ : state) {
        const double c = seconds_of([&] { return folder.run_chain(); }, ok);
        floor += seconds_of([&] { return folder.run_floor(); }, ok);
        chain += c;
        state.SetIterationTime(c);
    }
    if (!ok) state.SkipWithError("a program could not be started");
    state.counters["floor_ms"] = benchmark::Counter(1000 * floor / static_cast<double>(state.iterations()));
    state.counters["chain_over_floor"] = floor > 0 ? chain / floor : 0;
}

// One engine's `run` in process, in a folder where the whole chain has run once.
void engine_in_process(benchmark::State& state, void (*run)(const std::filesystem::path&)) {
    ChainFolder folder;
    if (!folder.run_chain() || folder.status() != "0") {
        state.SkipWithError("the chain did not run");
        return;
    }
    for (auto _ : state) run(folder.path());
}

void ferrad_run(const std::filesystem::path& p) { engines::ferrad::run(p); }
void lumbra_run(const std::filesystem::path& p) { engines::lumbra::run(p); }
void quorat_run(const std::filesystem::path& p) { engines::quorat::run(p); }
void morgat_run(const std::filesystem::path& p) { engines::morgat::run(p); }
void varnok_run(const std::filesystem::path& p) { engines::varnok::run(p); }
void pirvex_run(const std::filesystem::path& p) { engines::pirvex::run(p); }
void sendal_run(const std::filesystem::path& p) { engines::sendal::run(p); }
void zelmor_run(const std::filesystem::path& p) { engines::zelmor::run(p); }

}  // namespace

BENCHMARK(chain_as_processes)->Unit(benchmark::kMillisecond);
BENCHMARK(floor_processes)->Unit(benchmark::kMillisecond);
BENCHMARK(chain_over_floor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engine_in_process, Ferrad, ferrad_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Lumbra, lumbra_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Quorat, quorat_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Morgat, morgat_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Varnok, varnok_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Pirvex, pirvex_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Sendal, sendal_run)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(engine_in_process, Zelmor, zelmor_run)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
