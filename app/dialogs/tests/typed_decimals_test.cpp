// Every box that proposes a kept value, through its window: a value typed with decimals is kept as
// typed, reaches the engines' file with its decimals, and is proposed again as typed, so that an
// OK that keeps the proposal keeps the value (a proposal rounded by its box's mask was taken
// rounded: 1250.5 mm came back as 1251, a buckling factor 0.875 went to the engines as 0.88).
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/brace_step.h"
#include "app/core/interaction.h"
#include "app/dialogs/gl2a.h"
#include "app/dialogs/gl4.h"
#include "app/dialogs/gw1.h"
#include "app/dialogs/lateral_buckling.h"
#include "app/dialogs/lateral_buckling_windows.h"
#include "app/dialogs/qv8a.h"
#include "app/dialogs/qv9.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "exchange/buckling_file.h"
#include "exchange/girder_files.h"
#include "exchange/interaction_file.h"
#include "exchange/steel_file.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

class TypedDecimals : public DialogTest {
protected:
    exchange::BucklingFile slu() const { return exchange::read_buckling_file(file("qvsys.slu")); }
};

// ---- GW1: the rib spacings, qvsys.zeb ----

TEST_F(TypedDecimals, RibSpacings) {
    struct Case {
        const char* name;
        support::Locale locale;
        const char *a, *a1;           // typed
        core::Single Sily10, Sily11;  // kept
        const char *zeb2, *zeb3;      // qvsys.zeb lines 2 and 3
    };
    const Case cases[] = {
        {"Point", support::Locale::point(), "1250.5", "600.25", 1250.5f, 600.25f, "1250.5", "600.25"},
        {"Comma", support::Locale::comma(), "1250,125", "600,5", 1250.125f, 600.5f, "1250,125", "600,5"},
        // A whole spacing is written as before, with the mask's separator.
        {"Whole", support::Locale::point(), "1200", "600", 1200, 600, "1200.", "600."},
    };
    const auto open_gw1 = [this](const std::function<void(GW1&)>& act) {
        services.register_window("GW1", [this, act] {
            GW1 w(qv, ctx, nullptr, {true, true});
            w.Form_Load();
            act(w);
            closed.push_back(w.unloaded());
        });
        services.show_modal("GW1");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.locale = c.locale;
        closed.clear();
        open_gw1([&](GW1& w) {
            type(w.Text1, c.a);
            type(w.Text2, c.a1);
            click(w.cmdOK);
        });
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(qv.Sily[10], c.Sily10);
        EXPECT_EQ(qv.Sily[11], c.Sily11);
        const std::vector<std::string> zeb = lines("qvsys.zeb");
        ASSERT_EQ(zeb.size(), 3u);
        EXPECT_EQ(zeb[1], c.zeb2);
        EXPECT_EQ(zeb[2], c.zeb3);
        const exchange::RibsFile read = exchange::read_ribs_file(file("qvsys.zeb"));
        EXPECT_EQ(read.long_ribs_mm.value, c.Sily10);
        EXPECT_EQ(read.short_ribs_mm.value, c.Sily11);
        // Proposed again as typed; the proposal kept.
        open_gw1([&](GW1& w) {
            EXPECT_EQ(text_of(w.Text1), c.a);
            EXPECT_EQ(text_of(w.Text2), c.a1);
            click(w.cmdOK);
        });
        EXPECT_EQ(qv.Sily[10], c.Sily10);
        EXPECT_EQ(qv.Sily[11], c.Sily11);
        EXPECT_EQ(closed, (std::vector<bool>{true, true}));
    }
}

// ---- QV8A: the buckling lengths and factors, qvsys.slu ----

