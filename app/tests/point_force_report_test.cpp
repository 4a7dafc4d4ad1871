// The point force on the web of a section check in the whole program, as a user meets it: the
// main window's box ticked, "&Dalej...", the real dialogs answered by their own controls (QV7,
// the plastic reserve GM0a, the side GN0), the real engines, and the report the results window
// shows. A second check of the same run, back through "P&owrót", reports the force it was given.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "app/dialogs/gm0a.h"
#include "app/dialogs/small_dialogs.h"
#include "app/report/gz4.h"
#include "app/tests/program_session.h"
#include "exchange/forces_file.h"
#include "exchange/resistance_file.h"

namespace {

using app_testing::Sesja;

// What the user gives in QV7 and GN0; P and Co nullptr: QV7's proposal kept.
struct Odpowiedzi {
    const char* P;
    const char* Co;
    bool stacjonarna;
    bool sciskana;
};

class SilaSkupionaWRaporcie : public app_testing::ProgramFolder {
protected:
    SilaSkupionaWRaporcie() { programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"}; }

    // The dialogs of the run answered through their controls as they come up, in the order met.
    void answer_dialogs(const Odpowiedzi& o) {
        QObject::disconnect(&klikacz_, nullptr, nullptr, nullptr);
        QObject::connect(&klikacz_, &QTimer::timeout, [this, o] {
            QWidget* okno = QApplication::activeModalWidget();
            if (auto* qv7 = dynamic_cast<dialogs::QV7*>(okno)) {
                dialogi_.push_back("QV7");
                propozycja_ = {qv7->Text1[0]->text().toStdString(), qv7->Text1[1]->text().toStdString()};
                screenshot(*qv7, "qv7_propozycja.png");
                if (o.P) qv7->Text1[0]->setText(QString::fromUtf8(o.P));
                if (o.Co) qv7->Text1[1]->setText(QString::fromUtf8(o.Co));
                qv7->Option1[o.stacjonarna ? 1 : 0]->setChecked(true);
                qv7->cmdOK->click();
            } else if (auto* gm0a = dynamic_cast<dialogs::GM0a*>(okno)) {
                dialogi_.push_back("GM0a");
                gm0a->cmdOK->click();
            } else if (auto* gn0 = dynamic_cast<dialogs::GN0*>(okno)) {
                dialogi_.push_back("GN0");
                gn0->Option1[o.sciskana ? 1 : 0]->setChecked(true);
                gn0->cmdOK->click();
            }
        });
        klikacz_.start(10);
    }

    // HEB 200 of St3S accepted, N = -600 kN and Mx = 30 kNm, a section check with the web under a
    // point force: the main window as the user leaves it before "&Dalej...".
    void heb200_section_check(Sesja& s) {
        section::QV1& okno = *s.okna.QV1;
        rolled_profile_of_St3S(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"}, "HEB 200");
        okno.Text1[6]->setText("-600");
        okno.Text1[7]->setText("30");
        okno.optPrz->setChecked(true);
        okno.chkObcpx->setChecked(true);
        s.services.messages.clear();
    }

    QTimer klikacz_;
    std::vector<std::string> dialogi_;
    std::vector<std::string> propozycja_;  // what QV7's boxes showed when it opened
};

// HEB 200 of St3S (h 200, tw 9, tf 15 mm, A 78.1 cm2, Ix 5696 cm4, published section table; fd
// 215 MPa), N = -600 kN, Mx = 30 kNm, section check. Web under a point force (PN-90/B-03200, 4.2.4),
// rolled: c = Co / tw, Prc = c tw^2 fd etac, the stress at the web's edge (8.5 cm from the axis)
// over fd N / (A fd) +- Mx z / (Ix fd) = 0.3573 +- 0.2082.
//   P = 80 kN, Co = 100 mm, stationary, compressed side: c = 11.111, c tw^2 fd = 193.50 kN,
//   sigma 0.5655, etac = 0.9672: PRc = 187.2 kN, P / PRc = 0.43.
//   P = 120 kN, Co = 150 mm, moving, tensioned side: c = min(16.667, 20 eps) = 16.667 (P moving:
//   at most 20 eps), c tw^2 fd = 290.25 kN, sigma 0.149, etac 1: PRc = 290.3 kN, P / PRc = 0.41.
TEST_F(SilaSkupionaWRaporcie, TheReportShowsTheForceItWasGivenAndItsResistance) {
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    ASSERT_NO_FATAL_FAILURE(heb200_section_check(*s));

    struct Sprawdzenie {
        Odpowiedzi odpowiedzi;
        const char* P;
        const char* c;
        const char* PRc;
        const char* iloraz;
    };
    const Sprawdzenie sprawdzenia[] = {
        {{"80", "100", true, true},
         "Siła skupiona na środniku P = 80 kN",
         "Długość rozkładu obciążenia c = 100 mm, siła stacjonarna, po stronie ściskanej",
         "Nośność środnika pod siłą skupioną PRc = 187.2 kN",
         "0.43"},
        {{"120", "150", false, false},
         "Siła skupiona na środniku P = 120 kN",
         "Długość rozkładu obciążenia c = 150 mm, siła ruchoma, po stronie rozciąganej",
         "Nośność środnika pod siłą skupioną PRc = 290.3 kN",
         "0.41"},
    };
    for (const Sprawdzenie& c : sprawdzenia) {
        SCOPED_TRACE(c.P);
        dialogi_.clear();
        answer_dialogs(c.odpowiedzi);
        okno.cmdDalej->click();
        klikacz_.stop();
        ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
        EXPECT_EQ(dialogi_, (std::vector<std::string>{"QV7", "GM0a", "GN0"}));
        ASSERT_TRUE(s->okna.GZ4);
        EXPECT_TRUE(s->okna.GZ4->isVisible());
        EXPECT_EQ(report_lines_with(*s, "Siła skupiona na środniku"), std::vector<std::string>{c.P});
        ASSERT_EQ(report_lines_with(*s, "Długość rozkładu obciążenia").size(), 1u);
        EXPECT_NE(report_lines_with(*s, "Długość rozkładu obciążenia")[0].find(c.c), std::string::npos)
            << report_lines_with(*s, "Długość rozkładu obciążenia")[0];
        ASSERT_EQ(report_lines_with(*s, "PRc =").size(), 1u);
        EXPECT_NE(report_lines_with(*s, "PRc =")[0].find(c.PRc), std::string::npos)
            << report_lines_with(*s, "PRc =")[0];
        // The ratio, in the slot after its label "Środnik pod siłą skupioną P/PRC:".
        const std::vector<std::string>& linie = s->okna.model_raportu.Wiersze_raportu;
        const auto etykieta = std::find_if(linie.begin(), linie.end(), [](const std::string& l) {
            return l.find("Środnik pod siłą skupioną P/P") != std::string::npos;
        });
        ASSERT_TRUE(etykieta != linie.end() && etykieta + 1 != linie.end());
        EXPECT_NE((etykieta + 1)->find(c.iloraz), std::string::npos) << *(etykieta + 1);
        screenshot(*s->okna.GZ4,
                   c.odpowiedzi.sciskana ? "gz4_sila_skupiona_1.png" : "gz4_sila_skupiona_2.png");
        s->okna.GZ4->mnuPowrot->trigger();
        ASSERT_TRUE(okno.isVisible());
    }
}

// The least point force that counts is the engines' own, from the main window through the engines:
// a P of 0.01 kN or less (as the forces file carries it with three decimals), a negative one included,
// is no force, as in every engine (PRc, its ratio and the webs at their critical stress all leave it
// out). The check runs as without one: no side asked (GN0), qvsys.siw line 6 carries 0, qvsys.npr has
// no point force's lines and the sheet shows no P (it showed "P = 0.01 kN" beside checks that never
// took it, after asking its side). A P of 0.011 kN is a force: its side is asked and the web is
// checked under it, by hand as above for 80 kN over Co = 100 mm (PRc does not depend on P):
// PRc = 187.2 kN, P / PRc = 0.011 / 187.2 = 0.0000588.
TEST_F(SilaSkupionaWRaporcie, AForceOfAHundredthOrLessIsNoneAsTheEnginesReadIt) {
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    ASSERT_NO_FATAL_FAILURE(heb200_section_check(*s));
    for (const char* P : {"0.01", "0.0104", "-5"}) {
        SCOPED_TRACE(P);
        dialogi_.clear();
        answer_dialogs({P, "100", true, true});
        okno.cmdDalej->click();
        klikacz_.stop();
        ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
        EXPECT_EQ(dialogi_, (std::vector<std::string>{"QV7", "GM0a"}));
        ASSERT_TRUE(s->okna.GZ4 && s->okna.GZ4->isVisible());
        EXPECT_EQ(exchange::read_forces_file(file_bytes("qvsys.siw")).P_kN.value, 0.0);
        EXPECT_FALSE(exchange::read_resistance_file(file_bytes("qvsys.npr")).point_force);
        EXPECT_TRUE(report_lines_with(*s, "Siła skupiona na środniku").empty());
        EXPECT_TRUE(report_lines_with(*s, "PRc =").empty());
        s->okna.GZ4->mnuPowrot->trigger();
        ASSERT_TRUE(okno.isVisible());
        EXPECT_TRUE(okno.chkObcpx->isChecked());  // the user's tick stays
    }

    dialogi_.clear();
    answer_dialogs({"0.011", "100", true, true});
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_EQ(dialogi_, (std::vector<std::string>{"QV7", "GM0a", "GN0"}));
    EXPECT_DOUBLE_EQ(exchange::read_forces_file(file_bytes("qvsys.siw")).P_kN.value, 0.011);
    const auto sila = exchange::read_resistance_file(file_bytes("qvsys.npr")).point_force;
    ASSERT_TRUE(sila);
    EXPECT_NEAR(sila->Prc_kN.value, 187.2, 0.1);
    EXPECT_NEAR(sila->ratio.value, 0.0000588, 0.0006);  // written with three decimals
    EXPECT_EQ(report_lines_with(*s, "Siła skupiona na środniku"),
              std::vector<std::string>{"Siła skupiona na środniku P = 0.011 kN"});
    ASSERT_EQ(report_lines_with(*s, "PRc =").size(), 1u);
    EXPECT_NE(report_lines_with(*s, "PRc =")[0].find("PRc = 187.2 kN"), std::string::npos)
        << report_lines_with(*s, "PRc =")[0];
}

// A refused answer keeps nothing: after the check with P = 80 kN over 100 mm, a P of 99 kN typed
// beside a loaded length of 0 is refused (titled with the program's name) and the run cancelled;
// the next check proposes the force the last one used, 80 over 100 (it proposed 99), and computes
// with it: PRc = 187.2 kN as by hand above.
TEST_F(SilaSkupionaWRaporcie, ARefusedForceIsNotProposedAgain) {
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    ASSERT_NO_FATAL_FAILURE(heb200_section_check(*s));
    answer_dialogs({"80", "100", true, true});
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    s->okna.GZ4->mnuPowrot->trigger();
    ASSERT_TRUE(okno.isVisible());

    QObject::disconnect(&klikacz_, nullptr, nullptr, nullptr);
    QObject::connect(&klikacz_, &QTimer::timeout, [] {
        if (auto* qv7 = dynamic_cast<dialogs::QV7*>(QApplication::activeModalWidget())) {
            qv7->Text1[0]->setText(QStringLiteral("99"));
            qv7->Text1[1]->setText(QStringLiteral("0"));
            qv7->cmdOK->click();
            qv7->cmdCancel->click();
        }
    });
    klikacz_.start(10);
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_EQ(s->services.messages.size(), 1u);
    EXPECT_EQ(s->services.messages[0].text,
              "Długość obciążonego odcinka Co = 0 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm.");
    EXPECT_EQ(s->services.messages[0].caption, "Kastrel 2007");
    EXPECT_FALSE(s->okna.GZ4->isVisible());
    EXPECT_EQ(s->qv.Sily[5], 80);
    EXPECT_EQ(s->qv.Sily[7], 100);

    // The section accepted again, as the cancelled run asks, and the box ticked again.
    s->services.messages.clear();
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(okno.cmdDalej->isEnabled());
    okno.chkObcpx->setChecked(true);
    s->services.messages.clear();
    dialogi_.clear();
    propozycja_.clear();
    answer_dialogs({nullptr, nullptr, true, true});
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_EQ(propozycja_, (std::vector<std::string>{"80", "100"}));
    EXPECT_EQ(report_lines_with(*s, "Siła skupiona na środniku"),
              std::vector<std::string>{"Siła skupiona na środniku P = 80 kN"});
    ASSERT_EQ(report_lines_with(*s, "PRc =").size(), 1u);
    EXPECT_NE(report_lines_with(*s, "PRc =")[0].find("PRc = 187.2 kN"), std::string::npos)
        << report_lines_with(*s, "PRc =")[0];
}

// The force of the last check kept by the configuration (hundredths: P = 80.5 kN over Co = 100.4
// mm, stationary, compressed side) and taken again by QV7's OK alone, as a user does who only
// changes the section. The proposal keeps its decimals, so the engines compute for 80.5 kN over
// 100.4 mm (a proposal "81" and "100" made it 81 kN over 100 mm), and the report says so.
// By hand, as above: c tw^2 fd = Co tw fd = 100.4 * 9 * 215 N = 194.27 kN, etac = 0.9672 (sigma
// 0.5655): PRc = 187.91 kN, P / PRc = 80.5 / 187.91 = 0.4284 (81 / 187.16 = 0.4328 with the
// rounded proposal).
TEST_F(SilaSkupionaWRaporcie, TheProposalKeepsTheDecimalsOfTheForce) {
    config_line(3, "1");
    config_line(47, "8050 0 10040 200 0");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    ASSERT_NO_FATAL_FAILURE(heb200_section_check(*s));

    answer_dialogs({nullptr, nullptr, true, true});
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_EQ(dialogi_, (std::vector<std::string>{"QV7", "GM0a", "GN0"}));
    EXPECT_EQ(propozycja_, (std::vector<std::string>{"80.5", "100.4"}));

    const exchange::ForcesFile siw = exchange::read_forces_file(file_bytes("qvsys.siw"));
    EXPECT_DOUBLE_EQ(siw.P_kN.value, 80.5);
    EXPECT_DOUBLE_EQ(siw.Co_mm.value, 100.4);
    EXPECT_EQ(siw.moving.value, 0);
    const auto sila = exchange::read_resistance_file(file_bytes("qvsys.npr")).point_force;
    ASSERT_TRUE(sila);
    EXPECT_NEAR(sila->Prc_kN.value, 187.91, 0.2);
    EXPECT_NEAR(sila->ratio.value, 0.4284, 0.001);

    EXPECT_EQ(report_lines_with(*s, "Siła skupiona na środniku"),
              std::vector<std::string>{"Siła skupiona na środniku P = 80.5 kN"});
    ASSERT_EQ(report_lines_with(*s, "Długość rozkładu obciążenia").size(), 1u);
    EXPECT_NE(report_lines_with(*s, "Długość rozkładu obciążenia")[0].find(
                  "Długość rozkładu obciążenia c = 100.4 mm, siła stacjonarna, po stronie ściskanej"),
              std::string::npos)
        << report_lines_with(*s, "Długość rozkładu obciążenia")[0];
    ASSERT_EQ(report_lines_with(*s, "PRc =").size(), 1u);
    EXPECT_NE(report_lines_with(*s, "PRc =")[0].find("PRc = 187.9 kN"), std::string::npos)
        << report_lines_with(*s, "PRc =")[0];
    screenshot(*s->okna.GZ4, "gz4_sila_skupiona_ulamkowa.png");
}

}  // namespace
