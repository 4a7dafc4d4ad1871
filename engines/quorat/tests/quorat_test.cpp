// Local stability of compressed walls: factors of PN-90/B-03200 p. 4.2.2, the critical and the
// limited supercritical state, and the engine run over its files.
#include "engines/quorat/quorat.h"

#include <gtest/gtest.h>

#include <string>

#include "engines/quorat/compressed_walls.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"

namespace engines::quorat {
namespace {

using namespace kastrel_test;

struct FactorCase {
    const char* name;
    int shape_class;
    double lambda;
    double critical;
    double supercritical;
};

class FactorTable : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FactorTable, HandValues) {
    const FactorCase& c = GetParam();
    EXPECT_NEAR(Fi_p_sciskanie(c.shape_class, c.lambda), c.critical, 5e-5);
    EXPECT_NEAR(Fi_p_nadkrytyczny(c.shape_class, c.lambda), c.supercritical, 5e-5);
}

const FactorCase kFactors[] = {
    {"OpenAt0_75", 1, 0.75, 1.0, 1.0},
    // 0.8 * 0.76^-0.8 = 0.99641 in both.
    {"OpenAt0_76", 1, 0.76, 0.99641, 0.99641},
    // 0.8 * 0.752^-0.8 = 1.00491: capped to 1 as a critical factor, not capped supercritical.
    {"OpenJustAbove0_75IsCapped", 1, 0.752, 1.0, 1.00491},
    {"OpenAtOne", 1, 1.0, 0.8, 0.8},
    // 0.8 * 2^-1.6 = 0.26390; 0.8 * 2^-0.8 = 0.45948.
    {"OpenAtTwo", 1, 2.0, 0.26390, 0.45948},
    {"WeldedClosedAt0_5", 4, 0.5, 1.0, 1.0},
    // 1.3 - 0.6 * 0.8 = 0.82; 1.2 - 0.4 * 0.8 = 0.88.
    {"WeldedClosedAt0_8", 4, 0.8, 0.82, 0.88},
    // 1.3 - 0.6 * 1.35 = 0.49; 0.8 * 1.35^-0.8 = 0.62925.
    {"WeldedClosedAt1_35", 4, 1.35, 0.49, 0.62925},
};

INSTANTIATE_TEST_SUITE_P(Factors, FactorTable, ::testing::ValuesIn(kFactors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlendernessCoefficient, RibsReduceOnlyShortPanels) {
    EXPECT_DOUBLE_EQ(Wspolczynnik_K(1'000'000.0, 1), 1.0);
    EXPECT_DOUBLE_EQ(Wspolczynnik_K(5.0, 1), 1.0);
    EXPECT_DOUBLE_EQ(Wspolczynnik_K(0.5, 1), 0.8);  // 2 / (0.5 + 2)
    EXPECT_DOUBLE_EQ(Wspolczynnik_K(0.5, 3), 0.8);
    EXPECT_DOUBLE_EQ(Wspolczynnik_K(0.5, 2), 3.0);  // an outstand whatever the ribs
}

Wall make_wall(double x1, double y1, double x2, double y2, double t, int kind, int role) {
    return kastrel_test::wall(x1, y1, x2, y2, t, kind, role);
}

// The welded I 500/250/16/10 as its walls: web b/t = 46.8, outstands 12 / 1.6.
CompressedWallsInput welded_i(int state) {
    CompressedWallsInput in;
    const Section s = welded_i_500_250_16_10();
    in.A_cm2 = 126.8;
    in.walls = s.walls.walls;
    in.chosen_state = state;
    in.section_kind = 2;
    return in;
}

TEST(CompressedWalls, CriticalStateTakesSmallestFactor) {
    // Web λp = 46.8 / 56 = 0.83571, φ = 0.8 * 0.83571^-0.8 = 0.92351; outstands
    // λp = 12 * 3 / (1.6 * 56) = 0.40179, φ = 1. ψ = 0.92351, nothing lost.
    const auto r = compressed_walls(welded_i(1));
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(r.state, 1);
    EXPECT_NEAR(r.psi, 0.92351, 5e-5);
    EXPECT_DOUBLE_EQ(r.Ae_cm2, 126.8);
    EXPECT_EQ(r.ex_cm, 0.0);
    for (double lost : r.lost_area_cm2) EXPECT_EQ(lost, 0.0);
}

TEST(CompressedWalls, SupercriticalWebOfWeldedI) {
    // Five walls: wall 3 (the web) is the reference, φref = 0.92351 < φmin = 1, so σgr = fd and
    // only the web may go supercritical: λp ≤ 1, φ = 0.92351 / 1; ΔA = 46.8 (1 - 0.92351) =
    // 3.57952; Ae = 123.22048; ψ = Ae / A = 0.97177; the web is on the axis: no shift.
    const auto r = compressed_walls(welded_i(2));
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(r.state, 2);
    EXPECT_NEAR(r.lost_area_cm2[2], 3.57952, 5e-5);
    EXPECT_NEAR(r.Ae_cm2, 123.22048, 5e-5);
    EXPECT_NEAR(r.psi, 0.97177, 5e-5);
    EXPECT_NEAR(r.ex_cm, 0.0, 1e-12);
    EXPECT_NEAR(r.ey_cm, 0.0, 1e-12);
}

TEST(CompressedWalls, PointForceKeepsWebCritical) {
    // σgr = φc of the web · fd; the outstands (φ = 1) lose nothing at σr = 0.92351.
    CompressedWallsInput in = welded_i(2);
    in.P_kN = 50.0;
    const auto r = compressed_walls(in);
    EXPECT_EQ(r.state, 2);
    EXPECT_NEAR(r.psi, 0.92351, 5e-5);
    EXPECT_DOUBLE_EQ(r.Ae_cm2, 126.8);
}

// Welded I 400/200/12/8 mm (web 400 x 8 between the flanges, flanges 200 x 12) of a steel with
// fd = 305 MPa: ε = sqrt(215 / 305) = 0.839594, A = 40 * 0.8 + 2 * 20 * 1.2 = 80 cm2.
CompressedWallsInput welded_i_fd305(int state) {
    CompressedWallsInput in;
    in.A_cm2 = 80.0;
    in.fd_MPa = 305.0;
    in.chosen_state = state;
    in.section_kind = 2;
    in.walls = {make_wall(-0.4, 20.6, -10, 20.6, 1.2, 2, 0), make_wall(0.4, 20.6, 10, 20.6, 1.2, 2, 0),
                make_wall(0, 20, 0, -20, 0.8, 1, 1), make_wall(-0.4, -20.6, -10, -20.6, 1.2, 2, 0),
                make_wall(0.4, -20.6, 10, -20.6, 1.2, 2, 0)};
    return in;
}

TEST(CompressedWalls, HigherStrengthSteelCriticalState) {
    // Web: λp = b K / (t 56 ε) = 40 / (0.8 * 56 * 0.839594) = 1.063439 > 1, so
    // φp = 0.8 λp^-1.6 = 0.725020; outstands λp = 9.6 * 3 / (1.2 * 56 * 0.839594) = 0.510451
    // ≤ 0.75, φp = 1. ψ = the smallest φp = 0.725020.
    const auto r = compressed_walls(welded_i_fd305(1));
    ASSERT_FALSE(r.failure);
    EXPECT_NEAR(r.psi, 0.725020, 5e-6);
    EXPECT_DOUBLE_EQ(r.Ae_cm2, 80.0);
}

TEST(CompressedWalls, HigherStrengthSteelSupercriticalWeb) {
    // Five walls, the web (wall 3) the reference: φref = 0.725020 < φmin = 1, so σgr = fd and only
    // the web may go supercritical: λp > 1 and σr = 1 > 1.001 φc, φ = 0.8 λp^-0.8 = 0.761588;
    // ΔA = 40 * 0.8 * (1 - 0.761588) = 7.629197; Ae = 72.370803; ψ = Ae / A = 0.904635; the
    // web lies on both axes: no shift.
    const auto r = compressed_walls(welded_i_fd305(2));
    ASSERT_FALSE(r.failure);
    EXPECT_NEAR(r.lost_area_cm2[2], 7.629197, 5e-6);
    EXPECT_NEAR(r.Ae_cm2, 72.370803, 5e-6);
    EXPECT_NEAR(r.psi, 0.904635, 5e-6);
    EXPECT_NEAR(r.ex_cm, 0.0, 1e-12);
    EXPECT_NEAR(r.ey_cm, 0.0, 1e-12);
}

TEST(CompressedWalls, OutstandLosesAreaAtItsFreeEnd) {
    // A channel-like section of three walls, A = 29: flanges 10 x 0.5 from the web side
    // (y = 2) to the tips (y = -8) at x = ±10, web 19 x 1 at y = 2.5.
    // Flanges: λp = 10 * 3 / (0.5 * 56) = 1.07143, φc = 0.8 λp^-1.6 = 0.71639; web φc = 1.
    // Wall 2 (web) is the reference: φref = 1 > 0.71639, σgr = fd, the flanges go
    // supercritical at σr = 1: φ = 0.8 λp^-0.8 = 0.75704; ΔA = 5 (1 - 0.75704) = 1.21479 each.
    // Lost strip at the tip, from y = -8 to -8 + 10 ρ (ρ = 0.24296): middle y = -6.78521.
    // Ae = 29 - 2.42959 = 26.57041; ex = 2.42959 * 6.78521 / 26.57041 = 0.62044;
    // ψ = 26.57041 / 29 = 0.91622.
    CompressedWallsInput in;
    in.A_cm2 = 29.0;
    in.chosen_state = 2;
    in.section_kind = 2;
    in.walls = {make_wall(-10, 2, -10, -8, 0.5, 2, 0), make_wall(9.5, 2.5, -9.5, 2.5, 1.0, 1, 2),
                make_wall(10, 2, 10, -8, 0.5, 2, 0)};
    const auto r = compressed_walls(in);
    ASSERT_FALSE(r.failure);
    EXPECT_NEAR(r.lost_area_cm2[0], 1.21479, 5e-5);
    EXPECT_EQ(r.lost_area_cm2[1], 0.0);
    EXPECT_NEAR(r.Ae_cm2, 26.57041, 5e-5);
    EXPECT_NEAR(r.ex_cm, 0.62044, 5e-5);
    EXPECT_NEAR(r.ey_cm, 0.0, 1e-12);
    EXPECT_NEAR(r.psi, 0.91622, 5e-5);
}

TEST(CompressedWalls, RibsShortenTheWebPanel) {
    // Web 56 x 1: without ribs λp = 1, φ = 0.8; ribs at 280 mm give α = 280 / 560 = 0.5,
    // K = 0.8, λp = 0.8, φ = 0.8 * 0.8^-0.8 = 0.95635.
    CompressedWallsInput in;
    in.A_cm2 = 56.0;
    in.walls = {make_wall(0, 28, 0, -28, 1.0, 1, 1)};
    EXPECT_NEAR(compressed_walls(in).psi, 0.8, 1e-9);
    in.rib_spacing_mm = 280.0;
    EXPECT_NEAR(compressed_walls(in).psi, 0.95635, 5e-5);
}

TEST(CompressedWalls, SlendernessAboveThreeFails) {
    CompressedWallsInput in;
    in.A_cm2 = 168.0;
    in.walls = {make_wall(0, 84, 0, -84, 1.0, 1, 1)};  // λp = 168 / 56 = 3 exactly
    EXPECT_FALSE(compressed_walls(in).failure);
    in.walls = {make_wall(0, 84.028, 0, -84.028, 1.0, 1, 1)};  // 168.056 / 56 = 3.001
    const auto r = compressed_walls(in);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure,
              "2 ZA DUZA SMUKL. SCIANKI SCISKANEJ=3.001 - OBLICZENIE WG PN-90/B-03200 NIE JEST MOZLIWE!");
}

struct StateCase {
    const char* name;
    int chosen, section_kind, admitted;
    double P;
    size_t walls;
    int expected;
};

class StateTable : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateTable, StateUsed) {
    const StateCase& c = GetParam();
    CompressedWallsInput in;
    in.chosen_state = c.chosen;
    in.section_kind = c.section_kind;
    in.supercritical_admitted = c.admitted;
    in.P_kN = c.P;
    EXPECT_EQ(state_used(in, c.walls), c.expected);
}

