// The main window's three-view drawing: pen, dispatch, member views and failures.
#include "app/drawing/view_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/drawing/tests/program_folder.h"
#include "app/drawing/tests/recorded.h"
#include "app/drawing/view_background.h"
#include "ui/qt/painter_canvas.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace drawing {
namespace {

using testing::has_box;
using testing::has_line;

enum class Styl { ciagla, kreskowa };

// The main window's box: 3975 x 2775 twips, 265 x 185 pixels.
class ViewDrawing : public testing::ProgramFolder {
protected:
    WynikRysunku draw(const DaneRysunku& d) {
        auto w = Rysuj_przekroj_z_widokami(c, 3975, 2775, d);
        if (w.blad) ADD_FAILURE() << w.blad->text;
        const auto s = c.all<ui::RecordedScale>();
        if (!s.empty()) {  // the frame spans -rx .. 3 rx and ry .. -3 ry
            xa = -1.6 * s.back().x1;
            ya = -2.02 * s.back().y1;
        }
        return w;
    }
    // A long edge of a view at height y from xa to 1.8 xa, drawn solid or dashed.
    bool edge(double y, Styl styl) const {
        const auto oczekiwany = styl == Styl::ciagla ? ui::DrawStyle::solid : ui::DrawStyle::dash;
        for (const auto& l : c.all<ui::RecordedLine>()) {
            if (ui::near(l.from, {xa, y}) && ui::near(l.to, {1.8 * xa, y}) && l.pen.draw_style == oczekiwany)
                return true;
        }
        return false;
    }
    // A view strip r wide at q (solid), or the hidden pair (dashed).
    bool strip(double q, double r, Styl styl = Styl::ciagla) const {
        return edge(q + r / 2, styl) && edge(q - r / 2, styl);
    }
    ui::RecordingCanvas c{265, 185};
    double xa = 0, ya = 0;
};

TEST_F(ViewDrawing, UnknownCodeDrawsNothingAndTheNextDrawingStartsFromAPlainPen) {
    c.set_draw_style(ui::DrawStyle::dash);
    c.set_draw_width(3);
    c.set_fore_color(ui::qb_color(12));
    c.set_fill_style(ui::FillStyle::solid);
    for (const char* kod : {"", "cast", "WRUR"}) {
        const auto w = Rysuj_przekroj_z_widokami(c, 3975, 2775, section_input(kod, {{3, 1}, {4, 1}}));
        EXPECT_FALSE(w.blad) << kod;
    }
    EXPECT_TRUE(c.items().empty());
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::solid);
    EXPECT_EQ(c.draw_width(), 1);
    EXPECT_EQ(c.fore_color(), ui::kBlack);
    EXPECT_EQ(c.fill_style(), ui::FillStyle::transparent);
}

TEST_F(ViewDrawing, AfterAChannelTheNextDrawingStartsSolid) {
    // UPN 200, e 20.1: the web's inner face in the plan view is dashed, the last thing drawn.
    draw(section_input("cnor", {{3, 1}, {4, 1}}, 5));
    EXPECT_TRUE(edge(ya + 20.1 - 8.5, Styl::kreskowa));
    EXPECT_TRUE(edge(ya + 20.1, Styl::ciagla));       // back of the web
    EXPECT_TRUE(edge(ya - 75 + 20.1, Styl::ciagla));  // flange tips
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::solid);
    c.set_draw_style(ui::DrawStyle::dash);  // whatever a drawing might leave
    c.forget();
    draw(section_input("rura", {{3, 20}, {4, 1}}));
    const auto l = c.all<ui::RecordedLine>();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].pen.draw_style, ui::DrawStyle::solid);  // the scale bar
    for (const auto& k : c.all<ui::RecordedCircle>()) EXPECT_EQ(k.pen.draw_style, ui::DrawStyle::solid);
}

