// The resistance engine over its files: the lines of qvsys.npr, the code-page byte of line 15,
// the point-force lines, and the runs that write no file.
#include <gtest/gtest.h>

#include <string>

#include "engines/pirvex/pirvex.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"

namespace engines::pirvex {
namespace {

using namespace kastrel_test;

const std::string kNot = "10000000000000000000000000.000   nieobl.";

class PirvexRun : public ::testing::Test {
protected:
    support::TempFolder tmp;
    const fs::path& dir() { return tmp.path(); }

    // IPE 200 of class 1 with the gross values the bent-wall check writes for it.
    void write_inputs(const Forces& f) {
        write_status(dir());
        write_section(dir(), ipe200());
        write_rolled_web(dir(), 1, 3, 20);
        write_forces(dir(), f);
        write_ribs(dir());
        write_file(dir(), "qvsys.kla",
                   crlf({"1          klasa przekroju", "1          klasa przekr. na sciskanie",
                         "1          w", "1          x", "1          y", "3          vy", "3          vx"}));
        write_file(dir(), "qvsys.stm",
                   crlf({"1    STAN KRYTYCZNY",    "1.000         psi",      "28.480           Ae[cm2]",
                         "0.000           ex[cm]", "0.000           ey[cm]", "1.000         psiGx",
                         "11.200         Avex",    "1.000         Mwx",      "8.027         MRwx",
                         "194.300         Wcx",    "194.300         Wtex",   "373.333         Jwex",
                         "1943.000         Jex",   "1.000        fipminwx",  "1.000       psiGy",
                         "17.000       Avey",      "1.000       Mwy",        "1.000       MRwy",
                         "28.480       Wcy",       "28.480       Wtey",      "142.400       Jwey",
                         "142.400       Jey",      "1.000      fipminwy"}));
        write_steel(dir());
    }
};

TEST_F(PirvexRun, IpeResistancesLineByLine) {
    write_inputs({.N = -100, .Mx = 20, .Vy = 50});
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    const auto npr = read_lines(dir(), "qvsys.npr");
    ASSERT_EQ(npr.size(), 16u);
    // Hand values: see the resistance tests (NR 612.32, MRx 44.699, VRy 139.664, VRyN 137.789).
    EXPECT_EQ(npr[0], "0.611      (55) z PN-90/B-03200");
    EXPECT_EQ(npr[1], "612.320     NR");
    EXPECT_EQ(npr[2], "44.699     MRx");
    EXPECT_EQ(npr[3], "44.699     MRVx");
    EXPECT_EQ(npr[4], "139.664     VRy");
    EXPECT_EQ(npr[5], "137.789     VRyN");
    EXPECT_EQ(npr[6], "0.363     Vy/VRyN  (56)");  // 50 / 137.789
    for (size_t i = 7; i < 14; ++i) EXPECT_EQ(npr[i], kNot) << i;
    EXPECT_EQ(npr[14],
              "10000000000000000000000000.000  nie obliczane NRwielog dla osi przecinaj\xA5"
              "cej srodnik");
    EXPECT_EQ(npr[15], "10000000000000000000000000.000  nie obliczane psi1 dla przekr wielogaleziowego");
}

TEST_F(PirvexRun, PointForceAddsThreeLines) {
    write_inputs({.Mx = 20, .P = 50, .moving = 0, .Co_mm = 100, .side = 2});
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    const auto npr = read_lines(dir(), "qvsys.npr");
    ASSERT_EQ(npr.size(), 19u);
    EXPECT_EQ(npr[1], kNot);                // no axial force
    EXPECT_EQ(npr[16], "120.40 Prc*etac");  // 10 / 0.56 * 0.56² * 21.5, ηc = 1
    EXPECT_EQ(npr[17], "0.415 P/(Prc*etac)");
    EXPECT_EQ(npr[18], "10000000000000000000000000.000  nie obliczane  h1min");
}

// Line 9 of qvsys.siw in the side dialog's code: 1 the tensioned side, 2 the compressed side, 0
// never asked (taken as compressed, the safe side), for either sign of Mx. A moving P = 50 kN over
// Co = 100 mm on the IPE 200 with short ribs every 800 mm (2 Co < a2: c2 = 20 ε = 20 > c).
// c = Co / tw = 17.857, Prc = 120.40 kN. Compressed side under |Mx| = 40: σ = |Mx| (1 - tf Wx / Ix)
// / (Wx fd) = 40 * 0.915 / 41.7745 = 0.87613, ηc = 1.25 - 0.5 σ = 0.81194, Prc ηc = 97.76 kN;
// h1min = z - tf = Ix / Wx - tf = 10 - 0.85 = 9.15 cm, two thirds of it 61 mm. Tensioned side:
// σ < 0, ηc = 1, and h1min = tf - z < 0 is 0.
TEST_F(PirvexRun, PointForceSideInTheDialogsCode) {
    struct Case {
        int side;
        double Mx;
        const char* Prc;
        const char* h1min;
    };
    for (const Case& c :
         {Case{2, 40, "97.76 Prc*etac", "61  h1min[mm]"}, Case{2, -40, "97.76 Prc*etac", "61  h1min[mm]"},
          Case{0, 40, "97.76 Prc*etac", "61  h1min[mm]"}, Case{0, -40, "97.76 Prc*etac", "61  h1min[mm]"},
          Case{1, 40, "120.40 Prc*etac", "0  h1min[mm]"}, Case{1, -40, "120.40 Prc*etac", "0  h1min[mm]"}}) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " Mx " << c.Mx);
        write_inputs({.Mx = c.Mx, .P = 50, .moving = 1, .Co_mm = 100, .side = c.side});
        write_ribs(dir(), 1200, 800);
        run(dir());
        ASSERT_EQ(status_line(dir()), "0");
        const auto npr = read_lines(dir(), "qvsys.npr");
        ASSERT_EQ(npr.size(), 19u);
        EXPECT_EQ(npr[16], c.Prc);
        EXPECT_EQ(npr[18], c.h1min);
    }
}

