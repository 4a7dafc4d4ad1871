// Varnok refuses classes the engines never write and section values no real section has. Each
// damaged folder ends with its failure status and leaves Quorat's qvsys.STM as it was; the same
// folder mended gives the IPE 200's bent-wall values by hand.
#include <gtest/gtest.h>

#include <string>

#include "engines/varnok/varnok.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"

namespace engines::varnok {
namespace {

using namespace kastrel_test;

// IPE 200 of class 1 under Mx = 20 kNm and Vy = 50 kN; `classes` the seven lines of qvsys.kla.
void write_valid(const fs::path& d, const std::string& classes, double Wx) {
    write_status(d);
    Section s = ipe200();
    s.par.properties.Wx = Wx;
    write_section(d, s);
    write_rolled_web(d, 1, 3, 20);
    write_forces(d, {.N = 0, .Mx = 20, .Vy = 50});
    std::string kla;
    for (char c : classes) kla += std::string(1, c) + "          klasa\r\n";
    write_file(d, "qvsys.kla", kla);
    write_file(d, "qvsys.stm",
               crlf({"1  STAN KRYTYCZNY", "1.000         psi", "28.480           Ae[cm2]",
                     "0.000           ex[cm]", "0.000           ey[cm]"}));
    write_steel(d);
    write_ribs(d);
}

struct DamageCase {
    const char* name;
    const char* classes;
    double Wx;
    const char* status;
};

const DamageCase kCases[] = {
    {"BendingClassOutOfRange", "1119131", 194.3,
     "28 NIEDOPUSZCZALNA WARTOSC klasa na zginanie x=9 W PLIKU qvsys.KLA (WIERSZ 4) W VARNOK.EXE!"},
    // The engines write shear classes 1, 3 and 4 only.
    {"ShearClassTwo", "1111121", 194.3,
     "28 NIEDOPUSZCZALNA WARTOSC klasa na scinanie Vy=2 W PLIKU qvsys.KLA (WIERSZ 6) W VARNOK.EXE!"},
    {"ModulusSignFlipped", "1111131", -194.3,
     "28 NIEDOPUSZCZALNA WARTOSC Wx=-194.3 W PLIKU qvsys.PAR (WIERSZ 8) W VARNOK.EXE!"},
};

class VarnokValidation : public ::testing::TestWithParam<DamageCase> {};

TEST_P(VarnokValidation, DamagedInputRefusedMendedInputComputed) {
    const DamageCase& c = GetParam();
    {
        support::TempFolder tmp;
        write_valid(tmp.path(), c.classes, c.Wx);
        const auto stm = read_file(tmp.path(), "qvsys.stm");
        run(tmp.path());
        EXPECT_EQ(status_line(tmp.path()), c.status);
        EXPECT_EQ(read_file(tmp.path(), "qvsys.stm"), stm);
    }
    support::TempFolder tmp;
    write_valid(tmp.path(), "1111131", 194.3);
    run(tmp.path());
    ASSERT_EQ(status_line(tmp.path()), "0");
    const auto stm = read_lines(tmp.path(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    // The gross IPE 200: the web's share of the moment Mw = 20 * 373.333 / 1943 = 3.843 kNm.
    EXPECT_EQ(stm[7], "3.843         Mwx");
    EXPECT_EQ(stm[10], "194.300         Wtex");
}

INSTANTIATE_TEST_SUITE_P(Cases, VarnokValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engines::varnok
