// The robustness tests' rule for result files after status 0 (tests/support/result_values.h):
// a negative value of a quantity that cannot be negative is found, a value of either sign or a
// line copied through from the input is not.
#include "tests/support/result_values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/tests/temp_folder.h"

namespace {

// Field file is the name the text is written under, and found is whether unphysical_result should
// report something for it.
struct Case {
    const char* name;
    const char* file;
    std::string text;
    bool found;
};

// Each line, the last one included, ends in \r\n, as in the engines' own files.
std::string lines(std::initializer_list<std::string> l) {
    std::string text;
    for (const auto& x : l) text += x + "\r\n";
    return text;
}

// These cases pair a quantity that cannot be negative (Avx, thickness -0.5, (54), fix, nan) with
// look-alikes that may be: ys, the ex and ey shifts, wall ends, end moments copied from input, the
// buckling data of the slu applications, and M2 and ao.
const Case kCases[] = {
    {"SecondMomentNegative", "qvsys.par",
     lines({"IPE200", "0.850     tmax", "28.480        A", "-1.000        Avx"}), true},
    {"ShearCentreNegative", "qvsys.par",
     lines({"T", "0.850     tmax", "-2.097        ys", "-8.025        rx"}), false},
    {"ShiftOfEitherSign", "qvsys.STM",
     lines({"1  STAN", "1.000  psi", "28.480  Ae[cm2]", "-0.5  ex[cm]", "-0.2  ey[cm]"}), false},
    {"NotANumber", "qvsys.npr", lines({"nan      (55) z PN-90/B-03200"}), true},
    {"WallEndsOfEitherSignThicknessNot", "qvsys.TOS",
     lines({"TOS", "-1 -2 -3 -4 0.5 2 10 0 0 0", "-1 -2 -3 -4 -0.5 2 10 0 0 0"}), true},
    {"EndMomentsCopiedThrough", "qvsys.int",
     lines({"1", "-30", "-20", "4", "0", "0", "1.2  (52)", "1.5  (54)"}), false},
    {"InteractionResultNegative", "qvsys.int",
     lines({"1", "-30", "-20", "4", "0", "0", "1.2  (52)", "-1.5  (54)"}), true},
    {"ApplicationsBucklingDataNotJudged", "qvsys.slu",
     lines({"1", "0", "1", "6000 -1943 2", "0", "0", "0", "0", "1 3000"}), false},
    {"BucklingFactorNegative", "qvsys.slu",
     lines({"0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "1.000 3000.000 mix",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "1.000 3000.000 miy",
            "1.000 3000.000 mifi",
            "-0.983 0.348 1.000 fix",
            "0.431 1.590 l"}),
     true},
    {"LoadPositionOfEitherSign", "qvsys.bel",
     lines({"6000.000    lo[mm]", "2   WSKprzyp", "4   WSKobc", "1   WSKwar", "-100.000    M2[kNm]",
            "6000.000    l1[mm]", "-150.000    ao[mm]", "0.000    yc[mm]", "1   WSKspaw",
            "88.659     Mcr[kNm]", "0.425  1.000  fiLx     fiLy", "1172.723[mm]  l1 maksimum"}),
     false},
};

class ResultValues : public ::testing::TestWithParam<Case> {};

TEST_P(ResultValues, NegativeQuantitiesFound) {
    const Case& c = GetParam();
    support::TempFolder folder;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is judged; binary mode keeps \r\n as written.
    std::ofstream(folder.path() / c.file, std::ios::binary) << c.text;
    // A case counts as found when the returned optional holds a value.
    EXPECT_EQ(kastrel_test::unphysical_result(folder.path(), {c.file}).has_value(), c.found);
}

// Each test is named after its case, so a failure shows which file content was misjudged.
INSTANTIATE_TEST_SUITE_P(Files, ResultValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