const StateCase kStates[] = {
    {"ChosenCritical", 1, 2, 1, 0.0, 5, 1},
    {"ChosenSupercritical", 2, 2, 1, 0.0, 5, 2},
    {"MultiBranchIsCritical", 2, 3, 1, 0.0, 5, 1},
    {"NotAdmittedIsCritical", 2, 1, 0, 0.0, 5, 1},
    // Eight or twelve walls without point force: no reference wall, the critical state.
    {"EightWallsIsCritical", 2, 2, 1, 0.0, 8, 1},
    {"TwelveWallsIsCritical", 2, 2, 1, 0.0, 12, 1},
    {"EightWallsWithPointForce", 2, 2, 1, 5.0, 8, 2},
    {"UnknownChoiceIsCritical", 7, 2, 1, 0.0, 5, 1},
};

INSTANTIATE_TEST_SUITE_P(States, StateTable, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompressedWalls, ZeroThicknessFailsNamingQuantity) {
    CompressedWallsInput in;
    in.A_cm2 = 10.0;
    in.walls = {make_wall(0, 5, 0, -5, 0.0, 1, 1)};
    const auto r = compressed_walls(in);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(*r.failure, "20 NIEOKRESLONA WARTOSC lambda p W QUORAT.EXE!");
}

// --- The engine run over files -------------------------------------------------------------

