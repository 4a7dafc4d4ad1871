// The ranges of the frame dialogs' second moments of area hold what the application computes for the
// stiffest members it makes, through the real programs: the stiffest girder the girder picker GL3
// computes (by Bolvan) is a brace the brace dialog GL2A takes, turned by 90 degrees or not, and the
// stiffest welded I-section of the shipped dimension limits (its properties by Ferrad) is a segment
// of the two-segment column Slup2odc, with the other segment proposed at 1.5 times its own.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/brace_step.h"
#include "app/core/numbers.h"
#include "app/core/section_types.h"
#include "app/dialogs/frame_bracing.h"
#include "app/dialogs/gl1a.h"
#include "app/dialogs/gl2a.h"
#include "app/dialogs/slup2odc.h"
#include "app/dialogs/slup2odc_window.h"
#include "app/pickers/gl3.h"
#include "app/tests/program_session.h"
#include "ui/qt/picture_box.h"

namespace {

class NajsztywniejszeElementy : public app_testing::ProgramFolder {
protected:
    NajsztywniejszeElementy() { programy_ = {"Bolvan", "Ferrad", "Lumbra", "Quorat"}; }

    std::unique_ptr<app_testing::Sesja> start() {
        run_mode(0);
        config_line(3, "1");  // no configuration window at the start
        return start_session();
    }
    // The number a box shows, read as the program reads its boxes (grouping blanks, the locale's
    // separator).
    static double number_in(const QLineEdit* box, const support::Locale& locale) {
        const core::OdczytLiczby odczyt = core::read_box_number(box->text().toStdString(), locale);
        EXPECT_EQ(odczyt.stan, core::Odczyt::Liczba) << box->text().toStdString();
        return odczyt.wartosc;
    }
};

// The welded box girder at the ends of GL3's ranges: h = bf = 2000 mm, flanges tf = 30 mm, webs
// tw = 30 mm whose outer faces lie b = 1939 mm apart (b + 2 tw < bf). In cm, d = h − 2 tf = 194:
//   Ix = 2 tw d³/12 + 2 bf tf ((h − tf)/2)² = 3·194³/6 + 200·3·197²/2 = 3 650 692 + 11 642 700
//      = 15 293 392 cm4;
//   Iy = 2 tf bf³/12 + 2 d tw ((b − tw)/2)² = 3·200³/6 + 194·3·190.9²/2 = 4 000 000 + 10 604 857.7
//      = 14 604 857.7 cm4
// (the girder engine leaves out the walls' own terms about their axes, 1 800 and 873 cm4). Both lie
// within GL2A's 100 000 000 cm4, which the brace's range reads instead of "100 000 000 000 000 000
// 000 cm4".
TEST_F(NajsztywniejszeElementy, TheStiffestGirderOfThePickerIsABraceTheBraceDialogTakes) {
    auto s = start();
    ASSERT_TRUE(s->uruchomiony);
    s->qv.Os_ramy = 0;
    s->qv.Stezenia_k1[0] = 1;
    s->qv.Stezenia_k2[0] = 0;
    s->qv.Ile_stezen = 1;
    double Ix = 0, Iy = 0;
    when_shown<dialogs::GL2A>([&](dialogs::GL2A& w) {
        when_shown<pickers::GL3>([](pickers::GL3& g) {
            emit g.menu(QStringLiteral("mnuPrzekroj"))->aboutToShow();
            g.menu_item(QStringLiteral("mnuSpawany"))->trigger();
            emit g.Picture1[5]->clicked();  // the welded box
            ASSERT_EQ(g.Label2[0]->text().toStdString(), "Wysokość profilu h[mm]");
            int k = 0;
            for (const char* v : {"2000", "2000", "30", "1939", "30"})
                g.Text1[static_cast<std::size_t>(k++)]->setText(QString::fromLatin1(v));
            g.cmdOK->click();
        });
        w.cmdObliczJ->click();
        Ix = number_in(w.Text1[1], s->ctx.locale);
        w.chkObrot->click();  // turned by 90 degrees
        Iy = number_in(w.Text1[1], s->ctx.locale);
        w.Text1[0]->setText(QStringLiteral("6000"));  // the girder's length
        w.Option1->click();                           // "Przegub"
        w.cmdOK->click();
    });
    core::Pokaz_stezenie(s->qv, s->ctx);
    EXPECT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_EQ(s->qv.Kod_rygla, "skrz");
    EXPECT_NEAR(Ix, 15293392, 2);
    EXPECT_NEAR(Iy, 14604857.7, 2);
    EXPECT_LT(Ix, dialogs::kMomentStezeniaMax_cm4 / 6);
    // Taken as the brace of end 1 of axis x, turned.
    EXPECT_NEAR(s->qv.Stezenie_J[0], 14604857.7, 2);
    EXPECT_EQ(s->qv.Stezenie_podparcie[0], 1);
}

// The welded I-section at the ends of the shipped limits: h = 5000 mm (limit 3), bf = 1000 mm
// (limit 2), tf = 100 mm (limit 1), tw = 50 mm (limit 19). In cm, hw = 500 − 2·10 = 480:
//   Ix = 2 (bf tf³/12 + bf tf ((h − tf)/2)²) + tw hw³/12 = 2 (8 333.3 + 1000·245²) + 5·480³/12
//      = 120 066 666.7 + 46 080 000 = 166 146 666.7 cm4.
// As the upper segment of a column (scheme 6) the lower one is proposed at 1.5 Ix = 249 220 000 cm4,
// both within Slup2odc's 1 000 000 000 cm4: the computation goes through and stores μ.
TEST_F(NajsztywniejszeElementy, TheStiffestWeldedISectionIsAColumnSegmentTheColumnDialogTakes) {
    auto s = start();
    ASSERT_TRUE(s->uruchomiony);
    section::QV1& okno = *s->okna.QV1;
    const core::TypPrzekroju& dtss = *core::find_section_type("dtss");
    choose(okno, {"mnuPrzekroj", "mnuSpawany"});
    okno.Picture1_Click(dtss.okno.przycisk);
    ASSERT_EQ(s->qv.Typ_przekroju, "dtss");
    const char* wymiary[] = {"5000", "1000", "100", "50"};
    for (std::size_t k = 0; k < dtss.pola.size(); ++k)
        okno.Text1[static_cast<std::size_t>(core::text_box_index(dtss.pola[k].miejsce))]->setText(wymiary[k]);
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(okno.cmdDalej->isEnabled());
    EXPECT_NEAR(s->qv.Jx_przekroju, 166146666.7, 0.0001 * 166146666.7);

    s->qv.Os_ramy = 0;
    s->qv.Dl_wybocz[0] = 5000;
    s->qv.Sily[0] = -1000;
    s->qv.Dane_sl_2odc = {};
    std::string dolny_J;
    when_shown<dialogs::GL1A>([&](dialogs::GL1A& w) {
        when_shown<dialogs::Slup2odc>([&](dialogs::Slup2odc& c) {
            dolny_J = c.Text2[1]->text().toStdString();
            c.cmdOblicz_mi->click();
        });
        emit w.Picture2[6]->clicked();
        w.cmdOK->click();
    });
    s->services.show_modal("GL1A");
    EXPECT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_NEAR(s->qv.Dane_sl_2odc[1], 1.5 * s->qv.Jx_przekroju, 1.0e-6 * s->qv.Jx_przekroju);
    EXPECT_LT(1.5 * s->qv.Jx_przekroju, dialogs::kMomentOdcinkaMax_cm4);
    EXPECT_FALSE(dolny_J.empty());
    EXPECT_EQ(s->qv.Odcinek_slupa[0], 0);
    EXPECT_GT(s->qv.Mi[0], 0);
    EXPECT_EQ(s->qv.Rodzaj_ramy[0], 0);
}

}  // namespace
