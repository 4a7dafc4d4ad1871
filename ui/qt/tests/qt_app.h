#pragma once
// The one QApplication of a test program (offscreen under CTest), created on first use and kept
// to the end of the program; and the steps a test leaves to the event loop, which end with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace ui::testing {

inline QApplication& application() {
    static int argc = 1;
    static char name[] = "kastrel_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The context of the running test's timers: deleted when the test ends, and with it every step
// still waiting. Tests of one suite share a process (the sanitizer build), and a step a failed
// test left waiting (one that answers a dialog the test never opened, with references into the
// test's own variables) would otherwise run inside the next test.
inline QPointer<QObject>& test_scope_object() {
    static QPointer<QObject> scope;
    return scope;
}

// Drops the steps the running test left waiting (at its end).
inline void end_test_scope() { delete test_scope_object().data(); }

inline QObject& test_scope() {
    class EndsWithTheTest : public ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo&) override { end_test_scope(); }
    };
    [[maybe_unused]] static const bool ended_with_each_test = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new EndsWithTheTest);
        return true;
    }();
    QPointer<QObject>& scope = test_scope_object();
    if (!scope) scope = new QObject;
    return *scope;
}

// Runs `step` once the event loop runs next (a modal window's exec(), QCoreApplication::exec()),
// if the test has not ended by then.
template <class Step>
void when_idle(Step&& step) {
    QTimer::singleShot(0, &test_scope(), std::forward<Step>(step));
}

}  // namespace ui::testing
