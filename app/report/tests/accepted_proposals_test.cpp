// A member checked by a user who accepts what every dialog of the check run proposes, through the
// real windows of the lateral-torsional buckling wizard and of the end-moment dialog GL4 and the
// real engines: only what describes the structure is chosen (the frame, the bracing case, the load
// type). Each proposal taken is the safe one, so the member is checked for its uniform moment.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "app/core/interaction.h"
#include "app/dialogs/gl4.h"
#include "app/dialogs/lateral_buckling_windows.h"
#include "app/dialogs/lateral_buckling_wizard.h"
#include "app/dialogs/qv9.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "exchange/equivalent_moment.h"
#include "exchange/interaction_file.h"
#include "exchange/lateral_buckling_file.h"

namespace report_testing {
namespace {

// A dialog's real window, loaded; `act` clicks what the structure needs, then O&K.
template <class D>
void accepted(Report& r, const char* name, std::function<void(D&)> act = {}) {
    r.services.register_window(name, [&r, act] {
        D okno(r.qv, r.c.ctx, nullptr);
        okno.Form_Load();
        if (act) act(okno);
        okno.cmdOK->click();
    });
}

// IPE 300 of St3S (DIPE.WAL record 11: A 53.812 cm2, Ix 8356.2, Iy 603.78 cm4, Iomega 125934 cm6,
// IT 20.118 cm4), 4 m, a member of a non-sway frame about x with an IPE 300 beam of 6 m at each
// end, pinned at its far end; "m = 1" about y; N -200 kN, Mx 80 kNm.
void ipe300_non_sway_frame_member(Report& r) {
    ipe300(r.c);
    chain_test::sily(r.c, -200, 80, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    frame_member_about_x(r, false, 8356.2f, 1);
    r.c.dialogi.GM0a();
    // The wizard: a beam without bracing (its length proposed, 4 m), a linearly varying moment,
    // then M2 and the end restraint as proposed.
    r.services.register_window(std::string(dialogs::kWizardName),
                               [&r] { dialogs::open_wizard(r.qv, r.c.ctx); });
    accepted<dialogs::QV9>(r, "QV9", [](dialogs::QV9& w) { w.cmdZw1[1]->click(); });
    accepted<dialogs::GM3>(r, "GM3", [](dialogs::GM3& w) { w.cmdObc[0]->click(); });
    accepted<dialogs::GM7>(r, "GM7");
    accepted<dialogs::GM6>(r, "GM6");
    accepted<dialogs::GL4>(r, "GL4");
}

// By hand (PN-90/B-03200): NR = 53.812 * 21.5 = 1156.958 kN, N / NR = 0.172867; Wx = 2 * 8356.2 /
// 30 = 557.08 cm3, MR = 1.07 * 557.08 * 0.215 = 128.156 kNm.
// The frame (non-sway): column Kc = 8356.2 / 400 = 20.89, beams Kb = 1.5 * 8356.2 / 600 = 20.89 at
// each end, k1 = k2 = 0.5, mu = 0.055 * 1 + 0.14 * 1 + 0.5 = 0.695; i_x = 12.4613 cm, lambda_bar_x =
// 0.695 * 400 / 12.4613 / 84.354 = 0.26447, curve a: phi_x = (1 + 0.26447^4)^(-1/2) = 0.998.
// About y: i_y = 3.34967 cm, lambda_bar_y = 1.41564, curve b: phi_y = 0.418.
// Lateral-torsional buckling with GM7's M2 = M1 (beta 1, A1 = B = 1): Ny = 20.2327 * 603.78 / 16 =
// 763.51 kN, i_s^2 = (8356.2 + 603.78) / 53.812 = 166.505 cm2, Nz = (20.2327 * 125934 / 16 + 8000 *
// 20.118) / 166.505 = 1923.03 kN, Mcr = 0.129037 * sqrt(763.51 * 1923.03) = 156.36 kNm, lambda_L =
// 1.15 sqrt(128.156 / 156.36) = 1.04113, rolled (n = 2.5): phi_L = 0.72645; phi_L MR = 93.099 kNm.
// GL4's M2 = M (beta = 0.55 + 0.45 = 1, table 12 a): beta M = 80 kNm, so
// (58) x = 0.172867 / 0.998 + 80 / 93.099 + 0.26447^2 * 1.25 * 0.998 * 80 * 200 / (128.156 * 1156.958)
//        = 0.173213 + 0.859301 + 0.009416 = 1.042 (the member fails),
// (58) y = 0.172867 / 0.418 + 80 / 93.099 = 0.413557 + 0.859301 = 1.273.
// (The proposal M2 = -M of before, double curvature, beta 0.4, gave (58) x = 0.521.)
TEST(AcceptedProposals, NonSwayFrameMemberIsCheckedForItsUniformMoment) {
    Report r;
    ipe300_non_sway_frame_member(r);
    ASSERT_TRUE(checked_by_the_engines(r));
    EXPECT_EQ(r.services.modal_windows,
              (std::vector<std::string>{"QV8A", "GM0a", std::string(dialogs::kWizardName), "QV9", "GM3",
                                        "GM7", "GM6", "GL4"}));
    EXPECT_NEAR(r.qv.Mi[0], 0.695, 5e-4);
    // What the engines were given: the uniform moment for lateral-torsional buckling and for (58).
    const auto bel = r.c.record(exchange::kLateralBucklingFile, exchange::read_lateral_buckling_file);
    EXPECT_DOUBLE_EQ(bel.M2_kNm.value, 80);
    const auto plik = r.c.record(exchange::kInteractionFile, exchange::read_interaction_file);
    EXPECT_EQ(plik.axes[0].case_code.value, 2);
    EXPECT_DOUBLE_EQ(plik.axes[0].M2_kNm.value, 80);
    EXPECT_DOUBLE_EQ(exchange::end_moment_equivalent_kNm(80, plik.axes[0].M2_kNm.value), 80);
    ASSERT_TRUE(plik.results.Tx && plik.results.Ty);
    EXPECT_NEAR(plik.results.Tx->value, 1.042, 3e-3);
    EXPECT_NEAR(plik.results.Ty->value, 1.273, 3e-3);
}

}  // namespace
}  // namespace report_testing
