#include "platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace platform {

namespace {

std::string reason(int error) { return std::strerror(error); }

// Creates a temporary file of a name no other file has, beside `target`; its descriptor, or -1
// with errno set. Created like any new file (mode 0666 less the umask), so the renamed document
// gets the permissions a newly saved file would.
int create_temporary(const std::filesystem::path& target, std::filesystem::path& temp) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(entropy()));
        temp = target.parent_path() / ("." + target.filename().string() + suffix + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> replace_file(const std::filesystem::path& target, std::string_view bytes) {
    if (target.filename().empty()) return reason(EISDIR);
    const std::filesystem::path folder_target =
        target.has_parent_path() ? target : std::filesystem::path(".") / target;
    std::filesystem::path temp;
    const int fd = create_temporary(folder_target, temp);
    if (fd < 0) return reason(errno);

    // The file is complete on disk before it takes the target's name.
    bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temp.c_str(), folder_target.c_str()) == 0) return std::nullopt;
    if (written) error = errno;
    ::unlink(temp.c_str());
    return reason(error);
}

}  // namespace platform
