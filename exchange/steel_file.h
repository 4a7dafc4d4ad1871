#pragma once
// The steel file qvsys.sta: the design strength fd, the yield point Re and the tensile strength
// Rm [MPa], one a line, written by the design application's check run in the printed form of a
// single-precision number (" 215 ", " 215,5 " under a comma locale).
#include <string>
#include <string_view>

#include "exchange/physical_bounds.h"
#include "exchange/text.h"
#include "support/locale.h"

namespace exchange {

struct SteelFile {
    Real fd_MPa, Re_MPa, Rm_MPa;  // lines 1 to 3
    friend bool operator==(const SteelFile&, const SteelFile&) = default;
};

SteelFile read_steel_file(std::string_view text);
// The first strength outside 1 to 10000 MPa on the lines `used` (the pipe steel R has Re and Rm
// written as 0: a reader of fd alone takes it).
std::optional<Refusal> refusal(const SteelFile& steel, Used used = Used::all());
std::string write_steel_file(const SteelFile& steel, const support::Locale& locale);

// The rib file qvsys.zeb (`Rozstaw_zeber`): a header, then the spacing of the long ribs and of
// the short ribs [mm] (0 without ribs), each with the mask "#######0.".
struct RibsFile {
    Real long_ribs_mm, short_ribs_mm;  // lines 2 and 3
    friend bool operator==(const RibsFile&, const RibsFile&) = default;
};

RibsFile read_ribs_file(std::string_view text);
// The first spacing other than 0 (no ribs) or 0.1 mm to 1 km on the lines `used`.
std::optional<Refusal> refusal(const RibsFile& ribs, Used used = Used::all());
std::string write_ribs_file(const RibsFile& ribs, const support::Locale& locale);

}  // namespace exchange
