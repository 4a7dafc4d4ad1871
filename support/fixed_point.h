#pragma once
// A double in fixed point with a given number of decimals, exactly as printf's "%.*f" writes it in
// the C locale: the binary value correctly rounded (an exact half to even), a minus sign for any
// negative value including -0 and one that rounds to zero, a point, no blanks. std::to_chars gives
// the same text but spends about a thousand instructions a value; the files carry dozens of
// values, so the usual magnitudes and decimals take an integer path of a few dozen.
#include <cstddef>

namespace support {

// The largest text `write_fixed` makes: 309 integer digits of the largest double, the sign, the
// point and up to 100 decimals.
inline constexpr std::size_t kFixedTextMax = 412;

// Writes the finite `value` with `decimals` (0 to 100) decimals at `first`, which must have room
// for kFixedTextMax characters; returns the end of the text.
char* write_fixed(char* first, double value, int decimals);

}  // namespace support
