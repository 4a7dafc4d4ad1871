/*
 * Checks ScriptedServices' queued answers and window logs. It also checks how the Qt
 * implementation answers a window name nobody registered and how it converts a toolkit file
 * filter. The Qt test handles real message boxes by arming a zero-delay timer before each call
 * that may show one. That timer fires inside the box's own event loop, stores the box's text and
 * accepts it, so the run needs no user.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include "ui/qt_services.h"
#include "ui/scripted_services.h"
#include "ui/tests/qt_app.h"

namespace {

TEST(ScriptedServices, RecordsMessagesAndAnswersFromQueueThenDefaultButton) {
    ui::ScriptedServices s;
    s.msg_answers.push_back(ui::vbNo);
    EXPECT_EQ(s.msg_box("Zapisać?", ui::vbYesNo + ui::vbQuestion, "UWAGA"), ui::vbNo);
    // Queue empty: Enter presses the default button, here the second one.
    EXPECT_EQ(s.msg_box("Dalej?", ui::vbYesNoCancel + ui::vbDefaultButton2), ui::vbNo);
    EXPECT_EQ(s.msg_box("Koniec"), ui::vbOK);
    ASSERT_EQ(s.messages.size(), 3u);
    EXPECT_EQ(s.messages[0].caption, "UWAGA");
    EXPECT_EQ(s.messages[2].caption, "Kastrel2007");
}

TEST(ScriptedServices, InputBoxCancelAndModalWindowHandler) {
    ui::ScriptedServices s;
    s.input_answers.push_back(std::nullopt);
    EXPECT_FALSE(s.input_box("Podaj nazwę zadania", "Kastrel 2007", "", 220, 300).has_value());
    int shown = 0;
    s.register_window("GL2A", [&] { ++shown; });
    s.show_modal("GL2A");
    s.show_modal("GM8");  // no handler: recorded, nothing runs
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.modal_windows, (std::vector<std::string>{"GL2A", "GM8"}));
    EXPECT_FALSE(s.save_file({}).has_value());
}

TEST(ScriptedServices, ModelessWindowsAreRecordedApartFromModalOnes) {
    ui::ScriptedServices s;
    int shown = 0;
    s.register_window("GZ3", [&] { ++shown; });
    s.show_modeless("GZ3");
    s.show_modeless("GZ4");  // no handler: recorded, nothing runs
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.modeless_windows, (std::vector<std::string>{"GZ3", "GZ4"}));
    EXPECT_TRUE(s.modal_windows.empty());
}

// A window nobody registered answers that it is not in this version yet, opened either way; a
// registered one is shown by its own function.
TEST(QtServices, WindowNotYetBuiltSaysSo) {
    ui::testing::application();
    ui::QtServices s;
    std::vector<std::string> said;
    // The timer's body runs only once an event loop is turning, and it finds the box through
    // activeModalWidget, reads its text and accepts it so the blocked call returns.
    const auto answer = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said.push_back(box->text().toStdString());
                box->accept();
            }
        });
    };
    // The timer is armed again before each call because a single-shot timer answers one box only.
    answer();
    s.show_modeless("GZ4");
    answer();
    s.show_modal("GW1");
    EXPECT_EQ(said, (std::vector<std::string>{"Okno GZ4 nie jest jeszcze dostępne w tej wersji programu.",
                                              "Okno GW1 nie jest jeszcze dostępne w tej wersji programu."}));
    int shown = 0;
    // After registration the window's own function runs, and no timer is armed here, so no box may
    // appear.
    s.register_window("GZ4", [&] { ++shown; });
    s.show_modeless("GZ4");
    EXPECT_EQ(shown, 1);
}

// Each label|pattern pair becomes "label (pattern)" joined by ";;": a label that already names its
// pattern is kept, and a bare label gets its pattern added.
TEST(QtServices, ToolkitFilterBecomesQtFilter) {
    EXPECT_EQ(ui::qt_filter_from_toolkit("Dokument (*.docx)|*.docx|Tekst|*.txt"),
              "Dokument (*.docx);;Tekst (*.txt)");
}

}  // namespace
