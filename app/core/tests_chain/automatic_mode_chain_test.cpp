// The automatic mode through the real engines: two welded I-members of St3S whose governing walls
// lie in different thickness bands, each member's sets checked with the design strengths of its
// own wall.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/core/automatic_mode.h"
#include "app/core/engine_run.h"
#include "app/core/handover_files.h"
#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"

namespace chain_test {
namespace {

class AutomaticModeChain : public ::testing::TestWithParam<Separator> {};

// Member 1: welded I 400 / 200 / 12 / 8 mm, tmax 12 mm, two tension sets. Member 2: welded I
// 1040 / 500 / 20 / 10 mm, tmax 20 mm, in tension with Ms = 2.5 kNm.
TEST_P(AutomaticModeChain, SteelOfEachMembersOwnWall) {
    AppChain c(GetParam().locale);
    welded_i(c, 400, 200, 12, 8);  // grade St3S and the rib file, as the main window leaves them
    c.qv.Tryb_pracy = 2;
    std::ofstream(c.folder() / "Kastrel.MS2", std::ios::binary)
        << "2\r\n"
        << "E1\r\n2,21,400,200,12,8,-777\r\nHala\r\n3000,1,3000,4,3000,0.7,-888\r\n2\r\n"
        << "100,0,0,0,0,0,0\r\n200,0,0,0,0,0,0\r\n-111\r\n"
        << "E2\r\n2,21,1040,500,20,10,-777\r\nHala\r\n3000,1,3000,4,3000,0.7,-888\r\n1\r\n"
        << "100,0,0,0,0,2.5,0\r\n-111\r\n";
    core::Czytaj_MS2(c.qv, c.ctx);
    ASSERT_EQ(c.qv.Liczba_elementow, 2);
    // "&Dalej..." on member 1, set 1, as a section check; the run ends in the summary window.
    c.okno.rodzaj = 1;
    sily(c, 100, 0, 0, 0, 0);
    c.services.register_window("GZ42", [] {});
    ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));

    // fd in qvsys.sta as each set's Lumbra finds it (written after Ferrad).
    std::vector<std::string> fd;
    const core::UruchomienieSilnika silnik = [&](const std::string& nazwa, core::Context& ctx) {
        if (nazwa == "Lumbra") fd.push_back(c.line("qvsys.sta", 1));
        return core::Uruchom_silnik(nazwa, ctx);
    };
    c.services.register_window("GZ43", [&c] { c.qv.Typ_pliku_wynikow = core::kWynikiSformatowane; });
    c.services.file_answers.push_back((c.folder() / "wyniki.wyn").string());
    const core::WynikPartii wynik = core::run_automatic_mode(c.qv, c.ctx, silnik);
    ASSERT_TRUE(wynik.ukonczona) << (c.services.messages.empty() ? "" : c.services.messages.back().text);
    EXPECT_TRUE(c.services.messages.empty());

    // St3S: walls up to 16 mm fd 215 MPa, 16 to 40 mm 205 MPa.
    EXPECT_EQ(fd, (std::vector<std::string>{" 215 ", " 205 "}));
    EXPECT_FLOAT_EQ(c.qv.Stal_fd, 205.0f);
    // Member 2: IT = (2 · 50 · 2^3 + 100 · 1^3) / 3 = 300 cm4, WT = IT / tmax = 300 / 2 = 150 cm3.
    EXPECT_NEAR(c.qv.WT_przekroju, 150.0, 0.01);
    const std::vector<std::string> wiersze = c.lines("wyniki.wyn");
    ASSERT_EQ(wiersze.size(), 6u);
    // Tension N / (A fd): member 1 A = 37.6 · 0.8 + 2 · 20 · 1.2 = 78.08 cm2, fd 21.5 kN/cm2:
    // 100 / 1678.72 = 0.060 and 200 / 1678.72 = 0.119; member 2 A = 100 · 1 + 2 · 50 · 2 = 300 cm2,
    // fd 20.5 kN/cm2: 100 / 6150 = 0.016. Torsion of member 2: 2.5 · 1000 / 150 = 16.667 MPa,
    // 16.667 / (0.58 · 205) = 0.140 (with member 1's 215 it would read 0.134).
    const std::string sep = GetParam().locale.decimal_separator() == ',' ? "," : ".";
    const auto wiersz = [&](const std::string& e, int nr, const std::string& r55, const std::string& rs) {
        return e + "       " + std::to_string(nr) + "       ---  Nie_sprawdz.   Nie_sprawdz.  " + r55 +
               "  Nie_sprawdz. Nie_sprawdz.  " + rs;
    };
    EXPECT_EQ(wiersze[2], wiersz("E1", 1, "0" + sep + "060", "0" + sep + "000"));
    EXPECT_EQ(wiersze[3], wiersz("E1", 2, "0" + sep + "119", "0" + sep + "000"));
    EXPECT_EQ(wiersze[4], std::string(65, '-'));
    EXPECT_EQ(wiersze[5], wiersz("E2", 1, "0" + sep + "016", "0" + sep + "140"));
}

INSTANTIATE_TEST_SUITE_P(Separators, AutomaticModeChain, ::testing::ValuesIn(kSeparators),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chain_test
