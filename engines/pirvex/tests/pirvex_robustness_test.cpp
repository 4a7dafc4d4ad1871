// Pirvex on damaged input: every run ends with a status file and writes no inf or nan.
#include <gtest/gtest.h>

#include "engines/pirvex/pirvex.h"
#include "tests/engine_fixtures.h"

namespace engines::pirvex {
namespace {

using namespace kastrel_test;

// Every input file is written in full, so the undamaged folder runs each step of the check.
TEST(PirvexRobustness, DamagedInputs) {
    // A class-4 web with every force, a moving point force and ribs: every step.
    const auto valid = [](const fs::path& d) {
        write_status(d);
        write_section(d, welded_i_500_250_16_10());
        // The web dimensions repeat the section's 500, 250, 16 and 10 mm in centimetres.
        write_welded_web(d, 21, {50, 25, 1.6, 1.0});
        // Side 2 is the compressed side, so a moving P of 50 kN over 100 mm reaches the ηc
        // reduction and a nonzero h1min.
        write_forces(d, {.N = -500,
                         .Mx = 300,
                         .Vy = 100,
                         .My = 5,
                         .Vx = 10,
                         .P = 50,
                         .moving = 1,
                         .Co_mm = 100,
                         .side = 2});
        // These are the same ribs every 800 mm as in the point-force side test, so the rib-spacing
        // branch of the moving force is taken.
        write_ribs(d, 1200, 800);
        write_file(d, "qvsys.kla", crlf({"4 a", "4 b", "4 c", "1 d", "1 e", "3 f", "3 g"}));
        // No line carries the not-computed marker, so both axes and the class-4 web moments are
        // numbers.
        write_file(d, "qvsys.stm",
                   crlf({"1    STAN KRYTYCZNY",    "0.924         psi",      "126.800           Ae[cm2]",
                         "0.000           ex[cm]", "0.000           ey[cm]", "1.000         psiGx",
                         "46.800         Avex",    "46.247         Mwx",     "73.461         MRwx",
                         "2216.408         Wcx",   "2216.408         Wtex",  "8541.936         Jwex",
                         "55410.203         Jex",  "0.900        fipminwx",  "1.000       psiGy",
                         "80.000       Avey",      "1.000       Mwy",        "2.000       MRwy",
                         "333.645       Wcy",      "333.645       Wtey",     "4170.567       Jwey",
                         "4170.567       Jey",     "1.000      fipminwy"}));
        write_steel(d);
    };
    EXPECT_TRUE(survives_damaged_inputs(valid,
                                        {"qvsys.kom", "qvsys.POP", "qvsys.siw", "qvsys.zeb", "qvsys.stm",
                                         "qvsys.web", "qvsys.kla", "qvsys.PAR", "qvsys.WRP", "qvsys.sta"},
                                        run));
}

}  // namespace
}  // namespace engines::pirvex
