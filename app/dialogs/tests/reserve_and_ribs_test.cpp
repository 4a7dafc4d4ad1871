// The plastic reserve dialog GM0a through the plastic-reserve step, and the ribs dialog GW1.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/core/engine_results.h"
#include "app/dialogs/gm0a.h"
#include "app/dialogs/gw1.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "ui/qt/picture_box.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;
using Lines = std::vector<std::string>;

class PlasticReserveDialog : public DialogTest {
protected:
    // Each test starts from a "dipe" section with Rezerwa_plast 3 and Sily[1] 20.
    // ScrollBarShowsItsFactor overrides Rezerwa_plast with 1, for which its own comment says only
    // the reserve about x applies.
    void SetUp() override {
        DialogTest::SetUp();
        qv.Typ_przekroju = "dipe";
        qv.Rezerwa_plast = 3;
        qv.Sily[1] = 20;
    }
    // The computed factors must be in qvsys.wrp before the step runs, because GM0a shows them from
    // that file and OK rewrites it. The step is expected to return false whether OK or the close
    // box ended the dialog. A failing ASSERT here leaves only run, so the test continues.
    void run(const std::string& wrp, std::function<void(GM0a&)> act) {
        folder_.write("qvsys.wrp", wrp);
        script<GM0a>("GM0a", std::move(act));
        ASSERT_FALSE(core::Rezerwa_plastyczna(qv, ctx));
    }
};

// Traces the clamp on αpx (computed 1.120): 0.95 is raised to 1.000, 1.2 is lowered to 1.120, and
// both times the dialog stays open. Then 1.05 lies inside the range, is taken and is written with
// three decimals.
TEST_F(PlasticReserveDialog, FactorKeptBetweenOneAndTheComputedValue) {
    run("1.120  alfapx\r\n1.000  alfapy\r\n", [&](GM0a& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Współczynniki rezerwy plastycznej"));
        EXPECT_EQ(w.Label1->text(),
                  QStringLiteral("Program określił następujące współczynniki rezerwy plastycznej:"));
        EXPECT_EQ(text_of(w.Text1[0]), "1.120");
        EXPECT_TRUE(w.Text1[1]->isEnabled());
        screenshot(w, "GM0a.png");
        // Each index stands beside its α, lowered, and left of the "=" (never under it).
        for (std::size_t i = 0; i < 2; ++i) {
            const QLabel* alfa = w.Label3[i];
            const QLabel* indeks = w.Label4[i];
            const QFontMetrics fm(alfa->font());
            const QString tekst = alfa->text();
            ASSERT_TRUE(tekst.startsWith(QStringLiteral("α")) && tekst.endsWith(QLatin1Char('=')));
            // The index must start past the advance of the α glyph and end before the advance of
            // the text without its trailing "=", so it sits between them. The y check below keeps
            // it lower than the α.
            EXPECT_GE(indeks->x(), alfa->x() + fm.horizontalAdvance(tekst.left(1)));
            EXPECT_LE(indeks->x() + indeks->width(), alfa->x() + fm.horizontalAdvance(tekst.chopped(1)));
            EXPECT_GT(indeks->y(), alfa->y());
        }
        type(w.Text1[0], "0.95");
        click(w.cmdOK);
        EXPECT_EQ(text_of(w.Text1[0]), "1.000");
        EXPECT_EQ(text_of(w.Text1[1]), "1.000");  // the y box untouched
        type(w.Text1[0], "1.2");
        click(w.cmdOK);
        EXPECT_EQ(text_of(w.Text1[0]), "1.120");
        EXPECT_FALSE(w.unloaded());
        type(w.Text1[0], "1.05");
        click(w.cmdOK);
    });
    // One beep for each corrected OK; the accepted third OK adds none.
    EXPECT_EQ(services.beeps, 2);
    // Each correction says why, in a box titled as the dialog.
    EXPECT_EQ(
        services.message_texts(),
        (Lines{"αpx = 0.95: współczynnik nie może być mniejszy od 1.00; przyjęto 1.000.",
               "αpx = 1.2: współczynnik nie może być większy od obliczonego przez program 1.120; przyjęto "
               "tę wartość."}));
    EXPECT_EQ(services.messages[0].caption, "Współczynniki rezerwy plastycznej");
    EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(lines("qvsys.wrp"), (Lines{"1.050  alfapx", "1.000  alfapy"}));
}

