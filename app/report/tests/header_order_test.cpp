// The page header after any order of "&Tytuł", "Zapisz jako &txt", "&Drukuj" and "Zapisz jako
// dokum. &Word'a 97" on the real results window: wherever the task name was asked for, every printed
// page and the document carry the date and time, "Strona n" and both rule lines. The pages are
// numbered on from one printout or document to the next, from the page number the configuration
// gives (3 here); the title and the text file take no number.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <regex>
#include <string>

#include "app/core/page_header.h"
#include "app/report/print_helpers.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

struct Kolejnosc {
    const char* nazwa;
    const char* kroki;  // T title, X text file, P print, W document
};

class NaglowekPoKolejnosci : public ::testing::TestWithParam<Kolejnosc> {};

// The date, time and page-number line: "dd/mm/yy", blanks, "hh:mm", blanks, "Strona", a number.
bool date_line(const std::string& linia, const std::string& strona) {
    return std::regex_match(linia, std::regex(R"(\d\d/\d\d/\d\d +\d\d:\d\d +)" + strona + R"( *\d+)"));
}

TEST_P(NaglowekPoKolejnosci, EveryPageAndTheDocumentCarryTheHeader) {
    Report r;
    checked(r, 1, -100);
    ASSERT_EQ(r.build(), std::nullopt);
    const std::string strona = r.qv.Teksty[54];
    ASSERT_FALSE(strona.empty());
    r.qv.Numer_strony = 3;
    int nastepna = 3;
    const std::string regula = core::dashed_line();
    for (int i = 0; i < 4; ++i) r.services.input_answers.push_back("Hala A");
    int n = 0;
    for (const char* k = GetParam().kroki; *k; ++k) {
        SCOPED_TRACE(std::string(1, *k));
        const std::string plik = "wynik" + std::to_string(++n);
        switch (*k) {
            case 'T':
                r.okno().mnuTytul->trigger();
                EXPECT_EQ(r.qv.Numer_strony, nastepna);
                break;
            case 'X':
                r.services.file_answers.push_back(plik + ".wyn");
                r.okno().mnuZapisztxt->trigger();
                EXPECT_EQ(r.qv.Numer_strony, nastepna);
                break;
            case 'P': {
                RecordingPrinter p;
                ASSERT_TRUE(r.okno().Drukuj(p, fixed_time()));
                for (int s = 1; s <= p.page_count(); ++s) {
                    const auto l = p.lines(s);
                    ASSERT_GE(l.size(), 8u);
                    // The rules are cut to end inside the right margin, 25 mm from the edge.
                    EXPECT_TRUE(regula.starts_with(l[3]) && l[3].size() > 40) << s << ": " << l[3];
                    EXPECT_EQ(l[7], l[3]) << s;
                    for (const ui::RecordedText& t : p.texts(s)) {
                        if (t.text != l[3]) continue;
                        p.canvas().set_font(t.font);
                        EXPECT_LE(t.at.x + p.canvas().text_width(t.text), 210 - report::kPrawyMargines) << s;
                    }
                    // The pages go on from the number the last printout or document left.
                    EXPECT_TRUE(date_line(l[5], strona)) << s << ": " << l[5];
                    EXPECT_TRUE(l[5].ends_with(strona + std::to_string(nastepna + s - 1)))
                        << s << ": " << l[5];
                    EXPECT_EQ(l[6], "Hala A") << s;
                }
                nastepna += p.page_count();
                EXPECT_EQ(r.qv.Numer_strony, nastepna);
                break;
            }
            case 'W': {
                r.services.file_answers.push_back(plik + ".docx");
                r.okno().mnuZapiszdoc->trigger();
                const auto d = open_document(r.c.folder() / (plik + ".docx"));
                ASSERT_TRUE(d);
                // The document's header, on each of its pages: the rules, the time it was made and
                // the page's own number (a field), the task name.
                ASSERT_EQ(d->header.size(), 8u);
                EXPECT_TRUE(d->header_formats[3].rule_below && d->header_formats[7].rule_below);
                EXPECT_TRUE(std::regex_match(d->header[5], std::regex(R"(<8 pt>\d\d/\d\d/\d\d +\d\d:\d\d\t)" +
                                                                      strona + R"(</>\{PAGE\})")))
                    << d->header[5];
                EXPECT_EQ(d->header[6], "<8 pt>Hala A</>");
                // Its first page takes the next number; its pages, as it breaks them, the ones after.
                const auto glowny = xml_test::parse(d->parts.at("word/document.xml"));
                ASSERT_TRUE(std::holds_alternative<xml_test::Element>(glowny));
                const auto* sekcja =
                    std::get<xml_test::Element>(glowny).child("w:body")->children.back().child("w:pgNumType");
                ASSERT_TRUE(sekcja);
                EXPECT_EQ(*sekcja->attribute("w:start"), std::to_string(nastepna));
                nastepna +=
                    1 + static_cast<int>(std::count_if(d->formats.begin(), d->formats.end(),
                                                       [](const auto& f) { return f.page_break_before; }));
                EXPECT_EQ(r.qv.Numer_strony, nastepna);
                break;
            }
            default:
                FAIL() << "no such step";
        }
    }
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    EXPECT_EQ(r.qv.Nazwa_zadania, "Hala A");
}

INSTANTIATE_TEST_SUITE_P(Report, NaglowekPoKolejnosci,
                         ::testing::Values(Kolejnosc{"TextThenPrintThenDocument", "XPW"},
                                           Kolejnosc{"TextThenDocumentThenPrint", "XWP"},
                                           Kolejnosc{"DocumentThenTextThenPrint", "WXP"},
                                           Kolejnosc{"PrintThenTitleThenDocument", "PTW"},
                                           Kolejnosc{"TitleThenTextThenPrint", "TXP"}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace report_testing
