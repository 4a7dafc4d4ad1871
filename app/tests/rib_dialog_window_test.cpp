// The ribs dialog opened by name in a started program asks for the kinds of rib the main window's
// boxes tick.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/tests/program_session.h"
#include "ui/qt/tests/qt_app.h"

namespace {

class RibDialogWindow : public app_testing::ProgramFolder {};

TEST_F(RibDialogWindow, RowsFollowTheMainWindowsRibBoxes) {
    run_mode(0);
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    s->okna.QV1->chkZebra->setCheckState(Qt::Unchecked);
    s->okna.QV1->ChkZebrak->setCheckState(Qt::Checked);
    bool long_row_hidden = false;
    ui::testing::when_idle([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("GW1"));
        long_row_hidden = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->isHidden();
        dialog->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("900"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    s->services.show_modal("GW1");
    EXPECT_TRUE(long_row_hidden);
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_EQ(s->qv.Sily[10], 0);
    EXPECT_EQ(s->qv.Sily[11], 900);
}

}  // namespace
