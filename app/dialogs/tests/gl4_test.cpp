// The end-moment dialog GL4 opened by the interaction step (core::Dane_interakcji) and driven
// through its window: the moment asked for by the buckling case, the proposal, the refusal of a
// moment above |M| and the special case.
#include "app/dialogs/gl4.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string>

#include "app/core/interaction.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "ui/qt/picture_box.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

class GL4Test : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        qv.Grupa_przekroju = 3;
        qv.Dl_wybocz = {5000, 5000, 0};
        qv.Zwichrzenie = 0;
        qv.Wsk_zwich_x = qv.Wsk_zwich_y = 1;
    }
    // Mx = M about x with the buckling case; GL4 opened by the interaction step for axis x only.
    void run(core::Single M, int przypadek, std::function<void(GL4&)> act) {
        qv.Sily[1] = M;
        qv.Sily[2] = 0;
        qv.Nr_mi = {static_cast<core::Integer>(przypadek), 1};
        script<GL4>("GL4", std::move(act));
        EXPECT_FALSE(core::Dane_interakcji(qv, ctx).has_value());
    }
};

TEST_F(GL4Test, MiddleMomentForCase0WithoutLateralBuckling) {
    run(100, 0, [&](GL4& w) {
        EXPECT_EQ(w.Label2->text(), QStringLiteral("Względem osi X"));
        EXPECT_EQ(w.Label3->text().toStdString(), std::string(kMomentSrodkowy));
        EXPECT_TRUE(w.Label5->isVisibleTo(&w));
        EXPECT_FALSE(w.Label6->isVisibleTo(&w));
        EXPECT_EQ(w.Picture1->property("picture").toString(), QStringLiteral("Gb20.bmp"));
        EXPECT_EQ(w.Picture2->property("picture").toString(), QStringLiteral("QV29b.bmp"));
        // Nothing stored before: M proposed, one optional decimal, no bare separator.
        EXPECT_EQ(text_of(w.Text1), "100");
        // The sign of a middle moment says nothing of the curvature: no words on it.
        EXPECT_FALSE(w.znaki->isVisibleTo(&w));
        screenshot(w, "GL4_case0_middle_moment_M100.png");
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Moment_srodkowy[0], core::kTak);
    EXPECT_EQ(qv.Interakcja_rodzaj[0], 3);
    EXPECT_FLOAT_EQ(qv.Interakcja_M2[0][0], 0);
    EXPECT_FLOAT_EQ(qv.Interakcja_M2[0][1], 100);
    EXPECT_TRUE(exists("qvsys.int"));
}

// Which side of the member's axis the moment diagram lies on at a fraction `t` of the picture's
// width: +1 below (where the diagrams draw a positive moment), -1 above, 0 no ink next to the axis
// (ink: anything darker than light grey on the white picture; the hatching is grey).
// The axis is the first full black row of two (the chain under the member is one row); the ink
// looked for is 3 to 6 pixels off it, a few columns either side, so the numbers and labels further
// off count for nothing.
int side_of_diagram(const QImage& obraz, double t) {
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < obraz.width() && y < obraz.height() && qGray(obraz.pixel(x, y)) < 192;
    };
    const int x1 = obraz.width() * 6 / 100, x2 = obraz.width() * 94 / 100;
    const auto full_row = [&](int y) {
        for (int x = x1; x <= x2; ++x)
            if (!ink(x, y)) return false;
        return true;
    };
    int os = -1;
    for (int y = 1; y + 1 < obraz.height() && os < 0; ++y)
        if (full_row(y) && full_row(y + 1)) os = y;
    if (os < 0) return 0;
    const int x = static_cast<int>(obraz.width() * t);
    int nad = 0, pod = 0;
    for (int dx = -4; dx <= 4; ++dx)
        for (int d = 3; d <= 6; ++d) {
            nad += ink(x + dx, os - d);
            pod += ink(x + dx, os + 1 + d);
        }
    return pod > nad ? 1 : nad > pod ? -1 : 0;
}

// The middle-moment diagram draws βM, the largest moment of the middle part, on the side of M, as
// the box proposes it (M itself, of its sign) and as the end-moment diagram draws M2: next to the
// left end (M) and in the middle of the middle part (βM) the diagram lies on one side of the axis,
// below it for M > 0.
TEST_F(GL4Test, TheMiddleMomentIsDrawnOnTheSideOfM) {
    for (const core::Single M : {100.0f, -100.0f}) {
        SCOPED_TRACE(M);
        run(M, 0, [&](GL4& w) {
            const QImage& obraz = w.Picture2->image();
            const int strona_M = M > 0 ? 1 : -1;
            EXPECT_EQ(side_of_diagram(obraz, 0.065), strona_M);
            EXPECT_EQ(side_of_diagram(obraz, 0.50), strona_M);
            EXPECT_EQ(text_of(w.Text1), M > 0 ? "100" : "-100");
            screenshot(w, M > 0 ? "GL4_case0_middle_moment_M100.png" : "GL4_case0_middle_moment_M-100.png");
            click(w.cmdOK);
        });
    }
}

