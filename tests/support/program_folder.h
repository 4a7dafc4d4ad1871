#pragma once
// A temporary program folder for engine and chain tests: filled from fixture folders or
// written line by line as the design application writes its exchange files, and read back
// after an engine ran. File names are looked up without regard to case, as the programs do.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_names.h"
#include "support/tests/temp_folder.h"

namespace kastrel_test {

using Lines = std::vector<std::string>;

// Lines joined with CR LF after each.
inline std::string join_lines(const Lines& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return bytes;
}

class ProgramFolder {
public:
    ProgramFolder() = default;
    explicit ProgramFolder(const std::filesystem::path& fixture) { copy_from(fixture); }

    const std::filesystem::path& path() const { return folder_.path(); }

    // Copies every file of `source` (not its subfolders) into the folder, replacing files of
    // the same name without regard to case. A link to a file beside it stays a link (the engines'
    // names of their one program), so the copy has the build's shape.
    void copy_from(const std::filesystem::path& source) const {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(source)) {
            const auto target = support::resolve(path(), entry.path().filename().string());
            if (entry.is_symlink() && !fs::read_symlink(entry.path()).has_parent_path()) {
                fs::remove(target);
                fs::create_symlink(fs::read_symlink(entry.path()), target);
                continue;
            }
            if (!entry.is_regular_file()) continue;
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(support::resolve(path(), name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    void write_lines(const std::string& name, const Lines& lines) const { write(name, join_lines(lines)); }
    // Replaces line `number` (from 1) of a file, adding empty lines up to it where needed.
    void replace_line(const std::string& name, size_t number, const std::string& text) const {
        Lines l = lines(name);
        if (l.size() < number) l.resize(number);
        l[number - 1] = text;
        write_lines(name, l);
    }

    bool exists(const std::string& name) const {
        return std::filesystem::exists(support::resolve(path(), name));
    }
    std::string read(const std::string& name) const {
        std::ifstream in(support::resolve(path(), name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Lines lines(const std::string& name) const {
        Lines out;
        std::istringstream in(read(name));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    // Line `number` (from 1), empty when the file is shorter.
    std::string line(const std::string& name, size_t number) const {
        const Lines l = lines(name);
        return number >= 1 && number <= l.size() ? l[number - 1] : std::string();
    }
    // The first line of qvsys.kom.
    std::string status() const {
        const Lines l = lines("qvsys.kom");
        return l.empty() ? std::string("<no status file>") : l[0];
    }
    // The first blank-separated number of a line.
    double number(const std::string& name, size_t line_number, size_t token = 0) const {
        std::istringstream in(line(name, line_number));
        std::string t;
        for (size_t i = 0; i <= token; ++i) in >> t;
        return std::stod(t);
    }

private:
    support::TempFolder folder_;
};

}  // namespace kastrel_test
