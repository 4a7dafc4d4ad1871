// The W lacing of a member of four tubes in the whole program, as a user meets it: the member
// chosen from the menus, "Akceptacja przekroju", a member check through "&Dalej...", the real
// branch-bracing dialog GW0 answered by its own controls, the real engines and the sheet. The box
// "Osiowa symetria stężeń" is shown and starts unticked for a member that had no symmetric W:
// the bracing as drawn is computed unless the user ticks it.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/dialogs/gw0.h"
#include "app/report/gz4.h"
#include "app/tests/program_session.h"
#include "exchange/interaction_file.h"
#include "exchange/text.h"

namespace {

using app_testing::Sesja;

class CzteryRury : public app_testing::ProgramFolder {
protected:
    CzteryRury() {
        programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex", "Sendal", "Zelmor"};
    }

    // GW0 answered as it stands but for the tick `zaznacz`; what its box showed is kept. Any other
    // dialog by its OK.
    void answer_dialogs(bool zaznacz) {
        QObject::connect(&klikacz_, &QTimer::timeout, [this, zaznacz] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno) return;
            if (auto* w = dynamic_cast<dialogs::GW0*>(okno)) {
                pole_ = {!w->chkStezenia->isHidden(), w->chkStezenia->isEnabled(),
                         w->chkStezenia->isChecked()};
                if (zaznacz) w->chkStezenia->setChecked(true);
            }
            if (auto* ok = okno->findChild<QPushButton*>(QStringLiteral("cmdOK")))
                QMetaObject::invokeMethod(ok, "click", Qt::QueuedConnection);
        });
        klikacz_.start(10);
    }

    QTimer klikacz_;
    std::array<bool, 3> pole_{};  // the box as GW0 opened: shown, enabled, ticked
};

