#include "app/core/program_files.h"

#include <utility>

#include "support/file_io.h"
#include "support/file_names.h"

namespace core {

namespace {

Failure cannot_write(std::string_view name, const std::filesystem::path& folder, const std::string& reason) {
    return {"Nie można zapisać pliku " + std::string(name) + " w folderze programu " + folder.string() +
            " (" + reason + ")."};
}

}  // namespace

Failure brak_pliku(std::string_view name, const std::filesystem::path& folder) {
    return {"Nie znaleziono pliku " + std::string(name) + " w folderze programu " + folder.string() + "."};
}

Failure blad_czytania(std::string_view name, const exchange::Unreadable& where) {
    const std::string why =
        where.past_end ? std::string("Próba czytania poza końcem pliku")
                       : "Niepoprawna liczba \"" + where.token + "\" w wierszu " + std::to_string(where.line);
    return {"Błąd czytania pliku " + std::string(name) + ": " + why};
}

std::optional<std::string> czytaj_plik(const std::filesystem::path& folder, std::string_view name) {
    std::string bytes;
    if (support::read_file(support::resolve(folder, name), bytes) != 0) return std::nullopt;
    return bytes;
}

StepResult zapisz_plik(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    if (const auto reason = support::write_user_file(support::resolve(folder, name), bytes))
        return cannot_write(name, folder, *reason);
    return std::nullopt;
}

std::optional<std::string> read_exchange_file(const std::filesystem::path& folder,
                                              const exchange::FileName& file) {
    return czytaj_plik(folder, file.disk);
}

support::Result<std::string, Failure> read_needed_file(const std::filesystem::path& folder,
                                                       const exchange::FileName& file) {
    std::optional<std::string> bytes = read_exchange_file(folder, file);
    if (!bytes) return brak_pliku(file.application, folder);
    return std::move(*bytes);
}

StepResult write_exchange_file(const std::filesystem::path& folder, const exchange::FileName& file,
                               std::string_view bytes) {
    // A file of another case, left by an older version, is replaced under the one spelling, so that
    // the next lookup on either side finds it at once.
    if (const auto reason =
            support::write_exchange_file(folder, file.disk, bytes, support::OtherCase::take_this_name))
        return cannot_write(file.application, folder, *reason);
    return std::nullopt;
}

StepResult write_working_file(const std::filesystem::path& folder, std::string_view name,
                              std::string_view bytes) {
    if (const auto reason =
            support::write_exchange_file(folder, name, bytes, support::OtherCase::take_this_name))
        return cannot_write(name, folder, *reason);
    return std::nullopt;
}

}  // namespace core
