// The forces typed with decimals through the whole program, as a user meets them: the main window's
// force boxes and its torsional-moment box, a section check through the real engines, qvsys.siw
// the engines read, the sheet the results window shows, the configuration written at the end, and
// the boxes of the next start.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <sstream>
#include <string>
#include <utility>

#include "app/tests/program_session.h"

namespace {

using app_testing::Sesja;

class SilyWpisane : public app_testing::ProgramFolder {
protected:
    SilyWpisane() { programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"}; }

    // Every dialog of the run (the plastic reserve, the stability state) answered by its OK.
    void answer_dialogs() {
        QObject::connect(&klikacz_, &QTimer::timeout, [] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno) return;
            if (auto* ok = okno->findChild<QPushButton*>(QStringLiteral("cmdOK"))) ok->click();
        });
        klikacz_.start(10);
    }

    // The blank-separated fields of line `nr` of the configuration.
    std::vector<std::string> config_fields(int nr) const {
        std::istringstream linia(file_lines("qvsys.cfg").at(static_cast<std::size_t>(nr - 1)));
        std::vector<std::string> pola;
        for (std::string p; linia >> p;) pola.push_back(p);
        return pola;
    }

    QTimer klikacz_;
};

// The boxes in the window's order: N, Mx, My, Vx, Vy (Text1(6) to Text1(10)), Ms (Text2).
struct Wpisane {
    const char* name;
    bool przecinek;                     // the system's decimal separator a comma
    std::array<const char*, 6> pola;    // as typed, and as the next start shows them
    std::array<const char*, 5> siw;     // qvsys.siw lines 1 to 5: N, Mx, Vy, My, Vx
    std::array<const char*, 6> arkusz;  // the sheet: N, Mx, My, Vx, Vy, Ms
    std::vector<std::string> wiersz46;  // configuration line 46: the forces × 100
    const char* wiersz59;               // configuration line 59: Ms × 100
};

class SilyWpisaneZPrzecinkami : public SilyWpisane, public ::testing::WithParamInterface<Wpisane> {};

