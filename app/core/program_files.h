#pragma once
// Opening and writing the files of the program folder, at the edge of the readers and writers:
// the name is found without regard to case and a file is read whole by the system's one reader
// (support/input_file.h: a regular file only, never past its size limit, never waiting on a pipe
// or a device), whose failure names the file and says why. Two kinds of file are written two ways
// (support/file_io.h):
// - the user's own files (qvsys.cfg, qvsys.we2, the hand-over files Kastrel.MS*, the beam
//   calculators' settings) by `zapisz_plik`: a temporary file renamed over the old one, so the file
//   is never missing or half-written; one the program read and could not use is written over only
//   once a copy of it is kept (`write_over_user_file`);
// - the exchange files for the engines by `write_exchange_file`, under the one spelling both sides
//   use (exchange/file_names.h), and the other working files of one run (the report's pictures
//   qvrys*.bmp) by `write_working_file`: the old file removed, the new one put in its place, without
//   waiting for the disk. Results are read back by `read_exchange_file`, by the same spelling.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/core/context.h"
#include "exchange/file_names.h"
#include "exchange/text.h"
#include "support/input_file.h"
#include "support/result.h"

namespace core {

// "Nie znaleziono pliku <name> w folderze programu <folder>."
Failure brak_pliku(std::string_view name, const std::filesystem::path& folder);

// "Plik <name> w folderze programu <folder> jest pusty."
Failure pusty_plik(std::string_view name, const std::filesystem::path& folder);

// "Błąd czytania pliku <name>: " and where the value that did not read stands ("Niepoprawna
// liczba "x" w wierszu n", or "Próba czytania poza końcem pliku").
Failure blad_czytania(std::string_view name, const exchange::Unreadable& where);

// The bytes of a file of the folder; the failure names the file and the folder and says why it
// was not read ("Nie znaleziono pliku …" for a missing one, support::input_failure_text).
using OdczytPliku = support::Result<std::string, Failure>;
OdczytPliku czytaj_plik(const std::filesystem::path& folder, std::string_view name,
                        std::uintmax_t limit = support::kInputSizeLimit);

// A file whose absence is ordinary (settings a window keeps, a file a check writes later): its
// bytes; nothing for a missing file; nothing for a file that is there and cannot be read (a folder,
// a pipe, a device, too large), which the user is told, naming it (caption "UWAGA").
std::optional<std::string> read_optional_file(Context& ctx, std::string_view name);

// Keeps a copy of a file of the user's that the program cannot use and may later write over (a
// damaged configuration or kept section): "<name>.bak", or "<name>.bak2" … "<name>.bak9" where an
// earlier copy of other content holds that name; a copy of the same content serves again. The copy
// is written as the user's files are (a file too large to read whole, over 64 MB, gets a second
// name, a hard link, instead). The name of the copy, or why there is none.
support::Result<std::string, Failure> keep_backup(const std::filesystem::path& folder, std::string_view name);

// Writes a file of the user's in full (temporary file, then rename) over an existing file of any
// case, or under `name`; the failure names the file as the folder spells it and says why.
StepResult zapisz_plik(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);

// Whether a file as the one reader found it is the user's and holds what the program cannot use
// (`usable` false of its bytes, or a regular file over the size limit): a file the program must
// not write over before a copy of it is kept. An empty file holds nothing to keep.
bool holds_unusable_data(const support::InputBytes& on_disk,
                         const std::function<bool(std::string_view)>& usable);

// The words a reader adds to its message on a file that holds unusable data: the copy kept now
// (keep_backup), "\r\nUszkodzony plik zachowano jako <copy>.", or why there is none.
std::string backup_note(const std::filesystem::path& folder, std::string_view name);

// Tells the user (caption "UWAGA") that a file of the user's, as the one reader found it (`file`),
// is not used as it stands: `why`, naming the file; the copy of its bytes kept beside it now where
// they are data the program cannot use (holds_unusable_data, backup_note); and, unless empty,
// `instead`: what the program takes in its place and when it writes the file again.
void tell_file_not_used(Context& ctx, std::string_view name, const support::InputBytes& file,
                        std::string_view why, const std::function<bool(std::string_view)>& usable,
                        std::string_view instead);

// What a reader made of the bytes of a file of the user's that a window keeps: `value` and no
// `why` when they read whole as they stand; `value` and `why` (what was left out, naming the
// file) when they read in part; no value and `why` (naming the file and the line) when nothing of
// them can be used.
template <class T>
struct UserFileReading {
    std::optional<T> value;
    std::string why;

    bool whole() const { return value.has_value() && why.empty(); }
};

// The settings file `name` a window reads when it opens and writes when it is left (the beam
// calculators' Belka.cfg and Belkac.cfg), read by `read` (string_view -> UserFileReading<T>). A
// missing file gives nothing, silently: it is the state before the first save. Any other file that
// does not read whole (no regular file, too large, empty, refused or read in part by `read`) is
// told of by tell_file_not_used, `instead` saying what the window takes where nothing of the file
// could be used; its value, where there is one, is returned. The window writes the file with
// write_over_user_file, `usable` being "`read` reads it whole", so that nothing the user had is
// lost.
template <class Read>
auto read_user_settings(Context& ctx, std::string_view name, const Read& read, std::string_view instead)
    -> decltype(read(std::string_view()).value) {
    const support::InputBytes file = support::read_folder_file(ctx.program_dir, name);
    if (file.outcome == support::InputBytes::Outcome::missing) return std::nullopt;
    decltype(read(std::string_view())) reading;
    if (file.outcome != support::InputBytes::Outcome::read)
        reading.why = support::input_failure_text(name, ctx.program_dir, file);
    else if (file.bytes.empty())
        reading.why = pusty_plik(name, ctx.program_dir).text;
    else
        reading = read(std::string_view(file.bytes));
    if (!reading.whole())
        tell_file_not_used(
            ctx, name, file, reading.why, [&read](std::string_view text) { return read(text).whole(); },
            reading.value ? std::string_view() : instead);
    return std::move(reading.value);
}

// zapisz_plik over a file of the user's that the program read at start: when the file now on disk
// holds unusable data (holds_unusable_data), a copy of it is kept first, and without a copy it is
// not written over (the failure says so).
StepResult write_over_user_file(const std::filesystem::path& folder, std::string_view name,
                                std::string_view bytes, const std::function<bool(std::string_view)>& usable);

// An exchange file, by its spelling on disk: its bytes, or the failure naming it as the application
// does (a missing one included: the run cannot go on without it).
OdczytPliku read_exchange_file(const std::filesystem::path& folder, const exchange::FileName& file);
StepResult write_exchange_file(const std::filesystem::path& folder, const exchange::FileName& file,
                               std::string_view bytes);
// A working file of one run that no other program reads as a record (a picture the report places),
// written as an exchange file is, under `name`; the failure names it.
StepResult write_working_file(const std::filesystem::path& folder, std::string_view name,
                              std::string_view bytes);

}  // namespace core
