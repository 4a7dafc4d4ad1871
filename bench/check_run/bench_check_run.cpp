// The check run behind "&Dalej..." in the whole program, offscreen: the program's start procedure
// and windows (app::start, app::register_windows) in a copy of the program folder, an IPE 300
// column of St3S chosen from the menus and accepted, N = -200 kN and Mx = 40 kNm, a member check
// with buckling lengths of 4000 mm, the plastic reserve, lateral-torsional buckling of a beam
// without bracing and the end moments; the dialogs answered as a user answers them (the scripted
// answers of the tests), the results window GZ4 built by the program's own composition.
// - check_run: rounds of
//   - the run from the click to the report model: core::run_check, as "&Dalej..." calls it, until
//     the results window has built its report and shows it (the main window hidden); its wall
//     time, the part spent in the eight engines (Ferrad to Zelmor) and the rest, the run's own
//     work (validation, exchange files, dialogs' files, results read, the report with its
//     pictures);
//   - the chain alone: the same eight engines as bare processes (posix_spawn and wait) in a second
//     folder, each on exactly the inputs it found in the run (what the application wrote before
//     it, replayed untimed);
//   - then, outside the run's time, the results window's first paint (its menus, frame, bar and
//     the report's picture), what the user waits for as well;
//   medians over the rounds, the first round (the first report of a session) left out, and the
//   ratio run / chain alone (aim: at most 1.1), also with the first paint.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/core/check_run.h"
#include "app/core/engine_run.h"
#include "app/core/tests/check_run_dialogs.h"
#include "app/program_windows.h"
#include "app/report/gz4.h"
#include "app/section/qv4.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_program.h"
#include "ui/qt/picture_box.h"
#include "ui/scripted_services.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Files = std::map<std::string, std::string>;

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The exchange files of a folder (qvsys.* but the configuration and the kept section), by name.
Files exchange_files(const kastrel_test::ProgramFolder& folder) {
    Files files;
    for (const auto& e : fs::directory_iterator(folder.path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind("qvsys.", 0) != 0 || name == "qvsys.cfg" || name == "qvsys.we2") continue;
        files[name] = folder.read(name);
    }
    return files;
}

// Handles the application's events until `widget` has been painted; false when it never was.
bool painted(QWidget& widget) {
    struct Watch : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    widget.installEventFilter(&watch);
    for (int i = 0; i < 1000 && !watch.seen; ++i) QCoreApplication::processEvents();
    widget.removeEventFilter(&watch);
    return watch.seen;
}

// One engine of a run: its name and the exchange files as the application left them for it.
struct EngineStep {
    std::string engine;
    Files before;
};

