// Local stability of compressed walls: factors of PN-90/B-03200 p. 4.2.2, the critical and the
// limited supercritical state, and the engine run over its files.
#include "engines/quorat/quorat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// Boxes hold their walls at their webs (role 1, walls 2 and 3 of the table) whatever outstands
// their flanges or cover plates add, as a box of four walls: the webs are the reference walls.
// - Two UPN 200 back to back 600 apart under plates 751 x 6 (code 34: the plates run 0.5 mm past
//   the flange tips, eight walls), A = 2 * 32.185 + 2 * 75.1 * 0.6 = 154.49, fd 215: plate panels
//   60 / 0.6: lambda_p = 60 / (0.6 * 56) = 1.785714, phi_c = 0.8 lambda^-1.6 = 0.316367; webs 15.4
//   / 0.85: lambda_p = 0.323529, phi_c = 1; the plates' outstands 0.05 x 0.6 (K = 3): 0.004464,
//   phi_c = 1. The webs govern (1 > 0.316367): sigma_gr = fd and the others may go supercritical;
//   the plates at sigma_r = 1: phi = 0.8 lambda^-0.8 = 0.503084, dA = 36 (1 - 0.503084) = 17.88898
//   each; Ae = 154.49 - 35.77796 = 118.71204, psi = 0.768412. The critical state: psi = 0.316367.
// - The plates 750 wide, flush with the tips: four walls, the same panels; Ae = 154.37 - 35.77796 =
//   118.59204, psi = 0.768232.
// - Two HEB 200 400 apart under plates 400 x 8 (code 35, twelve walls: flange outstands inside and
//   outside), A = 2 * 78.082 + 2 * 40 * 0.8 = 220.164: plate panels between the webs' faces 39.1 /
//   0.8: lambda_p = 39.1 / 44.8 = 0.872768, phi_c = 0.8 lambda^-0.8 = 0.892013; webs 13.4 / 0.9
//   and outstands 7.75 / 1.5 (K = 3): lambda_p 0.265873 and 0.276786, phi_c 1. sigma_gr = fd; the
//   plates (lambda_p <= 1) phi = 0.892013, dA = 31.28 (1 - 0.892013) = 3.377846 each; Ae =
//   213.408309, psi = 0.969315.
// The boxes are symmetric: no shift.
struct BoxCase {
    const char* name;
    double A;
    std::vector<Wall> walls;
    int state;
    double psi, lost_per_plate;
};

std::vector<Wall> channels_back_to_back(bool past_the_tips) {
    std::vector<Wall> w = {
        make_wall(-30, 10.3, 30, 10.3, 0.6, 1, 2), make_wall(-30.425, 7.7, -30.425, -7.7, 0.85, 1, 1),
        make_wall(30.425, 7.7, 30.425, -7.7, 0.85, 1, 1), make_wall(-30, -10.3, 30, -10.3, 0.6, 1, 2)};
    if (past_the_tips)
        for (double y : {10.3, -10.3})
            for (double x : {-1.0, 1.0}) w.push_back(make_wall(37.5 * x, y, 37.55 * x, y, 0.6, 2, 0));
    return w;
}

std::vector<Wall> heb_box() {
    std::vector<Wall> w = {make_wall(-19.55, 10.4, 19.55, 10.4, 0.8, 1, 2),
                           make_wall(-20, 6.7, -20, -6.7, 0.9, 1, 1), make_wall(20, 6.7, 20, -6.7, 0.9, 1, 1),
                           make_wall(-19.55, -10.4, 19.55, -10.4, 0.8, 1, 2)};
    for (const auto& [from, to] : {std::pair{17.75, 10.0}, std::pair{22.25, 30.0}})
        for (double y : {9.25, -9.25})
            for (double x : {-1.0, 1.0}) w.push_back(make_wall(from * x, y, to * x, y, 1.5, 2, 0));
    return w;
}

TEST(CompressedWalls, BoxOfMoreThanFiveWallsHoldsItsWallsAtItsWebs) {
    const BoxCase cases[] = {
        {"channels, plates past the tips", 154.49, channels_back_to_back(true), 2, 0.768412, 17.88898},
        {"channels, plates past the tips, critical", 154.49, channels_back_to_back(true), 1, 0.316367, 0},
        {"channels, plates flush", 154.37, channels_back_to_back(false), 2, 0.768232, 17.88898},
        {"I sections", 220.164, heb_box(), 2, 0.969315, 3.377846},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        CompressedWallsInput in;
        in.A_cm2 = c.A;
        in.walls = c.walls;
        in.chosen_state = c.state;
        in.section_kind = 2;
        in.shape_class = 3;
        in.family = 3;
        const auto r = compressed_walls(in);
        ASSERT_FALSE(r.failure);
        EXPECT_EQ(r.state, c.state);
        EXPECT_NEAR(r.psi, c.psi, 5e-6);
        for (size_t plate : {0u, 3u}) EXPECT_NEAR(r.lost_area_cm2[plate], c.lost_per_plate, 5e-6);
        for (size_t w = 1; w < c.walls.size(); ++w) {
            if (w == 3) continue;
            EXPECT_EQ(r.lost_area_cm2[w], 0.0) << "wall " << w + 1;
        }
        EXPECT_NEAR(r.Ae_cm2, c.state == 2 ? c.A - 2 * c.lost_per_plate : c.A, 5e-6);
        EXPECT_NEAR(r.ex_cm, 0.0, 1e-9);
        EXPECT_NEAR(r.ey_cm, 0.0, 1e-9);
    }
}