TEST_F(ViewDrawing, RoundTubeInnerWallHiddenTenMillimetresInside) {
    // D 200, t 10: strips 200 wide, hidden pairs 180 wide in both views.
    draw(section_input("rura", {{3, 20}, {4, 1}}));
    EXPECT_TRUE(strip(0, 200));
    EXPECT_TRUE(strip(0, 180, Styl::kreskowa));
    EXPECT_TRUE(strip(ya, 200));
    EXPECT_TRUE(strip(ya, 180, Styl::kreskowa));
    // The strip's near end solid at xa, its far end dashed at 1.8 xa.
    EXPECT_TRUE(has_line(c, {xa, 100}, {xa, -100}));
    EXPECT_TRUE(has_line(c, {1.8 * xa, 100}, {1.8 * xa, -100}));
}

TEST_F(ViewDrawing, CrossOfPlatesArmsStopAMillimetreShort) {
    // krz1 h 200, t 20: each arm (200 - 20 - 2) / 2 = 89 long.
    draw(section_input("krz1", {{3, 20}, {4, 2}}));
    EXPECT_TRUE(has_box(c, {-100, 10}, {-11, -10}));
    EXPECT_TRUE(has_box(c, {100, 10}, {11, -10}));
    EXPECT_TRUE(strip(0, 200));
    EXPECT_TRUE(strip(0, 20));
    EXPECT_TRUE(strip(ya, 200));
    EXPECT_TRUE(strip(ya, 20));
}

TEST_F(ViewDrawing, RolledIWithItsPlanView) {
    // IPE 300: b 150, tw 7.1, tf 10.7.
    draw(section_input("dipe", {{2, 3}, {3, 3}, {4, 3}}, 7));
    EXPECT_TRUE(strip(0, 300));
    EXPECT_TRUE(strip(0, 300 - 21.4));
    EXPECT_TRUE(strip(ya, 150));
    EXPECT_TRUE(strip(ya, 7.1, Styl::kreskowa));
}

TEST_F(ViewDrawing, AngleViews) {
    // L 100x100x10 with its heel at (-28.2, -28.2): the leg along x faces the side view's viewer.
    const double e = 28.2;
    draw(section_input("krow", {{3, 1}, {4, 1}}, 2));
    for (const double y : {100 - e, 10 - e, -e}) EXPECT_TRUE(edge(y, Styl::ciagla)) << y;
    EXPECT_TRUE(has_line(c, {xa, -e}, {xa, 100 - e}));
    for (const double y : {ya + e - 10, ya + e, ya - 100 + e}) EXPECT_TRUE(edge(y, Styl::ciagla)) << y;
    bool daleki = false;
    for (const auto& l : c.all<ui::RecordedLine>())
        daleki =
            daleki || (ui::near(l.from, {1.8 * xa, ya + e}) && ui::near(l.to, {1.8 * xa, ya + e - 100}) &&
                       l.pen.draw_style == ui::DrawStyle::dash);
    EXPECT_TRUE(daleki);
}

TEST_F(ViewDrawing, WeldedChannelPlanStripSpansBackToToes) {
    // cspw bf 80, tw 6, e 50: the channel spans x from -50 to 30, so its plan strip lies between
    // ya + 50 (the web's back) and ya - 30 (the toes), the web's inner face dashed at ya + 44.
    par({{6, "2000.000"}, {7, "400.000"}});
    const auto w = draw(section_input("cspw", {{3, 20}, {4, 8}, {5, 1}, {6, 0.6}}));
    ASSERT_TRUE(w.Jy_przekroju);
    EXPECT_FLOAT_EQ(*w.Jy_przekroju, 2000);
    EXPECT_TRUE(edge(ya + 50, Styl::ciagla));
    EXPECT_TRUE(edge(ya - 30, Styl::ciagla));
    EXPECT_TRUE(edge(ya + 44, Styl::kreskowa));
}

TEST_F(ViewDrawing, RectangularTubeKeepsItsWall) {
    const auto w = draw(section_input("rurp", {{3, 20}, {4, 10}, {5, 0.8}, {6, 1.2}}));
    ASSERT_TRUE(w.Tmax_przekroju);
    EXPECT_FLOAT_EQ(*w.Tmax_przekroju, 8);
    EXPECT_TRUE(strip(0, 200));
    EXPECT_TRUE(strip(0, 184, Styl::kreskowa));
    EXPECT_TRUE(strip(ya, 84, Styl::kreskowa));
}

