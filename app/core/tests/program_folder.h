#pragma once
// A program folder for one test (support/testing/program_folder.h) with scripted services and the
// context over them.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "support/testing/program_folder.h"
#include "support/text_lines.h"
#include "ui/scripted_services.h"

namespace core_test {

// The shipped program files of the installation (data/program).
inline std::filesystem::path shipped(const std::string& name) {
    return std::filesystem::path(SOURCE_ROOT) / "data" / "program" / name;
}

struct ProgramFolder {
    support::testing::ProgramFolder folder;
    ui::ScriptedServices services;
    core::Context ctx{folder.path(), services};
    core::QV11 qv;

    void write(const std::string& name, const std::string& bytes) const { folder.write(name, bytes); }
    void copy_shipped(const std::string& name) const {
        std::filesystem::copy_file(shipped(name), folder.path() / name);
    }
    bool exists(const std::string& name) const { return folder.exists(name); }
    std::string bytes(const std::string& name) const { return folder.bytes(name); }
    std::vector<std::string> lines(const std::string& name) const { return folder.lines(name); }
    // Names of the files in the folder (to see that no temporary file stayed behind).
    std::vector<std::string> names() const { return folder.names(); }
};

// The lines a stream writer gives.
template <class Writer>
std::vector<std::string> written_lines(Writer writer) {
    std::ostringstream out;
    writer(out);
    std::istringstream in(out.str());
    return support::read_lines(in);
}

}  // namespace core_test