TEST_F(PirvexRun, AxialForceBeyondResistanceCapsShearRatio) {
    // N = -700 > NR: VRyN = 1e-6, |Vy| / VRyN above 10 gives the fixed line; the x-direction
    // ratio is written as it is.
    write_inputs({.N = -700, .Mx = 5, .Vy = 1, .Vx = 1});
    run(dir());
    const auto npr = read_lines(dir(), "qvsys.npr");
    ASSERT_EQ(npr.size(), 16u);
    EXPECT_EQ(npr[5], "0.000     VRyN");
    EXPECT_EQ(npr[6], "10    Vy/VRyN  (56)");
    EXPECT_EQ(npr[11], "1000000.000     Vx/VRxN  (56)");
}

// A section without a shear area for Vy (Avx and Avex not computed): VRy and VRyN are not computed,
// and neither is Vy / VRyN: its line carries the marker with its label, never 50 / 1e25 written as
// 0.000, a ratio checked and met.
TEST_F(PirvexRun, ShearRatioWithoutAShearResistanceIsNotComputed) {
    write_inputs({.N = -100, .Mx = 20, .Vy = 50});
    Section s = ipe200();
    s.par.properties.Avx = std::nullopt;
    write_section(dir(), s);
    std::string stm;
    for (const std::string& line : read_lines(dir(), "qvsys.stm"))
        stm +=
            (line.find("Avex") != std::string::npos ? "10000000000000000000000000.000         Avex" : line) +
            "\r\n";
    write_file(dir(), "qvsys.stm", stm);
    run(dir());
    ASSERT_EQ(status_line(dir()), "0");
    const auto npr = read_lines(dir(), "qvsys.npr");
    ASSERT_EQ(npr.size(), 16u);
    EXPECT_EQ(npr[4], "10000000000000000000000000.000     VRy");
    EXPECT_EQ(npr[5], "10000000000000000000000000.000     VRyN");
    EXPECT_EQ(npr[6], "10000000000000000000000000.000     Vy/VRyN  (56)");
}

TEST_F(PirvexRun, TinyMomentCountsInTheRatio) {
    // A moment of any size loads its axis: MRx = 1.07 * 194.3 * 0.215 = 44.699 kNm is written and
    // (55) = 100 / 612.32 + |Mx| / 44.699 takes it: 0.163313 + 0.000224 = 0.163537 for 0.01 kNm
    // of either sign, 0.163425 for 0.005 kNm; 0.163313 without a moment (line 3 not computed).
    const struct {
        double Mx;
        const char* utilisation;
        bool x_lines;
    } cases[] = {
        {0.0, "0.163", false}, {0.005, "0.163", true}, {0.01, "0.164", true}, {-0.01, "0.164", true}};
    for (const auto& c : cases) {
        write_inputs({.N = -100, .Mx = c.Mx});
        run(dir());
        ASSERT_EQ(status_line(dir()), "0") << c.Mx;
        const auto npr = read_lines(dir(), "qvsys.npr");
        ASSERT_EQ(npr.size(), 16u);
        EXPECT_EQ(npr[0], std::string(c.utilisation) + "      (55) z PN-90/B-03200") << c.Mx;
        EXPECT_EQ(npr[2], c.x_lines ? "44.699     MRx" : kNot) << c.Mx;
    }
}

TEST_F(PirvexRun, NoForcesKeepsEarlierFile) {
    write_inputs({.N = 0.005, .Mx = 0.01});
    write_file(dir(), "qvsys.npr", "earlier run\r\n");
    run(dir());
    EXPECT_EQ(status_line(dir()), "101 BRAK SIL WEWNETRZNYCH");
    EXPECT_EQ(read_file(dir(), "qvsys.npr"), "earlier run\r\n");
}

TEST_F(PirvexRun, ZeroAreaEndsWithFailureNamingQuantity) {
    write_inputs({.N = -100});
    Section s = ipe200();
    s.par.properties.A = 0.0;
    write_section(dir(), s);
    run(dir());
    EXPECT_EQ(status_line(dir()),
              "28 NIEDOPUSZCZALNA WARTOSC A=0 W PLIKU qvsys.PAR (WIERSZ 3) W PIRVEX.EXE!");
    EXPECT_FALSE(read_file(dir(), "qvsys.npr"));
}

}  // namespace
}  // namespace engines::pirvex
