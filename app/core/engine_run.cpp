#include "app/core/engine_run.h"

#include <filesystem>
#include <system_error>
#include <variant>

#include "support/file_names.h"

namespace core {

Integer Czekaj_na_proces(Long pid, Long time_ms) {
    return platform::wait_for_process(pid, time_ms) != 0 ? kTak : kNie;
}

std::variant<long, std::string> start_engine_process(const std::string& name, const Context& ctx,
                                                     const StartProgram& start) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::absolute(ctx.program_dir, ec);
    const fs::path program = support::resolve(folder, name);
    if (!fs::is_regular_file(program, ec))
        return "Brak programu " + name + " w folderze programu " + ctx.program_dir.string() + ".";
    fs::current_path(folder, ec);
    if (ec)
        return "Nie można uruchomić programu " + name + ": folder programu " + ctx.program_dir.string() +
               " jest niedostępny.";
    const auto started = start(program);
    if (const auto* failure = std::get_if<platform::StartFailure>(&started)) return failure->text;
    return std::get<long>(started);
}

bool Uruchom_silnik(const std::string& name, Context& ctx) {
    const auto started = start_engine_process(
        name, ctx, [](const std::filesystem::path& p) { return platform::start_program(p); });
    if (const auto* tekst = std::get_if<std::string>(&started)) {
        ctx.services.msg_box(*tekst + "\r\nObliczenia przerwano.", ui::vbCritical, "qvsys");
        return false;
    }
    Czekaj_na_proces(static_cast<Long>(std::get<long>(started)), -1);
    return true;
}

}  // namespace core
