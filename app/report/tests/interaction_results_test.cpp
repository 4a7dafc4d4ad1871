// The interaction of compression with bending through the real engines, as the report gives it on
// the screen, on paper, in the .wyn file and in the .docx document: the equivalent moment of the
// end-moment dialog's every answer, and a channel's ratios by (58) about the member's own axes.
#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/core/exchange_files.h"
#include "app/core/interaction.h"
#include "app/core/section_description.h"
#include "app/core/steel_grades.h"
#include "app/core/tests_chain/expectations.h"
#include "app/dialogs/gl4.h"
#include "app/report/report_screen.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "app/report/text_export.h"
#include "exchange/classes_file.h"
#include "exchange/interaction_file.h"
#include "exchange/resistance_file.h"
#include "support/file_names.h"
#include "ui/recording_canvas.h"

namespace report_testing {
namespace {

// The report as each output gives it: the lines the screen stores (the exports write them), the
// printed lines, the .wyn file's lines and the .docx document's paragraphs.
struct Wyjscia {
    const char* nazwa;
    std::vector<std::string> linie;
};

std::vector<Wyjscia> outputs(Report& r) {
    std::vector<Wyjscia> w;
    w.push_back({"screen", r.model().Wiersze_raportu});
    RecordingPrinter p;
    r.services.input_answers.push_back("Zadanie 1");
    EXPECT_TRUE(r.okno().Drukuj(p, fixed_time())) << ::testing::PrintToString(r.services.message_texts());
    w.push_back({"printout", p.all_lines()});
    w.push_back({".wyn", crlf_lines(report::tekst_pliku_wynikow(r.qv, r.c.ctx, r.model(), fixed_time()))});
    r.services.file_answers.push_back("raport.docx");
    r.okno().mnuZapiszdoc->trigger();
    EXPECT_TRUE(r.services.messages.empty()) << ::testing::PrintToString(r.services.message_texts());
    const std::optional<Dokument> d = open_document(r.c.folder() / "raport.docx");
    w.push_back({".docx", d ? d->paragraphs : std::vector<std::string>{}});
    return w;
}

// The first line holding `text` (leading blanks aside), or nullopt.
std::optional<std::string> line_with(const std::vector<std::string>& lines, const std::string& text) {
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(text) != std::string::npos; });
    if (it == lines.end()) return std::nullopt;
    return *it;
}

// The number the line of `label` shows after it.
double value_after(const std::vector<std::string>& lines, const std::string& label) {
    const auto l = line_with(lines, label);
    if (!l) {
        ADD_FAILURE() << "no line " << label;
        return 0;
    }
    return std::strtod(l->substr(l->find(label) + label.size()).c_str(), nullptr);
}

// ---- The end-moment dialog's answers ----

// GL4 for the axis x of the IPE 300 column answered in the variant `srodkowy` (the largest moment in
// the middle part, or the end moment M2), with the moment typed or, nullopt, "Przypadek
// szczególny".
struct Odpowiedz {
    const char* nazwa;
    bool srodkowy;
    std::optional<float> M_kNm;
    double Mb_kNm;  // the equivalent moment (58) takes, by hand
};

// The IPE 300 column of St3S (N -200 kN, Mx 40 kNm, 4 m, "m = 1", case 3), its values by hand
// (report tests of the results part): NR = 53.81 * 21.5 = 1156.9 kN; MR = 1.07 * 557.1 * 0.215 =
// 128.16 kNm; phi_x 0.990 (lambda_x 0.381), phi_y 0.418; phi_L 0.726. With N / NR = 0.172876:
// (58) x = 0.172876 / 0.990 + Mb / (0.726 * 128.16) + 0.381^2 * 1.25 * 0.990 * Mb * 200 /
//          (128.16 * 1156.9) = 0.174622 + 0.0107476 Mb + 0.000242315 Mb,
// (58) y = 0.172876 / 0.418 + Mb / (0.726 * 128.16) = 0.413579 + 0.0107476 Mb.
// The end moment M2 gives Mb = (0.55 + 0.45 M2 / M) M, at least 0.4 M (table 12 a); the special
// case stands for M itself.
struct Ratios58 {
    double x, y;
};
Ratios58 by_hand_58(double Mb_kNm) {
    return {0.174622 + (0.0107476 + 0.000242315) * Mb_kNm, 0.413579 + 0.0107476 * Mb_kNm};
}

const Odpowiedz kOdpowiedzi[] = {
    {"MiddleMomentTyped", true, 40.0f, 40},
    {"MiddleMomentSmaller", true, 20.0f, 20},
    {"MiddleMomentSpecialCase", true, std::nullopt, 40},
    {"EndMomentUniform", false, 40.0f, 40},             // beta 1
    {"EndMomentPinnedOtherEnd", false, 0.0f, 22},       // beta 0.55
    {"EndMomentDoubleCurvature", false, -40.0f, 16},    // beta 0.1, raised to 0.4
    {"EndMomentSpecialCase", false, std::nullopt, 40},  // M2 = M, beta 1
};

