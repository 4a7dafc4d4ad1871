// The other files of the program folder: factory configuration, kept section, run mode and
// the report text tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/codepage.h"
#include "support/text_lines.h"
#include "support/utf8_text.h"

namespace {

// Both folders are found from the macro SOURCE_ROOT given by the build, so the tests read the
// files in the source tree, not copies next to the test binary.
const std::filesystem::path kProgram = std::filesystem::path(SOURCE_ROOT) / "data" / "program";
const std::filesystem::path kTexts = std::filesystem::path(SOURCE_ROOT) / "data" / "tools" / "texts";

// The table of report texts the three text files are made from: number, Polish, English.
struct ReportText {
    // The number column is dropped: a text's number is its position in the vector plus one, so
    // text n is texts[n - 1].
    std::string pl, en;
};
// Each line is split at its first two tabs. The first field is skipped, the second is Polish and
// the rest is English. Reading stops at the first line with fewer than two tabs, so a blank line
// ends the table. A missing file gives an empty vector. getline strips only '\n', so a '\r' at a
// line end would stay in the English text.
std::vector<ReportText> report_texts() {
    std::ifstream in(kTexts / "report_texts.tsv", std::ios::binary);
    std::vector<ReportText> texts;
    std::string line;
    while (std::getline(in, line)) {
        const auto t1 = line.find('\t');
        // If the first tab is missing, t2 stays npos, so the one check below covers both cases.
        const auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string::npos) break;
        // Example: "54\tStrona \tPage " gives t1 = 2 and t2 = 10, so pl = "Strona " and en = "Page
        // ".
        texts.push_back({line.substr(t1 + 1, t2 - t1 - 1), line.substr(t2 + 1)});
    }
    return texts;
}

// The Polish text as the plain table spells it: the letters without their diacritics.
std::string without_diacritics(const std::string& utf8) {
    // Each entry maps a multi-byte UTF-8 letter to one ASCII byte. Any other non-ASCII byte is
    // copied unchanged and would fail the ASCII check on QVP2.
    static const std::pair<const char*, char> letters[] = {
        {"ą", 'a'}, {"ć", 'c'}, {"ę", 'e'}, {"ł", 'l'}, {"ń", 'n'}, {"ó", 'o'},
        {"ś", 's'}, {"ź", 'z'}, {"ż", 'z'}, {"Ą", 'A'}, {"Ć", 'C'}, {"Ę", 'E'},
        {"Ł", 'L'}, {"Ń", 'N'}, {"Ó", 'O'}, {"Ś", 'S'}, {"Ź", 'Z'}, {"Ż", 'Z'}};
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        for (const auto& [letter, plain] : letters) {
            const std::string l = letter;
            // Near the end of the string, compare takes a shorter piece and just reports a
            // mismatch, so the check never reads past the end.
            if (utf8.compare(i, l.size(), l) == 0) {
                out += plain;
                i += l.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += utf8[i++];
    }
    return out;
}

TEST(ShippedFiles, ConfigurationHas59LinesAndTheFactoryLimits) {
    auto cfg = support::read_file_lines(kProgram, "qvsys.cfg");
    ASSERT_TRUE(cfg.has_value());
    ASSERT_EQ(cfg->size(), 59u);
    // Limits 1..19: minimum x 10 and maximum; limit 20 unscaled (factory values of the editor).
    const double factory[20][2] = {{4, 100},   {10, 1000}, {20, 5000}, {4, 100},   {4, 60},
                                   {10, 800},  {10, 1000}, {4, 50},    {20, 1000}, {2, 40},
                                   {20, 1000}, {4, 50},    {20, 1000}, {4, 50},    {10, 1000},
                                   {30, 2000}, {1.4, 30},  {20, 5000}, {4, 50},    {5, 200}};
    for (int k = 1; k <= 20; ++k) {
        // Limit k sits on 0-based line k + 8. For example, k = 1 reads at(9), whose minimum must
        // be stored as 40, ten times the factory 4.
        const std::string& line = cfg->at(k + 8);
        double mn = 0, mx = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf", &mn, &mx), 2) << line;
        // Only limit 20 stores its minimum unscaled, so 5 is read as 5.
        EXPECT_DOUBLE_EQ(k <= 19 ? mn / 10 : mn, factory[k - 1][0]) << k;
        EXPECT_DOUBLE_EQ(mx, factory[k - 1][1]) << k;
    }
    // Indices are 0-based, and the leading blanks must match too.
    EXPECT_NE(cfg->at(5).find("  Numer strony do druku"), std::string::npos);
    EXPECT_NE(cfg->at(8).find(" Sztywnosc krzyzakow"), std::string::npos);
    EXPECT_NE(cfg->at(57).find("  Dla_sl_2odc"), std::string::npos);
    EXPECT_NE(cfg->at(58).find("Msx100"), std::string::npos);
}

TEST(ShippedFiles, KeptSectionAndRunMode) {
    auto we2 = support::read_file_lines(kProgram, "qvsys.we2");
    ASSERT_TRUE(we2.has_value());
    // Only the line count of qvsys.we2 is fixed; Kastrel.MS0 must hold exactly the run mode "0".
    EXPECT_EQ(we2->size(), 16u);
    auto ms0 = support::read_file_lines(kProgram, "Kastrel.MS0");
    ASSERT_TRUE(ms0.has_value());
    ASSERT_EQ(ms0->size(), 1u);
    EXPECT_EQ(ms0->at(0), "0");
}

TEST(ShippedFiles, TextTablesHave137LinesAndThePlainTableIsAscii) {
    for (const char* name : {"QVPL.txt", "QVGB.txt", "QVP2.txt"}) {
        auto t = support::read_file_lines(kProgram, name);
        ASSERT_TRUE(t.has_value()) << name;
        EXPECT_EQ(t->size(), 137u) << name;
    }
    auto p2 = support::read_file_lines(kProgram, "QVP2.txt");
    // Every byte of the plain table must be below 128, and each failing byte reports its whole
    // line.
    for (const std::string& line : *p2) {
        for (unsigned char c : line) EXPECT_LT(c, 128u) << line;
    }
    auto gb = support::read_file_lines(kProgram, "QVGB.txt");
    // Index 53 is text 54; its trailing blank separates it from the page number.
    EXPECT_EQ(gb->at(53), "Page ");  // text 54 stands before the page number
}

TEST(ShippedFiles, TextTablesAreMadeFromTheTableOfTexts) {
    const auto texts = report_texts();
    ASSERT_EQ(texts.size(), 137u);
    const auto pl = support::read_file_lines(kProgram, "QVPL.txt");
    const auto gb = support::read_file_lines(kProgram, "QVGB.txt");
    const auto p2 = support::read_file_lines(kProgram, "QVP2.txt");
    ASSERT_TRUE(pl && gb && p2);
    ASSERT_EQ(pl->size(), 137u);
    // Line i of each file is text i + 1. QVPL and QVGB are stored in code page 1250 and converted
    // before comparing. QVP2 is compared byte for byte with the Polish text stripped of
    // diacritics.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(support::cp1250_to_utf8(pl->at(i)), texts[i].pl)
            << "text " << i + 1 << ": run make_texts.py";
        EXPECT_EQ(support::cp1250_to_utf8(gb->at(i)), texts[i].en) << "text " << i + 1;
        EXPECT_EQ(p2->at(i), without_diacritics(texts[i].pl)) << "text " << i + 1;
    }
}

