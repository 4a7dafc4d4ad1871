// The page numbers of printouts and documents through the real results window. The first page of
// a printout (into a PDF, as where no printer is set up) and of a .docx carries the number the
// configuration's "Zacznij numerację drukowanych stron od" gives, the pages after it count on, and
// afterwards the number is the one the next printout starts with; the text file, a cancelled or
// failed printout and a cancelled document leave it as it was. The numbers are read back from the
// PDF's text and from the pages LibreOffice lays the document out on.
#include <gtest/gtest.h>

#include <QAction>

#include "app/report/tests/export_fixture.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "ui/qt/printer.h"

namespace report_testing {
namespace {

// Whether page `s` (from 0) of `strony` says "Strona <numer>" and no other number after it.
::testing::AssertionResult numbered(const std::vector<std::string>& strony, std::size_t s, int numer,
                                    const std::string& strona) {
    if (s >= strony.size()) return ::testing::AssertionFailure() << "no page " << s + 1;
    const std::string szukany = strona + std::to_string(numer);
    const std::size_t at = strony[s].find(szukany);
    if (at == std::string::npos)
        return ::testing::AssertionFailure() << "page " << s + 1 << " without \"" << szukany << "\":\n"
                                             << strony[s];
    const std::size_t po = at + szukany.size();
    if (po < strony[s].size() && std::isdigit(static_cast<unsigned char>(strony[s][po])))
        return ::testing::AssertionFailure() << "page " << s + 1 << " numbered more than " << numer;
    return ::testing::AssertionSuccess();
}

class NumeryStron : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ui::Printer::has_system_printer());
        long_welded_member(r);
        ASSERT_TRUE(checked_by_the_engines(r));
        r.services.input_answers.push_back("Hala A");
        strona = r.qv.Teksty[54];
        ASSERT_FALSE(strona.empty());
    }
    // "&Drukuj" into the PDF file `nazwa`; its pages' text.
    std::vector<std::string> print(const std::string& nazwa) {
        const fs::path pdf = r.c.folder() / nazwa;
        r.services.file_answers.push_back(pdf.string());
        r.okno().mnuDrukuj->trigger();
        EXPECT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(r.services.message_texts());
        r.services.messages.clear();  // where the report went
        return fs::exists(pdf) ? pdf_pages(pdf) : std::vector<std::string>{};
    }

    Report r;
    std::string strona;
};

TEST_F(NumeryStron, PrintoutsAndDocumentsNumberOnFromTheConfiguredPage) {
    r.qv.Numer_strony = 5;  // as the configuration window's OK leaves it

    // The welded I 600 prints on two pages: 5 and 6; the next printout starts at 7.
    const auto pierwszy = print("pierwszy.pdf");
    ASSERT_EQ(pierwszy.size(), 2u);
    EXPECT_TRUE(numbered(pierwszy, 0, 5, strona));
    EXPECT_TRUE(numbered(pierwszy, 1, 6, strona));
    EXPECT_EQ(r.qv.Numer_strony, 7);

    // Nothing printed leaves it: a text file, a printout cancelled in the file dialog, one whose
    // file cannot be written, a document cancelled in the save dialog.
    r.services.file_answers.push_back((r.c.folder() / "wyniki.wyn").string());
    r.okno().mnuZapisztxt->trigger();
    ASSERT_TRUE(fs::exists(r.c.folder() / "wyniki.wyn"));
    EXPECT_EQ(r.qv.Numer_strony, 7);
    r.services.file_answers.push_back(std::nullopt);
    r.okno().mnuDrukuj->trigger();
    EXPECT_EQ(r.qv.Numer_strony, 7);
    r.services.file_answers.push_back((r.c.folder() / "brak" / "x.pdf").string());
    r.okno().mnuDrukuj->trigger();
    EXPECT_EQ(r.services.message_texts(), std::vector<std::string>{"Problem z drukarką"});
    r.services.messages.clear();
    EXPECT_EQ(r.qv.Numer_strony, 7);
    r.services.file_answers.push_back(std::nullopt);
    r.okno().mnuZapiszdoc->trigger();
    EXPECT_EQ(r.qv.Numer_strony, 7);

    // The document starts at 7; its pages, as LibreOffice lays them out, count on, and the number
    // after its last is the next printout's first.
    r.services.file_answers.push_back((r.c.folder() / "raport.docx").string());
    r.okno().mnuZapiszdoc->trigger();
    ASSERT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    const auto pdf = word_test::convert_to_pdf(r.c.folder() / "raport.docx");
    ASSERT_TRUE(pdf);
    const auto dokument = pdf_pages(*pdf);
    ASSERT_GE(dokument.size(), 2u);
    for (std::size_t s = 0; s < dokument.size(); ++s)
        EXPECT_TRUE(numbered(dokument, s, 7 + static_cast<int>(s), strona));
    const int po_dokumencie = 7 + static_cast<int>(dokument.size());
    EXPECT_EQ(r.qv.Numer_strony, po_dokumencie);

    const auto drugi = print("drugi.pdf");
    ASSERT_EQ(drugi.size(), 2u);
    EXPECT_TRUE(numbered(drugi, 0, po_dokumencie, strona));
    EXPECT_TRUE(numbered(drugi, 1, po_dokumencie + 1, strona));
    EXPECT_EQ(r.qv.Numer_strony, po_dokumencie + 2);
}

// The configuration window takes a first page up to 998: a printout that reaches it counts on
// (999, 1000 ...), and the next starts at 1 again; a stored 0 starts at 1.
TEST_F(NumeryStron, PastTheHighestFirstPageTheNextStartsAt1) {
    struct Case {
        core::Integer numer;
        int pierwsza;
        core::Integer nastepna;
    };
    for (const Case& c : {Case{997, 997, 1}, Case{998, 998, 1}, Case{996, 996, 998}, Case{0, 1, 3}}) {
        SCOPED_TRACE(c.numer);
        r.qv.Numer_strony = c.numer;
        RecordingPrinter p;
        ASSERT_TRUE(r.okno().Drukuj(p, fixed_time()));
        ASSERT_EQ(p.page_count(), 2);
        for (int s = 1; s <= 2; ++s)
            EXPECT_TRUE(p.lines(s).at(5).ends_with(strona + std::to_string(c.pierwsza + s - 1)))
                << p.lines(s).at(5);
        EXPECT_EQ(r.qv.Numer_strony, c.nastepna);
    }
}

}  // namespace
}  // namespace report_testing
