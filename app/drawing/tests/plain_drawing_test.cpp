#include "app/drawing/plain_drawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/drawing/tests/program_folder.h"
#include "app/drawing/tests/recorded.h"
#include "ui/scripted_services.h"

namespace drawing {
namespace {

namespace fs = std::filesystem;
using testing::has_arc;
using testing::has_box;
using testing::has_line;

class PlainDrawing : public testing::ProgramFolder {
protected:
    // The section properties window's box: 2505 x 2505 twips (167 pixels at 96 dpi).
    WynikRysunku draw(const DaneRysunku& d) { return Rysuj_przekroj(c, 2505, 2505, d); }

    ui::RecordingCanvas c{167, 167};
};

TEST_F(PlainDrawing, AxesAndLettersInThePicturesOwnUnits) {
    draw(section_input("xxxx", {}));
    const auto l = c.all<ui::RecordedLine>();
    ASSERT_EQ(l.size(), 4u);
    // xc = 1252; Int(0.45 * 2505) = 1127 to the right, Int(-1127.25) = -1128 to the left.
    EXPECT_TRUE(ui::near(l[0].to, {2379, 1252}));
    EXPECT_TRUE(ui::near(l[1].to, {124, 1252}));
    EXPECT_TRUE(ui::near(l[3].to, {1252, 124}));
    for (const auto& x : l) {
        EXPECT_EQ(x.pen.draw_style, ui::DrawStyle::dash_dot);
        EXPECT_EQ(x.pen.color, ui::qb_color(3));
        EXPECT_EQ(x.pen.draw_width, 1);
    }
    const auto t = c.all<ui::RecordedText>();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(testing::texts(c), (std::vector<std::string>{"x", "x", "y", "y", "Rysunku jeszcze nie ma"}));
    EXPECT_TRUE(ui::near(t[0].at, {1252 - 1152, 0.85 * 1252}));  // Int(0.46 * 2505) = 1152
    EXPECT_TRUE(ui::near(t[3].at, {1.05 * 1252, 1252 + 1052}));  // Int(0.42 * 2505) = 1052
    EXPECT_EQ(t[0].color, ui::qb_color(3));
    // The text goes to the left edge one line below the lower "y", in black.
    EXPECT_NEAR(t[4].at.x, 0, 1e-9);
    EXPECT_GT(t[4].at.y, t[3].at.y);
    EXPECT_EQ(t[4].color, ui::kBlack);
}

TEST_F(PlainDrawing, UnknownOrEmptyCodeSetsNoScaleAndReportsNothing) {
    for (const char* kod : {"", "cast", "WRUR"}) {
        c.forget();
        const auto w = draw(section_input(kod, {{3, 10}, {4, 1}}));
        EXPECT_FALSE(w.blad) << kod;
        EXPECT_TRUE(c.all<ui::RecordedScale>().empty()) << kod;
        EXPECT_EQ(testing::texts(c).back(), kBrakRysunku) << kod;
    }
    EXPECT_EQ(c.draw_width(), 1);
}

TEST_F(PlainDrawing, WideWeldedIInSquareBox) {
    // dtss 40 x 20 cm: bf 400, h 200; half extents 260, a 100 mm bar labelled "100 mm" above it.
    const auto w = draw(section_input("dtss", {{3, 20}, {4, 40}, {5, 2}, {6, 1}}));
    EXPECT_FALSE(w.blad);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 400);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 200);
    EXPECT_FLOAT_EQ(w.wymiary.Wym_tf, 20);
    const auto s = c.all<ui::RecordedScale>();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].x1, -260, 1e-6);
    EXPECT_NEAR(s[0].y1, 260, 1e-6);
    EXPECT_TRUE(has_line(c, {-244.4, -239.2}, {-144.4, -239.2}));
    const auto t = c.all<ui::RecordedText>();
    EXPECT_EQ(t[4].text, "100 mm");
    EXPECT_TRUE(ui::near(t[4].at, {-244.4, -191.36}));
    // The welded I: web 200 - 40 - 2 = 158 high; outline drawn black, width 2.
    EXPECT_TRUE(has_box(c, {-5, -79}, {5, 79}));
    EXPECT_TRUE(has_box(c, {-200, 100}, {200, 80}));
    for (const auto& b : c.all<ui::RecordedBox>()) {
        EXPECT_EQ(b.pen.draw_width, 2);
        EXPECT_EQ(b.pen.color, ui::kBlack);
        EXPECT_EQ(b.pen.draw_style, ui::DrawStyle::solid);
    }
    EXPECT_EQ(c.draw_width(), 1);
}

