// Two rolled I sections side by side under cover plates (skdw) whose flange tips touch, at the least
// spacing bo = bf the application accepts: the check run writes them and the section engine takes
// them (two I sections closer than that would overlap, which it refuses from a damaged file). A
// section check under N = -1500 kN, St3S (fd 215 for tmax up to 16 mm, eps 1; code 35: 33 / 39 /
// 42 internal, 9 / 10 / 14 outstanding), with a decimal point and with a decimal comma.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"
#include "exchange/classes_file.h"
#include "exchange/resistance_file.h"

namespace chain_test {
namespace {

class TouchingProfilesChain : public ::testing::TestWithParam<Separator> {};

// - Two HEB 200 (DHEB record 6: h 200, bf 200, tw 9, tf 15, r 18 mm, A 78.082 cm2) 200 apart,
//   plates 400 x 10 flush with the flange tips: the panel (200 - 9) / 10 = 19.1, the webs (200 - 30
//   - 36) / 9 = 14.9, the inner flange outstands from the fillets' ends at (200 - 9 - 36) / 2 = 77.5
//   to the tips meeting on the axis, 77.5 / 15 = 5.2: class 1; A = 2 * 78.082 + 2 * 40 * 1 =
//   236.164, NR = 236.164 * 21.5 = 5077.53 kN.
// - Two W12x40 (DHin record 33: h 303.28, bf 203.33, tw 7.493, tf 13.081, r 12 mm, A 75.195 cm2)
//   203.33 apart, the flange width to the hundredth of a millimetre the application takes it in,
//   plates 400 x 10: the web (303.28 - 26.162 - 24) / 7.493 = 33.8, class 2; the panel 195.8 / 10,
//   the inner outstands 85.9 / 13.081 = 6.6 and the outer ones (the pair 406.66 wide) 3.3 / 13.081
//   class 1; tmax 13.081 mm; A = 2 * 75.195 + 80 = 230.39, NR = 230.39 * 21.5 = 4953.39 kN.
TEST_P(TouchingProfilesChain, FlangeTipsTouchingAreTaken) {
    struct Box {
        const char* name;
        int family, record;
        float bo, b, t;
        int section_class;
        double NR_kN;
    };
    for (const Box& k : {Box{"HEB 200", 4, 6, 200, 400, 10, 1, 5077.53},
                         Box{"W12x40", 9, 33, 203.33f, 400, 10, 2, 4953.39}}) {
        SCOPED_TRACE(k.name);
        AppChain c(GetParam().locale);
        typ(c, "skdw");
        core::QV11& qv = c.qv;
        qv.Przekroj[1] = core::Slot::integer(2);
        qv.Przekroj[2] = core::Slot::integer(35);
        qv.Przekroj[3] = core::Slot::integer(k.family);
        qv.Przekroj[4] = core::Slot::integer(k.record);
        qv.Przekroj[5] = core::Slot::real(k.bo / 10.0f);
        qv.Przekroj[6] = core::Slot::real(k.b / 10.0f);
        qv.Przekroj[7] = core::Slot::real(k.t / 10.0f);
        sily(c, -1500, 0, 0, 0, 0);
        c.okno.rodzaj = 1;

        ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));
        EXPECT_EQ(c.lines("qvsys.sta"), (std::vector<std::string>{" 215 ", " 235 ", " 375 "}));
        const auto kla = c.record(exchange::kClassesFile, exchange::read_classes_file);
        EXPECT_EQ(kla.section, exchange::Whole(k.section_class));
        const auto npr = c.record(exchange::kResistanceFile, exchange::read_resistance_file);
        EXPECT_NEAR(npr.NR_line().value, k.NR_kN, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, TouchingProfilesChain, ::testing::ValuesIn(kSeparators),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chain_test
