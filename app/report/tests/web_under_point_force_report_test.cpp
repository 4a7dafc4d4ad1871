// The web under a point force checked by (24), through the real engines and the real report: a
// section check prints the ratio by (24) with its verdict as a member check does, on the screen, on
// paper, in the text file and in the document, so that a web failing under the force never stands
// behind a section whose other ratios pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/tests_chain/expectations.h"
#include "app/core/tests_chain/sections.h"
#include "app/report/report_screen.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "exchange/resistance_file.h"

namespace report_testing {
namespace {

// The first stored line that starts with `poczatek`, or "".
std::string line_starting(const Report& r, const std::string& poczatek) {
    const std::vector<std::string>& w = r.model().Wiersze_raportu;
    const auto it =
        std::find_if(w.begin(), w.end(), [&](const std::string& l) { return l.starts_with(poczatek); });
    return it == w.end() ? std::string() : *it;
}

// Welded I 452 / 282 / 6 / 6 mm with welding stresses (code 1), St3S (fd 215 MPa), N -540.185 kN,
// Mx -15.136 kNm, a section check in the critical state, the web under a stationary point force P
// = 20 kN over Co = 50 mm on its compressed side. By hand (the section as in
// tests/web_point_force_chain_test.cpp): A = 60.24 cm2, Ix = 21088.51 cm4, Wx = 933.12 cm3.
//   The web in compression: λ = (440 / 6) / 56 = 1.3095, φp = 0.8 λ^-1.6 = 0.520, NR = 0.520 *
//   60.24 * 21.5 = 673.48 kN, N / NR = 0.8021. The flange outstands (λ 1.2321, φ 0.5728) bound the
//   bending stress σgr = 0.5728 * 215 * 22.6 / 22.3 = 124.82 MPa: MRx = 0.5806 * 933.12 * 0.215 =
//   116.47 kNm, (55) = 0.8021 + 15.136 / 116.47 = 0.932 ("0.93"); the web's Mw / MRw = M / (Wx
//   σgr) = 1513.6 / (933.12 * 12.482) = 0.1300, u = 0.9320.
//   The web under N and M: edges 89.67 ± 15.79 MPa, ψ = 0.8503, K = 0.4 + 0.6 ψ = 0.9102, λ =
//   73.333 * 0.9102 / 56 = 1.1919, φ = 0.8 λ^-1.6 = 0.6041.
//   Prc = c tw^2 fd, c = min(sqrt(tf / tw) (25 Co / hx + 15), Co / tw) = min(17.84, 8.333) =
//   8.333: Prc = 8.333 * 0.36 * 21.5 = 64.50 kN, q = P / Prc = 0.3101 ("P/PRC: 0.31").
//   (24x) = (u + q)^2 - 3 φ u q = 1.2421^2 - 3 * 0.6041 * 0.9320 * 0.3101 = 1.5428 - 0.5238 =
//   1.0191 > 1: the web fails under the force, and with it the section.
// The sheet showed "(55): 0.93" and "P/PRC: 0.31" alone, no word of the failure.
TEST(WebUnderPointForce, ASectionCheckPrintsTheFailingWebByFormula24) {
    Report r;
    chain_test::welded(r.c, "dtss", 1, {452, 282, 6, 6});
    chain_test::sily(r.c, -540.185f, -15.136f, 0, 0, 0);
    chain_test::point_force(r.c, 20, 50);
    r.c.okno.rodzaj = 1;
    r.c.dialogi.GN0(2).GM0a().QV2(1);
    ASSERT_TRUE(chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kSectionEngines));
    const exchange::ResistanceFile npr =
        r.c.record(exchange::kResistanceFile, exchange::read_resistance_file);
    ASSERT_TRUE(npr.web24x);
    EXPECT_NEAR(npr.web24x->value, 1.0191, 6e-4);
    ASSERT_TRUE(npr.point_force);
    EXPECT_NEAR(npr.point_force->Prc_kN.value, 64.50, 0.006);
    EXPECT_NEAR(npr.utilisation.value, 0.932, 6e-4);

    r.services.messages.clear();
    ASSERT_EQ(r.build(), std::nullopt);
    ASSERT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    const auto& T = r.qv.Teksty;
    // The member check's own line: its label, the ratio and the verdict.
    const std::string web = T[112] + "X: 1.02   " + T[50];
    EXPECT_EQ(web, "Środnik wg (24), oś X: 1.02   - warunek nośności niespełniony!");
    EXPECT_EQ(line_starting(r, T[112]), web);
    EXPECT_EQ(line_starting(r, report::etykieta(T[27])), report::etykieta(T[27]) + "0.93");
    // The overall verdict: the failing line is marked failing on every output.
    const auto& wiersze = r.model().Wiersze_raportu;
    const int n = static_cast<int>(std::find(wiersze.begin(), wiersze.end(), web) - wiersze.begin());
    EXPECT_TRUE(r.model().przekroczony(n));
    EXPECT_FALSE(r.model().Przekroczone.empty());
    const auto na_ekranie = r.printed(web);
    ASSERT_TRUE(na_ekranie);
    EXPECT_EQ(na_ekranie->color, ui::qb_color(report::kKolorPrzekroczenia));
    expect_in_every_form(r, {web});

    RecordingPrinter drukarka;
    r.services.input_answers.push_back("Zadanie 1");
    ASSERT_TRUE(r.okno().Drukuj(drukarka, fixed_time()));
    const auto na_papierze = drukarka.piece(web);
    ASSERT_TRUE(na_papierze);
    // Red on a colour printout, bold on a black one.
    EXPECT_TRUE(na_papierze->color == ui::qb_color(report::kKolorPrzekroczenia) || na_papierze->font.bold);

    const auto dokument = save_document(r, "czerwony.docx", "czerwony.docx");
    ASSERT_TRUE(dokument);
    EXPECT_TRUE(std::any_of(dokument->red.begin(), dokument->red.end(), [&](const std::string& p) {
        return p.find(web) != std::string::npos;
    })) << ::testing::PrintToString(dokument->red);
}

}  // namespace
}  // namespace report_testing
