// The main window's menus beside the section choice: the beam calculators, the help note, the
// about box with the title it leaves for the rest of the run, "Wywołanie" left disabled, and F1
// asking for the help page of the window's help context.
#include <QLineEdit>
#include <QTest>

#include "app/core/page_header.h"
#include "app/tests/program_session.h"

namespace {

using app_testing::Sesja;

class MenuGlowne : public app_testing::ProgramFolder {
protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        config_line(3, "1");
    }
};

TEST_F(MenuGlowne, AboutBoxLeavesTheTitleWithTheVersionForTheRestOfTheRun) {
    auto s = start_session();
    choose(*s->okna.QV1, {"mnuPomoc", "mnuOProgramie"});
    ASSERT_EQ(s->services.messages.size(), 1u);
    EXPECT_EQ(s->services.messages[0].text,
              "Program Kastrel 2007, wer. 5.00\n\rAutorzy:\n\rZespół programu Kastrel 2007\n\rPolska, 2007");
    EXPECT_EQ(s->services.messages[0].caption, ui::kDefaultCaption);
    EXPECT_EQ(s->services.messages[0].style, ui::vbOKOnly);
    EXPECT_EQ(s->qv.Tytul_programu, "Program Kastrel 2007, wer. 5.00");
    // The task-name prompt and the configuration window show it from now on.
    core::Podaj_nazwe_zadania(s->qv, s->ctx);
    EXPECT_EQ(s->services.input_titles, std::vector<std::string>{"Program Kastrel 2007, wer. 5.00"});
    choose(*s->okna.QV1, {"mnuKonfiguracja"});
    ASSERT_TRUE(s->okna.GZ3);
    EXPECT_EQ(s->okna.GZ3->windowTitle(), "Program Kastrel 2007, wer. 5.00 - Konfiguracja");
    EXPECT_EQ(s->qv.O_programie.substr(0, 31), "Program Kastrel 2007, wer. 5.00");
}

TEST_F(MenuGlowne, HelpNoteBeamCalculatorsAndTheDisabledCall) {
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    choose(okno, {"mnuPomoc", "mnuKorzystanie"});
    ASSERT_EQ(s->services.messages.size(), 1u);
    EXPECT_EQ(s->services.messages[0].text, "Dla wywołania pomocy naciśnij klawisz F1");
    EXPECT_EQ(s->services.messages[0].caption, ui::kDefaultCaption);
    // The beam windows themselves are tested in beam_calculators_test; here only their names.
    s->services.register_window("Belka_dane", [] {});
    s->services.register_window("Belkac_dane", [] {});
    choose(okno, {"mnuMiniStatyka", "mnuBelka1"});
    choose(okno, {"mnuMiniStatyka", "mnuBelkaW"});
    EXPECT_EQ(s->services.modal_windows, (std::vector<std::string>{"Belka_dane", "Belkac_dane"}));
    EXPECT_FALSE(okno.menu_item(QStringLiteral("mnuWywolanie"))->isEnabled());
    EXPECT_TRUE(s->services.help_contexts.empty());
}

// F1 from the window or from a box in it (the force boxes' key filter lets it through).
TEST_F(MenuGlowne, F1AsksForTheHelpOfTheChosenSection) {
    kept_section("dhea", {"1", "1", "5", "1"});
    auto s = start_session();
    section::QV1& okno = *s->okna.QV1;
    QTest::keyClick(&okno, Qt::Key_F1);
    QTest::keyClick(okno.Text1[6], Qt::Key_F1);
    EXPECT_EQ(s->services.help_contexts, (std::vector<int>{2200, 2200}));
    EXPECT_EQ(s->services.beeps, 0);
}

TEST_F(MenuGlowne, F1WithoutASectionAsksForTheContents) {
    kept_section("", {});  // no section kept: every slot 0
    auto s = start_session();
    ASSERT_TRUE(s->qv.Typ_przekroju.empty());
    QTest::keyClick(s->okna.QV1.get(), Qt::Key_F1);
    EXPECT_EQ(s->services.help_contexts, std::vector<int>{0});
}

}  // namespace
