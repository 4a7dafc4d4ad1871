// The start procedure's order on the whole program, and what a choice left unfinished does at
// acceptance, at exit and at the next start.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include "app/tests/program_session.h"

namespace {

namespace fs = std::filesystem;
using app_testing::member_record;
using app_testing::Sesja;

class Kolejnosc : public app_testing::ProgramFolder {
protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        // Text tables whose lines the tests know.
        folder_.copy_from(fs::path(SOURCE_ROOT) / "app" / "core" / "tests" / "data" / "start");
    }
    std::string only_message(const Sesja& s) const {
        EXPECT_EQ(s.services.messages.size(), 1u);
        return s.services.messages.empty() ? std::string() : s.services.messages[0].text;
    }
};

TEST_F(Kolejnosc, StateCatalogueConfigurationMainWindowTextsThenTheConfigurationWindow) {
    run_mode(0);
    config_line(3, "0");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_EQ(s->qv.Tytul_programu, "Kastrel 2007");
    EXPECT_EQ(s->qv.Ile_typow_spawanych, 15);
    EXPECT_GT(s->qv.Poczatki_rodzin[9], 0);  // the catalogue index
    EXPECT_EQ(s->qv.Typ_przekroju, "dipe");  // the configuration
    EXPECT_EQ(s->qv.Tytul_projektu, "Projekt konstrukcji stalowej");
    EXPECT_EQ(s->qv.Teksty[1], "Zestawienie wyników sprawdzenia nośności");  // the texts
    EXPECT_EQ(s->qv.Teksty[54], "Strona ");
    EXPECT_EQ(s->qv.Teksty[137], "Tekst 137 - ostatni");
    // The configuration window comes last, modeless above the loaded main window.
    ASSERT_TRUE(s->okna.QV1);
    EXPECT_TRUE(s->okna.QV1->isVisible());
    EXPECT_EQ(s->services.modeless_windows, std::vector<std::string>{"GZ3"});
    EXPECT_TRUE(s->services.modal_windows.empty());
    ASSERT_TRUE(s->okna.GZ3);
    EXPECT_EQ(s->okna.GZ3->parentWidget(), s->okna.QV1.get());
}

TEST_F(Kolejnosc, HandedOverMemberIsWrittenToMS3BeforeTheTextsAreRead) {
    run_mode(1);
    write_file("Kastrel.MS1", member_record("1,1,5,1", "-10,0,0,0,0,0,0"));
    folder_.remove("QVPL.txt");
    auto s = start_session();
    EXPECT_FALSE(s->uruchomiony);
    EXPECT_NE(only_message(*s).find("QVPL.txt"), std::string::npos);
    EXPECT_TRUE(folder_.exists("Kastrel.MS3"));
}

TEST_F(Kolejnosc, AStepThatFailsStopsBeforeTheMainWindow) {
    struct Przypadek {
        const char* usun;
        const char* w_komunikacie;
    };
    for (const Przypadek& p :
         {Przypadek{"Katalog.WAL", "Katalog.WAL"}, Przypadek{"Kastrel.MS0", "Kastrel.MS0"}}) {
        SCOPED_TRACE(p.usun);
        const std::string kopia = file_bytes(p.usun);
        folder_.remove(p.usun);
        auto s = start_session();
        EXPECT_FALSE(s->uruchomiony);
        EXPECT_NE(only_message(*s).find(p.w_komunikacie), std::string::npos);
        EXPECT_EQ(s->services.messages[0].style, ui::vbCritical);
        EXPECT_FALSE(s->okna.QV1);
        write_file(p.usun, kopia);
    }
}

TEST_F(Kolejnosc, RunModeOutsideTheThreeEndsWithTheMainWindowLoaded) {
    run_mode(3);
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    ASSERT_TRUE(s->okna.QV1);
    EXPECT_TRUE(s->services.modeless_windows.empty());
    EXPECT_EQ(s->qv.Teksty[137], "Tekst 137 - ostatni");
}

