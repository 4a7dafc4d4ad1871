// The continuous beam end to end: the data window computes, the results window's toolbar prints
// the page through the build's real renderer (into the PDF file the user names when no printer is
// set up; the message names it), numbered as the next printed page.
// The windows and the page as PNG for a person to look at go to KASTREL_SCREENSHOT_DIR.
#include <QLineEdit>
#include <QPushButton>

#include "app/beam_multi/windows/belka_wync.h"
#include "app/beam_multi/windows/belkac_dane.h"
#include "app/beam_multi/windows/continuous_beam_windows.h"
#include "app/beam_single/tests/pdf_pages.h"
#include "continuous_fixture.h"

namespace beam_multi {
namespace {

using namespace beam_multi_test;

class WydrukBelkiCiaglej : public ContinuousWindowTest {
protected:
    void SetUp() override { fs::create_symlink(fs::path(PROGRAM_DIR) / "Drovix", folder.path() / "Drovix"); }
};

// Three spans 4 + 5 + 3 m, fixed at the left, a partial linear load, forces (one upward) and a
// moment.
TEST_F(WydrukBelkiCiaglej, ThePageToPdfFromTheResultsWindow) {
    auto dane = make_Belkac_dane(qv, ctx, stan, [] {});
    dane->Text1->setText(QStringLiteral("12 000"));
    dane->Text1_LostFocus();
    dane->cmdLewaP->click();
    for (const char* mm : {"4000", "9000"}) {
        odpowiedz(mm);
        dane->cmdDodajpp->click();
    }
    ObciazeniaBelki& o = stan.belka.obciazenia;
    o.Obcc.push_back({8, 12, 1.2f, 9.6f, 14.4f, 0.5f, 7.5f});
    o.Silac.push_back({25, 1.35f, 33.75f, 6.5f});
    o.Silac.push_back({-5, 1.1f, -5.5f, 10.5f});
    o.Momentc.push_back({10, 1.2f, 12, 2.0f});
    dane->cmdEdytP_Click();  // a window that redraws the sketch

    services.file_answers = {std::string("belka ciagla")};
    qv.Numer_strony = 9;  // the next printed page's number, as the report's printouts left it
    // The continuous beam's own task name, given in its results window.
    services.input_answers = {std::string("Belka ciągła C-1")};
    std::optional<ui::ShownMessage> komunikat;
    na_oknie("Belka_wync", [&] {
        auto wyniki = make_Belka_wync(qv, ctx, stan);
        screenshot(*wyniki, "Belka_wync.png");
        wyniki->Toolbar1_ButtonClick(QStringLiteral("Nazwa"));
        wyniki->Toolbar1_ButtonClick(QStringLiteral("Drukujw"));
        if (!services.messages.empty()) komunikat = services.messages.back();
    });
    dane->cmdOblicz->click();
    screenshot(*dane, "Belkac_dane.png");
    ASSERT_TRUE(komunikat);
    if (komunikat->text.starts_with("Blad nr -2"))
        GTEST_SKIP() << "a printer is set up: the print dialog cannot open offscreen";
    const fs::path pdf = fs::absolute(folder.path()) / "belka ciagla.pdf";
    beam_test::expect_page_in_pdf(*komunikat, pdf);
    if (HasFatalFailure()) return;
    // The page printed took number 9; the next printout starts at 10.
    const std::string tekst = beam_test::pdf_text(pdf);
    EXPECT_NE(tekst.find("Strona 9"), std::string::npos) << tekst;
    EXPECT_EQ(qv.Numer_strony, 10);
    beam_test::jako_png(pdf, "Belkac_page");
    // The page names the continuous beam's pictures and its supports.
    const auto linie = folder.lines("SCRATCH");
    EXPECT_NE(std::find(linie.begin(), linie.end(), "Reakcje i momenty na podporach:"), linie.end());
    // It carries the continuous beam's task name; the single span and the report keep theirs.
    const auto nazwa = std::find(linie.begin(), linie.end(), "3,3.,28.0,1,,3.5,1.,0.,0,0,0,400,5");
    ASSERT_NE(nazwa, linie.end());
    EXPECT_EQ(*(nazwa + 1), "Belka ciągła C-1");
    EXPECT_EQ(stan.Nazwa_zadania, "Belka ciągła C-1");
    EXPECT_EQ(belka.Nazwa_zadania, "Belka B-1");
    EXPECT_EQ(qv.Nazwa_zadania, "Raport R-1");
}

}  // namespace
}  // namespace beam_multi
