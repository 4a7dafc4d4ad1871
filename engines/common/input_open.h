#pragma once
// The one way an engine opens an input file: read whole, at once.
//
// The file is opened by the name asked for, without a look at the folder first and without
// blocking; its size is taken from the open descriptor and it is read with one sized read. A
// name that is missing is told apart, so that the caller looks for the file in another case only
// then (engine_frame.h).
#include <filesystem>
#include <string>

namespace engines {

struct InputBytes {
    enum class Outcome {
        read,         // `bytes` holds the whole file
        missing,      // no entry of that name
        cannot_open,  // there, but a folder or unreadable
    };
    Outcome outcome = Outcome::cannot_open;
    std::string bytes;
};

InputBytes read_input_file(const std::filesystem::path& path);

}  // namespace engines