TEST_F(ViewDrawing, ChannelsWithPlatesShowTheWebsBacksOnlyWhereThePlatesAreNarrower) {
    // skcw UPN 200, backs 200 apart: 150 plates leave the backs visible, 250 plates hide them.
    draw(section_input("skcw", {{3, 1}, {4, 1}, {5, 20}, {6, 15}, {7, 1}}));
    EXPECT_TRUE(strip(0, 220));
    EXPECT_TRUE(strip(0, 200 - 23, Styl::kreskowa));  // the flanges' inner faces
    EXPECT_TRUE(strip(ya, 200));
    c.forget();
    draw(section_input("skcw", {{3, 1}, {4, 1}, {5, 20}, {6, 20}, {7, 1}}));  // equal widths: still seen
    EXPECT_TRUE(strip(ya, 200));
    c.forget();
    draw(section_input("skcw", {{3, 1}, {4, 1}, {5, 20}, {6, 25}, {7, 1}}));
    EXPECT_TRUE(strip(ya, 250));
    EXPECT_TRUE(strip(ya, 200, Styl::kreskowa));
    EXPECT_FALSE(edge(ya + 100, Styl::ciagla));
    EXPECT_TRUE(strip(ya, 200 - 17, Styl::kreskowa));   // the webs' inner faces
    EXPECT_TRUE(strip(ya, 200 - 150, Styl::kreskowa));  // the toes
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::solid);
}

// skcz, UPN 200 (b 75, tw 8.5, tf 11.5), backs of the webs bo = 100.1 apart, plates 150 x 10:
// the plates are narrower than bo + 2 b = 100.1 + 150 = 250.1, so Zasieg_x = 250.1 and the
// flange tips, as wide as the extent, are the outermost edges seen from above: a solid strip,
// although 100.1 + 150 rounds to a slightly larger single-precision extent.
TEST_F(ViewDrawing, ChannelsFlangesOutwardTipsSeenWhereThePlatesAreNarrower) {
    const auto w = draw(section_input("skcz", {{3, 1}, {4, 1}, {5, 10.01}, {6, 15}, {7, 1}}));
    EXPECT_NEAR(w.wymiary.Zasieg_x, 250.1, 1e-4);
    EXPECT_TRUE(strip(0, 220));       // h + 2 t
    EXPECT_TRUE(strip(0, 200));       // the plates' inner faces
    EXPECT_TRUE(strip(0, 200 - 23));  // the flanges' inner faces, seen from the side
    EXPECT_TRUE(strip(ya, 150));      // the plates
    EXPECT_TRUE(strip(ya, 250.1));    // the flange tips
    EXPECT_FALSE(edge(ya + 125.05, Styl::kreskowa));
    EXPECT_TRUE(strip(ya, 100.1 + 17, Styl::kreskowa));  // the webs' inner faces, bo + 2 tw
    EXPECT_TRUE(strip(ya, 100.1, Styl::kreskowa));       // the webs' backs
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::solid);
}

// w4kw: the main window keeps the wall thickness in Wym_tf and leaves Tmax_przekroju to the
// section-properties engine (only the plain drawing stores it there).
TEST_F(ViewDrawing, FourSquareTubesLeaveTmaxAlone) {
    // b 100, t 8, r 12, axes 200 x 250 apart: rows at +-125, columns at +-100.
    const auto w =
        draw(section_input("w4kw", {{4, 10}, {5, 10}, {6, 0.8}, {7, 1.2}, {9, 200}, {10, 250}}, 6));
    EXPECT_FALSE(w.Tmax_przekroju);
    EXPECT_FLOAT_EQ(w.wymiary.Wym_tf, 8);
    for (const double q : {125.0, -125.0}) {
        EXPECT_TRUE(strip(q, 100)) << q;
        EXPECT_TRUE(strip(q, 100 - 16, Styl::kreskowa)) << q;
    }
    for (const double x : {100.0, -100.0}) {
        EXPECT_TRUE(strip(ya - x, 100)) << x;
        EXPECT_TRUE(strip(ya - x, 84, Styl::kreskowa)) << x;
    }
}

