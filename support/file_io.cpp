#include "support/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "support/file_names.h"
#include "support/input_file.h"
#include "support/system_reason.h"

namespace support {

namespace {

std::atomic<WriteStepHook> step_hook{nullptr};

// False when the test's hook makes the write fail after `step` (errno set as for an I/O error).
bool step_done(WriteStep step, const std::filesystem::path& target) {
    const WriteStepHook hook = step_hook.load(std::memory_order_relaxed);
    if (hook && hook(step, target)) {
        errno = EIO;
        return false;
    }
    return true;
}

// The same for a path in the system's form (the engines' writes in place): a path object only
// for the hook.
bool step_done(WriteStep step, const std::string& target) {
    if (!step_hook.load(std::memory_order_relaxed)) return true;
    return step_done(step, std::filesystem::path(target));
}

// A name for a temporary file that no writer of this or another process picks at the same time:
// the process, a counter and the clock mixed into 64 bits.
std::string temporary_suffix() {
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t x = static_cast<std::uint64_t>(::getpid()) << 32 ^ counter.fetch_add(1) ^
                      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    x += 0x9e3779b97f4a7c15u;  // splitmix64
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    x ^= x >> 31;
    char text[24];
    std::snprintf(text, sizeof text, ".%016llx", static_cast<unsigned long long>(x));
    return text;
}

// Creates a new temporary file beside `target` (O_EXCL: never one that exists, never through a
// link), mode 0666 less the umask like any new file; its descriptor, or -1 with errno set.
int create_temporary(const std::filesystem::path& target, std::filesystem::path& temp) {
    const std::string base = target.filename().string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Appended piece by piece: "." + name + ... trips a false -Wrestrict of GCC 12 at -O3.
        std::string name;
        name.reserve(base.size() + 24);
        name.push_back('.');
        name.append(base).append(temporary_suffix()).append(".tmp");
        temp = target.parent_path() / name;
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

enum class Kind { user, exchange };

// What became of a write through an unnamed file.
struct UnnamedWrite {
    bool supported = true;              // false: the folder is as it was; the caller takes another way
    std::optional<std::string> reason;  // why the write failed, when it did
};

// Writes `bytes` to an unnamed file in the folder of `path` (O_TMPFILE) and gives it the name
// `path`, which the caller has removed: the file never shows under any name before it is whole,
// and a write cut short leaves nothing behind. One name given instead of a temporary one created,
// then renamed, is also less work for the file system. Unsupported where the file system makes no
// unnamed files or /proc is not there.
UnnamedWrite write_unnamed(const std::filesystem::path& path, std::string_view bytes) {
    const auto folder = path.parent_path();
    Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.get() < 0) return {false, std::nullopt};
    const auto failed = [] { return UnnamedWrite{true, system_reason(errno)}; };
    if (!step_done(WriteStep::created_temporary, path)) return failed();
    if (!write_all(fd.get(), bytes) || !step_done(WriteStep::wrote_bytes, path)) return failed();
    char self[40];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd.get());
    // Another writer may have put the file there since the old one was removed: the last one wins,
    // as with a rename.
    int linked = -1;
    for (int attempt = 0; attempt < 100 && linked != 0; ++attempt) {
        linked = ::linkat(AT_FDCWD, self, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && (errno != EEXIST || (::unlink(path.c_str()) != 0 && errno != ENOENT))) break;
    }
    if (linked != 0) {
        if (errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0) return {false, std::nullopt};
        return failed();
    }
    if (!step_done(WriteStep::renamed, path)) return failed();
    if (!fd.close() || !step_done(WriteStep::closed, path)) return failed();
    return {};
}

// Writes `bytes` to a new temporary file beside `path` (its name left in `temp`) and closes it,
// flushed to disk first when `flush`: 0 when it is whole, else the errno of the failure, the
// temporary file then gone.
int write_temporary(const std::filesystem::path& path, std::string_view bytes, bool flush,
                    std::filesystem::path& temp) {
    Descriptor fd(create_temporary(path, temp));
    if (fd.get() < 0) return errno;
    if (step_done(WriteStep::created_temporary, path) && write_all(fd.get(), bytes) &&
        step_done(WriteStep::wrote_bytes, path) &&
        (!flush || (::fsync(fd.get()) == 0 && step_done(WriteStep::flushed, path))) && fd.close() &&
        step_done(WriteStep::closed, path))
        return 0;
    const int error = errno;
    ::unlink(temp.c_str());
    return error;
}

// Writes `bytes` to a new temporary file beside `path` and renames it to `path`; the user's file
// is flushed to disk first. An exchange file goes through an unnamed file where one can be made.
std::optional<std::string> write_through_temporary(const std::filesystem::path& path, std::string_view bytes,
                                                   Kind kind) {
    if (kind == Kind::exchange) {
        UnnamedWrite unnamed = write_unnamed(path, bytes);
        if (unnamed.supported) return unnamed.reason;
    }
    std::filesystem::path temp;
    // The user's file is complete on disk before it takes the old one's place.
    if (const int error = write_temporary(path, bytes, kind == Kind::user, temp)) return system_reason(error);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return system_reason(error);
    }
    if (!step_done(WriteStep::renamed, path)) return system_reason(errno);
    return std::nullopt;
}

