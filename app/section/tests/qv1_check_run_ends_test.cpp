// "&Dalej..." in the real main window with the real engines: the sections weakened by holes and by
// an eccentric connection, the side of a point force, the early ends of the run and what each
// leaves of the window, and the failures that must give the window back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/core/check_run.h"
#include "app/section/tests/check_run_fixture.h"
#include "exchange/net_section_file.h"
#include "exchange/resistance_file.h"

namespace {

using check_run_testing::Otwory;
using check_run_testing::QV1Sprawdzenie;
using check_run_testing::Zwichrzenie;
using Koniec = core::KoniecSprawdzenia;
using Strings = std::vector<std::string>;

std::optional<double> tessin_ratio(const support::testing::ProgramFolder& folder) {
    const auto r = exchange::read_net_section_file(folder.bytes("qvsys.pos")).ratio;
    if (!r) return std::nullopt;
    return r->value;
}

// ---- Holes ----

// IPE 200 of St3S (A 28.484 cm2) in tension, N = 300 kN, one 13 mm hole in its web (wall 3),
// rectangular layout, filled. Pure tension with 0.8 An Rm / Re >= Ag (0.8 * 375 / 235 = 1.277,
// and the hole takes 1.3 * 0.56 = 0.73 cm2 of the web's 9.4 cm2): sum Aef = A, so
// 10 N / (A fd) = 3000 / (28.484 * 215) = 0.4899, written with three decimals (within 0.0006:
// half the file's last place and the hand value's rounding).
TEST_F(QV1Sprawdzenie, HolesInTheWeb) {
    ipe("IPE200");
    accept();
    kind(2);
    forces("300");
    dialogi_.GW3({{.sciana = 3, .S_mm = 13, .wypelnione = true}});
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(line("qvsys.pos", 1), "0");
    EXPECT_EQ(line("qvsys.pos", 4), "1   13   0   0");
    EXPECT_FALSE(folder_.exists("qvrys3.bmp"));  // a catalogue profile shows no type picture
    ASSERT_TRUE(tessin_ratio(folder_));
    EXPECT_NEAR(*tessin_ratio(folder_), 0.4899, 0.0006);

    // The same section again, the hole dialog closed at once: no hole of the run before reaches
    // Tessin (the table's rows are this run's alone), which finds none and stops the run.
    dialogi_.GW3({});
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(engines(), (Strings{"Ferrad", "Tessin"}));
    EXPECT_EQ(line("qvsys.pos", 4), "0   0   0   0");
    EXPECT_EQ(status(), "21 BRAK OTWOROW W PRZEKROJU OSLABIONYM OTWORAMI!");
    ASSERT_FALSE(services_.messages.empty());
    EXPECT_NE(services_.messages.back().text.find("BRAK OTWOROW W PRZEKROJU OSLABIONYM OTWORAMI!"),
              std::string::npos);
    EXPECT_TRUE(buttons_given_back());
}

// The pipe steel R has no Re and Rm in the grade table: the net-section check asks for them in
// GM8 (name "R", fd "165", Re and Rm empty, the focus in Re) and writes qvsys.sta again before
// Tessin.
TEST_F(QV1Sprawdzenie, HolesInPipeSteelRAskForReAndRm) {
    ipe("IPE200");
    accept();
    okno_->add_pipe_steels();
    okno_->CmbStal->setCurrentIndex(11);  // "R"
    kind(2);
    forces("300");
    dialogi_.GW3({{.sciana = 3, .S_mm = 13}}).GM8(165, 235, 345);
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(qv_.GM8_pola, (core::PolaGM8{"R", "165", "", "", core::FokusGM8::Re}));
    EXPECT_EQ(przebieg_, (Strings{"Ferrad", "GW3", "GM8", "Tessin"}));
    EXPECT_EQ(folder_.lines("qvsys.sta"), (Strings{" 165 ", " 235 ", " 345 "}));

    // Cancel: the run ends before Tessin with the buttons given back.
    dialogi_.cancel("GM8");
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(przebieg_, (Strings{"Ferrad", "GW3", "GM8"}));
    EXPECT_TRUE(buttons_given_back());
}

// ---- Eccentric connection ----

// L 100x100x10 (A 19.155 cm2) connected by one leg, welded, N = 180 kN: An = Ag = A / 2 and
// Aef = An + 3 An (A - Ag) / (3 An + A - Ag) = 7A/8, so 10 N / (0.875 A fd) =
// 1800 / (0.875 * 19.155 * 215) = 0.4995, written with three decimals (within 0.0006).
TEST_F(QV1Sprawdzenie, EccentricConnectionOfAnAngle) {
    rolled({"mnuPrzekroj", "mnuWalcowany", "mnuKatown", "mnuKrowPN"}, "100x100x10");
    accept();
    kind(3);
    forces("180");
    dialogi_.GW2(0, 1);
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(line("qvsys.pos", 1), "1");
    EXPECT_EQ(line("qvsys.pos", 3), "1   0   0   0");  // Tessin's kind 1: welded
    ASSERT_TRUE(tessin_ratio(folder_));
    EXPECT_NEAR(*tessin_ratio(folder_), 0.4995, 0.0006);
}

// Any moment refuses the eccentric connection: the message, nothing written, no engine after
// Ferrad.
TEST_F(QV1Sprawdzenie, EccentricConnectionOnlyUnderAnAxialForce) {
    ipe("IPE200");
    accept();
    kind(3);
    forces("100", "0.001");
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(services_.message_texts(),
              Strings{"Wg PN można rozwiązać przypadek podparcia mimośrodowego tylko dla obc. osiowego."});
    EXPECT_EQ(engines(), Strings{"Ferrad"});
    EXPECT_FALSE(folder_.exists("qvsys.pos"));
    EXPECT_FALSE(folder_.exists("qvsys.siw"));
    EXPECT_TRUE(buttons_given_back());
}

// ---- Point force on the web ----

// A stationary point force P = 100 kN on the web of the welded I 500 / 250 / 16 / 10 mm over
// Co = 150 mm under Mx = 400 kNm, on the compressed side ("ściskanej"): the dialog's code 2 stays
// in Sily(8) and qvsys.siw line 9 carries it to Pirvex; Pirvex's Prc etac = c tw^2 fd etac with
// c = Co / tw = 15: 15 * 1.0 * 21.5 * (1.25 - 0.5 * 0.7857) = 276.43 kN, where the web edge carries
// sigma = Mx (z - tf) / (z Wx fd) = 400 * 23.4 / 25 / (2216.4 * 0.215) = 0.7857 fd.
TEST_F(QV1Sprawdzenie, PointForceOnTheCompressedSideOfTheWeb) {
    welded(0, {"500", "250", "16", "10"});
    accept();
    kind(0);
    okno_->chkObcpx->setChecked(true);
    forces("0", "400");
    dialogi_.QV7(100, false, 150)
        .GM0a()
        .GN0(2)
        .zwichrzenie({.przypadek = 2,
                      .l1_mm = 3000,
                      .dialogi = {"GM3", "GM7", "GM6"},
                      .WSKobc = 4,
                      .M2_kNm = 400,
                      .WSKwar = 1});
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(przebieg_,
              (Strings{"Ferrad", "QV7", "Lumbra", "Quorat", "Morgat", "GM0a", "GN0", "Varnok", "Pirvex",
                       "Sendal", core::kKreatorZwichrzenia, "QV9", "GM3", "GM7", "GM6", "Zelmor"}));
    EXPECT_FLOAT_EQ(qv_.Sily[8], 2);
    EXPECT_EQ(line("qvsys.siw", 9), "2");
    const auto point = exchange::read_resistance_file(folder_.bytes("qvsys.npr")).point_force;
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->Prc_kN.value, 276.43, 0.006);
}

