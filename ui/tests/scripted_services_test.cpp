/*
 * Checks that ScriptedServices answers message and input boxes from queues the test fills, and
 * presses a box's default button when the queue is empty. It also checks that every message, input
 * title and window request is logged, whether or not a window function was registered.
 */
#include "ui/scripted_services.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedServices, RecordsMessagesAndAnswersFromQueueThenDefaultButton) {
    ui::ScriptedServices s;
    s.msg_answers.push_back(ui::vbNo);
    // The queued answer takes precedence over the box's buttons and is used up, so the next box
    // falls back to its default.
    EXPECT_EQ(s.msg_box("Zapisać?", ui::vbYesNo + ui::vbQuestion, "UWAGA"), ui::vbNo);
    // Queue empty: Enter presses the default button, here the second one.
    EXPECT_EQ(s.msg_box("Dalej?", ui::vbYesNoCancel + ui::vbDefaultButton2), ui::vbNo);
    // With only an OK button the default is OK, and the default caption is logged when none is
    // given.
    EXPECT_EQ(s.msg_box("Koniec"), ui::vbOK);
    ASSERT_EQ(s.messages.size(), 3u);
    EXPECT_EQ(s.messages[0].caption, "UWAGA");
    EXPECT_EQ(s.messages[2].caption, "Kastrel 2007");
}

TEST(ScriptedServices, InputBoxCancelAndModalWindowHandler) {
    ui::ScriptedServices s;
    s.input_answers.push_back(std::nullopt);
    // A queued nullopt is the answer Cancel gives.
    EXPECT_FALSE(s.input_box("Podaj nazwę zadania", "Kastrel 2007", "", 220, 300).has_value());
    EXPECT_EQ(s.input_titles, std::vector<std::string>{"Kastrel 2007"});
    int shown = 0;
    s.register_window("GL2A", [&] { ++shown; });
    EXPECT_TRUE(s.show_modal("GL2A"));
    // An unregistered name is still logged but answers false.
    EXPECT_FALSE(s.show_modal("GM8"));  // no handler: recorded, nothing runs
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.modal_windows, (std::vector<std::string>{"GL2A", "GM8"}));
    // A file dialog with nothing queued answers as cancelled.
    EXPECT_FALSE(s.save_file({}).has_value());
}

TEST(ScriptedServices, ModelessWindowsAreRecordedApartFromModalOnes) {
    ui::ScriptedServices s;
    int shown = 0;
    s.register_window("GZ3", [&] { ++shown; });
    EXPECT_TRUE(s.show_modeless("GZ3"));
    EXPECT_FALSE(s.show_modeless("GZ4"));  // no handler: recorded, nothing runs
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.modeless_windows, (std::vector<std::string>{"GZ3", "GZ4"}));
    EXPECT_TRUE(s.modal_windows.empty());
}

}  // namespace
