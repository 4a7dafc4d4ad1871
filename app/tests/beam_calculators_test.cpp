// The beam calculators reached from the main window's "&Mini Statyka" menu in the whole program:
// the windows registered by name open modal over the calculator's state, which outlives them.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/beam_multi/windows/belkac_dane.h"
#include "app/beam_single/windows/belka_dane.h"
#include "app/tests/program_session.h"

namespace {

using app_testing::Sesja;

class MiniStatyka : public app_testing::ProgramFolder {
protected:
    // Runs `w_oknie` in the modal window that the next event loop shows.
    template <class Okno>
    static void w_oknie_modalnym(std::function<void(Okno&)> w_oknie) {
        QTimer::singleShot(0, [w_oknie] {
            auto* okno = qobject_cast<Okno*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            w_oknie(*okno);
        });
    }
};

TEST_F(MiniStatyka, TheSingleSpanDataWindowOpensFromTheMainWindowAndKeepsItsSupports) {
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    w_oknie_modalnym<beam_single::Belka_dane>([](beam_single::Belka_dane& okno) {
        okno.cmdLewaP->click();
        okno.Text1->setText(QStringLiteral("4 500"));
        okno.Text1_LostFocus();
        okno.cmdExit->click();
    });
    s->okna.QV1->menu_item(QStringLiteral("mnuBelka1"))->trigger();
    EXPECT_EQ(s->services.modal_windows, std::vector<std::string>{"Belka_dane"});
    EXPECT_EQ(file_bytes("Belka.cfg"), "1\r\n0\r\n4500\r\n0\r\n");
    EXPECT_EQ(s->okna.belka.dane.Podpora_lewa, 1);
}

// The continuous beam's window from its menu: its exit writes the node table, the right end now
// fixed (kind 1) at 6 m.
TEST_F(MiniStatyka, TheContinuousBeamDataWindowOpensFromTheMainWindow) {
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    w_oknie_modalnym<beam_multi::Belkac_dane>([](beam_multi::Belkac_dane& okno) {
        okno.cmdPrawaP->click();
        okno.cmdExit->click();
    });
    s->okna.QV1->menu_item(QStringLiteral("mnuBelkaW"))->trigger();
    EXPECT_EQ(s->services.modal_windows, std::vector<std::string>{"Belkac_dane"});
    const std::string cfg = file_bytes("Belkac.cfg");
    EXPECT_NE(cfg.find("\r\n 1            6.000\r\n"), std::string::npos) << cfg;
    EXPECT_EQ(s->okna.belkac.belka.wezly.Koniec_prawy(), beam_multi::kUtwierdzenie);
}

}  // namespace
