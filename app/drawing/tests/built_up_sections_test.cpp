// The plain drawing of the sections built of rolled profiles.
#include "app/drawing/built_up_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "app/drawing/plain_drawing.h"
#include "app/drawing/tests/program_folder.h"
#include "app/drawing/tests/recorded.h"

namespace drawing {
namespace {

using testing::has_arc;
using testing::has_box;
using testing::has_line;

// Test catalogues, record 1: UPN 200 (h 200, b 75, tw 8.5, tf 11.5, r 11.5); PFC 200x90 (h 200,
// b 90, tw 7, tf 14, r 12); IPE 200 (h 200, b 100, tw 5.6, tf 8.5, r 12); I 200 (h 200, b 90,
// tw 7.5, tf 11.3, r 7.5).
class BuiltUp : public testing::ProgramFolder {
protected:
    WynikRysunku draw(const DaneRysunku& d) { return Rysuj_przekroj(c, 2505, 2505, d); }
    // Arcs of one radius.
    int arcs(double r) const {
        int n = 0;
        for (const auto& k : c.all<ui::RecordedCircle>())
            if (k.arc.start && testing::same(k.radius, r)) ++n;
        return n;
    }
    ui::RecordingCanvas c{167, 167};
};

struct Extents {
    const char* name;
    const char* kod;
    double family, s_cm, bp_cm;
    double Zasieg_x;  // expected [mm]
};

class BuiltUpExtents : public BuiltUp, public ::testing::WithParamInterface<Extents> {};

// Plates 10 mm thick: the height is h + 2 tp = 220. The width is the profiles' unless the plates
// stand out beyond them (strictly wider).
TEST_P(BuiltUpExtents, PlatesWidenOnlyWhenWider) {
    const Extents& k = GetParam();
    const auto w = draw(section_input(k.kod, {{3, k.family}, {4, 1}, {5, k.s_cm}, {6, k.bp_cm}, {7, 1}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, k.Zasieg_x);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 220);
    EXPECT_FLOAT_EQ(w.wymiary.Wym_h, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltUpExtents,
    ::testing::Values(Extents{"skcwNarrowPlates", "skcw", 1, 20, 15, 200},  // s
                      Extents{"skcwWidePlates", "skcw", 1, 20, 25, 250},    // bp
                      Extents{"skcwEqualPlates", "skcw", 1, 20, 20, 200},
                      Extents{"skczNarrowPlates", "skcz", 1, 10, 20, 250},  // s + 2 b = 100 + 150
                      Extents{"skczWidePlates", "skcz", 1, 10, 30, 300},
                      Extents{"skdwNarrowPlates", "skdw", 3, 15, 20, 250},  // s + b = 150 + 100
                      Extents{"skdwWidePlates", "skdw", 3, 15, 30, 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuiltUp, ChannelsFlangesInwardWithPlates) {
    // skcw: backs of the webs 200 apart, plates 250 x 10 on the outer faces of the flanges.
    draw(section_input("skcw", {{3, 1}, {4, 1}, {5, 20}, {6, 25}, {7, 1}}));
    EXPECT_TRUE(has_line(c, {-100, -100}, {-100, 100}));  // left web's back
    EXPECT_TRUE(has_line(c, {-100, 100}, {-25, 100}));    // its flange towards +x
    EXPECT_TRUE(has_line(c, {100, 100}, {25, 100}));      // right channel's flange towards -x
    EXPECT_TRUE(has_box(c, {-125, 100}, {125, 110}));
    EXPECT_TRUE(has_box(c, {-125, -100}, {125, -110}));
}

TEST_F(BuiltUp, ChannelsBackToBackTouchWithZeroSpacing) {
    // skcz, s = 0: both webs' backs on x = 0, flanges outward to +-75.
    draw(section_input("skcz", {{3, 1}, {4, 1}, {5, 0}, {6, 20}, {7, 1}}));
    int grzbiety = 0;
    for (const auto& l : c.all<ui::RecordedLine>())
        if (ui::near(l.from, {0, -100}) && ui::near(l.to, {0, 100})) ++grzbiety;
    EXPECT_EQ(grzbiety, 2);
    EXPECT_TRUE(has_line(c, {0, 100}, {-75, 100}));
    EXPECT_TRUE(has_line(c, {0, 100}, {75, 100}));
}

TEST_F(BuiltUp, ClosedBoxOfChannelsToeToToe) {
    // sksc: backs at -+75, the toes (ends of the outer flange faces) meet on the y axis; no plates.
    const auto w = draw(section_input("sksc", {{3, 1}, {4, 1}}));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 150);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 200);
    EXPECT_TRUE(has_line(c, {-75, 100}, {0, 100}));
    EXPECT_TRUE(has_line(c, {75, 100}, {0, 100}));
    EXPECT_TRUE(c.all<ui::RecordedBox>().empty());
}

TEST_F(BuiltUp, ParallelFlangesOnlyForFamilyFour) {
    // Sloped channels have toe arcs of r / 2; PFC (family 4) has none, its inner faces run level.
    draw(section_input("sksc", {{3, 1}, {4, 1}}));
    EXPECT_EQ(arcs(11.5 / 2), 4);
    c.forget();
    draw(section_input("sksc", {{3, 4}, {4, 1}}));
    EXPECT_EQ(arcs(6), 0);
    EXPECT_EQ(arcs(12), 4);                                    // root fillets only
    EXPECT_TRUE(has_line(c, {-90 + 90, 86}, {-90 + 19, 86}));  // left channel: back at -90, tf 14
}

TEST_F(BuiltUp, TwoIWithPlatesKeepTheirAxesApart) {
    draw(section_input("skdw", {{3, 3}, {4, 1}, {5, 15}, {6, 30}, {7, 1.2}}));
    // IPE 200 at x = -+75: outer flange faces from 25 to 125; plates 12 thick.
    EXPECT_TRUE(has_line(c, {25, 100}, {125, 100}));
    EXPECT_TRUE(has_line(c, {-125, -100}, {-25, -100}));
    EXPECT_TRUE(has_box(c, {-150, 100}, {150, 112}));
}

TEST_F(BuiltUp, CrossOfIAndHalvesParallelFlanges) {
    // krtw of IPE 200: Zasieg_x = tw + h + 2 = 207.6, X = 103.8. The right half: flange face
    // x = 103.8 over the flange width 100, flange 8.5 thick, root fillets r 12 centred at
    // x = 103.8 - 8.5 - 12 = 83.3, y = +-(2.8 + 12); the stem closed 1 mm from the web, at 3.8.
    const auto w = draw(section_input("krtw", {{3, 3}, {4, 1}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_NEAR(w.wymiary.Zasieg_x, 207.6, 1e-4);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 200);
    EXPECT_TRUE(has_line(c, {103.8, 50}, {103.8, -50}));
    EXPECT_TRUE(has_line(c, {103.8, 50}, {95.3, 50}));
    EXPECT_TRUE(has_line(c, {95.3, 50}, {95.3, 14.8}));  // inner face: (b - tw)/2 - r = 35.2
    EXPECT_TRUE(has_arc(c, {83.3, 14.8}, 12, 4.712388980385, 0));
    EXPECT_TRUE(has_arc(c, {83.3, -14.8}, 12, 0, 1.570796326795));
    EXPECT_TRUE(has_line(c, {83.3, 2.8}, {3.8, 2.8}));
    EXPECT_TRUE(has_line(c, {3.8, 2.8}, {3.8, -2.8}));
    // The left half mirrors it.
    EXPECT_TRUE(has_line(c, {-103.8, 50}, {-103.8, -50}));
    EXPECT_TRUE(has_arc(c, {-83.3, 14.8}, 12, 3.14159265359, 4.712388980385));
    EXPECT_TRUE(has_line(c, {-3.8, 2.8}, {-3.8, -2.8}));
}

TEST_F(BuiltUp, CrossOutlinesAreClosed) {
    // Each half and the upright I close on themselves. Sloped flanges leave their inner faces
    // 0.14 x 0.86 r1 (about half a millimetre here) short of the root fillets, as the I does.
    for (const auto& [family, tol] : {std::pair{3.0, 1e-3}, std::pair{1.0, 0.6}}) {
        const auto p = prepare_built_up(section_input("krtw", {{3, family}, {4, 1}}));
        ASSERT_TRUE(p && *p);
        ui::RecordingCanvas outline;
        draw_built_up(outline, p->value());
        EXPECT_EQ(testing::open_ends(outline, tol), "") << family;
    }
}

TEST_F(BuiltUp, CrossOfIAndHalvesSlopedFlanges) {
    // I 200 (family 1): k = 0.59 r = 4.425, f = tf - 0.14 b / 4 - k cos 8° = 3.768,
    // X = (7.5 + 200 + 2) / 2 = 104.75. Toe arcs at (X - f, +-(b/2 - k)).
    draw(section_input("krtw", {{3, 1}, {4, 1}}));
    const double k = 4.425, f = 11.3 - 90 * 0.14 / 4 - k * 0.9902680687416, X = 104.75;
    EXPECT_TRUE(has_arc(c, {X - f, 45 - k}, k, 1.570796326795, 3.001966));    // pi - 8°
    EXPECT_TRUE(has_arc(c, {-X + f, 45 - k}, k, 0.1396263, 1.570796326795));  // 8°
    EXPECT_TRUE(has_arc(c, {X - f, -45 + k}, k, 3.281219, 4.712388980385));   // pi + 8°
    EXPECT_TRUE(has_arc(c, {-X + f, -45 + k}, k, 4.712388980385, 6.143559));  // 2 pi - 8°
    // The inner face of the right half's upper flange falls towards the stem by 0.14 across it.
    const double L = (90 - 7.5) / 2 - (7.5 + k) * 0.8608268990399;
    const ui::Point p{X - f - k * 0.9902680687416, 45 - k * 0.8608268990399};
    EXPECT_TRUE(has_line(c, p, {p.x - 0.14 * L, p.y - L}));
}

struct Fails {
    const char* name;
    const char* kod;
    double family, record;
    const char* expected;
};

class BuiltUpFails : public BuiltUp, public ::testing::WithParamInterface<Fails> {};

// The drawing stops after the axes with one reason, whatever the drawing dimensions held.
TEST_P(BuiltUpFails, StopsWithTheReason) {
    const Fails& k = GetParam();
    DaneRysunku d = section_input(k.kod, {{3, k.family}, {4, k.record}, {5, 20}, {6, 25}, {7, 1}});
    d.wymiary.Wym_h = 123;
    const auto w = draw(d);
    ASSERT_TRUE(w.blad);
    EXPECT_NE(w.blad->text.find(k.expected), std::string::npos) << w.blad->text;
    EXPECT_FLOAT_EQ(w.wymiary.Wym_h, 123);
    EXPECT_TRUE(c.all<ui::RecordedScale>().empty());
    EXPECT_EQ(c.all<ui::RecordedLine>().size(), 4u);  // the axes
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltUpFails,
    ::testing::Values(Fails{"ChannelFamilyZero", "skcw", 0, 1, "nieznaną rodzinę profili nr 0"},
                      Fails{"ChannelFamilyFive", "sksc", 5, 1, "nieznaną rodzinę profili nr 5"},
                      Fails{"IFamilyTen", "krtw", 10, 1, "nieznaną rodzinę profili nr 10"},
                      Fails{"RecordZero", "skdw", 3, 0, "nie zawiera profilu nr 0"},
                      Fails{"RecordPastEnd", "skcz", 1, 9, "nie zawiera profilu nr 9"},
                      Fails{"MissingCatalogue", "sksc", 2, 1, "CNOP.WAL"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drawing
