#pragma once
// The net-section file qvsys.pos (`Tablica_otworow`): the design application writes the hole or
// connection table in 15 lines, and Tessin copies them and appends line 16, the utilisation
// ratio of the weakened section.
//
// Line 1 is the mode (0 holes, 1 an eccentric end connection); lines 2 to 15 are rows of the
// table `Oslabienie`, four numbers each: a whole code, then S, Z and D2 [mm], whole as they
// mostly are or with the decimals they were typed with, up to three. With holes, row k
// belongs to wall k and its code is 1 when the holes are filled. With a connection, the codes of
// rows 1 and 2 are the connection's picture and kind, and from row 3 on the rows hold its holes.
#include <array>
#include <optional>
#include <string_view>

#include "exchange/physical_bounds.h"
#include "exchange/text.h"
#include "exchange/text_writer.h"
#include "support/locale.h"

namespace exchange {

struct HoleTableRow {
    Whole code;              // column 3 of the table
    Real S_mm, Z_mm, D2_mm;  // columns 0, 1 and 2
    friend bool operator==(const HoleTableRow&, const HoleTableRow&) = default;
};

inline constexpr int kHoleTableRows = 14;

struct NetSectionFile {
    Whole mode;                                     // line 1
    std::array<HoleTableRow, kHoleTableRows> rows;  // lines 2 to 15
    // Line 16, written by Tessin; empty when not there or not computed.
    std::optional<Real> ratio;
    friend bool operator==(const NetSectionFile&, const NetSectionFile&) = default;
};

NetSectionFile read_net_section_file(std::string_view text);
// The first value on the lines `used` that no hole row has: a fill mark other than 0 or 1, a hole
// sum or path length negative or beyond 1 km. (In a connection's table the first two rows carry
// the connection's part and kind instead, which its reader checks.)
std::optional<Refusal> refusal(const NetSectionFile& table, Used used = Used::all());
// The design application's 15 lines.
std::string write_net_section_file(const NetSectionFile& table, const support::Locale& locale);
// Tessin's file: lines 1 to 15 of `input` as they stand (missing ones empty), then the ratio with
// three decimals, as the other engines write theirs (the marker when not computed), and its label.
TextWriter write_net_section_result(const Text& input, const std::optional<double>& ratio);

}  // namespace exchange
