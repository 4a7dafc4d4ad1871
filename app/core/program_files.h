#pragma once
// Opening and writing the files of the program folder, at the edge of the readers and writers:
// the name is found without regard to case, a file is read whole, and a file is written through
// a temporary file in the same folder renamed over the old one, so a failed write never leaves
// a half-written file behind.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/context.h"
#include "exchange/text.h"

namespace core {

// "Nie znaleziono pliku <name> w folderze programu <folder>."
Failure brak_pliku(std::string_view name, const std::filesystem::path& folder);

// "Błąd czytania pliku <name>: " and where the value that did not read stands ("Niepoprawna
// liczba "x" w wierszu n", or "Próba czytania poza końcem pliku").
Failure blad_czytania(std::string_view name, const exchange::Unreadable& where);

// The bytes of a file of the folder; nullopt when it cannot be opened.
std::optional<std::string> czytaj_plik(const std::filesystem::path& folder, std::string_view name);

// Writes a file of the folder in full (temporary file, then rename); the failure says which file.
StepResult zapisz_plik(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);

}  // namespace core
