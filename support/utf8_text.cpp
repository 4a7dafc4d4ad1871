#include "support/utf8_text.h"

namespace support {

std::size_t character_count(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (starts_character(c)) ++n;
    return n;
}

std::string_view first_characters(std::string_view text, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!starts_character(text[i])) continue;
        if (count == n) return text.substr(0, i);
        ++count;
    }
    return text;
}

std::string_view last_characters(std::string_view text, std::size_t n) {
    if (n == 0) return text.substr(text.size());
    std::size_t count = 0;
    for (std::size_t i = text.size(); i-- > 0;)
        if (starts_character(text[i]) && ++count == n) return text.substr(i);
    return text;
}

void drop_last_character(std::string& text) {
    while (!text.empty() && !starts_character(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

std::string shortened(std::string_view text, std::size_t n) {
    const std::string_view kept = first_characters(text, n);
    return kept.size() < text.size() ? std::string(kept) + "…" : std::string(text);
}

}  // namespace support
