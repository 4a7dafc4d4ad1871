#pragma once
// The one way the programs of the system read a file: a regular file, read whole, never more than
// a size limit.
//
// What stands under the name is looked at first (following a link), so that a folder, a pipe
// (FIFO), a socket or a device (a link to /dev/zero or /dev/urandom) put in place of a file is
// refused by what it is, without being opened: opening a device can act on it, and reading a pipe
// or an endless device would stop the program or fill its memory. A regular file is then opened
// without blocking and judged again on the open descriptor (the name may have been replaced in
// between). A link to a regular file is read as that file, as every program of the system always
// has. A file larger than the limit is refused before it is read: no text file of the system comes
// near 4 MB (the largest shipped catalogue is about 14 kB, a configuration or an exchange file a
// few hundred bytes); pictures have a limit of their own.
//
// Nothing here throws; what went wrong is told in `InputBytes`, and `input_failure_text` words it
// for the user, naming the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/result.h"

namespace support {

inline constexpr std::uintmax_t kInputSizeLimit = 4u * 1024u * 1024u;
// Pictures (bitmaps of the installation, pictures the programs saved, help pages' images).
inline constexpr std::uintmax_t kPictureSizeLimit = 64u * 1024u * 1024u;

// What stands under a name.
enum class FileKind { regular, folder, fifo, device, socket, other };

struct InputBytes {
    enum class Outcome {
        read,         // `bytes` holds the whole file (its head, read_input_head)
        missing,      // no entry of that name (or a link to nothing)
        cannot_open,  // not a regular file (`kind`), or unreadable (`error`)
        too_large,    // `size` bytes, more than the limit; nothing read
    };
    Outcome outcome = Outcome::cannot_open;
    std::string bytes;
    std::uintmax_t size = 0;
    std::uintmax_t limit = kInputSizeLimit;
    FileKind kind = FileKind::other;  // what the name held, where it could be looked at
    int error = 0;                    // the system's errno of a failed look, open or read
};

InputBytes read_input_file(const std::filesystem::path& path, std::uintmax_t limit = kInputSizeLimit);
// The first `count` bytes of the file (all of a shorter one), the file looked at, opened and
// judged as above; `size` is the whole file's, so a reader can check a header before it reads on
// (a picture refused by its header costs its header, not its megabytes).
InputBytes read_input_head(const std::filesystem::path& path, std::size_t count,
                           std::uintmax_t limit = kInputSizeLimit);
// The same for a path already in the system's form: no path object is built (the engines read a
// dozen files per start and name each by a short relative path).
InputBytes read_input_file(const char* path, std::uintmax_t limit = kInputSizeLimit);

// The file of `folder` named `name`, found without regard to case (support::resolve).
InputBytes read_folder_file(const std::filesystem::path& folder, std::string_view name,
                            std::uintmax_t limit = kInputSizeLimit);

// Why a file was not read, in a few words, to follow a sentence naming the file: "nie ma go",
// "w jego miejscu jest folder", "… kolejka FIFO", "… urządzenie", "jest za duży (N bajtów,
// najwyżej M)", "błąd odczytu (<the system's reason>)". Empty for a file that was read.
std::string input_failure_reason(const InputBytes& in);

// The message of a file of `folder` that was not read: "Nie znaleziono pliku <name> w folderze
// programu <folder>." for a missing one, otherwise "Nie można odczytać pliku <name> w folderze
// programu <folder>: <reason>."
std::string input_failure_text(std::string_view name, const std::filesystem::path& folder,
                               const InputBytes& in);
// The same without the folder, for readers that word a missing file their own way: "Nie można
// odczytać pliku <name>: <reason>."
std::string unreadable_file_text(std::string_view name, const InputBytes& in);

// The bytes of a file as the one reader found it, or what to tell the user: `missing_text` for a
// file that is not there (each reader words that its own way), else unreadable_file_text.
struct UnreadFile {
    std::string text;
};
Result<std::string, UnreadFile> bytes_or_failure(InputBytes in, std::string_view name,
                                                 std::string_view missing_text);

}  // namespace support
