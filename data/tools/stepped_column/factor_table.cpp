/*
 * Builds the 36 by 15 table of buckling factors and renders it as text. column_of_entry maps a
 * line and a value to a column, compute_factor_table solves every entry with buckling_factor and
 * gives up at the first one without a root, and factor_table_text prints the rows in fixed-width
 * fields.
 */
#include "data/tools/stepped_column/factor_table.h"

#include <sstream>

#include "support/number_format.h"
#include "support/text_lines.h"

namespace data_tools {

SteppedColumn column_of_entry(int line, int value) {
    const int in_block = (line - 1) % kLinesPerBlock;
    SteppedColumn c;
    c.top = line > kLinesPerBlock ? TopEnd::HeldAgainstRotation : TopEnd::Free;
    c.load = in_block < kLinesPerTable ? LoadAt::Step : LoadAt::Top;
    c.r = kStiffnessRatios[in_block % kLinesPerTable];
    c.d = kLengthRatios[value - 1];
    return c;
}

std::optional<FactorTable> compute_factor_table() {
    FactorTable table{};
    for (int line = 1; line <= kTableLines; ++line) {
        for (int value = 1; value <= static_cast<int>(kLengthRatios.size()); ++value) {
            const auto mu = buckling_factor(column_of_entry(line, value));
            if (!mu) return std::nullopt;
            table[line - 1][value - 1] = *mu;
        }
    }
    return table;
}

std::string factor_table_text(const FactorTable& table) {
    std::ostringstream out;
    for (const auto& row : table) {
        std::string line;
        for (double mu : row) {
            // Right-aligned in columns of 7 (the largest factor, about 20.4, takes 6).
            const std::string value = support::format_mask_point(mu, "0.000");
            line += std::string(7 - value.size(), ' ') + value;
        }
        support::write_line(out, line);
    }
    return out.str();
}

}  // namespace data_tools
