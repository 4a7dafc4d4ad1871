#pragma once
// Whole files read and written at the edge of the programs, with plain system calls (no
// streams): a file is read by the one reader (support/input_file.h), and written by one of three
// writers, chosen by what the file holds.
//
// - `write_user_file`: a file that holds the user's own data or anything else that must never
//   be missing (qvsys.cfg, qvsys.we2, Kastrel.MS0/.MS3/.MS4, Belka.cfg, Belkac.cfg, the limits,
//   a saved document, shipped data made by a tool). The bytes go to a temporary file of a name
//   no other file has, in the target's folder, are flushed to disk, and the temporary file is
//   renamed over the old one: the file is at every moment the old content or the new, whole.
//   `write_user_files` writes several such files that belong together, all or none.
// - `write_exchange_file`: a file one program leaves for another in the program folder (the
//   exchange files qvsys.*, an engine's results and status, the renderer's job and result). The
//   old file is removed first, then the bytes go to an unnamed file of the folder (O_TMPFILE) that
//   is then given the target's name (where the file system makes no unnamed files, to a temporary
//   file renamed to the target's name), without waiting for the disk: the file is at every moment
//   absent or the new content, whole, never a stale one. A reader takes a missing file as "not written" (an
//   engine's results are read only after its status says they were written). Renaming over an existing file,
//   or truncating it, would make the file system (ext4's auto_da_alloc) force the data to disk, milliseconds
//   per file.
// - `write_result_file`: an engine's results and its status file. The old file is overwritten in
//   place and cut to the new length: no file is created or removed, which in a freshly started
//   engine costs under a third of creating the file anew (most of what the engine chain cost above
//   the bare starts of its programs). A write that fails removes the file; one cut
//   short by the engine's end leaves it partial, which is safe because the engines' results are
//   only read after the engine ended normally (the application stops the run on a killed or
//   failed engine) and its status, written last, says they were written. Where there is no old
//   file of the name as given (the first check in a folder, a file in another case) or it is no
//   plain file of one name (a link, a file with other names), it is written as an exchange file.
//
// Each returns nothing when the file was written, else the system's reason; the temporary file is
// then removed.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/input_file.h"

namespace support {

[[nodiscard]] std::optional<std::string> write_user_file(const std::filesystem::path& target,
                                                         std::string_view bytes);

// Files that are one whole (the pages of a metafile series), written as one: each goes to a
// temporary file beside its target and is flushed to disk; only when all are written, and no
// target is a folder, are they renamed over the old ones, each old file kept under a temporary
// name until the last rename has succeeded. A failure at any step leaves every target as it was
// and no temporary file behind. A target named twice is written once, with its last bytes.
struct FileToWrite {
    std::filesystem::path target;
    std::string_view bytes;
};
[[nodiscard]] std::optional<std::string> write_user_files(std::span<const FileToWrite> files);
// The file of `folder` named `name` (a plain file name), without regard to case: when
// the name as given is missing, the folder is read for a file of that name in another case (left
// by an older version or written by hand), which is replaced either under its own name (the
// engines: their outputs keep the names they have always had) or under `name` (the application:
// so that the next lookup finds it at once).
enum class OtherCase { keep_its_name, take_this_name };
[[nodiscard]] std::optional<std::string> write_exchange_file(const std::filesystem::path& folder,
                                                             std::string_view name, std::string_view bytes,
                                                             OtherCase other_case);

// The engines' writer of their results and status (see above); the other case as for an engine.
[[nodiscard]] std::optional<std::string> write_result_file(const std::filesystem::path& folder,
                                                           std::string_view name, std::string_view bytes);

// The whole file in `bytes`, read by the one reader of support/input_file.h (a regular file only,
// never past `limit`). 0 when read, else the errno: the system's, EISDIR for a folder, ENODEV for
// any other entry that is no regular file (a pipe, a device), EFBIG for a file over the limit;
// `bytes` is then empty.
int read_file(const std::filesystem::path& path, std::string& bytes, std::uintmax_t limit = kInputSizeLimit);
int read_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
              std::uintmax_t limit = kInputSizeLimit);

// Reads up to `size` bytes of an open descriptor into `data`, again only where the system
// returns fewer before the end; the count read, or -1 with errno set.
ssize_t read_descriptor(int fd, char* data, std::size_t size);

// An open descriptor (-1 for none), closed on every way out that did not close it.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int get() const { return fd_; }
    // Closes it now; false when the system reports a failure (a write not completed).
    bool close();

private:
    int fd_;
};

// The steps of a write, for tests that stop a write after one of them: in this order, except
// that an unnamed file is given its name (`renamed`) before it is closed; a write in place has
// only `wrote_bytes`, `cut_to_size` and `closed`.
enum class WriteStep { removed_old, created_temporary, wrote_bytes, cut_to_size, flushed, closed, renamed };
// A test's hook called after each step of every write: returning true makes the write fail
// there, as a failing system call would; a test may also end the process inside it, to see what
// a write killed at that step leaves. Null (the default) for none.
using WriteStepHook = bool (*)(WriteStep step, const std::filesystem::path& target);
void set_write_step_hook(WriteStepHook hook);

}  // namespace support
