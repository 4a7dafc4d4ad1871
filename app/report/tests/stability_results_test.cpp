// The first blocks of the results part: the plastic reserve factors, the buckling factors φ and
// the lateral-torsional buckling factor Φ, with the pieces the word-processor export rebuilds
// their Greek letters from; and the results of the IPE 300 column the real engines checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/core/section_description.h"
#include "app/core/tests_chain/expectations.h"
#include "app/report/report_screen.h"
#include "app/report/tests/report_fixture.h"
#include "exchange/lateral_buckling_file.h"

namespace report_testing {
namespace {

using chain_test::sily;

void checked(Report& r, const char* kod, int rodzaj, float N) {
    chain_test::typ(r.c, kod);
    r.qv.Przekroj[1] = core::Slot::integer(2);
    core::Opis_przekroju(r.qv);
    sily(r.qv, N, 0, 0, 0, 0);
    r.qv.Rodzaj_sprawdzenia = static_cast<core::Integer>(rodzaj);
    r.qv.Nr_mi = {1, 1};
    r.stm(0);
    r.slu({.phi_x = 0.812f, .phi_y = 0.456f, .phi_t = 0.7f});
}

struct Reserve {
    const char* name;
    float ax, ay;
    const char* linia;  // after report text 45; nullptr: no block
    const char* kawalek2;
    const char* kawalek3;
};

class PlasticReserve : public ::testing::TestWithParam<Reserve> {};

// A factor above 1.0005 and below 1e8 is shown, with its pieces (marker 1).
TEST_P(PlasticReserve, FactorsAboveOne) {
    const Reserve& p = GetParam();
    Report r;
    checked(r, "dtss", 1, 100);
    r.qv.Alfa_px = p.ax;
    r.qv.Alfa_py = p.ay;
    ASSERT_EQ(r.build(), std::nullopt);
    const report::ModelRaportu& m = r.model();
    EXPECT_EQ(m.Rezerwa_jest, p.linia != nullptr);
    if (!p.linia) {
        EXPECT_EQ(m.Linie_greckie[1], 0);
        return;
    }
    const auto& T = r.qv.Teksty;
    EXPECT_EQ(m.Linie_greckie[1], r.g().Wyniki_od + 1);
    EXPECT_EQ(r.line(m.Linie_greckie[1]), T[45] + p.linia);
    EXPECT_EQ(m.Kawalki_greckie[1], T[45] + "    ");
    EXPECT_EQ(m.Kawalki_greckie[2], p.kawalek2);
    EXPECT_EQ(m.Kawalki_greckie[3], p.kawalek3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlasticReserve,
    ::testing::Values(Reserve{"NoReserve", 1.0005f, 1.0f, nullptr, "", ""},
                      Reserve{"AboutX", 1.12f, 1.0f, "  alfa px = 1.120", "px = 1.120    ", ""},
                      Reserve{"AboutY", 1.0f, 1.08f, "  alfa py = 1.080", "", "py = 1.080"},
                      Reserve{"Both", 1.12f, 1.5f, "  alfa px = 1.120  alfa py = 1.500", "px = 1.120    ",
                              "py = 1.500"},
                      Reserve{"NotComputed", 1e25f, 1e25f, nullptr, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the y factor: α comes after thirteen blanks in the font "Symbol".
TEST(PlasticReserveScreen, YFactorAloneAfterThirteenBlanks) {
    Report r;
    checked(r, "dtss", 1, 100);
    r.qv.Alfa_py = 1.08f;
    ASSERT_EQ(r.build(), std::nullopt);
    const auto alfa = r.printed("             a");
    ASSERT_TRUE(alfa);
    EXPECT_EQ(alfa->font.name, "Symbol");
}

struct Phi {
    const char* name;
    const char* kod;
    const char* linia;  // after report text 46
    const char* kawalek5;
    const char* kawalek6;
    const char* kawalek7;
};

class BucklingFactors : public ::testing::TestWithParam<Phi> {};

// φx 0.812, φy 0.456, φ of torsional buckling 0.700 in Sendal's axes: a channel's x is the
// section's y; angles have primed axes, the cross of two angles x' alone; the sections that buckle
// in torsion add φφ (marker 2).
TEST_P(BucklingFactors, ByTheSectionsAxes) {
    const Phi& p = GetParam();
    Report r;
    checked(r, p.kod, 0, -100);
    ASSERT_EQ(r.build(), std::nullopt);
    const report::ModelRaportu& m = r.model();
    const auto& T = r.qv.Teksty;
    ASSERT_GT(m.Linie_greckie[2], 0);
    EXPECT_EQ(r.line(m.Linie_greckie[2]), T[46] + "  " + p.linia);
    EXPECT_EQ(m.Kawalki_greckie[4], T[46] + "  ");
    EXPECT_EQ(m.Kawalki_greckie[5], p.kawalek5);
    EXPECT_EQ(m.Kawalki_greckie[6], p.kawalek6);
    EXPECT_EQ(m.Kawalki_greckie[7], p.kawalek7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BucklingFactors,
    ::testing::Values(Phi{"ISectionWithTorsion", "dtsn", "fi x = 0.812   fi y= 0.456   fi fi= 0.700",
                          "x = 0.812", "y = 0.456", " = 0.700"},
                      Phi{"Channel", "cnor", "fi x = 0.456   fi y= 0.812", "x = 0.456", "y = 0.812", ""},
                      Phi{"ChannelCrow", "crow", "fi x = 0.456   fi y= 0.812", "x = 0.456", "y = 0.812", ""},
                      Phi{"Angle", "krow", "fi x' = 0.812   fi y' = 0.456", "x' = 0.812", "y' = 0.456", ""},
                      Phi{"CrossOfTwoAngles", "w2k7", "fi x' = 0.812", "x' = 0.812", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Zelmor's qvsys.bel: the smaller of fiLx and fiLy (marker 3) and the largest spacing of lateral
// restraints; the design application's own 11 lines (the engine did not rewrite them) give none.
TEST(LateralBucklingFactor, SmallerFactorAndLargestSpacing) {
    Report r;
    checked(r, "dtss", 0, 100);
    r.qv.Zwichrzenie = 1;
    exchange::LateralBucklingResults bel;
    bel.fiLx = 0.912;
    bel.fiLy = 0.874;
    bel.l1_max_cm = 250;
    r.write("qvsys.bel", exchange::write_lateral_buckling_results(bel).bytes());
    ASSERT_EQ(r.build(), std::nullopt);
    const report::ModelRaportu& m = r.model();
    const auto& T = r.qv.Teksty;
    ASSERT_GT(m.Linie_greckie[3], 0);
    EXPECT_EQ(r.line(m.Linie_greckie[3]), T[47] + "fi = 0.874");
    EXPECT_EQ(m.Kawalki_greckie[8], T[47]);
    EXPECT_EQ(m.Kawalki_greckie[9], " = 0.874");
    // 250 cm = 2 500 mm.
    EXPECT_EQ(r.line(m.Linie_greckie[3] + 1), T[117] + "1maximum = 2 500 mm");
    EXPECT_FLOAT_EQ(m.FiL_x, 0.912f);

    Report wlasny;
    checked(wlasny, "dtss", 0, 100);
    wlasny.qv.Zwichrzenie = 1;
    exchange::LateralBucklingFile dane{};
    dane.line11_first = dane.line11_second = 1;
    wlasny.write("qvsys.bel", exchange::write_lateral_buckling_file(dane, support::Locale::point()));
    ASSERT_EQ(wlasny.build(), std::nullopt);
    EXPECT_EQ(wlasny.model().Linie_greckie[3], 0);

    Report bez;
    checked(bez, "dtss", 0, 100);
    bez.qv.Zwichrzenie = 1;
    bez.c.remove("qvsys.bel");
    const core::StepResult blad = bez.build();
    ASSERT_TRUE(blad);
    EXPECT_NE(blad->text.find("qvsys.bel"), std::string::npos);
}

// The number after `poczatek` in the first line that starts with it ("1 156.9" reads 1156.9).
double number_after(const std::vector<std::string>& lines, const std::string& poczatek) {
    for (const std::string& l : lines)
        if (l.starts_with(poczatek)) {
            std::string liczba = l.substr(poczatek.size());
            liczba.erase(std::remove(liczba.begin(), liczba.end(), ' '), liczba.end());
            return std::strtod(liczba.c_str(), nullptr);
        }
    ADD_FAILURE() << "no line " << poczatek;
    return 0;
}

// The IPE 300 column of St3S (N -200 kN, Mx 40 kNm, 4 m about both axes) through the real
// engines: the results part against the hand calculation.
TEST(RealEngines, Ipe300ColumnResults) {
    Report r;
    ipe300_column(r);
    ASSERT_TRUE(chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kMemberEngines));
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    const auto w = r.lines(r.g().Wyniki_od + 1, r.g().Wyniki_do);
    // Class 2: the web in compression 248.6 / 7.1 = 35.0 lies between 33 and 38 (ε = 1, fd 215).
    EXPECT_TRUE(has(w, T[74] + "2"));
    // NR = A fd / 10 = 53.81 * 21.5 = 1156.9 kN, compression.
    EXPECT_NEAR(number_after(w, "NRc = "), 1156.9, 1.2);
    // MR = αp W fd = 1.07 * 557.1 * 0.215 = 128.2 kNm.
    EXPECT_NEAR(number_after(w, "MR = "), 128.2, 0.7);
    // VR = 0.58 h tw fd = 0.58 * 30 * 0.71 * 21.5 = 265.6 kN.
    EXPECT_NEAR(number_after(w, "VR = "), 265.6, 0.3);
    // φx: curve a, λ̄ = 400 / 12.46 / 84.354 = 0.381: φ 0.990; φy: curve b, λ̄ 1.416: φ 0.418.
    EXPECT_NEAR(number_after(w, T[46] + "  fi x = "), 0.990, 1.1e-3);
    const std::string fi = r.line(r.model().Linie_greckie[2]);
    EXPECT_NEAR(std::strtod(fi.substr(fi.find("fi y= ") + 6).c_str(), nullptr), 0.418, 1.1e-3);
    // λL = 1.15 sqrt(128.2 / 156.4) = 1.041, n = 2.5: φL = (1 + 1.041^5)^(-1/2.5) = 0.726.
    EXPECT_NEAR(number_after(w, T[47] + "fi = "), 0.726, 1.1e-3);
    // l1 max by (40) = 35 iy = 35 * 33.5 mm = 1 172 mm.
    EXPECT_NEAR(number_after(w, T[117] + "1maximum = "), 1172, 2);
    // (55): 200 / 1156.9 + 40 / 128.2 = 0.173 + 0.312 = 0.485; (52): 40 / (0.726 * 128.2) = 0.430.
    EXPECT_TRUE(has(w, report::etykieta(T[27]) + "0.49"));
    EXPECT_TRUE(has(w, T[65] + "0.43"));
    // (58) about y: 200 / (0.418 * 1156.9) + 40 / (0.726 * 128.2) = 0.414 + 0.430 = 0.843.
    EXPECT_TRUE(has(w, T[67] + "Y: 0.84"));
    EXPECT_TRUE(r.model().Rezerwa_jest);
}

}  // namespace
}  // namespace report_testing
