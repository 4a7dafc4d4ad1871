#pragma once
// Fixed-point text with a chosen number of decimals, as the engines put numbers into their
// status texts and into the few result lines that are not three-decimal value lines.
//
// Like the value lines: a point as separator whatever the locale, no leading blanks, and for
// large values the shortest digits that give the number back with further integer digits
// written as zeros, so the not-computed value 1e25 with two decimals is
// "10000000000000000000000000.00".
#include <string>

namespace support {

// Empty text for an infinite or undefined value (the caller reports it as a failure).
std::string format_decimals(double value, int decimals);

}  // namespace support
