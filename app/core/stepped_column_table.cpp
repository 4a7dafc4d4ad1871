#include "app/core/stepped_column_table.h"

#include <cmath>
#include <span>
#include <sstream>
#include <vector>

#include "support/input_file.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace core {
namespace {

// Within each bracket the upper ratio belongs to it: a value equal to a tabulated ratio takes
// the bracket below and ends on that ratio's line (r = 0.1 takes lines 3 and 4 at full step).
Bracket bracket(double value, std::span<const double> ratios) {
    if (value <= ratios[0]) return {1, ratios[0], std::nullopt};
    const std::size_t last = ratios.size() - 1;
    std::size_t i = 1;
    while (i < last && value > ratios[i]) ++i;
    return {static_cast<int>(i), ratios[i - 1], ratios[i] - ratios[i - 1]};
}

std::string damaged(int line) {
    return "Plik " + std::string(kTablicaMi) + " jest uszkodzony lub niepełny (wiersz " +
           std::to_string(line) + ").";
}

// The first `count` values of a line: a comma or blanks part them.
support::Result<std::vector<double>, std::string> line_values(const std::string& text, int line, int count) {
    std::istringstream in(text);
    support::ItemReader reader(in);
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        const auto value = reader.read_number();
        if (!value || !std::isfinite(*value) || *value <= 0) return damaged(line);
        values.push_back(*value);
    }
    return values;
}

// The value at `ratio` between the values `first` and `second` of its bracket.
double between(double first, double second, const Bracket& b, double ratio) {
    if (!b.step) return first;
    return first + (ratio - b.lower) * (second - first) / *b.step;
}

}  // namespace

Bracket row_bracket(double r) { return bracket(r, kStiffnessRatios); }
Bracket column_bracket(double d) { return bracket(d, kLengthRatios); }

support::Result<TableFactors, std::string> table_factors(std::istream& table, int block, double r, double d) {
    const Bracket row = row_bracket(r);
    const Bracket column = column_bracket(d);
    // Lines B + k and B + k + 1 of table 1, the same 9 lines further of table 2.
    const int first = block + row.first;
    const std::array<int, 4> wanted{first, first + 1, first + 9, first + 10};
    std::array<double, 4> along_line{};
    std::string text;
    int line = 0;
    for (std::size_t w = 0; w < wanted.size(); ++w) {
        while (line < wanted[w]) {
            if (!support::read_line(table, text)) return damaged(wanted[w]);
            ++line;
        }
        const auto values = line_values(text, line, column.first + 1);
        if (!values) return values.failure();
        along_line[w] = between((*values)[column.first - 1], (*values)[column.first], column, d);
    }
    return TableFactors{between(along_line[0], along_line[1], row, r),
                        between(along_line[2], along_line[3], row, r)};
}

support::Result<TableFactors, std::string> table_factors(const std::filesystem::path& program_dir, int block,
                                                         double r, double d) {
    auto bytes = support::bytes_or_failure(support::read_folder_file(program_dir, kTablicaMi), kTablicaMi,
                                           "Nie można otworzyć pliku " + std::string(kTablicaMi) + ".");
    if (!bytes) return bytes.failure().text;
    std::istringstream in(std::move(bytes.value()));
    return table_factors(in, block, r, d);
}

}  // namespace core
