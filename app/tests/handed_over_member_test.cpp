// A member handed over alone by the frame program (run mode 1), checked from the main window: the
// forces handed over in the boxes the window hides for the member's section are checked or refused
// by the engines, as every set of the automatic mode is, never left out without a word (a tee's My
// and Vx, an angle's bending: the check ran as if the frame program had given none).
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
}

INSTANTIATE_TEST_SUITE_P(Cases, PrzekazaneSily, ::testing::ValuesIn(kPrzekazane),
                         [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
