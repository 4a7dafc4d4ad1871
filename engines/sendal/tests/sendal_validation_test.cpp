// Sendal refuses buckling data and section values that no real member has, so that a damaged
// qvsys.slu never gives a column a stiffer restraint than its girders have: each damaged folder
// ends with its failure status and leaves qvsys.slu as it was; the same folder mended gives the
// frame column's hand values.
#include <gtest/gtest.h>

#include <string>

#include "engines/sendal/sendal.h"
#include "tests/support/damage.h"
#include "tests/support/program_folder.h"

namespace engines::sendal {
namespace {

using kastrel_test::Lines;
using kastrel_test::ProgramFolder;

// The IPE 200 column (A 28.48, Ix 1943 cm4), 3 m, N = -300 kN, fd 215, as a sway frame column
// about x: two girders at the top (6 m of 1943 cm4 with a fixed far end, 4 m of 1943 cm4 with a
// pinned one), one at the bottom (5 m of 3000 cm4, fixed far end).
struct FrameColumn : ProgramFolder {
    FrameColumn() : ProgramFolder(std::string(TEST_DATA_DIR) + "/ipe200_column") {
        replace_line("qvsys.slu", 1, "1");
        replace_line("qvsys.slu", 2, "0");
        replace_line("qvsys.slu", 3, "2");
        replace_line("qvsys.slu", 4, "6000   1943   2");
        replace_line("qvsys.slu", 5, "4000   1943   1");
        replace_line("qvsys.slu", 6, "1");
        replace_line("qvsys.slu", 7, "5000   3000   2");
    }
};

using DamageCase = kastrel_test::LineDamage;

const DamageCase kCases[] = {
    // A girder of negative stiffness made the column look safer (mu 0.601, phi_x 0.998).
    {"GirderOfNegativeStiffness", "qvsys.slu", 4, "6000   -1943   2",
     "23 NIEPOPRAWNE DANE WYBOCZENIA I=-1943 W PLIKU qvsys.SLU (WIERSZ 4)!"},
    {"GirderStiffnessScaledBy1e100", "qvsys.slu", 5, "4000   1.943e103   1",
     "23 NIEPOPRAWNE DANE WYBOCZENIA I=1.943E+103 W PLIKU qvsys.SLU (WIERSZ 5)!"},
    // A girder without length would be infinitely stiff.
    {"GirderOfNoLength", "qvsys.slu", 4, "0   1943   2",
     "23 NIEPOPRAWNE DANE WYBOCZENIA l=0 W PLIKU qvsys.SLU (WIERSZ 4)!"},
    {"LowerGirderOfSubnormalStiffness", "qvsys.slu", 7, "5000   4.9e-324   2",
     "23 NIEPOPRAWNE DANE WYBOCZENIA I=5E-324 W PLIKU qvsys.SLU (WIERSZ 7)!"},
    {"ColumnOfNegativeLength", "qvsys.slu", 9, "1   -3000",
     "23 NIEPOPRAWNE DANE WYBOCZENIA l=-3000 W PLIKU qvsys.SLU (WIERSZ 9)!"},
    {"SectionAreaNotComputed", "qvsys.par", 3, "10000000000000000000000000.000        A",
     "29 BRAK WYNIKU A W PLIKU qvsys.PAR W SENDAL.EXE - NAJPIERW URUCHOM FERRAD.EXE!"},
    {"SecondMomentOfNegativeSign", "qvsys.par", 6, "-1943.000        Ix",
     "28 NIEDOPUSZCZALNA WARTOSC Ix=-1943 W PLIKU qvsys.PAR (WIERSZ 6) W SENDAL.EXE!"},
};

class SendalValidation : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SendalValidation, DamagedDataRefusedMendedDataComputed) {
    const DamageCase& c = GetParam();
    {
        FrameColumn f;
        f.replace_line(c.file, c.line, c.damaged);
        const std::string slu = f.read("qvsys.slu");
        engines::sendal::run(f.path());
        EXPECT_EQ(f.status(), c.status);
        EXPECT_EQ(f.read("qvsys.slu"), slu);
    }
    // Kc = 1943 / 300 = 6.4767; top Kb = 1.0 * 1943 / 600 + 0.5 * 1943 / 400 = 5.6671,
    // k1 = 6.4767 / 12.1438 = 0.53334; bottom Kb = 1.0 * 3000 / 500 = 6, k2 = 0.51910;
    // sway: mu = sqrt((1 - 0.2 * 1.05244 - 0.12 * 0.27686) / (1 - 0.8 * 1.05244 + 0.6 * 0.27686))
    //          = sqrt(0.75629 / 0.32416) = 1.5274;
    // lambda = 1.5274 * 300 / sqrt(1943 / 28.48) = 55.478, lambda_bar = 55.478 / 84.354 = 0.6577,
    // curve a (n = 2): phi_x = (1 + 0.6577^4)^-0.5 = 0.9178.
    FrameColumn f;
    engines::sendal::run(f.path());
    ASSERT_EQ(f.status(), "0");
    EXPECT_EQ(f.line("qvsys.slu", 9), "1.527   3000.000   mix      lx");
    EXPECT_EQ(f.line("qvsys.slu", 20).substr(0, 5), "0.918");
}

INSTANTIATE_TEST_SUITE_P(Cases, SendalValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::sendal
