// Multi-branch members in the whole program, as a user meets them: the member chosen from the
// menus and its picture button (its profile in the real branch picker), its boxes typed,
// "Akceptacja przekroju", a section check in tension through "&Dalej...", the real branch-bracing
// dialog GW0 answered by its own controls, the real engines, and the sheet the results window
// shows. The sheet says what the engines were given: the residual stresses as the box
// "Naprężenia spawalnicze" says, the lacing bars' area as proposed and taken.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/gw0.h"
#include "app/pickers/gz5.h"
#include "app/report/gz4.h"
#include "app/tests/program_session.h"
#include "exchange/section_file.h"
#include "exchange/text.h"

namespace {

using app_testing::Sesja;

class CzlonWielogaleziowy : public app_testing::ProgramFolder {
protected:
    CzlonWielogaleziowy() { programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"}; }

    // Every modal window of the run answered as it comes up: GW0 by `gw0` (the boxes as they are
    // when it does nothing), the branch picker by its IPE family and `profil`, any other by OK.
    void answer_dialogs(std::function<void(dialogs::GW0&)> gw0, const char* profil = nullptr) {
        QObject::disconnect(&klikacz_, nullptr, nullptr, nullptr);
        QObject::connect(&klikacz_, &QTimer::timeout, [this, gw0, profil] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno) return;
            dialogi_.push_back(okno->objectName().toStdString());
            if (auto* w = dynamic_cast<dialogs::GW0*>(okno)) {
                propozycja_ = {w->Text1[0]->text().toStdString(), w->Text1[1]->text().toStdString()};
                if (gw0) gw0(*w);
                w->cmdOK->click();
            } else if (auto* p = dynamic_cast<pickers::GZ5*>(okno)) {
                p->menu_item(QStringLiteral("mnudipe"))->trigger();
                p->cmbProfil->setCurrentIndex(p->cmbProfil->findText(QString::fromUtf8(profil)));
                p->cmdOK->click();
            } else if (auto* ok = okno->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
                ok->click();
            }
        });
        klikacz_.start(10);
    }

    // The section check of the accepted member in tension, N = +500 kN, of St3S.
    void check_in_tension(Sesja& s) {
        section::QV1& okno = *s.okna.QV1;
        okno.cmdWlasciwosci->click();
        ASSERT_TRUE(okno.cmdDalej->isEnabled()) << ::testing::PrintToString(s.services.message_texts());
        okno.CmbStal->setCurrentIndex(1);
        okno.Text1[6]->setText("500");
        okno.optPrz->setChecked(true);
        s.services.messages.clear();
        dialogi_.clear();
        okno.cmdDalej->click();
        klikacz_.stop();
        ASSERT_TRUE(s.services.messages.empty()) << s.services.messages.front().text;
        EXPECT_EQ(dialogi_, std::vector<std::string>{"GW0"});
        ASSERT_TRUE(s.okna.GZ4);
        EXPECT_TRUE(s.okna.GZ4->isVisible());
    }

    // NRt as the sheet prints it (the first value of its line) [kN].
    static double NRt_kN(const Sesja& s) {
        const std::vector<std::string> linie = report_lines_with(s, "NRt = ");
        EXPECT_EQ(linie.size(), 1u);
        if (linie.empty()) return 0;
        const std::size_t od = linie[0].find("NRt = ") + 6;
        std::string liczba = linie[0].substr(od, linie[0].find(" kN", od) - od);
        std::erase(liczba, ' ');
        return std::stod(liczba);
    }

    QTimer klikacz_;
    std::vector<std::string> dialogi_;
    std::vector<std::string> propozycja_;  // what GW0's first two boxes showed when it opened
};

