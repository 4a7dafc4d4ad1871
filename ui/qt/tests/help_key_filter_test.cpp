#include "ui/qt/help_key_filter.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include "ui/qt/numeric_key_filter.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace {

// F1 from a window or from any control in it asks for the nearest help context up to the window;
// a window without one asks for the contents (0); other keys and Shift+F1 pass.
TEST(HelpKeyFilter, NearestContextUpToTheWindow) {
    ui::testing::application();
    ui::ScriptedServices services;
    ui::HelpKeyFilter filter(services);
    filter.install();

    QMainWindow glowne;
    glowne.setProperty("HelpContextID", 2200);
    auto* obszar = new QWidget(&glowne);
    glowne.setCentralWidget(obszar);
    auto* pole = new QLineEdit(obszar);
    ui::NumericKeyFilter::install(pole, services);
    auto* obrazek = new QWidget(obszar);
    obrazek->setProperty("HelpContextID", 1100);
    QDialog dialog(&glowne);  // a window of its own: its parent's context is not its
    auto* pole_dialogu = new QLineEdit(&dialog);

    QTest::keyClick(pole, Qt::Key_F1);
    QTest::keyClick(obrazek, Qt::Key_F1);
    QTest::keyClick(&glowne, Qt::Key_F1);
    QTest::keyClick(pole_dialogu, Qt::Key_F1);
    QTest::keyClick(pole, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(pole, Qt::Key_5);
    EXPECT_EQ(services.help_contexts, (std::vector<int>{2200, 1100, 2200, 0}));
    EXPECT_EQ(pole->text(), QStringLiteral("5"));
    EXPECT_EQ(services.beeps, 0);
}

}  // namespace
