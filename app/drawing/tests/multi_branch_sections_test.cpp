// The plain drawing of the multi-branch members.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/drawing/plain_drawing.h"
#include "app/drawing/tests/program_folder.h"
#include "app/drawing/tests/recorded.h"

namespace drawing {
namespace {

using testing::has_arc;
using testing::has_box;
using testing::has_line;

// Test catalogues, record 1: IPE 200 (h 200, b 100, tw 5.6, tf 8.5, r 12); UPN 200 (h 200, b 75,
// tw 8.5, tf 11.5, r 11.5, e 20.1); HE 600x337 in DHin.WAL (h 632, b 310); L 100x100x10 (r 12,
// catalogue value 3.98808 cm on the axis of symmetry: e = 39.8808 / 1.414213 = 28.2 mm, the
// published 2.82 cm); L 100x50x8 (r 8, e1 = 35.9 along the 100 leg, e2 = 11.3 along the 50 leg,
// slope 0.262).
class MultiBranch : public testing::ProgramFolder {
protected:
    WynikRysunku draw(const DaneRysunku& d) {
        const auto w = Rysuj_przekroj(c, 2505, 2505, d);
        EXPECT_FALSE(w.blad) << w.blad->text;
        return w;
    }
    std::vector<ui::RecordedCircle> full_circles() const {
        std::vector<ui::RecordedCircle> k;
        for (const auto& o : c.all<ui::RecordedCircle>())
            if (!o.arc.start && o.pen.fill_style == ui::FillStyle::transparent) k.push_back(o);
        return k;
    }
    ui::RecordingCanvas c{167, 167};
};

TEST_F(MultiBranch, ThreeTubesInATriangle) {
    // a = 300, D = 100, t = 5: c = a / sqrt 3 = 173.205; extents 2 (150 + 50) = 400 by
    // 2 c + D/2 = 396.41.
    const auto w = draw(section_input("wrur", {{4, 10}, {5, 0.5}, {9, 300}}));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 400);
    EXPECT_NEAR(w.wymiary.Zasieg_y, 396.41, 1e-2);
    EXPECT_FLOAT_EQ(w.wymiary.Wym_r, 45);
    const auto k = full_circles();
    ASSERT_EQ(k.size(), 6u);
    const ui::Point srodki[] = {{0, 173.205}, {150, -86.603}, {-150, -86.603}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ui::near(k[2 * i].centre, srodki[i], 1e-3)) << i;
        EXPECT_NEAR(k[2 * i].radius, 45, 1e-4);
        EXPECT_NEAR(k[2 * i + 1].radius, 50, 1e-4);
    }
}

TEST_F(MultiBranch, FourTubes) {
    const auto w = draw(section_input("w4ru", {{4, 10}, {5, 0.5}, {9, 200}, {10, 150}}));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 300);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 250);
    EXPECT_FLOAT_EQ(w.wymiary.Wym_tf, 5);
    const auto k = full_circles();
    ASSERT_EQ(k.size(), 8u);
    EXPECT_TRUE(ui::near(k[0].centre, {100, 75}));
    EXPECT_TRUE(ui::near(k[7].centre, {-100, -75}));
}

TEST_F(MultiBranch, FourSquareTubesKeepTheWallThickness) {
    // b 100, t 8, r 12: corner centres 30 from each tube's centre, straight sides 60 long.
    const auto w = draw(section_input("w4kw", {{4, 10}, {5, 10}, {6, 0.8}, {7, 1.2}, {9, 200}, {10, 250}}));
    ASSERT_TRUE(w.Tmax_przekroju);
    EXPECT_FLOAT_EQ(*w.Tmax_przekroju, 8);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 300);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 350);
    EXPECT_TRUE(has_arc(c, {-130, 155}, 12, 1.57, 3.14));
    EXPECT_TRUE(has_line(c, {-130, 175}, {-70, 175}));  // the outer top side of the top-left tube
}