TEST_F(ViewDrawing, TwoIWithPlatesDrawTheirOwnPlanView) {
    // skdw (slot 2 = 15), IPE 200 axes 150 apart, plates 300: no flange strips of the single I
    // at ya -+ 75; the webs hidden there instead.
    draw(section_input("skdw", {{2, 15}, {3, 3}, {4, 1}, {5, 15}, {6, 30}, {7, 1}}));
    EXPECT_TRUE(strip(ya, 300));
    EXPECT_TRUE(strip(ya, 250, Styl::kreskowa));
    EXPECT_TRUE(strip(ya, 50, Styl::kreskowa));
    EXPECT_TRUE(strip(ya - 75, 5.6, Styl::kreskowa));
    EXPECT_TRUE(strip(ya + 75, 5.6, Styl::kreskowa));
    EXPECT_FALSE(edge(ya - 125, Styl::ciagla));
    EXPECT_FALSE(edge(ya - 25, Styl::ciagla));
}

TEST_F(ViewDrawing, CrossOfIAndHalvesSideViewAsHighAsTheSectionIsWide) {
    draw(section_input("krtw", {{2, 1}, {3, 3}, {4, 1}}, 7));
    EXPECT_TRUE(strip(0, 207.6));
    EXPECT_TRUE(strip(0, 100));
    EXPECT_TRUE(strip(0, 5.6, Styl::kreskowa));
    EXPECT_TRUE(strip(ya, 100));  // the upright I's flange
    EXPECT_TRUE(strip(ya, 207.6 - 17));
}

TEST_F(ViewDrawing, ThreeTubes) {
    // a 300, D 100, t 5: rows at c = 173.2 and -c/2; columns at 0 and +-150.
    draw(section_input("wrur", {{4, 10}, {5, 0.5}, {9, 300}}, 6));
    const double cc = 173.20508;
    for (const double y : {cc, -cc / 2}) {
        EXPECT_TRUE(strip(y, 100)) << y;
        EXPECT_TRUE(strip(y, 90, Styl::kreskowa)) << y;
    }
    for (const double x : {0.0, 150.0, -150.0}) EXPECT_TRUE(strip(ya - x, 100)) << x;
}

TEST_F(ViewDrawing, IBranchesEachWithAPlanStrip) {
    draw(section_input("w2dt", {{2, 4}, {4, 3}, {5, 1}, {9, 200}}, 4));
    for (const double x : {100.0, -100.0}) {
        EXPECT_TRUE(strip(ya - x, 100)) << x;
        EXPECT_TRUE(strip(ya - x, 5.6, Styl::kreskowa)) << x;
    }
    EXPECT_TRUE(strip(0, 200 - 17));
}

TEST_F(ViewDrawing, TwoAnglesSideViewMeetsTheSection) {
    // w2k3, L 100x50x8 with the 50 leg up: the heels and the side view's lowest edge both at
    // -11.3, the leg tips and its top edge at 38.7; the horizontal legs (inward) hidden.
    draw(section_input("w2k3", {{3, 1}, {9, 250}}, 2));
    EXPECT_TRUE(has_line(c, {125, -11.3}, {125, 38.7}));
    EXPECT_TRUE(edge(38.7, Styl::ciagla));
    EXPECT_TRUE(edge(-11.3, Styl::ciagla));
    EXPECT_TRUE(edge(8 - 11.3, Styl::kreskowa));
    EXPECT_TRUE(strip(ya, 250));
    EXPECT_TRUE(strip(ya, 250 - 16));
    EXPECT_TRUE(strip(ya, 250 - 200));
}

TEST_F(ViewDrawing, AnglesInACrossViewsMeetTheLegs) {
    // L 100x100x10 heels at (-5, 5) and (5, -5): vertical legs from 5 up and -5 down, the legs
    // 10 thick end at +-15.
    draw(section_input("w2k7", {{3, 1}, {4, 1}}, 2));
    EXPECT_TRUE(strip(55, 100));
    EXPECT_TRUE(strip(-55, 100));
    EXPECT_TRUE(edge(-15, Styl::ciagla));
    EXPECT_TRUE(edge(15, Styl::kreskowa));
    EXPECT_TRUE(strip(ya + 55, 100));
    EXPECT_TRUE(edge(ya + 15, Styl::ciagla));
    EXPECT_TRUE(edge(ya - 15, Styl::kreskowa));
}

