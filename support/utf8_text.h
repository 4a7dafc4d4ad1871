#pragma once
// Counting and cutting UTF-8 text by characters, not bytes: a Polish letter (two bytes) is one
// character, as it is one column in the single-byte code pages the program's files and fields
// were made for. The text is taken as it comes; a malformed sequence counts each of its lead bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace support {

// True for a byte that begins a character (every byte that is no UTF-8 continuation byte).
constexpr bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t character_count(std::string_view text);
// The first `n` characters, or the whole text when it has no more.
std::string_view first_characters(std::string_view text, std::size_t n);
// The last `n` characters, or the whole text when it has no more.
std::string_view last_characters(std::string_view text, std::size_t n);
// The first `n` characters followed by "…" when the text has more: a piece of a file quoted in a
// message (a token of a damaged file may be megabytes long).
std::string shortened(std::string_view text, std::size_t n);
// Removes the last character with its continuation bytes (nothing for an empty text).
void drop_last_character(std::string& text);

}  // namespace support