// The end moment accepted as proposed is M itself: a moment diagram of one sign, the uniform
// moment, which qvsys.int carries as a positive M2 (bending the member as M does) and, for
// a case-3 axis, as its equivalent moment β M = M (table 12 a: 0.55 + 0.45 · 1 = 1). The words
// under the box say which sign is which curvature, and the diagram draws M2 on the side of M.
TEST_F(GL4Test, TheEndMomentProposedIsTheUniformMoment) {
    struct Case {
        const char* name;
        core::Single M;
        int przypadek;
        core::Integer kind;
        const char* proposed;
        const char* diagram;
        std::vector<std::string> axis_x;  // qvsys.int lines 1 to 3
    };
    const Case cases[] = {
        {"NonSwayFrame", 80, 7, 2, "80", "QV29d.bmp", {"2", "80.0", "0.0"}},
        {"SwayFrameNegative", -50, 5, 1, "-50", "QV29c.bmp", {"1", "50.0", "0.0"}},
        {"SwayTop", 40, 3, 1, "40", "QV29d.bmp", {"1", "40.0", "0.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv.Interakcja_M2 = {};
        run(c.M, c.przypadek, [&](GL4& w) {
            EXPECT_EQ(text_of(w.Text1), c.proposed);
            EXPECT_EQ(w.Picture2->property("picture").toString().toStdString(), c.diagram);
            EXPECT_TRUE(w.znaki->isVisibleTo(&w));
            EXPECT_EQ(w.znaki->text().toStdString(), std::string(kZnakiM2));
            if (c.przypadek == 7) screenshot(w, "GL4_case7_end_moment_M80.png");
            click(w.cmdOK);
        });
        EXPECT_EQ(qv.Interakcja_rodzaj[0], c.kind);
        EXPECT_EQ(qv.Interakcja_M2[0], (std::array<core::Single, 2>{c.M, 0}));
        const auto written = lines("qvsys.int");
        ASSERT_EQ(written.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + 3), c.axis_x);
    }
}

// One bound for GL4's moments and GM7's M2: no more than |M| in magnitude, the moment given being the
// member's largest. A larger one, by however little, is refused naming the box and the bound, with
// nothing stored and the dialog open; none is changed to another. Case 0 asks the largest moment in
// the middle part, case 3 the end moment M2.
TEST_F(GL4Test, AMomentBeyondTheAppliedOneIsRefusedNamingTheBound) {
    struct Case {
        const char* name;
        int przypadek;
        const char* typed;
        std::optional<core::Single> stored;  // empty: refused
    };
    const Case cases[] = {
        {"MiddleJustAbove", 0, "100.01", std::nullopt},
        {"MiddleAboveByLessThanHalf", 0, "100.4", std::nullopt},
        {"MiddleNegativeAbove", 0, "-100.3", std::nullopt},
        {"MiddleFarAbove", 0, "100.6", std::nullopt},
        {"MiddleAtTheBound", 0, "100", 100},
        {"MiddleWithin", 0, "99", 99},
        {"EndNegativeAbove", 3, "-100.3", std::nullopt},
        {"EndAtTheBound", 3, "-100", -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        qv.Interakcja_M2[0] = {0, 0};
        qv.Interakcja_rodzaj[0] = 0;
        run(100, c.przypadek, [&](GL4& w) {
            type(w.Text1, c.typed);
            click(w.cmdOK);
            EXPECT_EQ(w.unloaded(), c.stored.has_value());
            EXPECT_EQ(qv.Interakcja_rodzaj[0], c.stored ? (c.przypadek == 0 ? 3 : 1) : 0);
            // A refused moment leaves the dialog for one within the bound.
            if (!c.stored) {
                type(w.Text1, "50");
                click(w.cmdOK);
            }
        });
        const std::size_t slot = c.przypadek == 0 ? 1 : 0;
        EXPECT_FLOAT_EQ(qv.Interakcja_M2[0][slot], c.stored.value_or(50));
        if (c.stored) {
            EXPECT_TRUE(services.messages.empty());
            continue;
        }
        ASSERT_EQ(services.messages.size(), 1u);
        const std::string pole = c.przypadek == 0 ? "Maksymalny moment zginający w środkowym przedziale"
                                                  : "Końcowy moment zginający M2";
        EXPECT_EQ(services.messages[0].text, "Za duży moment zginający!\r\n" + pole + " = " + c.typed +
                                                 " kNm: dopuszczalne są wartości od -100 do 100 kNm.");
        EXPECT_EQ(services.messages[0].caption, "Zginanie ze ściskaniem");
        EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
    }
}

// A box that holds no number: Blad_liczby (the application's caption); a number beyond a Single lies
// beyond |M| and is refused as a moment too large, as typed (caption "Zginanie ze ściskaniem"); both
// with the exclamation icon, nothing stored and the dialog open, until a number is given.
TEST_F(GL4Test, AValueThatIsNoNumberIsRefused) {
    struct Case {
        const char* typed;
        std::string komunikat;
        const char* caption;
    };
    const std::string zakres = " kNm: dopuszczalne są wartości od -100 do 100 kNm.";
    const std::string za_duzy =
        "Za duży moment zginający!\r\nMaksymalny moment zginający w środkowym przedziale = ";
    for (const Case& c :
         {Case{"abc", qv.Blad_liczby, "Kastrel 2007"}, Case{"", qv.Blad_liczby, "Kastrel 2007"},
          Case{"-5..0", qv.Blad_liczby, "Kastrel 2007"},
          Case{"1e40", za_duzy + "1e40" + zakres, "Zginanie ze ściskaniem"},
          Case{" -1E+39 ", za_duzy + "-1E+39" + zakres, "Zginanie ze ściskaniem"}}) {
        SCOPED_TRACE(c.typed);
        services.messages.clear();
        qv.Interakcja_M2[0] = {0, 0};
        qv.Interakcja_rodzaj[0] = 0;
        run(100, 0, [&](GL4& w) {
            type(w.Text1, c.typed);
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded());
            EXPECT_EQ(qv.Interakcja_rodzaj[0], 0);
            EXPECT_EQ(qv.Interakcja_M2[0], (std::array<core::Single, 2>{0, 0}));
            type(w.Text1, "-60");
            click(w.cmdOK);
        });
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.komunikat);
        EXPECT_EQ(services.messages[0].caption, c.caption);
        EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
        EXPECT_EQ(qv.Interakcja_M2[0], (std::array<core::Single, 2>{0, -60}));
    }
}

