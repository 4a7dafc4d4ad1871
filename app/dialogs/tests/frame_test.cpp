// The frame-member dialogs driven through their windows: GL1A's schemes and refusals, the braces
// of GL2A one after another through core::Pokaz_stezenie, the girder picker's result, and the
// whole chain from the buckling-length dialog to qvsys.slu.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/brace_step.h"
#include "app/dialogs/choice_row.h"
#include "app/dialogs/gl1a.h"
#include "app/dialogs/gl2a.h"
#include "app/dialogs/qv8a.h"
#include "app/dialogs/slup2odc_window.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "exchange/buckling_file.h"
#include "exchange/girder_files.h"
#include "ui/qt/picture_box.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

class FrameTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        qv.Typ_przekroju = "dtss";
        qv.Stezenie_ost = {3000, 3000, 0};
    }
    exchange::BucklingFile slu() const { return exchange::read_buckling_file(file("qvsys.slu")); }
};

using Headings = std::vector<std::pair<std::string, std::string>>;

// GL2A as a user answers it: the labels recorded, then OK until the last brace closed it.
void enter_braces(GL2A& w, Headings& seen) {
    for (int guard = 0; guard < 6 && !w.unloaded(); ++guard) {
        seen.emplace_back(w.Label1->text().toStdString(), w.Label2->text().toStdString());
        w.cmdOK->click();
    }
}

TEST_F(FrameTest, TheBracesFollowTheCountsAtBothEnds) {
    struct Case {
        int k1, k2;
        Headings headings;
    };
    const std::pair<std::string, std::string> k1a{"Koniec 1", "Pierwsze stężenie"},
        k1b{"Koniec 1", "Drugie stężenie"}, k2a{"Koniec 2", "Pierwsze stężenie"},
        k2b{"Koniec 2", "Drugie stężenie"};
    const Case cases[] = {{1, 0, {k1a}},           {2, 0, {k1a, k1b}},      {1, 1, {k1a, k2a}},
                          {2, 1, {k1a, k1b, k2a}}, {1, 2, {k1a, k2a, k2b}}, {2, 2, {k1a, k1b, k2a, k2b}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k1) + " / " + std::to_string(c.k2));
        qv.Os_ramy = 1;
        qv.Stezenia_k1[1] = static_cast<core::Integer>(c.k1);
        qv.Stezenia_k2[1] = static_cast<core::Integer>(c.k2);
        qv.Ile_stezen = static_cast<core::Integer>(c.k1 + c.k2);
        qv.Stezenie_dl = {};
        Headings seen;
        script<GL2A>("GL2A", [&](GL2A& w) {
            w.Option2->click();
            enter_braces(w, seen);
        });
        core::Pokaz_stezenie(qv, ctx);
        EXPECT_EQ(seen, c.headings);
        EXPECT_EQ(qv.Ile_stezen, 0);
        // The slots of axis y (1 + 2·slot) that the counts use, each a fixed far end.
        for (int slot = 0; slot < 4; ++slot) {
            const bool used = slot % 2 == 0 ? (slot == 0 || c.k2 > 0) : (slot == 1 ? c.k1 == 2 : c.k2 == 2);
            EXPECT_FLOAT_EQ(qv.Stezenie_dl[static_cast<std::size_t>(1 + 2 * slot)], used ? 3000 : 0) << slot;
        }
        EXPECT_EQ(qv.Stezenie_podparcie[1], 2);
        EXPECT_EQ(qv.Stezenie_ost.podparcie, 1);  // remembered as "Zamocowanie"
        EXPECT_TRUE(exists("qvsys.slu"));
    }
}

