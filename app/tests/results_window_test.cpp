// The results window as the check run opens it by name, with the main window hidden: a report that
// builds shows the window; one that cannot be built shows why and gives the main window back.
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <set>

#include "app/core/engine_results.h"
#include "app/core/engine_run.h"
#include "app/core/exchange_files.h"
#include "app/tests/program_session.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;

// The buckling engine's file: factor and length about x (line 9), y (18), torsion (19), the
// buckling factors (20).
const std::string kBucklingFile =
    std::string(8, '\n') + "1.0 3000\n" + std::string(8, '\n') + "1.0 3000\n1.0 3000\n0.9 0.5 0.7\n0.4 0.8\n";

class OknoWynikow : public app_testing::EngineProgramFolder {
protected:
    OknoWynikow() { programy_ = {"Ferrad"}; }

    // The kept IPE 200 with its properties computed, checked as a member under N = -100 kN, as the
    // check run leaves it just before the results window: QV1 hidden, its buttons disabled.
    std::unique_ptr<app_testing::Sesja> checked_member() {
        auto s = start_session();
        EXPECT_TRUE(s->uruchomiony);
        core::QV11& qv = s->qv;
        EXPECT_EQ(core::Zapisz_web(qv, s->ctx), std::nullopt);
        EXPECT_TRUE(core::Uruchom_silnik("Ferrad", s->ctx));
        EXPECT_EQ(core::Czytaj_par(qv, s->ctx), std::nullopt);
        qv.Nazwa_profilu = "IPE200";  // as the acceptance of the section leaves it
        qv.Sily[0] = -100;
        qv.Rodzaj_sprawdzenia = 0;
        qv.Nr_mi = {1, 1};
        write_member_results();
        section::QV1& qv1 = *s->okna.QV1;
        qv1.cmdDalej->setEnabled(false);
        qv1.cmdWlasciwosci->setEnabled(false);
        qv1.hide();
        s->services.messages.clear();
        return s;
    }
};

// Without qvsys.slu the report of a compressed member cannot be built: no results window, the
// message names the file, the main window is back with both buttons.
TEST_F(OknoWynikow, MissingBucklingFileGivesTheMainWindowBack) {
    auto s = checked_member();
    s->services.show_modeless("GZ4");
    EXPECT_EQ(s->okna.GZ4, nullptr);
    ASSERT_EQ(s->services.messages.size(), 1u);
    EXPECT_NE(s->services.messages[0].text.find("qvsys.slu"), std::string::npos)
        << s->services.messages[0].text;
    section::QV1& qv1 = *s->okna.QV1;
    EXPECT_TRUE(qv1.isVisible());
    EXPECT_TRUE(qv1.cmdDalej->isEnabled());
    EXPECT_TRUE(qv1.cmdWlasciwosci->isEnabled());
}

// With the engine's buckling file the window shows, the main window stays hidden, and the model
// the program keeps holds the report.
TEST_F(OknoWynikow, ReportThatBuildsShowsTheWindow) {
    auto s = checked_member();
    write_file("qvsys.slu", kBucklingFile);
    s->services.show_modeless("GZ4");
    EXPECT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_NE(s->okna.GZ4, nullptr);
    EXPECT_TRUE(s->okna.GZ4->isVisible());
    EXPECT_FALSE(s->okna.QV1->isVisible());
    EXPECT_EQ(s->okna.model_raportu.wiersz(1), "IPE200");
    screenshot(*s->okna.GZ4, "gz4_ipe200.png");
}

