// Leaving the design application through "Konie&c", and the next start restoring what was left.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "app/tests/program_session.h"
#include "support/file_io.h"
#include "support/file_names.h"

namespace {

namespace fs = std::filesystem;
using app_testing::member_record;
using app_testing::Sesja;

class Koniec : public app_testing::ProgramFolder {
protected:
    Koniec() { programy_ = {"Ferrad"}; }
    void SetUp() override {
        ProgramFolder::SetUp();
        config_line(3, "1");
    }
};

TEST_F(Koniec, WritesTheConfigurationTheKeptSectionAndRunMode0) {
    run_mode(1);
    write_file("Kastrel.MS1", member_record("1,1,5,1", "-10,0.04,0,0,0,0,0"));
    auto s = start_session();
    ASSERT_TRUE(s->okna.QV1);
    s->qv.Sily[1] = 7.5f;  // as a check run takes a force from its box
    ASSERT_TRUE(end_program(*s));
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_EQ(file_bytes("Kastrel.MS0"), "0\r\n");
    const auto cfg = file_lines("qvsys.cfg");
    ASSERT_EQ(cfg.size(), 59u);
    EXPECT_EQ(cfg[44], "dhea");
    EXPECT_EQ(cfg[45].substr(14, 4), " 750");  // Mx × 100 in the second print zone
    const auto we2 = file_lines("qvsys.we2");
    ASSERT_EQ(we2.size(), 16u);
    EXPECT_EQ(we2[0], "1");
    EXPECT_EQ(we2[2], "5");
    EXPECT_EQ(we2[3], "1");
}

// A kept section the start could not show (its record past the family): the program ends all the
// same, from the menu or by closing the window, and the files keep that section as they hold it.
TEST_F(Koniec, EndsWithoutASectionAndTheFilesKeepTheirs) {
    kept_section("dhea", {"1", "1", "5", "99"});  // cannot be restored: start-up leaves no section
    const std::string we2 = file_bytes("qvsys.we2");
    for (const bool zamkniecie : {false, true}) {
        SCOPED_TRACE(zamkniecie ? "window closed" : "Koniec");
        auto s = start_session();
        ASSERT_EQ(s->services.messages.size(), 1u);
        ASSERT_TRUE(s->qv.Typ_przekroju.empty());
        if (zamkniecie) {
            QSignalSpy koniec(s->okna.QV1.get(), &section::QV1::koniec_programu);
            s->okna.QV1->close();
            EXPECT_EQ(koniec.count(), 1);
            EXPECT_FALSE(s->okna.QV1->isVisible());
        } else {
            EXPECT_TRUE(end_program(*s));
        }
        EXPECT_EQ(s->services.messages.size(), 1u);  // nothing refused
        EXPECT_EQ(file_lines("qvsys.cfg")[44], "dhea");
        EXPECT_EQ(file_bytes("qvsys.we2"), we2);
    }
}

// Every write of the configuration fails as a full disk would, once its temporary file exists.
bool configuration_write_fails(support::WriteStep step, const fs::path& target) {
    return step == support::WriteStep::created_temporary &&
           support::iequals(target.filename().string(), "qvsys.cfg");
}

TEST_F(Koniec, AFileThatCannotBeWrittenLetsTheUserStay) {
    auto s = start_session();
    support::set_write_step_hook(configuration_write_fails);
    struct HookOff {
        ~HookOff() { support::set_write_step_hook(nullptr); }
    } hook_off;
    const std::string cfg = file_bytes("qvsys.cfg");
    s->services.msg_answers.push_back(ui::vbNo);
    EXPECT_FALSE(end_program(*s));
    ASSERT_EQ(s->services.messages.size(), 1u) << s->services.messages[1].text;
    EXPECT_NE(s->services.messages[0].text.find("Nie można zapisać pliku qvsys.cfg"), std::string::npos)
        << s->services.messages[0].text;
    EXPECT_NE(s->services.messages[0].text.find("Zakończyć program mimo to?"), std::string::npos);
    EXPECT_TRUE(s->okna.QV1->isVisible());
    EXPECT_EQ(file_bytes("qvsys.cfg"), cfg);  // the old configuration stays whole

    s->services.msg_answers.push_back(ui::vbYes);
    EXPECT_TRUE(end_program(*s));  // the user ends without the configuration
    EXPECT_EQ(file_bytes("Kastrel.MS0"), "0\r\n");
}

// The user chooses a tube, its pipe steel R35 and forces; the next start shows them all again.
TEST_F(Koniec, TheNextStartRestoresSectionSteelAndForces) {
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    choose(okno, {"mnuPrzekroj", "mnuRura"});
    okno.Text1[0]->setText("200");
    okno.Text1[1]->setText("8.5");
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(okno.cmdDalej->isEnabled());  // accepted, its properties computed
    // The forces as a check run takes them from the boxes.
    s->qv.Sily[0] = -125.5f;
    s->qv.Sily[1] = 0.04f;
    s->qv.Sily[4] = 12.35f;
    s->qv.Ms = 2.35f;
    s->qv.Rodzaj_sprawdzenia = 1;
    const auto przekroj = s->qv.Przekroj;
    ASSERT_TRUE(end_program(*s));
    s.reset();

    auto n = start_session();
    EXPECT_TRUE(n->services.messages.empty());
    section::QV1& nowe = *n->okna.QV1;
    EXPECT_EQ(n->qv.Typ_przekroju, "rura");
    for (int k = 1; k <= 16; ++k)
        EXPECT_NEAR(n->qv.Przekroj[static_cast<std::size_t>(k)].value(),
                    przekroj[static_cast<std::size_t>(k)].value(),
                    1e-6)
            << k;  // qvsys.we2 keeps seven significant digits
    EXPECT_EQ(nowe.Text1[0]->text(), "200");
    EXPECT_EQ(nowe.Text1[1]->text(), "8.5");
    EXPECT_EQ(nowe.CmbStal->currentIndex(), 12);
    EXPECT_EQ(nowe.CmbStal->currentText(), "R35");
    EXPECT_EQ(n->qv.Gatunek_stali, 12);
    EXPECT_EQ(nowe.Text1[6]->text(), "-125.5");
    EXPECT_EQ(nowe.Text1[7]->text(), "0.04");
    EXPECT_EQ(nowe.Text1[10]->text(), "12.35");
    EXPECT_EQ(nowe.Text2->text(), "2.35");
    EXPECT_TRUE(nowe.optPrz->isChecked());
}

// A tube's pipe steel stays the grade when an I-section is chosen after it; the next start
// shows grade 1, as the check run's grade selection would.
TEST_F(Koniec, PipeSteelLeftWithAnIPEStartsAsGrade1) {
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    choose(okno, {"mnuPrzekroj", "mnuRura"});
    ASSERT_EQ(s->qv.Gatunek_stali, 12);
    choose(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuDwutipe"});
    okno.cmbProfil->setCurrentIndex(okno.cmbProfil->findText("IPE300"));
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(okno.cmdDalej->isEnabled());
    ASSERT_TRUE(end_program(*s));
    s.reset();

    auto n = start_session();
    EXPECT_TRUE(n->services.messages.empty());
    EXPECT_EQ(n->okna.QV1->cmbProfil->currentText(), "IPE300");
    EXPECT_EQ(n->okna.QV1->CmbStal->count(), 11);
    EXPECT_EQ(n->okna.QV1->CmbStal->currentIndex(), 1);
    EXPECT_EQ(n->qv.Gatunek_stali, 1);
}

// "Konie&c" chosen from the menu while the cursor stands in the profile list (a menu takes no
// focus): the program's windows go with the focus still in the list, and the list's LostFocus
// runs while the main window is whole, not from the toolkit's part of its destruction.
TEST_F(Koniec, EndsWithTheFocusInTheProfileList) {
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    choose(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEA"});
    okno.activateWindow();
    QApplication::setActiveWindow(&okno);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    okno.cmbProfil->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&okno] { return okno.cmbProfil->hasFocus(); }));
    ASSERT_TRUE(end_program(*s));
    s.reset();  // the windows destroyed as the program's end destroys them
    EXPECT_EQ(file_lines("Kastrel.MS0").at(0), "0");
}

}  // namespace
