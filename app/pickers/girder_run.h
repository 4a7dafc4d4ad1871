#pragma once
// The girder engine run of GL3's OK: qvsys.reb written from the girder record, Bolvan started
// from the program folder, and polled in waits of 100 ms until its process is gone. Nothing else
// happens meanwhile (no window event is handled).
//
// The engine acts on the status qvsys.kom holds (the picker does not reset it) and leaves its
// result in qvsys.ryg; the picker reads the status afterwards. The wait had no limit; a Bolvan
// that has not ended after kNajwiecejOczekiwan waits (30 s, many times what it needs) is stopped,
// and the run reports it, so the picker is never left waiting for good.
#include <filesystem>
#include <functional>
#include <variant>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/engine_run.h"
#include "app/core/qv11_state.h"
#include "platform/process.h"

namespace pickers {

inline constexpr core::Long kCzasOczekiwania_ms = 100;
inline constexpr int kNajwiecejOczekiwan = 300;  // 30 s

// How the run starts, waits for and stops the engine: the program's own by default, scripted in
// tests.
struct SilnikRygla {
    core::StartProgram start = [](const std::filesystem::path& program) {
        return platform::start_program(program);
    };
    // core::Czekaj_na_proces: nonzero while the wait works (the engine ended or the time ran out).
    std::function<core::Integer(core::Long pid, core::Long time_ms)> wait;
    std::function<bool(long pid)> stop = [](long pid) { return platform::stop_process(pid); };
    int najwiecej_oczekiwan = kNajwiecejOczekiwan;
};
// The program's own: platform::start_program, core::Czekaj_na_proces, platform::stop_process.
SilnikRygla program_engine();

// Writes qvsys.reb from qv.Dane_rygla and runs Bolvan to its end. nullopt when it ran; otherwise
// what went wrong, for the user: the file could not be written, the program is missing or could
// not be started, or it did not end in time and was stopped (its result, if any, is removed).
core::StepResult run_girder_engine(const core::QV11& qv, core::Context& ctx, const SilnikRygla& silnik);

// Removes the girder result qvsys.ryg: the picker does so when it opens, so that only this
// opening's run can leave one.
void remove_girder_result(const std::filesystem::path& program_dir);

}  // namespace pickers
