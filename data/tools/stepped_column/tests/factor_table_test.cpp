// The shipped factor table: exactly what the generator writes, in the layout the two-segment
// column dialog reads, with the hand-checked values at the places that dialog looks them up.
#include "data/tools/stepped_column/factor_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/item_reader.h"
#include "support/text_lines.h"

namespace data_tools {
namespace {

const std::filesystem::path kProgram = std::filesystem::path(SOURCE_ROOT) / "data" / "program";

std::string committed_table() {
    std::ifstream in(kProgram / kFactorTableName, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FactorTable, CommittedFileIsWhatTheGeneratorWrites) {
    const auto table = compute_factor_table();
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(committed_table(), factor_table_text(*table))
        << "data/program/Tablmi121_2.txt differs from the generator's output: run kastrel_tablmi "
           "data/program";
}

TEST(FactorTable, ThirtySixLinesOfFifteenNumbersEndingInCrLf) {
    const std::string bytes = committed_table();
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::istringstream in(bytes);
    const std::vector<std::string> lines = support::read_lines(in);
    ASSERT_EQ(lines.size(), 36u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find('\r'), std::string::npos);  // CR only before LF
        std::istringstream one(line);
        support::ItemReader reader(one);
        for (int value = 1; value <= 15; ++value) {
            const auto mu = reader.read_number();
            ASSERT_TRUE(mu.ok()) << line;
            EXPECT_GE(*mu, 1.0) << line;  // fixed base: never below the guided top of μ = 1
        }
        EXPECT_TRUE(reader.at_end()) << line;
    }
}

// The value the file holds at a line (1..36) and a value (1..15), read as the dialog reads it.
double entry(int line, int value) {
    std::istringstream in(committed_table());
    std::string text;
    for (int i = 0; i < line; ++i) support::read_line(in, text);
    std::istringstream one(text);
    support::ItemReader reader(one);
    double mu = 0;
    for (int i = 0; i < value; ++i) mu = reader.read_number().value_or(-1);
    return mu;
}

struct EntryCase {
    const char* name;
    int line;   // block 0 or 18, + 9 for table 2, + row k (r)
    int value;  // column c (d)
    double mu;
};

class Entry : public testing::TestWithParam<EntryCase> {};

TEST_P(Entry, HoldsTheHandCheckedFactor) {
    const EntryCase& c = GetParam();
    EXPECT_NEAR(entry(c.line, c.value), c.mu, 5e-4) << "line " << c.line << ", value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Tablmi, Entry,
    testing::Values(
        // Block 0 (top free), table 1 (step load): 2.000 everywhere.
        EntryCase{"FreeStepFirst", 1, 1, 2.0}, EntryCase{"FreeStepLast", 9, 15, 2.0},
        // Block 0, table 2 (top load), row 9 (r = 1): 2·(1 + d).
        EntryCase{"FreeTopR1D05", 18, 5, 3.0}, EntryCase{"FreeTopR1D2", 18, 15, 6.0},
        EntryCase{"FreeTopR1D01", 18, 1, 2.2},
        // Block 18 (top held), table 2, row 9: 1 + d.
        EntryCase{"HeldTopR1D1", 36, 10, 2.0}, EntryCase{"HeldTopR1D14", 36, 12, 2.4},
        // Block 18, table 1: tan t = −t·d/r; d/r = 1 gives 1.549 (r 1, d 1 and r 0.5, d 0.5).
        EntryCase{"HeldStepR1D1", 27, 10, 1.549}, EntryCase{"HeldStepR05D05", 26, 5, 1.549},
        // Interior values (worked in buckling_factor_test): r 0.04 row 1, r 0.5 row 8, d 1 value 10.
        EntryCase{"FreeTopR004D1", 10, 10, 10.412}, EntryCase{"HeldTopR004D1", 28, 10, 5.227},
        EntryCase{"HeldTopR05D1", 35, 10, 2.347}, EntryCase{"HeldStepR05D1", 26, 10, 1.711},
        EntryCase{"FreeTopR05D1", 17, 10, 4.370}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace data_tools
