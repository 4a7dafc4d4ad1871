// Pirvex refuses inputs that no real section has and results of earlier engines that are missing
// where it needs them as numbers: a loaded axis whose bent-wall values were not computed (the
// not-computed marker gave MRy = MRVy = 2.6875e24 with status 0), a class outside 1 to 4, a
// negative second moment. Each damaged folder ends with its failure status and writes no
// qvsys.npr; the same folder mended gives the IPE 200's hand values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engines/pirvex/pirvex.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"

namespace engines::pirvex {
namespace {

using namespace kastrel_test;

const char* const kNotComputedLine = "10000000000000000000000000.000";

// IPE 200 of class 1 under N = -100 kN and Mx = 20 kNm, with the bent-wall values of axis x
// only (no load about y), as the chain leaves them.
void write_valid(const fs::path& d) {
    write_status(d);
    write_section(d, ipe200());
    write_rolled_web(d, 1, 3, 20);
    write_forces(d, {.N = -100, .Mx = 20});
    write_ribs(d);
    write_file(d, "qvsys.kla",
               crlf({"1          klasa przekroju", "1          klasa przekr. na sciskanie", "1          w",
                     "1          x", "1          y", "3          vy", "1          vx"}));
    write_file(d, "qvsys.stm",
               crlf({"1    STAN KRYTYCZNY",    "1.000         psi",      "28.480           Ae[cm2]",
                     "0.000           ex[cm]", "0.000           ey[cm]", "1.000         psiGx",
                     "11.200         Avex",    "1.000         Mwx",      "8.027         MRwx",
                     "194.300         Wcx",    "194.300         Wtex",   "373.333         Jwex",
                     "1943.000         Jex",   "1.000        fipminwx",  kNotComputedLine,
                     kNotComputedLine,         kNotComputedLine,         kNotComputedLine,
                     kNotComputedLine,         kNotComputedLine,         kNotComputedLine,
                     kNotComputedLine,         kNotComputedLine}));
    write_steel(d);
}

void replace_line(const fs::path& d, const char* name, size_t number, const std::string& text) {
    auto lines = read_lines(d, name);
    lines.at(number - 1) = text;
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    write_file(d, name, bytes);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* status;
};

const DamageCase kCases[] = {
    // A shear force about y set after the bent-wall engine ran without one.
    {"ShearForceOnAnAxisWithoutBentWallValues",
     [](const fs::path& d) { replace_line(d, "qvsys.siw", 5, "1.5"); },
     "29 BRAK WYNIKU psiGy W PLIKU qvsys.STM W PIRVEX.EXE - NAJPIERW URUCHOM VARNOK.EXE!"},
    {"WebClassOutOfRange", [](const fs::path& d) { replace_line(d, "qvsys.kla", 3, "99          w"); },
     "28 NIEDOPUSZCZALNA WARTOSC klasa srodnika=99 W PLIKU qvsys.KLA (WIERSZ 3) W PIRVEX.EXE!"},
    {"SecondMomentSignFlipped",
     [](const fs::path& d) { replace_line(d, "qvsys.par", 11, "-142.400        Iy"); },
     "28 NIEDOPUSZCZALNA WARTOSC Iy=-142.4 W PLIKU qvsys.PAR (WIERSZ 11) W PIRVEX.EXE!"},
    {"BentWallFactorOfZero",
     [](const fs::path& d) { replace_line(d, "qvsys.stm", 6, "0.000         psiGx"); },
     "28 NIEDOPUSZCZALNA WARTOSC psiGx=0 W PLIKU qvsys.STM (WIERSZ 6) W PIRVEX.EXE!"},
    // Values not computed where the computation needs them (the marker taken as a number gave
    // (55) 0.190 instead of 0.428, (56) 0.000 instead of 0.078, and hid a failing web check).
    {"ReserveFactorNotComputed",
     [](const fs::path& d) {
         write_file(d, "qvsys.wrp", crlf({std::string(kNotComputedLine) + "  alfapx", "1.25  alfapy"}));
     },
     "29 BRAK WYNIKU alfapx W PLIKU qvsys.WRP W PIRVEX.EXE - NAJPIERW URUCHOM FERRAD.EXE!"},
    {"ShearAreaOfTheWebNotComputed",
     [](const fs::path& d) { replace_line(d, "qvsys.stm", 7, kNotComputedLine); },
     "29 BRAK WYNIKU Avex W PLIKU qvsys.STM W PIRVEX.EXE - NAJPIERW URUCHOM VARNOK.EXE!"},
    {"MomentOfAClassFourWebNotComputed",
     [](const fs::path& d) {
         replace_line(d, "qvsys.kla", 4, "4          x");
         replace_line(d, "qvsys.stm", 8, kNotComputedLine);
     },
     "29 BRAK WYNIKU Mwx W PLIKU qvsys.STM W PIRVEX.EXE - NAJPIERW URUCHOM VARNOK.EXE!"},
};

class PirvexValidation : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PirvexValidation, DamagedInputRefusedMendedInputComputed) {
    const DamageCase& c = GetParam();
    {
        support::TempFolder tmp;
        write_valid(tmp.path());
        c.damage(tmp.path());
        run(tmp.path());
        EXPECT_EQ(status_line(tmp.path()), c.status);
        EXPECT_FALSE(read_file(tmp.path(), "qvsys.npr"));
    }
    support::TempFolder tmp;
    write_valid(tmp.path());
    run(tmp.path());
    ASSERT_EQ(status_line(tmp.path()), "0");
    const auto npr = read_lines(tmp.path(), "qvsys.npr");
    ASSERT_EQ(npr.size(), 16u);
    // NR = 28.48 * 215 / 10 = 612.32 kN; MRx = alfapx Wx fd = 1.07 * 194.3 * 0.215 = 44.699 kNm;
    // (55) = 100 / 612.32 + 20 / 44.699 = 0.611.
    EXPECT_EQ(npr[0], "0.611      (55) z PN-90/B-03200");
    EXPECT_EQ(npr[1], "612.320     NR");
    EXPECT_EQ(npr[2], "44.699     MRx");
    EXPECT_EQ(npr[7], "10000000000000000000000000.000   nieobl.");  // nothing about y
}

INSTANTIATE_TEST_SUITE_P(Cases, PirvexValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::pirvex
