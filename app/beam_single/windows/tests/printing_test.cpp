// The computation from the data window to its results window and its printed page, end to end:
// the real renderer of the build in the program folder turns the page into the PDF file the user
// names (no printer set up) and into $a1.emf; a stand-in renderer gives the other results its
// W_X.TXT can hold. The windows and the page as PNG for a person to look at go to
// KASTREL_SCREENSHOT_DIR.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <variant>

#include "app/beam_single/beam_printout.h"
#include "app/beam_single/tests/pdf_pages.h"
#include "app/beam_single/windows/belka_dane.h"
#include "app/beam_single/windows/belka_wyn.h"
#include "app/beam_single/windows/load_add_windows.h"
#include "app/beam_single/windows/single_span_windows.h"
#include "window_fixture.h"

namespace beam_single {
namespace {

using namespace beam_windows_test;
using beam_test::jako_png;

class Obliczenie : public BeamWindowTest {
protected:
    void SetUp() override { folder.write("qvsys.bel", "6000\r\n"); }

    // A stand-in renderer that writes `wynik` into W_X.TXT, as the real one writes its result.
    void renderer_zastepczy(int wynik) {
        const fs::path program = folder.path() / "Drovix";
        std::ofstream(program) << "#!/bin/sh\nprintf '%12d\\r\\n' " << wynik << " > W_X.TXT\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    void renderer_prawdziwy() {
        fs::create_symlink(fs::path(PROGRAM_DIR) / "Drovix", folder.path() / "Drovix");
    }

