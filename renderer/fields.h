#pragma once
// Reading numbers out of the fixed columns and free-format lines of the plot and job files.
//
// Fixed fields ignore blanks inside them (a 2 in either column of a two-column field reads 2);
// an all-blank field reads 0 and is also reported blank, since several fields give the blank
// a meaning of its own. A real without a decimal point is a whole number. Free format takes
// values separated by blanks or commas.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace renderer {

struct FieldValue {
    bool blank = true;
    double value = 0;
};

// Columns first..last (counted from 1) of a record line of at least `last` characters.
std::u32string_view columns(std::u32string_view line, int first, int last);
bool all_blank(std::u32string_view text);

// A fixed integer or real field; nullopt when it holds no number.
std::optional<FieldValue> integer_field(std::u32string_view text);
std::optional<FieldValue> real_field(std::u32string_view text);

// The first free-format value of the text: nullopt when there is none or it is no number.
std::optional<double> free_real(std::u32string_view text);

// All free-format values of the text, split at blanks and commas; nullopt when one of them is
// no number.
std::optional<std::vector<std::string>> free_items(std::u32string_view text);
std::optional<double> parse_real(std::string_view item);
std::optional<long long> parse_integer(std::string_view item);

// Hexadecimal digits (blanks ignored); nullopt when another character stands there.
std::optional<unsigned long> hex_field(std::u32string_view text);

}  // namespace renderer
