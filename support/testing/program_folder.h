#pragma once
// A program folder for one test: a fresh temporary folder, removed with everything in it at the
// end, laid out from the build's program folder or from folders of the source tree, with the
// files a test writes and reads back by name. Names are looked up without regard to case, as the
// programs do.
//
// Shared by the test programs that need a program folder (support/testing/CMakeLists.txt: link
// kastrel_testing); what a test does in the folder (start the application, run an engine) is the
// test's own.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/tests/temp_folder.h"

namespace support::testing {

// The build's program folder: the executables and the shipped data.
std::filesystem::path build_program_folder();

class ProgramFolder {
public:
    const std::filesystem::path& path() const { return folder_.path(); }

    // Lays the folder out from the build's program folder: every data file and the programs named
    // in `programs`, but no other program and none of the exchange files a run there may have
    // left (qvsys.* other than the configuration qvsys.cfg and the kept section qvsys.we2).
    void lay_out_from_build(const std::vector<std::string>& programs = {}) const;
    // Copies every file of `source` (not its subfolders), replacing files of the same name.
    void copy_from(const std::filesystem::path& source) const;

    void write(const std::string& name, const std::string& bytes) const;
    std::string bytes(const std::string& name) const;
    std::vector<std::string> lines(const std::string& name) const;
    // Replaces line `number` (from 1) of a file, adding empty lines up to it where needed; the
    // lines end in CR LF.
    void replace_line(const std::string& name, std::size_t number, const std::string& text) const;
    bool exists(const std::string& name) const;
    void remove(const std::string& name) const;
    // Names of the files in the folder (to see that no temporary file stayed behind).
    std::vector<std::string> names() const;

private:
    support::TempFolder folder_;
};

}  // namespace support::testing
