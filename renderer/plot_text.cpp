/*
 * Converts plot-line bytes to code points and back. decode_line tries strict UTF-8 first, which
 * makes the code-page 1250 fallback apply whenever a line is not fully valid. to_utf8 encodes code
 * points again, and is_symbol_face tells a caller when symbol_to_greek should swap Latin letters
 * for the Greek the Symbol face shows.
 */
#include "renderer/plot_text.h"

#include <optional>

#include "support/codepage.h"
#include "support/file_names.h"

namespace renderer {

namespace {

// The code points of valid UTF-8, or nullopt (overlong forms, surrogates and stray bytes are
// invalid, so a code-page line is never mistaken for UTF-8 by accident of a few bytes).
std::optional<std::u32string> utf8_decode(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        // The lead byte fixes the length: 110xxxxx starts two bytes, 1110xxxx three, 11110xxx
        // four. A stray continuation byte or a lead of 0xF8 and above falls to the rejecting
        // branch.
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return std::nullopt;
        }
        // Every continuation byte must lie inside the input, so a line cut off inside a character
        // fails whole rather than losing its last character.
        if (i + extra >= bytes.size()) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(bytes[i + k]);
            if ((d & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (d & 0x3F);
        }
        // These are the smallest code points each length may carry. E0 80 80 decodes to 0, below
        // kMin[2] = 0x800, and is refused as overlong.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace

std::u32string decode_line(std::string_view bytes) {
    // Valid UTF-8 stays (a byte-order mark dropped), anything else is read as code page 1250.
    if (auto text = utf8_decode(support::external_text_to_utf8(bytes))) return *std::move(text);
    // The code-page text is re-encoded as UTF-8 and decoded again. If even that fails, the line
    // becomes empty rather than an error.
    return utf8_decode(support::cp1250_to_utf8(bytes)).value_or(std::u32string());
}

std::string to_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // The byte count follows the range, so U+03BC (μ) is two bytes, 0xCE 0xBC.
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::u32string symbol_to_greek(std::u32string_view text) {
    // The Symbol face's Latin positions, A to Z and a to z.
    static constexpr char32_t kUpper[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι',
                                            U'ϑ', U'Κ', U'Λ', U'Μ', U'Ν', U'Ο', U'Π', U'Θ', U'Ρ',
                                            U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
    static constexpr char32_t kLower[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι',
                                            U'ϕ', U'κ', U'λ', U'μ', U'ν', U'ο', U'π', U'θ', U'ρ',
                                            U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};
    std::u32string out(text);
    for (char32_t& c : out) {
        // Only ASCII letters are mapped, by offset into the tables: 'm' is index 12, so it becomes
        // μ. Digits, punctuation and non-ASCII characters pass through unchanged.
        if (c >= U'A' && c <= U'Z')
            c = kUpper[c - U'A'];
        else if (c >= U'a' && c <= U'z')
            c = kLower[c - U'a'];
    }
    return out;
}

bool is_symbol_face(std::string_view face) {
    while (!face.empty() && face.back() == ' ') face.remove_suffix(1);
    // Trailing spaces are dropped first, so "Symbol  " matches, while a leading blank still makes
    // the name differ.
    return support::iequals(face, "Symbol");
}

}  // namespace renderer
