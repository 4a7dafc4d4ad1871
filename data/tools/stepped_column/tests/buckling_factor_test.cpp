// The factors of the two-segment column: closed forms where the column reduces to a uniform one,
// interior values put back into their equations by hand, and every entry of the table against an
// independent finite-element solution of the same column.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "data/tools/stepped_column/factor_table.h"
#include "data/tools/stepped_column/stepped_column.h"
#include "data/tools/stepped_column/tests/beam_column_fem.h"

namespace data_tools {
namespace {

constexpr TopEnd kFree = TopEnd::Free;
constexpr TopEnd kHeld = TopEnd::HeldAgainstRotation;

struct FactorCase {
    const char* name;
    SteppedColumn column;
    double mu;
    double tolerance;
};

class Factor : public testing::TestWithParam<FactorCase> {};

TEST_P(Factor, MatchesHandCalculation) {
    const FactorCase& c = GetParam();
    const auto mu = buckling_factor(c.column);
    ASSERT_TRUE(mu.has_value());
    EXPECT_NEAR(*mu, c.mu, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    SteppedColumn, Factor,
    testing::Values(
        // r = 1, top load: a uniform cantilever of length l·(1 + d), μ = 2·(1 + d).
        FactorCase{"FreeTopUniformShort", {kFree, LoadAt::Top, 1.0, 0.5}, 3.0, 1e-9},
        FactorCase{"FreeTopUniformLong", {kFree, LoadAt::Top, 1.0, 2.0}, 6.0, 1e-9},
        // Step load, free top: the upper segment rides along unloaded, μ1 = 2 for any r, d.
        FactorCase{"FreeTopStepLoad", {kFree, LoadAt::Step, 0.04, 2.0}, 2.0, 1e-9},
        // r = 1, top load, top guided: fixed-guided column of length l·(1 + d), μ = 1 + d.
        FactorCase{"HeldTopUniform", {kHeld, LoadAt::Top, 1.0, 0.7}, 1.7, 1e-9},
        // Step load, held top: tan t = −t·d/r; d/r = 1 gives t = 2.02876 (root of tan t = −t),
        // μ1 = π / 2.02876 = 1.5485.
        FactorCase{"HeldTopStepLoadEqual", {kHeld, LoadAt::Step, 1.0, 1.0}, 1.549, 5e-4},
        FactorCase{"HeldTopStepLoadHalves", {kHeld, LoadAt::Step, 0.5, 0.5}, 1.549, 5e-4},
        // Interior points; each root put back into its equation by hand:
        // free top r = 0.04, d = 1: t = π/10.41 = 0.3018, u = 5t = 1.509: cos t·cos u = 0.0590,
        // 0.2·sin t·sin u = 0.0593.
        FactorCase{"FreeTopSlenderTop", {kFree, LoadAt::Top, 0.04, 1.0}, 10.41, 5e-3},
        // held top r = 0.04, d = 1: t = π/5.23 = 0.6007, u = 3.003: 0.2·sin t·cos u = −0.1120,
        // cos t·sin u = 0.1136.
        FactorCase{"HeldTopSlenderTop", {kHeld, LoadAt::Top, 0.04, 1.0}, 5.23, 5e-3},
        // held top r = 0.5, d = 1: t = π/2.347 = 1.3386, u = 1.8930: 0.7071·sin t·cos u = −0.2179,
        // cos t·sin u = 0.2183.
        FactorCase{"HeldTopTopLoad", {kHeld, LoadAt::Top, 0.5, 1.0}, 2.347, 5e-4},
        // held top r = 0.5, d = 1, step load: tan t = −2t, t = π/1.711 = 1.8362: tan t = −3.680,
        // −2t = −3.672.
        FactorCase{"HeldTopStepLoad", {kHeld, LoadAt::Step, 0.5, 1.0}, 1.711, 5e-4},
        // free top r = 0.5, d = 1: t = π/4.370 = 0.7189, u = 1.0167: cos t·cos u = 0.3960,
        // 0.7071·sin t·sin u = 0.3960.
        FactorCase{"FreeTopTopLoad", {kFree, LoadAt::Top, 0.5, 1.0}, 4.370, 5e-4}),
    [](const testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

TEST(SteppedColumn, RootOfTheScanIsTheLowest) {
    // sin(3t) has roots at π/3 and 2π/3 in (0, 2.5]: the scan returns the first.
    const auto t = lowest_positive_root([](double x) { return std::sin(3 * x); }, 1e-3, 2.5);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(*t, std::numbers::pi / 3, 1e-12);
    EXPECT_FALSE(lowest_positive_root([](double) { return 1.0; }, 1e-3, 2.5).has_value());
}

TEST(SteppedColumn, SecondSolverReproducesTheUniformColumns) {
    // The finite-element solver on its own: Euler's cantilever (μ = 2) and the fixed-guided
    // column (μ = 1) of length l·(1 + d).
    EXPECT_NEAR(finite_element_factor({kFree, LoadAt::Top, 1.0, 1.0}, 24), 4.0, 1e-5);
    EXPECT_NEAR(finite_element_factor({kHeld, LoadAt::Top, 1.0, 1.0}, 24), 2.0, 1e-5);
    EXPECT_NEAR(finite_element_factor({kFree, LoadAt::Step, 0.3, 1.4}, 24), 2.0, 1e-5);
}

// Every entry of the table, derived from the characteristic equations, against the finite-element
// column: the equations (and the scan) must give the lowest critical load of the same model.
TEST(SteppedColumn, EveryTableEntryAgreesWithTheFiniteElementColumn) {
    const auto table = compute_factor_table();
    ASSERT_TRUE(table.has_value());
    for (int line = 1; line <= kTableLines; ++line) {
        for (int value = 1; value <= static_cast<int>(kLengthRatios.size()); ++value) {
            const SteppedColumn c = column_of_entry(line, value);
            const double fem = finite_element_factor(c, 24);
            EXPECT_NEAR((*table)[line - 1][value - 1], fem, 2e-6 * fem)
                << "line " << line << ", value " << value << ": r " << c.r << ", d " << c.d;
        }
    }
}

}  // namespace
}  // namespace data_tools
