// The printed pages of two member reports checked through the real engines, as a reader holds
// them: a welded I-section of class 4 whose report runs over two pages at the shipped left offset
// of 20 mm, and UPN 200 with a linearly varying moment. Every page carries the time the printout
// was made, its body starts at the same place, each subscript hangs alike, the section
// properties end where the rules end, the rules carry no doubled hyphen, and M2 is said once.
// With KASTREL_SCREENSHOT_DIR set the pages are printed into a PDF too and turned into PNG
// (pdftoppm) for a look.
#include <gtest/gtest.h>

#include <QAction>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/core/page_header.h"
#include "app/core/tests_chain/expectations.h"
#include "app/report/print_helpers.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "app/report/text_export.h"

namespace report_testing {
namespace {

// 14/03/24 17:45, later on the day of fixed_time() (9:05).
std::tm evening() {
    std::tm t = fixed_time();
    t.tm_hour = 17;
    t.tm_min = 45;
    return t;
}

// The job through "&Drukuj" into a PDF, its pages as PNG, when KASTREL_SCREENSHOT_DIR names a folder.
void pdf_for_a_look(Report& r, const std::string& name) {
    const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR");
    if (!dir) return;
    const fs::path pdf = r.c.folder() / (name + ".pdf");
    r.services.file_answers.push_back(pdf.string());
    r.okno().mnuDrukuj->trigger();
    ASSERT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(r.services.message_texts());
    const QStringList args = {"-r", "70", "-png", QString::fromStdString(pdf.string()),
                              QString::fromStdString((fs::path(dir) / name).string())};
    EXPECT_EQ(QProcess::execute("pdftoppm", args), 0);
}

// The pieces of page s after its eight header lines.
std::vector<ui::RecordedText> body(const RecordingPrinter& p, int s) {
    const auto t = p.texts(s);
    return {t.begin() + 8, t.end()};
}

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

TEST(PrintedPages, LongWeldedMemberReport) {
    Report r;
    long_welded_member(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    r.qv.Margines = 20;  // as the program ships its configuration
    const auto& T = r.qv.Teksty;
    // The task name given earlier ("&Tytuł"), the report printed at 17:45 from page 5 on.
    r.services.input_answers.push_back("Hala A");
    r.okno().mnuTytul_Click();
    r.qv.Numer_strony = 5;
    RecordingPrinter p;
    ASSERT_TRUE(r.okno().Drukuj(p, evening())) << ::testing::PrintToString(r.services.message_texts());
    ASSERT_EQ(p.page_count(), 2);
    EXPECT_EQ(r.qv.Numer_strony, 7);

    const std::string godzina = core::data_i_godzina(r.c.ctx, evening());
    for (int s = 1; s <= p.page_count(); ++s) {
        SCOPED_TRACE("page " + std::to_string(s));
        const auto l = p.lines(s);
        ASSERT_GT(l.size(), 8u);
        // One time, the printout's, and the page's number: 5, then 6.
        EXPECT_TRUE(l[5].starts_with(godzina)) << l[5];
        EXPECT_TRUE(l[5].ends_with(T[54] + std::to_string(4 + s))) << l[5];
        EXPECT_EQ(l[6], "Hala A");
        // The rules: a hyphen and a blank all along.
        for (const std::string& regula : {l[3], l[7]}) {
            EXPECT_TRUE(core::dashed_line().starts_with(regula)) << regula;
            EXPECT_EQ(regula.find("--"), std::string::npos) << regula;
        }
        // The body starts 48 mm down on every page, as the first page's section properties.
        double gora = 1000;
        for (const ui::RecordedText& t : body(p, s))
            if (!blank(t.text)) gora = std::min(gora, t.at.y);
        EXPECT_DOUBLE_EQ(gora, report::kGoraTresci);
        // Each piece of a line stands on the line, or as a subscript exactly 2 mm below it.
        const auto t = body(p, s);
        double y_linii = t.front().at.y;
        bool nowa = true;
        for (const ui::RecordedText& k : t) {
            if (nowa) y_linii = k.at.y;
            const double dy = k.at.y - y_linii;
            EXPECT_TRUE(std::fabs(dy) < 1e-9 || std::fabs(dy - report::kObnizenieIndeksu) < 1e-9)
                << "\"" << k.text << "\" " << dy << " mm under its line";
            nowa = k.line_end;
        }
        EXPECT_EQ(p.overlaps(s), std::vector<std::string>{});
    }
    // The section properties end inside the right margin, as the rules do, though the 20 mm offset
    // would put their column at 170 mm.
    const report::GraniceBlokow& g = r.g();
    const auto wlasnosci = r.lines(g.Charakterystyki_od, g.Charakterystyki_do);
    ASSERT_EQ(wlasnosci.size(), 6u);
    for (const ui::RecordedText& t : p.texts(1)) {
        if (std::find(wlasnosci.begin(), wlasnosci.end(), t.text) == wlasnosci.end()) continue;
        p.canvas().set_font(t.font);
        EXPECT_LE(t.at.x + p.canvas().text_width(t.text), report::kPrawaKrawedz) << t.text;
        EXPECT_GT(t.at.x, report::kolumny(20).M) << t.text;
    }
    // μ and its value on one line about each axis: "= 1.00" level with μ.
    const auto strona1 = p.texts(1);
    int mi = 0;
    for (std::size_t i = 0; i + 2 < strona1.size(); ++i) {
        if (strona1[i].font.name != "Symbol" || strona1[i].text != "m") continue;
        ++mi;
        EXPECT_EQ(strona1[i + 2].text, " = 1.00");
        EXPECT_EQ(strona1[i + 2].at.y, strona1[i].at.y);
        EXPECT_EQ(strona1[i + 1].at.y, strona1[i].at.y + report::kObnizenieIndeksu);
    }
    EXPECT_EQ(mi, 2);
    pdf_for_a_look(r, "printed_welded_i_600");
}

// The long report at the left offset 0 with colour printing: page 2 opens with the resistances'
// heading, 10 pt underlined, and its page header above it is the first page's, plain and black in
// its own face; so on every page.
TEST(PrintedPages, HeaderPlainAboveAHeadingAtThePageBreak) {
    Report r;
    long_welded_member(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    r.qv.Margines = 0;
    r.qv.Druk_kolorowy = core::kTak;
    RecordingPrinter p;
    r.services.input_answers.push_back("Hala A");
    ASSERT_TRUE(r.okno().Drukuj(p, evening())) << ::testing::PrintToString(r.services.message_texts());
    ASSERT_EQ(p.page_count(), 2);
    const auto b = body(p, 2);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.front().text, r.qv.Teksty[52]);
    EXPECT_TRUE(b.front().font.underline);
    for (int s = 1; s <= p.page_count(); ++s) {
        const auto t = p.texts(s);
        ASSERT_GE(t.size(), 8u);
        for (std::size_t n = 0; n < 8; ++n) {
            SCOPED_TRACE("page " + std::to_string(s) + ": " + t[n].text);
            EXPECT_EQ(t[n].font.name, report::kCzcionkaWydruku);
            EXPECT_LE(t[n].font.size_pt, report::kNaglowekStronyPt);
            EXPECT_FALSE(t[n].font.underline || t[n].font.bold || t[n].font.italic);
            EXPECT_EQ(t[n].color, ui::kBlack);
        }
    }
    pdf_for_a_look(r, "printed_margin_0");
}

// Load case 4 names its end moment in its own line: "M2= 10.0 kNm" once on paper, on the screen
// and in the .wyn. The report fits one page, and the checkpoint after its last ratio adds no
// empty page.
TEST(PrintedPages, Upn200SaysM2Once) {
    Report r;
    upn200_member(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    const auto& T = r.qv.Teksty;
    const std::string M2 = "M2= 10.0 kNm";
    const auto razy = [&M2](const std::vector<std::string>& linie) {
        return std::count_if(linie.begin(), linie.end(),
                             [&M2](const std::string& l) { return l.find(M2) != std::string::npos; });
    };
    RecordingPrinter p;
    r.services.input_answers.push_back("Zadanie 1");
    ASSERT_TRUE(r.okno().Drukuj(p, evening()));
    EXPECT_EQ(razy(p.all_lines()), 1);
    EXPECT_TRUE(has(p.all_lines(), T[24] + "  " + M2));
    const report::GraniceBlokow& g = r.g();
    EXPECT_EQ(razy(r.lines(g.Zwichrzenie_od, g.Zwichrzenie_do)), 1);
    EXPECT_EQ(razy(crlf_lines(report::tekst_pliku_wynikow(r.qv, r.c.ctx, r.model(), evening()))), 1);
    for (int s = 1; s <= p.page_count(); ++s) {
        const auto t = body(p, s);
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const ui::RecordedText& k) { return !blank(k.text); }))
            << "page " << s << " is empty";
    }
    pdf_for_a_look(r, "printed_upn200");
}

// Two welded I branches (300 / 150 / 12 / 8 mm, 300 mm apart, battens every 1 000 mm) under N: at the
// shipped left offset of 20 mm the far right column (185 mm) would put the member's sketch, 29 mm
// wide, past the sheet's edge; it stays on the sheet, beside the type picture.
TEST(PrintedPages, MultiBranchSketchOnTheSheet) {
    Report r;
    chain_test::two_welded_i_branches(r.c, 300, 150, 12, 8, 300, 1000);
    chain_test::sily(r.c, -500, 0, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.QV8A({6000, 1}, {6000, 1}, {6000, 1}).GM0a().QV2(1);
    ASSERT_TRUE(checked_by_the_engines(r));
    ASSERT_TRUE(r.model().obrazek(report::Obrazek::Picture7).widoczny);
    r.qv.Margines = 20;
    RecordingPrinter p;
    r.services.input_answers.push_back("Zadanie 1");
    ASSERT_TRUE(r.okno().Drukuj(p, evening()));
    const auto obrazy = p.pictures(1);
    EXPECT_EQ(obrazy.size(), 5u);  // section, type picture, sketch, two buckling schemes
    for (const ui::RecordedPicture& o : obrazy) EXPECT_LE(o.at.x + o.size.width, report::kPrawyBrzegObrazow);
    for (int s = 1; s <= p.page_count(); ++s) EXPECT_EQ(p.overlaps(s), std::vector<std::string>{});
    pdf_for_a_look(r, "printed_two_welded_i");
}

// A .wyn saved at 9:05 asked for the task name and built the header; the Word document saved
// later carries its own time, not that one.
TEST(PrintedPages, DocumentCarriesTheTimeItWasMade) {
    Report r;
    upn200_member(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    r.services.input_answers.push_back("Zadanie 1");
    r.services.file_answers.push_back((r.c.folder() / "wyniki.wyn").string());
    report::Zapisz_tekst(r.qv, r.c.ctx, r.model(), fixed_time());
    ASSERT_EQ(r.qv.Nazwa_zadania, "Zadanie 1");
    const std::string wczesniej = core::data_i_godzina(r.c.ctx, fixed_time());
    const std::string przed = core::data_dnia(r.c.ctx, core::czas_lokalny());
    r.services.file_answers.push_back((r.c.folder() / "wyniki.docx").string());
    r.okno().mnuZapiszdoc->trigger();
    const std::string po = core::data_dnia(r.c.ctx, core::czas_lokalny());
    const auto d = open_document(r.c.folder() / "wyniki.docx");
    ASSERT_TRUE(d);
    bool dzisiaj = false;
    for (const auto& [nazwa, xml] : d->parts) {
        EXPECT_EQ(xml.find(wczesniej), std::string::npos) << nazwa;
        dzisiaj = dzisiaj || xml.find(przed) != std::string::npos || xml.find(po) != std::string::npos;
    }
    EXPECT_TRUE(dzisiaj);
}

}  // namespace
}  // namespace report_testing
