#pragma once
// Starting a program of the program folder and waiting for it, in place of the platform's
// process calls. Programs are started directly by absolute path (posix_spawn), never through a
// shell, with the caller's working directory, and their output discarded.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct StartFailure {
    std::string text;  // why the program could not be started, for the user
};

// Starts `program` (an absolute path) with no arguments but `args`; the process id, or why not.
std::variant<long, StartFailure> start_program(const std::filesystem::path& program,
                                               const std::vector<std::string>& args = {});

// Waits for the process `pid` at most `time_ms` milliseconds (-1: without limit).
// Returns -1 when the wait ended for any reason other than a failure (the process ended, or the
// time ran out), 0 when the wait failed: a process id that is no child of ours any more (already
// reaped, or never existed) gives 0, which is what a caller that polls relies on to stop.
int wait_for_process(long pid, long time_ms);

// Stops the process `pid`, a child of ours still running, at once (a program that does not end
// by itself) and collects it. True when it is gone; false for an id that is no child of ours,
// which is left alone.
bool stop_process(long pid);

}  // namespace platform
