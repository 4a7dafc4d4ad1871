#include "engines/common/input_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "support/file_io.h"

namespace engines {

InputBytes read_input_file(const std::filesystem::path& path) {
    InputBytes in;
    // O_NONBLOCK: opening a pipe without a writer (or a device that waits) must not wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) in.outcome = InputBytes::Outcome::missing;
        return in;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode)) {
        in.bytes.resize(static_cast<size_t>(st.st_size));
        const ssize_t n = support::read_descriptor(fd, in.bytes.data(), in.bytes.size());
        if (n >= 0) {
            in.bytes.resize(static_cast<size_t>(n));
            in.outcome = InputBytes::Outcome::read;
        } else {
            in.bytes.clear();
        }
    }
    ::close(fd);
    return in;
}

}  // namespace engines
