// The text of an exchange file: lines, blank-separated tokens and the two number rules.
#include "exchange/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace exchange {
namespace {

// Says whether a case reads its token with the real rule or the whole-number rule.
enum class As { Real, Whole };

struct TokenCase {
    const char* name;
    const char* text;
    As as;
    double value;  // what the first token of line 1 reads as
    // When false, the case expects the value 0 as well.
    bool readable;
    const char* rest;  // what a line read takes after that token
};

class FirstToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(FirstToken, ValueAndRestOfTheLine) {
    const TokenCase& c = GetParam();
    const Text text(c.text);
    if (c.as == As::Real) {
        const Real r = text.real(1);
        EXPECT_DOUBLE_EQ(r.value, c.value);
        EXPECT_EQ(!r.unreadable, c.readable);
    } else {
        const Whole w = text.whole(1);
        EXPECT_DOUBLE_EQ(static_cast<double>(w.value), c.value);
        EXPECT_EQ(!w.unreadable, c.readable);
    }
    EXPECT_EQ(text.rest(1, 1), c.rest);
}

// In RealNotComputedMarker, rest keeps three of the four blanks, because it starts past the one
// blank that ends the token. In RealTabBelongsToToken, the tab is not a blank, so "1.5\tlabel" is
// one unreadable token and nothing follows it. In WholeNoPoint, the token "2.0" does not read as a
// whole number, yet rest still gives "WSKw1".
const TokenCase kTokenCases[] = {
    // Two blanks, a decimal comma, two blanks and a label: 1.5, the rest after the ending blank.
    {"RealComma", "  1,5  lbl\r\nnext\r\n", As::Real, 1.5, true, " lbl"},
    {"RealPointAndExponent", "-2.5E2 x\r\n", As::Real, -250.0, true, "x"},
    {"RealNotComputedMarker", "10000000000000000000000000.000    e1\r\n", As::Real, 1e25, true, "   e1"},
    {"RealAtLineEnd", "7\r\nnext\r\n", As::Real, 7.0, true, ""},
    {"RealEmptyLine", "\r\nnext\r\n", As::Real, 0.0, false, ""},
    {"RealBlankLine", "   \r\n", As::Real, 0.0, false, ""},
    {"RealText", "abc\r\n", As::Real, 0.0, false, ""},
    {"RealTabBelongsToToken", "1.5\tlabel\r\n", As::Real, 0.0, false, ""},
    {"RealInfinityWordRejected", "inf\r\n", As::Real, 0.0, false, ""},
    {"RealNanWordRejected", "-nan\r\n", As::Real, 0.0, false, ""},
    {"RealOverflowRejected", "1e999\r\n", As::Real, 0.0, false, ""},
    {"RealUnderflowIsZero", "1e-999\r\n", As::Real, 0.0, true, ""},
    {"RealPastEndOfFile", "", As::Real, 0.0, false, ""},
    {"WholeIsWide", "300\r\n", As::Whole, 300.0, true, ""},
    {"WholeNoCommaRule", "1,0\r\n", As::Whole, 0.0, false, ""},
    {"WholeNoPoint", "2.0 WSKw1\r\n", As::Whole, 0.0, false, "WSKw1"},
    {"WholeEmpty", "\r\nnext\r\n", As::Whole, 0.0, false, ""},
    {"WholeBeyond64Bits", "9223372036854775808\r\n", As::Whole, 0.0, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Tokens, FirstToken, ::testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Codes and flags are read as written, never in eight bits; beyond the range of int they do not read.
TEST(RecordReader, CodesAsWritten) {
    // 300 and -1 must come back unchanged rather than wrapped to eight bits; 4294967297 is beyond
    // int, so it reads as 0 and is listed as unreadable.
    const Text text("300 -1 3 4294967297\r\n");
    RecordReader in(text);
    EXPECT_EQ(in.code(1, 1), 300);  // not 44
    EXPECT_EQ(in.code(1, 2), -1);   // not 255
    EXPECT_EQ(in.code(1, 3), 3);
    EXPECT_EQ(in.code(1, 4), 0);
    const auto unreadable = in.take_unreadable();
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].token, "4294967297");
}

TEST(Text, LinesEndAtLfWithOrWithoutCr) {
    const Text text("a 1\r\nb 2\nc 3\r\n\r\nlast");
    ASSERT_EQ(text.line_count(), 5);
    EXPECT_EQ(text.line(1), "a 1");
    EXPECT_EQ(text.line(2), "b 2");
    EXPECT_EQ(text.line(4), "");
    EXPECT_EQ(text.line(5), "last");
    EXPECT_EQ(text.line(6), "");  // past the end
    EXPECT_EQ(text.line(0), "");
    // A CR inside a line stays; only the one before LF goes.
    EXPECT_EQ(Text("x\ry\r\n").line(1), "x\ry");
    // An empty text has no lines, while a single LF makes one empty line.
    EXPECT_EQ(Text("").line_count(), 0);
    EXPECT_EQ(Text("\n").line_count(), 1);
}

TEST(Text, TokensAreRunsBetweenBlanks) {
    // Only blanks split, so the commas stay inside the tokens. The real rule still reads "8356,"
    // as 8356. rest(1, 2) starts one past the blank that ends "8356,", which leaves "  2", and a
    // token number past the last token gives an empty token and an empty rest.
    const Text text("  6000,  8356,   2\r\n");
    EXPECT_EQ(text.token(1, 1), "6000,");
    EXPECT_EQ(text.token(1, 3), "2");
    EXPECT_EQ(text.token(1, 4), "");
    EXPECT_DOUBLE_EQ(text.real(1, 2).value, 8356.0);
    EXPECT_EQ(text.whole(1, 3).value, 2);
    EXPECT_TRUE(text.real(1, 4).unreadable);
    EXPECT_EQ(text.rest(1, 0), "  6000,  8356,   2");
    EXPECT_EQ(text.rest(1, 2), "  2");
    EXPECT_EQ(text.rest(1, 5), "");
}

// More lines than a usual file, empty ones among them, the last without its end.
TEST(Text, ManyLines) {
    std::string bytes;
    for (int i = 1; i <= 300; ++i) bytes += i % 7 == 0 ? "\r\n" : std::to_string(i) + " x\r\n";
    bytes += "end";
    const Text text(bytes);
    ASSERT_EQ(text.line_count(), 301);
    EXPECT_EQ(text.line(1), "1 x");
    EXPECT_EQ(text.line(7), "");
    EXPECT_EQ(text.line(300), "300 x");
    EXPECT_EQ(text.line(301), "end");
    EXPECT_EQ(text.whole(299, 1).value, 299);
    EXPECT_EQ(Text(std::string(100, '\n')).line_count(), 100);
}

// The tokens of a line split at blanks, as a reader finds them in any order of lines and tokens.
std::vector<std::string> split_at_blanks(const std::string& line) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : line + ' ') {
        if (c != ' ') {
            token += c;
        } else if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    }
    return tokens;
}

