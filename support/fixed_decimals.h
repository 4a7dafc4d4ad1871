#pragma once
// Fixed-point text with a chosen number of decimals, as the engines put numbers into their
// status texts and into the few result lines that are not three-decimal value lines.
//
// Like the value lines: a point as separator whatever the locale, no leading blanks, and for
// large values the shortest digits that give the number back with further integer digits
// written as zeros, so the not-computed value 1e25 with two decimals is
// "10000000000000000000000000.00".
#include <cstddef>
#include <string>

#include "support/fixed_point.h"

namespace support {

// Room enough for any text of `write_decimals`.
inline constexpr std::size_t kDecimalsTextMax = kFixedTextMax;

// Empty text for an infinite or undefined value (the caller reports it as a failure).
std::string format_decimals(double value, int decimals);
// The same text written at `first`, which has room for kDecimalsTextMax characters; returns its end.
char* write_decimals(char* first, double value, int decimals);

}  // namespace support
