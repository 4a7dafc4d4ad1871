#pragma once
// Text from outside the programs in single-byte Central European code pages, turned into the
// UTF-8 used inside.
//
// Files made by other programs (the frame-analysis program's hand-over files, old configuration
// and catalogue files) carry Polish letters in Windows-1250; a few labels of the engines' files
// carry bytes of the DOS code page 852. Text that is already valid UTF-8 passes through unchanged.
#include <string>
#include <string_view>

namespace support {

enum class Codepage { cp1250, cp852 };

// True when the bytes are well-formed UTF-8 (plain ASCII included).
bool is_valid_utf8(std::string_view bytes);

// Each byte of the code page as UTF-8; bytes the code page leaves undefined become U+FFFD.
std::string decode_codepage(std::string_view bytes, Codepage codepage);
inline std::string cp1250_to_utf8(std::string_view bytes) { return decode_codepage(bytes, Codepage::cp1250); }

// Text of unknown origin: valid UTF-8 stays as it is (a leading byte-order mark is dropped),
// anything else is read as Windows-1250.
std::string external_text_to_utf8(std::string_view bytes);

// UTF-8 back into the code page; characters it cannot hold (and malformed UTF-8) become '?'.
std::string encode_codepage(std::string_view utf8, Codepage codepage);

}  // namespace support
