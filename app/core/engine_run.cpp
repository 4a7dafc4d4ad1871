#include "app/core/engine_run.h"

#include <filesystem>
#include <system_error>
#include <variant>

#include "platform/process.h"
#include "support/file_names.h"

namespace core {

Integer Czekaj_na_proces(Long pid, Long time_ms) {
    return platform::wait_for_process(pid, time_ms) != 0 ? kTak : kNie;
}

bool Uruchom_silnik(const std::string& name, Context& ctx) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::absolute(ctx.program_dir, ec);
    const fs::path program = support::resolve(folder, name);
    if (!fs::is_regular_file(program, ec)) {
        ctx.services.msg_box("Brak programu " + name + " w folderze programu " + ctx.program_dir.string() +
                                 ".\r\nObliczenia przerwano.",
                             ui::vbCritical, "qvsys");
        return false;
    }
    // Engines open their files by bare name: they must start in the program folder.
    fs::current_path(folder, ec);
    if (ec) {
        ctx.services.msg_box("Nie można uruchomić programu " + name + ": folder programu " +
                                 ctx.program_dir.string() + " jest niedostępny.\r\nObliczenia przerwano.",
                             ui::vbCritical, "qvsys");
        return false;
    }
    const auto started = platform::start_program(program);
    if (const auto* failure = std::get_if<platform::StartFailure>(&started)) {
        ctx.services.msg_box(failure->text + "\r\nObliczenia przerwano.", ui::vbCritical, "qvsys");
        return false;
    }
    Czekaj_na_proces(static_cast<Long>(std::get<long>(started)), -1);
    return true;
}

}  // namespace core
