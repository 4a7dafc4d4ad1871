#pragma once
// Opening and writing the files of the program folder, at the edge of the readers and writers:
// the name is found without regard to case and a file is read whole. Two kinds of file are
// written two ways (support/file_io.h):
// - the user's own files (qvsys.cfg, qvsys.we2, the hand-over files Kastrel.MS*) by `zapisz_plik`:
//   a temporary file renamed over the old one, so the file is never missing or half-written;
// - the exchange files for the engines by `write_exchange_file`, under the one spelling both sides
//   use (exchange/file_names.h), and the other working files of one run (the report's pictures
//   qvrys*.bmp) by `write_working_file`: the old file removed, the new one put in its place, without
//   waiting for the disk. Results are read back by `read_exchange_file`, by the same spelling.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/context.h"
#include "exchange/file_names.h"
#include "exchange/text.h"
#include "support/result.h"

namespace core {

// "Nie znaleziono pliku <name> w folderze programu <folder>."
Failure brak_pliku(std::string_view name, const std::filesystem::path& folder);

// "Błąd czytania pliku <name>: " and where the value that did not read stands ("Niepoprawna
// liczba "x" w wierszu n", or "Próba czytania poza końcem pliku").
Failure blad_czytania(std::string_view name, const exchange::Unreadable& where);

// The bytes of a file of the folder; nullopt when it cannot be opened.
std::optional<std::string> czytaj_plik(const std::filesystem::path& folder, std::string_view name);

// Writes a file of the user's in full (temporary file, then rename); the failure names the file
// and says why.
StepResult zapisz_plik(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);

// An exchange file, by its spelling on disk; the failure names it as the application does.
std::optional<std::string> read_exchange_file(const std::filesystem::path& folder,
                                              const exchange::FileName& file);
StepResult write_exchange_file(const std::filesystem::path& folder, const exchange::FileName& file,
                               std::string_view bytes);
// A working file of one run that no other program reads as a record (a picture the report places),
// written as an exchange file is, under `name`; the failure names it.
StepResult write_working_file(const std::filesystem::path& folder, std::string_view name,
                              std::string_view bytes);
// An exchange file the run cannot go on without: its bytes, or brak_pliku under the
// application's name for it.
support::Result<std::string, Failure> read_needed_file(const std::filesystem::path& folder,
                                                       const exchange::FileName& file);

}  // namespace core
