// The exchange files written for the engines.
#include "app/core/exchange_files.h"

#include <gtest/gtest.h>

#include "app/core/tests/program_folder.h"

namespace {

using core::Slot;
using core_test::written_lines;

const support::Locale kComma = support::Locale::comma();
const support::Locale kPoint = support::Locale::point();

core::QV11 section(std::string code, std::initializer_list<double> slots) {
    core::QV11 qv;
    qv.Typ_przekroju = std::move(code);
    for (int i = 1; i <= 16; ++i) qv.Przekroj[i] = Slot::integer(0);
    int i = 1;
    for (double v : slots) qv.Przekroj[i++] = Slot::real(static_cast<float>(v));
    qv.Sztywnosc_wielog = 2;
    qv.Sztywnosc_krzyz = 1;
    return qv;
}

std::vector<std::string> web(const core::QV11& qv, const support::Locale& locale = kComma) {
    return written_lines([&](std::ostream& out) { core::zapisz_web(out, qv, locale); });
}

TEST(SectionParameters, RolledSectionWritesFourLabelledWholeNumbers) {
    core::QV11 qv = section("dipe", {1, 1, 3, 123});
    const auto lines = web(qv);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "1    WSKw1");
    EXPECT_EQ(lines[1], "1    WSKw2");
    EXPECT_EQ(lines[2], "3    WSKw3");
    EXPECT_EQ(lines[3], "123    WSKw4");
    EXPECT_EQ(lines[4], "0,");    // slot 5, mask "#####0.##"
    EXPECT_EQ(lines[10], "0");    // slot 11, mask "#0"
    EXPECT_EQ(lines[11], "0,0");  // slot 12, mask "###0.0"
    EXPECT_EQ(lines[14], " 2 ");  // stiffness options as printed integers
    EXPECT_EQ(lines[15], " 1 ");

    qv.Przekroj[3] = Slot::integer(0);
    EXPECT_EQ(web(qv)[2], "     WSKw3");  // a slot of 0: five blanks and the label
}

TEST(SectionParameters, LeadingLinesByKindOfSection) {
    struct Case {
        const char* name;
        core::QV11 qv;
        std::vector<std::string> first;  // leading lines expected
    };
    const Case cases[] = {
        // Welded I-section: two labelled lines, then slots 3 and 4 with two decimals.
        {"welded_I",
         section("dtss", {2, 21, 0.8, 20}),
         {"2    WSKw1", "21    WSKw2", ",80    WSKw(3)", "20,00    WSKw(4)"}},
        // Box of two channels: four labelled lines, slot 5 on with decimals.
        {"built_of_channels",
         section("sksc", {2, 8, 1, 12, 12}),
         {"2    WSKw1", "8    WSKw2", "1    WSKw3", "12    WSKw4", "12,"}},
        // Members of angles: the kind 3.4 written as its whole part.
        {"angles",
         section("w2k1", {3.4, 13, 45, 0, 0, 0, 0, 0, 120}),
         {"3    WSKw1", "13    WSKw2", "45    WSKw3", "     WSKw4", "     WSKw5", "0,"}},
        // Three tubes: three labelled lines, then D and t with their decimals.
        {"three_tubes",
         section("wrur", {3, 11, 23, 16.83, 0.8}),
         {"3    WSKw1", "11    WSKw2", "23    WSKw3", "16,83", "0,8"}},
        // Welded I branches: slot 5 is the branch height h = 305 mm, read by the engine as a real.
        {"welded_I_branches",
         section("w2ds", {3, 3, 0, 21, 30.5, 20, 1.2, 0.8}),
         {"3    WSKw1", "3    WSKw2", "     WSKw3", "21    WSKw4", "30,5", "20,", "1,2", "0,8"}},
    };
    for (const Case& c : cases) {
        const auto lines = web(c.qv);
        ASSERT_EQ(lines.size(), 16u) << c.name;
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(lines[i], c.first[i]) << c.name << " line " << i + 1;
    }
}

TEST(SectionParameters, CrossOfTwoTeesAddsSlots15And16) {
    core::QV11 qv = section("krt2", {2, 11, 30, 20, 1.2, 0.8, 15, 10, 0.8, 1.2, 0, 0, 0, 0, 0.85, 1.25});
    const auto lines = web(qv, kPoint);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[16], "0.85");
    EXPECT_EQ(lines[17], "1.25");
}

