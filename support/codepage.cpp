/*
 * Converts text between UTF-8 and two single-byte code pages. A 128-entry table covers each code
 * page's upper half, and the lower half passes through as ASCII. One strict UTF-8 decoder,
 * next_code_point, serves both the validity check and the encoder. append_utf8 builds the output
 * of the decoder. external_text_to_utf8 keeps valid UTF-8 and otherwise falls back to decoding
 * Windows-1250, so decoding never fails. Encoding turns anything the table lacks into '?'. The
 * only shared data are the constant tables.
 */
#include "support/codepage.h"

#include <array>
#include <cstdint>

namespace support {

namespace {

// Fills the table slots of bytes that have no character. The encoder never matches this value, so
// U+FFFD in UTF-8 text encodes as '?' rather than as one of those bytes.
constexpr char32_t kUndefined = 0xFFFD;

// Code points of bytes 0x80 to 0xFF; bytes below 0x80 are ASCII in both code pages.
constexpr std::array<char32_t, 128> kCp1250 = {
    0x20AC,     kUndefined, 0x201A, kUndefined, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    kUndefined, 0x2030,     0x0160, 0x2039,     0x015A, 0x0164, 0x017D, 0x0179,  // 88
    kUndefined, 0x2018,     0x2019, 0x201C,     0x201D, 0x2022, 0x2013, 0x2014,  // 90
    kUndefined, 0x2122,     0x0161, 0x203A,     0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0,     0x02C7,     0x02D8, 0x0141,     0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8,     0x00A9,     0x015E, 0x00AB,     0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0,     0x00B1,     0x02DB, 0x0142,     0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8,     0x0105,     0x015F, 0x00BB,     0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154,     0x00C1,     0x00C2, 0x0102,     0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C,     0x00C9,     0x0118, 0x00CB,     0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110,     0x0143,     0x0147, 0x00D3,     0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158,     0x016E,     0x00DA, 0x0170,     0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155,     0x00E1,     0x00E2, 0x0103,     0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D,     0x00E9,     0x0119, 0x00EB,     0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111,     0x0144,     0x0148, 0x00F3,     0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159,     0x016F,     0x00FA, 0x0171,     0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// A table is indexed by byte minus 0x80. The trailing comment of each row gives the byte of its
// first entry.
constexpr std::array<char32_t, 128> kCp852 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7,  // 80
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,  // 88
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,  // 90
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E,  // A0
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A,  // B0
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE,  // D0
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,  // E0
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,  // E8
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,  // F8
};

// Any value other than cp1250 selects the 852 table.
const std::array<char32_t, 128>& table(Codepage codepage) {
    return codepage == Codepage::cp1250 ? kCp1250 : kCp852;
}

// Expects cp at most 0x10FFFF, which holds because callers pass only ASCII bytes or table values.
// For example, 0x800 takes the three-byte branch: E0 A0 80.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`; advances `i`; false for a malformed one (i moves by one).
bool next_code_point(std::string_view s, size_t& i, char32_t& cp) {
    // Reads s[i] unchecked, so i must be below s.size(). Every caller loops only while that holds.
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t lead = byte(i);
    size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return false;
    }
    // A sequence cut off by the end of the string counts as malformed.
    if (i + length > s.size()) {
        ++i;
        return false;
    }
    // Each continuation byte must be 10xxxxxx and adds six bits. For C3 A9, the lead gives 0x03,
    // and (0x03<<6)|0x29 gives 0xE9, which is at least the minimum of 0x80.
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is rejected here.
        ++i;
        return false;
    }
    i += length;
    return true;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    char32_t cp = 0;
    // Stops at the first malformed sequence. An empty string is valid.
    for (size_t i = 0; i < bytes.size();)
        if (!next_code_point(bytes, i, cp)) return false;
    return true;
}

std::string decode_codepage(std::string_view bytes, Codepage codepage) {
    const auto& map = table(codepage);
    std::string out;
    // Only a size hint: an upper-half byte takes two or three UTF-8 bytes, and the string grows
    // past the hint if needed.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        // A byte b of 0x80 or above reads map[b - 0x80], so 0x80 reads entry 0.
        append_utf8(out, b < 0x80 ? char32_t(b) : map[b - 0x80]);
    }
    return out;
}

std::string external_text_to_utf8(std::string_view bytes) {
    // Validation comes before the byte-order-mark check. A mark followed by malformed bytes is
    // therefore decoded as Windows-1250 together with the rest.
    if (is_valid_utf8(bytes)) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        return std::string(bytes);
    }
    // Only Windows-1250 is tried here. Code page 852 text must be decoded explicitly.
    return decode_codepage(bytes, Codepage::cp1250);
}

std::string encode_codepage(std::string_view utf8, Codepage codepage) {
    const auto& map = table(codepage);
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        if (!next_code_point(utf8, i, cp)) {
            // A malformed sequence advances i by one byte, so each byte it skips adds a '?'.
            out += '?';
            continue;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        char byte = '?';
        // A linear search over the 128 entries that takes the first matching byte. A code point
        // absent from the table keeps the '?'.
        for (size_t k = 0; k < map.size(); ++k) {
            if (map[k] == cp && cp != kUndefined) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        out += byte;
    }
    return out;
}

}  // namespace support
