// The catalogue profile pickers as the program registers them: opened by name, shown modal with
// their own event loop, and closed by what the user does in them.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/core/section_types.h"
#include "app/pickers/gl3.h"
#include "app/pickers/gz5.h"
#include "app/tests/program_session.h"
#include "exchange/girder_files.h"
#include "ui/qt/picture_box.h"

namespace {

class Wybieraki : public app_testing::ProgramFolder {
protected:
    Wybieraki() { programy_ = {"Bolvan", "Ferrad"}; }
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
    // The list's leading blank stays in the name, and the caption joins it with one blank.
    EXPECT_EQ(s->qv.Nazwa_profilu, " HEB 180");
    EXPECT_EQ(s->okna.QV1->Label4->text().toStdString(), "2-gałęziowy z HEB 180");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A section of rolled profiles chosen through its picture button and the real picker, then
// accepted (its properties computed by Ferrad), then restored at the next start.
struct PodpisPrzekroju {
    const char* name;
    const char* kod;
    std::initializer_list<const char*> menu;
    int przycisk;
    const char* rodzina;  // the picker's family item
    const char* profil;   // the entry chosen in its list
    std::initializer_list<const char*> wymiary;
    const char* podpis;  // the main window's caption
};

class PodpisWybranegoProfilu : public Wybieraki, public ::testing::WithParamInterface<PodpisPrzekroju> {};

// One caption names the section after the picker, after the acceptance and after a restart: the
// type's prefix and the profile as the picker lists it.
TEST_P(PodpisWybranegoProfilu, IsTheSameAfterThePickerTheAcceptanceAndARestart) {
    const PodpisPrzekroju& p = GetParam();
    config_line(3, "1");
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    when_shown<pickers::GZ5>([&p](pickers::GZ5& w) {
        w.menu_item(QString::fromUtf8(p.rodzina))->trigger();
        w.cmbProfil->setCurrentIndex(w.cmbProfil->findText(QString::fromUtf8(p.profil)));
        ASSERT_GE(w.cmbProfil->currentIndex(), 0) << p.profil;
        w.cmdOK->click();
    });
    choose(okno, p.menu);
    okno.Picture1_Click(p.przycisk);
    ASSERT_EQ(s->qv.Typ_przekroju, p.kod);
    EXPECT_EQ(okno.Label4->text().toStdString(), p.podpis) << "after the picker";
    int k = 0;
    for (const char* w : p.wymiary)
        okno.Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(w);
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(okno.cmdDalej->isEnabled()) << ::testing::PrintToString(s->services.message_texts());
    EXPECT_EQ(okno.Label4->text().toStdString(), p.podpis) << "after the acceptance";
    EXPECT_EQ(s->qv.Nazwa_profilu, p.profil);  // what the report names the section by
    ASSERT_TRUE(end_program(*s));
    s.reset();

    auto n = start_session();
    EXPECT_TRUE(n->services.messages.empty()) << ::testing::PrintToString(n->services.message_texts());
    EXPECT_EQ(n->qv.Typ_przekroju, p.kod);
    EXPECT_TRUE(n->okna.QV1->Label4->isVisible());
    EXPECT_EQ(n->okna.QV1->Label4->text().toStdString(), p.podpis) << "after a restart";
    EXPECT_EQ(n->qv.Nazwa_profilu, p.profil);
}

// At namespace scope, so that the lists live as long as the cases.
const PodpisPrzekroju kPodpisy[] = {
    // Two IPE 200 200 mm apart with plates 300 x 20 mm.
    {"TubeOfTwoISections",
     "skdw",
     {"mnuPrzekroj", "mnuSpawany"},
     13,
     "mnudipe",
     "IPE200",
     {"200", "300", "20"},
     "Rura z dwuteowników IPE200"},
    {"BoxOfTwoChannels", "sksc", {"mnuPrzekroj", "mnuSpawany"}, 6, "mnucnor", "C200", {}, "Skrzynka z C200"},
    // The I-section families list their names with a leading blank (" HEB 200").
    {"TubeOfTwoHEB",
     "skdw",
     {"mnuPrzekroj", "mnuSpawany"},
     13,
     "mnudheb",
     " HEB 200",
     {"250", "450", "10"},
     "Rura z dwuteowników HEB 200"},
    {"MemberOfTwoHEB",
     "w2dt",
     {"mnuPrzekroj", "mnuWielog", "mnuwxdt"},
     7,
     "mnudheb",
     " HEB 200",
     {"300"},
     "2-gałęziowy z HEB 200"},
    // Two UPN 200 200 mm apart.
    {"MemberOfTwoChannels",
     "w2c1",
     {"mnuPrzekroj", "mnuWielog", "mnuw2cx"},
     8,
     "mnucnor",
     "C200",
     {"200"},
     "2-gałęziowy z C200"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PodpisWybranegoProfilu, ::testing::ValuesIn(kPodpisy),
                         [](const auto& info) { return std::string(info.param.name); });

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
