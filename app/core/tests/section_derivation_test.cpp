/*
 * Checks how a member's section parameters become a section type code and shape group, and what
 * Ustal_typ_przekroju does to the member alongside. derive_type is tested alone on parameters
 * built by member(). Ustal_typ_przekroju takes a Context and is tested for three things: the
 * mm-to-cm rescale of a slot range chosen by the code, the bracing values it moves into
 * Stezenia_galezi_ost, and the unmatched case. In that case it returns false, clears the code and
 * posts one message, which the ScriptedServices record so a test can count them.
 */
#include "app/core/section_derivation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/core/context.h"
#include "ui/scripted_services.h"

namespace {

using core::Slot;

// Poczatki_rodzin of the combined files used below: 17 normal channels before the ASTM/JIS ones,
// 30 PN angles, 13 ASTM angles after them (start of kroB at 43).
constexpr int kP9 = 17, kP10 = 30, kP11 = 43;

// Only slots 1 to 4 and the three family starts are set, and every derive case relies on these
// starts: record kP9 still gives cnor, while kP9 + 1 lies past the normal channels and gives cAST.
core::QV11 member(double kind, double s2, double s3 = 0, double s4 = 0) {
    core::QV11 qv;
    qv.Przekroj[1] = Slot::real(kind);
    qv.Przekroj[2] = Slot::real(s2);
    qv.Przekroj[3] = Slot::real(s3);
    qv.Przekroj[4] = Slot::real(s4);
    qv.Poczatki_rodzin[9] = kP9;
    qv.Poczatki_rodzin[10] = kP10;
    qv.Poczatki_rodzin[11] = kP11;
    return qv;
}

struct CodeCase {
    const char* name;
    double kind, s2, s3, s4;
    const char* code;  // "" none
    int group;         // 0 none
};
// Makes gtest print the row's name instead of the struct's raw bytes when a case fails.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class UstalTyp : public ::testing::TestWithParam<CodeCase> {};

TEST_P(UstalTyp, CodeAndGroupFromNumbers) {
    const CodeCase& c = GetParam();
    const core::WynikTypu w = core::derive_type(member(c.kind, c.s2, c.s3, c.s4));
    EXPECT_EQ(w.kod, c.code);
    // value_or(0) lets group 0 in a row stand for no group, so such a row fails if derive_type
    // returns any group.
    EXPECT_EQ(w.grupa.value_or(0), c.group);
}

// The last argument names each test after its row, so row names must stay unique and be valid
// gtest names. Boundary rows pair a family start with the record after it: 43 still gives kroA, 44
// gives kroB.
INSTANTIATE_TEST_SUITE_P(
    Members, UstalTyp,
    ::testing::Values(
        CodeCase{"HEBIsFamily4", 1, 1, 4, 3, "dheb", 7}, CodeCase{"HEAIsFamily5", 1, 1, 5, 3, "dhea", 7},
        // DHin.WAL record limits: 12 HE, 12 HEC, 25 W, 10 BS-UB, 28 JIS, 7 BS-UC, 26 IPE AA,
        // 29 HP, then HD (41 rows, 190 in all).
        CodeCase{"Record12", 1, 1, 9, 12, "dhin", 7}, CodeCase{"Record13", 1, 1, 9, 13, "dhec", 7},
        CodeCase{"Record24", 1, 1, 9, 24, "dhec", 7}, CodeCase{"Record25", 1, 1, 9, 25, "dwuw", 7},
        CodeCase{"Record50", 1, 1, 9, 50, "dwbs", 7}, CodeCase{"Record60", 1, 1, 9, 60, "djis", 7},
        CodeCase{"Record87", 1, 1, 9, 87, "djis", 7}, CodeCase{"Record88", 1, 1, 9, 88, "dbs2", 7},
        CodeCase{"Record95", 1, 1, 9, 95, "dipa", 7}, CodeCase{"Record121", 1, 1, 9, 121, "dthp", 7},
        CodeCase{"Record149", 1, 1, 9, 149, "dthp", 7}, CodeCase{"Record150", 1, 1, 9, 150, "dthd", 7},
        CodeCase{"ChannelAtFamilyStart", 1, 2, 1, kP9, "cnor", 3},
        CodeCase{"ChannelAfterStart", 1, 2, 1, kP9 + 1, "cAST", 3},
        CodeCase{"ParallelChannel", 1, 2, 4, 2, "crow", 3}, CodeCase{"AngleAtPN", 1, 4, 1, kP10, "krow", 2},
        CodeCase{"AngleAfterPN", 1, 4, 1, kP10 + 1, "kroA", 2},
        CodeCase{"AngleAtKroBStart", 1, 4, 1, kP11, "kroA", 2},
        CodeCase{"AngleAfterKroBStart", 1, 4, 1, kP11 + 1, "kroB", 2},
        CodeCase{"UnequalAngle", 1, 4, 2, 5, "knro", 2}, CodeCase{"HighTee", 1, 3, 6, 1, "twys", 1},
        // A known family with an unknown family number sets its group all the same.
        CodeCase{"TeeFamily5", 1, 3, 5, 1, "", 1}, CodeCase{"UnknownShape", 1, 5, 1, 1, "", 0},
        CodeCase{"Welded4", 2, 4, 30, 0, "", 0}, CodeCase{"Welded6", 2, 6, 30, 0, "", 0},
        CodeCase{"PlateCross", 2, 24, 30, 0, "krz1", 3}, CodeCase{"WeldedTee", 2, 26, 30, 0, "teos", 1},
        CodeCase{"Cross11", 2, 11, 30, 0, "krt2", 3}, CodeCase{"Cross12", 2, 12, 30, 0, "krz2", 3},
        CodeCase{"WeldedI21", 2, 21, 30, 0, "dtss", 7}, CodeCase{"WeldedChannel36", 2, 36, 30, 0, "cspw", 3},
        CodeCase{"ThreeWeldedI", 3, 1, 0.1, 0, "w3ds", 4}, CodeCase{"ThreeRolledI", 3, 1, 1, 0, "w3dt", 4},
        CodeCase{"TwoRolledILacing", 3, 4, 1, 0, "w2dt", 4}, CodeCase{"TwoChannels", 3, 6, 0, 0, "w2c1", 5},
        CodeCase{"ThreeTubes", 3, 11, 0, 0, "wrur", 6}, CodeCase{"FourTubes", 3, 26, 0, 0, "w4ru", 6},
        CodeCase{"SquareTubes", 3, 28, 0, 0, "w4kw", 6}, CodeCase{"Kind3Arrangement9", 3, 9, 0, 0, "", 0},
        CodeCase{"AngleKindArrangement27", 3.4, 27, 0, 0, "w4ru", 6},
        CodeCase{"FourAngles", 3.4, 9, 0, 0, "w4k1", 6},
        CodeCase{"TwoAnglesBattens", 3.4, 12, 0, 0, "w2k7", 2},
        CodeCase{"TwoAngles1", 3.4, 14, 0, 0, "w2k1", 2}, CodeCase{"TwoAngles6", 3.4, 24, 0, 0, "w2k6", 2},
        CodeCase{"AngleKind11", 3.4, 11, 0, 0, "", 0}, CodeCase{"KindZero", 0, 1, 4, 3, "", 0},
        CodeCase{"KindTwoAndAHalf", 2.5, 21, 0, 0, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// services_ must be declared before ctx_, because ctx_ is built from it and members are
// initialised in declaration order.
class Przekazany : public ::testing::Test {
protected:
    ui::ScriptedServices services_;
    core::Context ctx_{".", services_};
};

TEST_F(Przekazany, WeldedDimensionsComeToCentimetres) {
    core::QV11 qv = member(2, 1, 300, 200);
    qv.Przekroj[5] = Slot::real(12);
    qv.Przekroj[6] = Slot::real(8);
    qv.Przekroj[7] = Slot::real(55);
    ASSERT_TRUE(core::Ustal_typ_przekroju(qv, ctx_));
    EXPECT_EQ(qv.Typ_przekroju, "dtss");
    EXPECT_EQ(qv.Grupa_przekroju, 7);
    const double expected[] = {30, 20, 1.2, 0.8};  // mm / 10
    for (int i = 3; i <= 6; ++i) EXPECT_NEAR(qv.Przekroj[i].value(), expected[i - 3], 1e-6) << i;
    EXPECT_EQ(qv.Przekroj[7].value(), 55);  // not a dimension of dtss
    EXPECT_TRUE(services_.messages.empty());
}

// Each row gives the slot range rescaled for its code, and first 0 with last -1 is an empty range.
// Slots 4 to 10 start at 100 * i, so a scaled slot reads 10 * i: for cspw (3 to 6) slot 5 goes
// from 500 to 50 while slot 7 stays 700.
TEST_F(Przekazany, RescaleRangesByCode) {
    struct Case {
        double kind, s2;
        const char* code;
        int first, last;
    };
    const Case cases[] = {{2, 36, "cspw", 3, 6},    {2, 31, "krt2", 3, 8},  {2, 3, "rura", 3, 4},
                          {2, 27, "skrz", 3, 7},    {2, 13, "skcw", 5, 7},  {3, 2, "w3ds", 5, 8},
                          {3, 11, "wrur", 4, 5},    {3, 25, "w4ru", 4, 5},  {3, 27, "w4kw", 4, 7},
                          {3.4, 25, "w4ru", 0, -1}, {2, 28, "sksc", 0, -1}, {1, 1, "dheb", 0, -1}};
    for (const Case& c : cases) {
        // Slot 3 is 4 for a rolled member, which names family 4 (dheb), and 0.1 otherwise. Slot 3
        // is outside the checked loop, so a range starting at 3 is only checked from slot 4.
        core::QV11 qv = member(c.kind, c.s2, c.kind == 1 ? 4 : 0.1, 0);
        for (int i = 4; i <= 10; ++i) qv.Przekroj[i] = Slot::real(100 * i);
        ASSERT_TRUE(core::Ustal_typ_przekroju(qv, ctx_));
        ASSERT_EQ(qv.Typ_przekroju, c.code);
        for (int i = 4; i <= 10; ++i) {
            const bool scaled = i >= c.first && i <= c.last;
            EXPECT_NEAR(qv.Przekroj[i].value(), scaled ? 10.0 * i : 100.0 * i, 1e-4)
                << c.code << " slot " << i;
        }
    }
}

// Slots 11 to 14 as handed over, then the values expected in slots 11 and 13 and in the five
// fields of Stezenia_galezi_ost.
struct BracingCase {
    const char* name;
    double kind, s2;
    const char* code;
    double s11, s12, s13, s14;
    // expected
    double new_s11, new_s13;
    float m1, m2, m3, m4;
    int m5;
};
void PrintTo(const BracingCase& c, std::ostream* os) { *os << c.name; }

class Stezenia : public ::testing::TestWithParam<BracingCase> {};

TEST_P(Stezenia, BracingDefaultsFromTheRecord) {
    const BracingCase& c = GetParam();
    ui::ScriptedServices services;
    core::Context ctx{".", services};
    // With slot 3 = 1 the branches are rolled, so kind 3 with number 3 or 4 derives w2dt, as in
    // the derive table.
    core::QV11 qv = member(c.kind, c.s2, 1, 0);
    qv.Przekroj[11] = Slot::real(c.s11);
    qv.Przekroj[12] = Slot::real(c.s12);
    qv.Przekroj[13] = Slot::real(c.s13);
    qv.Przekroj[14] = Slot::real(c.s14);
    ASSERT_TRUE(core::Ustal_typ_przekroju(qv, ctx));
    ASSERT_EQ(qv.Typ_przekroju, c.code);
    EXPECT_NEAR(qv.Przekroj[11].value(), c.new_s11, 1e-6);
    EXPECT_NEAR(qv.Przekroj[13].value(), c.new_s13, 1e-6);
    EXPECT_FLOAT_EQ(qv.Stezenia_galezi_ost.m1, c.m1);
    EXPECT_FLOAT_EQ(qv.Stezenia_galezi_ost.m2, c.m2);
    EXPECT_FLOAT_EQ(qv.Stezenia_galezi_ost.m3, c.m3);
    EXPECT_FLOAT_EQ(qv.Stezenia_galezi_ost.m4, c.m4);
    EXPECT_EQ(qv.Stezenia_galezi_ost.m5, c.m5);
}

// Lacing rows keep their spacing in slot 13 and put it in m3, unless slot 14 is set. In the
// channels row, 9.5 from slot 14 goes to m3, slot 13 keeps 7 and m2 stays 0. The four-angle row
// keeps 5 in slot 11, puts slot 14's 8.25 in m4 and leaves m5 at 0. m5 is whole: the tube row ends
// with 2.5 in slot 11 but 2 in m5.
INSTANTIATE_TEST_SUITE_P(
    Members, Stezenia,
    ::testing::Values(
        // Battens: l1 = 45.7 and the axial spacing 12.5 of slot 13 as handed over (GW0 proposes
        // them again), slot 13 then cleared, the bracing code lowered by one.
        BracingCase{"TwoRolledIBattens", 3, 3, "w2dt", 5, 45.7, 12.5, 0, 4, 0, 45.7f, 12.5f, 0, 0, 4},
        BracingCase{"TwoRolledILacing", 3, 4, "w2dt", 5, 45.7, 12.5, 0, 4, 12.5, 45.7f, 0, 12.5f, 0, 4},
        BracingCase{"TwoAnglesKind5Battens", 3.4, 21, "w2k5", 5, 45.7, 12.5, 0, 4, 0, 45.7f, 12.5f, 0, 0, 4},
        BracingCase{"ChannelsLacingFromSlot14", 3, 6, "w2c1", 3, 30.2, 7, 9.5, 2, 7, 30.2f, 0, 9.5f, 0, 2},
        BracingCase{"ThreeTubes", 3, 11, "wrur", 3.5, 20.9, 6.25, 0, 2.5, 6.25, 20.9f, 0, 6.25f, 0, 2},
        BracingCase{"TwoAnglesBattensOnly", 3.4, 12, "w2k7", 2, 10, 13.5, 0, 1, 0, 10, 13.5f, 0, 0, 1},
        BracingCase{"FourAnglesKeepCode", 3.4, 27, "w4ru", 5, 45.7, 12.5, 8.25, 5, 12.5, 45.7f, 0, 12.5f,
                    8.25f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Kind 2 with number 4 names no type. The call returns false and clears the code left by the
// previous member. It leaves dimensions and bracing slots as they were and posts exactly one
// message containing the member's name.
TEST_F(Przekazany, UnmatchedMemberLosesItsCodeAndKeepsItsBracingSlots) {
    core::QV11 qv = member(2, 4, 30, 20);
    qv.Nazwa_elementu = "Slup S-12";
    qv.Typ_przekroju = "w2dt";  // code of the member read before
    qv.Grupa_przekroju = 4;
    qv.Przekroj[11] = Slot::real(5);
    qv.Przekroj[13] = Slot::real(12.5);
    qv.Stezenia_galezi_ost.m1 = 33;

    EXPECT_FALSE(core::Ustal_typ_przekroju(qv, ctx_));
    EXPECT_EQ(qv.Typ_przekroju, "");
    EXPECT_EQ(qv.Przekroj[11].value(), 5);
    EXPECT_EQ(qv.Przekroj[13].value(), 12.5);
    EXPECT_EQ(qv.Przekroj[3].value(), 30);  // not rescaled
    EXPECT_EQ(qv.Stezenia_galezi_ost.m1, 33);
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_NE(services_.messages[0].text.find("Slup S-12"), std::string::npos);
}

// Kind 1 with number 3 is the tee shape, but family 5 is unknown to it. Derivation fails and
// clears the code, yet group 1 still replaces the 7 left over.
TEST_F(Przekazany, UnknownTeeFamilyStillSetsTheTeeGroup) {
    core::QV11 qv = member(1, 3, 5, 1);
    qv.Typ_przekroju = "dheb";
    qv.Grupa_przekroju = 7;
    EXPECT_FALSE(core::Ustal_typ_przekroju(qv, ctx_));
    EXPECT_EQ(qv.Typ_przekroju, "");
    EXPECT_EQ(qv.Grupa_przekroju, 1);
}

// Ties go to the even neighbour, below zero too (-2.5 gives -2); other values go to the nearest
// whole number.
TEST(ZaokraglijDoParzystej, HalvesGoToTheEvenNumber) {
    EXPECT_EQ(core::round_half_even(12.5), 12);
    EXPECT_EQ(core::round_half_even(13.5), 14);
    EXPECT_EQ(core::round_half_even(-2.5), -2);
    EXPECT_EQ(core::round_half_even(2.6), 3);
    EXPECT_EQ(core::round_half_even(2.4), 2);
}

}  // namespace
