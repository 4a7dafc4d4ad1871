// The automatic mode over a generated Kastrel.MS2 of 200 members with 10 force sets each (rolled
// I-sections, channels and welded I-sections under compression, bending and shear), in a copy of
// the whole program folder, the engines started as processes as the batch starts them:
// - batch: core::run_automatic_mode after the check run of member 1, set 1; per set
//   its wall time, the part spent in the six engines (Ferrad to Pirvex) and the rest, the batch's
//   own work (exchange files written, results read, the line appended);
// - chain_alone: the six engines as bare processes (posix_spawn and wait) on the very inputs the
//   batch gave each set, in a second folder, run after each set of the batch (and left out of
//   its time), 2000 times;
// - ratio: batch per set over chain per set (aim: at most 1.1).
// Measured on the shared 8-core machine at a load average of about 20: batch 28.1 ms per set,
// chain alone 29.3 ms, ratio 0.96; the batch's own work 0.7 ms per set (2.4 %), the rest is the
// engines' starts and runs. (Two earlier runs of the same chain-alone figure taken in a separate
// pass, not interleaved, gave 1.06 and 0.80: the load, not the batch, moves the ratio.)
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/core/automatic_mode.h"
#include "app/core/check_run.h"
#include "app/core/engine_run.h"
#include "app/core/handover_files.h"
#include "app/core/tests/fake_qv1.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_program.h"
#include "ui/scripted_services.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kMembers = 200;
constexpr int kSets = 10;
const std::vector<std::string> kChain{"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"};
// What the batch writes for the engines before and within a set's chain.
const std::vector<std::string> kInputs{"qvsys.web", "qvsys.siw", "qvsys.sta",
                                       "qvsys.STM", "qvsys.zeb", "qvsys.pos"};

// Member k: an IPE (records 5 to 12 of DIPE.WAL), a UPN (records 6 to 12 of Cnor.WAL) or a
// stocky welded I-section, in turn.
std::string section_of(int k) {
    switch (k % 3) {
        case 0:
            return "1,1,3," + std::to_string(5 + k % 8);
        case 1:
            return "1,2,1," + std::to_string(6 + k % 7);
        default:
            return "2,21," + std::to_string(30 + 2 * (k % 6)) + ",20,1.2,1";
    }
}

// Set j of member k: compression, bending about x, shear, and their mixes (N, Mx, My, Vx, Vy, Ms,
// P); small enough for every section to stay out of class 4 in compression.
std::string forces_of(int k, int j) {
    const int a = 1 + (k + j) % 5;
    switch (j % 5) {
        case 0:
            return "-" + std::to_string(20 * a) + ",0,0,0,0,0,0";
        case 1:
            return "0," + std::to_string(4 * a) + ",0,0,0,0,0";
        case 2:
            return "0,0,0,0," + std::to_string(10 * a) + ",0,0";
        case 3:
            return "-" + std::to_string(10 * a) + "," + std::to_string(3 * a) + ",0,0," +
                   std::to_string(5 * a) + ",0,0";
        default:
            return "0," + std::to_string(2 * a) + ",0,0," + std::to_string(8 * a) + ",0.1,0";
    }
}

std::string batch_file() {
    std::string ms2 = std::to_string(kMembers) + "\r\n";
    for (int k = 0; k < kMembers; ++k) {
        ms2 += "E" + std::to_string(k + 1) + "\r\n" + section_of(k) + ",-777\r\nHala\r\n" +
               "3000,1,4500,4,1500,0.7,-888\r\n" + std::to_string(kSets) + "\r\n";
        for (int j = 0; j < kSets; ++j) ms2 += forces_of(k, j) + "\r\n";
        ms2 += "-111\r\n";
    }
    return ms2;
}

// A copy of the program folder with the batch file, and the design application's state over it.
class BatchFolder : public kastrel_test::ProgramFolder {
public:
    BatchFolder() {
        copy_from(PROGRAM_DIR);
        write("Kastrel.MS2", batch_file());
    }

