// Bolvan refuses a girder that no real member is: a dimension outside 0.1 mm to 100 m, walls that
// overlap, a catalogue row outside its outline. Each damaged girder ends with its failure status
// and writes no qvsys.ryg; the same girder with the value mended gives its second moments.
#include <gtest/gtest.h>

#include <string>

#include "engines/bolvan/bolvan.h"
#include "tests/support/program_folder.h"

namespace engines::bolvan {
namespace {

using kastrel_test::Lines;
using kastrel_test::ProgramFolder;

struct DamagedGirderCase {
    const char* name;
    Lines damaged;  // qvsys.reb after its marker line
    Lines mended;
    const char* status;
    double Ix_cm4, Iy_cm4;
};

// The welded I 300 / 150 x 10 / 8 mm: Bolvan leaves the flanges' own second moments out,
// Ix = 2 * 15 * 1 * 14.5^2 + 0.8 * 28^3 / 12 = 6307.5 + 1463.467 = 7770.967 cm4,
// Iy = 2 * 1 * 15^3 / 12 = 562.5 cm4 (the web's own left out).
// The round tube 168.3 x 5 mm: pi (16.83^4 - 15.83^4) / 64 = 855.846 cm4 (the published table
// gives 856 cm4).
const DamagedGirderCase kCases[] = {
    {"RoundTubeOfNegativeDiameter",
     {"2", "23", "-16.83", "0.5"},
     {"2", "23", "16.83", "0.5"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU D=-16.83 W PLIKU qvsys.REB (WIERSZ 4) W BOLVAN.EXE!",
     855.846,
     855.846},
    // A wall of 20 cm in a tube of 16.83: d = 16.83 - 40 = -23.17 cm.
    {"RoundTubeWallThickerThanHalfTheDiameter",
     {"2", "23", "16.83", "20"},
     {"2", "23", "16.83", "0.5"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU d=-23.17 W PLIKU qvsys.REB W BOLVAN.EXE!",
     855.846,
     855.846},
    {"TubeBranchWallThickerThanHalfTheDiameter",
     {"3", "11", "23", "16.83", "20"},
     {"3", "11", "23", "16.83", "0.5"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU d=-23.17 W PLIKU qvsys.REB W BOLVAN.EXE!",
     855.846,
     855.846},
    {"WeldedIOfNegativeHeight",
     {"2", "1", "-30", "15", "1", "0.8"},
     {"2", "1", "30", "15", "1", "0.8"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU h=-30 W PLIKU qvsys.REB (WIERSZ 4) W BOLVAN.EXE!",
     7770.967,
     562.5},
    {"WeldedIOfNegativeWeb",
     {"2", "1", "30", "15", "1", "-0.8"},
     {"2", "1", "30", "15", "1", "0.8"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU tw=-0.8 W PLIKU qvsys.REB (WIERSZ 7) W BOLVAN.EXE!",
     7770.967,
     562.5},
    {"WeldedIOfSubnormalWeb",
     {"2", "1", "30", "15", "1", "4.9e-324"},
     {"2", "1", "30", "15", "1", "0.8"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU tw=5E-324 W PLIKU qvsys.REB (WIERSZ 7) W BOLVAN.EXE!",
     7770.967,
     562.5},
    {"WeldedIOfAHundredDigitWeb",
     {"2", "1", "30", "15", "1", "8e99"},
     {"2", "1", "30", "15", "1", "0.8"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU tw=8E+99 W PLIKU qvsys.REB (WIERSZ 7) W BOLVAN.EXE!",
     7770.967,
     562.5},
    // Flanges of 15 cm in a height of 30: no web left, hx = 30 - 2 * 15 = 0.
    {"WeldedIFlangesFillingTheHeight",
     {"2", "1", "30", "15", "15", "0.8"},
     {"2", "1", "30", "15", "1", "0.8"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU hx=0 W PLIKU qvsys.REB W BOLVAN.EXE!",
     7770.967,
     562.5},
    {"WeldedIBranchOfNegativeFlange",
     {"3", "2", "0", "21", "30", "-15", "1", "0.8"},
     {"3", "2", "0", "21", "30", "15", "1", "0.8"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU bf=-15 W PLIKU qvsys.REB (WIERSZ 7) W BOLVAN.EXE!",
     7770.967,
     562.5},
    // Rectangular tube 200 x 100, wall 10, inner radius 45 mm: the corners meet across the short
    // side (ab = 10 - 1 - 2 * 5 = -1 cm).
    {"RectangularTubeWhoseCornersMeet",
     {"2", "25", "20", "10", "1", "4.5"},
     {"2", "25", "20", "10", "1", "0"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU ab=-1 W PLIKU qvsys.REB W BOLVAN.EXE!",
     // No inner radius: the mid-line corner radius R = t / 2 = 0.5, straight parts a = 18 and
     // b = 8, arcs c = pi R / 2 = 0.7854; Ix = 2 t (a^3 / 12 + b (a/2 + R)^2 + 2 c (a/2 + 0.637 R)^2
     // + 0.149 R^3) = 2 (486 + 722 + 136.398 + 0.019) = 2688.836, Iy likewise with a and b
     // exchanged = 2 (42.667 + 364.5 + 29.294 + 0.019) = 872.960.
     2688.836,
     872.960},
};

class BolvanValidation : public ::testing::TestWithParam<DamagedGirderCase> {};

TEST_P(BolvanValidation, DamagedGirderRefusedMendedGirderComputed) {
    const DamagedGirderCase& c = GetParam();
    const auto run_with = [](const Lines& girder) {
        auto f = std::make_unique<ProgramFolder>(std::string(TEST_DATA_DIR) + "/catalogues");
        f->write_lines("qvsys.kom", {"0", "0"});
        Lines reb{"1   na chama pisane"};
        reb.insert(reb.end(), girder.begin(), girder.end());
        f->write_lines("qvsys.reb", reb);
        engines::bolvan::run(f->path());
        return f;
    };
    const auto damaged = run_with(c.damaged);
    EXPECT_EQ(damaged->status(), c.status);
    EXPECT_FALSE(damaged->exists("qvsys.ryg"));

    const auto mended = run_with(c.mended);
    ASSERT_EQ(mended->status(), "0");
    const Lines ryg = mended->lines("qvsys.ryg");
    ASSERT_EQ(ryg.size(), 2u);
    EXPECT_NEAR(std::stod(ryg[0]), c.Ix_cm4, 1e-3);
    EXPECT_NEAR(std::stod(ryg[1]), c.Iy_cm4, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Girders, BolvanValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BolvanValidation, CatalogueRowOutsideItsOutlineRefused) {
    // HEB 180 (record 5 of the shipped DHEB.WAL) with Iy sign-flipped; as shipped the girder takes
    // Ix 3831.1 and Iy 1362.8 cm4 (the published table: 3831 and 1363 cm4). A girder whose
    // catalogue row fails gets zeros, as after any catalogue failure: no restraint at all.
    const std::string catalogue = std::string(SOURCE_ROOT) + "/data/catalogues";
    for (const bool damaged : {true, false}) {
        ProgramFolder f(catalogue);
        f.write_lines("qvsys.kom", {"0", "0"});
        if (damaged)
            f.replace_line("DHEB.WAL", 7, "18 18 0.85 1.4 1.5 0 65.252 3831.1 -1362.8 93746 42.165  180");
        f.write_lines("qvsys.reb", {"1", "1", "1", "4", "5"});
        engines::bolvan::run(f.path());
        if (damaged) {
            EXPECT_EQ(f.status(),
                      "28 NIEDOPUSZCZALNA WARTOSC Iy=-1362.8 W PLIKU DHEB.WAL (WIERSZ 7) W BOLVAN.EXE!");
            EXPECT_EQ(f.lines("qvsys.ryg"), (Lines{"0.000        Ix", "0.000        Iy"}));
        } else {
            EXPECT_EQ(f.status(), "0");
            EXPECT_EQ(f.lines("qvsys.ryg"), (Lines{"3831.100        Ix", "1362.800        Iy"}));
        }
    }
}

}  // namespace
}  // namespace engines::bolvan
