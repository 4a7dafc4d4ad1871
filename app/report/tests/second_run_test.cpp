// A member checked twice, the second time under another moment, every dialog accepted as it opens
// (the end-moment dialog GL4 with its real window): the second report gives the second moment's
// ratios, never a moment the dialog kept from the first forces.
#include <gtest/gtest.h>

#include <QPushButton>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/dialogs/gl4.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "exchange/interaction_file.h"

namespace report_testing {
namespace {

// HEA 200 of St3S (DHEA.WAL record 6, EN 10365: h 190, bf 200, tw 6.5, tf 10 mm, A 53.832 cm2,
// Ix 3692.2 cm4, Iy 1335.5 cm4, Iomega 108000 cm6, IT 20.985 cm4) as a column of 5 m, "m = 1"
// about both axes, under N -250 kN and Mx: the plastic reserve offered, a beam without bracing
// over 5 m under a linear moment with M2 = 0 given in GM7, fork supports; GL4 for the middle
// moment opened and closed by O&K.
void hea200_column(Report& r, float Mx_kNm) {
    chain_test::rolled(r.c, "dhea", 1, 5, 6, "HEA 200");
    chain_test::sily(r.c, -250, Mx_kNm, 0, 0, 0);
    r.c.okno.rodzaj = 0;
    r.c.dialogi.QV8A({5000, 1}, {5000, 1}, {5000, 1})
        .GM0a()
        .zwichrzenie({.przypadek = 2,
                      .l1_mm = 5000,
                      .dialogi = {"GM3", "GM7", "GM6"},
                      .WSKobc = 4,
                      .M2_kNm = 0,
                      .WSKwar = 1});
    r.services.register_window("GL4", [&r] {
        dialogs::GL4 okno(r.qv, r.c.ctx, nullptr);
        okno.Form_Load();
        okno.cmdOK->click();
    });
}

// The ratio the line of `label` shows, and whether the line is marked as failing (report text 50).
struct Linia {
    double wartosc = 0;
    bool niespelniony = false;
};
Linia ratio_line(const Report& r, const std::string& label) {
    for (const std::string& l : r.model().Wiersze_raportu) {
        const auto at = l.find(label);
        if (at == std::string::npos) continue;
        return {std::strtod(l.c_str() + at + label.size(), nullptr),
                l.find(r.qv.Teksty[50]) != std::string::npos};
    }
    ADD_FAILURE() << "no line " << label;
    return {};
}

// By hand: NR = 53.832 * 21.5 = 1157.39 kN, N / NR = 0.216004.
// Buckling (lambda_p 84.354): about x i = sqrt(3692.2 / 53.832) = 8.2818 cm, lambda_bar =
// 500 / 8.2818 / 84.354 = 0.71572, curve b (n = 1.6): phi_x = (1 + 0.71572^3.2)^(-1/1.6) = 0.83171;
// about y i = 4.9809 cm, lambda_bar = 1.19004, curve c (n = 1.2): phi_y = 0.46318.
// MR = alpha_p Wx fd: Wx = 2 * 3692.2 / 19 = 388.65 cm3, Wpl = 429.5 cm3 (section table),
// alpha_p = (Wpl + Wx) / (2 Wx) = 1.0525, MR = 1.0525 * 388.65 * 0.215 = 87.95 kNm.
// Lateral-torsional buckling: M2 = 0 gives beta = 0.55 (table 12 a), A1 = B = 1 / beta;
// Ny = 20.2327 * 1335.5 / 25 = 1080.8 kN, i_s^2 = (3692.2 + 1335.5) / 53.832 = 93.396 cm2,
// Nz = (20.2327 * 108000 / 25 + 8000 * 20.985) / 93.396 = 2733.4 kN,
// Mcr = sqrt(93.396) / 100 * sqrt(1080.8 * 2733.4) / 0.55 = 302.0 kNm;
// lambda_L = 1.15 sqrt(87.95 / 302.0) = 0.6206, rolled (n = 2.5): phi_L = 0.9654; phi_L MR = 84.91.
// The middle moment of GL4's proposal, M, gives beta M = M:
// (58) x = 0.216004 / 0.83171 + M / 84.91 + 0.71572^2 * 1.25 * 0.83171 * M * 250 / (87.95 * 1157.39)
//        = 0.25971 + 0.011777 M + 0.0013080 M,
// (58) y = 0.216004 / 0.46318 + M / 84.91 = 0.46635 + 0.011777 M.
double ratio58x(double M) { return 0.25971 + (0.011777 + 0.0013080) * M; }
double ratio58y(double M) { return 0.46635 + 0.011777 * M; }

TEST(SecondRun, EndMomentDialogProposesTheMomentOfTheNewForces) {
    Report r;
    const auto& T = r.qv.Teksty;
    struct Przebieg {
        float Mx;
        bool niespelniony;
    };
    // Mx 35 kNm: 0.718 and 0.879, both met; then Mx 60 kNm: 1.045 and 1.173, both failing (the
    // moment of the first run would give the first run's ratios again).
    for (const Przebieg p : {Przebieg{35, false}, Przebieg{60, true}}) {
        SCOPED_TRACE(p.Mx);
        hea200_column(r, p.Mx);
        ASSERT_TRUE(checked_by_the_engines(r));
        // GL4 asked the largest moment in the middle part and proposed the applied one, M.
        const auto plik = r.c.record(exchange::kInteractionFile, exchange::read_interaction_file);
        EXPECT_EQ(plik.axes[0].case_code.value, 3);
        EXPECT_NEAR(plik.axes[0].M_kNm.value, p.Mx, 0.01);
        ASSERT_TRUE(plik.results.Tx && plik.results.Ty);
        EXPECT_NEAR(plik.results.Tx->value, ratio58x(p.Mx), 4e-3);
        EXPECT_NEAR(plik.results.Ty->value, ratio58y(p.Mx), 4e-3);
        // The report: the moment given and both ratios by (58), marked where they fail.
        const Linia x = ratio_line(r, T[67] + "X: "), y = ratio_line(r, T[67] + "Y: ");
        EXPECT_NEAR(x.wartosc, ratio58x(p.Mx), 0.01);  // two decimals of a value within 4e-3
        EXPECT_NEAR(y.wartosc, ratio58y(p.Mx), 0.01);
        EXPECT_EQ(x.niespelniony, p.niespelniony);
        EXPECT_EQ(y.niespelniony, p.niespelniony);
    }
}

}  // namespace
}  // namespace report_testing