TEST(InternalForces, TenLinesAndThePointForceOnlyWithTheWebLoaded) {
    core::QV11 qv;
    qv.Sily = {-120.5f, 35.25f, -4, 2, 60, 80, 1, 150, 2, 12.5f, 0, 0};
    const auto siw = [&] {
        return written_lines([&](std::ostream& out) { core::zapisz_siw(out, qv, kComma); });
    };
    auto lines = siw();
    ASSERT_EQ(lines.size(), 10u);
    // Line 9: the side dialog's 2 (compressed side) as it is.
    EXPECT_EQ(lines, (std::vector<std::string>{"-120,5", "35,25", "60,0", "-4,0", "2,0", "0,0", "1", "150,0",
                                               "2", "12,5"}));
    qv.Sila_na_srodnik = core::kTak;
    EXPECT_EQ(siw()[5], "80,0");
}

TEST(InternalForces, PointForceSideInTheSideDialogsCode) {
    // Side dialog GN0: 1 tensioned, 2 compressed, 0 never asked; line 9 carries the same code.
    const struct {
        float dialog;
        const char* line9;
    } cases[] = {{2, "2"}, {1, "1"}, {0, "0"}};
    for (const auto& c : cases) {
        core::QV11 qv;
        qv.Sily[8] = c.dialog;
        const auto lines = written_lines([&](std::ostream& out) { core::zapisz_siw(out, qv, kPoint); });
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[8], c.line9) << "dialog side " << c.dialog;
        EXPECT_EQ(qv.Sily[8], c.dialog);  // the shared state keeps the dialog's code for the report
    }
}

TEST(WallStability, FirstLineOfTheStabilityFile) {
    EXPECT_EQ(core::stan_scianek(0, 0), "1");
    EXPECT_EQ(core::stan_scianek(2, 1), "1");
    EXPECT_EQ(core::stan_scianek(2, 0), "2");
    EXPECT_EQ(core::stan_scianek(0, 2), "2");
}

TEST(NetSection, FifteenLinesOfTheHoleTable) {
    core::QV11 qv;
    qv.Oslabienie[1][0] = 1;
    qv.Oslabienie[2] = {44, 0, 0, 1, 9};  // wall 1: holes of 2 × 22 mm, filled
    const auto lines = written_lines([&](std::ostream& out) { core::zapisz_pos(out, qv, kComma); });
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "1   44   0   0");
    EXPECT_EQ(lines[14], "0   0   0   0");
}

TEST(EndMoments, MomentSignFollowsTheAppliedMoment) {
    core::QV11 qv;
    qv.Sily[1] = -30;  // Mx
    qv.Sily[2] = 0;    // My
    qv.Interakcja_rodzaj = {1, 2};
    qv.Interakcja_M2[0] = {12, 5.5f};
    qv.Interakcja_M2[1] = {3, 0};
    const auto lines = written_lines([&](std::ostream& out) { core::zapisz_int(out, qv, kComma); });
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "-12,0", "5,5", "2", "-3,0", "0,0"}));
    qv.Sily[1] = 30;
    EXPECT_EQ(written_lines([&](std::ostream& out) { core::zapisz_int(out, qv, kComma); })[1], "12,0");
}

// Case 3 given by its end moment: line 3 carries the equivalent moment Zelmor takes from it,
// whatever the sign of the applied moment; given by the middle moment, that moment as typed.
TEST(EndMoments, Case3ByTheEndMomentWritesItsEquivalentMoment) {
    core::QV11 qv;
    qv.Sily[1] = -40;  // Mx
    qv.Sily[2] = 50;   // My
    qv.Interakcja_rodzaj = {3, 3};
    qv.Moment_srodkowy = {core::kNie, core::kTak};
    qv.Interakcja_M2[0] = {20, 0};   // ratio 20 / -40 = -0.5: beta 0.55 - 0.225, raised to 0.4: 16 kNm
    qv.Interakcja_M2[1] = {0, -35};  // the middle moment typed
    const auto lines = written_lines([&](std::ostream& out) { core::zapisz_int(out, qv, kComma); });
    EXPECT_EQ(lines, (std::vector<std::string>{"3", "-20,0", "16,0", "3", "0,0", "-35,0"}));
}

TEST(LateralTorsionalBuckling, MissingLengthTakesTheOther) {
    core_test::ProgramFolder pf;
    pf.qv.Dane_zwichrzenia[6] = 2500;
    pf.qv.Dane_zwichrzenia[2] = 2;
    pf.qv.Dane_zwichrzenia[11] = 1.5f;
    pf.ctx.locale = kPoint;
    ASSERT_FALSE(core::Zapisz_bel(pf.qv, pf.ctx));
    const auto lines = pf.lines("qvsys.bel");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "2500.0");
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[4], ".0");  // M2 of 0, mask "#######.0#####"
    EXPECT_EQ(lines[5], "2500.0");
    EXPECT_EQ(lines[10], "1.5   1.5");
    EXPECT_EQ(pf.qv.Dane_zwichrzenia[1], 2500.0f);
}

