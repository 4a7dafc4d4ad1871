#include "ui/qt/symbol_font.h"

#include <array>

#include "support/file_names.h"

namespace ui {

namespace {

// The Symbol font's layout of the printable ASCII keys 0x20..0x7E (standard Symbol encoding);
// null where the key keeps its own character.
constexpr std::array<const char*, 95> kSymbolKeys = {
    nullptr, nullptr, "∀",     nullptr, "∃",     nullptr, nullptr, "∋",      // ' ' ! " # $ % & '
    nullptr, nullptr, "∗",     nullptr, nullptr, "−",     nullptr, nullptr,  // ( ) * + , - . /
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 0..7
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,  // 8 9 : ; < = > ?
    "≅",     "Α",     "Β",     "Χ",     "Δ",     "Ε",     "Φ",     "Γ",      // @ A..G
    "Η",     "Ι",     "ϑ",     "Κ",     "Λ",     "Μ",     "Ν",     "Ο",      // H..O
    "Π",     "Θ",     "Ρ",     "Σ",     "Τ",     "Υ",     "ς",     "Ω",      // P..W
    "Ξ",     "Ψ",     "Ζ",     nullptr, "∴",     nullptr, "⊥",     nullptr,  // X Y Z [ \ ] ^ _
    "‾",     "α",     "β",     "χ",     "δ",     "ε",     "φ",     "γ",      // ` a..g
    "η",     "ι",     "ϕ",     "κ",     "λ",     "μ",     "ν",     "ο",      // h..o
    "π",     "θ",     "ρ",     "σ",     "τ",     "υ",     "ϖ",     "ω",      // p..w
    "ξ",     "ψ",     "ζ",     nullptr, nullptr, nullptr, "∼",               // x y z { | } ~
};

}  // namespace

bool is_symbol_font(std::string_view font_name) { return support::iequals(font_name, "Symbol"); }

std::string symbol_font_text(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        const char* symbol = (code >= 0x20 && code <= 0x7E) ? kSymbolKeys[code - 0x20] : nullptr;
        if (symbol)
            out += symbol;
        else
            out += c;
    }
    return out;
}

}  // namespace ui
