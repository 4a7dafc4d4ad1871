#include "support/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

namespace {

// The C library's own conversion of one byte, as an independent reference; nullopt where the
// code page leaves the byte undefined.
std::optional<std::string> iconv_byte(const char* codepage, unsigned char byte) {
    iconv_t cd = iconv_open("UTF-8", codepage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* in_ptr = in;
    char* out_ptr = out;
    size_t in_left = 1, out_left = sizeof out;
    const size_t r = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return std::nullopt;
    return std::string(out, out_ptr);
}

struct TableCase {
    const char* iconv_name;
    support::Codepage codepage;
};

class CodepageTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(CodepageTable, EveryByteMatchesTheCLibrary) {
    const auto& c = GetParam();
    if (!iconv_byte(c.iconv_name, 'A')) GTEST_SKIP() << c.iconv_name << " not available to iconv";
    for (int b = 0; b < 256; ++b) {
        const auto expected = iconv_byte(c.iconv_name, static_cast<unsigned char>(b));
        const std::string decoded =
            support::decode_codepage(std::string(1, static_cast<char>(b)), c.codepage);
        if (expected) {
            EXPECT_EQ(decoded, *expected) << "byte " << b;
            EXPECT_EQ(support::encode_codepage(decoded, c.codepage), std::string(1, static_cast<char>(b)))
                << "byte " << b;
        } else {
            EXPECT_EQ(decoded, "\xEF\xBF\xBD") << "byte " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CodepageTable,
                         ::testing::Values(TableCase{"CP1250", support::Codepage::cp1250},
                                           TableCase{"CP852", support::Codepage::cp852}),
                         [](const auto& info) { return std::string(info.param.iconv_name); });

TEST(Codepage, PolishLettersOfWindows1250) {
    // "Zażółć gęślą jaźń" as a Windows program writes it.
    const std::string cp1250 = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";
    EXPECT_EQ(support::cp1250_to_utf8(cp1250), "Zażółć gęślą jaźń");
    EXPECT_EQ(support::encode_codepage("Zażółć gęślą jaźń", support::Codepage::cp1250), cp1250);
    EXPECT_EQ(support::encode_codepage("ŁÓDŹ", support::Codepage::cp1250), "\xA3\xD3\x44\x8F");
}

TEST(Codepage, DosLabelBytes) {
    EXPECT_EQ(support::decode_codepage("\xA5\xA9", support::Codepage::cp852), "ąę");
}

TEST(Codepage, ExternalTextKeepsUtf8AndDecodesTheRest) {
    EXPECT_EQ(support::external_text_to_utf8("Stal St3S"), "Stal St3S");
    EXPECT_EQ(support::external_text_to_utf8("Żebra"), "Żebra");
    EXPECT_EQ(support::external_text_to_utf8("\xEF\xBB\xBFŻebra"), "Żebra");
    EXPECT_EQ(support::external_text_to_utf8("\xAF"
                                             "ebra"),
              "Żebra");
}

TEST(Codepage, MalformedUtf8IsNotUtf8) {
    EXPECT_TRUE(support::is_valid_utf8("ąę €"));
    EXPECT_FALSE(support::is_valid_utf8("\xC0\x80"));      // overlong
    EXPECT_FALSE(support::is_valid_utf8("\x80"));          // lone continuation byte
    EXPECT_FALSE(support::is_valid_utf8("\xC4"));          // cut short
    EXPECT_FALSE(support::is_valid_utf8("\xED\xA0\x80"));  // surrogate
    EXPECT_EQ(support::encode_codepage("a\xC4", support::Codepage::cp1250), "a?");
    EXPECT_EQ(support::encode_codepage("日", support::Codepage::cp1250), "?");
}

}  // namespace