// Both factors wrong at once: one message, a line for each.
TEST_F(PlasticReserveDialog, BothFactorsCorrectedInOneMessage) {
    // The comma in "0,5" is read as a decimal point, so the message quotes 0.5. αpx is raised to
    // 1.000 and αpy is lowered to its computed 1.080. The second OK accepts both and writes them.
    run("1.120  alfapx\r\n1.080  alfapy\r\n", [&](GM0a& w) {
        type(w.Text1[0], "0,5");
        type(w.Text1[1], "2");
        click(w.cmdOK);
        EXPECT_EQ(text_of(w.Text1[0]), "1.000");
        EXPECT_EQ(text_of(w.Text1[1]), "1.080");
        click(w.cmdOK);
    });
    EXPECT_EQ(
        services.message_texts(),
        Lines{"αpx = 0.5: współczynnik nie może być mniejszy od 1.00; przyjęto 1.000.\r\n"
              "αpy = 2: współczynnik nie może być większy od obliczonego przez program 1.080; przyjęto tę "
              "wartość."});
    EXPECT_EQ(lines("qvsys.wrp"), (Lines{"1.000  alfapx", "1.080  alfapy"}));
}

// A corrected answer keeps nothing: the close box then ends the run with the factors an earlier
// run chose as they were.
TEST_F(PlasticReserveDialog, ACorrectedAnswerKeepsNothing) {
    // Indices 1 and 2 hold the factors kept from an earlier run, while index 0 is set to 0. A
    // corrected OK must not overwrite them, and neither must the close box, which instead sets
    // Anulowano.
    qv.Wsp_rezerwy_uzytk = {0, 1.05f, 1.0f};
    run("1.120  alfapx\r\n1.080  alfapy\r\n", [&](GM0a& w) {
        type(w.Text1[0], "0.5");
        type(w.Text1[1], "1.07");
        click(w.cmdOK);
        EXPECT_FALSE(w.unloaded());
        EXPECT_EQ(qv.Wsp_rezerwy_uzytk[1], 1.05f);
        EXPECT_EQ(qv.Wsp_rezerwy_uzytk[2], 1.0f);
        w.close();
    });
    EXPECT_EQ(qv.Anulowano, core::kTak);
    EXPECT_EQ(qv.Wsp_rezerwy_uzytk[1], 1.05f);
    EXPECT_EQ(qv.Wsp_rezerwy_uzytk[2], 1.0f);
}

// The scroll bar stays hidden until cmdZmniej[0] is clicked. Its scale is the factor times 1000:
// the maximum 1120 is the computed 1.120, and the value 1050 shows as "1.050" in the box.
TEST_F(PlasticReserveDialog, ScrollBarShowsItsFactor) {
    qv.Rezerwa_plast = 1;
    run("1.120  alfapx\r\n1.000  alfapy\r\n", [&](GM0a& w) {
        // Only the reserve about x applies, and both factors are shown: the texts speak of two.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Współczynniki rezerwy plastycznej"));
        EXPECT_EQ(w.Label1->text(),
                  QStringLiteral("Program określił następujące współczynniki rezerwy plastycznej:"));
        EXPECT_EQ(w.Label2->text(),
                  QStringLiteral("Możesz je zmniejszyć, ale nie bardziej niż do wartości 1.00"));
        EXPECT_FALSE(w.Text1[1]->isHidden());
        EXPECT_EQ(text_of(w.Text1[1]), "1.000");
        EXPECT_TRUE(w.HScroll1[0]->isHidden());
        click(w.cmdZmniej[0]);
        EXPECT_FALSE(w.HScroll1[0]->isHidden());
        EXPECT_EQ(w.HScroll1[0]->maximum(), 1120);
        w.HScroll1[0]->setValue(1050);
        EXPECT_EQ(text_of(w.Text1[0]), "1.050");
        click(w.cmdOK);
    });
    EXPECT_EQ(lines("qvsys.wrp"), (Lines{"1.050  alfapx", "1.000  alfapy"}));
}

