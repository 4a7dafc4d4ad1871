// The beam calculators reached from the main window's "&Mini Statyka" menu in the whole program:
// the windows registered by name open modal over the calculator's state, which outlives them.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/beam_multi/belkac_cfg.h"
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

// The report's case from the menu "Belka wieloprzęsłowa": an 8 m beam with supports at 2.5 and 5.0 m
// kept in Belkac.cfg. With an empty line inserted it opens as that beam without a word; with its
// last line doubled it opens with the default beam and says so, and the exit keeps the user's file
// as Belkac.cfg.bak before writing the table shown.
TEST_F(MiniStatyka, TheContinuousBeamOfADamagedBelkacCfgIsNamedAndKept) {
    config_line(3, "1");
    const std::string belka =
        " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n 4            2.500\r\n"
        " 4            5.000\r\n 0            8.000\r\n";
    write_file("Belkac.cfg", " 0            0.000\r\n\r\n" + belka.substr(21));
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    QString dlugosc;
    w_oknie_modalnym<beam_multi::Belkac_dane>([&dlugosc](beam_multi::Belkac_dane& okno) {
        dlugosc = okno.Text1->text();
        okno.cmdExit->click();
    });
    s->okna.QV1->menu_item(QStringLiteral("mnuBelkaW"))->trigger();
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_EQ(dlugosc, QStringLiteral("8 000"));
    EXPECT_EQ(file_bytes("Belkac.cfg"), belka);

    const std::string podwojona = belka + " 0            8.000\r\n";
    write_file("Belkac.cfg", podwojona);
    w_oknie_modalnym<beam_multi::Belkac_dane>([&dlugosc](beam_multi::Belkac_dane& okno) {
        dlugosc = okno.Text1->text();
        okno.cmdExit->click();
    });
    s->okna.QV1->menu_item(QStringLiteral("mnuBelkaW"))->trigger();
    ASSERT_EQ(s->services.messages.size(), 1u);
    EXPECT_NE(s->services.messages[0].text.find("Belkac.cfg.bak"), std::string::npos);
    EXPECT_EQ(dlugosc, QStringLiteral("6 000"));
    EXPECT_EQ(file_bytes("Belkac.cfg.bak"), podwojona);
    EXPECT_EQ(file_bytes("Belkac.cfg"), beam_multi::Belkac_cfg(beam_multi::domyslna_tablica()));
}

}  // namespace
