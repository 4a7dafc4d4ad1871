#include "support/file_names.h"

#include <cctype>
#include <system_error>

namespace support {

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

namespace {

std::filesystem::path resolve_one(const std::filesystem::path& folder, const std::string& part) {
    std::error_code ec;
    const auto exact = folder / part;
    if (std::filesystem::exists(exact, ec)) return exact;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto entry_name = it->path().filename().string();
        if (iequals(entry_name, part)) return folder / entry_name;
    }
    return exact;
}

}  // namespace

std::filesystem::path resolve(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path result = folder;
    for (const auto& part : std::filesystem::path(std::string(name))) {
        const auto text = part.string();
        if (text.empty() || text == "/") {
            result /= part;
            continue;
        }
        result = resolve_one(result, text);
    }
    return result;
}

}  // namespace support
