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
    // An engine always ends with code 0 and says in its status file how the step went; one that
    // was killed or crashed has not rewritten that file, which still holds the previous engine's
    // status, so its end decides: the run stops instead of reading results nobody wrote.
    const auto end = platform::wait_for_end(std::get<long>(started));
    if (end && !end->normal()) {
        const std::string jak = end->signalled ? "sygnał " + std::to_string(end->code)
                                               : "kod wyjścia " + std::to_string(end->code);
        ctx.services.msg_box("Program " + name + " przerwał pracę (" + jak + ").\r\nObliczenia przerwano.",
                             ui::vbCritical, "qvsys");
        return false;
    }
    return true;
}

}  // namespace core
