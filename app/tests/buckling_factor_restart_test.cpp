// A buckling-length factor typed into the buckling-length dialog survives the end of the program:
// the exit keeps it in qvsys.cfg, the next start reads it, the dialog proposes it and OK checks with
// it through the real engines. A configuration written before the factors were kept still reads,
// each axis proposing its case's own factor.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <string>

#include "app/dialogs/qv8a.h"
#include "app/tests/program_session.h"
#include "exchange/buckling_file.h"
#include "ui/qt/tests/qt_app.h"

namespace {

using app_testing::Sesja;

class WspolczynnikPoRestarcie : public app_testing::ProgramFolder {
protected:
    WspolczynnikPoRestarcie() {
        programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex", "Sendal", "Zelmor"};
    }

    // "&Dalej..." with the member check chosen; QV8A shows its factor boxes (kept in `shown`), gets
    // `mi_x` and `mi_y` typed where given and its OK; any other dialog its OK.
    static std::array<std::string, 2> check_member(section::QV1& okno, const char* mi_x, const char* mi_y) {
        std::array<std::string, 2> shown;
        QTimer klikacz;
        QObject::connect(&klikacz, &QTimer::timeout, [&] {
            QWidget* okno_modalne = QApplication::activeModalWidget();
            if (!okno_modalne) return;
            if (auto* qv8a = dynamic_cast<dialogs::QV8A*>(okno_modalne)) {
                shown = {qv8a->Text2[0]->text().toStdString(), qv8a->Text2[1]->text().toStdString()};
                if (mi_x) qv8a->Text2[0]->setText(QString::fromUtf8(mi_x));
                if (mi_y) qv8a->Text2[1]->setText(QString::fromUtf8(mi_y));
                qv8a->cmdOK->click();
            } else if (auto* ok = okno_modalne->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
                ok->click();
            }
        });
        klikacz.start(10);
        okno.cmdDalej->click();
        klikacz.stop();
        return shown;
    }
};

// HEB 200 of St3S, N = -600 kN, Lx = Ly = 3000 mm (the factory's), published section table: A 78.1
// cm2, Ix 5696 cm4, Iy 2003 cm4, so ix = √(5696 / 78.1) = 8.540 cm and iy = √(2003 / 78.1) = 5.064
// cm; fd 215 MPa: λp = (π / 1.15) √(205000 / 215) = 84.355.
//   μx 0.875: λ̄x = 0.875 · 300 / 8.540 / 84.355 = 0.3644 (with the case's 1: 0.4164);
//   μx 1.25:  λ̄x = 1.25 · 300 / 8.540 / 84.355 = 0.5205 (with 1: 0.4164, unsafe);
//   μx 0.7 (case 4): λ̄x = 0.7 · 300 / 8.540 / 84.355 = 0.2915;
//   μy 1: λ̄y = 300 / 5.064 / 84.355 = 0.7023; μy 0.8: 0.8 · 0.7023 = 0.5618.
TEST_F(WspolczynnikPoRestarcie, TheTypedFactorIsProposedAndCheckedAfterARestart) {
    struct Case {
        const char* name;
        const char* typed_x;  // in the first run (nullptr: the proposal kept)
        const char* typed_y;
        const char* line_42;  // written over line 42 between the runs (nullptr: as the exit left it)
        std::array<const char*, 2> shown;  // the factor boxes of the second run
        double mi_x, mi_y;
        double lambda_x, lambda_y;
    };
    const Case cases[] = {
        {"BelowTheCasesFactor", "0.875", nullptr, nullptr, {"0.875", "1.000"}, 0.875, 1.0, 0.3644, 0.7023},
        {"AboveTheCasesFactor", "1.25", "0.8", nullptr, {"1.250", "0.800"}, 1.25, 0.8, 0.5205, 0.5618},
        {"EarlierConfigurationWithoutFactors",
         "1.25",
         nullptr,
         " 3000          4             3000          1             1000          1000         "
         "Wyboczenie: Lx przycisk Ly przycisk Lw x1000",
         {"0.700", "1.000"},
         0.7,
         1.0,
         0.2915,
         0.7023},
    };
    config_line(3, "1");  // no configuration window at the start
    const std::string poczatkowy = file_bytes("qvsys.cfg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file("qvsys.cfg", poczatkowy);
        {
            auto s = start_session();
            ASSERT_TRUE(s->uruchomiony);
            section::QV1& okno = *s->okna.QV1;
            heb200_member_in_compression(*s);
            check_member(okno, c.typed_x, c.typed_y);
            ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
            ASSERT_TRUE(end_program(*s));
        }
        // The end asked the application to quit, which would end the next run's modal loops at once:
        // a loop run to its end clears that, as between two starts of the program.
        ui::testing::when_idle([] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        if (c.line_42) config_line(42, c.line_42);

        auto s = start_session();
        ASSERT_TRUE(s->uruchomiony);
        EXPECT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
        section::QV1& okno = *s->okna.QV1;
        okno.cmdWlasciwosci->click();  // the kept HEB 200 accepted again
        ASSERT_TRUE(okno.cmdDalej->isEnabled());
        const std::array<std::string, 2> shown = check_member(okno, nullptr, nullptr);

        EXPECT_EQ(shown, (std::array<std::string, 2>{c.shown[0], c.shown[1]}));
        ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;

        const exchange::BucklingFile slu = exchange::read_buckling_file(file_bytes("qvsys.slu"));
        EXPECT_DOUBLE_EQ(slu.axes[0].mu.value, c.mi_x);
        EXPECT_DOUBLE_EQ(slu.axes[1].mu.value, c.mi_y);
        EXPECT_NEAR(slu.lambda_bar_x.value, c.lambda_x, 0.0006);
        EXPECT_NEAR(slu.lambda_bar_y.value, c.lambda_y, 0.0006);
    }
}

}  // namespace
