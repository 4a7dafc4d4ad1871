// Quorat on damaged input: every run ends with a status file and writes no inf or nan.
#include <gtest/gtest.h>

#include "engines/quorat/quorat.h"
#include "tests/engine_fixtures.h"

namespace engines::quorat {
namespace {

using namespace kastrel_test;

TEST(QuoratRobustness, DamagedInputs) {
    // A class-4 welded I in the limited supercritical state: every step of the wall computation.
    const auto valid = [](const fs::path& d) {
        write_status(d);
        write_section(d, welded_i_500_250_16_10());
        write_welded_web(d, 21, {50, 25, 1.6, 1.0});
        write_forces(d, {.N = -1000});
        write_file(d, "qvsys.kla",
                   crlf({"4        klasa przekroju", "4        klasa przekr. na sciskanie", "4  web"}));
        write_state(d, 2);
        write_steel(d);
        write_ribs(d, 1200);
    };
    EXPECT_TRUE(survives_damaged_inputs(valid,
                                        {"qvsys.kom", "qvsys.PAR", "qvsys.web", "qvsys.siw", "qvsys.kla",
                                         "qvsys.stm", "qvsys.POP", "qvsys.TOS", "qvsys.sta", "qvsys.zeb"},
                                        run));
}

}  // namespace
}  // namespace engines::quorat