// A box of two channels C 180 flanges inward with cover plates 364 x 18 mm, 191 mm over the webs
// (skcw), 18G2, bent about y only: My = 105.067 kNm, Vx = 1305.1 kN, a moving P = 50.256 kN over
// Co = 81 mm. The web's σc takes My at the loaded web's line, box / 2 = 9.15 cm, with the box's Iy
// (17,957 cm4 by hand from the catalogue's C 180): 10506.7 * 9.15 / 17957 / 29.5 = 0.18 <= 0.5,
// ηc = 1; c = Co / tw = 10.125 (below 20 eps and the spread), two webs: Prc = 2 * 10.125 * 0.8^2 *
// 29.5 = 382.32 kN.
TEST_F(QV1Sprawdzenie, PointForceOnABoxWithCoverPlatesBentAboutY) {
    services_.register_window("GZ5A", [this] {
        qv_.Typ_przekroju = "skcw";
        qv_.Przekroj[3] = core::Slot::integer(1);
        qv_.Przekroj[4] = core::Slot::integer(8);
    });
    welded(11, {"191", "364", "18"});
    accept();
    kind(0);
    const int grade = okno_->CmbStal->findText("18G2", Qt::MatchStartsWith);
    ASSERT_GE(grade, 0);
    okno_->CmbStal->setCurrentIndex(grade);
    okno_->chkObcpx->setChecked(true);
    forces("0", "0", "105.067", "1305.1");
    dialogi_.QV7(50.256f, true, 81)
        .GM0a()
        .GN0(0)
        .zwichrzenie({.przypadek = 2,
                      .l1_mm = 3000,
                      .dialogi = {"GM3", "GM7", "GM6"},
                      .WSKobc = 4,
                      .M2_kNm = 105.067f,
                      .WSKwar = 1});
    ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts())
                                     << ::testing::PrintToString(przebieg_);
    EXPECT_EQ(engines(), check_run_testing::kSprawdzenieElementu);
    EXPECT_NEAR(std::stod(line("qvsys.sta", 1)), 295, 1e-9);
    const auto point = exchange::read_resistance_file(folder_.bytes("qvsys.npr")).point_force;
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->Prc_kN.value, 382.32, 0.01);
}