TEST_F(MultiBranch, RolledIBranches) {
    // Two IPE 200 with axes 200 apart, flanges from 50 to 150 each side.
    auto w = draw(section_input("w2dt", {{4, 3}, {5, 1}, {9, 200}}));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 300);
    EXPECT_TRUE(has_line(c, {50, 100}, {150, 100}));
    EXPECT_TRUE(has_line(c, {-150, -100}, {-50, -100}));
    // Three of the combined catalogue (family 9, record counted from its top): 0, +-ax.
    c.forget();
    w = draw(section_input("w3dt", {{4, 9.7}, {5, 1}, {9, 400}}));
    EXPECT_FLOAT_EQ(w.wymiary.Wym_h, 632);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 2 * 400 + 310);
    for (const double x : {0.0, 400.0, -400.0}) EXPECT_TRUE(has_line(c, {x - 155, 316}, {x + 155, 316})) << x;
}

TEST_F(MultiBranch, WeldedIBranches) {
    // h 300, b 150, tf 12, tw 8: webs 300 - 24 - 2 = 274 high.
    auto w = draw(section_input("w2ds", {{5, 30}, {6, 15}, {7, 1.2}, {8, 0.8}, {9, 250}}));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 400);
    EXPECT_TRUE(has_box(c, {-129, -137}, {-121, 137}));
    EXPECT_TRUE(has_box(c, {121, -137}, {129, 137}));
    c.forget();
    w = draw(section_input("w3ds", {{5, 30}, {6, 15}, {7, 1.2}, {8, 0.8}, {9, 250}}));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 650);
    EXPECT_TRUE(has_box(c, {-4, -137}, {4, 137}));
}

TEST_F(MultiBranch, TwoChannels) {
    // w2c1: webs' backs ay = 100 apart along x, flanges away from the axis: toes at +-(50 + 75).
    auto w = draw(section_input("w2c1", {{3, 1}, {4, 1}, {10, 100}}));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 200);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 250);
    EXPECT_TRUE(has_line(c, {-100, 50}, {100, 50}));
    EXPECT_TRUE(has_line(c, {-100, 50}, {-100, 125}));
    EXPECT_TRUE(has_line(c, {100, -50}, {100, -125}));
    // w2c2: ay = 300 over the backs, flanges towards the axis: toes at +-(150 - 75).
    c.forget();
    w = draw(section_input("w2c2", {{3, 1}, {4, 1}, {10, 300}}));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 300);
    EXPECT_TRUE(has_line(c, {-100, 150}, {-100, 75}));
    EXPECT_TRUE(has_line(c, {100, -150}, {100, -75}));
}

struct TwoAngles {
    const char* name;
    const char* kod;
    double ax;
    double a, b, e;  // vertical leg, horizontal leg, depth of the x axis above the heels
    double Zasieg_x;
    double toe_x;  // where the first angle's horizontal leg ends (heel at ax/2)
};

class MultiBranchTwoAngles : public MultiBranch, public ::testing::WithParamInterface<TwoAngles> {};

// The heels stand ax apart at -e, e the centroid's distance from the horizontal legs' backs
// measured along the vertical leg (for L 100x50x8: 35.9 with the long leg up, 11.3 with the short
// one), so the member's x axis passes through the centroid of the pair.
TEST_P(MultiBranchTwoAngles, StandOnTheCentroidDepth) {
    const TwoAngles& k = GetParam();
    const auto w = draw(section_input(k.kod, {{3, 1}, {9, k.ax}}, 2));
    EXPECT_FLOAT_EQ(w.wymiary.Wym_h, k.a);
    EXPECT_FLOAT_EQ(w.wymiary.Wym_b, k.b);
    EXPECT_NEAR(w.wymiary.Wym_r1, k.e, 1e-3);
    EXPECT_NEAR(w.wymiary.Zasieg_x, k.Zasieg_x, 1e-3);
    EXPECT_NEAR(w.wymiary.Zasieg_y, 2 * (k.a - k.e), 1e-3);
    const double x = k.ax / 2;
    EXPECT_TRUE(has_line(c, {x, -k.e}, {k.toe_x, -k.e}));    // outer face of the horizontal leg
    EXPECT_TRUE(has_line(c, {x, -k.e}, {x, k.a - k.e}));     // back of the vertical leg
    EXPECT_TRUE(has_line(c, {-x, -k.e}, {-k.toe_x, -k.e}));  // the mirror angle
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiBranchTwoAngles,
                         ::testing::Values(TwoAngles{"w2k1", "w2k1", 250, 100, 100, 28.2, 250, 25},
                                           TwoAngles{"w2k2", "w2k2", 150, 100, 50, 35.9, 150, 25},
                                           TwoAngles{"w2k3", "w2k3", 250, 50, 100, 11.3, 250, 25},
                                           TwoAngles{"w2k4", "w2k4", 20, 100, 100, 28.2, 220, 110},
                                           TwoAngles{"w2k5", "w2k5", 10, 100, 50, 35.9, 110, 55},
                                           TwoAngles{"w2k6", "w2k6", 10, 50, 100, 11.3, 210, 105}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiBranch, FourAnglesAtTheCorners) {
    const auto w = draw(section_input("w4k1", {{3, 1}, {9, 300}, {10, 200}}, 6));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 300);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 200);
    EXPECT_TRUE(has_line(c, {-150, -100}, {-50, -100}));
    EXPECT_TRUE(has_line(c, {150, -100}, {150, 0}));
    EXPECT_TRUE(has_line(c, {150, 100}, {50, 100}));
    EXPECT_TRUE(has_line(c, {-150, 100}, {-150, 0}));
}

