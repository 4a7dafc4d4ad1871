// The automatic mode over a generated Kastrel.MS2 of 200 members with 10 force sets each (rolled
// I-sections, channels and welded I-sections under compression, bending and shear), in a copy of
// the whole program folder, the engines started as processes as the batch starts them:
// - batch: core::run_automatic_mode after the check run of member 1, set 1, timed whole; per set
//   its wall time, the part spent in the six engines (Ferrad to Pirvex) and the rest, the batch's
//   own work (exchange files written, results read, the line appended);
// - chain_alone: the six engines as bare processes (posix_spawn and wait) on the very inputs the batch gave
// each set (taken
//   from an earlier untimed batch), 2000 times;
// - ratio: batch per set over chain per set (aim: at most 1.1).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Starts `program` in `folder` and waits for it, as bare as a start can be.
bool run_process(const fs::path& program, const fs::path& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    const int started = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        for (const auto& entry : fs::directory_iterator(PROGRAM_DIR))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), path() / entry.path().filename());
        write("Kastrel.MS2", batch_file());
    }

    // The batch after the check run of member 1, set 1; `po_silniku` sees each engine's end.
    struct Run {
        core::WynikPartii wynik;
        double seconds = 0, engine_seconds = 0;
        int sets = 0;
        bool ok = false;
    };
    Run run_batch(const core::PoZestawie& po_zestawie = {}) {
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
        const auto start = Clock::now();
        run.wynik = core::run_automatic_mode(qv, ctx, silnik, po_zestawie);
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        run.sets = run.wynik.zapisane_wiersze - 1;  // the first line is the check run's
        run.ok = run.wynik.ukonczona && services.messages.empty();
        return run;
    }

    // The inputs the engines found for each set of the batch.
    std::vector<std::map<std::string, std::string>> inputs_of_each_set() {
        std::vector<std::map<std::string, std::string>> inputs;
        run_batch([&] {
            auto& set = inputs.emplace_back();
            for (const std::string& name : kInputs)
                if (exists(name)) set[name] = read(name);
        });
        return inputs;
    }

    // The six engines on one set's inputs; only the engines are timed.
    bool run_chain(const std::map<std::string, std::string>& inputs, double& seconds) const {
        for (const auto& [name, bytes] : inputs) write(name, bytes);
        const auto start = Clock::now();
        bool ok = true;
        for (const std::string& engine : kChain) ok = run_process(path() / engine, path()) && ok;
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        return ok;
    }
};

// One iteration: an untimed batch to take each set's inputs, the chain alone on them 2000 times,
// then the timed batch.
void batch_against_chain(benchmark::State& state) {
    BatchFolder folder;
    const fs::path previous = fs::current_path();
    for (auto _ : state) {
        const auto inputs = folder.inputs_of_each_set();
        if (inputs.size() != kMembers * kSets) {  // the check run's set too
            state.SkipWithError("the untimed batch did not take every set");
            break;
        }
        double chain_seconds = 0;
        int chains = 0;
        bool ok = true;
        for (int n = 0; n < kMembers * kSets; ++n, ++chains)
            ok = folder.run_chain(inputs[static_cast<std::size_t>(n) % inputs.size()], chain_seconds) && ok;
        const BatchFolder::Run batch = folder.run_batch();
        if (!ok || !batch.ok) state.SkipWithError("an engine could not be started or the batch did not end");
        state.SetIterationTime(batch.seconds);
        const double batch_ms = 1000 * batch.seconds / batch.sets;
        const double chain_ms = 1000 * chain_seconds / chains;
        state.counters["sets"] = batch.sets;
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
