// The torsional buckling length of a welded tee in the whole program, as a user meets it: the main
// window's choice and acceptance, "&Dalej..." of a member check, the real buckling-length dialog
// (which shows the tee no torsional row), the real engines and the sheet the results window shows.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/dialogs/qv8a.h"
#include "app/report/gz4.h"
#include "app/tests/program_session.h"
#include "exchange/buckling_file.h"

namespace {

using app_testing::Sesja;

class DlugoscSkretna : public app_testing::ProgramFolder {
protected:
    DlugoscSkretna() {
        programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex", "Sendal", "Zelmor"};
    }

    // QV8A by its OK, its torsional row's visibility kept; any other dialog by its OK.
    void answer_dialogs() {
        QObject::disconnect(&klikacz_, nullptr, nullptr, nullptr);
        QObject::connect(&klikacz_, &QTimer::timeout, [this] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno) return;
            if (auto* qv8a = dynamic_cast<dialogs::QV8A*>(okno)) {
                wiersz_skretny_ = !qv8a->Text1[2]->isHidden();
                qv8a->cmdOK->click();
            } else if (auto* ok = okno->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
                ok->click();
            }
        });
        klikacz_.start(10);
    }

    // A welded section of the picture button of `kod`, its boxes typed, accepted, of St3S, checked
    // as a member under N through "&Dalej...": the results window shows its sheet.
    void member_check(Sesja& s, const char* kod, std::initializer_list<const char*> wymiary, const char* N) {
        section::QV1& okno = *s.okna.QV1;
        if (s.okna.GZ4 && s.okna.GZ4->isVisible()) s.okna.GZ4->mnuPowrot->trigger();
        const core::TypPrzekroju& typ = *core::find_section_type(kod);
        choose(okno, {"mnuPrzekroj", "mnuSpawany"});
        okno.Picture1_Click(typ.okno.przycisk);
        ASSERT_EQ(s.qv.Typ_przekroju, kod);
        std::size_t k = 0;
        for (const char* w : wymiary)
            okno.Text1[static_cast<std::size_t>(core::text_box_index(typ.pola[k++].miejsce))]->setText(w);
        okno.cmdWlasciwosci->click();
        ASSERT_TRUE(okno.cmdDalej->isEnabled()) << ::testing::PrintToString(s.services.message_texts());
        okno.CmbStal->setCurrentIndex(1);
        okno.Text1[6]->setText(N);
        okno.optEle->setChecked(true);
        s.services.messages.clear();
        answer_dialogs();
        okno.cmdDalej->click();
        klikacz_.stop();
        ASSERT_TRUE(s.services.messages.empty()) << s.services.messages.front().text;
        ASSERT_TRUE(s.okna.GZ4);
        ASSERT_TRUE(s.okna.GZ4->isVisible());
    }

    QTimer klikacz_;
    bool wiersz_skretny_ = false;
};

// The welded tee 300 / 200 / 15 / 10 mm under N -300 kN, the buckling lengths 3 000 mm the
// configuration keeps (the torsional one 3 000 mm with 0.7): its sheet said "Lfi= 0 mm" and
// "mifi= 0.000", and says now that the length does not enter Nz. A welded I of unequal flanges
// (400 / 300 / 12 / 8 / 150 / 10 mm) checked next is asked the torsional length and shows it; the
// tee checked after it is given none of it (qvsys.slu line 19 holds 0 and 0, the I's 3 000 mm and
// 0.7 were kept there and met the tee's Ly: beta sqrt(0.7) in its flexural-torsional buckling) and
// checks as it did first: its torsional buckling factor the same.
TEST_F(DlugoscSkretna, TheTeeIsToldItsTorsionalLengthDoesNotEnterAndIsGivenNone) {
    config_line(3, "1");  // no configuration window at the start
    kept_buckling_lengths("3000", "3000", "3000", "700");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    const std::string& nota = s->qv.Teksty[137];
    const std::string& Lfi = s->qv.Teksty[10];

    ASSERT_NO_FATAL_FAILURE(member_check(*s, "teos", {"300", "200", "15", "10"}, "-300"));
    EXPECT_FALSE(wiersz_skretny_);
    EXPECT_EQ(report_lines_with(*s, nota), std::vector<std::string>{nota});
    EXPECT_TRUE(report_lines_with(*s, Lfi).empty());
    EXPECT_TRUE(report_lines_with(*s, "mifi").empty());
    const exchange::BucklingFile pierwszy = exchange::read_buckling_file(file_bytes("qvsys.slu"));
    EXPECT_EQ(pierwszy.length_torsion_mm.value, 0);
    EXPECT_EQ(pierwszy.mu_torsion.value, 0);

    ASSERT_NO_FATAL_FAILURE(member_check(*s, "dtsn", {"400", "300", "12", "8", "150", "10"}, "-600"));
    EXPECT_TRUE(wiersz_skretny_);
    EXPECT_EQ(report_lines_with(*s, Lfi), std::vector<std::string>{Lfi + "fi= 3 000 mm"});
    EXPECT_EQ(report_lines_with(*s, "mifi"), std::vector<std::string>{"mifi= 0.700"});
    EXPECT_TRUE(report_lines_with(*s, nota).empty());

    ASSERT_NO_FATAL_FAILURE(member_check(*s, "teos", {"300", "200", "15", "10"}, "-300"));
    EXPECT_EQ(report_lines_with(*s, nota), std::vector<std::string>{nota});
    EXPECT_TRUE(report_lines_with(*s, Lfi).empty());
    const exchange::BucklingFile drugi = exchange::read_buckling_file(file_bytes("qvsys.slu"));
    EXPECT_EQ(drugi.length_torsion_mm.value, 0);
    EXPECT_EQ(drugi.mu_torsion.value, 0);
    EXPECT_EQ(drugi.phi_torsion.value, pierwszy.phi_torsion.value);
}

}  // namespace
