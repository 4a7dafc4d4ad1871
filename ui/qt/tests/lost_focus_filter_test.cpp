/*
 * Checks that the lost-focus filter's callback fires only when the user leaves a visible combo
 * box. Each case sends one FocusOut event with a given reason to a fresh list and counts the
 * calls.
 */
#include "ui/qt/lost_focus_filter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include "ui/qt/tests/qt_app.h"

namespace {

struct Utrata {
    const char* nazwa;
    Qt::FocusReason powod;
    bool widoczna;
    bool liczy_sie;
};

TEST(LostFocusFilter, OnlyTheUserLeavingAVisibleControlCounts) {
    ui::testing::application();
    const Utrata przypadki[] = {
        {"Tab to another control", Qt::TabFocusReason, true, true},
        {"a click elsewhere", Qt::MouseFocusReason, true, true},
        {"its own drop-down list opening", Qt::PopupFocusReason, true, false},
        {"hidden by a handler", Qt::OtherFocusReason, false, false},
    };
    // Each case gets a new combo box and counter, so one case's filter and count cannot carry into
    // the next.
    for (const Utrata& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QComboBox lista;
        int ile = 0;
        ui::LostFocusFilter::install(&lista, [&ile] { ++ile; });
        lista.setVisible(p.widoczna);
        QFocusEvent utrata(QEvent::FocusOut, p.powod);
        QApplication::sendEvent(&lista, &utrata);
        EXPECT_EQ(ile, p.liczy_sie ? 1 : 0);
    }
}

}  // namespace
