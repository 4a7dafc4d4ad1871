// Lumbra on damaged input: every run ends with a status file and writes no inf or nan.
#include <gtest/gtest.h>

#include "engines/lumbra/lumbra.h"
#include "tests/engine_fixtures.h"

namespace engines::lumbra {
namespace {

using namespace kastrel_test;

TEST(LumbraRobustness, DamagedInputs) {
    int runs = 0;
    const auto welded_i = [](const fs::path& d) {
        write_status(d);
        write_forces(d, {.N = -1000});
        write_section(d, welded_i_500_250_16_10());
        write_steel(d);
    };
    auto failures = damaged_input_failures(
        welded_i, {"qvsys.kom", "qvsys.siw", "qvsys.POP", "qvsys.TOS", "qvsys.sta"}, run, runs);
    const auto round_tube = [](const fs::path& d) {
        write_status(d);
        write_forces(d, {.N = -10});
        Section tube;
        tube.flags = flags_of({2, 5, 3, 0, 1, 1, 1, 0, 2, 2, 3, 0, 0, 5, 5, 3, 0, 3, 0, 0});
        write_section(d, tube);
        write_welded_web(d, 23, {18.0, 0.3});  // D / t = 60: class 2
        write_steel(d);
    };
    const auto more = damaged_input_failures(round_tube, {"qvsys.web", "qvsys.POP"}, run, runs);
    failures.insert(failures.end(), more.begin(), more.end());
    EXPECT_TRUE(failures.empty()) << failures.size() << " broken runs, first:\n" << failures.front();
    // Requiring more than 100 runs shows the damaged variants were actually produced and run, not
    // skipped.
    EXPECT_GT(runs, 100);
}

}  // namespace
}  // namespace engines::lumbra
