// The catalogue profile pickers as the program registers them: opened by name, shown modal with
// their own event loop, and closed by what the user does in them.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/pickers/gl3.h"
#include "app/pickers/gz5.h"
#include "app/tests/program_session.h"
#include "exchange/girder_files.h"
#include "ui/qt/picture_box.h"

namespace {

class Wybieraki : public app_testing::ProgramFolder {
protected:
    Wybieraki() { programy_ = {"Bolvan"}; }

    // Runs `krok` on the modal window that is open once the event loop runs; a window left open
    // by a failed step is closed after a while, so that the test ends.
    template <class Okno>
    void when_shown(std::function<void(Okno&)> krok) {
        QTimer::singleShot(0, &straz_, [krok] {
            auto* okno = qobject_cast<Okno*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            krok(*okno);
        });
        QTimer::singleShot(10000, &straz_, [] {
            while (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
    }

    QObject straz_;  // the timers die with the test
};

TEST_F(Wybieraki, MainWindowsPictureButtonOpensTheRealBranchPicker) {
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    when_shown<pickers::GZ5>([](pickers::GZ5& w) {
        EXPECT_EQ(w.objectName(), "GZ5B");
        w.menu_item(QStringLiteral("mnudheb"))->trigger();
        w.cmbProfil->setCurrentIndex(4);
        w.cmdOK->click();
    });
    choose(*s->okna.QV1, {"mnuPrzekroj", "mnuWielog", "mnuwxdt"});
    s->okna.QV1->Picture1_Click(7);
    EXPECT_EQ(s->qv.Typ_przekroju, "w2dt");
    EXPECT_EQ(s->qv.Przekroj[4], core::Slot::integer(4));  // HEB
    EXPECT_EQ(s->qv.Przekroj[5], core::Slot::integer(5));
    EXPECT_EQ(s->okna.QV1->Label4->text().toStdString(), "2-gałęziowy z " + s->qv.Nazwa_profilu);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Wybieraki, GirderPickerClosedByItsCloseBoxLeavesNoResult) {
    auto s = start_session();
    write_file("qvsys.ryg", "1.000        Ix\r\n1.000        Iy\r\n");
    when_shown<pickers::GL3>([](pickers::GL3& g) { g.close(); });
    s->services.show_modal("GL3");
    EXPECT_EQ(s->qv.Wybor_rygla, 0);
    EXPECT_TRUE(s->okna.GL3.isNull());
    EXPECT_FALSE(folder_.exists("qvsys.ryg"));
    EXPECT_FALSE(folder_.exists("qvsys.reb"));
}

TEST_F(Wybieraki, GirderBoxOfChannelsThroughGZ5CAndBolvan) {
    auto s = start_session();
    write_file("qvsys.kom", "0\r\n\r\n");
    when_shown<pickers::GL3>([this](pickers::GL3& g) {
        g.menu_item(QStringLiteral("mnuSpawany"))->trigger();
        when_shown<pickers::GZ5>([](pickers::GZ5& w) {
            EXPECT_EQ(w.objectName(), "GZ5C");
            w.menu_item(QStringLiteral("mnucnor"))->trigger();
            w.cmbProfil->setCurrentIndex(w.cmbProfil->findText(QStringLiteral("C200")));
            w.cmdOK->click();
        });
        emit g.Picture1[6]->clicked();  // GZ5C runs its own loop here
        EXPECT_EQ(g.Label4->text(), "Skrzynka z C200");
        g.cmdOK->click();
    });
    s->services.show_modal("GL3");
    EXPECT_EQ(s->qv.Kod_rygla, "sksc");
    EXPECT_EQ(s->qv.Wybor_rygla, 0);
    const auto ryg = exchange::read_girder_inertia_file(file_bytes("qvsys.ryg"));
    // Two UPN 200 toe to toe: Ix = 2·1910 = 3820 cm⁴ (public table, 1 %).
    EXPECT_NEAR(ryg.Ix_cm4.value, 3820, 38.2);
}

}  // namespace
