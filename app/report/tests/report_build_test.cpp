// The build as a whole: run mode 1, a torsion-only run, builds that cannot be made, and the
// reports of checks whose files the real engines left.
#include "app/report/report_build.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "app/core/handover_files.h"
#include "app/core/section_description.h"
#include "app/core/tests_chain/expectations.h"
#include "app/report/report_screen.h"
#include "app/report/tests/report_fixture.h"
#include "support/file_io.h"
#include "support/file_names.h"
#include "support/text_lines.h"
#include "ui/qt/picture_box.h"

namespace report_testing {
namespace {

using chain_test::sily;

// An IPE 300 with its properties computed and no eccentricity: the report of the section alone.
void ipe300_section(Report& r) {
    ipe300(r.c);
    compute_properties(r.c);
    r.stm(0);
}

// Run mode 1: the task name of the member and force set, cut to 28 characters, in 12 pt with the
// time; "&Następny zestaw sił" while sets are left; the changed section handed back in Kastrel.MS4.
// An IPE 300 handed over as force set `nr` of `liczba` of the member `nazwa`.
void handed_over(Report& r, const char* nazwa, int nr, int liczba) {
    ipe300_section(r);
    r.qv.Tryb_pracy = 1;
    r.qv.Nazwa_elementu = nazwa;
    r.qv.Nr_zestawu = static_cast<core::Integer>(nr);
    r.qv.Liczba_zestawow = static_cast<core::Integer>(liczba);
    ASSERT_EQ(core::Zapisz_MS3(r.qv, r.c.ctx), std::nullopt);
}

TEST(RunMode1, TaskNameTimeAndNextForceSet) {
    Report r;
    handed_over(r, "Słup S-12", 3, 5);
    r.qv.Przekroj[4] = core::Slot::integer(12);  // another profile than the one handed over
    ASSERT_EQ(r.build(), std::nullopt);

    // "Element Słup S-12-zestaw sił nr 3" has 33 characters.
    EXPECT_EQ(r.qv.Nazwa_zadania, "Element Słup S-12-zestaw sił");
    const auto tytul = r.printed(r.qv.Nazwa_zadania);
    ASSERT_TRUE(tytul);
    EXPECT_EQ(tytul->at, (ui::Point{200, 28}));
    EXPECT_DOUBLE_EQ(tytul->font.size_pt, 12);
    const auto godzina = r.printed("09:05");
    ASSERT_TRUE(godzina);
    EXPECT_EQ(godzina->at, (ui::Point{320, 20}));
    EXPECT_TRUE(r.model().mnuNastepny_widoczny);
    EXPECT_TRUE(r.okno().mnuNastepny->isVisible());
    EXPECT_EQ(r.c.line("Kastrel.MS4", 4), "12.000");
    // The body goes on in 8 pt.
    EXPECT_DOUBLE_EQ(r.printed("IPE300")->font.size_pt, 8);

    // The last set offers no next one; a short name stays whole.
    Report ostatni;
    handed_over(ostatni, "S1", 5, 5);
    ASSERT_EQ(ostatni.build(), std::nullopt);
    EXPECT_EQ(ostatni.qv.Nazwa_zadania, "Element S1-zestaw sił nr 5");
    EXPECT_FALSE(ostatni.model().mnuNastepny_widoczny);
    EXPECT_FALSE(ostatni.okno().mnuNastepny->isVisible());
    EXPECT_FALSE(ostatni.c.exists("Kastrel.MS4"));
}

// Every build clears the task name outside run mode 1 and starts from a fresh model.
TEST(Build, ClearsTheTaskNameAndTheModel) {
    Report r;
    ipe300_section(r);
    r.qv.Nazwa_zadania = "Hala";
    ASSERT_EQ(r.build(), std::nullopt);
    EXPECT_EQ(r.qv.Nazwa_zadania, "");
    EXPECT_EQ(r.g().Wyniki_od, r.g().Biezacy_wiersz + 1);
    // A section check: its classes, resistance and ratio headings follow (nothing computed).
    EXPECT_EQ(r.line(r.g().Wyniki_od + 1), r.qv.Teksty[74] + "1");
    EXPECT_EQ(r.model().Wiersze_raportu.size(), 99u);
    EXPECT_EQ(r.line(98), " ");
}

// A run that ended with the torsional moment alone shows the section, steel, forces and type
// picture; it reads no file of an earlier run (none here) and none of the dialogs' data.
TEST(Build, TorsionOnlyRun) {
    Report r;
    torsion_only_run(r);
    r.qv.Rodzaj_sprawdzenia = 0;
    r.qv.Zwichrzenie = 1;  // left by an earlier run
    r.qv.Dane_zwichrzenia[6] = 4000;
    ASSERT_FALSE(r.c.exists("qvsys.STM"));
    const core::StepResult wynik = r.build();
    ASSERT_EQ(wynik, std::nullopt) << wynik->text;
    const auto& T = r.qv.Teksty;
    EXPECT_EQ(r.line(r.g().Stal_do), T[62] + "0.0 kN");
    EXPECT_FALSE(r.model().M_calkowity_jest);
    EXPECT_EQ(r.line(r.g().Sily_od + 2), std::string(report::kSpacje20) + "Ms=2.5 kNm");
    EXPECT_TRUE(r.model().obrazek(report::Obrazek::Picture4).widoczny);
    EXPECT_EQ(r.g().Wyboczenie_do, 0);
    EXPECT_EQ(r.g().Zwichrzenie_od, 0);
    EXPECT_EQ(r.g().Zginanie_od, 0);
    EXPECT_EQ(r.g().Wyniki_od, r.g().Sily_do + 3);
    EXPECT_FALSE(r.model().obrazek(report::Obrazek::Picture5x).widoczny);
    // Then the torsion line alone, though the result files of an earlier run lie in the folder:
    // 2.5 * 1000 / 150 = 16.67 MPa over 0.58 * 215 = 124.7 MPa is 13.4 %.
    EXPECT_EQ(r.lines(r.g().Wyniki_od + 1, r.g().Wyniki_do),
              (std::vector<std::string>{report::etykieta(T[124]) + "13.4%", T[125]}));
}

struct Missing {
    const char* name;
    const char* plik;       // removed or damaged
    const char* zawartosc;  // nullptr: removed, else written so
    const char* komunikat;  // part of the message
};

class BuildFails : public ::testing::TestWithParam<Missing> {};

// A file the build needs that is missing or does not read stops it with a text naming the file.
TEST_P(BuildFails, NamingTheFile) {
    const Missing& p = GetParam();
    Report r;
    chain_test::typ(r.c, "dtss");
    r.qv.Przekroj[1] = core::Slot::integer(2);
    core::Opis_przekroju(r.qv);
    sily(r.qv, -100, 0, 0, 0, 0);
    r.qv.Rodzaj_sprawdzenia = 0;
    r.qv.Nr_mi = {1, 1};
    r.stm(0);
    r.slu({});
    if (p.zawartosc)
        EXPECT_EQ(support::write_user_file(support::resolve(r.c.folder(), p.plik), p.zawartosc),
                  std::nullopt);
    else
        r.c.remove(p.plik);
    const core::StepResult blad = r.build();
    ASSERT_TRUE(blad);
    EXPECT_NE(blad->text.find(p.komunikat), std::string::npos) << blad->text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BuildFails,
    ::testing::Values(
        Missing{"NoStabilityFile", "qvsys.STM", nullptr, "Nie znaleziono pliku qvsys.STM"},
        Missing{"EccentricityNoNumber", "qvsys.STM", "1\r\n1\r\n50\r\nabc\r\n0\r\n",
                "Błąd czytania pliku qvsys.STM: Niepoprawna liczba \"abc\" w wierszu 4"},
        Missing{"NoBucklingFile", "qvsys.slu", nullptr, "Nie znaleziono pliku qvsys.slu"},
        Missing{"BucklingFileTooShort", "qvsys.slu", "0\r\n0\r\n", "Błąd czytania pliku qvsys.slu"},
        Missing{"NoTypePicture", "qvrys3.bmp", nullptr, "Nie znaleziono pliku qvrys3.bmp"},
        Missing{"NoSchemePicture", "Gb21.bmp", nullptr, "Nie znaleziono pliku GB21.bmp"},
        Missing{"PictureThatIsNone", "qvrys3.bmp", "BM", "Nie można odczytać obrazka qvrys3.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's caption, its menus and the canvas sliding under the scroll bar.
TEST(Window, MenusAndScrollBar) {
    Report r;
    ipe300_section(r);
    ASSERT_EQ(r.build(), std::nullopt);
    report::GZ4& okno = r.okno();
    EXPECT_EQ(okno.windowTitle(), "WY N I K I  -  PN-90/B-03200");
    EXPECT_EQ(okno.mnuZapiszdoc->text(), "Zapisz jako dokum. &Word'a 97");
    EXPECT_EQ(okno.mnuZapisztxt->text(), "Zapisz jako &txt");
    EXPECT_EQ(okno.mnuDrukuj->text(), "&Drukuj");
    EXPECT_FALSE(okno.mnuNastepny->isVisible());
    // The canvas slides inside the frame: the bar ends where the report does, the frame's bottom
    // 20 px below the last line (the section's short report ends well above the canvas's end).
    const int widok = okno.Picture2->parentWidget()->height();
    const int koniec = report::koniec_raportu(r.model(), r.canvas().current_y());
    EXPECT_EQ(okno.VScroll->maximum(), std::max(0, koniec - widok));
    EXPECT_LT(koniec, report::kWysokoscPlotna);
    double dol_tekstu = 0;
    for (const ui::RecordedText& t : r.texts()) dol_tekstu = std::max(dol_tekstu, t.at.y);
    EXPECT_GT(koniec, dol_tekstu);
    okno.VScroll->setValue(okno.VScroll->maximum());
    EXPECT_EQ(okno.Picture2->y(), -okno.VScroll->maximum());
    EXPECT_EQ(okno.Picture2->height(), report::kWysokoscPlotna);
}

// Where the report ends: below its last line or its lowest picture, 20 px of white, never past
// the canvas.
TEST(Window, ReportEndsBelowItsLastLineOrPicture) {
    report::ModelRaportu m;
    EXPECT_EQ(report::koniec_raportu(m, 400.2), 421);
    report::ObrazRaportu& schemat = m.obrazek(report::Obrazek::Picture5x);
    schemat.widoczny = true;
    schemat.polozenie = {300, 345};
    schemat.obraz.height_px = 120;
    EXPECT_EQ(report::koniec_raportu(m, 400), 345 + 120 + 20);
    schemat.widoczny = false;  // a hidden picture takes no room
    EXPECT_EQ(report::koniec_raportu(m, 400), 420);
    EXPECT_EQ(report::koniec_raportu(m, 1360), report::kWysokoscPlotna);
}

// The wheel over the window and the keys scroll the report, each within the bar's range.
TEST(Window, WheelAndKeysScroll) {
    Report r;
    ipe300_section(r);
    ASSERT_EQ(r.build(), std::nullopt);
    report::GZ4& okno = r.okno();
    okno.set_scroll_end(report::kWysokoscPlotna);  // as a report as long as the canvas
    QScrollBar& pasek = *okno.VScroll;
    ASSERT_GT(pasek.maximum(), 200);
    const auto key = [&](int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&okno, &e);
        return pasek.value();
    };
    const auto wheel = [&](int notches) {
        const QPointF at(100, 100);
        QWheelEvent e(at, okno.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&okno, &e);
        return pasek.value();
    };
    const int linie = QApplication::wheelScrollLines();
    EXPECT_EQ(key(Qt::Key_PageDown), 100);
    EXPECT_EQ(key(Qt::Key_Down), 120);
    EXPECT_EQ(key(Qt::Key_PageUp), 20);
    EXPECT_EQ(key(Qt::Key_Up), 0);
    EXPECT_EQ(wheel(-1), 20 * linie);  // the wheel turned towards the user goes down
    EXPECT_EQ(wheel(1), 0);
    EXPECT_EQ(wheel(1), 0);  // never above the top
    EXPECT_EQ(key(Qt::Key_End), pasek.maximum());
    EXPECT_EQ(key(Qt::Key_PageDown), pasek.maximum());
    EXPECT_EQ(okno.Picture2->y(), -pasek.maximum());
    EXPECT_EQ(key(Qt::Key_Home), 0);
}

// Saving the report (.wyn, .docx) and printing ask for the task name and leave the report on the
// screen as it was built: no time of day drawn over it.
TEST(Window, SavingLeavesTheScreenAsBuilt) {
    Report r;
    ipe300_section(r);
    ASSERT_EQ(r.build_on_window(), std::nullopt);
    report::GZ4& okno = r.okno();
    const QImage przed = okno.Picture2->image().copy();
    r.services.input_answers.push_back("Zadanie 1");
    r.services.file_answers.push_back("raport.wyn");
    okno.mnuZapisztxt->trigger();
    r.services.file_answers.push_back("raport.docx");
    okno.mnuZapiszdoc->trigger();
    ASSERT_EQ(r.qv.Nazwa_zadania, "Zadanie 1");
    EXPECT_TRUE(fs::exists(r.c.folder() / "raport.wyn"));
    EXPECT_TRUE(fs::exists(r.c.folder() / "raport.docx"));
    EXPECT_TRUE(okno.Picture2->image() == przed);
}

// The section picture on the white canvas is framed on all four sides: its frame's right column
// and bottom row are as dark as its left column and top row.
TEST(Window, PictureFramedOnAllFourSides) {
    Report r;
    ipe300_section(r);
    ASSERT_EQ(r.build_on_window(), std::nullopt);
    r.okno().show();
    QCoreApplication::processEvents();
    ui::PictureBox& ramka = *r.okno().Picture3;
    ASSERT_TRUE(ramka.isVisible());
    const QImage obraz = ramka.grab().toImage();
    const int w = obraz.width(), h = obraz.height();
    ASSERT_GT(w, 10);
    ASSERT_GT(h, 10);
    const auto jasnosc = [&obraz](int x, int y) { return qGray(obraz.pixel(x, y)); };
    const int lewa = jasnosc(0, h / 2), gorna = jasnosc(w / 2, 0);
    EXPECT_LT(lewa, 200);
    EXPECT_LT(gorna, 200);
    EXPECT_EQ(jasnosc(w - 1, h / 2), lewa);
    EXPECT_EQ(jasnosc(w / 2, h - 1), gorna);
}

TEST(RealEngines, Ipe300ColumnBuildsWithoutAMessage) {
    Report r;
    ipe300_column(r);
    ASSERT_TRUE(chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kMemberEngines));
    r.services.messages.clear();
    ASSERT_EQ(r.build(), std::nullopt);
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    const auto& T = r.qv.Teksty;
    // St3S for tmax = 10.7 mm: fd 215 MPa; the engine's buckling lengths; the lateral-torsional
    // buckling data about x and the end moment of x as the dialog gave it.
    EXPECT_EQ(r.line(16), T[5] + "St3SX,St3SY,St3S,St3V,St3W");
    EXPECT_EQ(r.line(r.g().Sily_do + 3), T[1] + "X: L= 4 000 mm");
    EXPECT_EQ(r.line(r.g().Zwichrzenie_od), T[13] + "X:");
    EXPECT_NE(r.lines(r.g().Zginanie_od, r.g().Zginanie_do).back().find("40.0 kNm"), std::string::npos);
    // Sendal's buckling factors (curve a about x, λ̄ = 400/12.46/84.354 = 0.381: φ 0.990; curve b
    // about y, λ̄ = 1.416: φ 0.418).
    EXPECT_NEAR(r.model().Fi_wyboczenia[0], 0.990, 6e-4);
    EXPECT_NEAR(r.model().Fi_wyboczenia[1], 0.418, 6e-4);
}

// The report of the IPE 300 frame member (sway frame about x, one beam at each end) with its load
// position, scrolled to the end, for a look.
TEST(RealEngines, ScreenshotOfACompressedIpeFrameMember) {
    Report r;
    ipe300_column(r);
    frame_member_about_x(r, true, 8356, 2);
    confirmed_load_position(r);
    ASSERT_TRUE(chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kMemberEngines));
    r.services.messages.clear();
    ASSERT_EQ(r.build_on_window(), std::nullopt);
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    EXPECT_EQ(r.model().Liczba_opisow_stezen[0], 6);
    EXPECT_GT(r.qv.Mi[0], 1);  // a sway frame member
    r.screenshot("gz4_ipe300_rama");
}

// Four equal angles L 80x80x8 laced (N lacing) in both planes, 400 mm apart, under compression.
TEST(RealEngines, ScreenshotOfALacedFourAngleMember) {
    Report r;
    laced_four_angles(r);
    core::QV11& qv = r.qv;
    ASSERT_TRUE(chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kMemberEngines));
    r.services.messages.clear();
    ASSERT_EQ(r.build_on_window(), std::nullopt);
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    const auto& T = qv.Teksty;
    EXPECT_EQ(r.lines(1, 2),
              (std::vector<std::string>{"4-gałęziowy z L80x80x8", "Axskr= 3.08 cm2  Ayskr= 3.08 cm2"}));
    EXPECT_EQ(r.model().obrazek(report::Obrazek::Picture7).zrodlo, "Gsk0.bmp");
    EXPECT_EQ(r.line(r.g().Sily_do + 3), T[1] + "X: L= 6 000 mm");
    r.screenshot("gz4_w4k1");
}

}  // namespace
}  // namespace report_testing
