// Zelmor refuses to use a result that an earlier engine did not compute as if it were a number:
// the shear-centre terms of an angle (a moment about its axis gave Mcr = 8.7e24 with status 0),
// the resistance NR of a member in compression, the buckling factors of the buckling engine. Each
// damaged folder ends with its failure status and rewrites neither qvsys.bel nor qvsys.int; the
// same folder mended gives the interaction formula's hand values.
#include <gtest/gtest.h>

#include <string>

#include "engines/zelmor/zelmor.h"
#include "tests/support/damage.h"
#include "tests/support/program_folder.h"

namespace engines::zelmor {
namespace {

using kastrel_test::Lines;
using kastrel_test::ProgramFolder;

const std::string kNot = "10000000000000000000000000.000";

// L 100 x 100 x 10 as the section properties engine describes an equal angle (A 19.155 cm2,
// Iv 73.005 and Iu 280.35 cm4: the published table gives 19.2, 73.0 and 280 cm4); no shear
// centre terms, tee or web values. N = -50 kN with NR = 19.155 * 215 / 10 = 411.83 kN and the
// buckling engine's phi_x 0.8 and phi_y 0.6; the beam's lateral-torsional data of the IPE 300
// fixture.
struct CompressedAngle : ProgramFolder {
    CompressedAngle() : ProgramFolder(std::string(TEST_DATA_DIR) + "/ipe300_beam") {
        write_lines("qvsys.web", {"1   WSKw1", "4   WSKw2", "1   WSKw3", "19   WSKw4"});
        write_lines("qvsys.POP", {"                           POP",
                                  "1  14  1  2  3  3  2  0  0  0  0  0  0  0  0  1  5  1  0  1  "});
        const auto n = [](const char* label) { return kNot + "        " + label; };
        write_lines("qvsys.par", {"L100x100x10",
                                  "1.000     tmax",
                                  "19.155        A",
                                  n("Avx"),
                                  n("Avy"),
                                  "73.005        Ix",
                                  n("Ixw"),
                                  "18.290        Wx",
                                  "18.290        Wxmax",
                                  n("alfapx"),
                                  "280.350        Iy",
                                  n("Iyw"),
                                  "39.647        Wy",
                                  "1.000        alfapy",
                                  "7.144        IT",
                                  "0.000        Iomega",
                                  n("tw"),
                                  n("tf"),
                                  "10.000          h",
                                  "10.000         bf",
                                  n("tx"),
                                  n("hx"),
                                  n("ty"),
                                  n("hy"),
                                  n("ys"),
                                  n("rx"),
                                  n("deltayscw"),
                                  n("box"),
                                  n("boy"),
                                  kNot + "    e1"});
        replace_line("qvsys.siw", 1, "-50");
        replace_line("qvsys.siw", 2, "0");
        replace_line("qvsys.npr", 2, "411.830     NR");
        replace_line("qvsys.npr", 3, kNot + "   nieobl.");
        replace_line("qvsys.slu", 20, "0.800   0.600   1.000  fix  fiy  fif");
        replace_line("qvsys.slu", 21, "0.600   0.900  lambda_x_kreska lambda_y_kreska");
    }
};

using DamageCase = kastrel_test::LineDamage;

const DamageCase kCases[] = {
    // A moment about the angle's axis of the larger second moment (with its resistance MRy =
    // 39.647 * 0.215 = 8.524 kNm) asks for lateral-torsional buckling, which needs ys.
    {"MomentOnAnAngle", "qvsys.siw", 4, "5",
     "29 BRAK WYNIKU ys W PLIKU qvsys.PAR W ZELMOR.EXE - NAJPIERW URUCHOM FERRAD.EXE!"},
    {"CompressionWithoutNR", "qvsys.npr", 2, kNot + "   nieobl.",
     "29 BRAK WYNIKU NR W PLIKU qvsys.NPR W ZELMOR.EXE - NAJPIERW URUCHOM PIRVEX.EXE!"},
    {"CompressionWithoutBucklingFactors", "qvsys.slu", 20, "123456789",
     "29 BRAK WYNIKU fix W PLIKU qvsys.SLU W ZELMOR.EXE - NAJPIERW URUCHOM SENDAL.EXE!"},
    {"BucklingFactorAboveOne", "qvsys.slu", 20, "0.800   6e99   1.000  fix  fiy  fif",
     "23 NIEPOPRAWNE DANE WYBOCZENIA fiy=6E+99 W PLIKU qvsys.SLU (WIERSZ 20)!"},
};

class ZelmorValidation : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ZelmorValidation, DamagedInputRefusedMendedInputComputed) {
    const DamageCase& c = GetParam();
    {
        CompressedAngle f;
        f.replace_line(c.file, c.line, c.damaged);
        f.replace_line("qvsys.npr", 8, "8.524     MRy");
        const std::string bel = f.read("qvsys.bel"), in = f.read("qvsys.int");
        engines::zelmor::run(f.path());
        EXPECT_EQ(f.status(), c.status);
        EXPECT_EQ(f.read("qvsys.bel"), bel);
        EXPECT_EQ(f.read("qvsys.int"), in);
    }
    CompressedAngle f;
    engines::zelmor::run(f.path());
    ASSERT_EQ(f.status(), "0");
    // (58): a = 50 / 411.83 = 0.12141; Tx = a / 0.8 = 0.152, Ty = a / 0.6 = 0.202; a rolled angle
    // has no (39), and without a moment no (52) and (54).
    EXPECT_EQ(f.line("qvsys.int", 9), "0.152  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
    EXPECT_EQ(f.line("qvsys.int", 10), "0.202  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
}

// The second moments choose the axis of lateral-torsional buckling, which only a moment asks: under
// one, a second moment not computed is refused (the marker taken as a number left a beam's
// buckling out, (54) 1.078 instead of 1.462); without a moment the interaction takes neither, and
// the member gets its (58) (a member of two angles crosswise has no Iy of the member at all).
TEST(ZelmorSecondMoments, RefusedWhereAMomentAsksTheBucklingTest) {
    struct Case {
        const char* name;
        std::size_t par_line;
        const char* My;
        const char* status;
    };
    const Case cases[] = {
        {"IyUnderMy", 11, "5",
         "29 BRAK WYNIKU Iy W PLIKU qvsys.PAR W ZELMOR.EXE - NAJPIERW URUCHOM FERRAD.EXE!"},
        {"IxUnderMy", 6, "5",
         "29 BRAK WYNIKU Ix W PLIKU qvsys.PAR W ZELMOR.EXE - NAJPIERW URUCHOM FERRAD.EXE!"},
        {"IyWithoutMoment", 11, "0", "0"},
        {"IxWithoutMoment", 6, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompressedAngle f;
        f.replace_line("qvsys.par", c.par_line, kNot + "        I");
        f.replace_line("qvsys.siw", 4, c.My);
        f.replace_line("qvsys.npr", 8, "8.524     MRy");
        const std::string in = f.read("qvsys.int");
        engines::zelmor::run(f.path());
        EXPECT_EQ(f.status(), c.status);
        if (std::string(c.status) != "0") {
            EXPECT_EQ(f.read("qvsys.int"), in);
            continue;
        }
        // As the mended folder above: a = 50 / 411.83 = 0.12141, Tx = a / 0.8, Ty = a / 0.6.
        EXPECT_EQ(f.line("qvsys.int", 9), "0.152  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
        EXPECT_EQ(f.line("qvsys.int", 10), "0.202  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ZelmorValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::zelmor