// The whole chain: a sway frame member about X, scheme 0 with one brace at each end.
TEST_F(FrameTest, FromTheBucklingDialogToTheBracesAndQvsysSlu) {
    qv.Wyboczenie_ost = {3000, 5, 3000, 1, 3000, 1000};
    script<QV8A>("QV8A", [&](QV8A& w) { click(w.cmdOK); });
    script<GL1A>("GL1A", [&](GL1A& w) {
        emit w.Picture2[0]->clicked();
        EXPECT_TRUE(w.fraDolr->isVisibleTo(&w));
        click(w.Option1);
        click(w.Option3);
        screenshot(w, "GL1A_scheme0_one_brace_each_end.png");
        click(w.cmdOK);
    });
    int brace = 0;
    script<GL2A>("GL2A", [&](GL2A& w) {
        while (!w.unloaded() && brace < 2) {
            type(w.Text1[0], brace == 0 ? "4000" : "5 000");
            type(w.Text1[1], brace == 0 ? "2 770" : "8356");
            click(brace == 0 ? w.Option1 : w.Option2);
            if (brace == 1) screenshot(w, "GL2A_end2_first_brace.png");
            ++brace;
            click(w.cmdOK);
        }
    });
    services.show_modal("QV8A");
    EXPECT_EQ(services.modal_windows, (std::vector<std::string>{"QV8A", "GL1A", "GL2A"}));
    EXPECT_EQ(closed, (std::vector<bool>{true, true, true}));  // GL2A, GL1A, QV8A
    EXPECT_EQ(qv.Kod_stezen, 3);
    EXPECT_EQ(qv.Schemat_ramy[0], 0);
    EXPECT_EQ(qv.Stezenia_k1[0], 1);
    EXPECT_EQ(qv.Stezenia_k2[0], 1);
    EXPECT_FLOAT_EQ(qv.Stezenie_dl[0], 4000);  // slot 0 of axis x
    EXPECT_FLOAT_EQ(qv.Stezenie_dl[4], 5000);  // slot 2
    EXPECT_FLOAT_EQ(qv.Stezenie_dl[2], 0);     // slot 1 unused
    const exchange::BucklingFile f = slu();
    EXPECT_EQ(f.axes[0].frame_kind.value, 1);
    EXPECT_EQ(f.axes[0].end1_count.value, 1);
    EXPECT_DOUBLE_EQ(f.axes[0].end1[0].I_cm4.value, 2770);
    EXPECT_EQ(f.axes[0].end1[0].far_end.value, 1);
    EXPECT_DOUBLE_EQ(f.axes[0].end2[0].length_mm.value, 5000);
    EXPECT_EQ(f.axes[0].end2[0].far_end.value, 2);
    EXPECT_DOUBLE_EQ(f.axes[1].mu.value, 1.0);
}

// Below its limits a brace gets the dialog's own words; above them, a number beyond single precision
// included, its box and range, the second moment up to 100 000 000 cm4 (the stiffest girder the
// picker computes has 15 293 392 cm4; the range read "do 100 000 000 000 000 000 000 cm4").
TEST_F(FrameTest, ABraceIsRefusedOutsideItsLimits) {
    struct Case {
        const char *dl, *J;
        bool support;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {"99", "3000", true, "Zła długość stężenia"},
        {"100", "3000", true, nullptr},
        {"3000", "9.99", true, "Zły moment bezwładności stężenia"},
        {"3000", "10", true, nullptr},
        {"3000", "3000", false, "Wskaż sposób podparcia drugiego końca stężenia"},
        {"3000", "abc", true, "Podany ciąg znaków nie tworzy liczby"},
        {"1e40", "3000", true,
         "Długość stężenia = 1e40 mm: dopuszczalne są wartości od 100 do 1 000 000 mm."},
        {"1000001", "3000", true,
         "Długość stężenia = 1 000 001 mm: dopuszczalne są wartości od 100 do 1 000 000 mm."},
        {"3000", "-1e39", true,
         "Moment bezwładności stężenia = -1e39 cm4: dopuszczalne są wartości od 10 do 100 000 000 cm4."},
        {"3000", "200 000 000", true,
         "Moment bezwładności stężenia = 200 000 000 cm4: dopuszczalne są wartości od 10 do 100 000 000 "
         "cm4."},
        {"3000", "100 000 000", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dl) + " / " + c.J);
        services.messages.clear();
        closed.clear();
        qv.Stezenie_ost.podparcie = 5;  // no support preselected
        qv.Stezenia_k1[0] = 1;
        qv.Ile_stezen = 1;
        script<GL2A>("GL2A", [&](GL2A& w) {
            type(w.Text1[0], c.dl);
            type(w.Text1[1], c.J);
            if (c.support) click(w.Option1);
            click(w.cmdOK);
        });
        core::Pokaz_stezenie(qv, ctx);
        if (!c.message) {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(closed, std::vector<bool>{true});
            continue;
        }
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.message);
        const bool no_number = c.J == std::string("abc");
        EXPECT_EQ(services.messages[0].caption, no_number ? "Kastrel 2007" : "Elementy ramy");
        EXPECT_EQ(closed, std::vector<bool>{false});
    }
}

