#pragma once
// What every chain case checks the same way: that the run went through its engines to a status
// "0", and the section properties the application read back against the hand calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/core/qv11_state.h"
#include "app/core/tests_chain/app_chain.h"
#include "app/core/tests_chain/check_run.h"

namespace chain_test {

inline const std::vector<std::string> kSectionEngines{"Ferrad", "Lumbra", "Quorat",
                                                      "Morgat", "Varnok", "Pirvex"};
inline const std::vector<std::string> kMemberEngines{"Ferrad", "Lumbra", "Quorat", "Morgat",
                                                     "Varnok", "Pirvex", "Sendal", "Zelmor"};

// Every engine of `engines` ran, in that order, and the last one left the status "0".
inline ::testing::AssertionResult ran_to_the_end(const AppChain& c, const RunResult& run,
                                                 const std::vector<std::string>& engines) {
    if (run.engines != engines || !run.finished || c.status() != "0")
        return ::testing::AssertionFailure()
               << "stopped after " << (run.engines.empty() ? "-" : run.engines.back()) << " ("
               << run.engines.size() << " engines): " << run.failure << " / status \"" << c.status() << "\"";
    return ::testing::AssertionSuccess();
}

// Section properties read back (record `Wlasnosci_par`): A [cm2], Jx, Jy [cm4], Wx, Wy, WT [cm3].
struct Wlasnosci {
    double A, Jx, Jy, Wx, Wy, WT;
};

// Each within 0.001 plus 2e-5 of its size: the engine writes three decimals, the application
// keeps single precision.
inline void expect_properties(const core::QV11& qv, const Wlasnosci& w) {
    const auto near = [](const char* name, double actual, double expected) {
        EXPECT_NEAR(actual, expected, 1e-3 + 2e-5 * std::fabs(expected)) << name;
    };
    near("A", qv.A_przekroju, w.A);
    near("Jx", qv.Jx_przekroju, w.Jx);
    near("Jy", qv.Jy_przekroju, w.Jy);
    near("Wx", qv.Wx_przekroju, w.Wx);
    near("Wy", qv.Wy_przekroju, w.Wy);
    near("WT", qv.WT_przekroju, w.WT);
}

}  // namespace chain_test
