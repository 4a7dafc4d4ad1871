#pragma once
// The "Symbol" font's letters as the Greek letters they show.
//
// The report and the drawings print Greek letters by printing the Latin letter of the same key
// in the font "Symbol" ("m" μ, "f" φ, "a" α, "F" Φ ...). The canvas draws such text as the
// Unicode letters in an ordinary font, so nothing depends on a symbol-encoded font being present.
#include <string>
#include <string_view>

namespace ui {

// True for the font name "Symbol" in any letter case.
bool is_symbol_font(std::string_view font_name);

// The text as the Symbol font shows it: Latin letters and the few punctuation keys the font
// redefines become their Unicode symbols; everything else (digits, blanks, UTF-8 beyond ASCII)
// stays as it is.
std::string symbol_font_text(std::string_view text);

}  // namespace ui
