#pragma once
// The program Drovix: reads the job file (W_TJ.txt in the working directory, or the path given
// as the only argument), opens the plot-command file it names, draws it on the output the job
// asks for and writes the result into W_X.TXT beside the job file. It has no window of its own;
// what the user may see are the print and save dialogs.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "renderer/host.h"

namespace renderer {

// One run; the result written into W_X.TXT, or nullopt when there was no job file and nothing
// was written.
std::optional<int> run_drovix(const std::vector<std::string>& args, const std::filesystem::path& working_dir,
                              Host& host);

// The program's entry: the Qt application, the desktop host and one run. Always 0.
int drovix_main(int argc, char** argv);

}  // namespace renderer