// ---- The steel typed into its list ----

// A grade typed into the steel list is never added to it (an entry added after the eleven grades
// would stand where a tube's pipe steels stand, and be taken as one): a text that spells a grade,
// blanks and letter case aside, is that grade; any other is no choice, the box goes back to the
// grade chosen before, with a beep. IPE 200 (tf 8.5 mm) in compression, section check: 18G2 up to
// 16 mm gives fd 305 MPa, St3S 215 MPa.
TEST_F(QV1Sprawdzenie, ATypedSteelGradeNamesAnEntryOrNone) {
    struct Case {
        const char* typed;
        bool enter;
        const char* shown;
        double fd_MPa;
        int beeps;
    };
    const Case cases[] = {
        {"18g2, 18g2a", true, "18G2,18G2A", 305, 0},
        {"18G2,18G2A", false, "18G2,18G2A", 305, 0},
        {"S355", true, "St3SX,St3SY,St3S,St3V,St3W", 215, 1},
        {"S355", false, "S355", 215, 0},  // not yet settled: no grade named, St3S stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        okno_->CmbStal->setCurrentIndex(1);
        ipe("IPE200");
        accept();
        kind(1);
        forces("-100");
        services_.beeps = 0;
        okno_->CmbStal->setEditText(QString::fromUtf8(c.typed));
        if (c.enter) QTest::keyClick(okno_->CmbStal->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(okno_->CmbStal->count(), 11);
        EXPECT_EQ(okno_->CmbStal->currentText().toStdString(), c.shown);
        EXPECT_EQ(services_.beeps, c.beeps);
        ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
        EXPECT_NEAR(std::stod(line("qvsys.sta", 1)), c.fd_MPa, 1e-9);
    }
}

// ---- Early ends ----

// A force box that holds no number (the key filter lets "1,2,3--5" through): the run is refused
// at "&Dalej..." naming the box, before any engine or dialog; the forces of the run before stay,
// nothing is computed with a zero the user did not type, and the box is selected for correction.
TEST_F(QV1Sprawdzenie, AForceThatIsNoNumberIsRefusedBeforeAnythingRuns) {
    ipe("IPE200");
    accept();
    kind(0);
    struct Przypadek {
        const char *N, *Mx, *Ms;
        QLineEdit* pole;
        const char* komunikat;  // the whole message: the box, why, and the advice to correct it
    };
    const Przypadek przypadki[] = {
        {"1,2,3--5", "10", "0", okno_->Text1[6],
         "Wartość „1,2,3--5” w polu N [kN] nie jest liczbą.\r\nPopraw ją (puste pole oznacza brak siły); nic "
         "nie zostało policzone."},
        {"-100", "1e60", "0", okno_->Text1[7],
         "Wartość „1e60” w polu Mx [kNm] leży poza zakresem sił: dopuszczalne są wartości od -1 000 000 do "
         "1 000 000 kNm.\r\nPopraw ją (puste pole oznacza brak siły); nic nie zostało policzone."},
        {"-100", "10", "dwa", okno_->Text2,
         "Wartość „dwa” w polu Ms [kNm] nie jest liczbą.\r\nPopraw ją (puste pole oznacza brak siły); nic "
         "nie "
         "zostało policzone."},
    };
    for (const Przypadek& p : przypadki) {
        qv_.Sily[0] = -7;  // the forces of the run before
        forces(p.N, p.Mx, "0", "0", "0", p.Ms);
        services_.messages.clear();
        EXPECT_EQ(run(), Koniec::Przerwany) << p.komunikat;
        EXPECT_TRUE(przebieg_.empty()) << ::testing::PrintToString(przebieg_);
        EXPECT_TRUE(services_.modal_windows.empty());
        ASSERT_EQ(services_.messages.size(), 1u) << p.komunikat;
        EXPECT_EQ(services_.messages[0].text, p.komunikat);
        EXPECT_EQ(p.pole->selectedText(), p.pole->text()) << p.komunikat;
        EXPECT_EQ(qv_.Sily[0], -7.0f);
        EXPECT_TRUE(buttons_given_back());
    }
    EXPECT_FALSE(folder_.exists("qvsys.siw"));
}

// Cancel in the buckling-length dialog: both buttons and the default pointer, no engine after
// Ferrad.
TEST_F(QV1Sprawdzenie, CancelInTheBucklingLengths) {
    ipe("IPE200");
    accept();
    kind(0);
    forces("-100");
    dialogi_.cancel("QV8A");
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(przebieg_, (Strings{"Ferrad", "QV8A"}));
    EXPECT_TRUE(buttons_given_back());
    EXPECT_FALSE(okno_->isHidden());
}

// The hole dialog refusing the section (Anulowano -1): the run ends after the force input, no
// engine after Ferrad, both buttons back.
TEST_F(QV1Sprawdzenie, HoleDialogRefusingTheSectionEndsTheRun) {
    ipe("IPE200");
    accept();
    kind(2);
    forces("300");
    dialogi_.cancel("GW3");
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(przebieg_, (Strings{"Ferrad", "GW3"}));
    EXPECT_TRUE(buttons_given_back());
    EXPECT_FALSE(okno_->isHidden());
}

// Cancel in the point-force dialog: no point force, the box unticked, "&Dalej..." disabled
// until the section is accepted again; no file of the forces written.
TEST_F(QV1Sprawdzenie, CancelInThePointForce) {
    ipe("IPE200");
    accept();
    kind(0);
    okno_->chkObcpx->setChecked(true);
    forces("0", "10");
    dialogi_.cancel("QV7");
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(przebieg_, (Strings{"Ferrad", "QV7"}));
    EXPECT_FALSE(okno_->chkObcpx->isChecked());
    EXPECT_EQ(qv_.Sila_na_srodnik, core::kNie);
    EXPECT_FALSE(okno_->cmdDalej->isEnabled());
    EXPECT_TRUE(okno_->cmdWlasciwosci->isEnabled());
    EXPECT_EQ(okno_->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(folder_.exists("qvsys.siw"));
}

// Short ribs a1 = 300 mm under a point force over Co = 150 mm: a1 >= 2 Co ends the run with the
// message; "&Dalej..." enabled, the default pointer.
TEST_F(QV1Sprawdzenie, ShortRibsTooFarApartForThePointForce) {
    ipe("IPE200");
    accept();
    kind(0);
    okno_->ChkZebrak->setCheckState(Qt::Checked);
    okno_->chkObcpx->setChecked(true);
    forces("0", "10");
    dialogi_.GW1(0, 300).QV7(50, false, 150);
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(przebieg_, (Strings{"GW1", "Ferrad", "QV7"}));
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].text,
              "Za duży rozstaw żeber dodatkowych w stosunku do obciążonego odcinka");
    EXPECT_EQ(services_.messages[0].caption, "UWAGA!");
    EXPECT_TRUE(buttons_given_back());
}

