// A member handed over alone by the frame program (run mode 1), checked from the main window: the
// forces handed over in the boxes the window hides for the member's section are checked or refused
// by the engines, as every set of the automatic mode is, never left out without a word (a tee's My
// and Vx, an angle's bending: the check ran as if the frame program had given none; a tee's My in
// the member check's (58)).
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/report/gz4.h"
#include "app/tests/program_session.h"
#include "exchange/resistance_file.h"

namespace {

using app_testing::Sesja;

class ElementPrzekazany : public app_testing::ProgramFolder {
protected:
    ElementPrzekazany() { programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"}; }
};

struct Przekazany {
    const char* nazwa;
    const char* przekroj;             // the record's section, as Kastrel.MS1 gives it
    const char* zestaw;               // N, Mx, My, Vx, Vy, Ms, P
    std::vector<std::size_t> ukryte;  // the force boxes the main window hides (Text1 6 N .. 10 Vy)
    std::vector<std::string> komunikaty;
    std::vector<std::string> siw;  // qvsys.siw lines 1 to 5 (N, Mx, Vy, My, Vx) once the check ran
    double wytezenie;              // (55) by hand, where the check runs to its results
    // The forces block of the sheet: every force the engines took, each line as it ends.
    std::vector<std::string> sily_arkusza;
};

const Przekazany kPrzekazane[] = {
    // The tee cut from IPE 300 (TIPE.WAL record 11), St3S, fd 215 MPa, a section check under N 100,
    // Mx 5, My 2, Vx 100, Vy 20: its flange carries My and Vx. By hand (the same set in the
    // automatic mode, app/tests/automatic_mode_window_test.cpp): (55) = 0.8669.
    {"TeeTakesItsMyAndVx",
     "1,3,3,11",
     "100,5,2,100,20,0,0",
     {8, 9},
     {},
     {"100.0", "5.0", "20.0", "2.0", "100.0"},
     0.8669,
     {"Mx=5.0 kNm", "My=2.0 kNm", "Ms=0.0 kNm", "Vx=100.0 kN", "Vy=20.0 kN"}},
    // L 100 x 100 x 10 (Krow.WAL record 19), N 100, Mx 2, My 1: the class engine refuses an
    // angle's bending, which the program does not check; the check ran under N alone and read
    // 0.243 with both moments left out.
    {"AngleBendingRefused",
     "1,4,1,19",
     "100,2,1,0,0,0,0",
     {7, 8, 9, 10},
     {" ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!"},
     {},
     0,
     {}},
};

class PrzekazaneSily : public ElementPrzekazany, public ::testing::WithParamInterface<Przekazany> {};

TEST_P(PrzekazaneSily, HiddenBoxesKeepTheForcesHandedOver) {
    const Przekazany& p = GetParam();
    config_line(3, "1");  // no configuration window at the start
    run_mode(1);
    write_file("Kastrel.MS1", std::string("E\r\n") + p.przekroj + ",-777\r\nHala\r\n" +
                                  "3000,1,3000,4,3000,0.7,-888\r\n1\r\n" + p.zestaw + "\r\n-111\r\n");
    auto s = start_session(support::Locale::point());
    ASSERT_TRUE(s->uruchomiony);
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    section::QV1& okno = *s->okna.QV1;
    for (std::size_t pole = 6; pole <= 10; ++pole) {
        const bool ukryte = std::find(p.ukryte.begin(), p.ukryte.end(), pole) != p.ukryte.end();
        EXPECT_EQ(okno.Text1[pole]->isVisibleTo(&okno), !ukryte) << pole;
    }
    // The section accepted as the user accepts it, then a section check.
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(okno.cmdDalej->isEnabled());
    okno.optPrz->setChecked(true);
    // Every dialog of the run (the plastic reserve, the stability state) answered by its OK.
    QTimer klikacz;
    QObject::connect(&klikacz, &QTimer::timeout, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))) ok->click();
    });
    klikacz.start(10);
    okno.cmdDalej->click();
    klikacz.stop();
    EXPECT_EQ(s->services.message_texts(), p.komunikaty);
    if (!p.komunikaty.empty()) {
        EXPECT_FALSE(s->okna.GZ4);
        return;
    }
    ASSERT_TRUE(s->okna.GZ4);
    const std::vector<std::string> siw = file_lines("qvsys.siw");
    ASSERT_GE(siw.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(siw.begin(), siw.begin() + 5), p.siw);
    const exchange::ResistanceFile npr = exchange::read_resistance_file(file_bytes("qvsys.npr"));
    EXPECT_NEAR(npr.utilisation.value, p.wytezenie, 0.0006);
    // The sheet lists what was checked: the tee's My and Vx too (it listed N, Mx, Ms and Vy, while
    // its (55) took My and it printed (56) in direction X), on the screen and in the .wyn file.
    s->services.input_answers.push_back("Hala");
    s->services.file_answers.push_back((folder_.path() / "wyniki.wyn").string());
    s->okna.GZ4->mnuZapisztxt->trigger();
    const std::vector<std::string> wyn = file_lines("wyniki.wyn");
    const report::GraniceBlokow& g = s->okna.model_raportu.granice;
    const std::vector<std::string> blok = s->okna.model_raportu.wiersze(g.Sily_od, g.Sily_do);
    for (const std::string& sila : p.sily_arkusza) {
        const auto konczy = [&](const std::string& l) { return l.ends_with(sila); };
        EXPECT_EQ(std::count_if(blok.begin(), blok.end(), konczy), 1)
            << sila << ::testing::PrintToString(blok);
        EXPECT_EQ(std::count_if(wyn.begin(), wyn.end(), konczy), 1) << sila << ::testing::PrintToString(wyn);
    }
    EXPECT_EQ(report_lines_with(*s, s->qv.Teksty[51] + "X: ").size(), 1u);
    // The class of each wall in shear the engines took: the tee's flange under Vx (bf / tf = 150 /
    // 10.7 = 14.0 < 50 eps, no buckling in shear) beside its stem under Vy.
    const auto scinajace = std::count_if(p.sily_arkusza.begin(), p.sily_arkusza.end(),
                                         [](const std::string& l) { return l.starts_with("V"); });
    EXPECT_EQ(report_lines_with(*s, s->qv.Teksty[75] + "V").size(), static_cast<std::size_t>(scinajace))
        << ::testing::PrintToString(report_lines_with(*s, "ścinaniu"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrzekazaneSily, ::testing::ValuesIn(kPrzekazane),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// A record whose value no member has is refused at the start naming the record and the value, the
// program left in run mode 0: a force past a double as one past a single (Mx 1e400 was read as 0,
// the member checked under N alone: 0.037), a record number that names no row of the catalogue
// (11.5 was taken as row 11; -5, 0 and 99999 were refused later naming TIPE.WAL or qvsys.WEB).
TEST_F(ElementPrzekazany, ValuesNoMemberHasAreRefusedNamingTheRecord) {
    struct Case {
        const char* przekroj;
        const char* zestaw;
        std::string powod;  // after "Element nr 1" and its name
    };
    const Case cases[] = {
        {"1,3,3,11", "100,1e400,0,0,0,0,0", ": Zestaw sił 1: siła Mx \"1e400\" jest poza zakresem."},
        {"1,3,3,11", "100,1e40,0,0,0,0,0", ": Zestaw sił 1: siła Mx \"1e40\" jest poza zakresem."},
        {"1,3,3,11", "100,0,0,0,0,-1e400,0", ": Zestaw sił 1: siła Ms \"-1e400\" jest poza zakresem."},
        {"1,3,3,11.5", "100,0,0,0,0,0,0",
         " (E): Numer profilu 11.5 (wartość 4 przekroju) nie jest numerem wiersza katalogu (liczbą całkowitą "
         "od 1)."},
        {"1,3,3,-5", "100,0,0,0,0,0,0",
         " (E): Numer profilu -5 (wartość 4 przekroju) nie jest numerem wiersza katalogu (liczbą całkowitą "
         "od 1)."},
        {"1,3,3,0", "100,0,0,0,0,0,0",
         " (E): Numer profilu 0 (wartość 4 przekroju) nie jest numerem wiersza katalogu (liczbą całkowitą "
         "od 1)."},
        {"1,3,3,99999", "100,0,0,0,0,0,0",
         " (E): Numer profilu 99 999 (wartość 4 przekroju) nie wskazuje wiersza katalogu TIPE.WAL."},
    };
    config_line(3, "1");  // no configuration window at the start
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.przekroj) + " " + c.zestaw);
        run_mode(1);
        write_file("Kastrel.MS1", std::string("E\r\n") + c.przekroj + ",-777\r\nHala\r\n" +
                                      "3000,1,3000,4,3000,0.7,-888\r\n1\r\n" + c.zestaw + "\r\n-111\r\n");
        auto s = start_session(support::Locale::point());
        ASSERT_TRUE(s->uruchomiony);
        EXPECT_EQ(s->services.message_texts(),
                  std::vector<std::string>{"Błąd czytania pliku .MS1\r\nElement nr 1" + c.powod +
                                           "\r\nElement nie został wczytany."});
        EXPECT_EQ(s->qv.Tryb_pracy, 0);
    }
    // Row 11 of TIPE.WAL, the tee cut from IPE 300, is taken.
    run_mode(1);
    write_file("Kastrel.MS1",
               "E\r\n1,3,3,11,-777\r\nHala\r\n3000,1,3000,4,3000,0.7,-888\r\n1\r\n"
               "100,0,0,0,0,0,0\r\n-111\r\n");
    auto s = start_session(support::Locale::point());
    EXPECT_TRUE(s->services.messages.empty()) << s->services.message_texts().front();
    EXPECT_EQ(s->qv.Tryb_pracy, 1);
    EXPECT_EQ(s->qv.Typ_przekroju, "tipe");
}