class QuoratRun : public ::testing::Test {
protected:
    support::TempFolder tmp;
    const fs::path& dir() { return tmp.path(); }

    void write_inputs(const Section& s, const Forces& f, int section_class, int state) {
        write_status(dir());
        write_section(dir(), s);
        write_welded_web(dir(), 21, {50, 25, 1.6, 1.0});
        write_forces(dir(), f);
        write_file(dir(), "qvsys.kla",
                   crlf({num(section_class) + "        klasa przekroju",
                         num(section_class) + "        klasa przekr. na sciskanie",
                         "1        klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie"}));
        write_state(dir(), state);
        write_steel(dir());
        write_ribs(dir());
    }
};

TEST_F(QuoratRun, TensionWritesGrossSectionAndKeepsWallTable) {
    write_inputs(ipe200(), {.N = 10}, 1, 2);
    const auto tos_before = read_file(dir(), "qvsys.tos");
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    EXPECT_EQ(read_file(dir(), "qvsys.stm"),
              crlf({"1  STAN KRYTYCZNY", "1.000         psi", "28.480           Ae[cm2]",
                    "0.000           ex[cm]", "0.000           ey[cm]"}));
    EXPECT_EQ(read_file(dir(), "qvsys.tos"), tos_before);
}

TEST_F(QuoratRun, ClassBelowFourLosesNothing) {
    write_inputs(ipe200(), {.N = -100}, 1, 2);
    const auto tos_before = read_file(dir(), "qvsys.tos");
    run(dir());
    EXPECT_EQ(read_lines(dir(), "qvsys.stm")[1], "1.000         psi");
    EXPECT_EQ(read_file(dir(), "qvsys.tos"), tos_before);
}

