#include "engines/common/input_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "support/file_io.h"

namespace engines {

InputBytes read_input_file(const std::filesystem::path& path, std::uintmax_t limit) {
    InputBytes in;
    // O_NONBLOCK: opening a pipe without a writer (or a device that waits) must not wait.
    const support::Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) in.outcome = InputBytes::Outcome::missing;
        return in;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return in;
    in.size = static_cast<std::uintmax_t>(st.st_size);
    if (in.size > limit) {
        in.outcome = InputBytes::Outcome::too_large;
        return in;
    }
    // The size the descriptor gave is read (the programs run one after another, so no input is
    // written while it is read); a file that gives no size (some kernel files) is read in pieces to
    // its end, never past the limit.
    in.bytes.resize(static_cast<size_t>(in.size));
    size_t filled = 0;
    for (;;) {
        if (filled == in.bytes.size()) {
            if (in.size > 0 || in.bytes.size() > limit) break;
            in.bytes.resize(std::min<size_t>(in.bytes.size() + 4096, static_cast<size_t>(limit) + 1));
        }
        const ssize_t n = ::read(fd.get(), in.bytes.data() + filled, in.bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            in.bytes.clear();
            return in;
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    in.bytes.resize(filled);
    if (filled > limit) {
        in.bytes.clear();
        in.size = filled;
        in.outcome = InputBytes::Outcome::too_large;
        return in;
    }
    in.outcome = InputBytes::Outcome::read;
    return in;
}

}  // namespace engines