TEST_F(TypedDecimals, BucklingLengthsAndFactors) {
    struct Case {
        const char* name;
        support::Locale locale;
        const char *Lx, *Ly, *mi_x, *Lw, *mi_w;  // typed
        core::Single L_x, L_y, L_w;              // kept
        double mu_x, mu_w;                       // in qvsys.slu
        const char* line9;                       // qvsys.slu line 9
    };
    const Case cases[] = {
        {"Point", support::Locale::point(), "3125.5", "3125.125", "0.875", "2500.75", "0.85", 3125.5f,
         3125.125f, 2500.75f, 0.875, 0.85, "0.875  3125.5 3125.5"},
        {"Comma", support::Locale::comma(), "3125,5", "2 500", "0,85", "2500,5", "0,7", 3125.5f, 2500,
         2500.5f, 0.85, 0.7, "0,85  3125,5 3125,5"},
        // Whole lengths and a factor of two decimals are written as before.
        {"Whole", support::Locale::point(), "3000", "3 000", "0.7", "3000", "1", 3000, 3000, 3000, 0.7, 1.0,
         "0.70  3000. 3000."},
    };
    qv.Typ_przekroju = "dtsn";  // the torsional row shows
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.locale = c.locale;
        qv.Wyboczenie_ost = {3000, 1, 3000, 1, 3000, 1000};
        open<QV8A>("QV8A", [&](QV8A& w) {
            type(w.Text1[0], c.Lx);
            type(w.Text1[1], c.Ly);
            type(w.Text2[0], c.mi_x);
            type(w.Text1[2], c.Lw);
            type(w.Text2[2], c.mi_w);
            click(w.cmdOK);
        });
        ASSERT_TRUE(services.messages.empty()) << services.messages.front().text;
        EXPECT_EQ(qv.Wyboczenie_ost.Lx_mm, c.L_x);
        EXPECT_EQ(qv.Wyboczenie_ost.Ly_mm, c.L_y);
        EXPECT_EQ(qv.Wyboczenie_ost.Lw_mm, c.L_w);
        const exchange::BucklingFile f = slu();
        EXPECT_DOUBLE_EQ(f.axes[0].length_mm.value, c.L_x);
        EXPECT_DOUBLE_EQ(f.axes[0].mu.value, c.mu_x);
        EXPECT_DOUBLE_EQ(f.axes[1].length_mm.value, c.L_y);
        EXPECT_DOUBLE_EQ(f.length_torsion_mm.value, c.L_w);
        EXPECT_DOUBLE_EQ(f.mu_torsion.value, c.mu_w);
        EXPECT_EQ(lines("qvsys.slu")[8], c.line9);
        // The lengths proposed again as typed, and taken so.
        open<QV8A>("QV8A", [&](QV8A& w) {
            EXPECT_EQ(text_of(w.Text1[0]), c.Lx);
            EXPECT_EQ(text_of(w.Text1[2]), c.Lw);
            click(w.cmdOK);
        });
        EXPECT_EQ(qv.Dl_wybocz[0], c.L_x);
        EXPECT_EQ(qv.Dl_wybocz[1], c.L_y);
        EXPECT_EQ(qv.Wyboczenie_ost.Lw_mm, c.L_w);
    }
}

// A refusal keeps nothing of what was typed: after a refused box and Cancel the next opening
// proposes the lengths of the last check, not a length typed beside the refused one.
TEST_F(TypedDecimals, ARefusedBucklingAnswerKeepsNothing) {
    struct Case {
        const char* name;
        const char *Lx, *Ly, *Lw, *mi_w;
    };
    const Case cases[] = {
        {"LyNotAboveZero", "3125.5", "0", "2500", "1"},
        {"LyNoNumber", "3125.5", "trzy", "2500", "1"},
        {"LwOutOfRange", "3125.5", "3125.5", "1000000000", "1"},
        {"NegativeTorsionalFactor", "3125.5", "3125.5", "2500.5", "-1"},
    };
    qv.Typ_przekroju = "dtsn";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        qv.Wyboczenie_ost = {3000, 1, 4000, 1, 2000, 700};
        qv.Dl_wybocz = {3000, 4000, 2000};
        open<QV8A>("QV8A", [&](QV8A& w) {
            type(w.Text1[0], c.Lx);
            type(w.Text1[1], c.Ly);
            type(w.Text1[2], c.Lw);
            type(w.Text2[2], c.mi_w);
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded());
            click(w.cmdCancel);
        });
        EXPECT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(qv.Anulowano, core::kTak);
        EXPECT_EQ(qv.Wyboczenie_ost.Lx_mm, 3000);
        EXPECT_EQ(qv.Wyboczenie_ost.Ly_mm, 4000);
        EXPECT_EQ(qv.Wyboczenie_ost.Lw_mm, 2000);
        EXPECT_EQ(qv.Wyboczenie_ost.mi_w_x1000, 700);
        EXPECT_EQ(qv.Dl_wybocz, (std::array<core::Single, 3>{3000, 4000, 2000}));
        open<QV8A>("QV8A", [&](QV8A& w) {
            EXPECT_EQ(text_of(w.Text1[0]), "3000");
            EXPECT_EQ(text_of(w.Text1[1]), "4000");
            click(w.cmdCancel);
        });
    }
}

// ---- GL2A: the last brace, a girder's second moment, qvsys.slu ----

