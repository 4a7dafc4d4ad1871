// Holes typed with decimals through the whole program, as a user meets them: the main window's
// check of a section weakened by holes, the real hole dialogs GW3 and GW4 answered through their
// boxes, the hole table qvsys.pos the net-section engine reads, its ratio and the sheet.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <map>

#include "app/dialogs/net_section_windows.h"
#include "app/tests/program_session.h"
#include "exchange/net_section_file.h"

namespace {

using app_testing::Sesja;

class OtworyWpisane : public app_testing::ProgramFolder {
protected:
    OtworyWpisane() { programy_ = {"Ferrad", "Tessin"}; }

    // GW3's pass started, each wall's GW4 answered with a rectangular row of `sumy` (by wall,
    // none: 0), what GW4 proposed kept, and GW3 closed by its OK once the pass is done. A click
    // that opens a modal window is queued, so that the timer is free to answer that window.
    void answer_holes(std::map<int, const char*> sumy) {
        QObject::connect(&klikacz_, &QTimer::timeout, [this, sumy] {
            QWidget* okno = QApplication::activeModalWidget();
            if (auto* gw4 = dynamic_cast<dialogs::GW4*>(okno)) {
                const int sciana = std::stoi(gw4->Label1->text().mid(11).toStdString());
                proponowane_[sciana] = gw4->Text1->text().toStdString();
                gw4->Command1[0]->click();
                const auto suma = sumy.find(sciana);
                gw4->Text1->setText(QString::fromUtf8(suma == sumy.end() ? "0" : suma->second));
                gw4->cmdOK->click();
            } else if (auto* gw3 = dynamic_cast<dialogs::GW3*>(okno)) {
                if (gw3->cmdPoczatek->isVisible()) {
                    QMetaObject::invokeMethod(gw3->cmdPoczatek, "click", Qt::QueuedConnection);
                    return;
                }
                for (int i = 0; i < 5; ++i)
                    podsumowanie_.push_back(gw3->Label4[static_cast<std::size_t>(i)]->text().toStdString());
                gw3->cmdOK->click();
            }
        });
        klikacz_.start(10);
    }

    QTimer klikacz_;
    std::map<int, std::string> proponowane_;  // what GW4's sum box held when it opened, by wall
    std::vector<std::string> podsumowanie_;   // GW3's summary of the five walls
};

// IPE 200 of St3S (DIPE.WAL: h 200, bf 100, tw 5.6, tf 8.5, r 12 mm) in tension, N = 413 kN, one
// open hole of 17.5 mm in each flange outstand (walls 1, 2, 4 and 5), none in the web. Made whole
// by the dialog, the holes were 18 mm and the ratio 0.748; by hand, with the holes as typed:
//   outstands (100 - 5.6 - 2 * 12) / 2 = 35.2 mm by 8.5 mm, web 159 mm by 5.6 mm, the rest of A
//   (28.484 cm2) shared: dA = 1.5224 cm2 per wall;
//   outstand: An = 0.85 (35.2 - 17.5) / 10 + 1.5224 = 3.0269, Aef = 0.8 An 375 / 235 = 3.8641 cm2
//   (below Ag = 4.5144); web: Aef = Ag = 10.4264 cm2;
//   pure tension: 10 N / (sum Aef fd) = 4130 / (25.8830 * 215) = 0.7422, which the file carries
//   with three decimals (within 0.0006: half its last place and the hand value's rounding) and the
//   sheet shows as 0.742.
//   With 18 mm: An = 2.9844, Aef = 3.8099, ratio 4130 / (25.6659 * 215) = 0.7484 (0.748).
TEST_F(OtworyWpisane, AHoleOf17AndAHalfMillimetresIsCheckedAsTyped) {
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    rolled_profile_of_St3S(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuDwutipe"}, "IPE200");
    okno.Text1[6]->setText("413");
    okno.optOslot->setChecked(true);
    s->services.messages.clear();

    answer_holes({{1, "17.5"}, {2, "17.5"}, {4, "17.5"}, {5, "17.5"}});
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(s->okna.GZ4);

    // The same GW4 serves the pass: each wall opens with what the wall before was given.
    EXPECT_EQ(proponowane_,
              (std::map<int, std::string>{{1, "0"}, {2, "17.5"}, {3, "17.5"}, {4, "0"}, {5, "17.5"}}));
    ASSERT_EQ(podsumowanie_.size(), 5u);
    for (std::size_t i : {0u, 1u, 3u, 4u}) EXPECT_EQ(podsumowanie_[i], "Suma średnic = 17.5 mm, niewypełn.");

    const std::vector<std::string> pos = file_lines("qvsys.pos");
    ASSERT_EQ(pos.size(), 16u);
    EXPECT_EQ(pos[1], "0   17.5   0   0");
    EXPECT_EQ(pos[3], "0   0   0   0");
    EXPECT_EQ(pos[5], "0   17.5   0   0");
    const auto wynik = exchange::read_net_section_file(file_bytes("qvsys.pos")).ratio;
    ASSERT_TRUE(wynik);
    EXPECT_NEAR(wynik->value, 0.7422, 0.0006);

    // The sheet: the holes as the engine took them, and its ratio.
    const auto& T = s->qv.Teksty;
    EXPECT_EQ(report_lines_with(*s, T[98] + "D = 17.5 mm").size(), 4u);
    EXPECT_EQ(report_lines_with(*s, T[98] + "D = 0 mm").size(), 1u);
    const std::string etykieta = T[105].substr(0, T[105].find_last_not_of(' ') + 1) + ": ";
    const std::vector<std::string> iloraz = report_lines_with(*s, etykieta);
    ASSERT_EQ(iloraz.size(), 1u);
    EXPECT_EQ(iloraz[0], etykieta + "0.742");  // as the file carries it: the hand value's third decimal
}

}  // namespace
