// End to end with the build's real renderer: the sketch and diagram pictures drawn as the
// computation draws them, the page written, Drovix started in the program folder, its result
// read. Without a printer the page goes to $a1.pdf, which a person can look at as PNG
// (KASTREL_SCREENSHOT_DIR); the named metafile mode writes $a1.emf.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>

#include "app/beam_single/beam_diagrams.h"
#include "app/beam_single/beam_printout.h"
#include "app/beam_single/beam_sketch.h"
#include "beams.h"
#include "page_fixture.h"
#include "pdf_pages.h"
#include "platform/process.h"
#include "ui/qt/painter_canvas.h"

namespace beam_single {
namespace {

namespace fs = std::filesystem;
using namespace beam_test;

void ensure_qt() {
    static int argc = 1;
    static char name[] = "kastrel_app_beam_single_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        new QGuiApplication(argc, argv);
    }
}

class DrovixDrukuje : public PageTest {
protected:
    void SetUp() override {
        ensure_qt();
        fs::create_symlink(fs::path(PROGRAM_DIR) / "Drovix", folder.path() / "Drovix");
    }

    // The two pictures a computation leaves in the program folder, 15 twips to a pixel.
    void obrazki(const SingleSpanBeam& b) {
        ui::PainterCanvas szkic(6495 / 15, 3975 / 15);
        szkic.set_scale_mode(ui::ScaleMode::twips);
        Rysuj_szkic(szkic, b.dane, b.Os_belki);
        Rysuj_os_szkicu(szkic, b.Os_belki);
        ASSERT_TRUE(szkic.save(folder.path() / "belka1.bmp"));
        ui::PainterCanvas wykresy(6495 / 15, 3015 / 15);
        wykresy.set_scale_mode(ui::ScaleMode::twips);
        const Integer skala = Rysuj_wykresy(wykresy, *b.wynik, kOsUkryta, kWysokoscWykresow);
        Rysuj_os_wykresu(wykresy, kOsUkryta, skala);
        ASSERT_TRUE(wykresy.save(folder.path() / "belka2.bmp"));
    }

    KeepWorkingDirectory keep_;
};

TEST_F(DrovixDrukuje, ThePageToPdfAndToAMetafile) {
    // A propped cantilever with a partial linear load, a force, an upward force and a moment.
    SingleSpanBeam b;
    b.dane = belka(1, 0, 6000);
    obciazenie(b.dane, 0, 4000, 5, 12.5f, 1.15f);
    sila(b.dane, 20, 4500, 1.35f);
    sila(b.dane, -6, 1500, 1.1f);
    moment(b.dane, 8, 5200, 1.2f);
    const auto r = oblicz(b.dane, qv.Tytul_programu);
    ASSERT_TRUE(r.ok());
    b.wynik = r.value();
    obrazki(b);

    // No task name yet: it is asked for and the header built before the page. No printer: the
    // PDF file is asked for, the task name proposed; a bare name lies in the program folder. The
    // page takes the next page number, 5, as the configuration or the printouts before left it.
    nazwa_zadania.clear();
    qv.Numer_strony = 5;
    services.input_answers = {std::string("Podciąg P-3 nad halą")};
    services.file_answers = {std::string("podciag P-3")};
    Renderer bez_drukarki;
    bez_drukarki.jest_drukarka = [] { return false; };
    const auto m =
        Drukuj_belke(TrybDruku::drukarka_z_oknem, *b.wynik, nazwa_zadania, qv, ctx, now, bez_drukarki);
    ASSERT_EQ(services.file_requests.size(), 1u);
    EXPECT_EQ(services.file_requests[0].default_name, "Podciąg P-3 nad halą.pdf");
    const fs::path pdf = fs::absolute(folder.path()) / "podciag P-3.pdf";
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, (Message{"Brak drukarki: wydruk zapisano do pliku " + pdf.generic_string() + ".",
                           ui::vbInformation, "Drukuj"}));
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 5000u);
    EXPECT_FALSE(fs::exists(folder.path() / "$a1.pdf"));
    jako_png(pdf, "beam_single_page");
    const std::string tekst = pdf_text(pdf);
    EXPECT_NE(tekst.find("Strona 5"), std::string::npos) << tekst;
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 1);
    EXPECT_EQ(qv.Numer_strony, 6);

    // The renderer's named metafile mode: $a1.emf beside the job, a result above 0; the page takes
    // number 6.
    const auto emf = drukuj_strone(
        static_cast<TrybDruku>(-2), nazwa_zadania, ctx,
        [&](std::ostream& out) { return pisz_strone_belki(out, *b.wynik, nazwa_zadania, qv, ctx, now); },
        qv.Numer_strony);
    EXPECT_FALSE(emf) << emf->text;
    EXPECT_TRUE(fs::exists(folder.path() / "$a1.emf"));
    EXPECT_EQ(qv.Numer_strony, 7);
}

TEST_F(DrovixDrukuje, AlongLoadListPrintsOnTwoPages) {
    SingleSpanBeam b;
    b.dane = belka(0, 0, 6000);
    for (int i = 0; i < 7; ++i) obciazenie(b.dane, 500.0f * i, 500.0f * i + 2500, 1.0f + i, 2.0f + i, 1.2f);
    for (int i = 0; i < 10; ++i) sila(b.dane, 2.0f + i, 500.0f + 500 * i, 1.3f);
    for (int i = 0; i < 10; ++i) moment(b.dane, 1.0f + i, 300.0f + 550 * i, 1.1f);
    const auto r = oblicz(b.dane, qv.Tytul_programu);
    ASSERT_TRUE(r.ok());
    b.wynik = r.value();
    obrazki(b);
    qv.Numer_strony = 3;
    const auto m = drukuj_strone(
        static_cast<TrybDruku>(-2), nazwa_zadania, ctx,
        [&](std::ostream& out) { return pisz_strone_belki(out, *b.wynik, nazwa_zadania, qv, ctx, now); },
        qv.Numer_strony);
    EXPECT_FALSE(m) << m->text;
    // Two pages: $a1.emf and $a1_1.emf, numbered 3 and 4.
    EXPECT_TRUE(fs::exists(folder.path() / "$a1.emf"));
    EXPECT_TRUE(fs::exists(folder.path() / "$a1_1.emf"));
    EXPECT_EQ(qv.Numer_strony, 5);
    // On paper (into $a1.pdf where no printer is set up): 5 and 6.
    const auto pdf = Drukuj_belke(TrybDruku::drukarka_z_oknem, *b.wynik, nazwa_zadania, qv, ctx, now);
    if (pdf && pdf->style == ui::vbInformation) {
        const std::string tekst = pdf_text(folder.path() / "$a1.pdf");
        const auto strona_2 = tekst.find('\f');
        ASSERT_NE(strona_2, std::string::npos) << tekst;
        EXPECT_NE(tekst.substr(0, strona_2).find("Strona 5"), std::string::npos) << tekst;
        EXPECT_NE(tekst.substr(strona_2).find("Strona 6"), std::string::npos) << tekst;
        EXPECT_EQ(qv.Numer_strony, 7);
        jako_png(folder.path() / "$a1.pdf", "beam_single_long_list");
    }
}

}  // namespace
}  // namespace beam_single