TEST_F(FrameTest, TheGirderPickersResultFillsTheBox) {
    struct Case {
        const char* name;
        const char* kod;
        const char* kom;  // nullptr: no status file
        bool ryg;
        const char *box, *turned;  // turned nullptr: the box kept, no turn offered
    };
    // qvsys.ryg: Ix 1910, Iy 148 in the engine's axes.
    const Case cases[] = {{"Channel", "cnor", "0\r\n", true, "148", "1910"},
                          {"ISection", "dipe", "0\r\n", true, "1910", "148"},
                          {"EngineFailed", "dipe", "1 Nie można obliczyć rygla\r\n", true, "3 000", nullptr},
                          {"NoGirderFile", "dipe", "0\r\n", false, "3 000", nullptr},
                          {"NoStatusFile", "dipe", nullptr, true, "3 000", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        folder_.remove("qvsys.kom");
        folder_.remove("qvsys.ryg");
        services.register_window("GL3", [&] {
            qv.Kod_rygla = c.kod;
            if (c.kom) folder_.write("qvsys.kom", c.kom);
            if (c.ryg) folder_.write("qvsys.ryg", exchange::write_girder_inertia_file({1910, 148}).bytes());
        });
        qv.Ile_stezen = 1;
        script<GL2A>("GL2A", [&](GL2A& w) {
            click(w.cmdObliczJ);
            EXPECT_EQ(text_of(w.Text1[1]), c.box);
            EXPECT_EQ(w.chkObrot->isVisibleTo(&w), c.turned != nullptr);
            if (c.turned) {
                click(w.chkObrot);
                EXPECT_EQ(text_of(w.Text1[1]), c.turned);
                click(w.chkObrot);
                EXPECT_EQ(text_of(w.Text1[1]), c.box);
                EXPECT_TRUE(services.messages.empty());
            } else {
                ASSERT_EQ(services.messages.size(), 1u);
                EXPECT_EQ(services.messages[0].text, std::string(kRygielNieobliczony));
            }
        });
        core::Pokaz_stezenie(qv, ctx);
    }
}

TEST_F(FrameTest, TheLastSupportIsChosenAtTheNextOpening) {
    for (QRadioButton* GL2A::*option : {&GL2A::Option2, &GL2A::Option1}) {
        qv.Ile_stezen = 1;
        script<GL2A>("GL2A", [&](GL2A& w) {
            click(w.*option);
            click(w.cmdOK);
        });
        core::Pokaz_stezenie(qv, ctx);
        qv.Ile_stezen = 1;
        script<GL2A>("GL2A", [&](GL2A& w) {
            EXPECT_TRUE((w.*option)->isChecked());
            const int n = option == &GL2A::Option2 ? kZamocowanie : kPrzegub;
            EXPECT_TRUE(w.supports->framed(n));
            EXPECT_FALSE(w.supports->framed(1 - n));
        });
        core::Pokaz_stezenie(qv, ctx);
    }
}

TEST_F(FrameTest, TheSchemesAndTheirRefusals) {
    qv.Schemat_wybrany = {4, 5, 5};  // no scheme, no option remembered
    qv.Os_ramy = 1;
    open<GL1A>("GL1A", [&](GL1A& w) {
        EXPECT_EQ(w.Label1->text(), QStringLiteral("Względem osi Y"));
        EXPECT_EQ(w.Label2->text(), QStringLiteral("Poza zakresem PN-B-03200"));
        EXPECT_EQ(w.schemes->marked(), -1);
        click(w.cmdOK);
        emit w.Picture2[9]->clicked();
        EXPECT_FALSE(w.fraGorar->isVisibleTo(&w));
        emit w.Picture2[0]->clicked();
        EXPECT_TRUE(w.schemes->framed(0));
        EXPECT_FALSE(w.schemes->framed(9));
        click(w.cmdOK);
        click(w.Option2);
        click(w.cmdOK);
        emit w.Picture2[1]->clicked();
        EXPECT_FALSE(w.fraDolr->isVisibleTo(&w));
    });
    EXPECT_EQ(services.message_texts(),
              (std::vector<std::string>{"Wybierz warunki podparcia na końcu 2",
                                        "Określ liczbę stężeń na 1 końcu elementu",
                                        "Określ liczbę stężeń na 2 końcu elementu"}));
    for (const auto& m : services.messages) EXPECT_EQ(m.caption, "Element ramy");
    EXPECT_EQ(qv.Schemat_wybrany.schemat, 1);
}

TEST_F(FrameTest, BackFromTheColumnLeavesTheFrameDialogOpenForAnotherScheme) {
    qv.Dl_wybocz[0] = 3000;
    qv.Jx_przekroju = 1000;
    qv.Sily[0] = -100;
    script<Slup2odc>("Slup2odc", [&](Slup2odc& w) { click(w.cmdWroc); });
    script<GL2A>("GL2A", [&](GL2A& w) {
        Headings seen;
        enter_braces(w, seen);
    });
    bool open_after_back = false;
    open<GL1A>("GL1A", [&](GL1A& w) {
        emit w.Picture2[7]->clicked();
        click(w.cmdOK);
        open_after_back = !w.unloaded();
        emit w.Picture2[1]->clicked();
        click(w.Option2);
        click(w.cmdOK);
    });
    EXPECT_TRUE(open_after_back);
    EXPECT_EQ(qv.Powrot_sl_2odc, 1);
    EXPECT_EQ(services.modal_windows, (std::vector<std::string>{"GL1A", "Slup2odc", "GL2A"}));
    EXPECT_EQ(qv.Kod_stezen, 2);
    EXPECT_EQ(qv.Stezenia_k2[0], 0);
    EXPECT_EQ(qv.Schemat_ramy[0], 1);
}

}  // namespace
}  // namespace dialogs
