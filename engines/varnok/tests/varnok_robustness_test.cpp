// Varnok on damaged input: every run ends with a status file and writes no inf or nan.
#include <gtest/gtest.h>

#include "engines/varnok/varnok.h"
#include "tests/engine_fixtures.h"

namespace engines::varnok {
namespace {

using namespace kastrel_test;

TEST(VarnokRobustness, DamagedInputs) {
    // Class 4 in bending in the limited supercritical state with a point force: the iteration,
    // the web checks and the shear of both axes.
    const auto valid = [](const fs::path& d) {
        write_status(d);
        write_section(d, welded_i_500_250_16_10());
        write_welded_web(d, 21, {50, 25, 1.6, 1.0});
        write_forces(d, {.N = -500, .Mx = 300, .Vy = 100, .My = 5, .Vx = 10, .P = 5});
        write_file(d, "qvsys.kla", crlf({"4 a", "4 b", "4 c", "4 d", "4 e", "4 f", "4 g"}));
        write_file(d, "qvsys.stm",
                   crlf({"2  STAN NADKRYTYCZNY OGRANICZONY", "0.972         psi", "123.220           Ae[cm2]",
                         "0.500           ex[cm]", "0.200           ey[cm]"}));
        write_steel(d);
        write_ribs(d, 1200);
    };
    EXPECT_TRUE(survives_damaged_inputs(valid,
                                        {"qvsys.kom", "qvsys.POP", "qvsys.kla", "qvsys.siw", "qvsys.stm",
                                         "qvsys.web", "qvsys.PAR", "qvsys.TOS", "qvsys.sta", "qvsys.zeb"},
                                        run));
}

}  // namespace
}  // namespace engines::varnok
