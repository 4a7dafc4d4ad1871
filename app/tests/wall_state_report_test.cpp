// The stability state of the walls on the sheet, in the whole program: a box of more than five walls
// checked in the limited supercritical state through the main window, "&Dalej...", the real state
// dialog answered "Nadkrytyczna ograniczona", the real engines and the report the results window
// shows: the state line says the state the engines computed and NRc is that state's.
#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <string>
#include <vector>

#include "app/dialogs/gm0a.h"
#include "app/dialogs/small_dialogs.h"
#include "app/report/gz4.h"
#include "app/tests/program_session.h"

namespace {

class StanScianekWRaporcie : public app_testing::ProgramFolder {
protected:
    StanScianekWRaporcie() { programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"}; }

    // The state dialog answered with option `opcja` (0 "Krytyczna", 1 "Nadkrytyczna ograniczona"), a
    // plastic reserve dialog with its proposal; the dialogs met are kept in their order.
    void answer_dialogs(int opcja) {
        QObject::disconnect(&klikacz_, nullptr, nullptr, nullptr);
        QObject::connect(&klikacz_, &QTimer::timeout, [this, opcja] {
            QWidget* okno = QApplication::activeModalWidget();
            if (auto* qv2 = dynamic_cast<dialogs::QV2*>(okno)) {
                dialogi_.push_back("QV2");
                qv2->Option1[static_cast<size_t>(opcja)]->setChecked(true);
                qv2->cmdOK->click();
            } else if (auto* gm0a = dynamic_cast<dialogs::GM0a*>(okno)) {
                dialogi_.push_back("GM0a");
                gm0a->cmdOK->click();
            }
        });
        klikacz_.start(10);
    }

    QTimer klikacz_;
    std::vector<std::string> dialogi_;
};

// Two UPN 200 back to back 600 mm apart under plates 751 x 6 mm (code 34, St3S), N = -1000 kN, a
// section check: the plates run 0.5 mm past the flange tips, a box of eight walls held at its webs.
// By hand (tests/wall_stability_chain_test.cpp): in the limited supercritical state psi 0.768, NRc =
// 0.768 * 154.49 * 21.5 = 2550.9 kN; in the critical state psi 0.316, NRc = 1049.6 kN. (The box was
// computed in the critical state whichever was chosen, while the sheet said the choice.)
TEST_F(StanScianekWRaporcie, ABoxOfEightWallsInTheStateChosen) {
    config_line(3, "1");  // no configuration window at the start
    kept_section("skcz", {"2", "34", "1", "9", "60", "75.1", "0.6"});
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    ASSERT_EQ(s->qv.Typ_przekroju, "skcz");
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(okno.cmdDalej->isEnabled());
    okno.CmbStal->setCurrentIndex(1);
    okno.Text1[6]->setText("-1000");
    okno.optPrz->setChecked(true);
    s->services.messages.clear();

    struct Sprawdzenie {
        int opcja;
        int tekst;  // the report text of the state line
        const char* NRc;
    };
    for (const Sprawdzenie& c :
         {Sprawdzenie{1, 81, "NRc = 2 550.9 kN"}, Sprawdzenie{0, 113, "NRc = 1 049.6 kN"}}) {
        SCOPED_TRACE(c.NRc);
        dialogi_.clear();
        answer_dialogs(c.opcja);
        okno.cmdDalej->click();
        klikacz_.stop();
        ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
        EXPECT_EQ(dialogi_, std::vector<std::string>{"QV2"});
        ASSERT_TRUE(s->okna.GZ4);
        ASSERT_TRUE(s->okna.GZ4->isVisible());
        const std::string& stan = s->qv.Teksty[static_cast<size_t>(c.tekst)];
        EXPECT_EQ(report_lines_with(*s, stan), std::vector<std::string>{stan});
        const std::string& inny = s->qv.Teksty[c.tekst == 81 ? 113 : 81];
        EXPECT_TRUE(report_lines_with(*s, inny).empty());
        EXPECT_EQ(report_lines_with(*s, "NRc ="), std::vector<std::string>{c.NRc});
        s->okna.GZ4->mnuPowrot->trigger();
        ASSERT_TRUE(okno.isVisible());
    }
}

}  // namespace
