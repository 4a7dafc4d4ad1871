// A section weakened by holes (check kind 2): Ferrad and Tessin on the hole table, forces and
// steel that the application writes, with a decimal point and with a decimal comma.
#include <gtest/gtest.h>

#include <vector>

#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/check_run.h"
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
    sily(c.qv, 400, 0, 0, 0, 0);
    c.qv.Rodzaj_sprawdzenia = 2;
    for (int wall : {1, 2, 4, 5}) c.qv.Oslabienie[static_cast<std::size_t>(wall + 1)] = {22, 0, 0, 0, 0};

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
    // Pure tension: 10 N / (sum Aef fd) = 4000 / (23.9297 * 215) = 0.7775.
    const auto ratio = c.record(exchange::kNetSectionFile, exchange::read_net_section_file).ratio;
    ASSERT_TRUE(ratio);
    EXPECT_NEAR(ratio->value, 0.78, 1e-9);
    EXPECT_NE(pos[15].find("wspolczynnik wyk. nosnosci przekr. oslab."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Separators, NetSectionChain, ::testing::ValuesIn(kSeparators),
                         [](const ::testing::TestParamInfo<Separator>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace chain_test
