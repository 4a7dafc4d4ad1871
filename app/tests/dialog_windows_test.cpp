// The member-stability dialogs are the program's windows of their names: opened by name in a
// started program they come up modal over the main window, and close by their own buttons.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/tests/program_session.h"
#include "ui/qt/tests/qt_app.h"

namespace {

using app_testing::Sesja;

class DialogWindows : public app_testing::ProgramFolder {};

// Presses the named button of the modal dialog once the event loop shows it; its name recorded.
void press_when_shown(const char* button, std::string& shown) {
    ui::testing::when_idle([button, &shown] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        shown = dialog->objectName().toStdString();
        if (auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button))) b->click();
    });
}

TEST_F(DialogWindows, OpenedByNameInTheProgram) {
    run_mode(0);
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    struct Case {
        const char *name, *button;
    };
    for (const Case& c :
         {Case{"QV8A", "cmdCancel"}, Case{"QV2", "cmdOK"}, Case{"GN0", "cmdOK"}, Case{"GM8", "cmdCancel"}}) {
        SCOPED_TRACE(c.name);
        s->services.messages.clear();
        std::string shown;
        press_when_shown(c.button, shown);
        s->services.show_modal(c.name);
        EXPECT_EQ(shown, c.name);
        // Not the stand-in of a window that is not part of the program yet.
        EXPECT_TRUE(s->services.messages.empty());
    }
    EXPECT_EQ(s->qv.Anulowano, core::kTak);  // GM8's Cancel
}

// F1 in the dialogs of the check run, which keep no help context of their own, opens the help's
// contents; from a numeric box too (its key filter lets F1 through), and no beep. The wizard's
// first dialog and the end-moment dialog alike.
TEST_F(DialogWindows, F1OpensTheContents) {
    run_mode(0);
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    const int beeps = s->services.beeps;
    for (const char* name : {"QV8A", "QV9", "GL4"}) {
        SCOPED_TRACE(name);
        s->services.help_contexts.clear();
        ui::testing::when_idle([] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            QWidget* box = dialog->findChild<QLineEdit*>();
            QTest::keyClick(box ? box : dialog, Qt::Key_F1);
            dialog->close();  // its close box: the dialog's Cancel, or the run's
        });
        s->services.show_modal(name);
        EXPECT_EQ(s->services.help_contexts, std::vector<int>{0});
    }
    EXPECT_EQ(s->services.beeps, beeps);
}

}  // namespace
