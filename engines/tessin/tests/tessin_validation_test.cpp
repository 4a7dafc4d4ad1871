// Tessin refuses section values, strengths and hole sums that no real member has. Each damaged
// folder ends with its failure status and leaves qvsys.pos as it was; the same folder mended gives
// the net section's hand ratio.
#include <gtest/gtest.h>

#include <string>

#include "engines/tessin/tessin.h"
#include "tests/support/damage.h"
#include "tests/support/net_section_ratio.h"
#include "tests/support/program_folder.h"

namespace engines::tessin {
namespace {

using kastrel_test::ProgramFolder;

using DamageCase = kastrel_test::LineDamage;

const DamageCase kCases[] = {
    {"AreaSignFlipped", "qvsys.par", 3, "-28.480        A",
     "28 NIEDOPUSZCZALNA WARTOSC A=-28.48 W PLIKU qvsys.PAR (WIERSZ 3) W TESSIN.EXE!"},
    {"AreaNotComputed", "qvsys.par", 3, "10000000000000000000000000.000        A",
     "29 BRAK WYNIKU A W PLIKU qvsys.PAR W TESSIN.EXE - NAJPIERW URUCHOM FERRAD.EXE!"},
    {"TensileStrengthScaledBy1e100", "qvsys.sta", 3, "3.6e102",
     "28 NIEDOPUSZCZALNA WARTOSC Rm=3.6E+102 W PLIKU qvsys.STA (WIERSZ 3) W TESSIN.EXE!"},
    {"NegativeHoleSum", "qvsys.pos", 2, "0   -22   0   0",
     "28 NIEDOPUSZCZALNA WARTOSC S=-22 W PLIKU qvsys.POS (WIERSZ 2) W TESSIN.EXE!"},
};

class TessinValidation : public ::testing::TestWithParam<DamageCase> {};

TEST_P(TessinValidation, DamagedInputRefusedMendedInputComputed) {
    const DamageCase& c = GetParam();
    {
        ProgramFolder f(std::string(TEST_DATA_DIR) + "/ipe200_holes");
        f.replace_line(c.file, c.line, c.damaged);
        const std::string pos = f.read("qvsys.pos");
        engines::tessin::run(f.path());
        EXPECT_EQ(f.status(), c.status);
        EXPECT_EQ(f.read("qvsys.pos"), pos);
    }
    // IPE 200 in pure tension N = 500 kN with one 22 mm hole in each flange outstand:
    // 10 * 500 / ((4 * 3.2398 + 10.4256) * 215) = 0.9945; written with three decimals, within 0.0006
    // of it (half the file's last place and the hand value's rounding).
    ProgramFolder f(std::string(TEST_DATA_DIR) + "/ipe200_holes");
    engines::tessin::run(f.path());
    ASSERT_EQ(f.status(), "0");
    EXPECT_TRUE(kastrel_test::net_section_ratio_near(f.line("qvsys.pos", 16), 0.9945));
}

INSTANTIATE_TEST_SUITE_P(Cases, TessinValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The shear area is needed where a shear force acts (taken as the number 1e25 it left the shear
// stress out); without one a shear area not computed is not looked at.
TEST(TessinShearArea, NotComputedRefusedOnlyUnderItsShearForce) {
    for (const bool shear : {true, false}) {
        ProgramFolder f(std::string(TEST_DATA_DIR) + "/ipe200_holes");
        f.replace_line("qvsys.par", 4, "10000000000000000000000000.000        Avx");
        if (shear) f.replace_line("qvsys.siw", 3, "50");
        engines::tessin::run(f.path());
        EXPECT_EQ(
            f.status(),
            shear ? "29 BRAK WYNIKU Avx W PLIKU qvsys.PAR W TESSIN.EXE - NAJPIERW URUCHOM FERRAD.EXE!" : "0");
    }
}

}  // namespace
}  // namespace engines::tessin
