#pragma once
// Text of the plot files: each line is read as UTF-8 and, when it is no valid UTF-8, as the
// Central European code page 1250 of older files, so that columns count characters, not bytes.
// Also the letters of the "Symbol" face, which the plot files use for Greek.
#include <string>
#include <string_view>

namespace renderer {

// One line of a plot, header or job file as characters.
std::u32string decode_line(std::string_view bytes);

std::string to_utf8(std::u32string_view text);

// The Greek letter that the Symbol face draws for a Latin letter ("m" μ, "f" φ, "W" Ω ...);
// every other character stays.
std::u32string symbol_to_greek(std::u32string_view text);

// True when the face is the Symbol face (any case, trailing blanks ignored).
bool is_symbol_face(std::string_view face);

}  // namespace renderer