TEST(Text, TokensInAnyOrderAsTheLineSplitsAtBlanks) {
    // The fixed seed makes every run draw the same lines and queries. Lines are up to 39
    // characters drawn from blank, x, tab and 1, so tabs and runs of blanks are common.
    std::mt19937_64 random(5);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::string> lines(1 + random() % 4);
        std::string bytes;
        for (auto& line : lines) {
            const auto length = random() % 40;
            for (unsigned i = 0; i < length; ++i) line += " x\t1"[random() % 4];
            bytes += line + "\r\n";
        }
        const Text text(bytes);
        for (int query = 0; query < 30; ++query) {
            // n can be one past the last line and k can be 0 or more than the number of tokens;
            // each of these expects an empty token.
            const int n = 1 + static_cast<int>(random() % (lines.size() + 1));  // one past the end too
            const int k = static_cast<int>(random() % 12);
            const std::string line =
                n <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(n - 1)] : "";
            const auto tokens = split_at_blanks(line);
            const std::string expected =
                k >= 1 && k <= static_cast<int>(tokens.size()) ? tokens[static_cast<size_t>(k - 1)] : "";
            ASSERT_EQ(text.token(n, k), expected) << "line \"" << line << "\" token " << k;
            if (random() % 3 == 0) {
                // The rest after token k: from past the blank that ends it.
                std::string rest;
                // k below 1 expects the whole line, and k past the last token keeps rest empty.
                if (k < 1) {
                    rest = line;
                } else if (k <= static_cast<int>(tokens.size())) {
                    size_t at = 0;
                    // Each step skips the blanks before a token and stops at the blank after it,
                    // or at the line's end; rest then begins one character further on.
                    for (int t = 0; t < k; ++t) {
                        at = line.find_first_not_of(' ', at);
                        at = std::min(line.find(' ', at), line.size());
                    }
                    rest = line.substr(std::min(at + 1, line.size()));
                }
                ASSERT_EQ(text.rest(n, k), rest) << "line \"" << line << "\" after token " << k;
            }
        }
    }
}

TEST(Text, SlotKeepsBothReadings) {
    // A slot keeps both readings of the first token: "12" reads both ways, while "0,8" reads only
    // as a real, 0.8.
    const Text text("12    WSKw4\r\n0,8\r\n");
    EXPECT_EQ(text.slot(1).whole.value, 12);
    EXPECT_DOUBLE_EQ(text.slot(1).real.value, 12.0);
    EXPECT_TRUE(text.slot(2).whole.unreadable);
    EXPECT_DOUBLE_EQ(text.slot(2).real.value, 0.8);
}

TEST(RecordReader, ListsWhatDidNotReadInFileOrder) {
    const Text text("1.5\r\nabc\r\n");
    RecordReader in(text);
    EXPECT_DOUBLE_EQ(in.real(1), 1.5);
    EXPECT_DOUBLE_EQ(in.real(2), 0.0);
    EXPECT_EQ(in.whole(4), 0);
    const auto unreadable = in.take_unreadable();
    ASSERT_EQ(unreadable.size(), 2u);
    EXPECT_EQ(unreadable[0], (Unreadable{2, NumberKind::real, "abc", false}));
    EXPECT_EQ(unreadable[1], (Unreadable{4, NumberKind::whole, "", true}));
}

TEST(FirstItem, AsTheApplicationReadsAnItem) {
    // Leading blanks and the tab are skipped, and the item ends at the first comma, so the part
    // after "rodzaj 2" is cut off. Quotes let a comma belong to the item.
    EXPECT_EQ(first_item("  \t24 NIEOBSLUGIWANY (rodzaj 2, kod 40)!\r\n0"), "24 NIEOBSLUGIWANY (rodzaj 2");
    EXPECT_EQ(first_item("\"a, b\" c"), "a, b");
    EXPECT_EQ(first_item("0\rrest"), "0");  // a lone CR ends the line
    EXPECT_EQ(first_item(""), "");
}

TEST(NotComputed, OnlyTheMarkerItselfReadsAsEmpty) {
    // Only the marker value itself reads as empty: 2e25 stays as read, and an unreadable Real
    // stays non-empty.
    EXPECT_FALSE(unless_not_computed(Real(kNotComputed)));
    EXPECT_TRUE(unless_not_computed(Real(2e25)));  // kept as read
    Real unreadable;
    unreadable.unreadable = true;
    EXPECT_TRUE(unless_not_computed(unreadable));
}

}  // namespace
}  // namespace exchange
