#pragma once
// The file an export (or a printout into a PDF) writes: asked for in the save dialog, where a name
// without a folder lies in the program folder and a name without an extension gets the export's own.
#include <filesystem>
#include <optional>
#include <string>

#include "app/core/context.h"

namespace report {

struct PlikEksportu {
    const char* tytul;         // the dialog's title
    const char* filtr;         // its filter, in the toolkit's form
    const char* rozszerzenie;  // without the dot
    std::string nazwa{};       // the name the dialog proposes, if any
};

// The chosen file; nullopt for Cancel (or an empty name).
std::optional<std::filesystem::path> zapytaj_o_plik(core::Context& ctx, const PlikEksportu& plik);

}  // namespace report
