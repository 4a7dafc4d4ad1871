// Quorat refuses a wall table, a section or a stability state that no real section has (a web of
// 8e99 cm gave a relative slenderness of 100 digits) and an area that was not computed. Each
// damaged folder ends with its failure status and rewrites neither qvsys.STM nor qvsys.TOS; the
// same folder mended gives the welded I's hand values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engines/quorat/quorat.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"

namespace engines::quorat {
namespace {

using namespace kastrel_test;

// Welded I 500 / 250 x 16 / 10 mm of class 4 under N = -1000 kN, the limited supercritical state
// chosen.
void write_valid(const fs::path& d, const Section& s) {
    write_status(d);
    write_section(d, s);
    write_welded_web(d, 21, {50, 25, 1.6, 1.0});
    write_forces(d, {.N = -1000});
    write_file(d, "qvsys.kla",
               crlf({"4        klasa przekroju", "4        klasa przekr. na sciskanie",
                     "4        klasa srodnika (przy zginaniu wzgledem osi x) na sciskanie"}));
    write_state(d, 2);
    write_steel(d);
    write_ribs(d);
}

struct DamageCase {
    const char* name;
    std::function<void(Section&)> damage;
    const char* status;
};

const DamageCase kCases[] = {
    {"WebOfAHundredDigits", [](Section& s) { s.walls.walls[2].t = 8e99; },
     "28 NIEDOPUSZCZALNA WARTOSC t=8E+99 W PLIKU qvsys.TOS (WIERSZ 4) W QUORAT.EXE!"},
    {"WallOfUnknownKind", [](Section& s) { s.walls.walls[0].kind = 7; },
     "28 NIEDOPUSZCZALNA WARTOSC rodzaj scianki=7 W PLIKU qvsys.TOS (WIERSZ 2) W QUORAT.EXE!"},
    {"AreaNotComputed", [](Section& s) { s.par.properties.A.reset(); },
     "29 BRAK WYNIKU A W PLIKU qvsys.PAR W QUORAT.EXE - NAJPIERW URUCHOM FERRAD.EXE!"},
    {"NegativeArea", [](Section& s) { s.par.properties.A = -126.8; },
     "28 NIEDOPUSZCZALNA WARTOSC A=-126.8 W PLIKU qvsys.PAR (WIERSZ 3) W QUORAT.EXE!"},
};

class QuoratValidation : public ::testing::TestWithParam<DamageCase> {};

TEST_P(QuoratValidation, DamagedInputRefusedMendedInputComputed) {
    const DamageCase& c = GetParam();
    {
        support::TempFolder tmp;
        Section s = welded_i_500_250_16_10();
        c.damage(s);
        write_valid(tmp.path(), s);
        const auto stm = read_file(tmp.path(), "qvsys.stm"), tos = read_file(tmp.path(), "qvsys.tos");
        run(tmp.path());
        EXPECT_EQ(status_line(tmp.path()), c.status);
        EXPECT_EQ(read_file(tmp.path(), "qvsys.stm"), stm);
        EXPECT_EQ(read_file(tmp.path(), "qvsys.tos"), tos);
    }
    support::TempFolder tmp;
    write_valid(tmp.path(), welded_i_500_250_16_10());
    run(tmp.path());
    ASSERT_EQ(status_line(tmp.path()), "0");
    // The web alone goes supercritical: it loses 46.8 (1 - 0.92351) = 3.57952 cm2, Ae = 123.220,
    // psi = 123.220 / 126.8 = 0.972 (see SupercriticalWebOfWeldedI).
    EXPECT_EQ(read_file(tmp.path(), "qvsys.stm"),
              crlf({"2  STAN NADKRYTYCZNY OGRANICZONY", "0.972         psi", "123.220           Ae[cm2]",
                    "0.000           ex[cm]", "0.000           ey[cm]"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoratValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::quorat
