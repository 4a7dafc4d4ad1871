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
    s.wait = [](core::Long pid, core::Long time_ms) { return core::Czekaj_na_proces(pid, time_ms); };
    return s;
}

void remove_girder_result(const std::filesystem::path& program_dir) {
    std::error_code ec;
    std::filesystem::remove(support::resolve(program_dir, exchange::kGirderInertiaFile.application), ec);
}

core::StepResult run_girder_engine(const core::QV11& qv, core::Context& ctx, const SilnikRygla& silnik) {
    namespace fs = std::filesystem;
    if (auto f = core::Zapisz_reb(qv, ctx)) return f;

    std::error_code ec;
    const fs::path folder = fs::absolute(ctx.program_dir, ec);
    const fs::path program = support::resolve(folder, kBolvan);
    if (!fs::is_regular_file(program, ec))
        return core::Failure{"Brak programu " + std::string(kBolvan) + " w folderze programu " +
                             ctx.program_dir.string() + "."};
    // The engine opens its files by bare name: it starts in the program folder.
    fs::current_path(folder, ec);
    if (ec)
        return core::Failure{"Nie można uruchomić programu " + std::string(kBolvan) + ": folder programu " +
                             ctx.program_dir.string() + " jest niedostępny."};
    const auto started = silnik.start(program);
    if (const auto* failure = std::get_if<platform::StartFailure>(&started))
        return core::Failure{failure->text};
    const long pid = std::get<long>(started);

    for (int oczekiwania = 0; silnik.wait(static_cast<core::Long>(pid), kCzasOczekiwania_ms) != 0;) {
        if (++oczekiwania < silnik.najwiecej_oczekiwan) continue;
        silnik.stop(pid);
        remove_girder_result(ctx.program_dir);
        return core::Failure{"Program " + std::string(kBolvan) + " nie zakończył obliczeń w ciągu " +
                             std::to_string(silnik.najwiecej_oczekiwan * kCzasOczekiwania_ms / 1000) +
                             " s i został zatrzymany. Moment bezwładności rygla nie został obliczony."};
    }
    return std::nullopt;
}

}  // namespace pickers
