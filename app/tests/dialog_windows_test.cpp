// The member-stability dialogs are the program's windows of their names: opened by name in a
// started program they come up modal over the main window, and close by their own buttons.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "app/tests/program_session.h"

namespace {

using app_testing::Sesja;

class DialogWindows : public app_testing::ProgramFolder {};

// Presses the named button of the modal dialog once the event loop shows it; its name recorded.
void press_when_shown(const char* button, std::string& shown) {
    QTimer::singleShot(0, [button, &shown] {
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

}  // namespace
