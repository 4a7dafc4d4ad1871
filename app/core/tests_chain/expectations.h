#pragma once
// The check run of the section and forces a case put into the shared state and the main window,
// and what every chain case checks the same way: that the run went through its engines to a
// status "0" and the results window, and the section properties the application read back
// against the hand calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/core/check_run.h"
#include "app/core/qv11_state.h"
#include "app/core/tests/check_run_dialogs.h"
#include "app/core/tests_chain/app_chain.h"

namespace chain_test {

inline const std::vector<std::string> kSectionEngines{"Ferrad", "Lumbra", "Quorat",
                                                      "Morgat", "Varnok", "Pirvex"};
inline const std::vector<std::string> kMemberEngines{"Ferrad", "Lumbra", "Quorat", "Morgat",
                                                     "Varnok", "Pirvex", "Sendal", "Zelmor"};

// How a run went: the engines it started, in order, and how it ended.
struct RunResult {
    std::vector<std::string> engines;
    core::KoniecSprawdzenia koniec = core::KoniecSprawdzenia::Przerwany;
};

// "&Dalej...": the real check run over the case's window, the results window a no-op.
inline RunResult check_run(AppChain& c) {
    check_run_testing::StartedEngines started;
    c.services.register_window("GZ4", [] {});
    const core::KoniecSprawdzenia koniec = core::run_check(c.qv, c.ctx, c.okno, started.starter());
    return {started.names, koniec};
}

// Every engine of `engines` ran, in that order, the last one left the status "0" and the results
// window opened.
inline ::testing::AssertionResult ran_to_the_end(const AppChain& c, const RunResult& run,
                                                 const std::vector<std::string>& engines) {
    if (run.engines != engines || run.koniec != core::KoniecSprawdzenia::Wyniki || c.status() != "0") {
        const auto& said = c.services.messages;
        return ::testing::AssertionFailure()
               << "stopped after " << (run.engines.empty() ? "-" : run.engines.back()) << " ("
               << run.engines.size() << " engines): " << (said.empty() ? "no message" : said.back().text)
               << " / status \"" << c.status() << "\"";
    }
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
