#pragma once
// The factor table of the two-segment column, Tablmi121_2.txt, read as the column dialog reads
// it: text lines, values parted by commas or blanks, two blocks of 18 lines (block 0, lines 1 to
// 18: schemes 6 and 8; block 18, lines 19 to 36: schemes 7 and 9), in each block 9 lines of
// table 1 (μ1) and then 9 of table 2 (μ2). Line k of a table belongs to r = J_up / J_low =
// kStiffnessRatios[k - 1], value c of a line to d = l_up / l_low = kLengthRatios[c - 1]. Only the
// values the lookup needs are read; what a line holds after them is skipped.
//
// The two-segment computation itself (checks, m, n, the combined μ) is slup2odc's.
#include <array>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.h"

namespace core {

inline constexpr std::string_view kTablicaMi = "Tablmi121_2.txt";
inline constexpr std::array<double, 9> kStiffnessRatios{0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 1.0};
inline constexpr std::array<double, 15> kLengthRatios{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8,
                                                      0.9, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0};

// Where a ratio falls in the table: the first of the two lines (or values) it lies between,
// counted from 1, the ratio that belongs to it, and the step to the next one. At or below the
// smallest ratio there is no step and the first line's value is taken as it is; above the last
// bracket the last step is kept.
struct Bracket {
    int first = 1;
    double lower = 0;
    std::optional<double> step;
    friend bool operator==(const Bracket&, const Bracket&) = default;
};
Bracket row_bracket(double r);     // r = J_up / J_low
Bracket column_bracket(double d);  // d = l_up / l_low

// μ1 (load at the step) and μ2 (load at the top), interpolated first along each line between
// its two values, then between the two lines.
struct TableFactors {
    double mi1 = 0;
    double mi2 = 0;
};

// The factors of block 0 or 18 for r and d. A table that ends early, a line short of a value,
// or a value that is no positive number gives the text the user is shown, naming the file.
support::Result<TableFactors, std::string> table_factors(std::istream& table, int block, double r, double d);

// The same from Tablmi121_2.txt in the program folder (opened and closed within the call).
support::Result<TableFactors, std::string> table_factors(const std::filesystem::path& program_dir, int block,
                                                         double r, double d);

}  // namespace core