// The same tee as a member: N -200 and My 2.5 handed over (My in a box the window hides), "Elementu",
// the buckling lengths 3 000 mm with mu 1 as the record proposes them and "Interakcja ściskania ze
// zginaniem" about y proposing M = 2.5 kNm, each accepted by its OK. (58) about y takes My as the
// uniform moment: 200 / (0.576 * 487.08) + 2.5 / 8.654 + Delta 0.081 = 1.083 by hand (the chain's
// own test, tests/member_moment_chain_test.cpp, works it out), about x 0.865; the equivalent
// moment about y 2.5 kNm. (Before: y 0.713 and x 0.576 with My as with none, the equivalent moment
// about y 0.0 kNm.)
class ElementPrzekazanyDoSprawdzenia : public app_testing::ProgramFolder {
protected:
    ElementPrzekazanyDoSprawdzenia() {
        programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex", "Sendal", "Zelmor"};
    }
};

TEST_F(ElementPrzekazanyDoSprawdzenia, TeesMyEntersTheMemberCheck) {
    config_line(3, "1");  // no configuration window at the start
    run_mode(1);
    write_file("Kastrel.MS1",
               "E\r\n1,3,3,11,-777\r\nHala\r\n3000,1,3000,1,3000,0.7,-888\r\n1\r\n"
               "-200,0,2.5,0,0,0,0\r\n-111\r\n");
    auto s = start_session(support::Locale::point());
    ASSERT_TRUE(s->uruchomiony);
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    section::QV1& okno = *s->okna.QV1;
    EXPECT_FALSE(okno.Text1[8]->isVisibleTo(&okno));  // My
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(okno.cmdDalej->isEnabled());
    okno.optEle->setChecked(true);
    std::vector<std::string> okna;
    QTimer klikacz;
    QObject::connect(&klikacz, &QTimer::timeout, [&okna] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
            okna.push_back(dialog->objectName().toStdString());
            ok->click();
        }
    });
    klikacz.start(10);
    okno.cmdDalej->click();
    klikacz.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(s->okna.GZ4) << ::testing::PrintToString(okna);
    const std::vector<std::string> siw = file_lines("qvsys.siw");
    ASSERT_GE(siw.size(), 5u);
    EXPECT_EQ(siw[3], "2.5");
    const std::vector<std::string> wyniki = file_lines("qvsys.int");
    ASSERT_GE(wyniki.size(), 13u) << ::testing::PrintToString(okna);
    EXPECT_EQ(wyniki[3], "3");  // the middle moment about y, as the dialog proposed it
    EXPECT_EQ(wyniki[5], "2.5");
    EXPECT_EQ(wyniki[8], "0.865  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
    EXPECT_EQ(wyniki[9], "1.083  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
    EXPECT_EQ(wyniki[12], "2.500  Moment zastepczy wg (58) [kNm] - os y");
    // The sheet shows the failing check and the moment it took.
    EXPECT_EQ(report_lines_with(*s, "wg (58), oś Y"),
              std::vector<std::string>{
                  "Ściskanie ze zginaniem wg (58), oś Y: 1.08   - warunek nośności niespełniony!"});
    EXPECT_EQ(report_lines_with(*s, "Moment zastępczy wg (58)"),
              std::vector<std::string>{"      Moment zastępczy wg (58) = 2.5 kNm"});
}

}  // namespace