// The program with its main window over a copy of the program folder, scripted services and the
// dialogs' answers, the IPE 300 column in the main window.
class Program {
public:
    Program() {
        folder_.copy_from(PROGRAM_DIR);
        app::register_windows(qv_, ctx_, okna_);
        started_ = app::start(qv_, ctx_, okna_);
        if (!started_) return;
        section::QV1& qv1 = *okna_.QV1;
        for (const char* menu : {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo"})
            emit qv1.menu(menu)->aboutToShow();
        qv1.menu_item("mnuDwutipe")->trigger();
        qv1.cmbProfil->setCurrentIndex(qv1.cmbProfil->findText("IPE300", Qt::MatchContains));
        qv1.cmdWlasciwosci->click();
        if (section::QV4* qv4 = qv1.qv4_window()) qv4->cmdOK->click();
        qv1.CmbStal->setCurrentIndex(1);  // St3S
        qv1.optEle->setChecked(true);
        const char* sily[] = {"-200", "40", "0", "0", "0"};
        for (std::size_t i = 0; i < 5; ++i) qv1.Text1[6 + i]->setText(sily[i]);
        qv1.Text2->setText("0");
        dialogi_.QV8A({4000, 1}, {4000, 1})
            .GM0a()
            .zwichrzenie({.przypadek = 2,
                          .l1_mm = 4000,
                          .dialogi = {"GM3", "GM7", "GM6"},
                          .WSKobc = 4,
                          .M2_kNm = 40,
                          .WSKwar = 1})
            .GL4({40, 0});
        QCoreApplication::processEvents();
        services_.messages.clear();
    }

    const kastrel_test::ProgramFolder& folder() const { return folder_; }

    struct Run {
        double seconds = 0, engine_seconds = 0, paint_seconds = 0;
        long page_faults = 0;  // the design application's own, in the run
        std::vector<EngineStep> steps;
        bool ok = false;
    };
    // The run from the click to the report model, its engines' inputs taken (and left out of its
    // time); then back to the main window, as "P&owrót" does, outside the time.
    Run run() {
        Run run;
        double outside = 0;
        const core::UruchomienieSilnika silnik = [&](const std::string& nazwa, core::Context& c) {
            auto start = Clock::now();
            run.steps.push_back({nazwa, exchange_files(folder_)});
            outside += since(start);
            start = Clock::now();
            const bool ok = core::Uruchom_silnik(nazwa, c);
            run.engine_seconds += since(start);
            return ok;
        };
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const auto start = Clock::now();
        const core::KoniecSprawdzenia koniec = core::run_check(qv_, ctx_, *okna_.QV1, silnik);
        run.seconds = since(start) - outside;
        getrusage(RUSAGE_SELF, &after);
        run.page_faults = after.ru_minflt - before.ru_minflt;
        const auto paint_start = Clock::now();
        const bool shown = okna_.GZ4 && painted(*okna_.GZ4->Picture2);
        run.paint_seconds = since(paint_start);
        run.ok = started_ && koniec == core::KoniecSprawdzenia::Wyniki && shown && okna_.QV1->isHidden() &&
                 services_.messages.empty() && folder_.status() == "0";
        if (okna_.GZ4) okna_.GZ4->mnuPowrot_Click();
        QCoreApplication::processEvents();
        return run;
    }

private:
    kastrel_test::ProgramFolder folder_;
    ui::ScriptedServices services_;
    core::Context ctx_{folder_.path(), services_, support::Locale::point()};
    core::QV11 qv_;
    app::OknaProgramu okna_;
    check_run_testing::Dialogi dialogi_{services_, qv_, ctx_};
    bool started_ = false;
};

// The engines of a run as bare processes in `folder`, each after the files the run had left for
// it; only the engines are timed.
bool run_chain(const kastrel_test::ProgramFolder& folder, const std::vector<EngineStep>& steps,
               double& seconds) {
    bool ok = true;
    for (const auto& [name, bytes] : exchange_files(folder)) fs::remove(folder.path() / name);
    for (const EngineStep& step : steps) {
        const Files now = exchange_files(folder);
        for (const auto& [name, bytes] : now)
            if (!step.before.count(name)) fs::remove(folder.path() / name);
        for (const auto& [name, bytes] : step.before) {
            const auto found = now.find(name);
            if (found == now.end() || found->second != bytes) folder.write(name, bytes);
        }
        const auto start = Clock::now();
        ok = kastrel_test::run_program(folder.path() / step.engine, folder.path()) == 0 && ok;
        seconds += since(start);
    }
    return ok && folder.status() == "0";
}

void check_run(benchmark::State& state) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "bench_check_run";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    const fs::path previous = fs::current_path();
    {
        Program program;
        kastrel_test::ProgramFolder chain_folder;
        chain_folder.copy_from(PROGRAM_DIR);
        std::vector<double> run_s, engines_s, chain_s, ratios, faults, paint_s;
        bool ok = true;
        int round = 0;
        for (auto _ : state) {
            const Program::Run run = program.run();
            double chain = 0;
            ok = run.ok && run.steps.size() == 8 && run_chain(chain_folder, run.steps, chain) && ok;
            state.SetIterationTime(run.seconds);
            if (round++ == 0) continue;  // the session's first report
            run_s.push_back(run.seconds);
            engines_s.push_back(run.engine_seconds);
            paint_s.push_back(run.paint_seconds);
            chain_s.push_back(chain);
            ratios.push_back(run.seconds / chain);
            faults.push_back(static_cast<double>(run.page_faults));
        }
        if (!ok) state.SkipWithError("the run did not reach the report, or an engine failed");
        const double run_ms = 1000 * median(run_s), chain_ms = 1000 * median(chain_s);
        state.counters["run_ms"] = run_ms;
        state.counters["engines_in_run_ms"] = 1000 * median(engines_s);
        state.counters["own_work_ms"] = run_ms - 1000 * median(engines_s);
        state.counters["chain_alone_ms"] = chain_ms;
        state.counters["ratio"] = chain_ms > 0 ? run_ms / chain_ms : 0;
        state.counters["ratio_of_rounds"] = median(ratios);
        const double paint_ms = 1000 * median(paint_s);
        state.counters["first_paint_ms"] = paint_ms;
        state.counters["ratio_with_first_paint"] = chain_ms > 0 ? (run_ms + paint_ms) / chain_ms : 0;
        state.counters["page_faults"] = median(faults);
    }
    // Starting an engine moves into the program folder, which goes with the bench.
    fs::current_path(previous);
}

}  // namespace

BENCHMARK(check_run)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
