/*
 * Finds file names in a folder without regard to ASCII case. `resolve` walks a name part by part,
 * and `resolve_one` tries the exact spelling with lstat before `find_in_folder` reads the folder
 * through, comparing names with `iequals`. A name that matches nothing keeps the caller's
 * spelling.
 */
#include "support/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

namespace support {

namespace {

// Only ASCII letters are folded; bytes of other characters, UTF-8 included, must match exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::filesystem::path resolve_one(const std::filesystem::path& folder, const std::string& part) {
    auto exact = folder / part;
    struct stat st {};
    if (::lstat(exact.c_str(), &st) == 0) return exact;
    // Among several entries that differ only in case, the first one readdir gives wins.
    if (auto other = find_in_folder(folder, part)) return folder / *other;
    return exact;
}

}  // namespace

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string path_in_folder(const std::filesystem::path& folder, std::string_view name) {
    std::string path;
    const std::string& dir = folder.native();
    // Example: folder "data" or "data/" with name "a.cfg" gives "data/a.cfg"; an empty folder or
    // "." gives "a.cfg".
    if (!dir.empty() && dir != ".") {
        path.reserve(dir.size() + 1 + name.size());
        path.append(dir);
        if (path.back() != '/') path.push_back('/');
    }
    path.append(name);
    return path;
}

std::optional<std::string> find_in_folder(const std::filesystem::path& folder, std::string_view name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (iequals(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::filesystem::path resolve(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path result = folder;
    for (const auto& part : std::filesystem::path(std::string(name))) {
        const auto text = part.string();
        // An absolute name yields "/" first, and appending a rooted path replaces `result`, so the
        // folder is dropped. An empty part comes from a trailing separator and only adds one.
        if (text.empty() || text == "/") {
            result /= part;
            continue;
        }
        result = resolve_one(result, text);
    }
    return result;
}

}  // namespace support