TEST_F(QuoratRun, ClassFourSupercriticalRewritesBothFiles) {
    write_inputs(welded_i_500_250_16_10(), {.N = -1000}, 4, 2);
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    // Hand values of SupercriticalWebOfWeldedI.
    EXPECT_EQ(read_file(dir(), "qvsys.stm"),
              crlf({"2  STAN NADKRYTYCZNY OGRANICZONY", "0.972         psi", "123.220           Ae[cm2]",
                    "0.000           ex[cm]", "0.000           ey[cm]"}));
    const auto tos = read_lines(dir(), "qvsys.tos");
    ASSERT_EQ(tos.size(), 6u);
    EXPECT_EQ(tos[0], "                           TOS");
    // Web: (0, 23.4) to (0, -23.4), t 1, internal, b 46.8, role 1, lost 3.58 cm2.
    EXPECT_EQ(tos[3], "    0.00   23.40    0.00  -23.40    1.00    1.00   46.80    1.00    0.00    3.58");
    EXPECT_EQ(tos[1].substr(72), "    0.00");
}

TEST_F(QuoratRun, WideValueKeepsBlankBeforeIt) {
    // A lost area of 10000 cm2 or more fills its field of eight characters; it must still read
    // as a number of its own.
    Section s = welded_i_500_250_16_10();
    s.walls.walls[2].column9 = 12345.0;
    write_inputs(s, {.N = -1000}, 4, 2);
    run(dir());
    const auto tos = read_lines(dir(), "qvsys.tos");
    ASSERT_EQ(tos.size(), 6u);
    EXPECT_NE(tos[3].find("    1.00 12345.00    3.58"), std::string::npos) << tos[3];
}

