#pragma once
// Starting a program of the program folder and waiting for it.
#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "platform/process.h"

namespace core {

// Waits at most `time_ms` milliseconds (-1 without limit) for the process `pid`. -1 when the wait
// ended for any reason other than a failure (the process ended or the time ran out), 0 when it
// failed: a process that is no longer ours to wait on (already reaped, never existed) gives 0,
// which is what a caller that polls every 100 ms relies on to stop.
Integer Czekaj_na_proces(Long pid, Long time_ms);

// How an engine's program is started (platform::start_program; tests put their own in).
using StartProgram = std::function<std::variant<long, platform::StartFailure>(const std::filesystem::path&)>;

// Finds the engine `name` in the program folder, makes that folder the working directory (engines
// open their files by bare name) and starts it: its process id, or the text saying why not.
std::variant<long, std::string> start_engine_process(const std::string& name, const Context& ctx,
                                                     const StartProgram& start);

// Runs one calculation engine of the program folder (`name` without extension, e.g. "Ferrad")
// with the program folder as its working directory, and waits for its end without limit; the
// design application handles no window events meanwhile. When the program is missing or cannot
// be started, or ends abnormally (killed, crashed: a code other than 0), the user is told which
// one (caption "qvsys") and false is returned, so the caller ends its run and gives the main
// window's buttons back instead of reading a stale status.
bool Uruchom_silnik(const std::string& name, Context& ctx);

}  // namespace core