// "P&owrót": the main window comes back with its profile list disabled; the task name is forgotten
// and the next check counts as a first force set.
TEST_F(OknoWynikow, BackToTheMainWindow) {
    auto s = checked_member();
    write_file("qvsys.slu", kBucklingFile);
    s->services.show_modeless("GZ4");
    ASSERT_NE(s->okna.GZ4, nullptr);
    s->qv.Nazwa_zadania = "Hala A";
    s->qv.Pierwszy_zestaw = 0;
    s->okna.QV1->cmbProfil->setEnabled(true);
    s->okna.GZ4->mnuPowrot->trigger();
    EXPECT_FALSE(s->okna.GZ4->isVisible());
    EXPECT_TRUE(s->okna.QV1->isVisible());
    EXPECT_FALSE(s->okna.QV1->cmbProfil->isEnabled());
    EXPECT_EQ(s->qv.Nazwa_zadania, "");
    EXPECT_EQ(s->qv.Pierwszy_zestaw, 1);
    // The model stays for printing and the exports.
    EXPECT_EQ(s->okna.model_raportu.wiersz(1), "IPE200");
}

// Each menu of the results window, the menu bar and each of its menus, gives every item its own
// Alt letter: "&Plik" Alt+P, "P&owrót" Alt+O.
TEST_F(OknoWynikow, EveryMenuLetterOnce) {
    auto s = checked_member();
    write_file("qvsys.slu", kBucklingFile);
    s->services.show_modeless("GZ4");
    ASSERT_NE(s->okna.GZ4, nullptr);
    std::vector<QWidget*> menus = {s->okna.GZ4->menuBar()};
    for (QMenu* m : s->okna.GZ4->findChildren<QMenu*>()) menus.push_back(m);
    ASSERT_GE(menus.size(), 3u);
    for (QWidget* menu : menus) {
        std::set<QString> litery;
        for (QAction* a : menu->actions()) {
            const QString litera = QKeySequence::mnemonic(a->text()).toString().toUpper();
            if (litera.isEmpty()) continue;
            EXPECT_TRUE(litery.insert(litera).second)
                << a->text().toStdString() << " repeats " << litera.toStdString();
        }
    }
    EXPECT_EQ(QKeySequence::mnemonic(s->okna.GZ4->mnuPowrot->text()), QKeySequence(Qt::ALT | Qt::Key_O));
}

// Alt+P, Esc, Alt+P opens and closes "&Plik" and leaves the report; Alt+O goes back to the main
// window.
TEST_F(OknoWynikow, AltPOpensTheFileMenuAltOGoesBack) {
    auto s = checked_member();
    write_file("qvsys.slu", kBucklingFile);
    s->services.show_modeless("GZ4");
    ASSERT_NE(s->okna.GZ4, nullptr);
    report::GZ4& okno = *s->okna.GZ4;
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    for (int n = 0; n < 2; ++n) {
        QTest::keyClick(&okno, Qt::Key_P, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << n;
        EXPECT_EQ(menu->objectName(), "mnuPlik");
        QTest::keyClick(menu, Qt::Key_Escape);
        if (QWidget* w = QApplication::activePopupWidget()) QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(okno.isVisible()) << n;
        EXPECT_FALSE(s->okna.QV1->isVisible()) << n;
    }
    QTest::keyClick(&okno, Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(s->okna.QV1->isVisible());
}

// "&Koniec" and "&Zakończ" end the program as the main window does: run mode 0 for the next
// hand-over, the configuration written.
TEST_F(OknoWynikow, EndFromTheResultsWindow) {
    for (const char* pozycja : {"mnuKoniec", "mnuKoniec2"}) {
        run_mode(1);
        auto s = checked_member();
        write_file("qvsys.slu", kBucklingFile);
        s->services.show_modeless("GZ4");
        ASSERT_NE(s->okna.GZ4, nullptr);
        QSignalSpy koniec_programu(s->okna.QV1.get(), &section::QV1::koniec_programu);
        s->okna.GZ4->menu_item(QString::fromLatin1(pozycja))->trigger();
        EXPECT_EQ(koniec_programu.count(), 1) << pozycja;
        EXPECT_FALSE(s->okna.GZ4->isVisible());
        EXPECT_EQ(file_bytes("Kastrel.MS0"), "0\r\n");
        EXPECT_EQ(file_lines("qvsys.cfg").size(), 59u);
    }
}

}  // namespace