TEST_F(PlainDrawing, RoundTube) {
    // D = 10 cm, t = 0.5 cm: circles of radius 50 and 45 about the origin.
    draw(section_input("rura", {{3, 10}, {4, 0.5}}));
    const auto k = c.all<ui::RecordedCircle>();
    ASSERT_EQ(k.size(), 4u);  // two bar dots, then the tube
    EXPECT_TRUE(ui::near(k[2].centre, {0, 0}));
    EXPECT_NEAR(k[2].radius, 50, 1e-4);
    EXPECT_NEAR(k[3].radius, 45, 1e-4);
    EXPECT_FALSE(k[2].arc.start);
}

TEST_F(PlainDrawing, RectangularTubeLeavesWallThicknessAndRadius) {
    const auto w = draw(section_input("rurp", {{3, 20}, {4, 10}, {5, 0.8}, {6, 1.2}}));
    ASSERT_TRUE(w.Tmax_przekroju);
    EXPECT_NEAR(*w.Tmax_przekroju, 8, 1e-5);
    EXPECT_NEAR(w.wymiary.Wym_r, 12, 1e-5);
    // b 100, h 200, t 8, r 12: corner centres (+-30, +-80); outer top side at 100.
    EXPECT_TRUE(has_line(c, {-30, 100}, {30, 100}));
    EXPECT_TRUE(has_arc(c, {30, -80}, 20, 4.71, 0));
}

TEST_F(PlainDrawing, CrossOfPlatesArmsStopShortOfThePlate) {
    // krz1 h = 200, t = 20: arms (200 - 20 - 2) / 2 = 89 long, 1 mm from the vertical plate.
    const auto w = draw(section_input("krz1", {{3, 20}, {4, 2}}));
    EXPECT_TRUE(has_box(c, {-10, -100}, {10, 100}));
    EXPECT_TRUE(has_box(c, {-100, 10}, {-11, -10}));
    EXPECT_TRUE(has_box(c, {100, 10}, {11, -10}));
    EXPECT_FLOAT_EQ(w.wymiary.Wym_tw, 20);
    EXPECT_FLOAT_EQ(w.wymiary.Wym_tf, 20);
}

TEST_F(PlainDrawing, CrossOfTeesThickerHorizontalWeb) {
    // krt2: H 300, bv 200, tfh 12, tv 8, B 260, bh 150, th 14, tfv 16.
    draw(section_input("krt2",
                       {{3, 30}, {4, 20}, {5, 1.2}, {6, 0.8}, {7, 26}, {8, 15}, {15, 1.4}, {16, 1.6}}));
    EXPECT_TRUE(has_box(c, {-117, -7}, {117, 7}));     // lh = 260 - 24 - 2 = 234
    EXPECT_TRUE(has_box(c, {-130, -75}, {-118, 75}));  // left end plate
    // The vertical web starts at +-(tv/2 + 1) = 5 and overlaps the 14 mm web; lv = (300-32-2)/2 - 4 = 129.
    EXPECT_TRUE(has_box(c, {-4, 5}, {4, 134}));
    EXPECT_TRUE(has_box(c, {-4, -5}, {4, -134}));
    EXPECT_TRUE(has_box(c, {-100, 150}, {100, 134}));
}