    // The data window with a propped cantilever under a partial linear load, forces and a moment,
    // computed; `na_wynikach` runs in the results window it opens.
    std::unique_ptr<Belka_dane> oblicz(const std::function<void(Belka_wyn&)>& na_wynikach) {
        auto dane = make_Belka_dane(qv, ctx, belka, [] {});
        dane->cmdLewaP->click();  // fixed at the left, roller at the right
        BeamData& b = belka.dane;
        b.Liczbaq = 1;
        b.Obc_a[1] = 0, b.Obc_b[1] = 4000, b.Obc_qa_k[1] = 5, b.Obc_qb_k[1] = 12.5f, b.Obc_wsp[1] = 1.15f;
        b.Obc_qa_d[1] = 1.15f * 5, b.Obc_qb_d[1] = 1.15f * 12.5f;
        b.LiczbaP = 2;
        b.Sila_k[1] = 20, b.Sila_a[1] = 4500, b.Sila_wsp[1] = 1.35f, b.Sila_d[1] = 27;
        b.Sila_k[2] = -6, b.Sila_a[2] = 1500, b.Sila_wsp[2] = 1.1f, b.Sila_d[2] = -6.6f;
        b.LiczbaM = 1;
        b.Moment_k[1] = 8, b.Moment_a[1] = 5200, b.Moment_wsp[1] = 1.2f, b.Moment_d[1] = 9.6f;
        dane->cmdEdytP_Click();  // a window that redraws the whole sketch
        na_oknie("Belka_wyn", [&, na_wynikach] {
            auto wyniki = make_Belka_wyn(qv, ctx, belka);
            na_wynikach(*wyniki);
        });
        dane->cmdOblicz->click();
        return dane;
    }
};

TEST_F(Obliczenie, ThePageToPdfFromTheToolbarAndToAMetafile) {
    renderer_prawdziwy();
    // Without a printer each print asks for its PDF file; a bare name lies in the program folder.
    services.file_answers = {std::string("belka B-1"), std::string("belka B-1")};
    std::optional<ui::ShownMessage> komunikat;
    auto dane = oblicz([&](Belka_wyn& wyniki) {
        screenshot(wyniki, "Belka_wyn.png");
        wyniki.Toolbar1_ButtonClick(QStringLiteral("Drukujw"));
        if (!services.messages.empty()) komunikat = services.messages.back();
        wyniki.cmdOK->click();
    });
    screenshot(*dane, "Belka_dane.png");
    ASSERT_TRUE(komunikat);
    if (komunikat->text.starts_with("Blad nr -2"))
        GTEST_SKIP() << "a printer is set up: the print dialog cannot open offscreen";
    const fs::path pdf = fs::absolute(folder.path()) / "belka B-1.pdf";
    beam_test::expect_page_in_pdf(*komunikat, pdf);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(folder.exists("$a1.pdf"));
    ASSERT_EQ(services.file_requests.size(), 1u);
    EXPECT_EQ(services.file_requests[0].default_name, "Belka B-1.pdf");
    jako_png(pdf, "Belka_page");

    // The data window's menus print the same computation once its results window has closed.
    EXPECT_TRUE(dane->mnuDrukuj->isEnabled());
    fs::remove(pdf);
    dane->mnuDrukuj->trigger();
    EXPECT_TRUE(fs::exists(pdf));
    // The renderer's named metafile mode from the same pictures: $a1.emf beside the job.
    EXPECT_FALSE(Drukuj_belke(static_cast<TrybDruku>(-2), *belka.wynik, belka.Nazwa_zadania, qv, ctx));
    EXPECT_TRUE(fs::exists(folder.path() / "$a1.emf"));
}

struct WynikRenderera {
    std::string nazwa;
    std::optional<int> W_X;  // nullopt: no renderer in the program folder
    std::optional<std::string> komunikat;
};

class WynikDruku : public Obliczenie, public ::testing::WithParamInterface<WynikRenderera> {};

// From every print key: a cancelled dialog says nothing, any failure "Blad nr ", its number and,
// for the renderer's own numbers, what the number means, in a box titled "Drukuj".
TEST_P(WynikDruku, EveryPrintKeyReportsTheRenderersResult) {
    if (GetParam().W_X) renderer_zastepczy(*GetParam().W_X);
    for (const char* klawisz : {"Drukuj", "Drukujw", "ZapiszEMF"}) {
        services.messages.clear();
        services.file_answers = {std::string("wydruk")};  // the PDF file, where no printer is set up
        oblicz([&](Belka_wyn& wyniki) {
            wyniki.Toolbar1_ButtonClick(QString::fromLatin1(klawisz));
            wyniki.cmdOK_Click();
        });
        if (!GetParam().komunikat) {
            EXPECT_TRUE(services.messages.empty()) << klawisz;
            continue;
        }
        ASSERT_EQ(services.messages.size(), 1u) << klawisz;
        EXPECT_EQ(services.messages[0].text, *GetParam().komunikat);
        EXPECT_EQ(services.messages[0].caption, "Drukuj");
    }
}

INSTANTIATE_TEST_SUITE_P(Drovix, WynikDruku,
                         ::testing::Values(WynikRenderera{"Cancelled", 0, std::nullopt},
                                           WynikRenderera{"OnePage", 1, std::nullopt},
                                           WynikRenderera{"MetafileFailed", -3,
                                                          "Blad nr -3: Nie można utworzyć pliku EMF."},
                                           WynikRenderera{"NoRenderer", std::nullopt, "Blad nr 53"}),
                         [](const auto& info) { return info.param.nazwa; });

TEST_F(Obliczenie, ResultsWindowOfACantilever) {
    auto dane = make_Belka_dane(qv, ctx, belka, [] {});
    dane->cmdPrawaP->click();
    dane->cmdPrawaP->click();
    dane->cmdLewaP->click();  // fixed and free
    belka.dane.LiczbaP = 1;
    belka.dane.Sila_k[1] = 10, belka.dane.Sila_a[1] = 6000, belka.dane.Sila_wsp[1] = 1,
    belka.dane.Sila_d[1] = 10;
    int os_przed = 0, os_po = 0;
    na_oknie("Belka_wyn", [&] {
        Belka_wyn wyniki(qv, ctx, belka.Nazwa_zadania, {});
        wyniki.Form_Load();
        os_przed = wyniki.os->Y1();
        wyniki.show_results(*belka.wynik);
        os_po = wyniki.os->Y1();
        EXPECT_FALSE(wyniki.Label5[0]->isHidden());
        EXPECT_TRUE(wyniki.Label5[1]->isHidden());
        EXPECT_FALSE(wyniki.Label5[2]->isHidden());
        EXPECT_TRUE(wyniki.Label5[3]->isHidden());
        // RA = P = 10, MA = -P L = -60.
        EXPECT_EQ(wyniki.Label5[0]->text(), QStringLiteral("Reakcja RA = 10,0 / 10,0 kN"));
        EXPECT_EQ(wyniki.Label5[2]->text(), QStringLiteral("Moment MA = -60,0 / -60,0 kNm"));
        expect_pairs_described(wyniki, {wyniki.Label4, wyniki.Label5[0], wyniki.Label5[1], wyniki.Label5[2],
                                        wyniki.Label5[3], wyniki.Label2[0], wyniki.Label2[1], wyniki.Label3});
        screenshot(wyniki, "Belka_wyn_cantilever.png");
    });
    dane->cmdOblicz->click();
    // Every moment is ≤ 0: the axis moves down by round(0.25 × 3015) = 754 twips.
    EXPECT_EQ(os_przed, 3015 / 2);
    EXPECT_EQ(os_po - os_przed, 754);
    EXPECT_EQ(belka.Skala_wykresu, 754);
}

TEST_F(Obliczenie, PreviewOnlySaysItIsNotAvailable) {
    oblicz([&](Belka_wyn& wyniki) { wyniki.Toolbar1_ButtonClick(QStringLiteral("Podglad")); });
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Funkcja podglądu szczegółów jeszcze nie jest czynna");
    EXPECT_EQ(services.messages[0].caption, "Przepraszamy!");
    EXPECT_FALSE(folder.exists("SCRATCH"));
    EXPECT_FALSE(folder.exists("W_TJ.txt"));
}

// "Nazwa" keeps the whole answer (the task-name prompt of the page cuts it to 22 characters).
TEST_F(Obliczenie, TheTaskNameFromTheToolbarIsKeptWholeAndPrinted) {
    const std::string nazwa = "Belka stropowa B-12 nad halą";  // 28 characters, two of them Polish
    const std::string dluga = nazwa + " A";                    // 30 characters
    services.input_answers = {dluga};
    services.file_answers = {std::string("wydruk")};  // the PDF file, where no printer is set up
    renderer_zastepczy(1);
    oblicz([&](Belka_wyn& wyniki) {
        wyniki.Toolbar1_ButtonClick(QStringLiteral("Nazwa"));
        wyniki.Toolbar1_ButtonClick(QStringLiteral("Drukuj"));
    });
    EXPECT_EQ(belka.Nazwa_zadania, dluga);
    // The report keeps its own.
    EXPECT_EQ(qv.Nazwa_zadania, "Raport R-1");
    EXPECT_EQ(qv.Naglowek[7], "Raport R-1");
    const auto linie = folder.lines("SCRATCH");
    const auto rekord = std::find(linie.begin(), linie.end(), "3,3.,28.0,1,,3.5,1.,0.,0,0,0,400,5");
    ASSERT_NE(rekord, linie.end());
    EXPECT_EQ(*(rekord + 1), dluga);
    // The title block takes the program's line as the report's header has it.
    const auto linia1 = std::find(linie.begin(), linie.end(), "3,3.,4.5,1,,3.5,1.,0.,0,0,0,400,5");
    ASSERT_NE(linia1, linie.end());
    EXPECT_EQ(*(linia1 + 1), "KASTREL 2007 - statyka belki");
    // Cancel gives an empty name.
    services.input_answers = {std::nullopt};
    oblicz([&](Belka_wyn& wyniki) { wyniki.Toolbar1_ButtonClick(QStringLiteral("Nazwa")); });
    EXPECT_EQ(belka.Nazwa_zadania, "");
}

}  // namespace
}  // namespace beam_single
