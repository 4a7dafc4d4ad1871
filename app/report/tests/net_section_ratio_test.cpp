// The net section's ratio on the sheet as the engine's file carries it: the holes of GW4 checked at
// 0.742 by hand come in the file as 0.74, and the sheet said "0.740", a third decimal nobody
// computed. Marked as failing once it shows above 1.
#include <gtest/gtest.h>

#include "app/core/section_description.h"
#include "app/report/report_screen.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

TEST(NetSectionRatioLine, PrintedAsTheFileCarriesIt) {
    struct Case {
        const char* w_pliku;  // line 16 of qvsys.pos, as Tessin writes it
        const char* pokazany;
        bool przekroczony;
    };
    const Case cases[] = {
        {"0.74", "0.74", false},  {"1.00", "1.00", false},
        {"1.25", "1.25", true},   {"0.742", "0.742", false},  // a file carrying a third decimal shows it
        {"1.004", "1.004", true},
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
        std::string pos = "0\r\n";
        for (int i = 2; i <= 15; ++i) pos += "0   0   0   0\r\n";
        pos += std::string(c.w_pliku) + "  wspolczynnik wyk. nosnosci przekr. oslab.\r\n";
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