TEST_F(ViewDrawing, FourAngles) {
    draw(section_input("w4k1", {{3, 1}, {9, 300}, {10, 200}}, 6));
    EXPECT_TRUE(strip(0, 200));
    EXPECT_TRUE(strip(0, 180, Styl::kreskowa));
    EXPECT_TRUE(strip(0, 0));
    EXPECT_TRUE(strip(ya, 300));
    EXPECT_TRUE(strip(ya, 100));
}

struct ViewFails {
    const char* name;
    const char* kod;
    std::vector<std::pair<int, double>> sloty;
    const char* expected;
};

class ViewDrawingFails : public ViewDrawing, public ::testing::WithParamInterface<ViewFails> {};

// A section whose data are not read draws nothing at all, not even a frame, and says why.
TEST_P(ViewDrawingFails, DrawsNothing) {
    const ViewFails& k = GetParam();
    const auto w = Rysuj_przekroj_z_widokami(c, 3975, 2775, section_input(k.kod, k.sloty));
    ASSERT_TRUE(w.blad);
    EXPECT_EQ(w.blad->text.rfind("Nie można narysować przekroju. ", 0), 0u) << w.blad->text;
    EXPECT_NE(w.blad->text.find(k.expected), std::string::npos) << w.blad->text;
    EXPECT_TRUE(c.items().empty());
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::solid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewDrawingFails,
    ::testing::Values(
        ViewFails{"AnglesInACrossOfKindThree", "w2k7", {{3, 3}, {4, 1}}, "rodzaj kątowników nr 3"},
        ViewFails{"RecordZero", "dipe", {{3, 3}, {4, 0}}, "nie zawiera profilu nr 0"},
        ViewFails{"ChannelFamilyOutside", "skcz", {{3, 7}, {4, 1}}, "rodzinę profili nr 7"},
        ViewFails{"MissingPar", "dtsn", {{3, 30}, {4, 20}}, "qvsys.par"},
        ViewFails{"ZeroExtent", "rura", {{3, 0}, {4, 1}}, "skali"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewDrawing, ReasonShownOnceWithServices) {
    ui::ScriptedServices services;
    Rysuj_przekroj_z_widokami(c, 3975, 2775, section_input("skdw", {{3, 3}, {4, 0}}), services);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
    Rysuj_przekroj_z_widokami(c, 3975, 2775,
                              section_input("skdw", {{3, 3}, {4, 1}, {5, 15}, {6, 20}, {7, 1}}), services);
    EXPECT_EQ(services.messages.size(), 1u);
}

// The frame puts the section origin, the side view's and the plan view's where the background's
// crosses stand, for any box and any section: (0, 0), (xa, 0) and (xa, ya) in the frame's scale
// map to the crosses' pixels.
TEST_F(ViewDrawing, FrameMeetsTheBackgroundCrosses) {
    const struct {
        int px_w, px_h, W, H;
        const char* kod;
        std::vector<std::pair<int, double>> sloty;
    } cases[] = {{265, 185, 3975, 2775, "dipe", {{3, 3}, {4, 3}}},               // tall: the height limits
                 {265, 185, 3975, 2775, "w4k1", {{3, 1}, {9, 600}, {10, 100}}},  // wide
                 {400, 150, 6000, 2250, "rura", {{3, 20}, {4, 1}}}};
    for (const auto& k : cases) {
        ui::RecordingCanvas box(k.px_w, k.px_h);
        Rysuj_przekroj_z_widokami(box, k.W, k.H, section_input(k.kod, k.sloty));
        const auto s = box.all<ui::RecordedScale>();
        ASSERT_EQ(s.size(), 1u) << k.kod;
        const auto piksel = [&](double x, double y) {
            return ui::Point{(x - s[0].x1) / (s[0].x2 - s[0].x1) * k.px_w,
                             (y - s[0].y1) / (s[0].y2 - s[0].y1) * k.px_h};
        };
        const double xa = -1.6 * s[0].x1, ya = -2.02 * s[0].y1;
        const OsieWidokow o = view_axes(k.px_w, k.px_h);
        EXPECT_TRUE(ui::near(piksel(0, 0), o.przekroj, 1e-9)) << k.kod;
        EXPECT_TRUE(ui::near(piksel(xa, 0), o.bok, 1e-9)) << k.kod;
        EXPECT_TRUE(ui::near(piksel(xa, ya), o.z_gory, 1e-9)) << k.kod;
    }
    // In the designed 265 x 185 box the origins fall on the pixels (66, 46), (172, 46), (172, 139).
    const OsieWidokow o = view_axes(265, 185);
    EXPECT_TRUE(ui::near(o.przekroj, {66.25, 46.25}));
    EXPECT_TRUE(ui::near(o.bok, {172.25, 46.25}));
    EXPECT_TRUE(ui::near(o.z_gory, {172.25, 139.675}));
}

TEST(ViewBackground, ThreeCrossesWithRingsAndLetters) {
    ui::RecordingCanvas c(265, 185);
    draw_view_axes(c, 265, 185);
    const OsieWidokow o = view_axes(265, 185);
    const auto k = c.all<ui::RecordedCircle>();
    ASSERT_EQ(k.size(), 3u);
    EXPECT_TRUE(ui::near(k[0].centre, o.przekroj));
    EXPECT_TRUE(ui::near(k[2].centre, o.z_gory));
    EXPECT_EQ(k[0].pen.color, ui::qb_color(12));
    EXPECT_EQ(testing::texts(c), (std::vector<std::string>{"x", "y", "z", "y", "z", "x"}));
    // The section's x axis runs to the right of its origin, the views' z axes to the left.
    int dash_dot = 0;
    for (const auto& l : c.all<ui::RecordedLine>()) {
        if (l.pen.draw_style != ui::DrawStyle::dash_dot) continue;
        ++dash_dot;
        EXPECT_EQ(l.pen.color, ui::qb_color(3));
    }
    EXPECT_EQ(dash_dot, 6);
    EXPECT_TRUE(has_line(c, {o.przekroj.x - 55, o.przekroj.y}, {o.przekroj.x + 55, o.przekroj.y}));
    EXPECT_TRUE(has_line(c, {o.bok.x + 81, o.bok.y}, {o.bok.x - 27, o.bok.y}));
    EXPECT_TRUE(has_line(c, {o.z_gory.x, o.z_gory.y - 30}, {o.z_gory.x, o.z_gory.y + 37}));
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::solid);
}

// On the box itself: the rings red and the axes dark cyan where the crosses stand, and clearing
// the box before a drawing brings them back.
TEST(ViewBackground, SetOnTheBoxAndKeptThroughClearing) {
    ui::testing::application();
    ui::PainterCanvas box(261, 181);  // the box's drawing area inside its border
    set_views_background(box);
    box.line(0, 0, 5000, 5000);
    box.cls();
    const OsieWidokow o = view_axes(261, 181);
    const auto kolor = [&](double x, double y, int dx, int dy) {
        return box.image().pixelColor(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
    };
    for (const ui::Point p : {o.przekroj, o.bok, o.z_gory}) {
        bool czerwony = false;
        for (int d = -4; d <= 4; ++d) czerwony = czerwony || kolor(p.x, p.y, d, 0) == QColor(255, 0, 0);
        EXPECT_TRUE(czerwony) << p.x << " " << p.y;
    }
    int cyjan = 0;
    for (int d = -50; d <= -10; ++d) cyjan += kolor(o.przekroj.x, o.przekroj.y, d, 0) == QColor(0, 128, 128);
    EXPECT_GT(cyjan, 10);  // dash-dot: most of the line, not all of it
    EXPECT_EQ(kolor(0, 0, 2, 2), QColor(Qt::white));
}

}  // namespace
}  // namespace drawing