// Three welded I branches h 360, bf 200, tf 20, tw 10 mm, 300 mm apart, battened (l1" 400, l1'
// 500 mm), in tension N = +500 kN. The box "Naprężenia spawalnicze" decides the branches' welded
// number (1 with the stresses, 21 without, qvsys.web line 4), and the sheet says what it says; it
// said "Z naprężeniami spawalniczymi" whatever the box said, from slot 3, which holds 0.1 for
// welded branches.
//   By hand: A = 3 (2 * 200 * 20 + (360 - 2 * 20) * 10) = 3 * 11 200 mm2 = 336 cm2; St3S at tf =
// 20 mm: fd = 205 MPa; NRt = 336 * 20.5 = 6 888.0 kN.
TEST_F(CzlonWielogaleziowy, ResidualStressLineSaysWhatTheBoxSays) {
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    struct Przypadek {
        bool zaznaczone;
        const char* wiersz_web;
        const char* linia;
    };
    for (const Przypadek& p : {Przypadek{false, "21    WSKw4", "Bez naprężeń spawalniczych"},
                               Przypadek{true, "1    WSKw4", "Z naprężeniami spawalniczymi"}}) {
        SCOPED_TRACE(p.linia);
        if (s->okna.GZ4 && s->okna.GZ4->isVisible()) s->okna.GZ4->mnuPowrot->trigger();
        choose(okno, {"mnuPrzekroj", "mnuWielog", "mnuwxds"});
        okno.Picture1_Click(2);
        ASSERT_EQ(s->qv.Typ_przekroju, "w3ds");
        int k = 0;
        for (const char* v : {"360", "200", "20", "10", "300"})
            okno.Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(v);
        ASSERT_FALSE(okno.ChkSpawal->isHidden());
        okno.ChkSpawal->setChecked(p.zaznaczone);
        okno.optPrzewi->setChecked(true);
        answer_dialogs([](dialogs::GW0& w) {
            w.Text1[0]->setText("400");
            w.Text1[1]->setText("500");
        });
        ASSERT_NO_FATAL_FAILURE(check_in_tension(*s));
        const std::string web = file_bytes("qvsys.web");
        EXPECT_EQ(exchange::Text(web).line(4), p.wiersz_web);
        EXPECT_EQ(report_lines_with(*s, "spawalnicz"), std::vector<std::string>{p.linia});
        EXPECT_NEAR(NRt_kN(*s), 6888.0, 0.1);
        screenshot(*s->okna.GZ4, p.zaznaczone ? "gz4_w3ds_z_naprezeniami.png" : "gz4_w3ds_bez_naprezen.png");
    }
}

// Two IPE 300 180 mm apart, laced (W) every 360 mm with bars of 3.08 cm2, the last answers of GW0
// kept by the configuration and taken by its OK alone. The proposal shows the area as kept ("3"
// before), qvsys.web carries it with its decimals (line 13 "3.1" before), the sheet prints it
// ("Askr= 3.1 cm2" before), and the exit keeps it for the next start.
//   By hand: A = 2 * 53.81 = 107.62 cm2 (IPE 300, EN 10365); St3S at tf = 10.7 mm: fd = 215 MPa;
// NRt = 107.62 * 21.5 = 2 313.8 kN.
TEST_F(CzlonWielogaleziowy, LacingAreaTakenFromTheProposalAsKept) {
    config_line(3, "1");
    config_line(44, " 360           0             3.08          0             1            Stezenia galezi");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    answer_dialogs(nullptr, "IPE300");
    choose(okno, {"mnuPrzekroj", "mnuWielog", "mnuwxdt"});
    okno.Picture1_Click(7);
    klikacz_.stop();
    ASSERT_EQ(s->qv.Typ_przekroju, "w2dt");
    ASSERT_EQ(s->qv.Nazwa_profilu, "IPE300");
    okno.Text1[0]->setText("180");
    okno.optSkratow->setChecked(true);
    answer_dialogs(nullptr);
    ASSERT_NO_FATAL_FAILURE(check_in_tension(*s));
    EXPECT_EQ(propozycja_, (std::vector<std::string>{"360", "3.08"}));

    const std::string bajty = file_bytes("qvsys.web");
    const exchange::Text web(bajty);
    EXPECT_EQ(web.line(11), "2");  // the W lacing
    EXPECT_EQ(web.line(12), "360.0");
    EXPECT_EQ(web.line(13), "3.08");
    EXPECT_DOUBLE_EQ(exchange::read_section_file(bajty).slot(13).real.value, 3.08);
    EXPECT_EQ(report_lines_with(*s, "Askr="), std::vector<std::string>{"Askr= 3.08 cm2"});
    EXPECT_NEAR(NRt_kN(*s), 2313.8, 0.5);  // Ferrad's A of IPE 300 from its outline, 53.81 cm2
    screenshot(*s->okna.GZ4, "gz4_w2dt_skratowanie.png");

    s->okna.GZ4->mnuPowrot->trigger();
    ASSERT_TRUE(end_program(*s));
    const std::string linia = file_lines("qvsys.cfg")[43];
    EXPECT_EQ(linia.substr(0, 5), " 360 ");
    EXPECT_EQ(linia.substr(28, 6), " 3.08 ");
}

}  // namespace
