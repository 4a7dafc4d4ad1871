#include "app/core/program_files.h"

#include <fstream>
#include <iterator>

#include "support/file_names.h"
#include "support/text_lines.h"

namespace core {

Failure brak_pliku(std::string_view name, const std::filesystem::path& folder) {
    return {"Nie znaleziono pliku " + std::string(name) + " w folderze programu " + folder.string() + "."};
}

std::optional<std::string> czytaj_plik(const std::filesystem::path& folder, std::string_view name) {
    std::ifstream file(support::resolve(folder, name), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

StepResult zapisz_plik(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    if (support::write_file_atomically(support::resolve(folder, name), bytes)) return std::nullopt;
    return Failure{"Nie można zapisać pliku " + std::string(name) + " w folderze programu " +
                   folder.string() + "."};
}

}  // namespace core