TEST_F(PlainDrawing, UnequalWeldedIWithNegativeYs) {
    par({{25, "-2.5"}});  // ys = -2.5 cm
    const auto w = draw(section_input("dtsn", {{3, 30}, {4, 20}, {5, 1.5}, {6, 1}, {7, 30}, {8, 2}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 325);  // abs(ys10) + h
    // The top face lies at h/2 - ys10 = 175.
    EXPECT_TRUE(has_box(c, {-100, 175}, {100, 160}));
    EXPECT_TRUE(has_box(c, {-150, -125}, {150, -105}));
    EXPECT_TRUE(has_box(c, {-5, 159}, {5, -104}));
}

TEST_F(PlainDrawing, WeldedTeeFlangeAtYs) {
    par({{25, "3,5"}});  // a comma separator reads as well: ys = 35 mm
    const auto w = draw(section_input("teos", {{3, 20}, {4, 15}, {5, 1.2}, {6, 1}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 330);  // 2 (h - ys10)
    EXPECT_TRUE(has_box(c, {-75, 35}, {75, 23}));
    EXPECT_TRUE(has_box(c, {-5, 22}, {5, -165}));
}

TEST_F(PlainDrawing, WeldedChannelCentroidFromPar) {
    par({{6, "2000.000"}, {7, "400.000"}});  // e = 10 * 2000 / 400 = 50 mm
    const auto w = draw(section_input("cspw", {{3, 20}, {4, 8}, {5, 1}, {6, 0.6}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    ASSERT_TRUE(w.Jy_przekroju);
    EXPECT_FLOAT_EQ(*w.Jy_przekroju, 2000);
    EXPECT_TRUE(has_box(c, {-50, -89}, {-44, 89}));
    EXPECT_TRUE(has_box(c, {-50, 100}, {30, 90}));
}

TEST_F(PlainDrawing, RolledIpe300FromCatalogue) {
    const auto w = draw(section_input("dipe", {{3, 3}, {4, 3}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_FLOAT_EQ(w.wymiary.Wym_h, 300);
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_x, 150);
    EXPECT_TRUE(has_arc(c, {18.55, 124.3}, 15, 1.570796326795, 3.14159265359));
}

TEST_F(PlainDrawing, NormalIUsesSlopedFlanges) {
    draw(section_input("dnor", {{3, 1}, {4, 1}}));
    EXPECT_TRUE(has_arc(c, {45 - 4.425, 100 - 3.767936}, 4.425, 4.8520155, 0));
}

TEST_F(PlainDrawing, EqualAngleWithPrincipalAxes) {
    // L 100x100x10: c = 3.98808 cm, e = 39.8808 / 1.414213 = 28.2 mm; extents 2 (100 - 28.2).
    const auto w = draw(section_input("krow", {{3, 1}, {4, 1}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_NEAR(w.wymiary.Wym_r1, 28.2, 1e-3);
    EXPECT_NEAR(w.wymiary.Zasieg_x, 143.6, 1e-3);
    EXPECT_TRUE(has_line(c, {-28.2, -28.2}, {71.8, -28.2}));
    EXPECT_TRUE(has_arc(c, {-28.2 + 22, -28.2 + 22}, 12, 3.1415927, 4.712389));
    // Principal axes: yh = Int(71.8) = 71, d = 71; the diagonals through the origin.
    EXPECT_TRUE(has_line(c, {-71, 71}, {71, -71}));
    EXPECT_TRUE(has_line(c, {-71, -71}, {71, 71}));
    const auto t = c.all<ui::RecordedText>();
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[5].text, "x'");
    EXPECT_TRUE(ui::near(t[5].at, {71 * 1.1, -71 * 0.95}));  // near the lower-right end
    EXPECT_EQ(t[6].text, "y'");
    EXPECT_TRUE(ui::near(t[6].at, {71 * 0.95, 71 * 1.15}));
    EXPECT_EQ(t[5].color, ui::qb_color(3));
}

TEST_F(PlainDrawing, EqualAngleOfSecondFamilyFromSharedFile) {
    const auto w = draw(section_input("kroA", {{3, 1}, {4, 2}}));  // row 2 of Krow.WAL: L 80x80x8
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_FLOAT_EQ(w.wymiary.Wym_h, 80);
    EXPECT_NEAR(w.wymiary.Wym_r1, 22.212, 1e-3);  // 31.4127 / 1.414213
}

TEST_F(PlainDrawing, UnequalAngle) {
    // L 100x50x8: a 100 along y, b 50 along x, ey 35.9, ex 11.3; heel at (-ex, -ey).
    const auto w = draw(section_input("knro", {{3, 2}, {4, 1}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_NEAR(w.wymiary.Zasieg_x, 2 * (50 - 11.3), 1e-3);
    EXPECT_NEAR(w.wymiary.Zasieg_y, 2 * (100 - 35.9), 1e-3);
    EXPECT_TRUE(has_line(c, {-11.3, -35.9}, {38.7, -35.9}, 2e-3));
    EXPECT_TRUE(has_line(c, {-11.3, -35.9}, {-11.3, 64.1}, 2e-3));
    // yh = Int(64.1) = 64, d = Int(64 * 0.262) = 16.
    EXPECT_TRUE(has_line(c, {-16, 64}, {16, -64}));
    EXPECT_TRUE(has_line(c, {-64, -16}, {64, 16}));
}

TEST_F(PlainDrawing, Channels) {
    // UPN 200, e = 20.1: back of the web at x = -20.1, sloped flanges; extents 2 (75 - 20.1).
    auto w = draw(section_input("cnor", {{3, 1}, {4, 1}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_NEAR(w.wymiary.Zasieg_x, 109.8, 1e-3);
    EXPECT_NEAR(w.wymiary.Wym_r1, 20.1, 1e-4);
    EXPECT_TRUE(has_line(c, {-20.1, -100}, {-20.1, 100}));
    EXPECT_TRUE(has_arc(c, {-20.1 + 69.25, -98.17429}, 5.75, 0, 1.4463544));
    // crow takes the parallel outline: PFC 200x90, e 31.2.
    c.forget();
    w = draw(section_input("crow", {{3, 4}, {4, 1}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_TRUE(has_line(c, {-31.2 + 90, 86}, {-31.2 + 19, 86}));
    // cAST reads the cnor file past the cnor rows, up to its own record.
    c.forget();
    w = draw(section_input("cAST", {{3, 1}, {4, 2}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_NEAR(w.wymiary.Wym_h, 254, 1e-4);
}

TEST_F(PlainDrawing, ParallelTeeFlangeFaceAtE) {
    const auto w = draw(section_input("tipe", {{3, 3}, {4, 1}}));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_FLOAT_EQ(w.wymiary.Zasieg_y, 236);  // 2 (150 - 32)
    EXPECT_TRUE(has_line(c, {-75, 32}, {75, 32}));
    EXPECT_TRUE(has_line(c, {-3.55, -118}, {3.55, -118}));
}

struct FailCase {
    const char* name;
    const char* kod;
    double rekord;
    const char* expected;  // a part of the reason
};

class PlainDrawingFails : public PlainDrawing, public ::testing::WithParamInterface<FailCase> {};

// Nothing beyond the axes is drawn, the drawing dimensions stay as they were, and the reason
// comes back once.
TEST_P(PlainDrawingFails, StopsAfterTheAxesWithOneReason) {
    const FailCase& k = GetParam();
    fs::remove(dir.path() / "CROW.WAL");
    DaneRysunku d = section_input(k.kod, {{3, 1}, {4, k.rekord}});
    d.wymiary.Wym_h = 123;
    const auto w = draw(d);
    ASSERT_TRUE(w.blad);
    EXPECT_NE(w.blad->text.find(k.expected), std::string::npos) << w.blad->text;
    EXPECT_FLOAT_EQ(w.wymiary.Wym_h, 123);
    EXPECT_EQ(c.all<ui::RecordedLine>().size(), 4u);
    EXPECT_TRUE(c.all<ui::RecordedScale>().empty());
    EXPECT_EQ(c.draw_width(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainDrawingFails,
    ::testing::Values(FailCase{"RecordZero", "dipe", 0, "nie zawiera profilu nr 0"},
                      FailCase{"RecordNegative", "krow", -3, "nie zawiera profilu nr -3"},
                      FailCase{"RecordPastEnd", "dipe", 4, "nie zawiera profilu nr 4"},
                      FailCase{"RecordNotANumber", "dnor", 1e9, "nie zawiera profilu nr 0"},
                      FailCase{"ChannelRecordZero", "cnor", 0, "nie zawiera profilu nr 0"},
                      FailCase{"MissingCatalogue", "dheb", 1, "DHEB.WAL"},
                      FailCase{"MissingChannelCatalogue", "crow", 1, "CROW.WAL"},
                      FailCase{"MissingPar", "teos", 1, "qvsys.par"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlainDrawing, ShortOrBrokenParStopsTheDrawing) {
    par({}, 20);
    auto w = draw(section_input("dtsn", {{3, 30}, {4, 20}, {5, 1.5}, {6, 1}, {7, 30}, {8, 2}}));
    ASSERT_TRUE(w.blad);
    EXPECT_NE(w.blad->text.find("brak wiersza 25"), std::string::npos) << w.blad->text;
    par({{25, "abc"}});
    w = draw(section_input("teos", {{3, 20}, {4, 15}, {5, 1.2}, {6, 1}}));
    ASSERT_TRUE(w.blad);
    EXPECT_NE(w.blad->text.find("wiersz 25"), std::string::npos) << w.blad->text;
    par({{6, "100"}, {7, "0.000"}});  // Ixw = 0 would divide by zero
    w = draw(section_input("cspw", {{3, 20}, {4, 8}, {5, 1}, {6, 0.6}}));
    ASSERT_TRUE(w.blad);
    EXPECT_NE(w.blad->text.find("Ixw"), std::string::npos) << w.blad->text;
    EXPECT_TRUE(c.all<ui::RecordedBox>().empty());
}

TEST_F(PlainDrawing, ZeroExtentDrawsTheTextInsteadOfDividing) {
    for (const double D : {0.0, -10.0}) {
        c.forget();
        const auto w = draw(section_input("rura", {{3, D}, {4, 0.5}}));
        ASSERT_TRUE(w.blad);
        EXPECT_TRUE(c.all<ui::RecordedScale>().empty());
        EXPECT_TRUE(c.all<ui::RecordedCircle>().empty());
        EXPECT_EQ(testing::texts(c).back(), kBrakRysunku);
    }
    c.forget();
    const auto w = Rysuj_przekroj(c, 0, 0, section_input("rura", {{3, 10}, {4, 0.5}}));
    EXPECT_TRUE(w.blad);
    EXPECT_TRUE(c.all<ui::RecordedScale>().empty());
}

TEST_F(PlainDrawing, ReasonShownOnceWithServices) {
    ui::ScriptedServices services;
    Rysuj_przekroj(c, 2505, 2505, section_input("dipe", {{3, 3}, {4, 0}}), services);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
    EXPECT_NE(services.messages[0].text.find("nie zawiera profilu nr 0"), std::string::npos);
    Rysuj_przekroj(c, 2505, 2505, section_input("dipe", {{3, 3}, {4, 3}}), services);
    EXPECT_EQ(services.messages.size(), 1u);
}

int open_files() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST_F(PlainDrawing, FilesAreClosedOnEveryPath) {
    par({{6, "100"}, {7, "0"}, {25, "x"}}, 26);
    const int before = open_files();
    draw(section_input("dipe", {{3, 3}, {4, 3}}));
    draw(section_input("dipe", {{3, 3}, {4, 9}}));
    draw(section_input("cnor", {{3, 1}, {4, 7}}));
    draw(section_input("cspw", {{3, 20}, {4, 8}, {5, 1}, {6, 0.6}}));
    draw(section_input("teos", {{3, 20}, {4, 15}, {5, 1.2}, {6, 1}}));
    EXPECT_EQ(open_files(), before);
}

}  // namespace
}  // namespace drawing
