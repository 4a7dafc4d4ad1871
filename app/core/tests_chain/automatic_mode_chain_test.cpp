// The automatic mode through the real engines: two welded I-members of St3S whose governing walls
// lie in different thickness bands, each member's sets checked with the design strengths of its
// own wall; the lines of sets whose ratios the engines could not give a number, and of a web of
// class 4 in shear.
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

// What a set's line says where the engines could not give a ratio a number, and of a web of class 4
// in shear. Member I300, IPE 300 of St3S (published: A = 53.8 cm2, h = 300, tw = 7.1, tf = 10.7 mm;
// fd = 215 MPa), and member W, a welded I 1000 / 300 / 20 / 6 mm (fd = 205 MPa at tf = 20 mm).
//   I300, set 1: N = +3000 kN, Mx = 100 kNm, Vy = 1000 kN. NR = A fd = 53.8 · 21.5 = 1157 kN < N: the
// axial force alone uses the section, VRyN = VRy √(1 - (N / NR)²) has no value left and Vy / VRyN
// none either (the engine writes "10" for it); VRy = 0.58 h tw fd = 0.58 · 30 · 0.71 · 21.5 =
// 265.6 kN, Vy / VRy = 3.77 > 0.6 and MRVx = (1.108 - 0.3 · 3.77²) MRx < 0: no bending resistance
// left under that shear, (55) without a bound (the engine writes its largest ratio, 99999999). Both
// are ">10", never 100000000.000 and 10.000, and they lead the summary.
//   I300, set 2: N = -100 kN, Vy = 100 kN. Web b/t = (300 - 2 · 10.7 - 2 · 15) / 7.1 = 35.0, class 2
// (33 < 35 <= 38); (55) = 100 / 1157 = 0.086; (56) = 100 / (265.6 · √(1 - (100 / 1157)²)) = 0.378.
//   W, Vy = 100 kN: web 960 / 6 = 160 in shear, class 4; its slenderness condition is not checked
// ("Nie_sprawdz."; it read "Nie_spełn.") and its resistance is: ε = √(215 / 205) = 1.0241, without
// ribs Kv = 0.8, λv = 160 · 0.8 / (56 · 1.0241) = 2.2320, φpv = 1 / λv = 0.44803, VR = 0.58 · φpv ·
// 96 · 0.6 · 20.5 = 306.84 kN, (56) = 100 / 306.84 = 0.326 (N = 0: VRN = VR). The section is of class
// 4 (its web in bending), (55) = 0.
TEST_P(AutomaticModeChain, RatiosWithoutANumberAndWebsOfClassFour) {
    AppChain c(GetParam().locale);
    welded_i(c, 400, 200, 12, 8);
    c.qv.Tryb_pracy = 2;
    std::ofstream(c.folder() / "Kastrel.MS2", std::ios::binary)
        << "3\r\n"
        << "E1\r\n2,21,400,200,12,8,-777\r\nHala\r\n3000,1,3000,4,3000,0.7,-888\r\n1\r\n"
        << "100,0,0,0,0,0,0\r\n-111\r\n"
        << "I300\r\n1,1,3,11,-777\r\nHala\r\n3000,1,3000,4,3000,0.7,-888\r\n2\r\n"
        << "3000,100,0,0,1000,0,0\r\n-100,0,0,0,100,0,0\r\n-111\r\n"
        << "W\r\n2,21,1000,300,20,6,-777\r\nHala\r\n3000,1,3000,4,3000,0.7,-888\r\n1\r\n"
        << "0,0,0,0,100,0,0\r\n-111\r\n";
    core::Czytaj_MS2(c.qv, c.ctx);
    c.okno.rodzaj = 1;
    sily(c, 100, 0, 0, 0, 0);
    c.services.register_window("GZ42", [] {});
    ASSERT_TRUE(ran_to_the_end(c, check_run(c), kSectionEngines));
    c.services.register_window("GZ43", [&c] { c.qv.Typ_pliku_wynikow = core::kWynikiSformatowane; });
    c.services.file_answers.push_back((c.folder() / "wyniki.wyn").string());
    const core::WynikPartii wynik = core::run_automatic_mode(c.qv, c.ctx);
    ASSERT_TRUE(wynik.ukonczona) << (c.services.messages.empty() ? "" : c.services.messages.back().text);
    EXPECT_TRUE(c.services.messages.empty());

    const std::vector<std::string> wiersze = c.lines("wyniki.wyn");
    ASSERT_EQ(wiersze.size(), 8u);
    const std::string sep = GetParam().locale.decimal_separator() == ',' ? "," : ".";
    EXPECT_EQ(wiersze[4],
              "I300       1       1  Spełniony   Spełniony  >10  Nie_sprawdz. >10  0" + sep + "000");
    EXPECT_EQ(wiersze[5], "I300       2       2  Spełniony   Spełniony  0" + sep + "086  Nie_sprawdz. 0" +
                              sep + "378  0" + sep + "000");
    EXPECT_EQ(wiersze[7], "W       1       4  Spełniony   Nie_sprawdz.  0" + sep + "000  Nie_sprawdz. 0" +
                              sep + "326  0" + sep + "000");
    c.qv.Teksty[27] = "(55)";
    c.qv.Teksty[51] = "(56) ";
    const auto etykiety = core::summary_labels(c.qv, wynik.maksima, GetParam().locale);
    EXPECT_EQ(etykiety[1], "(55):   >10 (Element I300)");
    EXPECT_FALSE(etykiety[2]);
    EXPECT_EQ(etykiety[3], "(56) Y:  >10 (Element I300)");
}

INSTANTIATE_TEST_SUITE_P(Separators, AutomaticModeChain, ::testing::ValuesIn(kSeparators),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chain_test