// Four tubes D 100 x 5 mm of R35 (fd 210 MPa) with welding stresses, 400 mm apart both ways
// (stiffness option 2: the tubes' own I counted), laced W in both planes every 600 mm with bars of
// 0.5 cm2, 6 m about both axes (μ 1), N = -600 kN. By hand (PN-90/B-03200, laced members):
//   tube: A = π/4 (10² - 9²) = 14.9226 cm2, I = π/64 (10⁴ - 9⁴) = 168.812 cm4, i = 3.36341 cm;
//   member: A = 59.690 cm2, I = 14.9226 · 40² + 4 · 168.812 = 24 551.4 cm4, i = 20.2808 cm;
//   ε = √(215 / 210), λp ε = 84.354 · 1.01183 = 85.352;
//   chord between nodes: λ1 = 60 / 3.36341 = 17.839, λ̄1 = 0.20901, curve b (welded tube with
//   stresses): φ1 = (1 + 0.20901^3.2)^(-1/1.6) = 0.99585 = ψ1; NR = 0.99585 · 59.690 · 21.0 =
//   1 248.29 kN;
//   W as drawn: e = 2 · 400 / 600 = 1.33, at most 1: λv = 5.3 √(59.690 / (2 · 0.5 · 1)) = 40.948;
//   λ = 600 / 20.2808 = 29.585, λm = √(29.585² + 40.948²) = 50.517, λ̄ = 50.517 √0.99585 / 85.352 =
//   0.5906, φ = (1 + 0.5906^3.2)^(-1/1.6) = 0.8991; (58) = 600 / (1 248.29 · 0.8991) = 0.535.
//   W axially symmetric (the box ticked): e = 400 / 600 = 0.667, λv = 0.75 · 5.3 √(59.690 / (2 ·
//   0.5 · 0.667)) = 37.613, the chord's λ1 also 0.75 times in the section's resistance (ψ1 =
//   0.99834, NR = 1 251.42 kN); λm = 47.854, λ̄ = 0.5595, φ = 0.9134: (58) = 0.525.
// The hidden tick gave 0.525 for a member whose bracing is drawn without the symmetry.
TEST_F(CzteryRury, TheWLacingIsComputedAsTheBoxShowsIt) {
    struct Przypadek {
        const char* nazwa;
        bool zaznacz;
        const char* kod;  // qvsys.web line 11
        double iloraz;    // (58) about x and y
        const char* linia;
    };
    const Przypadek przypadki[] = {
        {"AsDrawn", false, "2", 0.535, "Stężenia niesymetryczne"},
        {"Symmetric", true, "5", 0.525, "Stężenia symetryczne"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        config_line(3, "1");  // no configuration window at the start
        kept_buckling_lengths("6000", "6000", "3000", "1000");
        // GW0's last answers: lacing every 600 mm, 0.5 cm2 in both planes, the pattern W.
        config_line(44,
                    " 600           0             0.5           0.5           1            Stezenia galezi");
        auto s = start_session();
        ASSERT_TRUE(s->uruchomiony);
        section::QV1& okno = *s->okna.QV1;
        choose(okno, {"mnuPrzekroj", "mnuWielog", "mnuwrokr", "mnuw4ru"});
        ASSERT_EQ(s->qv.Typ_przekroju, "w4ru");
        int k = 0;
        for (const char* v : {"100", "5", "400", "400"})
            okno.Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(v);
        ASSERT_TRUE(okno.ChkSpawal->isChecked());
        okno.optSkratow->setChecked(true);
        okno.cmdWlasciwosci->click();
        ASSERT_TRUE(okno.cmdDalej->isEnabled()) << ::testing::PrintToString(s->services.message_texts());
        ASSERT_EQ(okno.CmbStal->currentText(), QStringLiteral("R35"));
        okno.Text1[6]->setText("-600");
        okno.optEle->setChecked(true);
        s->services.messages.clear();

        answer_dialogs(p.zaznacz);
        okno.cmdDalej->click();
        klikacz_.stop();
        ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
        EXPECT_EQ(pole_, (std::array<bool, 3>{true, true, false}));
        EXPECT_EQ(exchange::Text(file_bytes("qvsys.web")).line(11), p.kod);
        const exchange::InteractionResults r =
            exchange::read_interaction_file(file_bytes("qvsys.int")).results;
        ASSERT_TRUE(r.Tx && r.Ty);
        EXPECT_NEAR(r.Tx->value, p.iloraz, 0.0011);
        EXPECT_NEAR(r.Ty->value, p.iloraz, 0.0011);
        ASSERT_TRUE(s->okna.GZ4 && s->okna.GZ4->isVisible());
        EXPECT_EQ(report_lines_with(*s, "Stężenia "), std::vector<std::string>{p.linia});
    }
}

// The same member whose GW0 last took no area in plane Y (line 44): its box opens empty, and OK
// names that box, not only that a text is no number; the user mends it or leaves by "Anuluj".
TEST_F(CzteryRury, AnEmptyPlaneYAreaIsNamed) {
    config_line(3, "1");
    config_line(44, " 600           0             0.5           0             1            Stezenia galezi");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    choose(okno, {"mnuPrzekroj", "mnuWielog", "mnuwrokr", "mnuw4ru"});
    int k = 0;
    for (const char* v : {"100", "5", "400", "400"})
        okno.Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(v);
    okno.optSkratow->setChecked(true);
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(okno.cmdDalej->isEnabled()) << ::testing::PrintToString(s->services.message_texts());
    okno.Text1[6]->setText("-600");
    okno.optEle->setChecked(true);
    s->services.messages.clear();

    QString pole_y = QStringLiteral("?");
    int nacisniete = 0;
    QObject::connect(&klikacz_, &QTimer::timeout, [&] {
        auto* w = dynamic_cast<dialogs::GW0*>(QApplication::activeModalWidget());
        if (!w) return;
        if (nacisniete++ == 0) {
            pole_y = w->Text1[2]->text();
            w->cmdOK->click();
        } else {
            w->cmdCancel->click();
        }
    });
    klikacz_.start(10);
    okno.cmdDalej->click();
    klikacz_.stop();
    EXPECT_EQ(pole_y, QString());
    EXPECT_EQ(
        s->services.message_texts(),
        std::vector<std::string>{
            "Podany ciąg znaków nie tworzy liczby\r\nPole pola przekroju stężenia w pł. Y jest puste."});
    EXPECT_EQ(s->qv.Anulowano, core::kTak);
}

}  // namespace
