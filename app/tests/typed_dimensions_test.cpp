// Dimensions typed with decimals through the whole program, as a user meets them: a rectangular
// tube chosen by its picture button, its boxes typed in mm with two decimals, "Akceptacja
// przekroju", the section file carrying them to the real engines in cm, the properties the
// section-properties engine computes from them, a section check in tension, and the sheet
// printing the dimensions the engines took.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <string>
#include <vector>

#include "app/core/section_types.h"
#include "app/tests/program_session.h"
#include "exchange/section_file.h"
#include "exchange/text.h"

namespace {

class WymiaryWpisane : public app_testing::ProgramFolder {
protected:
    WymiaryWpisane() { programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"}; }

    // Every modal window of the check answered by its OK.
    void answer_dialogs_by_ok() {
        QObject::connect(&klikacz_, &QTimer::timeout, [] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno) return;
            if (auto* ok = okno->findChild<QPushButton*>(QStringLiteral("cmdOK"))) ok->click();
        });
        klikacz_.start(10);
    }

    QTimer klikacz_;
};

// Rectangular tube h 200, bf 150.25, t 8 mm, inner corner radius r 6.75 mm, of St3S. The section
// file carries bf and r in cm as typed, 15.025 and 0.675 (it carried 15.03 and 0.68: 150.3 and 6.8
// mm). The section-properties engine takes the tube's centre line: a corner arc of radius rm = t/2
// + r = 0.4 + 0.675 = 1.075 cm, straight walls ah = h - t - 2 rm = 20 - 0.8 - 2.15 = 17.05 cm and
// ab = bf - t - 2 rm = 15.025 - 0.8 - 2.15 = 12.075 cm:
//   A = 2 t (ah + ab + π rm) = 1.6 · (17.05 + 12.075 + 3.37721) = 52.0035 cm2;
//   Ix = 2 t [ah³/12 + ab (ah/2 + rm)² + 2 rm ((ah/2)² π/2 + ah rm + rm² π/4)]
//      = 1.6 · [413.02 + 12.075 · 9.6² + 2.15 · (72.675 · 1.5708 + 18.329 + 0.9076)] = 2900.27 cm4;
//   Iy the same with ah and ab exchanged = 1.6 · [146.71 + 17.05 · 7.1125² + 2.15 · (36.451 · 1.5708
//      + 12.981 + 0.9076)] = 1859.52 cm4.
// The engine rounds the corner arc's centroid 2/π to 0.637 (Iy 0.27 cm4 lower); with 150.3 and 6.8
// mm Iy would be 1860.58 by hand (1860.31 by the engine). Tolerances: A 0.002 cm2 (three decimals
// of the file), Ix and Iy 0.5 cm4.
// N = +500 kN in tension, a section check: the sheet prints bf and r as typed.
TEST_F(WymiaryWpisane, RectangularTubeReachesTheEnginesAndTheSheetAsTyped) {
    config_line(3, "1");  // no configuration window at the start
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    const core::TypPrzekroju& rurp = *core::find_section_type("rurp");
    choose(okno, {"mnuPrzekroj", "mnuSpawany"});
    okno.Picture1_Click(rurp.okno.przycisk);
    ASSERT_EQ(s->qv.Typ_przekroju, "rurp");
    const char* wymiary[] = {"200", "150.25", "8", "6.75"};
    for (std::size_t k = 0; k < rurp.pola.size(); ++k)
        okno.Text1[static_cast<std::size_t>(core::text_box_index(rurp.pola[k].miejsce))]->setText(wymiary[k]);
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(okno.cmdDalej->isEnabled());

    // The section file: h and bf on the labelled lines 3 and 4, t and r on lines 5 and 6.
    const std::string web = file_bytes("qvsys.web");
    const exchange::Text tekst(web);
    EXPECT_EQ(tekst.line(3), "20.00    WSKw(3)");
    EXPECT_EQ(tekst.line(4), "15.025    WSKw(4)");
    EXPECT_EQ(tekst.line(5), "0.8");
    EXPECT_EQ(tekst.line(6), "0.675");
    const exchange::SectionFile rekord = exchange::read_section_file(web);
    EXPECT_DOUBLE_EQ(rekord.slot(4).real.value, 15.025);
    EXPECT_DOUBLE_EQ(rekord.slot(6).real.value, 0.675);

    EXPECT_NEAR(s->qv.A_przekroju, 52.0035, 0.002);
    EXPECT_NEAR(s->qv.Jx_przekroju, 2900.27, 0.5);
    EXPECT_NEAR(s->qv.Jy_przekroju, 1859.52, 0.5);

    okno.CmbStal->setCurrentIndex(1);  // St3S
    okno.Text1[6]->setText("500");
    okno.optPrz->setChecked(true);
    s->services.messages.clear();
    answer_dialogs_by_ok();
    okno.cmdDalej->click();
    klikacz_.stop();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(s->okna.GZ4);
    EXPECT_EQ(report_lines_with(*s, "h ="), std::vector<std::string>{"h =200 mm"});
    EXPECT_EQ(report_lines_with(*s, "bf ="), std::vector<std::string>{"bf =150.25 mm"});
    EXPECT_EQ(report_lines_with(*s, "tf ="), std::vector<std::string>{"tf =8 mm"});
    EXPECT_EQ(report_lines_with(*s, "r ="), std::vector<std::string>{"r =6.75 mm"});
}

}  // namespace
