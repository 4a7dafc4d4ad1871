/*
 * Reads a file into memory after judging what its name holds. `read_regular` does the work for
 * every reader: stat, which follows links, classifies the entry, and only a regular one is opened,
 * without blocking, and classified again by fstat. Its size is checked against the limit before
 * any byte is read. The public readers differ only in the form of the path and in how many bytes
 * they take. Every outcome is carried in `InputBytes`, which `input_failure_reason` and the text
 * builders word in Polish for the user.
 */
#include "support/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "support/file_io.h"
#include "support/file_names.h"
#include "support/system_reason.h"

namespace support {

namespace {

FileKind kind_of(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::regular;
    if (S_ISDIR(mode)) return FileKind::folder;
    if (S_ISFIFO(mode)) return FileKind::fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::device;
    if (S_ISSOCK(mode)) return FileKind::socket;
    return FileKind::other;
}

// Not read: the entry is missing, or it is no regular file, or the system refused (errno).
InputBytes refused(InputBytes in, int error) {
    // A link to nothing also gives ENOENT, since stat follows it; any other errno is kept so the
    // reason can show the system's words.
    in.outcome = error == ENOENT ? InputBytes::Outcome::missing : InputBytes::Outcome::cannot_open;
    in.error = error;
    return in;
}

// The file under `path`, at most `most` bytes of it from its start; `limit` judges its size.
InputBytes read_regular(const char* path, std::uintmax_t limit, std::size_t most) {
    InputBytes in;
    in.limit = limit;
    struct stat st {};
    if (::stat(path, &st) != 0) return refused(std::move(in), errno);
    in.kind = kind_of(st.st_mode);
    // The outcome stays cannot_open with no error, so the reason is taken from `kind`.
    if (in.kind != FileKind::regular) return in;
    // O_NONBLOCK: should the name have become a pipe since, the open does not wait for a writer.
    const Descriptor fd(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) return refused(std::move(in), errno);
    if (::fstat(fd.get(), &st) != 0) return refused(std::move(in), errno);
    in.kind = kind_of(st.st_mode);
    if (in.kind != FileKind::regular) return in;
    in.size = static_cast<std::uintmax_t>(st.st_size);
    // This is judged on the whole file's size, so `read_input_head` refuses a file above the limit
    // even when only its head is asked for.
    if (in.size > limit) {
        in.outcome = InputBytes::Outcome::too_large;
        return in;
    }
    // The size the descriptor gave is read (the programs do not read a file while another writes
    // it); a file that gives no size (some kernel files) is read in pieces to its end, never past
    // the limit.
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(in.size, most));
    in.bytes.resize(wanted);
    std::size_t filled = 0;
    // With a known size, the loop stops once that many bytes are in. A size of zero grows the
    // buffer by 4096 bytes at a time, up to limit + 1, so a longer file shows as too large. For
    // example, a 10000-byte file gets 4096, 8192 and 12288 bytes of room, then read returns 0 at
    // 10000. An empty regular file also takes this path and ends as read, with no bytes.
    for (;;) {
        if (filled == in.bytes.size()) {
            if (in.size > 0 || in.bytes.size() > limit || filled >= most) break;
            in.bytes.resize(
                std::min<std::size_t>({in.bytes.size() + 4096, static_cast<std::size_t>(limit) + 1, most}));
        }
        const ssize_t n = ::read(fd.get(), in.bytes.data() + filled, in.bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            in.bytes.clear();
            return refused(std::move(in), error);
        }
        // End of file: a file shorter than its stated size keeps what came, and the buffer is
        // trimmed below.
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    in.bytes.resize(filled);
    // This is reached only on the growing path; `size` becomes the number of bytes counted, at
    // most limit + 1, so the message shows a lower bound.
    if (filled > limit) {
        in.bytes.clear();
        in.size = filled;
        in.outcome = InputBytes::Outcome::too_large;
        return in;
    }
    in.outcome = InputBytes::Outcome::read;
    return in;
}

}  // namespace

InputBytes read_input_file(const std::filesystem::path& path, std::uintmax_t limit) {
    return read_input_file(path.c_str(), limit);
}

InputBytes read_input_file(const char* path, std::uintmax_t limit) {
    // The greatest size_t is passed as `most`, so the whole file, up to the limit, is read.
    return read_regular(path, limit, static_cast<std::size_t>(-1));
}

InputBytes read_input_head(const std::filesystem::path& path, std::size_t count, std::uintmax_t limit) {
    return read_regular(path.c_str(), limit, count);
}

InputBytes read_folder_file(const std::filesystem::path& folder, std::string_view name,
                            std::uintmax_t limit) {
    // When no entry matches in any case, `resolve` gives folder/name as written, so the outcome is
    // missing.
    return read_input_file(resolve(folder, name), limit);
}

std::string input_failure_reason(const InputBytes& in) {
    switch (in.outcome) {
        case InputBytes::Outcome::read:
            return {};
        case InputBytes::Outcome::missing:
            return "nie ma go";
        case InputBytes::Outcome::too_large:
            return "jest za duży (" + std::to_string(in.size) + " bajtów, najwyżej " +
                   std::to_string(in.limit) + ")";
        case InputBytes::Outcome::cannot_open:
            break;
    }
    // A system error takes precedence over the kind of entry.
    if (in.error != 0) return "błąd odczytu (" + system_reason(in.error) + ")";
    switch (in.kind) {
        case FileKind::folder:
            return "w jego miejscu jest folder";
        case FileKind::fifo:
            return "w jego miejscu jest kolejka FIFO (potok)";
        case FileKind::device:
            return "w jego miejscu jest urządzenie";
        case FileKind::socket:
            return "w jego miejscu jest gniazdo";
        case FileKind::regular:
        case FileKind::other:
            break;
    }
    return "nie jest zwykłym plikiem";
}

std::string input_failure_text(std::string_view name, const std::filesystem::path& folder,
                               const InputBytes& in) {
    if (in.outcome == InputBytes::Outcome::missing)
        return "Nie znaleziono pliku " + std::string(name) + " w folderze programu " + folder.string() + ".";
    return "Nie można odczytać pliku " + std::string(name) + " w folderze programu " + folder.string() +
           ": " + input_failure_reason(in) + ".";
}

std::string unreadable_file_text(std::string_view name, const InputBytes& in) {
    return "Nie można odczytać pliku " + std::string(name) + ": " + input_failure_reason(in) + ".";
}

Result<std::string, UnreadFile> bytes_or_failure(InputBytes in, std::string_view name,
                                                 std::string_view missing_text) {
    if (in.outcome == InputBytes::Outcome::read) return std::move(in.bytes);
    // Every outcome other than read and missing is worded by `unreadable_file_text`.
    if (in.outcome == InputBytes::Outcome::missing) return UnreadFile{std::string(missing_text)};
    return UnreadFile{unreadable_file_text(name, in)};
}

}  // namespace support