TEST_F(TypedDecimals, TheLastBraceAndTheGirdersSecondMoment) {
    qv.Typ_przekroju = "dtss";
    qv.Os_ramy = 0;
    qv.Rodzaj_ramy[0] = 2;
    qv.Stezenia_k1[0] = 1;
    qv.Stezenie_ost = {1250.5f, 1943.25f, 1};
    qv.Ile_stezen = 1;
    script<GL2A>("GL2A", [&](GL2A& w) {
        EXPECT_EQ(text_of(w.Text1[0]), "1 250.5");
        EXPECT_EQ(text_of(w.Text1[1]), "1 943.25");
        EXPECT_TRUE(w.Option2->isChecked());  // "Zamocowanie", as kept
        click(w.cmdOK);
    });
    core::Pokaz_stezenie(qv, ctx);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(qv.Stezenie_dl[0], 1250.5f);
    EXPECT_EQ(qv.Stezenie_J[0], 1943.25f);
    EXPECT_EQ(qv.Stezenie_ost.dlugosc_mm, 1250.5f);
    EXPECT_EQ(qv.Stezenie_ost.J_cm4, 1943.25f);
    const exchange::BucklingFile f = slu();
    EXPECT_DOUBLE_EQ(f.axes[0].end1[0].length_mm.value, 1250.5);
    EXPECT_DOUBLE_EQ(f.axes[0].end1[0].I_cm4.value, 1943.25);
    EXPECT_EQ(lines("qvsys.slu")[3], "1250.5  1943.25  2");

    // The girder engine's moment (qvsys.ryg, three decimals) as it gave it: IPE 200, Ix 1943.287.
    services.register_window("GL3", [&] {
        qv.Kod_rygla = "dipe";
        folder_.write("qvsys.kom", "0\r\n");
        folder_.write("qvsys.ryg", exchange::write_girder_inertia_file({1943.287, 142.4}).bytes());
    });
    qv.Ile_stezen = 1;
    script<GL2A>("GL2A", [&](GL2A& w) {
        click(w.cmdObliczJ);
        EXPECT_EQ(text_of(w.Text1[1]), "1943.287");
        click(w.chkObrot);
        EXPECT_EQ(text_of(w.Text1[1]), "142.4");
        click(w.chkObrot);
        click(w.cmdOK);
    });
    core::Pokaz_stezenie(qv, ctx);
    EXPECT_EQ(qv.Stezenie_J[0], 1943.287f);
}

// ---- The lateral-torsional buckling wizard: l1, yc, M2, Mcr ----

TEST_F(TypedDecimals, LateralBucklingBoxes) {
    qv.Typ_przekroju = "dipe";
    qv.Zwichrzenie = 1;
    qv.Wsk_zwich_x = 0;
    qv.Sily[0] = 0;
    qv.Sily[1] = 12.25f;  // Mx with two decimals, as the main window keeps it
    qv.Przypadek_stezenia = 1;
    qv.Dane_zwichrzenia[kL1] = 3125.5f;
    open<QV9>("QV9", [&](QV9& w) {
        EXPECT_EQ(text_of(w.Text1[1]), "3 125.5");  // was "3 126"
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Dane_zwichrzenia[kL1], 3125.5f);

    qv.Zasieg_x = 200;
    qv.Dane_zwichrzenia[kYc] = 150.5f;
    open<GM2>("GM2", [&](GM2& w) {
        EXPECT_EQ(text_of(w.Text1), "150.5");
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Dane_zwichrzenia[kYc], 150.5f);

    // M2 = M1 proposed with M1's decimals: "12.3" was refused as larger than M1 = 12.25.
    qv.Dane_zwichrzenia[kWSKprzyp] = kStezenieRyglami;
    services.messages.clear();
    open<GM7>("GM7", [&](GM7& w) {
        EXPECT_EQ(text_of(w.Text1), "12.25");
        click(w.cmdOK);
    });
    EXPECT_TRUE(services.messages.empty()) << services.messages.front().text;
    EXPECT_EQ(qv.Dane_zwichrzenia[kM2], 12.25f);

    open<GM9>("GM9", [&](GM9& w) {
        EXPECT_EQ(text_of(w.Text1), "12.25");
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Dane_zwichrzenia[kMcr], 12.25f);
}

// ---- GL4: the end moment, qvsys.int ----

TEST_F(TypedDecimals, TheEndMoment) {
    qv.Grupa_przekroju = 3;
    qv.Dl_wybocz = {5000, 5000, 0};
    qv.Zwichrzenie = 0;
    qv.Wsk_zwich_x = qv.Wsk_zwich_y = 1;
    qv.Sily[1] = 20.5f;
    qv.Sily[2] = 0;
    qv.Nr_mi = {7, 1};  // a non-sway frame member about x: its end moment is asked
    const auto run = [&](const std::function<void(GL4&)>& act) {
        script<GL4>("GL4", act);
        EXPECT_FALSE(core::Dane_interakcji(qv, ctx).has_value());
    };
    run([&](GL4& w) {
        EXPECT_EQ(text_of(w.Text1), "20.5");  // M proposed as it is
        type(w.Text1, "12.125");
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Interakcja_M2[0][0], 12.125f);
    EXPECT_EQ(lines("qvsys.int")[1], "12.125");
    EXPECT_DOUBLE_EQ(exchange::read_interaction_file(file("qvsys.int")).axes[0].M2_kNm.value, 12.125);
    // Given for the same moment: proposed again as typed (it showed 12.1), and kept by OK.
    run([&](GL4& w) {
        EXPECT_EQ(text_of(w.Text1), "12.125");
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Interakcja_M2[0][0], 12.125f);
}

}  // namespace
}  // namespace dialogs
