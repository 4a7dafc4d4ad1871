// Morgat on damaged input: every run ends with a status file and writes no inf or nan.
#include <gtest/gtest.h>

#include "engines/morgat/morgat.h"
#include "tests/engine_fixtures.h"

namespace engines::morgat {
namespace {

using namespace kastrel_test;

TEST(MorgatRobustness, DamagedInputs) {
    const auto valid = [](const fs::path& d) {
        write_status(d);
        write_section(d, welded_i_500_250_16_10());
        write_welded_web(d, 21, {50, 25, 1.6, 1.0});
        write_forces(d, {.N = -1000, .Mx = 300, .Vy = 100, .My = 5, .Vx = 10});
        write_file(d, "qvsys.kla",
                   crlf({"4        klasa przekroju", "4        klasa przekr. na sciskanie", "4  web"}));
        write_file(d, "qvsys.stm",
                   crlf({"1  STAN KRYTYCZNY", "0.924         psi", "126.800           Ae[cm2]",
                         "0.500           ex[cm]", "0.000           ey[cm]"}));
        write_steel(d);
        write_ribs(d, 1200);
    };
    EXPECT_TRUE(survives_damaged_inputs(valid,
                                        {"qvsys.kom", "qvsys.POP", "qvsys.kla", "qvsys.siw", "qvsys.stm",
                                         "qvsys.web", "qvsys.PAR", "qvsys.TOS", "qvsys.sta", "qvsys.zeb"},
                                        run));
}

}  // namespace
}  // namespace engines::morgat
