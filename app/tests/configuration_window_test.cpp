// The configuration window GZ3 in the whole program: opened from "&Konfiguracja", it shows the
// stored settings; its OK writes them, loads the texts of the chosen language and has the section
// accepted again; what the user chose or typed meanwhile, and a batch under way, stay as they are.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "app/core/handover_files.h"
#include "app/tests/program_session.h"
#include "ui/qt/picture_box.h"

namespace {

using app_testing::member_record;
using app_testing::Sesja;

class Konfiguracja : public app_testing::ProgramFolder {
protected:
    void SetUp() override {
        ProgramFolder::SetUp();
        config_line(3, "1");  // the window does not open at start: the tests open it from the menu
    }
    // "&Konfiguracja" as the user chooses it; the window it opened.
    static section::GZ3& open_configuration(Sesja& s) {
        choose(*s.okna.QV1, {"mnuKonfiguracja"});
        EXPECT_EQ(s.services.modeless_windows.back(), "GZ3");
        EXPECT_TRUE(s.okna.GZ3);
        EXPECT_TRUE(s.okna.GZ3->isVisible());
        return *s.okna.GZ3;
    }
    static void press_OK(section::GZ3& okno) {
        okno.cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Konfiguracja, EnglishIsWrittenAndItsTextsLoadedNowAndAtTheNextStart) {
    auto s = start_session();
    ASSERT_EQ(s->qv.Teksty[1], "Względem osi ");
    section::GZ3& okno = open_configuration(*s);
    EXPECT_TRUE(okno.optPL->isChecked());
    okno.optGB->setChecked(true);
    press_OK(okno);
    EXPECT_FALSE(s->okna.GZ3);  // unloaded
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_EQ(file_lines("qvsys.cfg")[0], " 1 ");
    EXPECT_EQ(s->qv.Teksty[1], "About axis ");  // QVGB.txt
    EXPECT_EQ(s->qv.Jezyk_tekstow, 1);
    s.reset();

    auto n = start_session();
    EXPECT_EQ(n->qv.Teksty[1], "About axis ");
}

TEST_F(Konfiguracja, TitleAndPageNumberAsWritten) {
    std::string sto;
    for (int i = 1; i <= 100; ++i) sto += static_cast<char>('a' + i % 26);
    struct Przypadek {
        std::string tytul, numer;
        std::string wiersz7, wiersz6;
    };
    const Przypadek przypadki[] = {
        {"", "998", "Obliczenia testowe", " 998 "},
        {sto, "999", sto.substr(20), " 1 "},  // characters 21 to 100; above 998 starts at 1
        {"Hala magazynowa, segment B", "12", "Hala magazynowa, segment B", " 12 "},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.numer);
        auto s = start_session();
        section::GZ3& okno = open_configuration(*s);
        okno.Text2->setText(QString::fromStdString(p.tytul));
        okno.Text1->setText(QString::fromStdString(p.numer));
        press_OK(okno);
        const auto lines = file_lines("qvsys.cfg");
        EXPECT_EQ(lines[6], p.wiersz7);
        EXPECT_EQ(lines[5].substr(0, p.wiersz6.size()), p.wiersz6);
        EXPECT_EQ(lines[5].substr(14), "  Numer strony do druku");
    }
}

TEST_F(Konfiguracja, APageNumberThatIsNoNumberIsSaidAndTheWindowStays) {
    auto s = start_session();
    const std::string przed = file_bytes("qvsys.cfg");
    section::GZ3& okno = open_configuration(*s);
    okno.Text1->setText(QStringLiteral("12a"));
    okno.optGB->setChecked(true);
    press_OK(okno);
    EXPECT_EQ(s->services.message_texts(), std::vector<std::string>{"Podany ciąg znaków nie tworzy liczby"});
    ASSERT_TRUE(s->okna.GZ3);
    EXPECT_TRUE(s->okna.GZ3->isVisible());
    EXPECT_EQ(file_bytes("qvsys.cfg"), przed);
    EXPECT_EQ(s->qv.Jezyk_wynikow[1], 0);
    // Corrected, it is taken.
    okno.Text1->setText(QStringLiteral("12"));
    press_OK(okno);
    EXPECT_FALSE(s->okna.GZ3);
    EXPECT_EQ(s->qv.Numer_strony, 12);
}

// A page number 0 stored (which the box's mask shows as nothing) and a title with characters
// Windows-1250 has no byte for (written in UTF-8 by another program): the window shows both, its
// OK takes them without a word, the printout starts at page 1, and the title comes back whole
// from the file at the next start instead of turning into question marks.
TEST_F(Konfiguracja, StoredPage0AndATitleOutsideCodePage1250) {
    const std::string tytul = "Hala \u2605 \u5317\u4eac \u03a9 \u0141\u00f3d\u017a";  // ★ 北京 Ω Łódź
    config_line(6, " 0             Numer strony do druku");
    config_line(7, tytul);
    const std::string przed = file_bytes("qvsys.cfg");
    auto s = start_session();
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_EQ(s->qv.Tytul_projektu, tytul);
    EXPECT_EQ(file_bytes("qvsys.cfg"), przed);
    section::GZ3& okno = open_configuration(*s);
    EXPECT_EQ(okno.Text1->text(), "0");
    EXPECT_EQ(okno.Text2->text().toStdString(), tytul);
    press_OK(okno);
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_FALSE(s->okna.GZ3);
    EXPECT_EQ(s->qv.Numer_strony, 1);
    const auto lines = file_lines("qvsys.cfg");
    EXPECT_EQ(lines[5].substr(0, 3), " 1 ");
    EXPECT_EQ(lines[6], tytul);  // UTF-8: the only form that holds it
    s.reset();

    auto n = start_session();
    EXPECT_TRUE(n->services.messages.empty());
    EXPECT_EQ(n->qv.Tytul_projektu, tytul);
    // A title Windows-1250 holds is written in it, as the file has always been.
    section::GZ3& znowu = open_configuration(*n);
    znowu.Text2->setText(QString::fromUtf8("\u0141\u00f3d\u017a"));  // Łódź
    press_OK(znowu);
    EXPECT_EQ(file_lines("qvsys.cfg")[6], "\xa3\xf3\x64\x9f");
}

TEST_F(Konfiguracja, OKAsksForANewAcceptanceEvenWithNothingChanged) {
    auto s = start_session();
    section::QV1& glowne = *s->okna.QV1;
    glowne.cmdDalej->setEnabled(true);  // as after an acceptance
    press_OK(open_configuration(*s));
    EXPECT_FALSE(glowne.cmdDalej->isEnabled());
    EXPECT_EQ(s->qv.Profil_wybrany, 0);
}

// Chosen again while it is open, the window comes to the front as the user left it.
TEST_F(Konfiguracja, OpenedAgainWhileOpenKeepsWhatWasTyped) {
    auto s = start_session();
    section::GZ3& okno = open_configuration(*s);
    okno.Text2->setText(QStringLiteral("Wiata"));
    section::GZ3& znowu = open_configuration(*s);
    EXPECT_EQ(&znowu, &okno);
    EXPECT_EQ(znowu.Text2->text(), "Wiata");
    press_OK(znowu);
    EXPECT_EQ(s->qv.Tytul_projektu, "Wiata");
    // After its OK the next opening loads it afresh.
    EXPECT_EQ(open_configuration(*s).Text2->text(), "Wiata");
}

TEST_F(Konfiguracja, StoredCheckBoxShowsTicked) {
    auto s = start_session();
    EXPECT_TRUE(open_configuration(*s).Check1->isChecked());
}

// Forces typed after start are the user's, not the configuration's: neither the window nor its
// OK touches them, the section or the steel.
TEST_F(Konfiguracja, TypedForcesSectionAndSteelStay) {
    auto s = start_session();
    section::QV1& glowne = *s->okna.QV1;
    glowne.Text1[6]->setText(QStringLiteral("-55"));
    glowne.Text2->setText(QStringLiteral("1.5"));
    const auto sily = s->qv.Sily;
    const auto przekroj = s->qv.Przekroj;
    const std::string kod = s->qv.Typ_przekroju;
    const int gatunek = s->qv.Gatunek_stali;
    section::GZ3& okno = open_configuration(*s);
    EXPECT_EQ(glowne.Text1[6]->text(), "-55");
    press_OK(okno);
    EXPECT_EQ(glowne.Text1[6]->text(), "-55");
    EXPECT_EQ(glowne.Text2->text(), "1.5");
    EXPECT_EQ(s->qv.Sily, sily);
    EXPECT_EQ(s->qv.Przekroj, przekroj);
    EXPECT_EQ(s->qv.Typ_przekroju, kod);
    EXPECT_EQ(s->qv.Gatunek_stali, gatunek);
}

// In a batch the window changes neither the member under way nor the rest of the batch, and the
// batch still starts from "&Dalej...".
TEST_F(Konfiguracja, ABatchUnderWayStays) {
    run_mode(2);
    write_file("Kastrel.MS2", "2\r\n" + member_record("1,1,5,1", "-10,0,0,0,0,0,0") +
                                  member_record("1,1,5,3", "-20,0,0,0,0,0,0"));
    auto s = start_session();
    ASSERT_EQ(s->qv.Liczba_elementow, 2);
    section::QV1& glowne = *s->okna.QV1;
    ASSERT_TRUE(glowne.cmdDalej->isEnabled());
    section::GZ3& okno = open_configuration(*s);
    EXPECT_EQ(okno.Text2->text(), "Hala");  // the handed-over title
    press_OK(okno);
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_TRUE(glowne.cmdDalej->isEnabled());
    EXPECT_EQ(s->qv.Typ_przekroju, "dhea");
    EXPECT_DOUBLE_EQ(s->qv.Przekroj[4].value(), 1.0);
    EXPECT_FLOAT_EQ(s->qv.Sily[0], -10.0f);
    EXPECT_EQ(glowne.Text1[6]->text(), "-10.0");
    // The next member is still the second one.
    ASSERT_TRUE(core::read_next_MS2_member(s->qv, s->ctx));
    EXPECT_DOUBLE_EQ(s->qv.Przekroj[4].value(), 3.0);
    EXPECT_FLOAT_EQ(s->qv.Sily[0], -20.0f);
}

// Limits the limits editor saved while the program runs are what the window's reading shows and
// what its OK writes back.
TEST_F(Konfiguracja, LimitsSavedMeanwhileAreTakenAndKept) {
    auto s = start_session();
    const std::string limit = " 50            120          Limit 1: zmieniony";
    config_line(10, limit);
    section::GZ3& okno = open_configuration(*s);
    EXPECT_FLOAT_EQ(s->qv.Wymiar_min[1], 5.0f);
    EXPECT_FLOAT_EQ(s->qv.Wymiar_max[1], 120.0f);
    press_OK(okno);
    EXPECT_EQ(file_lines("qvsys.cfg")[9].substr(0, 28), limit.substr(0, 28));
    EXPECT_NE(file_lines("qvsys.cfg")[9].find("Limit 1: zmieniony"), std::string::npos);
}

// What the start finds wrong in qvsys.cfg (a line that does not read, settings outside their
// ranges) is said once: the configuration window the start shows reads the same file without a
// second message, shows the values used, and its OK writes them.
TEST_F(Konfiguracja, WhatTheStartSaysOfTheFileIsSaidOnce) {
    config_line(3, "0");  // the window at start
    config_line(5, " 255");
    config_line(8, " 257");
    config_line(54, " x            Rodzaj obciazenia");
    auto s = start_session();
    ASSERT_EQ(s->services.messages.size(), 1u);
    const std::string& m = s->services.messages[0].text;
    EXPECT_NE(m.find("Plik qvsys.cfg jest niepełny lub uszkodzony (wiersze: 54)."), std::string::npos) << m;
    EXPECT_NE(m.find("Wiersz 5 pliku qvsys.cfg: lewy margines 255 mm leży poza zakresem od 0 do 20 mm; "
                     "przyjęto 20 mm."),
              std::string::npos)
        << m;
    EXPECT_NE(
        m.find("Wiersz 8 pliku qvsys.cfg: sztywność elementów wielogałęziowych 257 nie jest ani 1, ani 2; "
               "przyjęto 2."),
        std::string::npos)
        << m;
    ASSERT_TRUE(s->okna.GZ3);
    section::GZ3& okno = *s->okna.GZ3;
    EXPECT_EQ(okno.Slider1->value(), 20);
    EXPECT_TRUE(okno.optSztyw_wielog[1]->isChecked());
    press_OK(okno);
    EXPECT_EQ(s->services.messages.size(), 1u);
    const auto lines = file_lines("qvsys.cfg");
    EXPECT_EQ(lines[4], " 20 ");
    EXPECT_EQ(lines[7], " 2 ");
    EXPECT_EQ(lines[53].substr(0, 3), " 1 ");  // the factory's line
    // Opened again from the menu over a file that now reads whole, nothing is said.
    open_configuration(*s);
    EXPECT_EQ(s->services.messages.size(), 1u);
}

TEST_F(Konfiguracja, ShowsEveryControlAndF1AsksForItsHelp) {
    auto s = start_session();
    section::GZ3& okno = open_configuration(*s);
    EXPECT_EQ(okno.windowTitle(), "Kastrel 2007 - Konfiguracja");
    EXPECT_FALSE(okno.optFr->isEnabled());
    EXPECT_TRUE(okno.optRury[0]->isChecked());
    EXPECT_EQ(okno.Slider1->minimum(), 0);
    EXPECT_EQ(okno.Slider1->maximum(), 20);
    EXPECT_EQ(okno.Slider1->value(), 20);  // the shipped margin
    EXPECT_FALSE(okno.Combo1->isVisible());
    EXPECT_FALSE(okno.Frame_standard->isVisible());
    for (const ui::PictureBox* wzor : okno.Picture1) EXPECT_FALSE(wzor->image().isNull());
    QTest::keyClick(okno.Text2, Qt::Key_F1);
    EXPECT_EQ(s->services.help_contexts, std::vector<int>{0});  // the contents
    screenshot(okno, "GZ3.png");
}

}  // namespace
