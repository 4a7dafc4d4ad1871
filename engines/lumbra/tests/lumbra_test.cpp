// Section class in compression: the class limits of PN-90/B-03200 table 6 and the engine run.
#include "engines/lumbra/lumbra.h"

#include <gtest/gtest.h>

#include <string>

#include "engines/lumbra/compression_class.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"

namespace engines::lumbra {
namespace {

using namespace kastrel_test;

// One wall of thickness 1 cm, so that b is the ratio b / t.
Wall wall_of_ratio(double ratio, int kind, int role = 0) {
    // t = 1 makes b equal to the ratio itself. kind and role are the values classify_compression
    // compares with 1.0.
    Wall w;
    w.t = 1.0;
    w.b = ratio;
    w.kind = kind;
    w.role = role;
    return w;
}

struct ClassCase {
    const char* name;
    int shape_class;
    int kind;
    double ratio;
    int expected;
};

class WallClassTable : public ::testing::TestWithParam<ClassCase> {};

// fd = 215 MPa gives eps = 1, so the limits are the plain numbers of the table.
TEST_P(WallClassTable, ClassOfOneWall) {
    const ClassCase& c = GetParam();
    CompressionClassInput in;
    in.N_kN = -100.0;
    in.shape_class = c.shape_class;
    in.walls = {wall_of_ratio(c.ratio, c.kind)};
    const auto r = classify_compression(in);
    EXPECT_EQ(r.classes.compression, c.expected);
    EXPECT_EQ(r.classes.section, c.expected);
    EXPECT_FALSE(r.failure);
}

// Kind 1 is internal, kind 2 an outstand, and shape_class 4 the welded closed shape. For example,
// 39.5 is above 39 but not above 42, so class_by_limits returns 3.
const ClassCase kWallCases[] = {
    // Internal wall: 33, 39 (not 38), 42; each boundary still belongs to the lower class.
    {"Internal33", 1, 1, 33.0, 1},
    {"Internal33_01", 1, 1, 33.01, 2},
    {"Internal39", 1, 1, 39.0, 2},
    {"Internal39_5", 1, 1, 39.5, 3},
    {"Internal42", 1, 1, 42.0, 3},
    {"Internal42_01", 1, 1, 42.01, 4},
    // Outstand: 9, 10, 14.
    {"Outstand9", 1, 2, 9.0, 1},
    {"Outstand9_5", 1, 2, 9.5, 2},
    {"Outstand10_5", 1, 2, 10.5, 3},
    {"Outstand14_5", 1, 2, 14.5, 4},
    // A closed shape with welding stresses: 23, 25, 28 for every wall, internal or outstand.
    {"WeldedClosed23", 4, 1, 23.0, 1},
    {"WeldedClosed24", 4, 1, 24.0, 2},
    {"WeldedClosed26", 4, 2, 26.0, 3},
    {"WeldedClosed28_5", 4, 1, 28.5, 4},
    // A support kind other than 1 counts as an outstand.
    {"UnknownKindIsOutstand", 1, 0, 9.5, 2},
};

// The lambda names each instance after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Limits, WallClassTable, ::testing::ValuesIn(kWallCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TubeCase {
    const char* name;
    double D_over_t;
    double fd;
    int expected;
};

class RoundTubeTable : public ::testing::TestWithParam<TubeCase> {};

// symmetry 0 selects the tube path, which never touches web. Only a class 4 tube sets the failure
// text.
TEST_P(RoundTubeTable, ClassByDiameterRatio) {
    const TubeCase& c = GetParam();
    CompressionClassInput in;
    in.N_kN = -10.0;
    in.symmetry = 0;
    in.D_cm = c.D_over_t;
    in.t_cm = 1.0;
    in.fd_MPa = c.fd;
    const auto r = classify_compression(in);
    EXPECT_EQ(r.classes.compression, c.expected);
    EXPECT_EQ(r.classes.web, 1);
    EXPECT_EQ(r.failure.has_value(), c.expected == 4);
}

const TubeCase kTubeCases[] = {
    {"D50", 50.0, 215.0, 1},
    {"D51", 51.0, 215.0, 2},
    {"D71", 71.0, 215.0, 3},
    {"D100", 100.0, 215.0, 3},  // 100 eps^2, not 90
    {"D101", 101.0, 215.0, 4},
    // fd 305: eps^2 = 215 / 305 = 0.70492, limits 35.25, 49.34, 70.49.
    {"D36AtFd305", 36.0, 305.0, 2},
    {"D70AtFd305", 70.0, 305.0, 3},
    {"D71AtFd305", 71.0, 305.0, 4},
};

INSTANTIATE_TEST_SUITE_P(Limits, RoundTubeTable, ::testing::ValuesIn(kTubeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The outstand at 14.5 > 14 raises compression to 4. Only the role 1 wall feeds web, and 34 > 33
// but not > 39 gives 2.
TEST(CompressionClass, OnlyWebRaisesWebClass) {
    CompressionClassInput in;
    in.N_kN = -1.0;
    in.walls = {wall_of_ratio(14.5, 2), wall_of_ratio(34.0, 1, 1)};  // outstand class 4, web class 2
    const auto r = classify_compression(in);
    EXPECT_EQ(r.classes.compression, 4);
    EXPECT_EQ(r.classes.web, 2);
    EXPECT_EQ(r.classes.section, 4);
}

// At fd 305 the scaled internal limit is 27.71, which 27.7 stays under and 27.8 exceeds.
TEST(CompressionClass, SteelFactorScalesLimits) {
    // fd 305: eps = sqrt(215 / 305) = 0.83960; internal 33 eps = 27.71, 39 eps = 32.74.
    CompressionClassInput in;
    in.N_kN = -1.0;
    in.fd_MPa = 305.0;
    in.walls = {wall_of_ratio(27.7, 1)};
    EXPECT_EQ(classify_compression(in).classes.compression, 1);
    in.walls = {wall_of_ratio(27.8, 1)};
    EXPECT_EQ(classify_compression(in).classes.compression, 2);
}

// Ratio 50 would be class 4 on an internal web, so staying at 1 proves the early return for
// -0.0005, zero and tension.
TEST(CompressionClass, SmallCompressionAndTensionStayClassOne) {
    CompressionClassInput in;
    in.walls = {wall_of_ratio(50.0, 1, 1)};
    for (double N : {-0.0005, 0.0, 10.0}) {
        in.N_kN = N;
        const auto r = classify_compression(in);
        EXPECT_EQ(r.classes.section, 1) << N;
        EXPECT_EQ(r.classes.web, 1) << N;
    }
}

// Zero thickness makes b / t non-finite and fails naming b/t with keep_file false. fd = 0 then
// fails naming eps before any wall is checked.
TEST(CompressionClass, ZeroThicknessOrStrengthFailsNamingQuantity) {
    CompressionClassInput in;
    in.N_kN = -1.0;
    Wall w = wall_of_ratio(10.0, 1);
    w.t = 0.0;
    in.walls = {w};
    auto r = classify_compression(in);
    ASSERT_TRUE(r.failure);
    EXPECT_FALSE(r.keep_file);
    EXPECT_EQ(*r.failure, "20 NIEOKRESLONA WARTOSC b/t W LUMBRA.EXE!");
    in.walls = {wall_of_ratio(10.0, 1)};
    in.fd_MPa = 0.0;
    r = classify_compression(in);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure, "20 NIEOKRESLONA WARTOSC eps W LUMBRA.EXE!");
}

// --- The engine run over files -------------------------------------------------------------

class LumbraRun : public ::testing::Test {
protected:
    support::TempFolder tmp;
    const fs::path& dir() { return tmp.path(); }
};

// An IPE 200 under N = -300 kN gives class 1 on all three lines and leaves the status at 0.
TEST_F(LumbraRun, IpeInCompressionIsClassOne) {
    write_status(dir());
    write_forces(dir(), {.N = -300});
    write_section(dir(), ipe200());
    write_steel(dir());
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    EXPECT_EQ(read_file(dir(), "qvsys.kla"),
              crlf({"1        klasa przekroju", "1        klasa przekr. na sciskanie",
                    "1        klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie"}));
}

TEST_F(LumbraRun, WeldedIWithSlenderWebIsClassFour) {
    // Web 468 / 10 = 46.8 > 42; flange outstands 120 / 16 = 7.5 < 9.
    write_status(dir());
    write_forces(dir(), {.N = -1000});
    write_section(dir(), welded_i_500_250_16_10());
    write_steel(dir());
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    const auto kla = read_lines(dir(), "qvsys.kla");
    ASSERT_EQ(kla.size(), 3u);
    // The web wall at class 4 drives all three lines, because section and compression take the
    // maximum and the web is role 1.
    EXPECT_EQ(kla[0].substr(0, 1), "4");
    EXPECT_EQ(kla[1].substr(0, 1), "4");
    EXPECT_EQ(kla[2].substr(0, 1), "4");
}

// Tension needs only the forces file: the status file keeps its second line and the class file
// holds the default 1s.
TEST_F(LumbraRun, TensionNeedsOnlyTheForces) {
    write_status(dir(), "0", "message kept");
    write_forces(dir(), {.N = 50});
    run(dir());
    EXPECT_EQ(read_lines(dir(), "qvsys.kom"), (std::vector<std::string>{"0", "message kept"}));
    EXPECT_EQ(read_lines(dir(), "qvsys.kla")[0], "1        klasa przekroju");
}

// -0.0005 is below zero, so read_inputs goes on to the flags file. That file is missing, so the
// run fails even though classification would give class 1.
TEST_F(LumbraRun, TinyCompressionStillReadsEveryInput) {
    write_status(dir());
    write_forces(dir(), {.N = -0.0005});
    run(dir());
    EXPECT_EQ(status_line(dir()), "12 NIE OTWIERA SIE PLIK DANYCH qvsys.POP!");
    EXPECT_FALSE(read_file(dir(), "qvsys.kla"));
}

// Flag 4 is 0, so D and t come from the web file and D / t = 101 > 100 gives class 4. The classes
// are written and the tube status follows them.
TEST_F(LumbraRun, RoundTubeOfClassFourWritesClassesAndStatus) {
    write_status(dir());
    write_forces(dir(), {.N = -10});
    Section tube;
    tube.flags = flags_of({2, 5, 3, 0, 1, 1, 1, 0, 2, 2, 3, 0, 0, 5, 5, 3, 0, 3, 0, 0});
    tube.walls.round_tube = true;
    tube.walls.walls = {Wall{}};
    write_section(dir(), tube);
    write_welded_web(dir(), 23, {30.3, 0.3});  // D / t = 101
    write_steel(dir());
    run(dir());
    EXPECT_EQ(status_line(dir()), "1  OBLICZENIE PRZEKROJU KLASY 4 DLA RURY KOLOWEJ POZA ZAKRESEM PROGRAMU");
    EXPECT_EQ(read_lines(dir(), "qvsys.kla")[1], "4        klasa przekr. na sciskanie");
}

// A bad number in the steel file fails the last read, so classify_compression never runs and no
// class file appears.
TEST_F(LumbraRun, BadNumberNamesFileAndWritesNoClasses) {
    write_status(dir());
    write_forces(dir(), {.N = -10});
    write_section(dir(), ipe200());
    write_file(dir(), "qvsys.sta", crlf({"abc", "235", "375"}));
    run(dir());
    EXPECT_EQ(status_line(dir()), "13 BLAD CZYTANIA LICZBY typu real W LUMBRA.EXE w pliku qvsys.STA!");
    EXPECT_FALSE(read_file(dir(), "qvsys.kla"));
}

// A folder named qvsys.kla makes write_results fail, and the status names the class file.
TEST_F(LumbraRun, ClassFileThatCannotBeWrittenIsNamed) {
    write_status(dir());
    write_forces(dir(), {.N = -300});
    write_section(dir(), ipe200());
    write_steel(dir());
    fs::create_directory(dir() / "qvsys.kla");
    run(dir());
    EXPECT_EQ(status_line(dir()), "18 NIE ZAPISUJE SIE PLIK WYNIKOW qvsys.KLA!");
}

// An incoming failed status passes through untouched: neither status line changes and no classes
// are written, though the forces show compression.
TEST_F(LumbraRun, FailedStatusPassesOnUnchanged) {
    write_status(dir(), "5  ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!", "msg");
    write_forces(dir(), {.N = -10});
    run(dir());
    EXPECT_EQ(read_lines(dir(), "qvsys.kom"),
              (std::vector<std::string>{"5  ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!", "msg"}));
    EXPECT_FALSE(read_file(dir(), "qvsys.kla"));
}

}  // namespace
}  // namespace engines::lumbra
