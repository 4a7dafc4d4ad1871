#pragma once
// A program folder for one test: a temporary folder, scripted services and the context over them,
// with helpers to lay files into it and read them back.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "support/tests/temp_folder.h"
#include "support/text_lines.h"
#include "ui/scripted_services.h"

namespace core_test {

// The shipped program files of the installation (data/program).
inline std::filesystem::path shipped(const std::string& name) {
    return std::filesystem::path(SOURCE_ROOT) / "data" / "program" / name;
}

struct ProgramFolder {
    support::TempFolder folder;
    ui::ScriptedServices services;
    core::Context ctx{folder.path(), services};
    core::QV11 qv;

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    }
    void copy_shipped(const std::string& name) const {
        std::filesystem::copy_file(shipped(name), folder.path() / name);
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder.path() / name); }
    std::string bytes(const std::string& name) const {
        std::ifstream in(folder.path() / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> lines(const std::string& name) const {
        std::istringstream in(bytes(name));
        return support::read_lines(in);
    }
    // Names of the files in the folder (to see that no temporary file stayed behind).
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& e : std::filesystem::directory_iterator(folder.path())) all.push_back(e.path().filename().string());
        return all;
    }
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
