// The buckling-length dialog QV8A driven through its window: lengths refused, factors typed,
// frame axes handed to GL1A in order, the torsional row, Cancel, and what its load does.
#include "app/dialogs/qv8a.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>

#include "app/core/section_types.h"
#include "app/dialogs/choice_row.h"
#include "app/dialogs/gl1a.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "exchange/buckling_file.h"
#include "ui/qt/picture_box.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

class QV8ATest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        qv.Typ_przekroju = "dtss";
        qv.Wyboczenie_ost = {3000, 1, 3000, 1, 3000, 1000};
    }
    void open(std::function<void(QV8A&)> act) { DialogTest::open<QV8A>("QV8A", std::move(act)); }
};

TEST_F(QV8ATest, ALengthNotAboveZeroIsRefusedWithTheAxisNamed) {
    struct Case {
        const char *Lx, *Ly, *message;
    };
    // Lx is checked before Ly is read: "abc" in the Ly box is never reached.
    const Case cases[] = {{"0", "abc", "Określ długość wyboczeniową pręta Lx"},
                          {"-3000", "abc", "Określ długość wyboczeniową pręta Lx"},
                          {"3000", "0", "Określ długość wyboczeniową pręta Ly"},
                          {"3000", "-0.5", "Określ długość wyboczeniową pręta Ly"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Lx) + " / " + c.Ly);
        services.messages.clear();
        closed.clear();
        open([&](QV8A& w) {
            type(w.Text1[0], c.Lx);
            type(w.Text1[1], c.Ly);
            click(w.cmdOK);
        });
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.message);
        EXPECT_EQ(services.messages[0].caption, "Błąd");
        EXPECT_EQ(services.messages[0].style, ui::vbOKOnly);
        EXPECT_EQ(closed, std::vector<bool>{false});
        EXPECT_FALSE(exists("qvsys.slu"));
    }
}

