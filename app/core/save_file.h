#pragma once
// The file a user's document is written to (an export, or a printout into a PDF when no printer
// is set up): asked for in the save dialog, where a name without a folder lies in the program
// folder and a name without an extension gets the document's own.
#include <filesystem>
#include <optional>
#include <string>

#include "app/core/context.h"

namespace core {

struct PlikDoZapisu {
    const char* tytul;         // the dialog's title
    const char* filtr;         // its filter, in the toolkit's form
    const char* rozszerzenie;  // without the dot
    std::string nazwa{};       // the name the dialog proposes, if any
};

// A printout written into a PDF file where no printer is set up (the report, the beam pages): the
// dialog asks for the file's name as the other save dialogs do.
inline constexpr const char* kTytulPlikuPdf = "Podaj nazwę pliku PDF wydruku";
PlikDoZapisu plik_pdf(std::string nazwa);

// The chosen file; nullopt for Cancel (or an empty name).
std::optional<std::filesystem::path> zapytaj_o_plik(Context& ctx, const PlikDoZapisu& plik);

// A task name as the file name a dialog proposes: folder separators replaced, `zastepcza` for an
// empty name.
std::string nazwa_pliku(std::string nazwa, const char* zastepcza);

}  // namespace core
