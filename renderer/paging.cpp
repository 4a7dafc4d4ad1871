#include "renderer/paging.h"

#include <algorithm>

namespace renderer {

std::filesystem::path metafile_page_name(const std::filesystem::path& output, int n) {
    const std::string suffix = std::string(1, '_').append(std::to_string(n));
    // Before the first "." of the file name ("wynik.v2.emf" gives "wynik_1.v2.emf", ".emf"
    // gives "_1.emf"), not before the last one as a path's extension would have it.
    std::string result = output.filename().string();
    if (const auto dot = result.find('.'); dot != std::string::npos) {
        result.insert(dot, suffix);
    } else {
        const auto underscore = result.find('_');
        if (underscore != std::string::npos) result.erase(underscore);
        result += suffix;
    }
    return output.parent_path() / result;
}

bool number_header_page(std::u32string& text, int& page_number) {
    const auto at = text.find(U"Strona");
    if (at == std::u32string::npos) return false;
    ++page_number;
    // I4: right-aligned in four characters, four stars when it does not fit.
    std::string digits = std::to_string(page_number);
    if (digits.size() > 4) digits = "****";
    digits.insert(0, 4 - digits.size(), ' ');
    const std::size_t from = at + 6;
    for (std::size_t i = 0; i < 4 && from + i < text.size(); ++i)
        text[from + i] = static_cast<char32_t>(digits[i]);
    return true;
}

}  // namespace renderer