// What the engines would refuse is refused here, in the user's words: the box and its range. A
// factor 0 (no buckling about the axis) stays the user's to give.
TEST_F(QV8ATest, LengthsAndFactorsBeyondTheEnginesRangeAreRefused) {
    struct Case {
        const char *Lx, *mi_x;
        std::string message;  // empty: accepted
    };
    const Case cases[] = {
        {"1000000000", "1.000",
         "Długość wyboczeniowa Lx = 1 000 000 000 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {"0.05", "1.000",
         "Długość wyboczeniowa Lx = 0.05 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {"3000", "20000",
         "Współczynnik długości wyboczeniowej μx = 20 000: dopuszczalne są wartości od 0 do 10 000."},
        // A number beyond single precision lies beyond the range: as typed, not "Inny błąd".
        {"1e40", "1.000",
         "Długość wyboczeniowa Lx = 1e40 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {"-1E+39", "1.000",
         "Długość wyboczeniowa Lx = -1E+39 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {"3000", "-1e39",
         "Współczynnik długości wyboczeniowej μx = -1e39: dopuszczalne są wartości od 0 do 10 000."},
        {"1000000", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lx);
        services.messages.clear();
        closed.clear();
        open([&](QV8A& w) {
            type(w.Text1[0], c.Lx);
            type(w.Text2[0], c.mi_x);
            click(w.cmdOK);
        });
        if (c.message.empty()) {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(closed, std::vector<bool>{true});
            EXPECT_FLOAT_EQ(qv.Mi[0], 0);
            continue;
        }
        EXPECT_EQ(services.message_texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(services.messages[0].caption, "Błąd");
        EXPECT_EQ(closed, std::vector<bool>{false});
        EXPECT_FALSE(exists("qvsys.slu"));
    }
}

// The message names the box that holds no number, so the user knows which to mend.
TEST_F(QV8ATest, ABoxThatIsNoNumberIsNamedAndKeepsTheDialogOpen) {
    struct Case {
        const char* name;
        int box;  // 0..2 Text1 (lengths), 3..5 Text2 (factors)
        const char* text;
        const char* second_line;
        const char* kod = "dtss";
    };
    const Case cases[] = {
        {"LengthX", 0, "3ooo", "W polu długości wyboczeniowej (X) wpisano „3ooo”."},
        {"EmptyLengthY", 1, "", "Pole długości wyboczeniowej (Y) jest puste."},
        {"FactorY", 4, "rama", "W polu współczynnika μ (Y) wpisano „rama”."},
        // A monosymmetric welded I shows the torsional row.
        {"TorsionalFactor", 5, "1,0,0", "W polu współczynnika μ skręcania wpisano „1,0,0”.", "dtsn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        closed.clear();
        qv.Typ_przekroju = c.kod;
        open([&](QV8A& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Kastrel 2007 - Smukłość elementu"));
            type(c.box < 3 ? w.Text1[static_cast<std::size_t>(c.box)]
                           : w.Text2[static_cast<std::size_t>(c.box - 3)],
                 c.text);
            click(w.cmdOK);
        });
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text,
                  std::string("Podany ciąg znaków nie tworzy liczby\r\n") + c.second_line);
        EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
        EXPECT_EQ(services.messages[0].caption, "Błąd");
        EXPECT_EQ(closed, std::vector<bool>{false});
    }
    // The steps before the failing box stay stored.
    EXPECT_FLOAT_EQ(qv.Dl_wybocz[1], 3000);
}

TEST_F(QV8ATest, AFactorTypedOverTheCasesIsStoredAndMarked) {
    struct Case {
        const char* typed;
        core::Single Mi;
        core::Integer zmienione;
    };
    for (const Case& c : {Case{"0.8", 0.8f, core::kTak}, Case{"0.700", 0.7f, core::kNie}}) {
        SCOPED_TRACE(c.typed);
        open([&](QV8A& w) {
            click(w.cmdMi[4]);
            EXPECT_EQ(text_of(w.Text2[0]), "0.700");
            type(w.Text2[0], c.typed);
            type(w.Text1[0], "4 500");  // a group blank as the box's mask writes it
            click(w.cmdOK);
        });
        EXPECT_EQ(qv.Nr_mi[0], 4);
        EXPECT_FLOAT_EQ(qv.Mi[0], c.Mi);
        EXPECT_EQ(qv.Mi_zmienione[0], c.zmienione);
        EXPECT_FLOAT_EQ(qv.Dl_wybocz[0], 4500);
        EXPECT_EQ(qv.Wyboczenie_ost.przycisk_x, 4);
        EXPECT_EQ(qv.Anulowano, 0);
        EXPECT_TRUE(exists("qvsys.slu"));
        EXPECT_EQ(closed.back(), true);
    }
}

// The factors OK took come back at the next opening, a factor typed over its case's own included;
// choosing a case proposes that case's own factor again, also when the dialog is then cancelled;
// where no factor was kept (an earlier configuration, a handed-over member) the case's own. A frame
// axis keeps "rama".
TEST_F(QV8ATest, TheFactorsTakenComeBackAtTheNextOpening) {
    using Kept = std::optional<std::array<core::Single, 2>>;
    struct Case {
        const char* name;
        Kept kept;                         // before the first opening
        core::Integer case_x;              // the remembered case of X
        std::function<void(QV8A&)> act;    // in the first opening
        std::array<const char*, 2> shown;  // X and Y boxes at the first opening
        std::array<const char*, 2> next;   // ... at the next one
        Kept kept_after;
    };
    const auto type_and_ok = [](const char* x, const char* y) {
        return [x, y](QV8A& w) {
            type(w.Text2[0], x);
            type(w.Text2[1], y);
            click(w.cmdOK);
        };
    };
    const Case cases[] = {
        {"TypedOverTheCasesFactor",
         std::nullopt,
         1,
         type_and_ok("0.875", "1.25"),
         {"1.000", "1.000"},
         {"0.875", "1.250"},
         Kept{{0.875f, 1.25f}}},
        {"KeptAndTakenAgain",
         Kept{{0.875f, 1.25f}},
         1,
         [](QV8A& w) { click(w.cmdOK); },
         {"0.875", "1.250"},
         {"0.875", "1.250"},
         Kept{{0.875f, 1.25f}}},
        {"CaseChosenThenCancel",
         Kept{{0.875f, 1.25f}},
         1,
         [](QV8A& w) {
             click(w.cmdMi[4]);
             click(w.cmdCancel);
         },
         {"0.875", "1.250"},
         {"0.700", "1.250"},
         Kept{{0.7f, 1.25f}}},
        {"NoneKept", std::nullopt, 4, nullptr, {"0.700", "1.000"}, {"0.700", "1.000"}, std::nullopt},
        {"FrameAxis",
         Kept{{0.875f, 1.25f}},
         5,
         nullptr,
         {"rama", "1.250"},
         {"rama", "1.250"},
         Kept{{0.875f, 1.25f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv.Mi_ost = c.kept;
        qv.Wyboczenie_ost.przycisk_x = c.case_x;
        std::array<std::string, 2> shown, next;
        open([&](QV8A& w) {
            shown = {text_of(w.Text2[0]), text_of(w.Text2[1])};
            if (c.act) c.act(w);
        });
        open([&](QV8A& w) { next = {text_of(w.Text2[0]), text_of(w.Text2[1])}; });
        EXPECT_EQ(shown, (std::array<std::string, 2>{c.shown[0], c.shown[1]}));
        EXPECT_EQ(next, (std::array<std::string, 2>{c.next[0], c.next[1]}));
        EXPECT_EQ(qv.Mi_ost, c.kept_after);
    }
    // OK with a kept factor checks with it, marked as the user's.
    qv.Mi_ost = Kept{{1.25f, 1.0f}};
    qv.Wyboczenie_ost.przycisk_x = 1;
    open([&](QV8A& w) { click(w.cmdOK); });
    EXPECT_FLOAT_EQ(qv.Mi[0], 1.25f);
    EXPECT_EQ(qv.Mi_zmienione[0], core::kTak);
    EXPECT_FLOAT_EQ(qv.Mi[1], 1.0f);
    EXPECT_EQ(qv.Mi_zmienione[1], core::kNie);
}

TEST_F(QV8ATest, NegativeFactorIsRefused) {
    open([&](QV8A& w) {
        type(w.Text2[0], "-1");
        click(w.cmdOK);
    });
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, std::string(kUjemnyMi));
    EXPECT_FALSE(exists("qvsys.slu"));
}

TEST_F(QV8ATest, FrameCasesOnBothAxesOpenTheFrameDialogTwiceXFirst) {
    std::vector<std::string> headings;
    std::vector<core::Integer> axes;
    std::vector<bool> slu_before;
    script<GL1A>("GL1A", [&](GL1A& w) {
        headings.push_back(w.Label1->text().toStdString());
        axes.push_back(qv.Os_ramy);
        slu_before.push_back(exists("qvsys.slu"));
    });
    open([&](QV8A& w) {
        click(w.cmdMi[5]);
        click(w.cmdMiy[7]);
        EXPECT_EQ(text_of(w.Text2[0]), "rama");
        click(w.cmdOK);
    });
    EXPECT_EQ(headings, (std::vector<std::string>{"Względem osi X", "Względem osi Y"}));
    EXPECT_EQ(axes, (std::vector<core::Integer>{0, 1}));
    EXPECT_EQ(qv.Rodzaj_ramy, (std::array<core::Integer, 2>{1, 2}));
    EXPECT_EQ(qv.Nr_mi, (std::array<core::Integer, 2>{5, 7}));
    // qvsys.slu is written last, after the frame dialogs.
    EXPECT_EQ(slu_before, (std::vector<bool>{false, false}));
    EXPECT_TRUE(exists("qvsys.slu"));
    EXPECT_EQ(services.modal_windows, (std::vector<std::string>{"QV8A", "GL1A", "GL1A"}));
}

TEST_F(QV8ATest, TheTorsionalRowOnlyForItsSevenTypes) {
    for (const char* kod :
         {"dtsn", "krz1", "krz2", "krts", "krt2", "krtw", "cspw", "teos", "dtss", "dipe", "w2dt"}) {
        SCOPED_TRACE(kod);
        qv.Typ_przekroju = kod;
        const core::TypPrzekroju* typ = core::find_section_type(kod);
        bool shown = false;
        open([&](QV8A& w) { shown = !w.Text1[2]->isHidden() && !w.Text2[2]->isHidden(); });
        EXPECT_EQ(shown, typ->dlugosc_skretna);
    }
}

TEST_F(QV8ATest, TheTorsionalLengthAndFactorAreStoredAndRemembered) {
    qv.Typ_przekroju = "dtsn";
    open([&](QV8A& w) {
        EXPECT_EQ(text_of(w.Text2[2]), "1.000");  // 1000 / 1000
        type(w.Text1[2], "2500");
        type(w.Text2[2], "0.7");
        click(w.cmdOK);
    });
    EXPECT_FLOAT_EQ(qv.Dl_wybocz[2], 2500);
    EXPECT_FLOAT_EQ(qv.Mi[2], 0.7f);
    EXPECT_FLOAT_EQ(qv.Wyboczenie_ost.Lw_mm, 2500);
    // The nearest thousandth: the next load shows 0.700 again.
    EXPECT_EQ(qv.Wyboczenie_ost.mi_w_x1000, 700);
}

// A section the row is not shown for is given no torsional length: the length and factor typed for
// a welded I checked before reach neither the shared state nor the buckling engine's file for a
// welded tee after it (line 19 of qvsys.slu), while they stay remembered for the next welded I.
TEST_F(QV8ATest, ASectionNotAskedTheTorsionalLengthIsGivenNone) {
    qv.Typ_przekroju = "dtsn";
    open([&](QV8A& w) {
        type(w.Text1[2], "3000");
        type(w.Text2[2], "0.7");
        click(w.cmdOK);
    });
    ASSERT_FLOAT_EQ(qv.Dl_wybocz[2], 3000);
    qv.Typ_przekroju = "teos";
    open([&](QV8A& w) { click(w.cmdOK); });
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FLOAT_EQ(qv.Dl_wybocz[2], 0);
    EXPECT_FLOAT_EQ(qv.Mi[2], 0);
    const exchange::BucklingFile slu = exchange::read_buckling_file(file("qvsys.slu"));
    EXPECT_DOUBLE_EQ(slu.length_torsion_mm.value, 0);
    EXPECT_DOUBLE_EQ(slu.mu_torsion.value, 0);
    EXPECT_FLOAT_EQ(qv.Wyboczenie_ost.Lw_mm, 3000);
    EXPECT_EQ(qv.Wyboczenie_ost.mi_w_x1000, 700);
}

TEST_F(QV8ATest, TheTorsionalLengthMustBeAboveZero) {
    qv.Typ_przekroju = "krz1";
    open([&](QV8A& w) {
        type(w.Text1[2], "0");
        click(w.cmdOK);
    });
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Określ długość wyboczeniową pręta Lw");
    EXPECT_FALSE(exists("qvsys.slu"));
}

TEST_F(QV8ATest, CancelStoresNothingAndWritesNoFile) {
    qv.Anulowano = 0;
    open([&](QV8A& w) {
        type(w.Text1[0], "5000");
        click(w.cmdMi[2]);
        click(w.cmdCancel);
    });
    EXPECT_EQ(qv.Anulowano, core::kTak);
    EXPECT_FLOAT_EQ(qv.Dl_wybocz[0], 0);
    EXPECT_FLOAT_EQ(qv.Mi[0], 0);
    EXPECT_FALSE(exists("qvsys.slu"));
    EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(QV8ATest, RolledAnglesHavePrimedAxisHeadings) {
    for (const auto& [kod, x] : {std::pair{"krow", "Względem osi X'"}, std::pair{"dipe", "Względem osi X"}}) {
        qv.Typ_przekroju = kod;
        std::string heading;
        open([&](QV8A& w) { heading = w.Label2[0]->text().toStdString(); });
        EXPECT_EQ(heading, x) << kod;
    }
}

TEST_F(QV8ATest, AClickOnAYPictureMarksTheYRowAlone) {
    open([&](QV8A& w) {
        emit w.Picture2[3]->clicked();
        EXPECT_TRUE(w.rows[1]->framed(3));
        EXPECT_TRUE(w.rows[1]->underlined(3));
        EXPECT_FALSE(w.rows[1]->framed(1));
        EXPECT_FALSE(w.rows[1]->underlined(1));
        // The X row keeps its case 1.
        EXPECT_TRUE(w.rows[0]->framed(1));
        EXPECT_FALSE(w.rows[0]->framed(3));
        EXPECT_EQ(text_of(w.Text2[1]), "1.000");
        EXPECT_EQ(w.Picture2[3]->property("picture").toString(), QStringLiteral("Gb23.bmp"));
    });
    EXPECT_EQ(qv.Wyboczenie_ost.przycisk_y, 3);
}

TEST_F(QV8ATest, TheLoadAppliesTheRememberedCases) {
    qv.Wyboczenie_ost.przycisk_x = 9;  // from a damaged file: case 1
    qv.Wyboczenie_ost.przycisk_y = 6;
    qv.Interakcja_rodzaj = {3, 3};
    qv.Interakcja_M2 = {{{10, 20}, {30, 40}}};
    qv.Rodzaj_ramy = {1, 1};
    qv.Stezenia_k2 = {2, 2};
    qv.Stezenie_dl.fill(500);
    std::string x_box, y_box;
    open([&](QV8A& w) {
        x_box = text_of(w.Text2[0]);
        y_box = text_of(w.Text2[1]);
        EXPECT_TRUE(w.rows[0]->framed(1));
    });
    EXPECT_EQ(x_box, "1.000");
    EXPECT_EQ(y_box, "0.000");
    EXPECT_EQ(qv.Nr_mi, (std::array<core::Integer, 2>{1, 6}));
    // Case 6 clears its axis's end moments; both axes' frame records are cleared but Stezenia_k2.
    EXPECT_EQ(qv.Interakcja_rodzaj, (std::array<core::Integer, 2>{3, 0}));
    EXPECT_FLOAT_EQ(qv.Interakcja_M2[0][1], 20);
    EXPECT_FLOAT_EQ(qv.Interakcja_M2[1][0], 0);
    EXPECT_EQ(qv.Rodzaj_ramy, (std::array<core::Integer, 2>{0, 0}));
    EXPECT_EQ(qv.Stezenia_k2, (std::array<core::Integer, 2>{2, 2}));
    EXPECT_FLOAT_EQ(qv.Stezenie_dl[7], 0);
}

TEST_F(QV8ATest, Screenshot) {
    qv.Typ_przekroju = "dtsn";
    qv.Wyboczenie_ost = {4500, 4, 6000, 5, 3000, 1000};
    open([&](QV8A& w) {
        type(w.Text2[0], "0.8");
        screenshot(w, "QV8A_case4_frame_torsion.png");
    });
}

}  // namespace
}  // namespace dialogs
