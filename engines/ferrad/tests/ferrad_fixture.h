#pragma once
// A temporary program folder with the fixture catalogues, a qvsys.web to write and the result
// files to read back.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "engines/ferrad/ferrad.h"
#include "support/file_names.h"
#include "support/tests/temp_folder.h"

namespace engines::ferrad::testing {

class FerradFolder {
public:
    FerradFolder() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TEST_DATA_DIR) + "/catalogues"))
            std::filesystem::copy_file(entry.path(), path() / entry.path().filename());
    }
    const std::filesystem::path& path() const { return folder_.path(); }

    // qvsys.web as the design application writes it: one value a line, CR LF.
    void write_web(std::initializer_list<std::string> lines) const {
        std::string bytes;
        for (const auto& l : lines) bytes += l + "\r\n";
        write("qvsys.web", bytes);
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path() / name, std::ios::binary);
        out << bytes;
    }
    // The bytes of a file (name without regard to case); empty when it does not exist.
    std::string read(const std::string& name) const {
        std::ifstream in(support::resolve(path(), name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& name) const {
        return std::filesystem::exists(support::resolve(path(), name));
    }
    std::vector<std::string> lines(const std::string& name) const {
        std::vector<std::string> out;
        std::istringstream in(read(name));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    // First line of qvsys.kom.
    std::string status() const {
        const auto l = lines("qvsys.kom");
        return l.empty() ? std::string("<no status file>") : l[0];
    }
    void run() const { engines::ferrad::run(path()); }

private:
    support::TempFolder folder_;
};

}  // namespace engines::ferrad::testing
