// "Zapisz jako &txt" on the real results window: the .wyn file's lines in order, CR LF and UTF-8,
// the Greek letters spelled out, the blocks each check kind writes, the task name and Cancel.
#include "app/report/text_export.h"

#include <gtest/gtest.h>

#include <QAction>
#include <regex>

#include "app/report/tests/export_fixture.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

// The file's lines after its three head lines.
std::vector<std::string> body(const std::vector<std::string>& lines) {
    return lines.size() < 3 ? std::vector<std::string>{}
                            : std::vector<std::string>(lines.begin() + 3, lines.end());
}

// A section check: the head lines, then the forces straight before the results.
TEST(TextExport, SectionCheck) {
    Report r;
    checked(r, 1, -100);
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.input_answers.push_back("Hala Ź");
    const auto lines = save_text_file(r, "wyniki", "wyniki.wyn");  // ".wyn" added
    ASSERT_EQ(r.services.file_requests.size(), 1u);
    EXPECT_EQ(r.services.file_requests[0].title, "Podaj nazwę pliku tekstowego");
    EXPECT_EQ(r.services.file_requests[0].filter, "plik wyników (*.wyn)|*.wyn|wszystkie pliki (*.wyn)|*.*");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Hala Ź");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\d\d/\d\d/\d\d {8}\d\d:\d\d)"))) << lines[1];
    EXPECT_EQ(lines[2], "Geometria...");
    EXPECT_EQ(lines[3], "IPE300");
    EXPECT_EQ(body(lines), exported_lines(r, {}));
    // The date and time of the file: 14 March 2024, 9:05.
    const auto dated = crlf_lines(report::tekst_pliku_wynikow(r.qv, r.c.ctx, r.model(), fixed_time()));
    EXPECT_EQ(dated[1], "14/03/24        09:05");
}

// A member check with N >= 0 has no buckling lines.
TEST(TextExport, TensionMemberHasNoBucklingLines) {
    Report r;
    checked(r, 0, 100);
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.input_answers.push_back("Hala A");
    EXPECT_EQ(body(save_text_file(r, "rozciagany.wyn", "rozciagany.wyn")), exported_lines(r, {}));
}

// The compressed and bent IPE 300 through the real engines: buckling lines with their plain
// spellings, the lateral-torsional buckling lines only while Zwichrzenie is 1 or 2, then bending.
TEST(TextExport, CompressedMemberWritesItsBlocks) {
    Report r;
    ipe300_column(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    const report::GraniceBlokow& g = r.g();
    ASSERT_NE(g.Zwichrzenie_od, 0);
    ASSERT_NE(g.Zginanie_od, 0);
    r.services.input_answers.push_back("Słup S-1");
    const auto lines = save_text_file(r, "slup.wyn", "slup.wyn");
    const auto buckling = r.lines(g.Wyboczenie_od, g.Wyboczenie_do);
    const auto lateral = r.lines(g.Zwichrzenie_od, g.Zwichrzenie_do);
    const auto bending = r.lines(g.Zginanie_od, g.Zginanie_do);
    std::vector<std::string> srodek = buckling;
    srodek.insert(srodek.end(), lateral.begin(), lateral.end());
    srodek.insert(srodek.end(), bending.begin(), bending.end());
    EXPECT_EQ(body(lines), exported_lines(r, srodek));
    const auto& T = r.qv.Teksty;
    EXPECT_TRUE(has(lines, std::string(report::kSpacje10) + "mix= 1.0"));
    EXPECT_TRUE(has(lines, r.line(r.model().Linie_greckie[1])));
    EXPECT_EQ(r.line(r.model().Linie_greckie[1]).rfind(T[45] + "  alfa px = 1.070", 0), 0u);
    EXPECT_EQ(r.line(r.model().Linie_greckie[2]).rfind(T[46] + "  fi x = ", 0), 0u);

    // Zwichrzenie 0: no lateral-torsional buckling lines.
    r.qv.Zwichrzenie = 0;
    srodek = buckling;
    srodek.insert(srodek.end(), bending.begin(), bending.end());
    EXPECT_EQ(body(crlf_lines(report::tekst_pliku_wynikow(r.qv, r.c.ctx, r.model(), fixed_time()))),
              exported_lines(r, srodek));
}

// An empty answer to the task name writes an empty first line; a name already set is not asked;
// Cancel writes nothing.
TEST(TextExport, TaskNameAndCancel) {
    Report r;
    checked(r, 1, -100);
    ASSERT_EQ(r.build(), std::nullopt);
    r.services.input_answers.push_back(std::string());
    EXPECT_EQ(save_text_file(r, "pusty.wyn", "pusty.wyn").at(0), "");
    EXPECT_EQ(r.services.input_prompts.size(), 1u);

    r.qv.Nazwa_zadania = "Hala A";
    r.services.file_answers.push_back(std::nullopt);
    const auto before = word_test::snapshot(r.c.folder());
    r.okno().mnuZapisztxt->trigger();
    EXPECT_EQ(r.services.input_prompts.size(), 1u);
    EXPECT_EQ(word_test::snapshot(r.c.folder()), before);
    EXPECT_TRUE(r.services.messages.empty());
}

}  // namespace
}  // namespace report_testing