TEST(BucklingData, TwentyNineLinesWithTheBucklingLengthTwice) {
    core_test::ProgramFolder pf;
    core::QV11& qv = pf.qv;
    qv.Rodzaj_ramy = {1, 0};
    qv.Schemat_ramy = {4, 0};
    qv.Stezenia_k1 = {1, 0};
    qv.Stezenie_dl[0] = 6000;
    qv.Stezenie_J[0] = 8356;
    qv.Stezenie_podparcie[0] = 2;
    qv.Mi = {1.25f, 1, 0.7f};
    qv.Dl_wybocz = {7500, 3000, 2100};
    qv.Dl_wybocz_slu = {1, 1};
    pf.ctx.locale = kComma;
    ASSERT_FALSE(core::Zapisz_slu(qv, pf.ctx));
    const auto lines = pf.lines("qvsys.slu");
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "1");  // scheme 4 modulo 3
    // "#" places write no blanks: the blanks of a line are those the masks hold.
    EXPECT_EQ(lines[3], "6000,  8356,  2");
    EXPECT_EQ(lines[4], "0,  0,  0");
    EXPECT_EQ(lines[8], "1,25  7500, 7500,");
    EXPECT_EQ(lines[17], "1,00  3000, 3000,");
    EXPECT_EQ(lines[18], "0,70  2100,");
    EXPECT_EQ(lines[19], "123456789");
    EXPECT_EQ(lines[20], "123456789");
    EXPECT_EQ(lines[21], "0");
    EXPECT_EQ(lines[22], "  0,  0,");
}

TEST(BucklingData, BraceSlotsAndFrameEndsOfBothAxes) {
    // Brace slot s of axis a is entry a + 2·s: x uses entries 0, 2, 4, 6 (lines 4, 5, 7, 8), y
    // entries 1, 3, 5, 7 (lines 13, 14, 16, 17). Frame ends: lines 22 to 25 x, 26 to 29 y.
    core::QV11 qv;
    for (std::size_t e = 0; e < 8; ++e) {
        qv.Stezenie_dl[e] = static_cast<float>(1000 * (e + 1));
        qv.Stezenie_podparcie[e] = e % 2 == 0 ? 1 : 2;
    }
    qv.Stezenie_J[7] = 2500.4f;
    qv.Rama_konce[1][0] = {3, {12.4f, 7}};
    qv.Rama_konce[1][1].kod = 5;
    const auto lines = written_lines([&](std::ostream& out) { core::zapisz_slu(out, qv, kComma); });
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[3], "1000,  0,  1");
    EXPECT_EQ(lines[4], "3000,  0,  1");
    EXPECT_EQ(lines[6], "5000,  0,  1");
    EXPECT_EQ(lines[7], "7000,  0,  1");
    EXPECT_EQ(lines[12], "2000,  0,  2");
    EXPECT_EQ(lines[13], "4000,  0,  2");
    EXPECT_EQ(lines[15], "6000,  0,  2");
    EXPECT_EQ(lines[16], "8000,  2500,4  2");  // the second moment as typed
    EXPECT_EQ(lines[25], "3");
    EXPECT_EQ(lines[26], "  12,  7,");
    EXPECT_EQ(lines[27], "5");
    EXPECT_EQ(lines[28], "  0,  0,");
}

TEST(RibSpacing, ThreeLines) {
    core::QV11 qv;
    qv.Sily[10] = 1200;
    const auto lines = written_lines([&](std::ostream& out) { core::zapisz_zeb(out, qv, kComma); });
    EXPECT_EQ(lines, (std::vector<std::string>{"ROZSTAW ZEBER POPRZECZNYCH W mm", "1200,", "0,"}));
}

TEST(ExchangeFiles, WrittenUnderTheirNamesWithCrLf) {
    core_test::ProgramFolder pf;
    pf.qv = section("dipe", {1, 1, 3, 123});
    ASSERT_FALSE(core::Zapisz_web(pf.qv, pf.ctx));
    ASSERT_FALSE(core::Zapisz_stm(pf.qv, pf.ctx));
    EXPECT_EQ(pf.bytes("qvsys.web").substr(0, 12), "1    WSKw1\r\n");
    EXPECT_EQ(pf.bytes("qvsys.STM"), "1\r\n");
}

}  // namespace
