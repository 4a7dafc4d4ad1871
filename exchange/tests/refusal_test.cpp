// Each exchange file's check of what its values may be: the first value that no real member has
// is named with its line and value as read; values that are of either sign, not computed, copied
// through or beyond the lines the file's own structure uses pass.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "exchange/buckling_file.h"
#include "exchange/classes_file.h"
#include "exchange/forces_file.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/net_section_file.h"
#include "exchange/resistance_file.h"
#include "exchange/section_property_files.h"
#include "exchange/stability_file.h"
#include "exchange/steel_file.h"

namespace exchange {
namespace {

using Check = std::function<std::optional<Refusal>(const std::string&, Used)>;

template <class Reader>
Check check_of(Reader reader) {
    return [reader](const std::string& text, Used used) { return refusal(reader(text), used); };
}
template <class Reader>
Check check_of_read(Reader reader) {
    return [reader](const std::string& text, Used used) { return refusal(reader(text).record, used); };
}

const std::string kNot = "10000000000000000000000000.000";

std::string lines(std::initializer_list<std::string> l) {
    std::string text;
    for (const auto& x : l) text += x + "\r\n";
    return text;
}

// A frame column's buckling data about x: kind, scheme, two upper braces, one lower brace, mu and
// length; y a plain member of 3 m; torsion 1 and 3 m; the application's filler and frame ends.
std::string buckling(const std::string& upper1, const std::string& lower_count, const std::string& lower1,
                     const std::string& x_length = "1.00  3000   3000",
                     const std::string& y_length = "1.00  3000   3000") {
    return lines({"1",         "0",    "2",      upper1,       "4000   1943   1",
                  lower_count, lower1, "0",      x_length,     "0",
                  "0",         "0",    "0",      "0",          "0",
                  "0",         "0",    y_length, "1.00  3000", "123456789",
                  "123456789", "0",    "0",      "0",          "0",
                  "0",         "0",    "0",      "0"});
}

struct Case {
    const char* name;
    Check check;
    std::string text;
    std::optional<Refusal> expected;
    Used used = Used::all();  // the lines a reader takes
};

const Check kForces = check_of(read_forces_file);
const Check kSteel = check_of(read_steel_file);
const Check kRibs = check_of(read_ribs_file);
const Check kClasses = check_of(read_classes_file);
const Check kStability = check_of(read_stability_file);
const Check kResistance = check_of(read_resistance_file);
const Check kBuckling = check_of(read_buckling_file);
const Check kLateral = check_of(read_lateral_buckling_file);
const Check kHoles = check_of(read_net_section_file);
const Check kFlags = check_of_read(read_pop);
const Check kReserve = check_of_read(read_wrp);
const Check kWalls = [](const std::string& text, Used used) {
    return refusal(read_tos(text, 2).record, used);
};
const Check kProperties = [](const std::string& text, Used used) {
    return refusal(read_par(text, false).record, used);
};

// The IPE 200's qvsys.par with line `n` replaced (nothing replaced for 0).
std::string ipe200_par(int n = 0, const std::string& line = "") {
    std::string text = "IPE200\r\n";
    const char* values[] = {"0.850",   "28.480",     "11.200",     "17.000",     "1943.000",  "373.333",
                            "194.300", "194.300",    "1.070",      "142.400",    "142.400",   "28.480",
                            "1.250",   "6.980",      "12990.000",  "0.560",      "0.850",     "20.000",
                            "10.000",  "0.560",      "20.000",     "0.850",      "10.000",    "0.000",
                            "0.000",   kNot.c_str(), kNot.c_str(), kNot.c_str(), kNot.c_str()};
    for (int k = 2; k <= 30; ++k) text += (k == n ? line : std::string(values[k - 2]) + "  q") + "\r\n";
    return text;
}

const Case kCases[] = {
    {"ForcesOfAnySignPass", kForces, lines({"-500", "-30", "-100", "7", "-2", "0", "0", "0", "0", "-15"}),
     std::nullopt},
    {"NegativeLoadedLength", kForces, lines({"0", "0", "0", "0", "0", "50", "1", "-100", "1", "0"}),
     Refusal{"Co", 8, -100}},
    {"MovingFlagOtherThanZeroOrOne", kForces, lines({"0", "0", "0", "0", "0", "50", "2", "100", "1", "0"}),
     Refusal{"ruchoma", 7, 2}},
    {"SteelBelowOneMegapascal", kSteel, lines({"0.5", "235", "375"}), Refusal{"fd", 1, 0.5}},
    {"SteelBeyondAnyGrade", kSteel, lines({"215", "235", "3.75e5"}), Refusal{"Rm", 3, 3.75e5}},
    // The pipe steel R (fd 165, no Re and Rm in the grade table): a reader of fd alone takes it.
    {"PipeSteelWithoutReRmForFd", kSteel, lines({" 165 ", " 0 ", " 0 "}), std::nullopt, Used{1}},
    {"PipeSteelWithoutReRmForTheNetSection", kSteel, lines({" 165 ", " 0 ", " 0 "}), Refusal{"Re", 2, 0}},
    {"UnreadableStrengthLeftToTheReader", kSteel, lines({"abc", "235", "375"}), std::nullopt},
    {"RibsNoneAndSpaced", kRibs, lines({"ROZSTAW", "0.", "1200."}), std::nullopt},
    {"RibSpacingSubnormal", kRibs, lines({"ROZSTAW", "4.9e-324", "0."}), Refusal{"a", 2, 4.9e-324}},
    {"SectionClass77", kClasses, lines({"77 a", "1 b", "1 c"}), Refusal{"klasa przekroju", 1, 77}},
    {"ShearClassTwo", kClasses, lines({"1 a", "1 b", "1 c", "1 d", "1 e", "2 f", "1 g"}),
     Refusal{"klasa na scinanie Vy", 6, 2}},
    {"LumbraClassesPass", kClasses, lines({"4 a", "4 b", "4 c"}), std::nullopt},
    {"ChosenStateThree", kStability, lines({"3"}), Refusal{"stan", 1, 3}},
    {"PsiAboveOne", kStability, lines({"2 x", "1.5 psi", "10 Ae", "0 ex", "-0.2 ey"}),
     Refusal{"psi", 2, 1.5}},
    // The bent-wall engine's values worked out from a value not computed stay not computed.
    {"AxisValuesNotComputedPass", kStability,
     lines({"1 x",          "1 psi",      "10 Ae",       "-0.5 ex", "0 ey",     "1 psiGx",
            kNot + " Avex", "5.4e22 Mwx", "8.6e22 MRwx", "100 Wcx", "100 Wtex", kNot + " Jwex",
            "1000 Jex",     "1 fipminwx", kNot,          kNot,      kNot,       kNot,
            kNot,           kNot,         kNot,          kNot,      kNot}),
     std::nullopt},
    {"AxisFactorOfZero", kStability,
     lines({"1 x", "1 psi", "10 Ae", "0 ex", "0 ey", "0 psiGx", "1 Avex", "1 Mwx", "1 MRwx", "1 Wcx",
            "1 Wtex", "1 Jwex", "1 Jex", "1 fipminwx"}),
     Refusal{"psiGx", 6, 0}},
    {"ResistanceSignFlipped", kResistance,
     lines({"0.5 u", kNot, "-150 MRx", "150 MRVx", "1 VRy", "1 VRyN", "0 r"}), Refusal{"MRx", 3, -150}},
    // An overloaded member: |N| beyond NR and the shear beyond the reduced bending resistance
    // leave VRyN and MRVx at the floor 1e-6, written 0.000.
    {"ResistancesAtTheirFloorPass", kResistance,
     lines({"1.657 u", "514.860 NR", "33.664 MRx", "0.000 MRVx", "92.6 VRy", "0.000 VRyN", "10 r"}),
     std::nullopt},
    // A line the reader does not take is not looked at: NR alone.
    {"UnusedLineNotLookedAt", kResistance,
     lines({"1.657 u", "514.860 NR", "-33.664 MRx", "33.664 MRVx", "92.6 VRy", "-1 VRyN", "10 r"}),
     std::nullopt, Used{2}},
    {"BraceOfNegativeStiffness", kBuckling, buckling("6000   -1943   2", "1", "5000   3000   2"),
     Refusal{"I", 4, -1943}},
    {"BraceOfNoLength", kBuckling, buckling("0   1943   2", "1", "5000   3000   2"), Refusal{"l", 4, 0}},
    // A count of one brace leaves the second line unread; a column of no frame reads no braces.
    {"BraceBeyondItsCountPasses", kBuckling, buckling("6000   1943   2", "1", "5000   3000   2"),
     std::nullopt},
    {"ColumnOfNoLength", kBuckling, buckling("6000   1943   2", "1", "5000   3000   2", "1.00  0   0"),
     Refusal{"l", 9, 0}},
    // The button "m=0.0": no buckling about the axis (lambda 0, phi 1); a negative factor is none.
    {"FactorZeroPasses", kBuckling,
     buckling("6000   1943   2", "1", "5000   3000   2", "1.00  3000   3000", "0.00  3000   3000"),
     std::nullopt},
    {"FactorNegative", kBuckling,
     buckling("6000   1943   2", "1", "5000   3000   2", "1.00  3000   3000", "-0.50  3000   3000"),
     Refusal{"mi", 18, -0.5}},
    {"SendalsFactorAboveOne", kBuckling,
     lines({"0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "1.000   3000.000   mix",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "1.000   3000.000   miy",
            "1.000   3000.000   mifi",
            "1.5   0.348   1.000  fix",
            "0.43   1.59  l"}),
     Refusal{"fix", 20, 1.5}},
    {"LateralLengthNegative", kLateral, lines({"6000", "2", "4", "1", "100", "-6000", "0", "0", "1", "0"}),
     Refusal{"l1", 6, -6000}},
    {"BracingCaseFive", kLateral, lines({"6000", "5", "4", "1", "100", "6000", "0", "0", "1", "0"}),
     Refusal{"WSKprzyp", 2, 5}},
    {"LoadBelowTheShearCentrePasses", kLateral,
     lines({"6000", "2", "4", "1", "-100", "6000", "-150", "-50", "1", "0"}), std::nullopt},
    {"HoleSumNegative", kHoles, lines({"0", "0   22   0   0", "0   -22   0   0"}), Refusal{"S", 3, -22}},
    {"PropertiesOfTheIpePass", kProperties, ipe200_par(), std::nullopt},
    {"ShearCentreOfEitherSign", kProperties, ipe200_par(25, "-3.5  ys"), std::nullopt},
    {"SecondMomentSignFlipped", kProperties, ipe200_par(6, "-1943  Ix"), Refusal{"Ix", 6, -1943}},
    {"AreaSubnormal", kProperties, ipe200_par(3, "4.9e-324  A"), Refusal{"A", 3, 4.9e-324}},
    // A welded tee's vanishing second flange (0.001 mm) may govern hy.
    {"VanishingFlangePasses", kProperties, ipe200_par(24, "0.0001  hy"), std::nullopt},
    {"NoWalls", kFlags, lines({"POP", "1  2  1  1  1  2  0  1  1  2  3  1  1  2  4  3  1  3  0  1"}),
     Refusal{"flaga 7", 2, 0}},
    {"ShapeOfNoFamily", kFlags, lines({"POP", "1  2  1  1  1  2  5  1  1  2  3  1  1  2  4  3  9  3  0  1"}),
     Refusal{"flaga 17", 2, 9}},
    {"WallOfUnknownKind", kWalls, lines({"TOS", "1 2 3 4 0.85 2 10 0 0 0", "1 2 3 4 0.85 3 10 0 0 0"}),
     Refusal{"rodzaj scianki", 3, 3}},
    {"WallWithoutThickness", kWalls, lines({"TOS", "1 2 3 4 0 2 10 0 0 0"}), Refusal{"t", 2, 0}},
    {"RoundTubeRowOfZerosPasses", kWalls, lines({"TOS  - RURA KOLOWA", "0 0 0 0 0 0 0 0 0 0"}), std::nullopt},
    {"ReserveFactorNotComputedPasses", kReserve, lines({kNot + " alfapx", "1.25 alfapy"}), std::nullopt},
    // A flange-heavy welded tee: (Wpl + W) / (2 W) above 2.
    {"ReserveFactorAboveTwoPasses", kReserve, lines({"2.332 alfapx", "1.0 alfapy"}), std::nullopt},
    {"ReserveFactorAboveTwoInTheProperties", kProperties, ipe200_par(10, "2.332  alfapx"), std::nullopt},
    // The flags a reader does not take are not looked at (by number on their one line).
    {"UnusedFlagNotLookedAt", kFlags,
     lines({"POP", "1  2  1  1  1  2  5  1  1  2  3  1  1  2  4  3  9  3  0  1"}), std::nullopt,
     Used{3, 4, 7}},
    {"ReserveFactorOfZero", kReserve, lines({"0 alfapx", "1.25 alfapy"}), Refusal{"alfapx", 1, 0}},
};

class FileRefusal : public ::testing::TestWithParam<Case> {};

TEST_P(FileRefusal, FirstImpossibleValueNamed) {
    const Case& c = GetParam();
    EXPECT_EQ(c.check(c.text, c.used), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Files, FileRefusal, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RefusedValueText, ShortestDigitsWithCapitalExponent) {
    EXPECT_EQ(refused_value_text(-1362.8), "-1362.8");
    EXPECT_EQ(refused_value_text(8e99), "8E+99");
    EXPECT_EQ(refused_value_text(4.9e-324), "5E-324");
    EXPECT_EQ(refused_value_text(0.0), "0");
}

}  // namespace
}  // namespace exchange
