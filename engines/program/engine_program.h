#pragma once
// The one program file of the ten calculation engines.
//
// The design application starts each engine by its own name (Ferrad, Lumbra, ... in the program
// folder). Those names are links to one program, which runs the engine it was started as. A
// member check starts eight engines in turn: as one file they share the pages of the code they
// have in common (the C and C++ runtimes, the exchange readers and writers, the engine frame),
// which stay warm from one engine to the next; eight separate files made each start take that
// code cold (measured in bench/chain). What each engine reads, computes and writes is its own, as
// before.
#include <filesystem>
#include <span>
#include <string_view>

namespace engines::program {

struct NamedEngine {
    std::string_view name;  // the program name the application starts it under
    void (*run)(const std::filesystem::path& folder);
};

// The ten engines by their program names.
std::span<const NamedEngine> named_engines();

// The engine a program started as `invoked` runs (the program path it was started by, argv[0]):
// the last part of the path, compared without regard to case (the program folder's names are
// matched so everywhere); nothing when it names no engine.
const NamedEngine* engine_for(std::string_view invoked);

// The whole program: the engine runs in the working folder and the exit status is 0 (an engine
// says in its status file how the step went); a name that is no engine's is said on the error
// stream and gives 2, with no file touched.
int run_as(std::string_view invoked);

}  // namespace engines::program
