// Morgat refuses classes the engines never write (a section class 77 and a web class 99 used to
// reach the results) and a shear wall the section properties engine did not compute. Each damaged
// folder ends with its failure status and leaves qvsys.kla as it was; the same folder mended
// classifies the IPE 200.
#include <gtest/gtest.h>

#include <string>

#include "engines/morgat/morgat.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"

namespace engines::morgat {
namespace {

using namespace kastrel_test;

// IPE 200 under N = -100 kN, Mx = 20 kNm and Vy = 50 kN, classes in compression 2, 2, 1.
void write_valid(const fs::path& d, const std::string& section_class, const std::string& web_class,
                 bool hx_computed) {
    write_status(d);
    Section s = ipe200();
    if (!hx_computed) s.par.properties.hx.reset();
    write_section(d, s);
    write_rolled_web(d, 1, 3, 20);
    write_forces(d, {.N = -100, .Mx = 20, .Vy = 50});
    write_file(d, "qvsys.kla",
               crlf({section_class + "        klasa przekroju", "2        klasa przekr. na sciskanie",
                     web_class + "        klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie"}));
    write_file(d, "qvsys.stm",
               crlf({"1  STAN KRYTYCZNY", "1.000         psi", "28.480           Ae[cm2]",
                     "0.000           ex[cm]", "0.000           ey[cm]"}));
    write_steel(d);
    write_ribs(d);
}

struct DamageCase {
    const char* name;
    const char* section_class;
    const char* web_class;
    bool hx_computed;
    const char* status;
};

const DamageCase kCases[] = {
    {"SectionClass77", "77", "1", true,
     "28 NIEDOPUSZCZALNA WARTOSC klasa przekroju=77 W PLIKU qvsys.KLA (WIERSZ 1) W MORGAT.EXE!"},
    {"WebClass99", "2", "99", true,
     "28 NIEDOPUSZCZALNA WARTOSC klasa srodnika=99 W PLIKU qvsys.KLA (WIERSZ 3) W MORGAT.EXE!"},
    {"SectionClass0", "0", "1", true,
     "28 NIEDOPUSZCZALNA WARTOSC klasa przekroju=0 W PLIKU qvsys.KLA (WIERSZ 1) W MORGAT.EXE!"},
    // The web's clear depth not computed: the shear class would come out of 1e25 / 0.56.
    {"ShearWallNotComputed", "2", "1", false,
     "29 BRAK WYNIKU hx W PLIKU qvsys.PAR W MORGAT.EXE - NAJPIERW URUCHOM FERRAD.EXE!"},
};

class MorgatValidation : public ::testing::TestWithParam<DamageCase> {};

TEST_P(MorgatValidation, DamagedInputRefusedMendedInputClassified) {
    const DamageCase& c = GetParam();
    {
        support::TempFolder tmp;
        write_valid(tmp.path(), c.section_class, c.web_class, c.hx_computed);
        const auto kla = read_file(tmp.path(), "qvsys.kla");
        run(tmp.path());
        EXPECT_EQ(status_line(tmp.path()), c.status);
        EXPECT_EQ(read_file(tmp.path(), "qvsys.kla"), kla);
    }
    support::TempFolder tmp;
    write_valid(tmp.path(), "2", "1", true);
    run(tmp.path());
    ASSERT_EQ(status_line(tmp.path()), "0");
    const auto kla = read_lines(tmp.path(), "qvsys.kla");
    ASSERT_EQ(kla.size(), 7u);
    // Flange outstand (50 - 2.8 - 12) / 8.5 = 4.1 <= 9: class 1 in bending; web h / t = 200 / 5.6
    // = 35.7 <= 70: shear class 3 (stable).
    EXPECT_EQ(kla[3], "1          klasa przekr. na zginanie os x");
    EXPECT_EQ(kla[5], "3          klasa srodnika na scinanie sila Vy");
}

INSTANTIATE_TEST_SUITE_P(Cases, MorgatValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::morgat
