// Writes the factor table of the two-segment column:
//   kastrel_tablmi <output folder>
#include <filesystem>
#include <iostream>

#include "data/tools/stepped_column/factor_table.h"
#include "support/file_io.h"

int main(int argc, char** argv) {
    // Wrong usage exits with 2, a factor without a root or a failed write exits with 1, and
    // success exits with 0.
    if (argc != 2) {
        std::cerr << "usage: kastrel_tablmi <output folder>\n";
        return 2;
    }
    const auto table = data_tools::compute_factor_table();
    if (!table) {
        std::cerr << "a buckling factor has no root in the scanned range\n";
        return 1;
    }
    const auto target = std::filesystem::path(argv[1]) / data_tools::kFactorTableName;
    // write_user_file returns a reason only when writing failed; an empty result means the file
    // was written.
    if (const auto reason = support::write_user_file(target, data_tools::factor_table_text(*table))) {
        std::cerr << "cannot write " << target << ": " << *reason << "\n";
        return 1;
    }
    return 0;
}