// A target in a folder (a bare name is one in the working folder).
std::filesystem::path in_folder(const std::filesystem::path& target) {
    return target.has_parent_path() ? target : std::filesystem::path(".") / target;
}

// Removes the old file, if any; false (errno set) when it is there and cannot be removed.
bool remove_old(const std::filesystem::path& path, bool& existed) {
    existed = ::unlink(path.c_str()) == 0;
    return existed || errno == ENOENT;
}

// The errno a failed read is told by: the system's own, EISDIR for a folder, ENODEV for any
// other entry that is no regular file, EFBIG for a file over the limit.
int read_error(const InputBytes& in) {
    switch (in.outcome) {
        case InputBytes::Outcome::read:
            return 0;
        case InputBytes::Outcome::missing:
            return ENOENT;
        case InputBytes::Outcome::too_large:
            return EFBIG;
        case InputBytes::Outcome::cannot_open:
            break;
    }
    if (in.error != 0) return in.error;
    return in.kind == FileKind::folder ? EISDIR : ENODEV;
}

// What became of a write over the old file in place.
enum class InPlace { written, not_taken, failed };

// Overwrites the regular file `path` from its first byte and cuts it to the new length; no file
// is created or removed, so the folder is not changed, and the length is never cut to nothing, which
// would make ext4 force the data to disk on close. Not taken (nothing done) where there is no such
// file with this one name, or it is a link, a folder, a device, a file with other names too, or
// the new content is empty. A failed write removes the file: it never stays as an earlier content.
InPlace write_in_place(const std::string& path, std::string_view bytes, std::optional<std::string>& why) {
    if (bytes.empty()) return InPlace::not_taken;
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return InPlace::not_taken;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return InPlace::not_taken;
    const auto failed = [&] {
        why = system_reason(errno);
        ::unlink(path.c_str());
        return InPlace::failed;
    };
    if (!write_all(fd.get(), bytes) || !step_done(WriteStep::wrote_bytes, path)) return failed();
    if (static_cast<std::uint64_t>(st.st_size) > bytes.size() &&
        ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0)
        return failed();
    if (!step_done(WriteStep::cut_to_size, path)) return failed();
    if (!fd.close() || !step_done(WriteStep::closed, path)) return failed();
    return InPlace::written;
}

// One file of a series on its way: its temporary file, and the old file's second name while
// the new one takes its place.
struct SeriesFile {
    std::filesystem::path target;
    std::string_view bytes;
    std::filesystem::path temp;
    std::filesystem::path backup;  // empty: no old file kept
    bool placed = false;           // the new file stands under the target's name
};

// Keeps the old file of `f` under a new temporary name: a second link where the file system
// makes them (the target never goes missing), else the old file renamed. True when there was
// no old file or it is kept; false with errno set.
bool keep_old(SeriesFile& f) {
    struct stat st {};
    if (::lstat(f.target.c_str(), &st) != 0) return errno == ENOENT;
    const std::string base = f.target.filename().string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name;
        name.reserve(base.size() + 24);
        name.push_back('.');
        name.append(base).append(temporary_suffix()).append(".old");
        const auto backup = f.target.parent_path() / name;
        if (::link(f.target.c_str(), backup.c_str()) != 0) {
            if (errno == EEXIST) continue;
            if (::rename(f.target.c_str(), backup.c_str()) != 0) return false;
        }
        f.backup = backup;
        return true;
    }
    errno = EEXIST;
    return false;
}

