#pragma once
// The one way an engine opens an input file: a regular file of the working folder, read whole.
//
// The file is opened without blocking and judged on the open descriptor, so a pipe, a device
// (a link to /dev/zero or /dev/urandom), a socket or a directory put in place of an input file is
// refused at once instead of stopping the engine; a file larger than the limit is refused before
// it is read (no input of the system comes near it: the largest shipped catalogue is about
// 14 kB, an exchange file a few hundred bytes). It is opened by the name asked for, without a look
// at the folder first; a name that is missing is told apart, so that the caller looks for the file
// in another case only then (engine_frame.h).
#include <cstdint>
#include <filesystem>
#include <string>

namespace engines {

inline constexpr std::uintmax_t kInputSizeLimit = 4u * 1024u * 1024u;

struct InputBytes {
    enum class Outcome {
        read,         // `bytes` holds the whole file
        missing,      // no entry of that name
        cannot_open,  // not a regular file, or unreadable
        too_large,    // `size` bytes, more than the limit; nothing read
    };
    Outcome outcome = Outcome::cannot_open;
    std::string bytes;
    std::uintmax_t size = 0;
};

InputBytes read_input_file(const std::filesystem::path& path, std::uintmax_t limit = kInputSizeLimit);

}  // namespace engines
