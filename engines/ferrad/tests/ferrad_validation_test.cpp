// Ferrad refuses section parameters and catalogue rows that no real section has: a dimension
// outside 0.1 mm to 100 m (it used to take a web of 4.9e-324 cm as 0 and one of 8e99 cm as a
// 100-digit number), a catalogue value outside its profile's outline (a negative Iy passed). Each
// damaged folder ends with its failure status and writes no section property file; the same
// folder mended gives the section's hand values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engines/ferrad/tests/ferrad_fixture.h"
#include "exchange/section_property_files.h"

namespace engines::ferrad::testing {
namespace {

using Lines = std::vector<std::string>;

struct DamageCase {
    const char* name;
    Lines damaged_web;
    Lines mended_web;
    const char* status;
    double A_cm2, Ix_cm4;  // of the mended section
};

// Welded I 500 / 250 x 16 / 10 mm without welding stresses (code 21): A = 2 * 25 * 1.6 + 46.8 * 1.0
// = 126.8 cm2, Ix = 46.8^3 / 12 + 2 (25 * 1.6^3 / 12 + 40 * 24.2^2) = 55410.203 cm4.
// Round tube 168.3 x 5 mm: A = pi (16.83^2 - 15.83^2) / 4 = 25.651 cm2 (published: 25.7),
// I = pi (16.83^4 - 15.83^4) / 64 = 855.846 cm4 (published: 856).
// Rectangular tube 200 x 100 x 10 mm, inner radius 15 mm (the engine's hand-checked tube),
// mended from a negative radius.
// Two IPE 200 (DIPE record 2: bf 10, A 28.48, Ix 1943) with cover plates 300 x 10 (code 35), their
// web centre lines 6 cm apart, so that the flanges overlap; mended to 10, the flange tips touching:
// A = 2 * 28.48 + 2 * 30 * 1 = 116.96 cm2, Ix = 2 * 1943 + 2 * 30 * 1 * 10.5^2 = 10501 cm4.
// The same 9.99 cm apart, a tenth of a millimetre short of the flange width, which the main window
// refuses (it takes a touching spacing to a hundredth of a millimetre), is refused alike, and so is
// 9.9995 cm.
const DamageCase kCases[] = {
    {"SubnormalWeb",
     {"2", "21", "50", "25", "1.6", "4.9e-324"},
     {"2", "21", "50", "25", "1.6", "1.0"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU tw=5E-324 W PLIKU qvsys.WEB (WIERSZ 6) W FERRAD.EXE!",
     126.8,
     55410.203},
    {"WebOfAHundredDigits",
     {"2", "21", "50", "25", "1.6", "8e99"},
     {"2", "21", "50", "25", "1.6", "1.0"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU tw=8E+99 W PLIKU qvsys.WEB (WIERSZ 6) W FERRAD.EXE!",
     126.8,
     55410.203},
    {"FlangeWiderThanAHundredMetres",
     {"2", "21", "50", "25e3", "1.6", "1.0"},
     {"2", "21", "50", "25", "1.6", "1.0"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU bf=25000 W PLIKU qvsys.WEB (WIERSZ 4) W FERRAD.EXE!",
     126.8,
     55410.203},
    {"RoundTubeOfNegativeDiameter",
     {"2", "23", "-16.83", "0.5"},
     {"2", "23", "16.83", "0.5"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU D=-16.83 W PLIKU qvsys.WEB (WIERSZ 3) W FERRAD.EXE!",
     25.651,
     855.846},
    {"TubeBranchOfSubnormalWall",
     {"3", "11", "3", "16.83", "4.9e-324", "0", "0", "0", "300", "0", "1", "500", "0", "0", "1", "1"},
     {"3", "11", "3", "16.83", "0.5", "0", "0", "0", "300", "0", "1", "500", "0", "0", "1", "1"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU t=5E-324 W PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!",
     25.651,
     855.846},
    {"BranchDistanceOfNegativeSign",
     {"3", "11", "3", "16.83", "0.5", "0", "0", "0", "-300", "0", "1", "500", "0", "0", "1", "1"},
     {"3", "11", "3", "16.83", "0.5", "0", "0", "0", "300", "0", "1", "500", "0", "0", "1", "1"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU ax=-300 W PLIKU qvsys.WEB (WIERSZ 9) W FERRAD.EXE!",
     25.651,
     855.846},
    {"ISectionsWhoseFlangesOverlap",
     {"2", "35", "3", "2", "6", "30", "1"},
     {"2", "35", "3", "2", "10", "30", "1"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=6 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA SIEBIE) W "
     "PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!",
     116.96,
     10501},
    {"ISectionsOverlappingByATenthOfAMillimetre",
     {"2", "35", "3", "2", "9.99", "30", "1"},
     {"2", "35", "3", "2", "10", "30", "1"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=9.99 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA SIEBIE) "
     "W PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!",
     116.96,
     10501},
    // 99.995 mm, half a step of 0.01 mm short of the flange width: below the least spacing the main
    // window takes (100 mm), refused here as there.
    {"ISectionsShortOfTouchingByHalfAStep",
     {"2", "35", "3", "2", "9.9995", "30", "1"},
     {"2", "35", "3", "2", "10", "30", "1"},
     "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=9.9995 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA "
     "SIEBIE) W PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!",
     116.96,
     10501},
};

std::string crlf_lines(const Lines& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return bytes;
}

class FerradValidation : public ::testing::TestWithParam<DamageCase> {};

TEST_P(FerradValidation, DamagedWebRefusedMendedWebComputed) {
    const DamageCase& c = GetParam();
    {
        FerradFolder f;
        f.write("qvsys.web", crlf_lines(c.damaged_web));
        f.run();
        EXPECT_EQ(f.status(), c.status);
        for (const char* name : {"qvsys.par", "qvsys.POP", "qvsys.TOS", "qvsys.WRP"})
            EXPECT_FALSE(f.exists(name)) << name;
    }
    FerradFolder f;
    f.write("qvsys.web", crlf_lines(c.mended_web));
    f.run();
    ASSERT_EQ(f.status(), "0");
    const auto par = exchange::read_par(f.read("qvsys.par"), c.mended_web.front() == "3");
    // A branch's own section properties: the multi-branch totals are the engine's business.
    EXPECT_NEAR(par.record.properties.A.value_or(0), c.A_cm2, 1e-3);
    EXPECT_NEAR(par.record.properties.Ix.value_or(0), c.Ix_cm4, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, FerradValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FerradValidation, CatalogueRowOutsideItsOutlineRefused) {
    // HEB 180, record 5 of the shipped DHEB.WAL: A 65.252, Ix 3831.1, Iy 1362.8 cm4 (the published
    // table: 65.25 cm2, 3831 and 1363 cm4). Damaged: Iy sign-flipped (it passed Ferrad and five
    // more engines), then an area larger than the 18 x 18 cm outline.
    const std::string row = "18 18 0.85 1.4 1.5 0 65.252 3831.1 1362.8 93746 42.165  180";
    struct Row {
        std::string text;
        std::string status;
    };
    const Row rows[] = {
        {"18 18 0.85 1.4 1.5 0 65.252 3831.1 -1362.8 93746 42.165  180",
         "28 NIEDOPUSZCZALNA WARTOSC Iy=-1362.8 W PLIKU DHEB.WAL (WIERSZ 7) W FERRAD.EXE!"},
        {"18 18 0.85 1.4 1.5 0 652.52 3831.1 1362.8 93746 42.165  180",
         "28 NIEDOPUSZCZALNA WARTOSC A=652.52 W PLIKU DHEB.WAL (WIERSZ 7) W FERRAD.EXE!"},
        {row, "0"},
    };
    for (const Row& r : rows) {
        FerradFolder f;
        std::filesystem::copy_file(std::string(SOURCE_ROOT) + "/data/catalogues/DHEB.WAL",
                                   f.path() / "DHEB.WAL");
        auto lines = f.lines("DHEB.WAL");
        lines.at(6) = r.text;
        f.write("DHEB.WAL", crlf_lines(lines));
        f.write_web({"1", "1", "4", "5"});
        f.run();
        EXPECT_EQ(f.status(), r.status);
        if (r.status != "0") {
            EXPECT_FALSE(f.exists("qvsys.par"));
            continue;
        }
        const auto par = exchange::read_par(f.read("qvsys.par"), false);
        EXPECT_NEAR(par.record.properties.A.value_or(0), 65.252, 1e-3);
        EXPECT_NEAR(par.record.properties.Ix.value_or(0), 3831.1, 1e-3);
        EXPECT_NEAR(par.record.properties.Iy.value_or(0), 1362.8, 1e-3);
    }
}

}  // namespace
}  // namespace engines::ferrad::testing