// Puts every target of `files` back as it was before the series: the old file under its name
// again, a new file where there was none removed, temporary files removed. An old file that
// cannot be put back stays under its second name rather than be lost.
void put_back(std::vector<SeriesFile>& files) {
    for (auto f = files.rbegin(); f != files.rend(); ++f) {
        if (!f->backup.empty()) {
            // Where the old file still stands under its name too, the rename changes nothing and
            // the second name goes.
            if (::rename(f->backup.c_str(), f->target.c_str()) == 0) ::unlink(f->backup.c_str());
        } else if (f->placed) {
            ::unlink(f->target.c_str());
        }
        if (!f->placed) ::unlink(f->temp.c_str());
    }
}

}  // namespace

std::optional<std::string> write_user_file(const std::filesystem::path& target, std::string_view bytes) {
    if (target.filename().empty()) return system_reason(EISDIR);
    return write_through_temporary(in_folder(target), bytes, Kind::user);
}

std::optional<std::string> write_user_files(std::span<const FileToWrite> files) {
    std::vector<SeriesFile> series;
    for (const FileToWrite& file : files) {
        if (file.target.filename().empty()) return system_reason(EISDIR);
        const auto target = in_folder(file.target);
        const auto same = [&](const SeriesFile& f) {
            return f.target.lexically_normal() == target.lexically_normal();
        };
        if (const auto it = std::find_if(series.begin(), series.end(), same); it != series.end())
            it->bytes = file.bytes;
        else
            series.push_back({target, file.bytes, {}, {}, false});
    }
    const auto failed = [&series](int error) {
        put_back(series);
        return system_reason(error);
    };
    // Every file written and on disk before any old one is touched.
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (const int error = write_temporary(series[i].target, series[i].bytes, true, series[i].temp)) {
            series.resize(i);  // the failed one left no temporary file
            return failed(error);
        }
    }
    // A folder under a target's name would stop its rename half way through the series.
    for (const SeriesFile& f : series) {
        struct stat st {};
        if (::lstat(f.target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return failed(EISDIR);
    }
    for (SeriesFile& f : series) {
        if (!keep_old(f)) return failed(errno);
        if (::rename(f.temp.c_str(), f.target.c_str()) != 0) return failed(errno);
        f.placed = true;
        if (!step_done(WriteStep::renamed, f.target)) return failed(errno);
    }
    for (const SeriesFile& f : series)
        if (!f.backup.empty()) ::unlink(f.backup.c_str());
    return std::nullopt;
}

std::optional<std::string> write_exchange_file(const std::filesystem::path& folder, std::string_view name,
                                               std::string_view bytes, OtherCase other_case) {
    if (name.empty()) return system_reason(EISDIR);
    const auto dir = folder.empty() ? std::filesystem::path(".") : folder;
    auto path = dir / name;
    bool existed = false;
    if (!remove_old(path, existed)) return system_reason(errno);
    if (!existed) {
        if (const auto other = find_in_folder(dir, name)) {
            const auto old = dir / *other;
            if (!remove_old(old, existed)) return system_reason(errno);
            if (other_case == OtherCase::keep_its_name) path = old;
        }
    }
    if (!step_done(WriteStep::removed_old, path)) return system_reason(errno);
    return write_through_temporary(path, bytes, Kind::exchange);
}

std::optional<std::string> write_result_file(const std::filesystem::path& folder, std::string_view name,
                                             std::string_view bytes) {
    if (!name.empty()) {
        std::optional<std::string> why;
        switch (write_in_place(path_in_folder(folder, name), bytes, why)) {
            case InPlace::written:
                return std::nullopt;
            case InPlace::failed:
                return why;
            case InPlace::not_taken:
                break;
        }
    }
    return write_exchange_file(folder, name, bytes, OtherCase::keep_its_name);
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

bool Descriptor::close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

ssize_t read_descriptor(int fd, char* data, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = ::read(fd, data + filled, size - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(filled);
}

int read_file(const std::filesystem::path& path, std::string& bytes, std::uintmax_t limit) {
    InputBytes in = read_input_file(path, limit);
    bytes = std::move(in.bytes);
    return read_error(in);
}

int read_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::uintmax_t limit) {
    InputBytes in = read_input_file(path, limit);
    bytes.assign(in.bytes.begin(), in.bytes.end());
    return read_error(in);
}

void set_write_step_hook(WriteStepHook hook) { step_hook.store(hook, std::memory_order_relaxed); }

}  // namespace support