    // The batch after the check run of member 1, set 1, timed less the time of `po_zestawie`.
    struct Run {
        core::WynikPartii wynik;
        double seconds = 0, engine_seconds = 0;
        int sets = 0;
        bool ok = false;
    };
    Run run_batch(const core::PoZestawie& po_zestawie) {
        ui::ScriptedServices services;
        core::Context ctx{path(), services};
        core::QV11 qv;
        qv.Tryb_pracy = 2;
        qv.Gatunek_stali = 1;
        qv.Nazwa_stali = "St3SX,St3SY,St3S,St3V,St3W";
        core::Czytaj_MS2(qv, ctx);
        check_run_testing::FakeQV1 okno;
        okno.rodzaj = 1;
        okno.type_forces(qv.Sily[0], qv.Sily[1], qv.Sily[2], qv.Sily[3], qv.Sily[4]);
        services.register_window("GZ42", [] {});
        Run run;
        if (core::run_check(qv, ctx, okno) != core::KoniecSprawdzenia::Wyniki) return run;
        services.register_window("GZ43", [&qv] { qv.Typ_pliku_wynikow = core::kWynikiSformatowane; });
        services.file_answers.push_back((path() / "wyniki.wyn").string());
        const core::UruchomienieSilnika silnik = [&run](const std::string& nazwa, core::Context& c) {
            const auto start = Clock::now();
            const bool ok = core::Uruchom_silnik(nazwa, c);
            run.engine_seconds += std::chrono::duration<double>(Clock::now() - start).count();
            return ok;
        };
        double outside = 0;
        const core::PoZestawie po = [&] {
            const auto start = Clock::now();
            po_zestawie();
            outside += std::chrono::duration<double>(Clock::now() - start).count();
        };
        const auto start = Clock::now();
        run.wynik = core::run_automatic_mode(qv, ctx, silnik, po);
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count() - outside;
        run.sets = run.wynik.zapisane_wiersze - 1;  // the first line is the check run's
        run.ok = run.wynik.ukonczona && services.messages.empty();
        return run;
    }

    // The inputs the engines found for the set just written.
    std::map<std::string, std::string> inputs() const {
        std::map<std::string, std::string> set;
        for (const std::string& name : kInputs)
            if (exists(name)) set[name] = read(name);
        return set;
    }

    // The six engines on one set's inputs; only the engines are timed.
    bool run_chain(const std::map<std::string, std::string>& inputs, double& seconds) const {
        for (const auto& [name, bytes] : inputs) write(name, bytes);
        const auto start = Clock::now();
        bool ok = true;
        for (const std::string& engine : kChain)
            ok = kastrel_test::run_program(path() / engine, path()) == 0 && ok;
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        return ok;
    }
};

// One iteration: the batch, and after each of its sets the chain alone on that set's inputs in a
// second folder, so that both meet the same machine load.
void batch_against_chain(benchmark::State& state) {
    BatchFolder batch_folder, chain_folder;
    const fs::path previous = fs::current_path();
    for (auto _ : state) {
        double chain_seconds = 0;
        int chains = 0;
        bool ok = true;
        const BatchFolder::Run batch = batch_folder.run_batch([&] {
            ok = chain_folder.run_chain(batch_folder.inputs(), chain_seconds) && ok;
            ++chains;
        });
        if (!ok || !batch.ok || chains != kMembers * kSets) {
            state.SkipWithError("an engine could not be started or the batch did not take every set");
            break;
        }
        state.SetIterationTime(batch.seconds);
        const double batch_ms = 1000 * batch.seconds / batch.sets;
        const double chain_ms = 1000 * chain_seconds / chains;
        state.counters["sets"] = batch.sets;
        state.counters["chains"] = chains;
        state.counters["batch_ms_per_set"] = batch_ms;
        state.counters["engines_in_batch_ms_per_set"] = 1000 * batch.engine_seconds / batch.sets;
        state.counters["own_work_ms_per_set"] = 1000 * (batch.seconds - batch.engine_seconds) / batch.sets;
        state.counters["chain_alone_ms_per_set"] = chain_ms;
        state.counters["ratio"] = chain_ms > 0 ? batch_ms / chain_ms : 0;
    }
    // Starting an engine moves into the program folder, which goes with the bench.
    fs::current_path(previous);
}

}  // namespace

BENCHMARK(batch_against_chain)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