// A cross of I sections (a welded I with the halves of an identical I on its web, code 30) has no
// reference walls: the limited supercritical state chosen is computed as the critical state. Web
// halves 38.4 x 0.8: lambda_p = 38.4 / 44.8 = 0.857143, phi_c = 0.8 lambda^-0.8 = 0.904998;
// outstands 14.6 x 1.2 (K = 3): lambda_p 0.651786, phi_c 1. psi = 0.904998, nothing lost.
TEST(CompressedWalls, CrossOfISectionsIsComputedInTheCriticalState) {
    CompressedWallsInput in;
    in.A_cm2 = 263.68;
    in.chosen_state = 2;
    in.section_kind = 2;
    in.shape_class = 1;
    in.family = 6;
    for (double sy : {1.0, -1.0}) {
        for (double sx : {-1.0, 1.0}) {
            in.walls.push_back(make_wall(0.4 * sx, 39.4 * sy, 15.0 * sx, 39.4 * sy, 1.2, 2, 0));
            in.walls.push_back(make_wall(39.4 * sx, 0.4 * sy, 39.4 * sx, 15.0 * sy, 1.2, 2, 0));
        }
        in.walls.push_back(make_wall(0, 38.8 * sy, 0, 0.4 * sy, 0.8, 1, 1));
        in.walls.push_back(make_wall(38.8 * sy, 0, 0.4 * sy, 0, 0.8, 1, 2));
    }
    const auto r = compressed_walls(in);
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(r.state, 1);
    for (double lost : r.lost_area_cm2) EXPECT_EQ(lost, 0.0);
    EXPECT_DOUBLE_EQ(r.Ae_cm2, 263.68);
    EXPECT_NEAR(r.psi, 0.904998, 5e-7);
}

// A point force on the web of 0.01 kN or less is no force, as in every other engine. A welded I with
// slender flanges, flanges 250 x 8, web 468 x 10, A = 2 * 25 * 0.8 + 46.8 = 86.8: web lambda_p =
// 46.8 / 56 = 0.835714, phi_c = 0.8 lambda^-0.8 = 0.923515; outstands 12 x 0.8 (K = 3): lambda_p =
// 36 / 44.8 = 0.803571, phi_c = 0.952951.
// - No force: the web (the reference) is the less stable, so the outstands stay critical, sigma_r =
//   0.952951, and the web goes supercritical: phi = 0.923515 / 0.952951 = 0.969111, dA = 46.8 (1 -
//   0.969111) = 1.445626; Ae = 85.354374, psi = sigma_r Ae / A = 0.937080. (Taken as a force that
//   keeps no web critical, as before, every wall went supercritical at fd: psi 0.937947.)
// - A force above 0.01 kN: the web stays at its critical stress, sigma_r = 0.923515, at which the
//   outstands lose nothing (phi_c 0.952951 / 0.923515 > 1): psi = 0.923515.
TEST(CompressedWalls, PointForceOfAHundredthOrLessIsNone) {
    const std::pair<double, double> cases[] = {
        {0.0, 0.937080}, {0.005, 0.937080}, {0.01, 0.937080}, {0.011, 0.923515}, {-5.0, 0.937080}};
    for (const auto& [P, psi] : cases) {
        SCOPED_TRACE("P " + num(P));
        CompressedWallsInput in;
        in.A_cm2 = 86.8;
        in.chosen_state = 2;
        in.section_kind = 2;
        in.P_kN = P;
        in.walls = {make_wall(-0.5, 23.8, -12.5, 23.8, 0.8, 2, 0),
                    make_wall(0.5, 23.8, 12.5, 23.8, 0.8, 2, 0), make_wall(0, 23.4, 0, -23.4, 1.0, 1, 1),
                    make_wall(-0.5, -23.8, -12.5, -23.8, 0.8, 2, 0),
                    make_wall(0.5, -23.8, 12.5, -23.8, 0.8, 2, 0)};
        const auto r = compressed_walls(in);
        ASSERT_FALSE(r.failure);
        EXPECT_EQ(r.state, 2);
        EXPECT_NEAR(r.psi, psi, 5e-6);
    }
}

