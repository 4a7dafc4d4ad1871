/*
 * Tests the item reader on strings held in memory. A table of cases drives one reader through a
 * string of operations and checks each result or failure in turn. A separate test follows the end
 * flag and the line count. A second table checks the two free number parsers, parse_number and
 * leading_number, on single texts. Each case builds a fresh istringstream, so nothing carries
 * between cases. Within a case all operations share one reader, so each read starts where the one
 * before it stopped.
 */
#include "support/item_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads `input` with the operations of `ops` in turn ("N" number, "I" integer, "T" text, "L"
// line); each result is checked against `expected`: a number's text, the text itself, or
// "!eof" / "!nan" for a failure.
struct ItemCase {
    // Becomes the generated test's name through the lambda given to INSTANTIATE_TEST_SUITE_P, so
    // it may hold only letters, digits and underscores.
    const char* name;
    const char* input;
    const char* ops;
    std::vector<std::string> expected;
};

class ItemReading : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemReading, ReadsItemsInTurn) {
    const auto& c = GetParam();
    std::istringstream in(c.input);
    support::ItemReader reader(in);
    const std::string ops = c.ops;
    // One expected entry per operation letter. A mismatched table stops the case before any read,
    // rather than indexing past expected.
    ASSERT_EQ(ops.size(), c.expected.size());
    for (size_t i = 0; i < ops.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i + 1));
        const std::string& want = c.expected[i];
        // A failure passes only when its kind matches the "!eof" or "!nan" marker, and it must
        // always carry message text. A failure where a value was wanted is reported with that
        // text.
        auto check_failure = [&](const support::ItemFailure& f) {
            if (want == "!eof") {
                EXPECT_EQ(f.error, support::ItemError::end_of_file);
            } else if (want == "!nan") {
                EXPECT_EQ(f.error, support::ItemError::not_a_number);
            } else {
                ADD_FAILURE() << "unexpected failure: " << f.text;
            }
            EXPECT_FALSE(f.text.empty());
        };
        // The result is tested by its bool conversion first. A success where a "!" marker stands
        // is itself a failure, so a reader that quietly returned 0 for "abc" could not pass a
        // "!nan" case.
        auto check = [&](const auto& result, auto&& compare) {
            if (!result)
                check_failure(result.failure());
            else if (want.starts_with('!'))
                ADD_FAILURE() << "read an item where " << want << " was expected";
            else
                compare(*result);
        };
        switch (ops[i]) {
            case 'N':
                // The expected text is parsed with stod and compared within a few ULPs, so "1e25"
                // matches both "1E+25" and "1D+03"-style forms once read.
                check(reader.read_number(), [&](double v) { EXPECT_DOUBLE_EQ(v, std::stod(want)); });
                break;
            case 'I':
                // Integers compare exactly. For example, "12.5" read as an integer must give 12
                // and "13.5" must give 14 (half to even).
                check(reader.read_integer(), [&](long v) { EXPECT_EQ(v, std::stol(want)); });
                break;
            case 'T':
                check(reader.read_text(), [&](const std::string& v) { EXPECT_EQ(v, want); });
                break;
            default:
                check(reader.read_line(), [&](const std::string& v) { EXPECT_EQ(v, want); });
                break;
        }
    }
}

