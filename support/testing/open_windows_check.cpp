// Open windows checked after each test (after_each_test.h); compiled into every test program
// with Qt by kastrel_tests.
#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "support/testing/after_each_test.h"

namespace support::testing {

namespace {

// "QMessageBox \"Błąd\"", "beam_single::Belka_dane GL3 \"Belka\"": the class and what names it.
QString window_name(const QWidget& window) {
    QString name = QString::fromLatin1(window.metaObject()->className());
    if (!window.objectName().isEmpty()) name += QLatin1Char(' ') + window.objectName();
    if (!window.windowTitle().isEmpty()) name += QStringLiteral(" \"%1\"").arg(window.windowTitle());
    return name;
}

}  // namespace

void OpenWindowsCheck::OnTestEnd(const ::testing::TestInfo&) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QStringList left;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        left << window_name(*window);
        // Hidden, not closed: closing runs the window's own code, which may ask a question that
        // no one would answer.
        window->hide();
    }
    if (!left.isEmpty())
        ADD_FAILURE() << "the test left open: " << left.join(QStringLiteral(", ")).toStdString()
                      << "; hidden";
}

namespace {
const bool kOpenWindowsChecked = add_after_each_test(new OpenWindowsCheck);
}  // namespace

}  // namespace support::testing
