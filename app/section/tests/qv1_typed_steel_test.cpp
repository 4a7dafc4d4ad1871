// A steel grade typed into the main window's steel list as a user types it, key by key, left by
// Tab, then "&Dalej...": the grade the check takes, with the real engines, against the grade
// table. The list's completion fills in an entry while the user types; a grade typed whole is
// never completed into another grade's entry.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/core/check_run.h"
#include "app/section/tests/check_run_fixture.h"
#include "exchange/resistance_file.h"

namespace {

using check_run_testing::QV1Sprawdzenie;
using Koniec = core::KoniecSprawdzenia;

class WpisanaStal : public QV1Sprawdzenie {
protected:
    // The main window active (shown again after a run hid it) and the cursor in `pole`, as a
    // click into it leaves them: the list completes only while its box has the focus.
    void focus_into(QWidget* pole) {
        okno_->show();
        okno_->activateWindow();
        QApplication::setActiveWindow(okno_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno_.get()));
        pole->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([pole] { return pole->hasFocus(); }));
    }
    // Into "Stal", all of its text selected, `tekst` typed key by key, and Tab: what the user sees
    // while typing, just before Tab.
    QString type_steel(const char* tekst) {
        QLineEdit* pole = okno_->CmbStal->lineEdit();
        focus_into(pole);
        pole->selectAll();
        QTest::keyClicks(pole, QString::fromUtf8(tekst));
        const QString widoczny = pole->text();
        screenshot(("qv1_stal_" + std::string(tekst) + ".png").c_str());
        QTest::keyClick(pole, Qt::Key_Tab);
        screenshot(("qv1_stal_" + std::string(tekst) + "_tab.png").c_str());
        return widoczny;
    }
};

// HEB 200 (A 78.1 cm2, tf 15 mm: the first band of every grade, published section table), N =
// -600 kN, Mx = 30 kNm, section check. Class 1 (web 134 / 9 = 14.9, flange outstand 77.5 / 15 =
// 5.2), so NR = A fd:
//   18G2, 18G2A   fd 305 MPa: 78.1 * 30.5 = 2382.1 kN      18G2AV        fd 370: 2889.7 kN
//   10H, 10HA hot fd 290:     78.1 * 29.0 = 2264.9 kN      10HA cold     fd 275: 2147.8 kN
//   St3S, St3V    fd 215:     78.1 * 21.5 = 1679.2 kN      10HNAP        fd 290: 2264.9 kN
// A grade two entries name (10HA: cold- or hot-rolled) names the one chosen before when it is one
// of them, and otherwise none; a text no entry goes by is refused with a beep, as is one of those.
TEST_F(WpisanaStal, AGradeTypedWholeIsTheEntryThatNamesIt) {
    struct Case {
        const char* wpisany;
        int wczesniej;      // the entry chosen before typing
        const char* widac;  // the box while typing, before Tab
        const char* wpis;   // the entry the box shows after Tab
        double fd_MPa;
        int beeps;
    };
    const Case cases[] = {
        {"18G2A", 1, "18G2A", "18G2,18G2A", 305, 0},
        {"10H", 1, "10H", "10H,10HA-walcow. na gorąco", 290, 0},
        {"St3V", 3, "St3V", "St3SX,St3SY,St3S,St3V,St3W", 215, 0},
        {"18g2av", 1, "18g2av", "18G2AV", 370, 0},
        {"st3 s", 4, "st3 s", "St3SX,St3SY,St3S,St3V,St3W", 215, 0},
        {"10HA", 5, "10HA", "10HA - walcowana na zimno", 275, 0},
        {"10HA", 6, "10HA", "10H,10HA-walcow. na gorąco", 290, 0},
        {"10HA", 1, "10HA", "St3SX,St3SY,St3S,St3V,St3W", 215, 1},
        // A partial text is completed as before, and Tab takes the entry it shows.
        {"10HN", 1, "10HNAP - walcow. na gorąco", "10HNAP - walcow. na gorąco", 290, 0},
        {"S355", 3, "S355", "18G2,18G2A", 305, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wpisany) + " over " + std::to_string(c.wczesniej));
        okno_->CmbStal->setCurrentIndex(c.wczesniej);
        rolled({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"}, "HEB 200");
        accept();
        kind(1);
        forces("-600", "30");
        dialogi_.GM0a();
        services_.beeps = 0;
        EXPECT_EQ(type_steel(c.wpisany).toStdString(), c.widac);
        EXPECT_EQ(okno_->CmbStal->currentText().toStdString(), c.wpis);
        EXPECT_EQ(services_.beeps, c.beeps);
        EXPECT_EQ(okno_->CmbStal->count(), 11);
        ASSERT_EQ(run(), Koniec::Wyniki) << ::testing::PrintToString(services_.message_texts());
        EXPECT_EQ(qv_.Nazwa_stali, c.wpis);
        EXPECT_NEAR(std::stod(line("qvsys.sta", 1)), c.fd_MPa, 1e-9);
        const auto npr = exchange::read_resistance_file(folder_.bytes("qvsys.npr"));
        EXPECT_NEAR(npr.NR_line().value, 78.1 * c.fd_MPa / 10, 0.002 * 78.1 * c.fd_MPa / 10);
    }
}

// The main window's profile list completes by the same rule. No catalogue list has an entry whose
// text begins with another entry's whole text and stands before it; such a list shows the fault:
// "HEB 100" typed whole stays "HEB 100" (the list's own completion gave "HEB 1000"), a part of a
// name is completed as before.
TEST_F(WpisanaStal, AProfileNameTypedWholeStaysAsTyped) {
    QComboBox* lista = okno_->cmbProfil;
    lista->clear();
    lista->addItems({QStringLiteral("HEB 1000"), QStringLiteral("HEB 100"), QStringLiteral("HEB 120")});
    lista->show();
    QLineEdit* pole = lista->lineEdit();
    focus_into(pole);
    struct Case {
        const char* wpisany;
        const char* widac;
    };
    for (const Case& c : {Case{"HEB 100", "HEB 100"}, Case{"heb 100", "heb 100"}, Case{"HEB 12", "HEB 120"},
                          Case{"HEB 10", "HEB 1000"}}) {
        pole->selectAll();
        QTest::keyClicks(pole, QString::fromUtf8(c.wpisany));
        EXPECT_EQ(pole->text().toStdString(), c.widac) << c.wpisany;
    }
}

}  // namespace