TEST_F(MultiBranch, TwoAnglesInACrossWithTheirPrincipalAxis) {
    // L 100x100x10: heels at (-5, 5) and (5, -5); extents 2 b + t = 210. x': n = m = 105.
    auto w = draw(section_input("w2k7", {{3, 1}, {4, 1}}, 2));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 210);
    EXPECT_TRUE(has_line(c, {-5, 5}, {-105, 5}));
    EXPECT_TRUE(has_line(c, {5, -5}, {5, -105}));
    EXPECT_TRUE(has_line(c, {-105, 105}, {105, -105}));
    auto t = c.all<ui::RecordedText>();
    ASSERT_EQ(t.back().text, "x'");  // no y'
    EXPECT_TRUE(ui::near(t.back().at, {115.5, -99.75}));
    EXPECT_EQ(t.back().color, ui::qb_color(3));
    EXPECT_EQ(c.fore_color(), ui::kBlack);
    // L 100x50x8: extents 108 x 208; n = 104, m = Int(104 x 0.262) = 27.
    c.forget();
    w = draw(section_input("w2k7", {{3, 2}, {4, 1}}, 2));
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 108);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 208);
    EXPECT_TRUE(has_line(c, {-27, 104}, {27, -104}));
}

TEST_F(MultiBranch, UnreadSectionsDrawNothingStale) {
    // w2k7 of an angle kind that names no catalogue, and families outside their lists: the reason
    // comes back, the drawing dimensions stay, only the axes are drawn.
    const struct {
        const char* kod;
        std::vector<std::pair<int, double>> sloty;
        const char* expected;
    } cases[] = {{"w2k7", {{3, 3}, {4, 1}}, "rodzaj kątowników nr 3"},
                 {"w2c1", {{3, 5}, {4, 1}, {10, 100}}, "rodzinę profili nr 5"},
                 {"w2dt", {{4, 0}, {5, 1}, {9, 100}}, "rodzinę profili nr 0"},
                 {"w4k1", {{3, 0}, {9, 100}, {10, 100}}, "nie zawiera profilu nr 0"},
                 {"w2k2", {{3, 7}, {9, 100}}, "nie zawiera profilu nr 7"}};
    for (const auto& k : cases) {
        c.forget();
        DaneRysunku d = section_input(k.kod, k.sloty);
        d.wymiary.Wym_b = 77;
        const auto w = Rysuj_przekroj(c, 2505, 2505, d);
        ASSERT_TRUE(w.blad) << k.kod;
        EXPECT_NE(w.blad->text.find(k.expected), std::string::npos) << w.blad->text;
        EXPECT_FLOAT_EQ(w.wymiary.Wym_b, 77);
        EXPECT_TRUE(c.all<ui::RecordedScale>().empty()) << k.kod;
        EXPECT_EQ(c.all<ui::RecordedLine>().size(), 4u) << k.kod;
    }
}

}  // namespace
}  // namespace drawing
