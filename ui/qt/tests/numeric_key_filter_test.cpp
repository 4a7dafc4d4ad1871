/*
 * Checks the numeric key filter on line edits. Digits and number signs reach the box; other
 * characters and the listed keys are dropped with one beep each, counted by the scripted services.
 * Editing and navigation keys pass silently, and a callback can take the place of the services'
 * beep.
 */
#include "ui/qt/numeric_key_filter.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace {

class NumericKeyFilterTest : public ::testing::Test {
protected:
    // The filter goes on after all fields exist, so each test starts with an empty box and no
    // beeps.
    void SetUp() override { ui::NumericKeyFilter::install(&box, services); }
    QApplication& app = ui::testing::application();  // before any widget
    QLineEdit box;
    ui::ScriptedServices services;
};

TEST_F(NumericKeyFilterTest, NumericCharactersPassOthersBeep) {
    // Eleven characters go in and eight come out: the digits, comma, dot, minus and plus pass.
    QTest::keyClicks(&box, "12a,5.-+x 7");
    EXPECT_EQ(box.text(), "12,5.-+7");
    EXPECT_EQ(services.beeps, 3);  // "a", "x" and the blank
}

struct DroppedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class DroppedKeys : public NumericKeyFilterTest, public ::testing::WithParamInterface<DroppedKey> {};

TEST_P(DroppedKeys, BeepAndLeaveTheTextAlone) {
    // Each case starts from "12", so a dropped key that still edited the text, such as a paste,
    // would show as a changed text.
    box.setText("12");
    QTest::keyClick(&box, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(services.beeps, 1);
}

// The case name becomes the test name's suffix, so a failure reads as, for example,
// Cases/DroppedKeys.BeepAndLeaveTheTextAlone/CtrlV.
INSTANTIATE_TEST_SUITE_P(Cases, DroppedKeys,
                         ::testing::Values(DroppedKey{"Enter", Qt::Key_Return, Qt::NoModifier},
                                           DroppedKey{"Escape", Qt::Key_Escape, Qt::NoModifier},
                                           DroppedKey{"CtrlV", Qt::Key_V, Qt::ControlModifier},
                                           DroppedKey{"CtrlA", Qt::Key_A, Qt::ControlModifier},
                                           DroppedKey{"Letter", Qt::Key_E, Qt::NoModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumericKeyFilterTest, EditingAndNavigationKeysPass) {
    QTest::keyClicks(&box, "123");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "12");
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "2");
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClick(&box, Qt::Key_Shift);
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(NumericKeyFilterTest, CallbackBeepOnOtherBox) {
    QLineEdit other;
    int beeps = 0;
    ui::NumericKeyFilter::install(&other, [&] { ++beeps; });
    QTest::keyClicks(&other, "1q");
    EXPECT_EQ(other.text(), "1");
    EXPECT_EQ(beeps, 1);
}

}  // namespace
