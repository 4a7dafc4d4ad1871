// The two-segment column dialog's calculation: its opening proposals, the checks of its boxes, the
// factors from the shipped table (worked by hand from the table's μ1 and μ2) and what it stores.
#include "app/dialogs/slup2odc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/tests/temp_folder.h"

namespace dialogs {
namespace {

const std::filesystem::path kProgram = std::filesystem::path(SOURCE_ROOT) / "data" / "program";
const std::string kBladLiczby = "Podany ciąg znaków nie tworzy liczby";

// l_up = l_low = 3000 mm, J_up = 0.5·J_low, N_up = −100 kN, N_low = −200 kN (the lower segment
// carries the upper one's load and as much again): r = 0.5, d = 1, m = N_low / N_up = 2,
// n = 1·√(1 / (0.5·2)) = 1. r = 0.5 ends on line 8 (r 0.5), d = 1 on value 10 (d 1.0).
Slup2odcBoxes acceptance_boxes() { return {{"3000", "3000"}, {"500", "1000"}, {"-100", "-200"}}; }

struct SchemeResult {
    const char* name;
    int scheme;
    Slup2odcBoxes boxes;
    double mi_lower;
    core::Single Mi;
    core::Integer Odcinek_slupa;
};

class Compute : public testing::TestWithParam<SchemeResult> {};

TEST_P(Compute, GivesTheFactorOfTheMembersSegment) {
    const SchemeResult& c = GetParam();
    const auto r =
        oblicz_mi(c.boxes, *scheme_case(c.scheme), kProgram, support::Locale::point(), kBladLiczby);
    ASSERT_TRUE(r.ok()) << r.failure().text;
    EXPECT_NEAR(r->factors.mi, c.mi_lower, 5e-4);
    EXPECT_NEAR(r->Mi, c.Mi, 5e-4);
    EXPECT_EQ(r->Odcinek_slupa, c.Odcinek_slupa);
}

INSTANTIATE_TEST_SUITE_P(
    Slup2odc, Compute,
    testing::Values(
        // Top free (block 0): μ2 = 4.370, μ1 = 2.000; μ = √((4.370² + 2.000²·1) / 2) = 3.398.
        SchemeResult{"LowerSegmentTopFree", 8, acceptance_boxes(), 3.398, 3.398f, 1},
        // The upper segment: μ_up = 3.398 / 1, capped to 3.
        SchemeResult{"UpperSegmentTopFree", 6, acceptance_boxes(), 3.398, 3.0f, 0},
        // Top held (block 18): μ2 = 2.347, μ1 = 1.711; μ = √((2.347² + 1.711²) / 2) = 2.054.
        SchemeResult{"LowerSegmentTopHeld", 9, acceptance_boxes(), 2.054, 2.054f, 19},
        SchemeResult{"UpperSegmentTopHeld", 7, acceptance_boxes(), 2.054, 2.054f, 18},
        // N_low = −400: m = 4, μ = √((4.370² + 3·2.000²) / 4) = 2.788; n = √(1 / (0.5·4)) = 0.7071,
        // μ_up = 3.943, capped to 3.
        SchemeResult{
            "FourTimesTheForce", 8, {{"3000", "3000"}, {"500", "1000"}, {"-100", "-400"}}, 2.788, 2.788f, 1},
        SchemeResult{"FourTimesTheForceUpper",
                     6,
                     {{"3000", "3000"}, {"500", "1000"}, {"-100", "-400"}},
                     2.788,
                     3.0f,
                     0},
        // Equal forces, the whole load at the top: m = 1, μ = μ2 = 4.370 (the lower segment's
        // factor of table 2 alone), n = √(1 / 0.5) = 1.4142, μ_up = 3.090, capped to 3.
        SchemeResult{
            "LoadOnlyAtTheTop", 8, {{"3000", "3000"}, {"500", "1000"}, {"-100", "-100"}}, 4.370, 4.370f, 1},
        // J_up = J_low: the line of r = 1, a uniform column: μ2 = 2·(1 + 1) = 4, μ1 = 2,
        // μ = √((16 + 4) / 2) = 3.162.
        SchemeResult{
            "EqualStiffness", 8, {{"3000", "3000"}, {"1000", "1000"}, {"-100", "-200"}}, 3.162, 3.162f, 1},
        // Upper segment of a held top, l_up = 1500, l_low = 3000, J_up = 0.04·J_low, m = 2:
        // d 0.5, r 0.04 (lines 19 and 28, value 5): μ2 = 2.843 (t = π/μ2 = 1.1050:
        // 0.2·sin t·cos 2.5t = −0.1660, cos t·sin 2.5t = 0.1662), μ1 = 1.939 (t = 1.6202:
        // tan t = −20.22, −12.5·t = −20.25); μ = √((2.843² + 1.939²) / 2) = 2.433;
        // n = 0.5·√(1 / (0.04·2)) = 1.7678, μ_up = 1.377.
        SchemeResult{"SlenderUpperSegment",
                     7,
                     {{"1500", "3000"}, {"40", "1000"}, {"-100", "-200"}},
                     2.433,
                     1.3765f,
                     18}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    Slup2odcBoxes boxes;
    Message refusal;  // empty text: the boxes pass
};

Message uwaga(std::string_view text) { return {std::string(text), ui::vbCritical, "UWAGA!"}; }

class Checks : public testing::TestWithParam<CheckCase> {};

TEST_P(Checks, RefuseWithTheMessageTheWindowShows) {
    const CheckCase& c = GetParam();
    const auto s = read_segments(c.boxes, support::Locale::point(), kBladLiczby);
    if (c.refusal.text.empty()) {
        EXPECT_TRUE(s.ok()) << s.failure().text;
    } else {
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.failure(), c.refusal);
    }
}

const Message kNoNumber{kBladLiczby, ui::vbExclamation, "Kastrel 2007"};

INSTANTIATE_TEST_SUITE_P(
    Slup2odc, Checks,
    testing::Values(
        CheckCase{"LengthRatioTwoPasses", {{"6000", "3000"}, {"500", "1000"}, {"-100", "-100"}}, {}},
        CheckCase{"LengthRatioAboveTwo",
                  {{"6001", "3000"}, {"500", "1000"}, {"-100", "-100"}},
                  uwaga("Odcinek górny może być co najwyżej\r2 razy dłuższy od dolnego!")},
        // The lengths as typed: 6000.9 is more than twice 3000.
        CheckCase{"LengthsAsTyped",
                  {{"6000.9", "3000"}, {"500", "1000"}, {"-100", "-100"}},
                  uwaga("Odcinek górny może być co najwyżej\r2 razy dłuższy od dolnego!")},
        CheckCase{"GroupBlanks", {{"6 000", "3 000"}, {"500", "1 000"}, {"-100.0", "-100.0"}}, {}},
        CheckCase{"EqualStiffnessPasses", {{"3000", "3000"}, {"1000", "1000"}, {"-100", "-100"}}, {}},
        CheckCase{"UpperStiffer",
                  {{"3000", "3000"}, {"1000.5", "1000"}, {"-100", "-100"}},
                  uwaga("Moment bezwładności przekroju górnego\rodcinka musi być mniejszy niż dolnego!")},
        CheckCase{"UpperForceZero",
                  {{"3000", "3000"}, {"500", "1000"}, {"0", "-100"}},
                  uwaga("Oba odcinki słupa muszą być ściskane!")},
        CheckCase{"LowerInTension",
                  {{"3000", "3000"}, {"500", "1000"}, {"-100", "50"}},
                  uwaga("Oba odcinki słupa muszą być ściskane!")},
        // Each box is its segment's own force: the lower segment carries at least the upper load.
        CheckCase{"LowerForceSmaller",
                  {{"3000", "3000"}, {"500", "1000"}, {"-200", "-199.9"}},
                  uwaga("Siła w odcinku dolnym nie może być mniejsza niż w górnym!")},
        CheckCase{"EqualForcesPass", {{"3000", "3000"}, {"500", "1000"}, {"-200", "-200"}}, {}},
        // r = 0.04 is the table's first line; below it the table is left.
        CheckCase{"StiffnessRatioAtTheTable", {{"3000", "3000"}, {"40", "1000"}, {"-100", "-100"}}, {}},
        CheckCase{"StiffnessRatioBelowTheTable",
                  {{"3000", "3000"}, {"39", "1000"}, {"-100", "-100"}},
                  uwaga("Stosunek momentów bezwładności Jg/Jd = 0.039 leży poza zakresem tablicy "
                        "Tablmi121_2.txt\r(Jg/Jd od 0.04 do 1.0)!")},
        CheckCase{"LengthNoNumber", {{"abc", "3000"}, {"500", "1000"}, {"-100", "-100"}}, kNoNumber},
        CheckCase{"EmptyBox", {{"3000", "3000"}, {"", "1000"}, {"-100", "-100"}}, kNoNumber},
        CheckCase{"BlankInsideNoGroup", {{"3000", "3000"}, {"500", "1000"}, {"-100", "- 100"}}, kNoNumber},
        // A number beyond single precision lies beyond its row's range: said as typed, not as
        // "Inny błąd".
        CheckCase{"BeyondSinglePrecision",
                  {{"3000", "3000"}, {"1e39", "1e39"}, {"-100", "-100"}},
                  uwaga("Moment bezwładności odcinka górnego = 1e39 cm4: dopuszczalne są wartości większe "
                        "od 0 do 1 000 000 000 cm4.")},
        CheckCase{"LengthBeyondSinglePrecision",
                  {{"3000", "-1E+39"}, {"500", "1000"}, {"-100", "-100"}},
                  uwaga("Długość odcinka dolnego = -1E+39 mm: dopuszczalne są wartości od 0.1 do "
                        "1 000 000 mm.")},
        CheckCase{"ForceBeyondSinglePrecision",
                  {{"3000", "3000"}, {"500", "1000"}, {"-100", "-1e40"}},
                  uwaga("Siła podłużna odcinka dolnego = -1e40 kN: dopuszczalne są wartości od -1 000 000 "
                        "do 1 000 000 kN.")},
        // Beyond what a column has, within single precision: refused by the same ranges.
        CheckCase{"LengthOfKilometres",
                  {{"3000", "2000000"}, {"500", "1000"}, {"-100", "-100"}},
                  uwaga("Długość odcinka dolnego = 2 000 000 mm: dopuszczalne są wartości od 0.1 do "
                        "1 000 000 mm.")},
        CheckCase{
            "StiffestSegmentPasses", {{"3000", "3000"}, {"400000000", "1000000000"}, {"-100", "-100"}}, {}},
        CheckCase{"SecondMomentOfNoColumn",
                  {{"3000", "3000"}, {"500000000", "2000000000"}, {"-100", "-100"}},
                  uwaga("Moment bezwładności odcinka dolnego = 2 000 000 000 cm4: dopuszczalne są wartości "
                        "większe od 0 do 1 000 000 000 cm4.")},
        CheckCase{"LowerLengthZero",
                  {{"3000", "0"}, {"500", "1000"}, {"-100", "-100"}},
                  uwaga("Długość odcinka dolnego musi być większa od zera!")},
        CheckCase{"UpperLengthZeroWithDecimals",
                  {{"0.000", "3000"}, {"500", "1000"}, {"-100", "-100"}},
                  uwaga("Długość odcinka górnego musi być większa od zera!")},
        CheckCase{"UpperLengthNegative",
                  {{"-3000", "3000"}, {"500", "1000"}, {"-100", "-100"}},
                  uwaga("Długość odcinka górnego musi być większa od zera!")},
        CheckCase{"UpperJZero",
                  {{"3000", "3000"}, {"0", "1000"}, {"-100", "-100"}},
                  uwaga("Moment bezwładności odcinka górnego musi być większy od zera!")},
        CheckCase{"LowerJZero",
                  {{"3000", "3000"}, {"0", "0"}, {"-100", "-100"}},
                  uwaga("Moment bezwładności odcinka górnego musi być większy od zera!")},
        CheckCase{"LowerJNegative",
                  {{"3000", "3000"}, {"500", "-1000"}, {"-100", "-100"}},
                  uwaga("Moment bezwładności odcinka dolnego musi być większy od zera!")},
        // The lengths are checked before the second moments are read.
        CheckCase{"LengthsFirst",
                  {{"6001", "3000"}, {"abc", "1000"}, {"-100", "-100"}},
                  uwaga("Odcinek górny może być co najwyżej\r2 razy dłuższy od dolnego!")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Slup2odc, CommaLocaleAndGroupBlanksAreRead) {
    const Slup2odcBoxes boxes{{"4 500,7", "3 000"}, {"500,5", "1 000"}, {"-100,5", "-200,25"}};
    const auto s = read_segments(boxes, support::Locale::comma(), kBladLiczby);
    ASSERT_TRUE(s.ok()) << s.failure().text;
    EXPECT_NEAR(s->l_mm[0], 4500.7, 1e-3);
    EXPECT_EQ(s->l_mm[1], 3000);
    EXPECT_NEAR(s->J_cm4[0], 500.5, 1e-4);
    EXPECT_NEAR(s->N_kN[1], -200.25, 1e-4);
}

TEST(Slup2odc, MissingTableIsNamedAfterTheChecks) {
    const support::TempFolder empty;
    const auto r =
        oblicz_mi(acceptance_boxes(), *scheme_case(8), empty.path(), support::Locale::point(), kBladLiczby);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure(), uwaga("Nie można otworzyć pliku Tablmi121_2.txt."));
    // A box that fails its check is answered before the table is looked for.
    Slup2odcBoxes bad = acceptance_boxes();
    bad.Text3[0] = "0";
    const auto first = oblicz_mi(bad, *scheme_case(8), empty.path(), support::Locale::point(), kBladLiczby);
    ASSERT_FALSE(first.ok());
    EXPECT_EQ(first.failure().text, "Oba odcinki słupa muszą być ściskane!");
}

TEST(Slup2odc, SchemesOutsideTheColumnHaveNoCase) {
    EXPECT_FALSE(scheme_case(0).has_value());
    EXPECT_FALSE(scheme_case(5).has_value());
    EXPECT_FALSE(scheme_case(10).has_value());
}

// A frame record on both axes, so that clearing one axis shows.
core::QV11 framed_state() {
    core::QV11 qv;
    qv.Rodzaj_ramy = {1, 2};
    qv.Schemat_ramy = {1, 2};
    qv.Stezenia_k1 = {2, 2};
    qv.Stezenia_k2 = {1, 1};
    qv.Stezenie_dl.fill(4000);
    qv.Stezenie_J.fill(3000);
    qv.Stezenie_podparcie.fill(2);
    qv.Mi = {0.7f, 0.7f, 1.0f};
    qv.Dane_sl_2odc = {-50, 800, 900, 2000, 2500};
    return qv;
}

TEST(Slup2odc, StoringClearsTheFrameRecordOfItsAxisOnly) {
    core::QV11 qv = framed_state();
    qv.Os_ramy = 1;
    Slup2odcBoxes boxes = acceptance_boxes();
    boxes.Text1[0] = "2 999,6";  // the upper (other) segment's length, remembered as typed
    const auto r = oblicz_mi(boxes, *scheme_case(9), kProgram, support::Locale::comma(), kBladLiczby);
    ASSERT_TRUE(r.ok()) << r.failure().text;
    store_result(qv, *r);

    EXPECT_EQ(qv.Rodzaj_ramy, (std::array<core::Integer, 2>{1, 0}));
    EXPECT_EQ(qv.Schemat_ramy, (std::array<core::Integer, 2>{1, 0}));
    EXPECT_EQ(qv.Stezenia_k1, (std::array<core::Integer, 2>{2, 0}));
    EXPECT_EQ(qv.Stezenia_k2, (std::array<core::Integer, 2>{1, 0}));
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(qv.Stezenie_dl[2 * slot], 4000) << slot;  // axis x kept
        EXPECT_EQ(qv.Stezenie_dl[1 + 2 * slot], 0) << slot;
        EXPECT_EQ(qv.Stezenie_J[1 + 2 * slot], 0) << slot;
        EXPECT_EQ(qv.Stezenie_podparcie[1 + 2 * slot], 0) << slot;
    }
    // 2999.6 / 3000 and r = 0.5: about the acceptance value 2.054 of the top-held lower segment.
    EXPECT_NEAR(qv.Mi[1], 2.054, 1e-3);
    EXPECT_FLOAT_EQ(qv.Mi[0], 0.7f);
    EXPECT_EQ(r->Odcinek_slupa, 19);
    EXPECT_FLOAT_EQ(qv.Dane_sl_2odc[0], -200.0f);  // the lower force box
    EXPECT_FLOAT_EQ(qv.Dane_sl_2odc[4], 2999.6f);  // the other length, axis y
    EXPECT_FLOAT_EQ(qv.Dane_sl_2odc[3], 2000.0f);  // axis x kept
}

TEST(Slup2odc, OpeningForTheUpperSegmentProposesALongerStifferLowerOne) {
    core::QV11 qv;
    qv.Os_ramy = 0;
    qv.Dl_wybocz[0] = 3000;
    qv.Jx_przekroju = 2000;
    qv.Sily[0] = -100;
    const Slup2odcView v = open_slup2odc(qv, *scheme_case(6), support::Locale::point());
    EXPECT_EQ(v.caption, "Słup dwuodcinkowy - Smukłość odcinka GÓRNEGO");
    EXPECT_EQ(v.Label5, (std::array<std::string, 2>{"ODCINEK GÓRNY", "Odcinek dolny:"}));
    EXPECT_EQ(v.member, 0);
    // Remembered values of 0: lower length, J and compressive force 1.5 times the member's.
    EXPECT_EQ(v.boxes.Text1, (std::array<std::string, 2>{"3 000", "4 500"}));
    EXPECT_EQ(v.boxes.Text2, (std::array<std::string, 2>{"2 000", "3 000"}));
    EXPECT_EQ(v.boxes.Text3, (std::array<std::string, 2>{"-100.0", "-150.0"}));
    EXPECT_EQ(qv.Dane_sl_2odc, (std::array<core::Single, 5>{-150, 3000, 0, 4500, 0}));
}

TEST(Slup2odc, OpeningForTheLowerSegmentProposesAShorterLighterUpperOne) {
    core::QV11 qv;
    qv.Os_ramy = 1;
    qv.Dl_wybocz[1] = 4500.5f;
    qv.Jy_przekroju = 1200;
    qv.Sily[0] = -250;
    qv.Dane_sl_2odc = {-300, 0, 2000, 0, 6000};
    const Slup2odcView v = open_slup2odc(qv, *scheme_case(9), support::Locale::comma());
    EXPECT_EQ(v.caption, "Słup dwuodcinkowy - Smukłość odcinka DOLNEGO");
    EXPECT_EQ(v.Label5, (std::array<std::string, 2>{"Odcinek górny:", "ODCINEK DOLNY"}));
    EXPECT_EQ(v.member, 1);
    // 6000 > 4500.5: 4500.5 / 1.5 = 3000.333; 2000 > 1200: 800; |−300| above |−250|: −250 / 1.5
    // = −166.667. Each proposed anew as computed, to the three decimals its box shows, and kept so.
    EXPECT_EQ(v.boxes.Text1, (std::array<std::string, 2>{"3 000,333", "4500,5"}));
    EXPECT_EQ(v.boxes.Text2, (std::array<std::string, 2>{"800", "1 200"}));
    EXPECT_EQ(v.boxes.Text3, (std::array<std::string, 2>{"-166,667", "-250,0"}));
    EXPECT_EQ(qv.Dane_sl_2odc[0], -166.667f);
    EXPECT_FLOAT_EQ(qv.Dane_sl_2odc[2], 800.0f);
    EXPECT_EQ(qv.Dane_sl_2odc[4], 3000.333f);
}

TEST(Slup2odc, OpeningKeepsProposalsThatAlreadyFit) {
    core::QV11 qv;
    qv.Os_ramy = 1;
    qv.Dl_wybocz[1] = 3000;
    qv.Jy_przekroju = 2000;
    qv.Sily[0] = -100;
    qv.Dane_sl_2odc = {-150, 0, 5000, 0, 7000};
    const Slup2odcView v = open_slup2odc(qv, *scheme_case(7), support::Locale::point());
    // Axis y shows the lower length with "### ##0"; |−100| < |−150| keeps the force.
    EXPECT_EQ(v.boxes.Text1, (std::array<std::string, 2>{"3 000", "7 000"}));
    EXPECT_EQ(v.boxes.Text2, (std::array<std::string, 2>{"2 000", "5 000"}));
    EXPECT_EQ(v.boxes.Text3, (std::array<std::string, 2>{"-100.0", "-150.0"}));
}

TEST(Slup2odc, OpeningReplacesARememberedForceThatIsNoCompression) {
    core::QV11 qv;
    qv.Dl_wybocz[0] = 3000;
    qv.Jx_przekroju = 2000;
    qv.Sily[0] = -300;
    // The lower member: a remembered tension of 500 becomes −300 / 1.5 = −200 for the upper one.
    qv.Dane_sl_2odc = {500, 0, 0, 0, 0};
    EXPECT_EQ(open_slup2odc(qv, *scheme_case(8), support::Locale::point()).boxes.Text3,
              (std::array<std::string, 2>{"-200.0", "-300.0"}));
    // The upper member: a remembered tension becomes −1.5·300 = −450 for the lower one.
    qv.Dane_sl_2odc[0] = 500;
    EXPECT_EQ(open_slup2odc(qv, *scheme_case(6), support::Locale::point()).boxes.Text3,
              (std::array<std::string, 2>{"-300.0", "-450.0"}));
}

}  // namespace
}  // namespace dialogs
