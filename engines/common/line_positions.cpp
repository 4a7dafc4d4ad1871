/*
 * Moves an input file forward to a numbered line, and reads the first lines of a file again
 * through the run.
 */
#include "engines/common/line_positions.h"

namespace engines {

void go_to_line(InputFile& file, int line) {
    if (line > file.line_number()) file.skip_lines(line - file.line_number());
}

std::vector<std::string> first_lines(EngineRun& run, std::string_view name, int count) {
    // A count of zero or less gives no lines; if the file does not open, every line stays empty.
    std::vector<std::string> lines(static_cast<size_t>(count > 0 ? count : 0));
    if (auto file = run.open(name)) {
        for (auto& line : lines) line = file->line();
    }
    return lines;
}

}  // namespace engines
