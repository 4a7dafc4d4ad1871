// The net section's ratio on the sheet as the engine's file carries it, with three decimals: the
// holes of GW4 checked at 0.7422 by hand come in the file as 0.742 and show so (with two decimals
// the file carried 0.74). Marked as failing once it shows above 1: a member failing at 1.004 came
// in the file as 1.00 and was shown as met.
#include <gtest/gtest.h>

#include "app/core/section_description.h"
#include "app/report/report_screen.h"
#include "app/report/tests/report_fixture.h"
#include "exchange/net_section_file.h"

namespace report_testing {
namespace {

TEST(NetSectionRatioLine, PrintedAsTheFileCarriesIt) {
    struct Case {
        double ratio;         // as Tessin computed it
        const char* w_pliku;  // line 16 of qvsys.pos, as Tessin writes it
        const char* pokazany;
        bool przekroczony;
    };
    // A third decimal of 0 is left off, as the mask shows it: 1.000 shows 1.00.
    const Case cases[] = {
        {0.742, "0.742", "0.742", false}, {1.004, "1.004", "1.004", true}, {1.0, "1.000", "1.00", false},
        {1.25, "1.250", "1.25", true},    {0.74, "0.740", "0.74", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w_pliku);
        Report r;
        chain_test::typ(r.c, "dipe");
        r.qv.Przekroj[1] = core::Slot::integer(1);
        core::Opis_przekroju(r.qv);
        chain_test::sily(r.qv, 413, 0, 0, 0, 0);
        r.qv.Rodzaj_sprawdzenia = 2;
        r.stm(0);
        r.slu({});
        std::string tabela = "0\r\n";
        for (int i = 2; i <= 15; ++i) tabela += "0   0   0   0\r\n";
        const std::string pos = exchange::write_net_section_result(exchange::Text(tabela), c.ratio).bytes();
        ASSERT_EQ(exchange::Text(pos).line(16),
                  std::string(c.w_pliku) + "  wspolczynnik wyk. nosnosci przekr. oslab.");
        r.write("qvsys.pos", pos);
        ASSERT_EQ(r.build(), std::nullopt) << ::testing::PrintToString(r.services.message_texts());
        const auto& T = r.qv.Teksty;
        const std::string linia =
            report::etykieta(T[105]) + c.pokazany + (c.przekroczony ? "   " + T[50] : "");
        EXPECT_TRUE(has(r.lines(r.g().Wyniki_od, r.g().Wyniki_do), linia))
            << ::testing::PrintToString(r.lines(r.g().Wyniki_od, r.g().Wyniki_do));
    }
}

}  // namespace
}  // namespace report_testing
