#pragma once
// Writing a whole file so that the old file of that name is replaced in one step or not at all:
// the bytes go to a fresh temporary file in the target's folder, which is then renamed over the
// target. On any failure the temporary file is removed and the old file stays as it was.
// Unlike support::write_file_atomically it says why a write failed (for the user's message) and
// never takes over a file of the user's that happens to bear the temporary name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces `target` with `bytes`; nullopt when done, else the system's reason.
std::optional<std::string> replace_file(const std::filesystem::path& target, std::string_view bytes);

}  // namespace platform