// The name lambda turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemReading,
    ::testing::Values(
        ItemCase{"NumberThenLabelOnEachLine",
                 "0.250 alfapx\r\n1.5   x\r\n",
                 "NTNT",
                 {"0.25", "alfapx", "1.5", "x"}},
        ItemCase{"TextSkipsLeadingBlanksToLineEnd", "  Projekt hali 1\r\n", "T", {"Projekt hali 1"}},
        ItemCase{"TrailingBlanksOfTextKept", "HEA 100   \r\n", "T", {"HEA 100   "}},
        ItemCase{"CommaEndsText", "abc,def\r\n", "TT", {"abc", "def"}},
        ItemCase{"QuotedTextKeepsComma", "\"a, b\" ,next\r\n", "TT", {"a, b", "next"}},
        ItemCase{"NumbersAcrossLinesAndLineEnds", "1 2\r\n3\n4", "NNNN", {"1", "2", "3", "4"}},
        ItemCase{"CommaSeparatedNumbers", "1,2, -777\r\n", "NNN", {"1", "2", "-777"}},
        // A value written with a comma separator is two items.
        ItemCase{"LocaleCommaSplitsNumber", "12,5\r\n", "NN", {"12", "5"}},
        ItemCase{"EmptyLineIsEmptyText", "\r\n5\r\n", "TN", {"", "5"}},
        ItemCase{"EmptyLineIsZero", "\r\n7", "NN", {"0", "7"}},
        ItemCase{"EmptyBetweenCommasIsZero", "1,,3", "NNN", {"1", "0", "3"}},
        ItemCase{"IntegerLeavesRestOfLine", "3 Profile HEA\r\nnext\r\n", "ITT", {"3", "Profile HEA", "next"}},
        ItemCase{"IntegerRoundsHalfToEven", "12.5 13.5 -0.7", "III", {"12", "14", "-1"}},
        ItemCase{
            "ExponentAndSignForms", "1E+25 1e25 1D+03 +.5 5.", "NNNNN", {"1e25", "1e25", "1000", "0.5", "5"}},
        ItemCase{"PastEndOfFile", "5\r\n", "NN", {"5", "!eof"}},
        ItemCase{"TextPastEndOfFile", "", "T", {"!eof"}},
        ItemCase{"NotANumberThenGoesOn", "abc 5", "NN", {"!nan", "5"}},
        ItemCase{"NumberWithUnitIsNoNumber", "12kN", "N", {"!nan"}},
        ItemCase{"LineReadWhole", "  a, b  \r\nx", "LT", {"  a, b  ", "x"}},
        ItemCase{"NumberConsumesLineEndBeforeLine", "5\r\nrest of line\r\n", "NL", {"5", "rest of line"}},
        ItemCase{"LoneCarriageReturnEndsLine", "1\r2\r", "NN", {"1", "2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemReader, EndAndLineNumbers) {
    std::istringstream in("1\r\nx y\r\n");
    support::ItemReader reader(in);
    EXPECT_FALSE(reader.at_end());
    EXPECT_EQ(reader.line(), 1);
    ASSERT_TRUE(reader.read_number());
    EXPECT_EQ(reader.line(), 2);
    const auto bad = reader.read_number();
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.failure().line, 2);
    EXPECT_NE(bad.failure().text.find("\"x\""), std::string::npos);
    ASSERT_TRUE(reader.read_text());
    EXPECT_TRUE(reader.at_end());
}

// whole is empty unless the entire text, blanks aside, is one number. leading is what the front of
// the text yields, 0 when nothing numeric begins it.
struct NumberTextCase {
    const char* name;
    const char* text;
    std::optional<double> whole;  // parse_number
    double leading;               // leading_number
};

class NumberText : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberText, WholeAndLeadingNumber) {
    const auto& c = GetParam();
    const auto whole = support::parse_number(c.text);
    // Presence is compared first, so whole is dereferenced only when both sides hold a value.
    ASSERT_EQ(whole.has_value(), c.whole.has_value());
    if (whole) {
        EXPECT_DOUBLE_EQ(*whole, *c.whole);
    }
    EXPECT_DOUBLE_EQ(support::leading_number(c.text), c.leading);
}

// leading_number joins digits across blanks (" 1 2" gives 12) and stops at a comma or a bare
// exponent letter ("12,5" gives 12, "3e" gives 3).
INSTANTIATE_TEST_SUITE_P(Cases, NumberText,
                         ::testing::Values(NumberTextCase{"Plain", " -12.5 ", -12.5, -12.5},
                                           NumberTextCase{"LettersAfterNumber", "12.5kN", std::nullopt, 12.5},
                                           NumberTextCase{"BlanksInsideDigits", " 1 2", std::nullopt, 12},
                                           NumberTextCase{"NoNumber", "abc", std::nullopt, 0},
                                           NumberTextCase{"Empty", "", std::nullopt, 0},
                                           NumberTextCase{"CommaIsNoSeparator", "12,5", std::nullopt, 12},
                                           NumberTextCase{"ExponentWithoutDigits", "3e", std::nullopt, 3},
                                           NumberTextCase{"Exponent", "1.5E+2", 150, 150},
                                           // Past a double: an infinity, which a range refuses as it
                                           // refuses 1e40 (read as 0 before, a force of none).
                                           NumberTextCase{"PastADouble", "1e400", std::nullopt,
                                                          std::numeric_limits<double>::infinity()},
                                           NumberTextCase{"PastADoubleNegative", "-1e400kN", std::nullopt,
                                                          -std::numeric_limits<double>::infinity()},
                                           NumberTextCase{"BelowADouble", "1e-400", std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