// ---- A multi-branch or built-up section whose profile the picker has not chosen ----

// A section chosen as a user does; the picker its button opens is not part of the program yet, so
// no profile is chosen.
struct Wybor {
    const char* kod;
    std::initializer_list<const char*> menu;
    int przycisk;
    std::initializer_list<const char*> wymiary;
};

class BezProfilu : public app_testing::ProgramFolder {
protected:
    BezProfilu() { programy_ = {"Ferrad"}; }
    void SetUp() override {
        ProgramFolder::SetUp();
        config_line(3, "1");
    }
    using ProgramFolder::choose;
    static void choose(section::QV1& okno, const Wybor& w) {
        choose(okno, w.menu);
        // The profile picker the picture opens is closed by its close box: no profile is chosen.
        QTimer::singleShot(0, &okno, [] {
            if (QWidget* picker = QApplication::activeModalWidget()) picker->close();
        });
        okno.Picture1_Click(w.przycisk);
        int k = 0;
        for (const char* v : w.wymiary)
            okno.Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(v);
    }
};

const Wybor kWybory[] = {
    {"w2dt", {"mnuPrzekroj", "mnuWielog", "mnuwxdt"}, 7, {"300"}},
    {"w2c1", {"mnuPrzekroj", "mnuWielog", "mnuw2cx"}, 8, {"200"}},
    {"w2k1", {"mnuPrzekroj", "mnuWielog", "mnukato"}, 0, {"250"}},
    {"skcz", {"mnuPrzekroj", "mnuSpawany"}, 12, {"200", "400", "10"}},
};

TEST_F(BezProfilu, AcceptanceRefusesBeforeAnyFileIsWritten) {
    for (const Wybor& w : kWybory) {
        SCOPED_TRACE(w.kod);
        auto s = start_session();
        section::QV1& okno = *s->okna.QV1;
        s->services.messages.clear();
        choose(okno, w);
        ASSERT_EQ(s->qv.Typ_przekroju, w.kod);
        okno.cmdWlasciwosci->click();
        ASSERT_EQ(s->services.messages.size(), 1u);
        EXPECT_EQ(s->services.messages[0].text, "Musisz wybrać profil!");
        EXPECT_EQ(s->services.messages[0].style, ui::vbExclamation);
        EXPECT_FALSE(folder_.exists("qvsys.web"));
        EXPECT_FALSE(folder_.exists("qvsys.kom"));  // no engine started
        EXPECT_FALSE(folder_.exists("qvsys.par"));
        EXPECT_TRUE(okno.cmdWlasciwosci->isEnabled());
        EXPECT_FALSE(okno.cmdDalej->isEnabled());
    }
}

// A start with no section to restore is quiet and shows none; "Akceptacja przekroju" then says
// that no section type is chosen, in the words of the girder picker's OK, and writes nothing and
// starts no engine (it answered with Ferrad's "BLAD ODCZYTU LICZBY typu byte w pliku qvsys.WEB!").
TEST_F(BezProfilu, AcceptanceWithNoSectionChosenSaysSo) {
    kept_section("", {"0"});
    auto s = start_session();
    EXPECT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_EQ(s->qv.Typ_przekroju, "");
    section::QV1& okno = *s->okna.QV1;
    ASSERT_TRUE(okno.cmdWlasciwosci->isEnabled());
    for (int klik = 1; klik <= 2; ++klik) {
        SCOPED_TRACE(klik);
        s->services.messages.clear();
        okno.cmdWlasciwosci->click();
        ASSERT_EQ(s->services.messages.size(), 1u);
        EXPECT_EQ(s->services.messages[0].text, "Musisz wskazać typ przekroju\n\r(użyj menu Przekrój)");
        EXPECT_EQ(s->services.messages[0].style, ui::vbExclamation);
        EXPECT_EQ(s->services.messages[0].caption, s->qv.Tytul_programu);
        EXPECT_FALSE(folder_.exists("qvsys.web"));
        EXPECT_FALSE(folder_.exists("qvsys.kom"));  // no engine started
        EXPECT_TRUE(okno.cmdWlasciwosci->isEnabled());
        EXPECT_FALSE(okno.cmdDalej->isEnabled());
    }
}