// HEB 200 of St3S, a section check. Each force the user typed reaches the engines as typed (the
// force file carries three decimals), the sheet prints it so (its mask of one decimal printed
// -500.25 kN as -500.3 and Ms 0.125 kNm as 0.1), the configuration keeps it (Ms was kept in
// hundredths: 0.125 came back as 0.13) and the next start shows it in its box.
TEST_P(SilyWpisaneZPrzecinkami, ReachTheEnginesTheSheetAndTheNextStartAsTyped) {
    const Wpisane& c = GetParam();
    const support::Locale locale = c.przecinek ? support::Locale::comma() : support::Locale::point();
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session(locale);
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    rolled_profile_of_St3S(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"}, "HEB 200");
    for (std::size_t i = 0; i < 5; ++i) okno.Text1[6 + i]->setText(QString::fromUtf8(c.pola[i]));
    okno.Text2->setText(QString::fromUtf8(c.pola[5]));
    okno.optPrz->setChecked(true);
    s->services.messages.clear();

    answer_dialogs();
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(s->okna.GZ4);

    const std::vector<std::string> siw = file_lines("qvsys.siw");
    ASSERT_GE(siw.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(siw[i], c.siw[i]) << "qvsys.siw line " << i + 1;

    const auto& T = s->qv.Teksty;
    const std::string N = T[62] + c.arkusz[0] + " kN" + T[3];
    EXPECT_EQ(report_lines_with(*s, T[62]), std::vector<std::string>{N});
    const char* nazwy[] = {"", "Mx=", "My=", "Vx=", "Vy=", "Ms="};
    for (std::size_t i = 1; i < 6; ++i) {
        const std::string sila = nazwy[i] + std::string(c.arkusz[i]) + (i == 3 || i == 4 ? " kN" : " kNm");
        const std::vector<std::string> linie = report_lines_with(*s, nazwy[i]);
        ASSERT_EQ(linie.size(), 1u) << nazwy[i];
        EXPECT_TRUE(linie[0].ends_with(sila)) << linie[0] << " / " << sila;
    }

    s->okna.GZ4->mnuPowrot->trigger();
    ASSERT_TRUE(end_program(*s));
    s.reset();
    std::vector<std::string> sily = config_fields(46);
    ASSERT_GE(sily.size(), 5u);
    sily.resize(5);
    EXPECT_EQ(sily, c.wiersz46);
    EXPECT_EQ(config_fields(59).at(0), c.wiersz59);

    auto n = start_session(locale);
    ASSERT_TRUE(n->uruchomiony);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(n->okna.QV1->Text1[6 + i]->text().toStdString(), c.pola[i]) << "box " << 6 + i;
    EXPECT_EQ(n->okna.QV1->Text2->text().toStdString(), c.pola[5]);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, SilyWpisaneZPrzecinkami,
    ::testing::Values(Wpisane{"Point",
                              false,
                              {"-500.25", "12.345", "-3.5", "0.125", "40.75", "0.125"},
                              {"-500.25", "12.345", "40.75", "-3.5", "0.125"},
                              {"-500.25", "12.345", "-3.5", "0.125", "40.75", "0.125"},
                              {"-50025", "1234.5", "-350", "12.5", "4075"},
                              "12.5"},
                      // The configuration keeps a point whatever the system's separator; the boxes, the force
                      // file and the sheet take the system's.
                      Wpisane{"Comma",
                              true,
                              {"-1250,5", "-0,04", "7,25", "12,5", "-0,5", "2,35"},
                              {"-1250,5", "-0,04", "-0,5", "7,25", "12,5"},
                              {"-1 250,5", "-0,04", "7,25", "12,5", "-0,5", "2,35"},
                              {"-125050", "-4", "725", "1250", "-50"},
                              "235"},
                      // Whole forces as before: one decimal on the sheet and in the boxes.
                      Wpisane{"Whole",
                              false,
                              {"-500.0", "10.0", "0.0", "0.0", "20.0", "0.0"},
                              {"-500.0", "10.0", "20.0", "0.0", "0.0"},
                              {"-500.0", "10.0", "0.0", "0.0", "20.0", "0.0"},
                              {"-50000", "1000", "0", "0", "2000"},
                              "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The least force that counts is the engines' own: a force of 0.01 kN (kNm) or less, as the force
// file carries it with three decimals, is none. HEB 200 of St3S, a section check: an axial force of
// exactly 0.01 kN alone (of either sign, or 0.0104 kN, which the file carries as 0.010), or a
// torsional moment of 0.01 kNm alone, asks for some force and starts no engine (the check ran on
// and stopped in the resistance engine with "1 BRAK SIL WEWNETRZNYCH"); 0.011 kN is a force, and the
// check runs to its results.
TEST_F(SilyWpisane, AHundredthOrLessIsNoForce) {
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session(support::Locale::point());
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    rolled_profile_of_St3S(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"}, "HEB 200");
    okno.optPrz->setChecked(true);
    const auto type = [&](const char* N, const char* Ms) {
        okno.Text1[6]->setText(QString::fromUtf8(N));
        for (std::size_t i = 7; i <= 10; ++i) okno.Text1[i]->setText(QString());
        okno.Text2->setText(QString::fromUtf8(Ms));
        s->services.messages.clear();
    };
    for (const auto& [N, Ms] :
         {std::pair{"0.01", ""}, std::pair{"-0.01", ""}, std::pair{"0.0104", ""}, std::pair{"", "0.01"}}) {
        SCOPED_TRACE(std::string("N ") + N + ", Ms " + Ms);
        type(N, Ms);
        okno.cmdDalej->click();
        ASSERT_EQ(s->services.messages.size(), 1u);
        EXPECT_EQ(s->services.messages[0].text, "Musisz zadeklarować jakieś siły");
        EXPECT_TRUE(okno.cmdDalej->isEnabled());
        EXPECT_FALSE(s->okna.GZ4);
        EXPECT_TRUE(file_lines("qvsys.siw").empty());
    }

    type("0.011", "");
    answer_dialogs();
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(s->okna.GZ4);
    EXPECT_EQ(file_lines("qvsys.siw").at(0), "0.011");
    EXPECT_EQ(file_lines("qvsys.kom").at(0), "0");
}

}  // namespace
