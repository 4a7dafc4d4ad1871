#include "support/testing/program_folder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "support/file_names.h"
#include "support/text_lines.h"

namespace support::testing {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool is_program(const fs::path& file) {
    return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

}  // namespace

fs::path build_program_folder() { return PROGRAM_DIR; }

void ProgramFolder::lay_out_from_build(const std::vector<std::string>& programs) const {
    for (const auto& e : fs::directory_iterator(build_program_folder())) {
        if (!e.is_regular_file()) continue;
        const std::string name = e.path().filename().string();
        if (is_program(e.path()) && std::find(programs.begin(), programs.end(), name) == programs.end())
            continue;
        const std::string low = lower(name);
        if (low.rfind("qvsys.", 0) == 0 && low != "qvsys.cfg" && low != "qvsys.we2") continue;
        fs::copy_file(e.path(), path() / name, fs::copy_options::overwrite_existing);
    }
}

void ProgramFolder::copy_from(const fs::path& source) const {
    if (!fs::is_directory(source)) return;
    for (const auto& e : fs::directory_iterator(source)) {
        if (!e.is_regular_file()) continue;
        const fs::path target = support::resolve(path(), e.path().filename().string());
        fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
    }
}

void ProgramFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(support::resolve(path(), name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string ProgramFolder::bytes(const std::string& name) const {
    std::ifstream in(support::resolve(path(), name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> ProgramFolder::lines(const std::string& name) const {
    std::istringstream in(bytes(name));
    return support::read_lines(in);
}

void ProgramFolder::replace_line(const std::string& name, std::size_t number, const std::string& text) const {
    std::vector<std::string> l = lines(name);
    if (l.size() < number) l.resize(number);
    l[number - 1] = text;
    std::string out;
    for (const std::string& line : l) out += line + "\r\n";
    write(name, out);
}

bool ProgramFolder::exists(const std::string& name) const {
    return fs::exists(support::resolve(path(), name));
}

void ProgramFolder::remove(const std::string& name) const { fs::remove(support::resolve(path(), name)); }

std::vector<std::string> ProgramFolder::names() const {
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(path())) all.push_back(e.path().filename().string());
    return all;
}

}  // namespace support::testing
