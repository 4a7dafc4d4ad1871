/*
 * Runs the girder engine in sequence: qvsys.reb is written, Bolvan is started, and its process is
 * polled through silnik.wait until a wait returns 0, stopping it after najwiecej_oczekiwan waits.
 * Every failure returns early as a Failure with text for the user; nullopt means the engine ended.
 */
#include "app/pickers/girder_run.h"

#include <string>
#include <system_error>

#include "app/core/engine_run.h"
#include "app/core/exchange_files.h"
#include "exchange/file_names.h"
#include "support/file_names.h"

namespace pickers {

namespace {

constexpr const char* kBolvan = "Bolvan";

}  // namespace

SilnikRygla program_engine() {
    SilnikRygla s;
    // Only wait is set here; start and stop keep the member defaults.
    s.wait = [](core::Long pid, core::Long time_ms) { return core::Czekaj_na_proces(pid, time_ms); };
    return s;
}

void remove_girder_result(const std::filesystem::path& program_dir) {
    std::error_code ec;
    std::filesystem::remove(support::resolve(program_dir, exchange::kGirderInertiaFile.application), ec);
}

core::StepResult run_girder_engine(const core::QV11& qv, core::Context& ctx, const SilnikRygla& silnik) {
    // A write failure returns before any process is started.
    if (auto f = core::Zapisz_reb(qv, ctx)) return f;

    const auto started = core::start_engine_process(kBolvan, ctx, silnik.start);
    if (const auto* tekst = std::get_if<std::string>(&started)) return core::Failure{*tekst};
    const long pid = std::get<long>(started);

    // Each nonzero return from wait counts one wait; the loop ends as soon as wait returns 0.
    for (int oczekiwania = 0; silnik.wait(static_cast<core::Long>(pid), kCzasOczekiwania_ms) != 0;) {
        // With the defaults, 300 waits of 100 ms make the limit, and the message reads 300 * 100 /
        // 1000 = 30 s.
        if (++oczekiwania < silnik.najwiecej_oczekiwan) continue;
        silnik.stop(pid);
        // Whatever result the stopped run left is removed, so the picker cannot read it.
        remove_girder_result(ctx.program_dir);
        return core::Failure{"Program " + std::string(kBolvan) + " nie zakończył obliczeń w ciągu " +
                             std::to_string(silnik.najwiecej_oczekiwan * kCzasOczekiwania_ms / 1000) +
                             " s i został zatrzymany. Moment bezwładności rygla nie został obliczony."};
    }
    return std::nullopt;
}

}  // namespace pickers
