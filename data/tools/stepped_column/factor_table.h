#pragma once
// The factor table of the two-segment column dialog, Tablmi121_2.txt: 36 lines (CR LF) of 15
// values each, three decimals with a point, parted by blanks, nothing else on a line.
//   lines  1-18  block 0: top free               lines 19-36  block 18: top held against rotation
//   within a block: 9 lines of table 1 (μ1, load at the step), then 9 of table 2 (μ2, load at the top)
//   line k of a table: r = J_up / J_low = kStiffnessRatios[k - 1]
//   value c of a line: d = l_up / l_low = kLengthRatios[c - 1]
// μ belongs to the lower segment (stepped_column.h). The ratios and the file name are the ones the
// dialog's reader looks the table up by (app/core/stepped_column_table.h, constants only).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/stepped_column_table.h"
#include "data/tools/stepped_column/stepped_column.h"

namespace data_tools {

using core::kLengthRatios;
using core::kStiffnessRatios;
inline constexpr std::string_view kFactorTableName = core::kTablicaMi;
inline constexpr int kLinesPerBlock = 18;
inline constexpr int kLinesPerTable = 9;
inline constexpr int kTableLines = 36;

// The column whose factor line `line` (1 to 36) holds at value `value` (1 to 15).
SteppedColumn column_of_entry(int line, int value);

// μ of every entry, [line - 1][value - 1]; nullopt when a root was not found.
using FactorTable = std::array<std::array<double, kLengthRatios.size()>, kTableLines>;
std::optional<FactorTable> compute_factor_table();

// The bytes of Tablmi121_2.txt.
std::string factor_table_text(const FactorTable& table);

}  // namespace data_tools
