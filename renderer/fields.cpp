/*
 * Reads numbers from fixed columns and from free-format text. Fixed fields pass through squeeze,
 * which drops blanks and refuses non-ASCII, then through parse_integer, parse_real or from_chars.
 * An empty result gives a default FieldValue, marked blank with value 0. The free-format readers
 * split at blanks and commas (free_real also stops at a slash) and use the same parse_real rules.
 */
#include "renderer/fields.h"

#include <charconv>
#include <cmath>

namespace renderer {

namespace {

bool is_blank(char32_t c) { return c == U' ' || c == U'\t'; }

// The field's characters without its blanks, as bytes; nullopt when one is not ASCII.
std::optional<std::string> squeeze(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (is_blank(c)) continue;
        // Non-ASCII fails the whole field rather than being skipped, so narrowing to char is
        // lossless.
        if (c >= 0x80) return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

}  // namespace

std::u32string_view columns(std::u32string_view line, int first, int last) {
    // Counted from 1. A first of 0 or less wraps to a huge index and gives an empty view; substr
    // clamps a short line, so columns("ABCDE", 3, 8) is "CDE".
    const auto begin = static_cast<std::size_t>(first - 1);
    if (begin >= line.size()) return {};
    return line.substr(begin, static_cast<std::size_t>(last - first + 1));
}

bool all_blank(std::u32string_view text) {
    for (char32_t c : text)
        if (!is_blank(c)) return false;
    return true;
}

std::optional<long long> parse_integer(std::string_view item) {
    // from_chars takes no plus sign, so one is dropped here; a lone "+" becomes empty and fails.
    if (!item.empty() && item.front() == '+') item.remove_prefix(1);
    if (item.empty()) return std::nullopt;
    long long v = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
    // Only a fully consumed item counts: "12a" fails, and so does a value that overflows long
    // long.
    if (ec != std::errc() || end != item.data() + item.size()) return std::nullopt;
    return v;
}

std::optional<double> parse_real(std::string_view item) {
    // Sign, digits with at most one point, an exponent with E or D; at least one digit.
    std::string text(item);
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    // The Fortran D exponent is made an e, so "1.5D3" reads 1500.
    for (char& c : text)
        if (c == 'd' || c == 'D') c = 'e';
    if (text.empty() || text.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    const auto exp = text.find_first_of("eE");
    // A digit must come before the exponent letter, so "e5" fails. Without an exponent exp is npos
    // and the check passes.
    if (text.find_first_of("0123456789") > exp) return std::nullopt;
    double v = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<FieldValue> integer_field(std::u32string_view text) {
    const auto digits = squeeze(text);
    if (!digits) return std::nullopt;
    if (digits->empty()) return FieldValue{};
    const auto v = parse_integer(*digits);
    // The range stops at -2147483647, so -2147483648 is refused too.
    if (!v || *v > 2147483647LL || *v < -2147483647LL) return std::nullopt;
    return FieldValue{false, static_cast<double>(*v)};
}

std::optional<FieldValue> real_field(std::u32string_view text) {
    const auto digits = squeeze(text);
    if (!digits) return std::nullopt;
    if (digits->empty()) return FieldValue{};
    const auto v = parse_real(*digits);
    if (!v) return std::nullopt;
    return FieldValue{false, *v};
}

// Runs of separators make no empty items, so "1,,2" gives {"1","2"}; empty text gives an empty
// list. Items are not parsed here, and only non-ASCII fails.
std::optional<std::vector<std::string>> free_items(std::u32string_view text) {
    std::vector<std::string> items;
    std::string item;
    bool in_item = false;
    for (char32_t c : text) {
        if (is_blank(c) || c == U',') {
            if (in_item) items.push_back(item);
            item.clear();
            in_item = false;
            continue;
        }
        if (c >= 0x80) return std::nullopt;
        item.push_back(static_cast<char>(c));
        in_item = true;
    }
    if (in_item) items.push_back(item);
    return items;
}

std::optional<double> free_real(std::u32string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i])) ++i;
    std::string item;
    // The value ends at a blank, comma or slash: "  2.5/x" reads 2.5. Text that is empty, blank or
    // starts with a separator gives nullopt.
    for (; i < text.size() && !is_blank(text[i]) && text[i] != U',' && text[i] != U'/'; ++i) {
        if (text[i] >= 0x80) return std::nullopt;
        item.push_back(static_cast<char>(text[i]));
    }
    if (item.empty()) return std::nullopt;
    return parse_real(item);
}

std::optional<unsigned long> hex_field(std::u32string_view text) {
    const auto digits = squeeze(text);
    if (!digits) return std::nullopt;
    // A blank field reads 0 with no blank flag. Digits are base 16 without any prefix, so "0x1F"
    // stops at the x and fails.
    if (digits->empty()) return 0;
    unsigned long v = 0;
    const auto [end, ec] = std::from_chars(digits->data(), digits->data() + digits->size(), v, 16);
    if (ec != std::errc() || end != digits->data() + digits->size()) return std::nullopt;
    return v;
}

}  // namespace renderer
