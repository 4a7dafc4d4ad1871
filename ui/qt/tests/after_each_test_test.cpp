// What a test leaves in the one application of its process, checked after each test: an open
// window (support/testing/after_each_test.h) and a step left waiting for the event loop
// (ui/qt/tests/qt_app.h). Driven here by hand.
#include "support/testing/after_each_test.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

#include "ui/qt/tests/qt_app.h"

namespace {

TEST(OpenWindowsCheck, FailsTheTestThatLeftAWindowOpenNamingItAndHidesIt) {
    ui::testing::application();
    QWidget left;
    left.setObjectName(QStringLiteral("GL3"));
    left.setWindowTitle(QStringLiteral("Belka"));
    left.show();
    QDialog also;
    also.show();
    QWidget never_shown;
    support::testing::OpenWindowsCheck check;
    const auto& test = *::testing::UnitTest::GetInstance()->current_test_info();
    EXPECT_NONFATAL_FAILURE(check.OnTestEnd(test), "QWidget GL3 \"Belka\"");
    EXPECT_FALSE(left.isVisible());
    EXPECT_FALSE(also.isVisible());

    // Nothing open: no failure.
    check.OnTestEnd(test);
}

// A step the test left waiting is dropped with the test; a step of the running test runs.
TEST(TestScope, AStepLeftWaitingByAnEndedTestNeverRuns) {
    ui::testing::application();
    bool ran = false;
    ui::testing::when_idle([&] { ran = true; });
    ui::testing::end_test_scope();  // as at the test's end
    ui::testing::when_idle([] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    EXPECT_FALSE(ran);

    ui::testing::when_idle([&] { ran = true; });
    ui::testing::when_idle([] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    EXPECT_TRUE(ran);
}

}  // namespace