// The box proposes a moment only for the applied moment it was given for: after a run under other
// forces it starts from the applied moment, as when nothing was stored.
TEST_F(GL4Test, AMomentGivenForOtherForcesIsNeverProposed) {
    struct Case {
        core::Single M;
        int przypadek;
        std::string proposed;
    };
    // Given -60 (the middle moment) under Mx 100; then Mx 100 again, Mx 120, the end moment under
    // Mx 120 (none given for it yet) and -40 (its own sign changed).
    run(100, 0, [&](GL4& w) {
        type(w.Text1, "-60");
        click(w.cmdOK);
    });
    ASSERT_EQ(qv.Interakcja_M2[0], (std::array<core::Single, 2>{0, -60}));
    for (const Case& c :
         {Case{100, 0, "-60.0"}, Case{120, 0, "120"}, Case{120, 3, "120"}, Case{-40, 3, "-40"}}) {
        SCOPED_TRACE(c.M);
        run(c.M, c.przypadek, [&](GL4& w) {
            EXPECT_EQ(text_of(w.Text1), c.proposed);
            click(w.cmdOK);
        });
    }
    // What O&K took is the last proposal, given for -40.
    EXPECT_EQ(qv.Interakcja_M2[0], (std::array<core::Single, 2>{-40, 0}));
    EXPECT_EQ(qv.Interakcja_M[0], -40.0f);
}

TEST_F(GL4Test, TheSpecialCaseStoresTheAppliedMoment) {
    struct Case {
        int przypadek;
        core::Integer kind;
        std::array<core::Single, 2> M2;
    };
    for (const Case& c : {Case{7, 2, {80, 0}}, Case{4, 3, {0, 80}}, Case{3, 1, {80, 0}}}) {
        SCOPED_TRACE(c.przypadek);
        run(80, c.przypadek, [&](GL4& w) {
            click(w.optPS);
            EXPECT_FALSE(w.Text1->isVisibleTo(&w));
            type(w.Text1, "not read");
            click(w.cmdOK);
        });
        EXPECT_EQ(qv.Interakcja_rodzaj[0], c.kind);
        EXPECT_EQ(qv.Interakcja_M2[0], c.M2);
    }
}

