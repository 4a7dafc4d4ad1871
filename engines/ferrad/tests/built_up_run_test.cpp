// Ferrad's whole run for welded, tube and built-up sections and their multi-branch members: the
// property files as written, and the failure status of dimensions no shape can take.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engines/ferrad/built_up.h"
#include "engines/ferrad/tests/built_up_fixture.h"

namespace engines::ferrad::testing {
namespace {

// The welded I of the hand calculation in welded_open_shapes_test.cpp (h 50, bf 25, tf 1.6,
// tw 1.0 cm; A 126.8, Ix 55410.2027, Wx 2216.4081, Iy 4170.5667, IT 83.8667).
TEST(BuiltUpRun, WeldedIWritesTheFourFiles) {
    FerradFolder f;
    f.write_web({"2          WSKw1", "21          WSKw2", "50", "25", "1.6", "1.0"});
    f.run();
    EXPECT_EQ(f.read("qvsys.kom"), "0\r\n0\r\n");
    const auto par = f.lines("qvsys.par");
    ASSERT_EQ(par.size(), 30u);
    EXPECT_EQ(par[0], "Dwuteownik h/bf/tf/tw = 500.0/250.0/16.0/10.0");
    EXPECT_EQ(par[1], "1.600     tmax");
    EXPECT_EQ(par[2], "126.800        A");
    EXPECT_EQ(par[5], "55410.203        Ix");
    EXPECT_EQ(par[7], "2216.408        Wx");
    EXPECT_EQ(par[9], "1.060        alfapx");
    EXPECT_EQ(par[10], "4170.567        Iy");
    EXPECT_EQ(par[13], "1.250        alfapy");
    EXPECT_EQ(par[14], "83.867        IT");
    // 2083.333 is one flange's own second moment, 1.6 * 25^3 / 12, and 48.4 = 50 - 1.6 is the
    // distance between the flange mid-planes.
    EXPECT_EQ(par[15], "2440166.667        Iomega");  // 2083.333 * 48.4^2 / 2
    EXPECT_EQ(par[16], "1.000         tw");
    EXPECT_EQ(par[18], "50.000          h");
    EXPECT_EQ(par[24], "0.000        ys");
    EXPECT_EQ(par[25], "0.000        rx");
    // Even 1e25 is written in fixed notation with three decimals, so box and e1 carry 26 digits
    // before the point.
    EXPECT_EQ(par[27], "10000000000000000000000000.000        box");
    EXPECT_EQ(par[29], "10000000000000000000000000.000    e1");
    // qvsys.POP is a title line and then the 20 flags on one line, each followed by two spaces;
    // flag 7, the wall count, is 5.
    EXPECT_EQ(f.read("qvsys.POP"),
              "                           POP\r\n"
              "2  1  1  1  1  2  5  1  1  2  3  1  1  2  4  3  1  3  0  0  \r\n");
    // qvsys.WRP repeats par[9] and par[13] exactly as they are written there.
    EXPECT_EQ(f.read("qvsys.WRP"), "1.060        alfapx\r\n1.250        alfapy\r\n");
    // A title line and one row per wall, for the five walls that flag 7 gives.
    const auto tos = f.lines("qvsys.TOS");
    ASSERT_EQ(tos.size(), 6u);
    // Wall 1 is an outstand from the web face at -0.5 to the flange tip at -12.5, on the flange
    // mid-plane 25 - 0.8 = 24.2, 12 wide and 1.6 thick.
    EXPECT_EQ(tos[1],
              "   -0.500000   24.200000  -12.500000   24.200000    1.600000    2.000000   12.000000    "
              "0.000000    0.000000    0.000000");
    // Wall 3 is the web between the flanges' inner faces, 25 - 1.6 = 23.4 above and below the
    // axis, so it is 46.8 long.
    EXPECT_EQ(tos[3],
              "    0.000000   23.400000    0.000000  -23.400000    1.000000    1.000000   46.800000    "
              "1.000000    0.000000    0.000000");
}

// The cross of two welded I sections (krt2) as the main window keeps it: h 40, bf 20 (the
// horizontal flanges), tf1 1.6 (the upright flanges, hf wide), tw1 0.8, b 30, hf 15, then tw2 1.0
// and tf2 1.4 (the horizontal flanges) on lines 17 and 18. By hand: the main web between the
// horizontal flanges 40 - 2 * 1.4 = 37.2, the second between the upright ones 30 - 2 * 1.6 = 26.8;
// A = 2 * 20 * 1.4 + 2 * 15 * 1.6 + 37.2 * 0.8 + 26.8 * 1.0 - 0.8 * 1.0 = 159.76;
// Ix = 20 * 1.4 * 38.6^2 / 2 + 20 * 1.4^3 / 6 + 0.8 * 37.2^3 / 12 = 24300.510;
// Iy = 15 * 1.6 * 28.4^2 / 2 + 15 * 1.6^3 / 6 + 1.0 * 26.8^3 / 12 = 11293.029.
TEST(BuiltUpRun, CrossOfTwoWeldedITakesEachFlangeThicknessAsTheWindowNamesIt) {
    FerradFolder f;
    f.write_web({"2", "11", "40", "20", "1.6", "0.8", "30", "15", "0", "0", "0", "0", "0", "0", " 1 ", " 1 ",
                 "1.0", "1.4"});
    f.run();
    EXPECT_EQ(f.read("qvsys.kom"), "0\r\n0\r\n");
    const auto par = f.lines("qvsys.par");
    ASSERT_EQ(par.size(), 30u);
    EXPECT_EQ(par[0],
              "Krzyzowy z dwut. h/bf/b/hf/tf/tw/tf2/tw2 = 400.0/200.0/300.0/150.0/14.0/8.0/16.0/10.0");
    // tmax is the upright flanges' 1.6, the thickest of all the walls.
    EXPECT_EQ(par[1], "1.600     tmax");
    EXPECT_EQ(par[2], "159.760        A");
    EXPECT_EQ(par[5], "24300.510        Ix");
    EXPECT_EQ(par[10], "11293.029        Iy");
}

// A round tube needs no file but qvsys.web.
TEST(BuiltUpRun, RoundTubeWritesItsWallRowAsZeros) {
    FerradFolder f;
    // Kind 2 and code 3, then D and t; the tube has no wall rows, so qvsys.TOS holds a title and a
    // single row of zeros.
    f.write_web({"2", "3", "16.83", "0.5"});
    f.run();
    EXPECT_EQ(f.read("qvsys.kom"), "0\r\n0\r\n");
    EXPECT_EQ(f.lines("qvsys.par")[0], "Rura d/t = 168.3/5.0");
    EXPECT_EQ(f.read("qvsys.TOS"),
              "                           TOS  - RURA KOLOWA\r\n"
              "    0.000000    0.000000    0.000000    0.000000    0.000000    0.000000    0.000000    "
              "0.000000    0.000000    0.000000\r\n");
    // The tube is the same about both axes, so both plastic factors come out equal.
    EXPECT_EQ(f.read("qvsys.WRP"), "1.156        alfapx\r\n1.156        alfapy\r\n");
}

// h 30, bf 10, tf 1.2, tw 0.8: ys = 6.139334, e = 2.795833 (welded_open_shapes_test.cpp).
TEST(BuiltUpRun, WeldedChannelReportsTheShearCentreFromTheWeb) {
    FerradFolder f;
    f.write_web({"2", "16", "30", "10", "1.2", "0.8"});
    f.run();
    EXPECT_EQ(f.status(), "0");
    const auto par = f.lines("qvsys.par");
    ASSERT_EQ(par.size(), 30u);
    EXPECT_EQ(par[0], "Ceownik h/bf/tf/tw = 300.0/100.0/12.0/8.0");
    // 3.343501 rounds to 3.344 with three decimals; this line carries a longer description than
    // the welded I's e1.
    EXPECT_EQ(par[29],
              "3.344  e1 odl. od SSP do zewn. pow. srodn. ceownika e_max=bf");  // 6.139334 - 2.795833
}

// A round-tube branch writes the wall table of a round tube.
TEST(BuiltUpRun, RoundTubeBranchesWriteTheRoundTubeWallTable) {
    FerradFolder f;
    // Kind 3 (multi-branch) on 16 lines; only the title line of qvsys.TOS is checked, against the
    // single round tube's.
    f.write_web({"3", "26", "23", "10", "0.5", "0", "0", "0", "300", "300", "1", "500", "0", "0", "1", "1"});
    f.run();
    EXPECT_EQ(f.status(), "0");
    EXPECT_EQ(f.lines("qvsys.TOS")[0], "                           TOS  - RURA KOLOWA");
}

// Every dimension of every shape, zero and negative: the run ends with the status naming it.
using Member = double SectionParameters::*;

// One shape that computes as given, and the members to spoil one at a time, each with the name the
// status must show.
struct DimensionCase {
    const char* name;
    SectionParameters params;
    std::vector<std::pair<Member, const char*>> dimensions;
};

// Builds a built-up section of `code` with cross stiffness 2 and writes each listed value through
// its member pointer; members not listed stay 0.
SectionParameters with(int code, std::initializer_list<std::pair<Member, double>> values) {
    SectionParameters p = built_up(code);
    p.cross_stiffness = 2;
    for (const auto& [member, v] : values) p.*member = v;
    return p;
}

using P = SectionParameters;

std::vector<DimensionCase> dimension_cases() {
    // bf_as_t points at tf but carries the name t: the rectangular tube's wall thickness is read
    // into tf and named t in the status.
    const std::pair<Member, const char*> h{&P::h, "h"}, bf{&P::bf, "bf"}, tf{&P::tf, "tf"}, tw{&P::tw, "tw"},
        b{&P::b, "b"}, hf{&P::hf, "hf"}, bf2{&P::bf2, "bf2"}, tf2{&P::tf2, "tf2"}, tw2{&P::tw2, "tw2"},
        D{&P::D, "D"}, t{&P::t, "t"}, box{&P::box, "box"}, bf_as_t{&P::tf, "t"};
    return {
        {"WeldedI", with(21, {{&P::h, 50}, {&P::bf, 25}, {&P::tf, 1.6}, {&P::tw, 1}}), {h, bf, tf, tw}},
        {"UnequalI",
         with(22, {{&P::h, 50}, {&P::bf, 30}, {&P::tf, 2}, {&P::tw, 1}, {&P::bf2, 20}, {&P::tf2, 1.5}}),
         {h, bf, tf, tw, bf2, tf2}},
        {"Tee", with(26, {{&P::h, 30}, {&P::bf, 20}, {&P::tf, 2}, {&P::tw, 1}}), {h, bf, tf, tw}},
        {"WeldedChannel",
         with(36, {{&P::h, 30}, {&P::bf, 10}, {&P::tf, 1.2}, {&P::tw, 0.8}}),
         {h, bf, tf, tw}},
        {"RoundTube", with(23, {{&P::D, 16.83}, {&P::t, 0.5}}), {D, t}},
        {"RectangularTube",
         with(25, {{&P::h, 20}, {&P::bf, 10}, {&P::tf, 1}, {&P::r, 1.5}}),
         {h, bf, bf_as_t}},
        {"CrossOfEqualPlates", with(24, {{&P::h, 20}, {&P::tw, 1}}), {h, tw}},
        {"CrossOfTwoPlates",
         with(32, {{&P::h, 20}, {&P::tw, 1}, {&P::b, 12}, {&P::tf, 0.8}}),
         {h, tw, b, tf}},
        {"CrossOfTwoWeldedI",
         with(31, {{&P::h, 40},
                   {&P::bf, 20},
                   {&P::tf, 1.6},
                   {&P::tw, 1},
                   {&P::b, 30},
                   {&P::hf, 15},
                   {&P::tf2, 1.2},
                   {&P::tw2, 0.8}}),
         {h, bf, tf, tw, b, hf, tf2, tw2}},
        {"CrossOfWeldedIAndTees",
         with(30, {{&P::h, 40}, {&P::bf, 20}, {&P::tf, 1.6}, {&P::tw, 1}}),
         {h, bf, tf, tw}},
        {"PlateBox",
         with(27, {{&P::h, 30}, {&P::bf, 28}, {&P::tf, 1}, {&P::b, 30}, {&P::tw, 1}}),
         {h, bf, tf, b, tw}},
        {"ChannelsInward",
         [] {
             // Family 1, record 2 is the fixture catalogue's UPN 200, and family 3, record 2 below
             // is the IPE 200.
             auto p = built_up_of_profile(33, 1, 2);
             p.box = 30;
             p.b = 30;
             p.t = 1;
             return p;
         }(),
         {box, b, t}},
        {"ChannelsBackToBack",
         [] {
             auto p = built_up_of_profile(34, 1, 2);
             p.box = 10;
             p.b = 25;
             p.t = 1;
             return p;
         }(),
         // Its box may be 0 (backs touching): ProfileBox.OnlyChannelsBackToBackMayTouch.
         {b, t}},
        {"ISections",
         [] {
             auto p = built_up_of_profile(35, 3, 2);
             p.box = 20;
             p.b = 30;
             p.t = 1;
             return p;
         }(),
         {box, b, t}},
    };
}

TEST(BuiltUpDimensions, ZeroAndNegativeDimensionsAreNamed) {
    // Each case must first succeed as given, so a failure below comes from the one dimension that
    // was changed.
    for (const DimensionCase& c : dimension_cases()) {
        ASSERT_EQ(compute(c.params).status, "0") << c.name;
        for (const auto& [member, name] : c.dimensions) {
            for (double bad : {0.0, -1.0}) {
                // A fresh copy for each value keeps every other dimension at its working value.
                SectionParameters p = c.params;
                p.*member = bad;
                EXPECT_EQ(compute(p).status, invalid_dimension_text(name))
                    << c.name << " " << name << " = " << bad;
            }
        }
    }
}

struct DerivedCase {
    const char* name;
    SectionParameters params;
    const char* quantity;
};

class BuiltUpDerivedDimensions : public ::testing::TestWithParam<DerivedCase> {};

// Dimensions that each make sense alone but leave no room for a part of the shape.
TEST_P(BuiltUpDerivedDimensions, AreNamed) {
    const DerivedCase& c = GetParam();
    EXPECT_EQ(compute(c.params).status, invalid_dimension_text(c.quantity));
}

// Flanges 3 - 2 * 1.6 = -0.2 apart (hx); channel 2 - 2 * 1 = 0 (hw); tube 10 - 2 * 5.5 = -1 inside
// (d); second I 2 - 2 * 1.6 = -1.2 (hy); box 2 - 2 * 1 = 0 between the webs (b); a corner radius
// may be 0 but not -0.5 (r).
const DerivedCase kDerived[] = {
    {"FlangesLeaveNoWeb", with(21, {{&P::h, 3}, {&P::bf, 25}, {&P::tf, 1.6}, {&P::tw, 1}}), "hx"},
    {"ChannelFlangesLeaveNoWeb", with(16, {{&P::h, 2}, {&P::bf, 10}, {&P::tf, 1}, {&P::tw, 1}}), "hw"},
    {"TubeWallPastTheAxis", with(3, {{&P::D, 10}, {&P::t, 5.5}}), "d"},
    {"NegativeCornerRadius", with(5, {{&P::h, 20}, {&P::bf, 10}, {&P::tf, 1}, {&P::r, -0.5}}), "r"},
    {"CornersWiderThanTheTube", with(5, {{&P::h, 20}, {&P::bf, 10}, {&P::tf, 1}, {&P::r, 4.6}}), "ab"},
    {"SecondIWithoutWeb",
     with(11, {{&P::h, 40},
               {&P::bf, 20},
               {&P::tf, 1.6},
               {&P::tw, 1},
               {&P::b, 2},
               {&P::hf, 15},
               {&P::tf2, 1.2},
               {&P::tw2, 0.8}}),
     "hy"},
    {"BoxWithoutCell", with(7, {{&P::h, 30}, {&P::bf, 28}, {&P::tf, 1}, {&P::b, 2}, {&P::tw, 1}}), "b"},
};

// Each instance is named after its case, so a failure shows which shape's dimensions left no room.
INSTANTIATE_TEST_SUITE_P(Cases, BuiltUpDerivedDimensions, ::testing::ValuesIn(kDerived),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::ferrad::testing
