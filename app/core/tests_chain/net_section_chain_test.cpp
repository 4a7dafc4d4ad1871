// A section weakened by holes (check kind 2): Ferrad and Tessin on the hole table, forces and
// steel that the application writes, with a decimal point and with a decimal comma.
#include <gtest/gtest.h>

#include <vector>

#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"
#include "exchange/net_section_file.h"

namespace chain_test {
namespace {

class NetSectionChain : public ::testing::TestWithParam<Separator> {};

// IPE 200 of St3S in tension, N = 400 kN, one open 22 mm hole in each of the four flange
// outstands (walls 1, 2, 4 and 5 of the rolled I; the hole dialog fills row wall + 1), none in
// the web (wall 3).
TEST_P(NetSectionChain, TensionMemberWithHolesInTheFlanges) {
    AppChain c(GetParam().locale);
    ipe200(c);
    sily(c, 400, 0, 0, 0, 0);
    c.okno.rodzaj = 2;
    c.dialogi.GW3({{.sciana = 1, .S_mm = 22},
                   {.sciana = 2, .S_mm = 22},
                   {.sciana = 4, .S_mm = 22},
                   {.sciana = 5, .S_mm = 22}});

    ASSERT_TRUE(ran_to_the_end(c, check_run(c), {"Ferrad", "Tessin"}));

    // Tessin keeps the application's 15 lines: the mode, then fill mark, S, L2, D2 per wall.
    const auto pos = c.lines("qvsys.pos");
    ASSERT_EQ(pos.size(), 16u);
    EXPECT_EQ(pos[0], "0");
    EXPECT_EQ(pos[1], "0   22   0   0");
    EXPECT_EQ(pos[3], "0   0   0   0");
    // Walls: outstands (100 - 5.6 - 2 * 12) / 2 = 35.2 mm by 8.5 mm, web 200 - 17 - 24 = 159 mm
    // by 5.6 mm; dA = (28.484 - 4 * 3.52 * 0.85 - 15.9 * 0.56) / 5 = 1.5224 cm2 per wall.
    // Outstand: Ag = 2.992 + 1.5224 = 4.5144, An = 0.85 (35.2 - 22) / 10 + 1.5224 = 2.6444,
    // Aef = 0.8 An Rm / Re = 0.8 * 2.6444 * 375 / 235 = 3.3758 cm2. Web: Aef = Ag = 10.4264 cm2.
    // Pure tension: 10 N / (sum Aef fd) = 4000 / (23.9297 * 215) = 0.7775 (0.77747). Written with
    // three decimals: within 0.0006 of it (half the file's last place and the hand value's rounding).
    const auto ratio = c.record(exchange::kNetSectionFile, exchange::read_net_section_file).ratio;
    ASSERT_TRUE(ratio);
    EXPECT_NEAR(ratio->value, 0.7775, 0.0006);
    EXPECT_NE(pos[15].find("wspolczynnik wyk. nosnosci przekr. oslab."), std::string::npos);
}

// The same IPE 200 under N = 413 kN with one open hole of 17.5 mm in each flange outstand: the hole
// table carries the decimals to Tessin, which computes with them (the table's whole numbers made the
// hole 18 mm). By hand, as above:
//   17.5 mm: An = 0.85 (35.2 - 17.5) / 10 + 1.5224 = 3.0269, Aef = 0.8 * 3.0269 * 375 / 235 =
//   3.8641 cm2; sum Aef = 4 * 3.8641 + 10.4264 = 25.8830; 4130 / (25.8830 * 215) = 0.7422;
//   18 mm: An = 2.9844, Aef = 3.8099, sum 25.6659, ratio 0.7484.
// Written with three decimals, the ratio lies within 0.0006 of the hand value (half the file's last
// place and the hand value's rounding), and 0.0062 from the 18 mm hole's.
TEST_P(NetSectionChain, HolesWithDecimalsReachTheEngineAsTyped) {
    AppChain c(GetParam().locale);
    ipe200(c);
    sily(c, 413, 0, 0, 0, 0);
    c.okno.rodzaj = 2;
    c.dialogi.GW3({{.sciana = 1, .S_mm = 17.5f},
                   {.sciana = 2, .S_mm = 17.5f},
                   {.sciana = 4, .S_mm = 17.5f},
                   {.sciana = 5, .S_mm = 17.5f}});

    ASSERT_TRUE(ran_to_the_end(c, check_run(c), {"Ferrad", "Tessin"}));
    const auto pos = c.lines("qvsys.pos");
    ASSERT_EQ(pos.size(), 16u);
    const std::string sep(1, GetParam().locale.decimal_separator());
    EXPECT_EQ(pos[1], "0   17" + sep + "5   0   0");
    EXPECT_EQ(pos[3], "0   0   0   0");  // the web, whole as before
    const auto ratio = c.record(exchange::kNetSectionFile, exchange::read_net_section_file).ratio;
    ASSERT_TRUE(ratio);
    EXPECT_NEAR(ratio->value, 0.7422, 0.0006);
}

// U 40x20x4 (CNOP.WAL record 1: h 40, bf 20, tw 4, tf 5.5 mm) in tension, N = 50 kN. Its web, wall
// 2, is 40 - 2 * 5.5 = 29 mm between the flanges: holes of 60 mm in all there leave nothing of it,
// and Tessin refuses them naming the web, with no ratio; holes of 13 mm are checked.
TEST_P(NetSectionChain, HolesWiderThanTheirWallAreRefused) {
    for (const int S : {60, 29, 13}) {
        SCOPED_TRACE(S);
        AppChain c(GetParam().locale);
        rolled(c, "cnop", 2, 2, 1, "U40x20x4");
        sily(c, 50, 0, 0, 0, 0);
        c.okno.rodzaj = 2;
        c.dialogi.GW3({{.sciana = 2, .S_mm = static_cast<float>(S)}});
        const RunResult run = check_run(c);
        const auto ratio = c.record(exchange::kNetSectionFile, exchange::read_net_section_file).ratio;
        if (S == 13) {
            ASSERT_TRUE(ran_to_the_end(c, run, {"Ferrad", "Tessin"}));
            EXPECT_TRUE(ratio);
            continue;
        }
        EXPECT_EQ(run.koniec, core::KoniecSprawdzenia::Przerwany);
        const std::string refusal =
            "31 OTWORY NIE ZOSTAWIAJA MATERIALU W SCIANCE 2 (SRODNIK): SUMA SREDNIC S=" + std::to_string(S) +
            " MM NIE MNIEJSZA OD 29.0 MM W TESSIN.EXE!";
        EXPECT_EQ(c.status(), refusal);
        // The user is shown the text after its number.
        ASSERT_FALSE(c.services.messages.empty());
        EXPECT_NE(c.services.messages.back().text.find(refusal.substr(3)), std::string::npos)
            << c.services.messages.back().text;
        EXPECT_FALSE(ratio);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, NetSectionChain, ::testing::ValuesIn(kSeparators),
                         [](const ::testing::TestParamInfo<Separator>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace chain_test
