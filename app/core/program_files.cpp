#include "app/core/program_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "support/file_io.h"
#include "support/file_names.h"
#include "support/system_reason.h"
#include "support/utf8_text.h"

namespace core {

namespace {

// A damaged file of the user's is copied whole up to this size.
constexpr std::uintmax_t kBackupReadLimit = 64u * 1024u * 1024u;

Failure cannot_write(std::string_view name, const std::filesystem::path& folder, const std::string& reason) {
    return {"Nie można zapisać pliku " + std::string(name) + " w folderze programu " + folder.string() +
            " (" + reason + ")."};
}

// A file's name as the folder spells it; as given where there is none.
std::string on_disk(const std::filesystem::path& folder, std::string_view name) {
    return support::resolve(folder, name).filename().string();
}

}  // namespace

Failure brak_pliku(std::string_view name, const std::filesystem::path& folder) {
    return {"Nie znaleziono pliku " + std::string(name) + " w folderze programu " + folder.string() + "."};
}

Failure pusty_plik(std::string_view name, const std::filesystem::path& folder) {
    return {"Plik " + std::string(name) + " w folderze programu " + folder.string() + " jest pusty."};
}

Failure blad_czytania(std::string_view name, const exchange::Unreadable& where) {
    const std::string why = where.past_end ? std::string("Próba czytania poza końcem pliku")
                                           : "Niepoprawna liczba \"" + support::shortened(where.token, 40) +
                                                 "\" w wierszu " + std::to_string(where.line);
    return {"Błąd czytania pliku " + std::string(name) + ": " + why};
}

namespace {

// The file `on_disk` of the folder; the failure names it `shown`.
OdczytPliku read_named(const std::filesystem::path& folder, std::string_view on_disk, std::string_view shown,
                       std::uintmax_t limit) {
    support::InputBytes in = support::read_folder_file(folder, on_disk, limit);
    if (in.outcome != support::InputBytes::Outcome::read)
        return Failure{support::input_failure_text(shown, folder, in)};
    return std::move(in.bytes);
}

}  // namespace

OdczytPliku czytaj_plik(const std::filesystem::path& folder, std::string_view name, std::uintmax_t limit) {
    return read_named(folder, name, name, limit);
}

std::optional<std::string> read_optional_file(Context& ctx, std::string_view name) {
    support::InputBytes in = support::read_folder_file(ctx.program_dir, name);
    if (in.outcome == support::InputBytes::Outcome::read) return std::move(in.bytes);
    if (in.outcome != support::InputBytes::Outcome::missing)
        ctx.services.msg_box(support::input_failure_text(name, ctx.program_dir, in), ui::vbExclamation,
                             "UWAGA");
    return std::nullopt;
}

bool holds_unusable_data(const support::InputBytes& on_disk,
                         const std::function<bool(std::string_view)>& usable) {
    if (on_disk.outcome == support::InputBytes::Outcome::too_large) return true;
    return on_disk.outcome == support::InputBytes::Outcome::read && !on_disk.bytes.empty() &&
           !usable(on_disk.bytes);
}

std::string backup_note(const std::filesystem::path& folder, std::string_view name) {
    const auto copy = keep_backup(folder, name);
    if (!copy) return "\r\n" + copy.failure().text;
    return "\r\nUszkodzony plik zachowano jako " + *copy + ".";
}

void tell_file_not_used(Context& ctx, std::string_view name, const support::InputBytes& file,
                        std::string_view why, const std::function<bool(std::string_view)>& usable,
                        std::string_view instead) {
    std::string text(why);
    if (holds_unusable_data(file, usable)) text += backup_note(ctx.program_dir, name);
    if (!instead.empty()) text += "\r\n" + std::string(instead);
    ctx.services.msg_box(text, ui::vbExclamation, "UWAGA");
}

StepResult write_over_user_file(const std::filesystem::path& folder, std::string_view name,
                                std::string_view bytes, const std::function<bool(std::string_view)>& usable) {
    if (holds_unusable_data(support::read_folder_file(folder, name), usable)) {
        const auto copy = keep_backup(folder, name);
        if (!copy)
            return Failure{copy.failure().text + "\r\nPlik " + on_disk(folder, name) +
                           " nie został nadpisany."};
    }
    return zapisz_plik(folder, name, bytes);
}

support::Result<std::string, Failure> keep_backup(const std::filesystem::path& folder,
                                                  std::string_view name) {
    const std::filesystem::path source = support::resolve(folder, name);
    const std::string nazwa = source.filename().string();  // as the folder spells it
    const auto no_copy = [&](const std::string& why) {
        return Failure{"Nie można zachować kopii pliku " + nazwa + " w folderze programu " + folder.string() +
                       " (" + why + ")."};
    };
    struct stat st {};
    if (::stat(source.c_str(), &st) != 0) return no_copy(support::system_reason(errno));
    if (!S_ISREG(st.st_mode)) return no_copy("to nie jest zwykły plik");
    // The copy is a file of its own; only a file too large to be read whole gets a second name
    // instead (the same file, whatever its size).
    const support::InputBytes bytes = support::read_input_file(source, kBackupReadLimit);
    const bool too_large = bytes.outcome == support::InputBytes::Outcome::too_large;
    if (bytes.outcome != support::InputBytes::Outcome::read && !too_large)
        return no_copy(support::input_failure_reason(bytes));
    for (int n = 1; n <= 9; ++n) {
        const std::string copy = nazwa + ".bak" + (n == 1 ? std::string() : std::to_string(n));
        const std::filesystem::path target = support::resolve(folder, copy);
        struct stat there {};
        if (::stat(target.c_str(), &there) == 0) {
            // A copy kept earlier of the same content serves again; one of another content stays.
            const bool same =
                (there.st_dev == st.st_dev && there.st_ino == st.st_ino) ||
                (!too_large && support::read_input_file(target, kBackupReadLimit).bytes == bytes.bytes &&
                 static_cast<std::uintmax_t>(there.st_size) == bytes.size);
            if (same) return copy;
            continue;
        }
        if (too_large) {
            if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return copy;
            if (errno == EEXIST) continue;
            return no_copy(support::system_reason(errno));
        }
        if (const auto reason = support::write_user_file(target, bytes.bytes)) return no_copy(*reason);
        return copy;
    }
    return no_copy("nazwy " + nazwa + ".bak do " + nazwa + ".bak9 są zajęte");
}

StepResult zapisz_plik(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = support::resolve(folder, name);
    if (const auto reason = support::write_user_file(path, bytes))
        return cannot_write(path.filename().string(), folder, *reason);
    return std::nullopt;
}

OdczytPliku read_exchange_file(const std::filesystem::path& folder, const exchange::FileName& file) {
    return read_named(folder, file.disk, file.application, support::kInputSizeLimit);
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
