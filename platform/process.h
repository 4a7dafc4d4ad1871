#pragma once
// Starting a program of the program folder and waiting for it, in place of the platform's
// process calls. Programs are started directly by absolute path (posix_spawn), never through a
// shell, with the caller's working directory, and their output discarded.
#include <filesystem>
#include <optional>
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

// How a child process ended: its exit code, or the signal that stopped it.
struct ProcessEnd {
    bool signalled = false;
    int code = 0;  // the exit code, or the signal's number

    bool normal() const { return !signalled && code == 0; }
};

// Waits without limit for the child `pid` and says how it ended; nullopt for an id that is no
// child of ours (already reaped, never existed).
std::optional<ProcessEnd> wait_for_end(long pid);

// Stops the process `pid`, a child of ours still running, at once (a program that does not end
// by itself) and collects it. True when it is gone; false for an id that is no child of ours,
// which is left alone.
bool stop_process(long pid);

}  // namespace platform