TEST_F(GL4Test, EndMomentForASwayFrameMember) {
    qv.Interakcja_M2[0] = {25, 0};  // stored before for this moment: shown as it is
    qv.Interakcja_M[0] = -50;
    run(-50, 5, [&](GL4& w) {
        EXPECT_EQ(w.Label3->text().toStdString(), std::string(kKoncowyMoment));
        EXPECT_FALSE(w.Label5->isVisibleTo(&w));
        EXPECT_TRUE(w.Label6->isVisibleTo(&w));
        EXPECT_EQ(w.Picture1->property("picture").toString(), QStringLiteral("Gb25.bmp"));
        EXPECT_EQ(w.Picture1->image().width(), 120);  // a frame member's picture
        EXPECT_EQ(w.Picture2->property("picture").toString(), QStringLiteral("QV29c.bmp"));
        EXPECT_EQ(text_of(w.Text1), "25.0");
        screenshot(w, "GL4_case5_end_moment_M-50.png");
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Moment_srodkowy[0], 0);
    EXPECT_EQ(qv.Interakcja_rodzaj[0], 1);
    EXPECT_EQ(qv.Interakcja_M2[0], (std::array<core::Single, 2>{25, 0}));
}

TEST_F(GL4Test, LateralBucklingDataMakeTheMiddleCaseAnEndMoment) {
    // Axis x's indicator set (y governs lateral-torsional buckling), a member braced by a
    // diaphragm (bracing case 3) under load type 1.
    qv.Zwichrzenie = 2;
    qv.Wsk_zwich_x = 1;
    qv.Dane_zwichrzenia[2] = 3;
    qv.Dane_zwichrzenia[3] = 1;
    // The moment typed is the end moment M2; the special case is the uniform moment, M2 = M.
    struct Case {
        bool podaje;
        std::array<core::Single, 2> M2;
        const char* line3;  // qvsys.int line 3: (0.55 + 0.45 M2 / M) M, at least 0.4 M
    };
    // M2 = -30 with M = 60: 0.55 - 0.225 = 0.325, raised to 0.4, 24 kNm; M2 = M: 60 kNm.
    for (const Case& c : {Case{true, {-30, 0}, "24.0"}, Case{false, {60, 0}, "60.0"}}) {
        SCOPED_TRACE(c.podaje);
        run(60, 4, [&](GL4& w) {
            EXPECT_EQ(w.Picture2->property("picture").toString(), QStringLiteral("QV29d.bmp"));
            EXPECT_EQ(w.Label3->text().toStdString(), std::string(kKoncowyMoment));
            if (!c.podaje) click(w.optPS);
            type(w.Text1, "-30");
            click(w.cmdOK);
        });
        EXPECT_EQ(qv.Moment_srodkowy[0], 0);
        EXPECT_EQ(qv.Interakcja_rodzaj[0], 3);
        EXPECT_EQ(qv.Interakcja_M2[0], c.M2);
        ASSERT_EQ(lines("qvsys.int").size(), 6u);
        EXPECT_EQ(lines("qvsys.int")[2], c.line3);
    }
}

// What is printed on the diagram, where: M beside its end ordinate, the chain 0.4 l twice.
TEST(GL4View, TextsOnTheDiagramDoNotMeetTheChainLabels) {
    core::QV11 qv;
    qv.Dl_wybocz[1] = 5000;
    qv.Os_ramy = 1;
    qv.Nr_mi[1] = 1;
    qv.Sily[2] = 100;
    const WidokGL4 w = load_GL4(qv, support::Locale::point());
    ASSERT_EQ(w.napisy.size(), 3u);
    EXPECT_EQ(w.napisy[0].tekst, "M = 100.0 kNm");
    EXPECT_EQ(w.napisy[1], (NapisGL4{0.12, 0.82, "2 000"}));  // 0.4 · 5000
    EXPECT_EQ(w.napisy[2], (NapisGL4{0.61, 0.82, "2 000"}));
    // A line of text is about 11 % of the diagram's 120 pixels: M ends above the chain's labels.
    EXPECT_LT(w.napisy[0].y + 0.11, w.napisy[1].y);
    qv.Sily[2] = -100;
    EXPECT_EQ(load_GL4(qv, support::Locale::point()).napisy[0], (NapisGL4{0.03, 0.04, "M = -100.0 kNm"}));
    // The moment as typed in the main window ("-12.3" before).
    qv.Sily[2] = -12.25f;
    EXPECT_EQ(load_GL4(qv, support::Locale::comma()).napisy[0].tekst, "M = -12,25 kNm");
}

}  // namespace
}  // namespace dialogs
