#pragma once
// Reading an input file by line positions, as the engines do where the design application
// writes a fixed layout (qvsys.slu blocks, qvsys.npr lines), and taking a file's first lines
// as text to write them back unchanged into a file an engine rewrites.
#include <string>
#include <string_view>
#include <vector>

#include "engines/common/engine_frame.h"
#include "engines/common/input_file.h"

namespace engines {

// Moves the read position to the start of the given 1-based line; never backwards.
void go_to_line(InputFile& file, int line);

// The first `count` lines of the file as text (missing lines empty). Opening it again through
// the run: a file that cannot be opened sets the run's open failure status.
std::vector<std::string> first_lines(EngineRun& run, std::string_view name, int count);

}  // namespace engines
