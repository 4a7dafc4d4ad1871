// Numbers typed with decimals through the whole program, as a user meets them: the buckling
// lengths kept by the configuration and proposed by the buckling-length dialog, a factor typed
// into it, the real engines computing the member's slenderness from qvsys.slu, and the report
// printing what they took.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/dialogs/qv8a.h"
#include "app/tests/program_session.h"
#include "exchange/buckling_file.h"

namespace {

using app_testing::Sesja;

class LiczbyWpisane : public app_testing::ProgramFolder {
protected:
    LiczbyWpisane() {
        programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex", "Sendal", "Zelmor"};
    }

    // QV8A answered through its boxes (nullptr: the proposal kept); any other dialog by its OK.
    void answer_dialogs(const char* mi_x) {
        QObject::connect(&klikacz_, &QTimer::timeout, [this, mi_x] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno) return;
            if (auto* qv8a = dynamic_cast<dialogs::QV8A*>(okno)) {
                propozycja_ = {qv8a->Text1[0]->text().toStdString(), qv8a->Text1[1]->text().toStdString()};
                if (mi_x) qv8a->Text2[0]->setText(QString::fromUtf8(mi_x));
                qv8a->cmdOK->click();
            } else if (auto* ok = okno->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
                dialogi_.push_back(okno->objectName().toStdString());
                ok->click();
            }
        });
        klikacz_.start(10);
    }

    QTimer klikacz_;
    std::vector<std::string> propozycja_;
    std::vector<std::string> dialogi_;
};

// HEB 200 of St3S (A 78.1 cm2, Ix 5696 cm4, published section table: ix = √(5696 / 78.1) =
// 8.540 cm; fd 215 MPa, tf 15 mm) checked as a member under N = -600 kN, its buckling lengths kept
// by the configuration as 3125.5 mm (the last check's) and the factor μx = 0.875 typed:
//   λx = μx Lx / ix = 0.875 · 3125.5 / 85.40 = 32.024,
//   λp = (π / 1.15) √(E / fd) = 84.35 (E 205 GPa; the standard rounds it to 84),
//   λ̄x = 32.024 / 84.35 = 0.3796.
// The proposal "3126" and the file's "0.88" gave 0.88 · 3126 / 85.40 / 84.35 = 0.3819.
//   λ̄y = 1 · 3125.5 / 50.7 / 84.35 = 0.731 (iy = 5.07 cm, published), not taken from the box.
// The engine's file carries three decimals.
TEST_F(LiczbyWpisane, TheBucklingLengthsAndFactorReachTheEnginesAsTyped) {
    config_line(3, "1");  // no configuration window at the start
    kept_buckling_lengths("3125.5", "3125.5", "3000", "1000");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    heb200_member_in_compression(*s);

    answer_dialogs("0.875");
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_EQ(propozycja_, (std::vector<std::string>{"3125.5", "3125.5"}));
    EXPECT_EQ(dialogi_, std::vector<std::string>{});  // a class-1 member in compression: QV8A alone

    // The buckling engine's file: the factor and the lengths it used, its relative slendernesses.
    const exchange::BucklingFile slu = exchange::read_buckling_file(file_bytes("qvsys.slu"));
    EXPECT_DOUBLE_EQ(slu.axes[0].mu.value, 0.875);
    EXPECT_DOUBLE_EQ(slu.axes[0].length_mm.value, 3125.5);
    EXPECT_DOUBLE_EQ(slu.axes[1].length_mm.value, 3125.5);
    EXPECT_NEAR(slu.lambda_bar_x.value, 0.3796, 0.0006);
    EXPECT_NEAR(slu.lambda_bar_y.value, 0.731, 0.001);

    ASSERT_TRUE(s->okna.GZ4);
    EXPECT_EQ(report_lines_with(*s, "X: L= "),
              std::vector<std::string>{s->qv.Teksty[1] + "X: L= 3 125.5 mm"});
    EXPECT_EQ(report_lines_with(*s, "Y: L= "),
              std::vector<std::string>{s->qv.Teksty[1] + "Y: L= 3 125.5 mm"});
    ASSERT_EQ(report_lines_with(*s, "mix= ").size(), 1u);
    EXPECT_NE(report_lines_with(*s, "mix= ")[0].find("mix= 0.875"), std::string::npos)
        << report_lines_with(*s, "mix= ")[0];
}

}  // namespace
