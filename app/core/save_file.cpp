/*
 * Asks the user, through the services' save dialog, for the file a document is written to, turning
 * the answer into a path with a folder and an extension, and builds the names that dialog
 * proposes.
 */
#include "app/core/save_file.h"

#include <algorithm>

namespace core {

std::optional<std::filesystem::path> zapytaj_o_plik(Context& ctx, const PlikDoZapisu& plik) {
    ui::FileDialogRequest prosba;
    prosba.title = plik.tytul;
    prosba.filter = plik.filtr;
    prosba.initial_folder = ctx.program_dir.string();
    prosba.default_name = plik.nazwa;
    prosba.default_extension = plik.rozszerzenie;
    const std::optional<std::string> odpowiedz = ctx.services.save_file(prosba);
    // Cancel and an empty answer both give nullopt, so the caller writes nothing.
    if (!odpowiedz || odpowiedz->empty()) return std::nullopt;
    std::filesystem::path sciezka(*odpowiedz);
    if (sciezka.is_relative()) sciezka = ctx.program_dir / sciezka;
    // Only a name without an extension gets one: "raport" becomes "raport.pdf", while "raport.txt"
    // stays as typed.
    if (!sciezka.has_extension()) sciezka += std::string(".") + plik.rozszerzenie;
    return sciezka;
}

PlikDoZapisu plik_pdf(std::string nazwa) {
    return {kTytulPlikuPdf, "Dokument PDF (*.pdf)|*.pdf", "pdf", std::move(nazwa)};
}

std::string nazwa_pliku(std::string nazwa, const char* zastepcza) {
    std::replace_if(
        nazwa.begin(), nazwa.end(), [](char z) { return z == '/' || z == '\\'; }, '_');
    // Separators are replaced first, so "a/b" is proposed as "a_b".
    return nazwa.empty() ? zastepcza : nazwa;
}

}  // namespace core
