#include "app/drawing/channel_outlines.h"

#include <gtest/gtest.h>

#include "app/drawing/tests/recorded.h"

namespace drawing {
namespace {

using testing::has_arc;
using testing::has_line;
using testing::open_ends;

// UPN 200 (EN 10365): h 200, b 75, tw 8.5, tf 11.5, r 11.5 mm.
WymiaryRysunku upn200() { return testing::profile(200, 75, 8.5f, 11.5f, 11.5f); }

constexpr double kPi = 3.1415927, kPiPol = 1.5707964, k3PiPol = 4.712389;

TEST(ChannelOutline, ParallelFlangesFacingRight) {
    ui::RecordingCanvas c;
    Rysuj_ceownik_rown(c, upn200(), 0, 0, 2);
    EXPECT_TRUE(has_line(c, {0, -100}, {0, 100}));  // back of the web
    // Inner flange faces at h/2 - tf = 88.5, from the toe to tw + r = 20.
    EXPECT_TRUE(has_line(c, {75, -88.5}, {20, -88.5}));
    EXPECT_TRUE(has_line(c, {75, 88.5}, {20, 88.5}));
    EXPECT_TRUE(has_line(c, {75, 100}, {75, 88.5}));  // toe end, tf long
    // Inner face of the web: x = tw, up to c = h/2 - tf - r = 77.
    EXPECT_TRUE(has_line(c, {8.5, -77}, {8.5, 77}));
    EXPECT_TRUE(has_arc(c, {20, -77}, 11.5, kPi, k3PiPol));
    EXPECT_TRUE(has_arc(c, {20, 77}, 11.5, kPiPol, kPi));
    EXPECT_EQ(open_ends(c), "");
    EXPECT_EQ(c.all<ui::RecordedLine>().size(), 8u);
    EXPECT_EQ(c.all<ui::RecordedCircle>().size(), 2u);
}

TEST(ChannelOutline, SlopedFlangesFacingRight) {
    ui::RecordingCanvas c;
    Rysuj_ceownik(c, upn200(), 0, 0, 2);
    // A = (b/2 - r1) 0.125 + (h/2 - tf) + r1 cos(theta) = 31.75/8 + 88.5 + 5.75 * 0.9922671 = 98.174
    // B = (h/2 - tf) - (b/2 - tw - r + r sin(theta)) 0.125 - r cos(theta)
    //   = 88.5 - (17.5 + 1.42739) / 8 - 11.41107 = 74.723
    const double A = 98.17429, B = 74.72301;
    EXPECT_TRUE(has_line(c, {75, -100}, {75, -A}));
    EXPECT_TRUE(has_line(c, {75, 100}, {75, A}));
    EXPECT_TRUE(has_line(c, {8.5, -B}, {8.5, B}));
    EXPECT_TRUE(has_arc(c, {69.25, -A}, 5.75, 0, 1.4463544));
    EXPECT_TRUE(has_arc(c, {69.25, A}, 5.75, 4.836831, 6.2831855));
    EXPECT_TRUE(has_arc(c, {20, -B}, 11.5, kPi, 4.587947));
    EXPECT_TRUE(has_arc(c, {20, B}, 11.5, 1.6952384, kPi));
    // Sloped faces from the root arc (20 - 11.5 sin, B + 11.5 cos) to the toe arc.
    EXPECT_TRUE(has_line(c, {18.57261, -86.13408}, {69.96369, -92.46876}));
    EXPECT_TRUE(has_line(c, {18.57261, 86.13408}, {69.96369, 92.46876}));
    EXPECT_EQ(open_ends(c), "");
}

// The toe radius is r / 2 whatever Wym_r1 holds (the drawings keep the centroid distance there).
TEST(ChannelOutline, ToeRadiusIgnoresWymR1) {
    WymiaryRysunku w = upn200();
    ui::RecordingCanvas a, b;
    Rysuj_ceownik(a, w, 0, 0, 2);
    w.Wym_r1 = 20.1f;
    Rysuj_ceownik(b, w, 0, 0, 2);
    ASSERT_EQ(a.items().size(), b.items().size());
    EXPECT_TRUE(has_arc(b, {69.25, 98.17429}, 5.75, 4.836831, 6.2831855));
}

TEST(ChannelOutline, FacingOutsideOneToFourDrawsNothing) {
    for (int facing : {0, 5, -1}) {
        ui::RecordingCanvas c;
        Rysuj_ceownik(c, upn200(), 0, 0, facing);
        Rysuj_ceownik_rown(c, upn200(), 0, 0, facing);
        EXPECT_TRUE(c.items().empty()) << facing;
    }
}

// Maps a point of one facing onto the matching point of another.
using Map = ui::Point (*)(ui::Point);

struct MirrorCase {
    const char* name;
    int from, to;
    Map map;
    bool sloped;
};

// Every line and every arc's end points of `to` are those of `from` mapped (closed outlines,
// so comparing the end points of all elements compares the lines drawn).
void expect_mapped(const MirrorCase& m) {
    const WymiaryRysunku w = upn200();
    ui::RecordingCanvas a, b;
    auto draw = m.sloped ? Rysuj_ceownik : Rysuj_ceownik_rown;
    draw(a, w, 10, 20, m.from);
    draw(b, w, 10, 20, m.to);
    const auto ea = testing::ends(a), eb = testing::ends(b);
    ASSERT_EQ(ea.size(), eb.size());
    for (const auto& e : ea) {
        const ui::Point p = m.map(e.p);
        bool found = false;
        for (const auto& f : eb)
            if (ui::near(f.p, p)) found = true;
        EXPECT_TRUE(found) << m.name << " (" << e.p.x << ", " << e.p.y << ")";
    }
    for (const auto& l : a.all<ui::RecordedLine>())
        EXPECT_TRUE(has_line(b, m.map(l.from), m.map(l.to))) << m.name;
}

class ChannelMirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(ChannelMirror, FacingsAreMirrorsOrTurns) { expect_mapped(GetParam()); }

// Anchor (10, 20): facing 3 mirrors facing 1 about y = 20, facing 4 mirrors facing 2 about
// x = 10, and facing 1 is facing 2 turned 90° counterclockwise about the anchor.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelMirror,
                         ::testing::Values(MirrorCase{"Parallel1to3", 1, 3,
                                                      [](ui::Point p) {
                                                          return ui::Point{p.x, 40 - p.y};
                                                      },
                                                      false},
                                           MirrorCase{"Parallel2to4", 2, 4,
                                                      [](ui::Point p) {
                                                          return ui::Point{20 - p.x, p.y};
                                                      },
                                                      false},
                                           MirrorCase{"Parallel2turned", 2, 1,
                                                      [](ui::Point p) {
                                                          return ui::Point{10 - (p.y - 20), 20 + (p.x - 10)};
                                                      },
                                                      false},
                                           MirrorCase{"Sloped1to3", 1, 3,
                                                      [](ui::Point p) {
                                                          return ui::Point{p.x, 40 - p.y};
                                                      },
                                                      true},
                                           MirrorCase{"Sloped2to4", 2, 4,
                                                      [](ui::Point p) {
                                                          return ui::Point{20 - p.x, p.y};
                                                      },
                                                      true},
                                           MirrorCase{"Sloped2turned", 2, 1,
                                                      [](ui::Point p) {
                                                          return ui::Point{10 - (p.y - 20), 20 + (p.x - 10)};
                                                      },
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every facing of both outlines is closed.
TEST(ChannelOutline, EveryFacingIsClosed) {
    for (int facing = 1; facing <= 4; ++facing) {
        for (auto draw : {Rysuj_ceownik, Rysuj_ceownik_rown}) {
            ui::RecordingCanvas c;
            draw(c, upn200(), -5, 7, facing);
            EXPECT_EQ(open_ends(c), "") << facing;
        }
    }
}

TEST(ChannelOutline, DrawsWithTheCallersPen) {
    ui::RecordingCanvas c;
    c.set_draw_style(ui::DrawStyle::dash);
    c.set_draw_width(2);
    c.set_fore_color(ui::qb_color(12));
    Rysuj_ceownik(c, upn200(), 0, 0, 2);
    for (const auto& l : c.all<ui::RecordedLine>()) {
        EXPECT_EQ(l.pen.draw_style, ui::DrawStyle::dash);
        EXPECT_EQ(l.pen.draw_width, 2);
        EXPECT_EQ(l.pen.color, ui::qb_color(12));
    }
    EXPECT_EQ(c.draw_style(), ui::DrawStyle::dash);
}

}  // namespace
}  // namespace drawing