// The last section restored or accepted is kept, the unfinished choice is not: the next start
// restores the kept section without a word.
TEST_F(BezProfilu, ExitKeepsTheLastSectionAndTheNextStartRestoresIt) {
    kept_section("dhea", {"1", "1", "5", "1"});
    for (const Wybor& w : kWybory) {
        SCOPED_TRACE(w.kod);
        auto s = start_session();
        ASSERT_TRUE(s->services.messages.empty());
        choose(*s->okna.QV1, w);
        ASSERT_TRUE(end_program(*s));
        EXPECT_EQ(file_lines("qvsys.cfg")[44], "dhea");
        s.reset();

        auto n = start_session();
        EXPECT_TRUE(n->services.messages.empty()) << n->services.messages.front().text;
        EXPECT_EQ(n->qv.Typ_przekroju, "dhea");
        EXPECT_EQ(n->okna.QV1->cmbProfil->currentText(), "HEA 100");
    }
}

// With no section shown the program ends all the same, the files keeping the unfinished w2dt as
// they hold it, and after a restart it says why again: the same both times.
TEST_F(BezProfilu, ExitWithoutAnySectionKeepsTheFilesAndSaysTheSameEachTime) {
    kept_section("w2dt", {"3", "3", "0", "0", "0"});  // an unfinished w2dt
    const std::string we2 = file_bytes("qvsys.we2");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        auto s = start_session();
        ASSERT_EQ(s->services.messages.size(), 1u);
        EXPECT_NE(s->services.messages[0].text.find("Ostatni przekrój nie zostanie odtworzony."),
                  std::string::npos);
        choose(*s->okna.QV1, kWybory[0]);
        EXPECT_TRUE(end_program(*s));
        EXPECT_EQ(s->services.messages.size(), 1u);
        EXPECT_EQ(file_lines("qvsys.cfg")[44], "w2dt");
        EXPECT_EQ(file_bytes("qvsys.we2"), we2);
    }
}

// The restore's warning comes when the main window shows the steel, forces and check kind it
// will work with, not over a half-filled form.
TEST_F(BezProfilu, RestoreWarningOnceTheFormIsComplete) {
    kept_section("w2dt", {"3", "3", "0", "0", "0"});
    config_line(46,
                "-12550         4             325           0            -1235");  // N, Mx, My, Vx, Vy × 100
    config_line(49, " 1");
    struct Formularz {
        std::string N, Vy, stal;
        bool Vy_widoczne = false, przekroju = false;
    };
    std::vector<Formularz> przy_komunikacie;
    auto s = start_session(support::Locale::point(), [&przy_komunikacie](Sesja& sesja) {
        sesja.services.on_message = [&przy_komunikacie, &sesja](const ui::ShownMessage&) {
            section::QV1& o = *sesja.okna.QV1;
            przy_komunikacie.push_back({o.Text1[6]->text().toStdString(), o.Text1[10]->text().toStdString(),
                                        o.CmbStal->currentText().toStdString(), o.Text1[10]->isVisible(),
                                        o.optPrz->isChecked()});
        };
    });
    ASSERT_EQ(przy_komunikacie.size(), 1u);
    const Formularz& f = przy_komunikacie[0];
    EXPECT_EQ(f.N, "-125.5");
    EXPECT_EQ(f.Vy, "-12.35");
    EXPECT_TRUE(f.Vy_widoczne);  // no section: the boxes of group 3
    EXPECT_EQ(f.stal, "St3SX,St3SY,St3S,St3V,St3W");
    EXPECT_TRUE(f.przekroju);
}

}  // namespace