// A lower bound of max(1.00, computed) would leave αpy 0.950 nothing to accept, so the computed
// value itself is the floor. 0.9 is raised to 0.950, and the second OK takes 0.950 although it is
// below 1.00.
TEST_F(PlasticReserveDialog, ComputedFactorBelowOneIsAcceptedAsItIs) {
    // αpy 0.950 leaves no value between 1.00 and itself: OK takes it instead of never closing.
    run("1.120  alfapx\r\n0.950  alfapy\r\n", [&](GM0a& w) {
        EXPECT_EQ(text_of(w.Text1[1]), "0.950");
        type(w.Text1[1], "0.9");
        click(w.cmdOK);
        EXPECT_EQ(text_of(w.Text1[1]), "0.950");
        click(w.cmdOK);
    });
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(
        services.message_texts(),
        Lines{"αpy = 0.9: współczynnik nie może być mniejszy od obliczonego przez program 0.950; przyjęto "
              "0.950."});
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(lines("qvsys.wrp"), (Lines{"1.120  alfapx", "0.950  alfapy"}));
}

// The message names the box αpx and quotes the text as typed. The dialog stays open, so a valid
// 1.1 can then be accepted.
TEST_F(PlasticReserveDialog, BoxThatIsNoNumber) {
    run("1.120  alfapx\r\n1.000  alfapy\r\n", [&](GM0a& w) {
        type(w.Text1[0], "x");
        click(w.cmdOK);
        EXPECT_FALSE(w.unloaded());
        type(w.Text1[0], "1.1");
        click(w.cmdOK);
    });
    EXPECT_EQ(services.message_texts(),
              Lines{"Podany ciąg znaków nie tworzy liczby\r\nW polu współczynnika αpx wpisano „x”."});
    EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
}

// A number beyond single precision lies beyond the factor's range on the side of its sign: the box
// is corrected as for any factor there, and the message says the text as typed.
TEST_F(PlasticReserveDialog, ANumberBeyondSinglePrecisionIsCorrected) {
    // 1e40 is clamped to the computed 1.120 and -1E+39 to 1.000. Each case writes a fresh
    // qvsys.wrp through run, so the file lines reflect only that case.
    struct Case {
        const char* wpisany;
        const char* poprawiony;
        std::string komunikat;
    };
    const Case cases[] = {
        {"1e40", "1.120",
         "αpx = 1e40: współczynnik nie może być większy od obliczonego przez program 1.120; przyjęto tę "
         "wartość."},
        {"-1E+39", "1.000", "αpx = -1E+39: współczynnik nie może być mniejszy od 1.00; przyjęto 1.000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wpisany);
        // Only the messages are cleared here; the file is rewritten by run and the beep count is
        // not checked.
        services.messages.clear();
        run("1.120  alfapx\r\n1.000  alfapy\r\n", [&](GM0a& w) {
            type(w.Text1[0], c.wpisany);
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded());
            EXPECT_EQ(text_of(w.Text1[0]), c.poprawiony);
            click(w.cmdOK);
        });
        EXPECT_EQ(services.message_texts(), Lines{c.komunikat});
        EXPECT_EQ(services.messages[0].caption, "Współczynniki rezerwy plastycznej");
        EXPECT_EQ(lines("qvsys.wrp"), (Lines{std::string(c.poprawiony) + "  alfapx", "1.000  alfapy"}));
    }
}

// ---- GW1 ----

class Ribs : public DialogTest {
protected:
    // The registered factory builds GW1 with the chosen rib kinds and calls Form_Load before the
    // test's actions. It records whether the window unloaded, and show_modal then runs it. The
    // lambda captures z and act by value.
    void open(ZebraZaznaczone z, std::function<void(GW1&)> act) {
        services.register_window("GW1", [this, z, act] {
            GW1 w(qv, ctx, nullptr, z);
            w.Form_Load();
            act(w);
            closed.push_back(w.unloaded());
        });
        services.show_modal("GW1");
    }
};