// Wall tables as the section engine lays them (kind, role); the geometry plays no part in the
// state. An I section of five walls, its web the third; a box of `n` walls, its webs walls 2 and
// 3, the rest flange or plate outstands; `n` walls none of which is a web.
std::vector<Wall> i_section_walls() {
    return {make_wall(0, 0, 0, 1, 1, 2, 0), make_wall(0, 0, 0, 1, 1, 2, 0), make_wall(0, 0, 0, 1, 1, 1, 1),
            make_wall(0, 0, 0, 1, 1, 2, 0), make_wall(0, 0, 0, 1, 1, 2, 0)};
}
std::vector<Wall> box_walls(size_t n) {
    std::vector<Wall> t = {make_wall(0, 0, 0, 1, 1, 1, 2), make_wall(0, 0, 0, 1, 1, 1, 1),
                           make_wall(0, 0, 0, 1, 1, 1, 1), make_wall(0, 0, 0, 1, 1, 1, 2)};
    while (t.size() < n) t.push_back(make_wall(0, 0, 0, 1, 1, 2, 0));
    return t;
}
std::vector<Wall> walls_without_web(size_t n) { return std::vector<Wall>(n, make_wall(0, 0, 0, 1, 1, 2, 0)); }

struct StateCase {
    const char* name;
    int chosen, section_kind, admitted;
    double P;
    std::vector<Wall> walls;
    int expected;
    int family = 1;  // flag 17
};

class StateTable : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateTable, StateUsed) {
    const StateCase& c = GetParam();
    CompressedWallsInput in;
    in.chosen_state = c.chosen;
    in.section_kind = c.section_kind;
    in.supercritical_admitted = c.admitted;
    in.P_kN = c.P;
    in.family = c.family;
    in.walls = c.walls;
    EXPECT_EQ(state_used(in), c.expected);
}

const StateCase kStates[] = {
    {"ChosenCritical", 1, 2, 1, 0.0, i_section_walls(), 1},
    {"ChosenSupercritical", 2, 2, 1, 0.0, i_section_walls(), 2},
    {"MultiBranchIsCritical", 2, 3, 1, 0.0, i_section_walls(), 1},
    {"NotAdmittedIsCritical", 2, 1, 0, 0.0, i_section_walls(), 1},
    // Eight or twelve walls without point force: no reference walls, the critical state, but for a
    // box (family 3), held at its webs.
    {"EightWallsIsCritical", 2, 2, 1, 0.0, box_walls(8), 1},
    {"TwelveWallsIsCritical", 2, 2, 1, 0.0, box_walls(12), 1},
    {"EightWallsWithPointForce", 2, 2, 1, 5.0, box_walls(8), 2},
    {"BoxOfEightWalls", 2, 2, 1, 0.0, box_walls(8), 2, 3},
    {"BoxOfTwelveWalls", 2, 2, 1, 0.0, box_walls(12), 2, 3},
    // A box whose table names no web has no wall to hold the others at: the critical state, as the
    // computation of its walls takes it.
    {"BoxWhoseTableNamesNoWebIsCritical", 2, 2, 1, 0.0, walls_without_web(6), 1, 3},
    {"CrossOfTwelveWallsIsCritical", 2, 2, 1, 0.0, walls_without_web(12), 1, 6},
    {"CrossOfPlatesAdmitsNoSupercritical", 2, 2, 0, 0.0, walls_without_web(4), 1, 6},
    // A point force of 0.01 kN or less is none: no reference wall, the critical state.
    {"EightWallsWithAHundredthOfPointForce", 2, 2, 1, 0.01, box_walls(8), 1},
    {"EightWallsWithPointForceAboveAHundredth", 2, 2, 1, 0.011, box_walls(8), 2},
    {"UnknownChoiceIsCritical", 7, 2, 1, 0.0, i_section_walls(), 1},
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

// The state of a compression at the threshold is that of the walls' computation, from the same
// wall table: the limited supercritical state of the I section, held at its web; the critical state
// of a box (flag 17 = 3) whose table names no web, which the computation of its walls takes too.
TEST_F(QuoratRun, NegligibleCompressionOfClassFourKeepsGrossSection) {
    Section box = welded_i_500_250_16_10();
    box.flags.set(17, 3);
    for (Wall& w : box.walls.walls) w.role = w.kind == 1.0 ? 2.0 : 0.0;
    for (const auto& [section, state_line] :
         {std::pair{welded_i_500_250_16_10(), "2  STAN NADKRYTYCZNY OGRANICZONY"},
          std::pair{box, "1  STAN KRYTYCZNY"}}) {
        SCOPED_TRACE(state_line);
        write_inputs(section, {.N = -0.005}, 4, 2);
        const auto tos_before = read_file(dir(), "qvsys.tos");
        run(dir());
        EXPECT_EQ(status_line(dir()), "0");
        EXPECT_EQ(read_file(dir(), "qvsys.stm"),
                  crlf({state_line, "1.000         psi", "126.800           Ae[cm2]",
                        "0.000           ex[cm]", "0.000           ey[cm]"}));
        EXPECT_EQ(read_file(dir(), "qvsys.tos"), tos_before);
    }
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
