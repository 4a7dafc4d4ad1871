// Looking up the two-segment column's factor table: which lines and values a ratio takes, the
// interpolation, and a missing or damaged table.
#include "app/core/stepped_column_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/tests/temp_folder.h"

namespace core {
namespace {

struct BracketCase {
    const char* name;
    bool row;  // r = J_up / J_low for a line, else d = l_up / l_low for a value
    double ratio;
    Bracket expected;
};

class Brackets : public testing::TestWithParam<BracketCase> {};
TEST_P(Brackets, FollowTheRatiosOfTheTable) {
    const BracketCase& c = GetParam();
    EXPECT_EQ(c.row ? row_bracket(c.ratio) : column_bracket(c.ratio), c.expected) << c.ratio;
}
INSTANTIATE_TEST_SUITE_P(
    Ratios, Brackets,
    testing::Values(BracketCase{"RowBelowFirst", true, 0.02, {1, 0.04, std::nullopt}},
                    BracketCase{"RowFirst", true, 0.04, {1, 0.04, std::nullopt}},
                    BracketCase{"RowBetweenFirstAndSecond", true, 0.05, {1, 0.04, 0.06 - 0.04}},
                    BracketCase{"RowExactlyPointOne", true, 0.1, {3, 0.08, 0.1 - 0.08}},
                    BracketCase{"RowExactlyPointThree", true, 0.3, {5, 0.2, 0.3 - 0.2}},
                    BracketCase{"RowExactlyHalf", true, 0.5, {7, 0.4, 0.5 - 0.4}},
                    BracketCase{"RowAboveHalf", true, 0.7, {8, 0.5, 0.5}},
                    BracketCase{"RowEqual", true, 1.0, {8, 0.5, 0.5}},
                    BracketCase{"ColumnBelowFirst", false, 0.05, {1, 0.1, std::nullopt}},
                    BracketCase{"ColumnFirst", false, 0.1, {1, 0.1, std::nullopt}},
                    BracketCase{"ColumnBetweenFirstAndSecond", false, 0.15, {1, 0.1, 0.2 - 0.1}},
                    BracketCase{"ColumnExactlyOne", false, 1.0, {9, 0.9, 1.0 - 0.9}},
                    BracketCase{"ColumnJustAboveOne", false, 1.1, {10, 1.0, 1.2 - 1.0}},
                    BracketCase{"ColumnExactlyOnePointEight", false, 1.8, {13, 1.6, 1.8 - 1.6}},
                    BracketCase{"ColumnAboveOnePointEight", false, 1.9, {14, 1.8, 2.0 - 1.8}},
                    BracketCase{"ColumnTwo", false, 2.0, {14, 1.8, 2.0 - 1.8}}),
    [](const auto& info) { return std::string(info.param.name); });

// A table whose value c of line L is 100·L + c: every looked-up value shows where it came from.
std::string synthetic_table(int lines = 36, int values = 15) {
    std::string text;
    for (int line = 1; line <= lines; ++line) {
        for (int c = 1; c <= values; ++c) text += std::to_string(100 * line + c) + (c < values ? " " : "");
        text += "\r\n";
    }
    return text;
}

struct LookupCase {
    const char* name;
    int block;
    double r, d;
    double mi1, mi2;  // table 1 from line block + k, table 2 nine lines further
};

class Lookup : public testing::TestWithParam<LookupCase> {};
TEST_P(Lookup, InterpolatesBetweenTheRightLinesAndValues) {
    const LookupCase& c = GetParam();
    std::istringstream in(synthetic_table());
    const auto f = table_factors(in, c.block, c.r, c.d);
    ASSERT_TRUE(f.ok()) << f.failure();
    EXPECT_NEAR(f->mi1, c.mi1, 1e-9);
    EXPECT_NEAR(f->mi2, c.mi2, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(
    Synthetic, Lookup,
    testing::Values(
        // r = 0.1 ends on line 4 (row 3 at full step), d = 1.0 on value 10 (value 9 at full step).
        LookupCase{"RowFourColumnTen", 0, 0.1, 1.0, 410, 1310},
        // d ≤ 0.1: value 1 as it stands; r ≤ 0.04: line 1 as it stands.
        LookupCase{"FirstColumn", 0, 0.1, 0.05, 401, 1301},
        LookupCase{"FirstRowAndColumn", 0, 0.02, 0.1, 101, 1001},
        // r = 0.05 halfway between lines 1 and 2; d = 0.15 halfway between values 1 and 2.
        LookupCase{"HalfwayBoth", 0, 0.05, 0.15, 151.5, 1051.5},
        // r = 0.7: line 8 + 0.2/0.5 of a line; d = 1.3: value 11 (d 1.2) + 0.1/0.2 of a value.
        LookupCase{"UpperBrackets", 0, 0.7, 1.3, 840 + 11.5, 1740 + 11.5},
        // r = 1, d = 2: the last line and value of each table.
        LookupCase{"LastOfBlockZero", 0, 1.0, 2.0, 915, 1815},
        // Block 18 reads lines 19 to 36.
        LookupCase{"BlockEighteen", 18, 0.1, 1.0, 2210, 3110},
        LookupCase{"LastOfBlockEighteen", 18, 1.0, 2.0, 2715, 3615}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FactorTableFile, CommasBlanksAndTrailingTextAreRead) {
    // Values parted by commas or blanks; what follows the values read is skipped.
    std::string text;
    for (int line = 1; line <= 36; ++line) text += "2.5, 3.5 ,4.5   5.5 table 1 row\r\n";
    std::istringstream in(text);
    const auto f = table_factors(in, 0, 0.02, 0.15);  // values 1 and 2, halfway
    ASSERT_TRUE(f.ok()) << f.failure();
    EXPECT_DOUBLE_EQ(f->mi1, 3.0);
    EXPECT_DOUBLE_EQ(f->mi2, 3.0);
}

struct DamageCase {
    const char* name;
    std::string table;
    int block;
    double r, d;
    const char* text;
};

class Damaged : public testing::TestWithParam<DamageCase> {};
TEST_P(Damaged, GivesAMessageNamingTheFile) {
    const DamageCase& c = GetParam();
    std::istringstream in(c.table);
    const auto f = table_factors(in, c.block, c.r, c.d);
    ASSERT_FALSE(f.ok());
    EXPECT_EQ(f.failure(), c.text);
}
std::string with_line(int line, const std::string& replacement) {
    std::istringstream in(synthetic_table());
    std::string out, text;
    for (int i = 1; std::getline(in, text); ++i) out += (i == line ? replacement + "\r" : text) + "\n";
    return out;
}
INSTANTIATE_TEST_SUITE_P(FactorTableFile, Damaged,
                         testing::Values(
                             // Block 18, r = 1 needs lines 26, 27, 35 and 36.
                             DamageCase{"EndsEarly", synthetic_table(30), 18, 1.0, 1.0,
                                        "Plik Tablmi121_2.txt jest uszkodzony lub niepełny (wiersz 35)."},
                             DamageCase{"Empty", "", 0, 0.5, 0.5,
                                        "Plik Tablmi121_2.txt jest uszkodzony lub niepełny (wiersz 7)."},
                             // d = 1.0 needs values 9 and 10.
                             DamageCase{"LineShort", synthetic_table(36, 9), 0, 0.5, 1.0,
                                        "Plik Tablmi121_2.txt jest uszkodzony lub niepełny (wiersz 7)."},
                             DamageCase{"NoNumber", with_line(8, "2.0 abc 3.0"), 0, 0.5, 0.2,
                                        "Plik Tablmi121_2.txt jest uszkodzony lub niepełny (wiersz 8)."},
                             DamageCase{"ZeroFactor", with_line(17, "0 0 0"), 0, 0.5, 0.2,
                                        "Plik Tablmi121_2.txt jest uszkodzony lub niepełny (wiersz 17)."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FactorTableFile, MissingFileIsNamed) {
    const support::TempFolder folder;
    const auto f = table_factors(folder.path(), 0, 0.5, 1.0);
    ASSERT_FALSE(f.ok());
    EXPECT_EQ(f.failure(), "Nie można otworzyć pliku Tablmi121_2.txt.");
}

TEST(FactorTableFile, FoundWhateverTheCaseOfItsName) {
    const support::TempFolder folder;
    std::ofstream(folder.path() / "TABLMI121_2.TXT", std::ios::binary) << synthetic_table();
    const auto f = table_factors(folder.path(), 18, 0.1, 1.0);
    ASSERT_TRUE(f.ok()) << f.failure();
    EXPECT_NEAR(f->mi1, 2210, 1e-9);
}

}  // namespace
}  // namespace core