// No results window in the program yet (its stand-in message answered): QV1 stays, both buttons.
TEST_F(QV1Sprawdzenie, WithoutTheResultsWindowTheMainWindowStays) {
    services_.register_window("GZ4", nullptr);
    ipe("IPE200");
    accept();
    kind(1);
    forces("0", "0", "0", "0", "20");
    EXPECT_EQ(run(), Koniec::BrakOknaWynikow);
    EXPECT_EQ(services_.modeless_windows, Strings{"GZ4"});
    EXPECT_FALSE(okno_->isHidden());
    EXPECT_TRUE(buttons_given_back());
}

// A dialog the program does not have yet ends the run as its Cancel would: the engines never run
// on what the shared state happens to hold.
TEST_F(QV1Sprawdzenie, ADialogNotYetInTheProgramEndsTheRun) {
    ipe("IPE200");
    accept();
    kind(0);
    forces("-100");
    EXPECT_EQ(run(), Koniec::Przerwany);  // no QV8A registered
    EXPECT_EQ(przebieg_, (Strings{"Ferrad", "QV8A"}));
    EXPECT_TRUE(buttons_given_back());
}

// A set of a batch (run mode 2), the summary GZ42 registered: IPE 200, a section check under N -300
// kN and Mx 20 kNm.
class QV1SprawdzenieWPartii : public QV1Sprawdzenie {
protected:
    void ipe200_set_of_a_batch() {
        services_.register_window("GZ42", [] {});
        qv_.Tryb_pracy = 2;
        ipe("IPE200");
        accept();
        kind(1);
        forces("-300", "20");
    }
};