class EndMoments : public ::testing::TestWithParam<Odpowiedz> {};

TEST_P(EndMoments, EquivalentMomentReachesZelmorAndTheReport) {
    const Odpowiedz& o = GetParam();
    Report r;
    ipe300_column(r);
    r.services.register_window("GL4", [&r, o] {
        r.qv.Moment_srodkowy[static_cast<std::size_t>(r.qv.Os_ramy)] = o.srodkowy ? core::kTak : core::kNie;
        core::store_end_moments(r.qv, o.M_kNm);
    });
    ASSERT_TRUE(checked_by_the_engines(r));

    // What Zelmor read as the equivalent moment, and its (58) from it.
    const auto plik = r.c.record(exchange::kInteractionFile, exchange::read_interaction_file);
    EXPECT_EQ(plik.axes[0].case_code.value, 3);
    EXPECT_NEAR(std::fabs(plik.axes[0].M_kNm.value), o.Mb_kNm, 0.01);
    const auto [Tx, Ty] = by_hand_58(o.Mb_kNm);
    ASSERT_TRUE(plik.results.Tx && plik.results.Ty);
    EXPECT_NEAR(plik.results.Tx->value, Tx, 1.5e-3);
    EXPECT_NEAR(plik.results.Ty->value, Ty, 1.5e-3);

    // What Zelmor says (58) took, in Zelmor's axes (an I section's are the member's).
    ASSERT_TRUE(plik.results.Mbx_kNm);
    EXPECT_NEAR(plik.results.Mbx_kNm->value, o.Mb_kNm, 0.01);
    EXPECT_FALSE(plik.results.Mby_kNm);

    // Every output: the moment given (the middle one, or the end moment M2) and the equivalent
    // moment (58) took; the ratios by (58) to two decimals.
    const auto& T = r.qv.Teksty;
    const double M = o.M_kNm.value_or(40);
    for (const Wyjscia& w : outputs(r)) {
        SCOPED_TRACE(w.nazwa);
        EXPECT_NEAR(value_after(w.linie, T[o.srodkowy ? 41 : 43]), M, 0.05);
        EXPECT_FALSE(line_with(w.linie, T[o.srodkowy ? 43 : 41]));
        EXPECT_NEAR(value_after(w.linie, T[131]), o.Mb_kNm, 0.05);
        EXPECT_NEAR(value_after(w.linie, T[67] + "X: "), Tx, 0.0051);
        EXPECT_NEAR(value_after(w.linie, T[67] + "Y: "), Ty, 0.0051);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, EndMoments, ::testing::ValuesIn(kOdpowiedzi),
                         [](const ::testing::TestParamInfo<Odpowiedz>& info) {
                             return std::string(info.param.nazwa);
                         });

// ---- One factor for the end moments in every variant ----

// The IPE 300 column above under N -200 kN and Mx 80 kNm, its end moment M2 given in the end-moment
// variant of case 3 (the design application writes the equivalent moment on line 3 of qvsys.int)
// or for a non-sway frame member, case 2 (Zelmor turns M2 into it). Table 12 (a): βM = 0.55 * 80 =
// 44 kNm for M2 = 0, 80 kNm for M2 = 80 (β = 1), 0.4 * 80 = 32 kNm for M2 = -80 (0.55 - 0.45 =
// 0.1, raised to 0.4). (58) by the formulas above, which hold for any moment of this column: MR,
// phi_L and the buckling factors do not depend on it, and Delta stays far below its cap of 0.1.
struct KoncowyMoment {
    const char* nazwa;
    bool rama;  // a non-sway frame member about x (case 2), else case 3 by its end moment
    float M2_kNm;
    double Mb_kNm;
};

const KoncowyMoment kKoncowe[] = {
    {"Case3Pinned", false, 0, 44}, {"Case3Uniform", false, 80, 80}, {"Case3DoubleCurvature", false, -80, 32},
    {"FramePinned", true, 0, 44},  {"FrameUniform", true, 80, 80},  {"FrameDoubleCurvature", true, -80, 32},
};

class TableTwelve : public ::testing::TestWithParam<KoncowyMoment> {};

TEST_P(TableTwelve, OneFactorInEveryVariant) {
    const KoncowyMoment& k = GetParam();
    Report r;
    ipe300_column(r, -200, 80);
    if (k.rama) {
        // QV8A: "Nieprzechyłowy element ramy" about x with the factor 1 it came to, 4 m; "m = 1"
        // about y and in torsion.
        r.services.register_window("QV8A", [&r] {
            r.qv.Nr_mi = {7, 1};
            r.qv.Mi = {1, 1, 1};
            r.qv.Dl_wybocz = {4000, 4000, 4000};
            r.qv.Anulowano = 0;
            core::Zapisz_slu(r.qv, r.c.ctx);
        });
        r.c.dialogi.GL4({k.M2_kNm, 0});
    } else {
        r.services.register_window("GL4", [&r, k] {
            r.qv.Moment_srodkowy[0] = core::kNie;
            core::store_end_moments(r.qv, k.M2_kNm);
        });
    }
    ASSERT_TRUE(checked_by_the_engines(r));

    const auto plik = r.c.record(exchange::kInteractionFile, exchange::read_interaction_file);
    EXPECT_EQ(plik.axes[0].case_code.value, k.rama ? 2 : 3);
    EXPECT_NEAR(plik.axes[0].M2_kNm.value, k.M2_kNm, 0.01);
    if (!k.rama) {
        EXPECT_NEAR(plik.axes[0].M_kNm.value, k.Mb_kNm, 0.01);
    }
    const auto [Tx, Ty] = by_hand_58(k.Mb_kNm);
    ASSERT_TRUE(plik.results.Tx && plik.results.Ty);
    EXPECT_NEAR(plik.results.Tx->value, Tx, 1.5e-3);
    EXPECT_NEAR(plik.results.Ty->value, Ty, 1.5e-3);

    ASSERT_TRUE(plik.results.Mbx_kNm);
    EXPECT_NEAR(plik.results.Mbx_kNm->value, k.Mb_kNm, 0.01);

    // Every output keeps the end moment M2 as given, and the equivalent moment (58) took.
    const auto& T = r.qv.Teksty;
    for (const Wyjscia& w : outputs(r)) {
        SCOPED_TRACE(w.nazwa);
        EXPECT_NEAR(value_after(w.linie, T[43]), k.M2_kNm, 0.05);
        EXPECT_NEAR(value_after(w.linie, T[131]), k.Mb_kNm, 0.05);
        EXPECT_FALSE(line_with(w.linie, T[41]));
        EXPECT_NEAR(value_after(w.linie, T[67] + "X: "), Tx, 0.0051);
        EXPECT_NEAR(value_after(w.linie, T[67] + "Y: "), Ty, 0.0051);
    }
}

INSTANTIATE_TEST_SUITE_P(EndMoments, TableTwelve, ::testing::ValuesIn(kKoncowe),
                         [](const ::testing::TestParamInfo<KoncowyMoment>& info) {
                             return std::string(info.param.nazwa);
                         });

// ---- The moments as the user gave them ----

// The IPE 300 column above under Mx +70 or -70 kNm, GL4 for the largest moment in the middle part
// opened with its real window and closed by O&K, its proposal (M, the uniform moment) accepted. (58) takes
// the middle moment as a magnitude, so both signs give by_hand_58(70): (58) x = 0.174622 + 0.0109899 * 70 =
// 0.944, (58) y = 0.413579 + 0.0107476 * 70 = 1.166. Every output shows the applied moment, the
// middle moment and the equivalent moment (58) took in the sign the user gave Mx.
class AppliedSign : public ::testing::TestWithParam<float> {};

TEST_P(AppliedSign, MomentLinesKeepTheSignOfMx) {
    const float Mx = GetParam();
    Report r;
    ipe300_column(r, -200, Mx);
    r.services.register_window("GL4", [&r] {
        dialogs::GL4 okno(r.qv, r.c.ctx, nullptr);
        okno.Form_Load();
        okno.cmdOK->click();
    });
    ASSERT_TRUE(checked_by_the_engines(r));
    // The dialog kept its proposal, the middle moment M; Zelmor took |M|.
    EXPECT_EQ(r.qv.Moment_srodkowy[0], core::kTak);
    EXPECT_FLOAT_EQ(r.qv.Interakcja_M2[0][1], Mx);
    const auto plik = r.c.record(exchange::kInteractionFile, exchange::read_interaction_file);
    ASSERT_TRUE(plik.results.Mbx_kNm && plik.results.Tx && plik.results.Ty);
    EXPECT_NEAR(plik.results.Mbx_kNm->value, 70, 0.01);
    const auto [Tx, Ty] = by_hand_58(70);
    EXPECT_NEAR(plik.results.Tx->value, Tx, 1.5e-3);
    EXPECT_NEAR(plik.results.Ty->value, Ty, 1.5e-3);

    const auto& T = r.qv.Teksty;
    for (const Wyjscia& w : outputs(r)) {
        SCOPED_TRACE(w.nazwa);
        EXPECT_NEAR(value_after(w.linie, "Mx="), Mx, 0.05);
        EXPECT_NEAR(value_after(w.linie, T[41]), Mx, 0.05);
        EXPECT_NEAR(value_after(w.linie, T[131]), Mx, 0.05);
        EXPECT_NEAR(value_after(w.linie, T[67] + "X: "), Tx, 0.0051);
        EXPECT_NEAR(value_after(w.linie, T[67] + "Y: "), Ty, 0.0051);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, AppliedSign, ::testing::Values(70.0f, -70.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return std::string(info.param > 0 ? "Positive" : "Negative");
                         });

// ---- A member that does not buckle about an axis ----

// IPE 300 of St3S, a column of 6 m under N -100 kN and Mx 50 kNm, held against buckling about x
// ("m=0.0", end-moment case 6 without the end-moment dialog), "m = 1" about y, no lateral bracing
// between its ends (l1 6 m, uniform moment). By hand (the chain test of this member): NR =
// 1156.96 kN, MRx = 128.16 kNm, phi_x = 1 (lambda_bar 0), phi_y = 0.210, phi_L = 0.4867;
// 50 / (0.4867 * 128.16) = 0.80159: (52) = 0.80; (58) x = 0.086434 + 0.80159 = 0.89;
// (58) y = 0.086434 / 0.210 + 0.80159 = 1.21 > 1, the failing check. The bending block shows
// about x the moment (58) took, Mx itself.
TEST(MuZero, MomentKeptAndShownInEveryOutput) {
    Report r;
    chain_test::ipe300_held_about_x(r.c);
    ASSERT_TRUE(checked_by_the_engines(r));
    EXPECT_EQ(r.qv.Interakcja_rodzaj[0], 6);

    const auto& T = r.qv.Teksty;
    const std::string s6(6, ' ');
    const report::GraniceBlokow& g = r.g();
    EXPECT_EQ(r.lines(g.Zginanie_od, g.Zginanie_do),
              (std::vector<std::string>{T[36], T[1] + "X", " ", s6 + T[131] + "50.0 kNm"}));
    for (const Wyjscia& w : outputs(r)) {
        SCOPED_TRACE(w.nazwa);
        EXPECT_NEAR(value_after(w.linie, T[131]), 50, 0.05);
        EXPECT_NEAR(value_after(w.linie, T[65]), 0.80, 0.0051);
        EXPECT_NEAR(value_after(w.linie, T[67] + "X: "), 0.89, 0.0051);
        const auto y = line_with(w.linie, T[67] + "Y: ");
        ASSERT_TRUE(y);
        EXPECT_NEAR(value_after(w.linie, T[67] + "Y: "), 1.21, 0.0051);
        EXPECT_NE(y->find(T[50]), std::string::npos) << *y;
    }
}

// ---- A channel's axes ----

// UPN 200 of St3S (Cnor.WAL record 9: h 200, bf 75, tw 8.5, tf 11.5 mm, A 32.185 cm2, I about the
// axis of symmetry 1910.9 cm4, about the axis parallel to the web 147.76 cm4) as a pin-ended
// column of 3 m under N -100 kN and Mx 10 kNm about its axis of symmetry, no lateral bracing
// (uniform moment, M2 = M), the largest moment in the middle part 10 kNm.
//
// By hand: class 1 (web 154 / 8.5 = 18, flanges 55 / 11.5 = 4.8), fd 215 MPa, NR = 32.185 * 21.5
// = 691.98 kN, N / NR = 0.144513. Bending in the plane of the web, no plastic reserve, reduced by
// 0.85 for a channel: MR = 0.85 * (2 * 1910.9 / 20) * 0.215 = 34.922 kNm. Lateral-torsional
// buckling of the channel: lambda_L = 0.05625 sqrt(300 * 20 / (7.5 * 1.15)) = 1.4836, rolled
// (n = 2.5): phi_L = (1 + 1.4836^5)^(-0.4) = 0.4313; M / (phi_L MR) = 10 / 15.061 = 0.66399.
// Buckling, curve c (n = 1.2), lambda_p 84.354: about the member's y axis i = 2.1426 cm, lambda =
// 140.01, lambda_bar = 1.6598, phi = (1 + 1.6598^2.4)^(-1/1.2) = 0.292; about its x axis i =
// 7.7053 cm, lambda_bar = 0.46156, phi = 0.886.
// (58) about y: 0.144513 / 0.292 + 0.66399 = 1.159 > 1, the check that fails;
// (58) about x: 0.144513 / 0.886 + 0.66399 + 0.46156^2 * 1.25 * 0.886 * 10 * 100 / (34.922 * 691.98)
//             = 0.16311 + 0.66399 + 0.00976 = 0.837.
TEST(ChannelAxes, FailingInteractionIsAboutTheMembersYAxis) {
    Report r;
    upn200_member(r);
    ASSERT_TRUE(checked_by_the_engines(r));

    // Zelmor's own axes: x along the web, the member's y.
    const auto wyniki = r.c.record(exchange::kInteractionFile, exchange::read_interaction_file).results;
    ASSERT_TRUE(wyniki.Tx && wyniki.Ty);
    EXPECT_NEAR(wyniki.Tx->value, 1.159, 1.5e-3);
    EXPECT_NEAR(wyniki.Ty->value, 0.837, 1.5e-3);
    // The moment (58) took, 10 kNm (beta 1), about Zelmor's y, none about its x.
    ASSERT_TRUE(wyniki.Mby_kNm);
    EXPECT_NEAR(wyniki.Mby_kNm->value, 10, 0.01);
    EXPECT_FALSE(wyniki.Mbx_kNm);

    // The report in the member's axes: about Y 1.16 with "warunek nośności niespełniony", about X
    // 0.84.
    const auto& T = r.qv.Teksty;
    for (const Wyjscia& w : outputs(r)) {
        SCOPED_TRACE(w.nazwa);
        const auto y = line_with(w.linie, T[67] + "Y: ");
        const auto x = line_with(w.linie, T[67] + "X: ");
        ASSERT_TRUE(x && y);
        EXPECT_NE(y->find(T[67] + "Y: 1.16"), std::string::npos) << *y;
        EXPECT_NE(y->find(T[50]), std::string::npos) << *y;
        EXPECT_NE(x->find(T[67] + "X: 0.84"), std::string::npos) << *x;
        EXPECT_EQ(x->find(T[50]), std::string::npos) << *x;
        // The equivalent moment under the member's axis X, the axis of its moment Mx: the axis line
        // nearest above it names X.
        const auto Mb = std::find_if(w.linie.begin(), w.linie.end(), [&](const std::string& l) {
            return l.find(T[131]) != std::string::npos;
        });
        ASSERT_NE(Mb, w.linie.end());
        EXPECT_NEAR(value_after(w.linie, T[131]), 10, 0.05);
        const auto os = std::find_if(std::make_reverse_iterator(Mb), w.linie.rend(),
                                     [&](const std::string& l) { return l.find(T[1]) != std::string::npos; });
        ASSERT_NE(os, w.linie.rend());
        EXPECT_NE(os->find(T[1] + "X"), std::string::npos) << *os;
    }
}

// ---- A small moment ----

// Round tube 20 x 1.5 mm of 18G2 (fd 305 MPa), 1 m about both axes, under N -10 kN and Mx 0.01
// kNm, a moment too small for the end-moment and plastic-reserve dialogs (the engines take it
// with beta 1 and the reserve factor offered). By hand, as the engines read the section (A 0.872
// cm2, W 0.375 cm3, alfapx 1.185): NR = 26.596 kN, MRx = 1.185 * 0.375 * 0.305 = 0.135534 kNm
// (0.136 in qvsys.npr), phi 0.211 (lambda_bar 2.153). (55) = 10 / 26.596 + 0.01 / 0.135534 =
// 0.376 + 0.074 = 0.450; (54) = 0.376 + 0.01 / 0.136 = 0.450; (58) about x = 0.376 / 0.211 +
// 0.01 / 0.136 + 2.153^2 * 1.25 * 0.211 * 0.01 * 10 / (0.136 * 26.596) = 1.889.
TEST(SmallMoment, ItsRatiosInEveryOutput) {
    Report r;
    chain_test::round_tube(r.c, 20, 1.5);
    r.c.okno.stale.clear();
    for (const core::GatunekStali& g : core::Gatunki_stali()) r.c.okno.stale.emplace_back(g.nazwa);
    r.c.okno.stal = 3;  // 18G2
    chain_test::sily(r.c, -10, 0.01f, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.QV8A({1000, 1}, {1000, 1}, {1000, 1});
    ASSERT_TRUE(checked_by_the_engines(r));

    const auto wyniki = r.c.record(exchange::kInteractionFile, exchange::read_interaction_file).results;
    ASSERT_TRUE(wyniki.f54 && wyniki.Tx);
    EXPECT_NEAR(wyniki.f54->value, 0.4495, 6e-4);
    EXPECT_NEAR(wyniki.Tx->value, 1.8893, 6e-4);
    const auto& T = r.qv.Teksty;
    for (const Wyjscia& w : outputs(r)) {
        SCOPED_TRACE(w.nazwa);
        EXPECT_NEAR(value_after(w.linie, report::etykieta(T[27])), 0.45, 0.0051);
        EXPECT_NEAR(value_after(w.linie, T[66]), 0.45, 0.0051);
    }
}

// ---- A failing member ratio ----

// The lines each output marks as a failing check: red on the screen and on paper (colour
// printing), red paragraphs of the .docx, the lines of the .wyn carrying report text 50.
struct Oznaczone {
    const char* nazwa;
    std::vector<std::string> linie;
};

std::vector<Oznaczone> marked_outputs(Report& r) {
    const ui::Color czerwony = ui::qb_color(report::kKolorPrzekroczenia);
    const auto red_texts = [&](const std::vector<ui::RecordedText>& texts) {
        std::vector<std::string> l;
        for (const ui::RecordedText& t : texts)
            if (t.color == czerwony) l.push_back(t.text);
        return l;
    };
    std::vector<Oznaczone> w;
    w.push_back({"screen", red_texts(r.texts())});
    r.qv.Druk_kolorowy = core::kTak;
    RecordingPrinter p;
    r.services.input_answers.push_back("Zadanie 1");
    EXPECT_TRUE(r.okno().Drukuj(p, fixed_time())) << ::testing::PrintToString(r.services.message_texts());
    std::vector<ui::RecordedText> wydruk;
    for (int s = 1; s <= p.page_count(); ++s)
        for (const ui::RecordedText& t : p.texts(s)) wydruk.push_back(t);
    w.push_back({"printout", red_texts(wydruk)});
    std::vector<std::string> wyn;
    for (const std::string& l :
         crlf_lines(report::tekst_pliku_wynikow(r.qv, r.c.ctx, r.model(), fixed_time())))
        if (l.find(r.qv.Teksty[50]) != std::string::npos) wyn.push_back(l);
    w.push_back({".wyn", wyn});
    r.services.file_answers.push_back("raport.docx");
    r.okno().mnuZapiszdoc->trigger();
    const std::optional<Dokument> d = open_document(r.c.folder() / "raport.docx");
    w.push_back({".docx", d ? d->red : std::vector<std::string>{}});
    return w;
}

// The IPE 300 column of 4 m (as above) under N -400 kN, Mx 50 kNm (uniform, the middle moment
// 50 kNm) and Vy 40 kN. By hand, N / NR = 400 / 1156.9 = 0.345752:
// (58) y = 0.345752 / 0.418 + 50 / (0.726 * 128.16) = 0.827158 + 0.537380 = 1.3645 > 1, fails;
// (58) x = 0.345752 / 0.990 + 0.537380 + 0.381^2 * 1.25 * 0.990 * 50 * 400 / (128.16 * 1156.9)
//        = 0.349244 + 0.537380 + 0.024230 = 0.9109, holds;
// (55) = 0.345752 + 50 / 128.16 = 0.7359, holds; Vy / VR = 40 / (0.58 * 30 * 0.71 * 21.5) = 0.15.
// Exactly the failing line is marked, in every output.
TEST(FailingMemberRatio, MarkedAsAFailingSectionRatioEverywhere) {
    Report r;
    ipe300_column(r, -400, 50, 40);
    ASSERT_TRUE(checked_by_the_engines(r));
    const auto& T = r.qv.Teksty;
    const std::vector<std::string> linie = r.model().Wiersze_raportu;
    EXPECT_NEAR(value_after(linie, T[67] + "Y: "), 1.36, 0.0051);
    EXPECT_NEAR(value_after(linie, T[67] + "X: "), 0.91, 0.0051);
    EXPECT_NEAR(value_after(linie, report::etykieta(T[27])), 0.74, 0.0051);
    for (const Oznaczone& o : marked_outputs(r)) {
        SCOPED_TRACE(o.nazwa);
        ASSERT_EQ(o.linie.size(), 1u) << ::testing::PrintToString(o.linie);
        EXPECT_NE(o.linie[0].find(T[67] + "Y: 1.36"), std::string::npos) << o.linie[0];
        EXPECT_NE(o.linie[0].find(T[50]), std::string::npos) << o.linie[0];
    }
}

// ---- A member failing by far ----

// The name a file of the folder has (found without regard to case), so that a test rewrites the
// file the programs read.
std::string existing_name(const Report& r, const exchange::FileName& file) {
    return support::resolve(r.c.folder(), file.disk).filename().string();
}

// In each output exactly the lines `etykiety` name are marked as failing, one each, in their
// order, each with report text 50; `wartosc` checks what a line shows after its label.
template <class Wartosc>
void expect_marked_by_label(Report& r, const std::vector<std::string>& etykiety, Wartosc wartosc) {
    for (const Oznaczone& o : marked_outputs(r)) {
        SCOPED_TRACE(o.nazwa);
        ASSERT_EQ(o.linie.size(), etykiety.size()) << ::testing::PrintToString(o.linie);
        for (std::size_t i = 0; i < etykiety.size(); ++i) {
            const std::string& l = o.linie[i];
            const std::size_t at = l.find(etykiety[i]);
            ASSERT_NE(at, std::string::npos) << etykiety[i] << " in " << l;
            EXPECT_NE(l.find(r.qv.Teksty[50]), std::string::npos) << l;
            wartosc(i, l.substr(at + etykiety[i].size()));
        }
    }
}

// The IPE 300 column (as above) under N -200 kN and Mx 1 000 000 kNm, the largest moment a force
// box takes: far past the resistance, still checked. By hand (55) = 0.1729 + 1e6 / 128.16 = 7803,
// (52) = (54) - 0.1729 = 1e6 / (0.726 * 128.16) = 10748, (58) about x and y 10748 plus the axial
// terms (Delta at its cap 0.1): each of the five ratios above 10 keeps its own line, its label and
// its value, marked as failing, in every output.
TEST(FailingByFar, EachRatioKeepsItsLabelAndValueInEveryOutput) {
    Report r;
    ipe300_column(r, -200, 1e6f);
    ASSERT_TRUE(checked_by_the_engines(r));
    const auto wyniki = r.c.record(exchange::kInteractionFile, exchange::read_interaction_file).results;
    ASSERT_TRUE(wyniki.f52 && wyniki.f54 && wyniki.Tx && wyniki.Ty);
    EXPECT_NEAR(wyniki.f52->value, 10748, 110);
    EXPECT_NEAR(wyniki.Ty->value, 10748 + 0.4136, 110);
    const auto& T = r.qv.Teksty;
    const std::vector<std::string> etykiety = {report::etykieta(T[27]), T[65], T[66],
                                               T[67] + "X: ", T[67] + "Y: "};
    const std::vector<double> recznie = {7803, 10748, 10748, 10748, 10748};
    expect_marked_by_label(r, etykiety, [&](std::size_t i, const std::string& reszta) {
        EXPECT_NEAR(std::strtod(reszta.c_str(), nullptr), recznie[i], 0.011 * recznie[i]) << reszta;
    });
}

// The engines write their largest ratio, 99999999, for a ratio past it (one over a resistance at
// its floor): never left out as "not computed", never shown as a number the file does not hold,
// but "> 10" after its label, marked, in every output.
TEST(FailingByFar, TheEnginesLargestRatioShowsAsAboveTen) {
    Report r;
    ipe300_column(r, -200, 1e6f);
    ASSERT_TRUE(checked_by_the_engines(r));
    const auto wyniki = r.c.record(exchange::kInteractionFile, exchange::read_interaction_file).results;
    exchange::ResistanceFile npr = r.c.record(exchange::kResistanceFile, exchange::read_resistance_file);
    npr.utilisation = 1e12;
    r.write(existing_name(r, exchange::kResistanceFile), exchange::write_resistance_file(npr).bytes());
    exchange::InteractionResults duze = wyniki;
    duze.f52 = duze.f54 = duze.Tx = duze.Ty = exchange::Real(1e12);
    const std::vector<std::string> linie = r.c.lines("qvsys.int");
    ASSERT_GE(linie.size(), 6u);
    const std::array<std::string, 6> momenty = {linie[0], linie[1], linie[2], linie[3], linie[4], linie[5]};
    r.write(existing_name(r, exchange::kInteractionFile),
            exchange::write_interaction_results(momenty, duze).bytes());
    EXPECT_EQ(r.c.line("qvsys.npr", 1).substr(0, 12), "99999999.000");
    EXPECT_EQ(r.c.line("qvsys.int", 7).substr(0, 12), "99999999.000");
    r.services.messages.clear();
    ASSERT_EQ(r.build(), std::nullopt);
    const auto& T = r.qv.Teksty;
    expect_marked_by_label(
        r, {report::etykieta(T[27]), T[65], T[66], T[67] + "X: ", T[67] + "Y: "},
        [](std::size_t, const std::string& reszta) { EXPECT_TRUE(reszta.starts_with("> 10   ")) << reszta; });
}

// IPE 270 of St3S (DIPE.WAL record 10: A 45.945 cm2, Ix 5789.8 cm4, Iy 419.87 cm4; fd 215 MPa
// for tf 10.2 mm) as a pin-ended column of 4 m about both axes under N = -19 738 kN, twenty times
// its resistance by the public section table (A 45.9 cm2: NRc = 45.9 * 21.5 = 986.9 kN). By hand
// with the catalogue's area: NRc = 45.945 * 21.5 = 987.82 kN, (55) = 19738 / 987.82 = 19.981;
// ix = sqrt(5789.8 / 45.945) = 11.226 cm, lambda_bar_x = 400 / 11.226 / 84.354 = 0.4224, curve a:
// phi_x = (1 + 0.4224^4)^(-1/2) = 0.984, (58) x = 19.981 / 0.984 = 20.31; iy = 3.0230 cm,
// lambda_bar_y = 1.5686, curve b: phi_y = (1 + 1.5686^3.2)^(-1/1.6) = 0.356, (58) y = 19.981 /
// 0.356 = 56.13. No moments: the ratios by (58) are the buckling ones (report text 116); (39) is
// not computed for a doubly symmetric I. Each of the three keeps its line, its label and its
// value, marked as failing, in every output.
TEST(FailingByFar, Ipe270UnderTwentyTimesItsResistance) {
    Report r;
    chain_test::rolled(r.c, "dipe", 1, 3, 10, "IPE 270");
    chain_test::sily(r.c, -19738, 0, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.QV8A({4000, 1}, {4000, 1}, {4000, 1});
    ASSERT_TRUE(chain_test::ran_to_the_end(r.c, chain_test::check_run(r.c), chain_test::kMemberEngines));
    ASSERT_EQ(r.build(), std::nullopt);
    const auto npr = r.c.record(exchange::kResistanceFile, exchange::read_resistance_file);
    ASSERT_TRUE(npr.NR_kN);
    EXPECT_NEAR(npr.NR_kN->value, 987.82, 0.01);
    EXPECT_NEAR(npr.utilisation.value, 19.981, 0.0015);
    const auto& T = r.qv.Teksty;
    const std::vector<double> recznie = {19.98, 20.31, 56.13};
    expect_marked_by_label(r, {report::etykieta(T[27]), T[116] + "X: ", T[116] + "Y: "},
                           [&](std::size_t i, const std::string& reszta) {
                               EXPECT_NEAR(std::strtod(reszta.c_str(), nullptr), recznie[i], 0.0051)
                                   << reszta;
                           });
}

// The same column with the four ratios of the engines' files as a user met them, (39) among them:
// (55) 20.202, (58) about x 20.335 and about y 56.514, (39) 20.760. Each line says which formula
// and axis failed and by how much, in every output.
TEST(FailingByFar, FourRatiosAboveTenFourLines) {
    Report r;
    chain_test::rolled(r.c, "dipe", 1, 3, 10, "IPE 270");
    core::Opis_przekroju(r.qv);
    chain_test::sily(r.qv, -19738, 0, 0, 0, 0);
    r.qv.Rodzaj_sprawdzenia = 0;
    r.qv.Nr_mi = {1, 1};
    r.stm(0);
    r.slu({.L_x = 4000, .L_y = 4000, .L_t = 4000, .phi_x = 0.984f, .phi_y = 0.356f, .phi_t = 0.97f});
    exchange::ClassesFile k;
    k.form = exchange::ClassesFile::Form::bending;
    k.section = k.compression = k.web = 2;
    k.bending_x = k.bending_y = k.shear_y = k.shear_x = 1;
    r.write("qvsys.kla", exchange::write_classes_file(k).bytes());
    exchange::ResistanceFile f;
    f.utilisation = 20.202;
    f.NR_kN = exchange::Real(987.8);
    r.write("qvsys.npr", exchange::write_resistance_file(f).bytes());
    r.write_interaction(compressed_member(20.335, 56.514, 20.760));
    const core::StepResult blad = r.build();
    ASSERT_EQ(blad, std::nullopt) << blad->text;
    const auto& T = r.qv.Teksty;
    // Four lines of their own, none of them alike.
    const std::vector<std::string> etykiety = {report::etykieta(T[27]),
                                               T[116] + "X: ", T[116] + "Y: ", T[70]};
    const std::vector<double> zapisane = {20.20, 20.34, 56.51, 20.76};
    expect_marked_by_label(r, etykiety, [&](std::size_t i, const std::string& reszta) {
        EXPECT_NEAR(std::strtod(reszta.c_str(), nullptr), zapisane[i], 0.0051) << reszta;
    });
    const std::vector<std::string> wyn =
        crlf_lines(report::tekst_pliku_wynikow(r.qv, r.c.ctx, r.model(), fixed_time()));
    EXPECT_TRUE(std::none_of(wyn.begin(), wyn.end(),
                             [&](const std::string& l) { return l.find(T[49]) != std::string::npos; }));
}

// Twenty nines typed in Mx: no structure has that moment. The run refuses it naming the box and the
// range before any engine runs, so no report of it, or of the run before, is shown.
TEST(FailingByFar, AMomentNoStructureHasIsRefusedByItsBox) {
    Report r;
    ipe300_column(r);
    r.c.okno.sily[1] = "99999999999999999999";
    const chain_test::RunResult run = chain_test::check_run(r.c);
    EXPECT_EQ(run.koniec, core::KoniecSprawdzenia::Przerwany);
    EXPECT_TRUE(run.engines.empty());
    EXPECT_TRUE(r.services.modeless_windows.empty());
    ASSERT_EQ(r.services.messages.size(), 1u);
    const std::string& tekst = r.services.messages[0].text;
    EXPECT_NE(tekst.find("„99999999999999999999” w polu Mx [kNm]"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("od -1 000 000 do 1 000 000 kNm"), std::string::npos) << tekst;
}

}  // namespace
}  // namespace report_testing
