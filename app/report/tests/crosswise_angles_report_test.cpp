// A member of two angles crosswise through the real engines and into the report: it buckles about
// its one axis, and the report gives its ratio by (58) about that axis alone, marked where it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/section_description.h"
#include "app/core/section_types.h"
#include "app/core/tests_chain/expectations.h"
#include "app/report/report_screen.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

// Two L 200 x 200 x 20 crosswise (Krow.WAL record 39: A 76.348 cm2, Imax 4529.1, Imin 1172 cm4)
// battened every 1234 mm, St3S (fd 205 MPa at t = 20 mm), N -1873.28 kN over 10.748 m, "m = 1".
void crosswise_angles(Report& r) {
    chain_test::typ(r.c, "w2k7");
    core::QV11& qv = r.qv;
    const core::SlotyZapisu s = core::slots_of(*core::find_section_type("w2k7"), false, true);
    qv.Przekroj[1] = core::Slot::real(static_cast<float>(s.rodzaj));
    qv.Przekroj[2] = core::Slot::integer(s.numer);
    qv.Przekroj[3] = core::Slot::integer(1);
    qv.Przekroj[4] = core::Slot::integer(39);
    qv.Profil_wybrany = core::kTak;
    qv.Nazwa_profilu = "200x200x20";
    qv.Rodzaj_stezen = 0;
    core::Opis_przekroju(qv);
    chain_test::sily(r.c, -1873.28f, 0, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.GW0(4, 1234).QV8A({10748, 1}, {10748, 1}, {10748, 1});
}

// By hand: A = 152.696 cm2, Ix = 2 Imax = 9058.2 cm4, i = 7.70206 cm; the branch: lambda1 = 123.4 /
// sqrt(1172 / 76.348) = 31.496, lambda_bar1 = 31.496 / (84.354 * sqrt(215 / 205)) = 0.36459, curve c:
// psi1 = 0.93157; NRwielog = 152.696 * 20.5 = 3130.27 kN, NR = psi1 NRwielog = 2916.07 kN;
// (55) = 1873.28 / 2916.07 = 0.642. The member: lambda = 21496 / (20 * 7.70206) = 139.55,
// lambda_bar = 1.6154, curve c: phi_x = 0.30478 (0.305 as handed over); (58) = 1873.28 / (0.305 *
// 3130.27) = 1.962: fails.
TEST(CrosswiseAngles, RatioAboutTheOneAxisMarkedAsFailing) {
    Report r;
    crosswise_angles(r);
    ASSERT_TRUE(chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kMemberEngines));
    r.services.messages.clear();
    ASSERT_EQ(r.build(), std::nullopt);
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());

    const auto& T = r.qv.Teksty;
    const std::vector<std::string> w = r.lines(r.g().Wyniki_od, r.g().Wyniki_do);
    EXPECT_TRUE(has(w, report::etykieta(T[27]) + "0.64")) << ::testing::PrintToString(w);
    const std::string x = T[116] + "X': ";
    const auto at = std::find_if(w.begin(), w.end(), [&](const std::string& l) { return l.starts_with(x); });
    ASSERT_NE(at, w.end()) << ::testing::PrintToString(w);
    EXPECT_EQ(*at, x + "1.96   " + T[50]);
    const int wiersz = r.g().Wyniki_od + static_cast<int>(at - w.begin());
    EXPECT_TRUE(std::binary_search(r.model().Przekroczone.begin(), r.model().Przekroczone.end(), wiersz));
    // No ratio about the other axis, which the member does not buckle about.
    EXPECT_FALSE(std::any_of(w.begin(), w.end(), [&](const std::string& l) {
        return l.starts_with(T[116] + "Y");
    })) << ::testing::PrintToString(w);
}

}  // namespace
}  // namespace report_testing