// With long ribs alone, the short-rib box is hidden and the picture is QV10. After OK the short
// spacing Sily[11] is reset to 0. qvsys.zeb then holds a heading, the long spacing and 0 for the
// short one.
TEST_F(Ribs, LongRibsAlone) {
    qv.Sily[10] = 1200;
    qv.Sily[11] = 700;
    open({true, false}, [&](GW1& w) {
        EXPECT_TRUE(w.Text2->isHidden());
        EXPECT_EQ(text_of(w.Text1), "1200");
        EXPECT_EQ(w.Picture1->property("picture").toString(), QStringLiteral("QV10.bmp"));
        type(w.Text1, "1500");
        click(w.cmdOK);
    });
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(qv.Sily[11], 0);
    const Lines zeb = lines("qvsys.zeb");
    ASSERT_EQ(zeb.size(), 3u);
    EXPECT_EQ(zeb[0], "ROZSTAW ZEBER POPRZECZNYCH W mm");
    EXPECT_EQ(std::stod(zeb[1]), 1500);
    EXPECT_EQ(std::stod(zeb[2]), 0);
}

// Refused spacings are not kept: the last accepted ones stay for the next opening. A spacing
// outside what the engines take, a number beyond single precision included, is refused naming its
// box and the range, as typed.
TEST_F(Ribs, RefusedSpacingsAreNotKept) {
    struct Case {
        const char *a, *a1;
        std::string komunikat;  // empty: accepted
    };
    // The range part of the message. Numbers appear in it as typed, or with group blanks, as in "2
    // 000 000".
    const std::string zakres = " mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm.";
    // 500 against 500 or 1500 is refused, while 1500 against 500 is accepted. A long spacing of 0
    // with a short one of 800 is also accepted.
    for (const Case& c : {Case{"500", "500", "Zły rozstaw żeber"}, Case{"500", "1500", "Zły rozstaw żeber"},
                          Case{"1500", "500", ""}, Case{"0", "800", ""},
                          Case{"1e40", "500", "Rozstaw żeber długich a = 1e40" + zakres},
                          Case{"1500", "-1E+39", "Rozstaw żeber krótkich a1 = -1E+39" + zakres},
                          Case{"2000000", "500", "Rozstaw żeber długich a = 2 000 000" + zakres}}) {
        SCOPED_TRACE(std::string(c.a) + " " + c.a1);
        services.messages.clear();
        closed.clear();
        // The spacings are reset before every opening, so a refused case must leave exactly 2000
        // and 1000.
        qv.Sily[10] = 2000;
        qv.Sily[11] = 1000;
        open({true, true}, [&](GW1& w) {
            EXPECT_EQ(w.Picture1->property("picture").toString(), QStringLiteral("QV11.bmp"));
            type(w.Text1, c.a);
            type(w.Text2, c.a1);
            click(w.cmdOK);
        });
        const bool accepted = c.komunikat.empty();
        EXPECT_EQ(closed, std::vector<bool>{accepted});
        EXPECT_EQ(services.message_texts(), accepted ? Lines{} : Lines{c.komunikat});
        // Accepted spacings are stored as typed, converted with stof.
        EXPECT_EQ(qv.Sily[10], accepted ? std::stof(c.a) : 2000);
        EXPECT_EQ(qv.Sily[11], accepted ? std::stof(c.a1) : 1000);
    }
}

// With short ribs alone, the long-rib box is hidden and the picture is QV12. The no-number message
// here has only its first line, naming no box. The unselected long spacing ends at 0, as the short
// one did in LongRibsAlone.
TEST_F(Ribs, ShortRibsAloneAndNoNumber) {
    open({false, true}, [&](GW1& w) {
        EXPECT_TRUE(w.Text1->isHidden());
        EXPECT_EQ(w.Picture1->property("picture").toString(), QStringLiteral("QV12.bmp"));
        type(w.Text2, "pół metra");
        click(w.cmdOK);
        EXPECT_FALSE(w.unloaded());
        type(w.Text2, "600");
        click(w.cmdOK);
    });
    EXPECT_EQ(services.message_texts(), Lines{"Podany ciąg znaków nie tworzy liczby"});
    EXPECT_EQ(qv.Sily[10], 0);
    EXPECT_EQ(qv.Sily[11], 600);
}

}  // namespace
}  // namespace dialogs