// Run mode 2 (a batch): no plastic reserve dialog, no bending question; the summary GZ42 shows.
TEST_F(QV1SprawdzenieWPartii, RunModeTwoEndsInTheSummary) {
    ipe200_set_of_a_batch();
    EXPECT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
    EXPECT_EQ(przebieg_, check_run_testing::kSprawdzeniePrzekroju);
    EXPECT_EQ(services_.modeless_windows, Strings{"GZ42"});
    EXPECT_EQ(qv_.Rezerwa_plast, 0);
}

// Run mode 2: a set whose engine cannot be started is refused as the batch refuses its later sets
// (run mode 0 gives the window back, BrakujacyPlik): the run ends in the summary with the set
// marked, for the batch to write its line "Dane nieakceptowalne" and go on. The next set that runs
// through is not marked.
TEST_F(QV1SprawdzenieWPartii, RunModeTwoHandsARefusedSetToTheBatch) {
    ipe200_set_of_a_batch();
    folder_.remove("Lumbra");
    EXPECT_EQ(run(), Koniec::Wyniki);
    EXPECT_EQ(engines(), (Strings{"Ferrad", "Lumbra"}));
    EXPECT_EQ(services_.modeless_windows, Strings{"GZ42"});
    EXPECT_EQ(qv_.Zestaw_odrzucony, 1);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("Lumbra"), std::string::npos) << services_.messages[0].text;
    EXPECT_TRUE(okno_->isHidden());

    std::filesystem::create_symlink(support::testing::build_program_folder() / "Lumbra",
                                    folder_.path() / "Lumbra");
    EXPECT_EQ(run(), Koniec::Wyniki);
    EXPECT_EQ(engines(), check_run_testing::kSprawdzeniePrzekroju);
    EXPECT_EQ(qv_.Zestaw_odrzucony, 0);
}