// Texts printed where the report leaves them little room, in both languages.
TEST(ShippedFiles, TextsFitWhereTheReportPrintsThem) {
    const auto texts = report_texts();
    ASSERT_EQ(texts.size(), 137u);
    const struct {
        int number;
        std::size_t most;
        const char* where;
    } limits[] = {
        {11, 10, "caption under each buckling scheme, followed by the axis letter"},
        {63, 16, "label before the moment values' column"},
        {64, 16, "label before the shear forces' column"},
        {78, 16, "mark after the WT line of the properties column"},
        {79, 30, "section description, beside the properties"},
        {80, 30, "section description, beside the properties"},
        {88, 22, "rib spacing in the section description"},
        {89, 22, "rib spacing in the section description"},
        {111, 27, "label before P/PRC, value in the second column"},
        {118, 24, "bracing line of the section description"},
        {119, 24, "bracing line of the section description"},
        {137, 48, "buckling block, left of the support scheme pictures"},
    };
    for (const auto& l : limits) {
        const ReportText& t = texts[l.number - 1];
        // Length is counted with support::character_count, not the byte size, so a Polish letter
        // of two UTF-8 bytes is not counted twice against the limit.
        EXPECT_LE(support::character_count(t.pl), l.most)
            << "text " << l.number << " (" << l.where << "): " << t.pl;
        EXPECT_LE(support::character_count(t.en), l.most)
            << "text " << l.number << " (" << l.where << "): " << t.en;
    }
    // Texts that follow a value or another text on the same line start with a blank or a comma.
    for (int n : {2, 3, 4, 19, 25, 28, 33, 71, 78, 92, 93, 94, 95, 129, 130, 132, 133, 134, 135, 136}) {
        for (const std::string& t : {texts[n - 1].pl, texts[n - 1].en}) {
            // ASSERT stops this test before front() could be called on an empty string.
            ASSERT_FALSE(t.empty()) << "text " << n;
            EXPECT_TRUE(t.front() == ' ' || t.front() == ',') << "text " << n << ": " << t;
        }
    }
}

}  // namespace
