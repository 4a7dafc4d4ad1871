/*
 * Asks the save dialog for the export file and turns the answer into a full path. A cancelled or
 * empty answer gives no path.
 */
#include "app/report/export_file.h"

namespace report {

std::optional<std::filesystem::path> zapytaj_o_plik(core::Context& ctx, const PlikEksportu& plik) {
    ui::FileDialogRequest prosba;
    prosba.title = plik.tytul;
    prosba.filter = plik.filtr;
    prosba.initial_folder = ctx.program_dir.string();
    prosba.default_name = plik.nazwa;
    prosba.default_extension = plik.rozszerzenie;
    const std::optional<std::string> odpowiedz = ctx.services.save_file(prosba);
    if (!odpowiedz || odpowiedz->empty()) return std::nullopt;
    std::filesystem::path sciezka(*odpowiedz);
    if (sciezka.is_relative()) sciezka = ctx.program_dir / sciezka;
    // A name without an extension gets the export's own: report becomes report.<rozszerzenie>.
    if (!sciezka.has_extension()) sciezka += std::string(".") + plik.rozszerzenie;
    return sciezka;
}

}  // namespace report