// A torsion-only run leaves Tylko_skrecanie for its report alone: the next run's report is a
// full one.
TEST_F(QV1Sprawdzenie, TorsionOnlyBelongsToItsOwnRun) {
    ipe("IPE200");
    accept();
    kind(1);
    forces("0", "0", "0", "0", "0", "2");
    ASSERT_EQ(run(), Koniec::Wyniki);
    EXPECT_EQ(qv_.Tylko_skrecanie, core::kTak);
    EXPECT_EQ(okno_->Label3->text(), "Skręcanie");
    forces("0", "0", "0", "0", "20", "2");
    ASSERT_EQ(run(), Koniec::Wyniki);
    EXPECT_EQ(qv_.Tylko_skrecanie, 0);
}

// ---- Failures that give the window back ----

// A program or a file the run needs is missing: a message naming it, both buttons and the default
// pointer, no engine after it.
struct BrakPliku {
    const char* nazwa;
    const char* usun;        // removed ...
    const char* po_silniku;  // ... after this engine ran ("" before the run)
    const char* w_komunikacie;
    Strings silniki;
};

class BrakujacyPlik : public QV1Sprawdzenie, public ::testing::WithParamInterface<BrakPliku> {};

TEST_P(BrakujacyPlik, GivesTheButtonsBack) {
    const BrakPliku& b = GetParam();
    ipe("IPE200");
    accept();
    kind(1);
    forces("-300", "20");
    dialogi_.GM0a();
    if (std::string(b.po_silniku).empty()) folder_.remove(b.usun);
    EXPECT_EQ(run([&](const std::string& silnik) {
                  if (silnik == b.po_silniku) folder_.remove(b.usun);
              }),
              Koniec::Przerwany);
    EXPECT_EQ(engines(), b.silniki);
    ASSERT_EQ(services_.messages.size(), 1u) << ::testing::PrintToString(services_.message_texts());
    EXPECT_NE(services_.messages[0].text.find(b.w_komunikacie), std::string::npos)
        << services_.messages[0].text;
    EXPECT_TRUE(buttons_given_back());
    EXPECT_FALSE(okno_->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Pliki, BrakujacyPlik,
    ::testing::Values(BrakPliku{"Lumbra", "Lumbra", "", "Lumbra", {"Ferrad", "Lumbra"}},
                      BrakPliku{"par", "qvsys.par", "Ferrad", "qvsys.par", {"Ferrad"}},
                      BrakPliku{"kla", "qvsys.kla", "Lumbra", "qvsys.kla", {"Ferrad", "Lumbra"}}),
    [](const ::testing::TestParamInfo<BrakPliku>& info) { return std::string(info.param.nazwa); });

// qvsys.siw cannot be written (a folder of that name): the force input's message names the file
// and the run ends there, never running an engine on the forces of an earlier run.
TEST_F(QV1Sprawdzenie, ForcesThatCannotBeWrittenEndTheRun) {
    ipe("IPE200");
    accept();
    kind(1);
    forces("-300", "20");
    std::filesystem::create_directory(folder_.path() / "qvsys.siw");
    EXPECT_EQ(run(), Koniec::Przerwany);
    EXPECT_EQ(engines(), Strings{"Ferrad"});
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("Siły: "), std::string::npos);
    EXPECT_NE(services_.messages[0].text.find("qvsys.siw"), std::string::npos) << services_.messages[0].text;
    EXPECT_TRUE(okno_->cmdWlasciwosci->isEnabled());
    EXPECT_EQ(okno_->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