TEST_F(QuoratRun, SlenderWallStopsWithoutResults) {
    Section s = welded_i_500_250_16_10();
    s.walls.walls[2] = wall(0, 84.028, 0, -84.028, 1.0, 1, 1);
    write_inputs(s, {.N = -1000}, 4, 1);
    const auto tos_before = read_file(dir(), "qvsys.tos");
    run(dir());
    EXPECT_EQ(status_line(dir()),
              "2 ZA DUZA SMUKL. SCIANKI SCISKANEJ=3.001 - OBLICZENIE WG PN-90/B-03200 NIE JEST MOZLIWE!");
    EXPECT_EQ(read_file(dir(), "qvsys.stm"), crlf({"1"}));
    EXPECT_EQ(read_file(dir(), "qvsys.tos"), tos_before);
}

TEST_F(QuoratRun, NegligibleCompressionOfClassFourKeepsGrossSection) {
    write_inputs(welded_i_500_250_16_10(), {.N = -0.005}, 4, 2);
    const auto tos_before = read_file(dir(), "qvsys.tos");
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    EXPECT_EQ(read_file(dir(), "qvsys.stm"),
              crlf({"2  STAN NADKRYTYCZNY OGRANICZONY", "1.000         psi", "126.800           Ae[cm2]",
                    "0.000           ex[cm]", "0.000           ey[cm]"}));
    EXPECT_EQ(read_file(dir(), "qvsys.tos"), tos_before);
}

TEST_F(QuoratRun, BadNumberKeepsSeededStateFile) {
    write_inputs(welded_i_500_250_16_10(), {.N = -1000}, 4, 2);
    write_file(dir(), "qvsys.zeb", crlf({"ROZSTAW ZEBER POPRZECZNYCH W mm", "x"}));
    run(dir());
    EXPECT_EQ(status_line(dir()), "13 BLAD CZYTANIA LICZBY typu real W QUORAT.EXE w pliku qvsys.ZEB!");
    EXPECT_EQ(read_file(dir(), "qvsys.stm"), crlf({"2"}));
}

}  // namespace
}  // namespace engines::quorat
