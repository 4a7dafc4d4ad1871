// The stiffness solver against hand calculation: EI = 17 547.6 kNm2, 0.1 % on forces and
// moments, 0.5 % on deflections. Node moments are sagging positive, reactions upward, deflections
// upward (so a sag is negative).
#include "app/beam_multi/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/beam_multi/element_loads.h"
#include "beam_fixtures.h"

namespace beam_multi {
namespace {

using namespace beam_multi::testing;

enum class Co { reakcja, moment_wezla, moment, scinanie, moment_max, ugiecie, ugiecie_max_mm };

struct Oczekiwanie {
    Co co;
    int i;  // node or element
    int k;  // sample or deflection point
    double wartosc;
};

struct Przypadek {
    const char* nazwa;
    WezlySolvera wezly;
    ObciazeniaBelki obc;
    std::vector<Oczekiwanie> oczekiwane;
};

double odczyt(const WynikiBelkaSt& w, const Oczekiwanie& o) {
    switch (o.co) {
        case Co::reakcja:
            return w.Reakcje_wezlow[o.i];
        case Co::moment_wezla:
            return w.Momenty_wezlow[o.i];
        case Co::moment:
            return w.M(o.i, o.k);
        case Co::scinanie:
            return w.V(o.i, o.k);
        case Co::moment_max:
            return w.Momenty_max_przesel[o.i];
        case Co::ugiecie:
            return w.ugiecia->w(o.i, o.k);
        case Co::ugiecie_max_mm: {
            double najnizej = 0;
            for (const auto& e : w.ugiecia->Ugiecia_ekstr_przesel) najnizej = std::min(najnizej, e[0]);
            return -1000 * najnizej;
        }
    }
    return 0;
}

double tolerancja(const Oczekiwanie& o) {
    const bool ugiecie = o.co == Co::ugiecie || o.co == Co::ugiecie_max_mm;
    return std::max((ugiecie ? 0.005 : 0.001) * std::fabs(o.wartosc), ugiecie ? 1e-9 : 1e-4);
}

class RozwiazanieBelki : public ::testing::TestWithParam<Przypadek> {};

TEST_P(RozwiazanieBelki, MatchesHandCalculation) {
    const Przypadek& p = GetParam();
    const auto w = BelkaSt(p.wezly, kJx, kE, p.obc, Wartosci::charakterystyczne);
    ASSERT_TRUE(w.ok()) << w.failure().tekst;
    for (const Oczekiwanie& o : p.oczekiwane)
        EXPECT_NEAR(odczyt(*w, o), o.wartosc, tolerancja(o))
            << "what " << static_cast<int>(o.co) << " at " << o.i << ", " << o.k;
}

const double P3_48EI = 20.0 * 216 / (48 * kEI);  // P L^3 / (48 EI), P 20, L 6 [m]

INSTANTIATE_TEST_SUITE_P(
    Reka, RozwiazanieBelki,
    ::testing::Values(
        // One span 6 m, P 20 at mid: R = P/2, M(mid) = PL/4 = 30, V = +-P/2, w(mid) = -PL^3/(48EI).
        Przypadek{"przeslo_sila_w_srodku",
                  wezly({2, 2}, {0, 6}),
                  {{sila(20, 3)}, {}, {}},
                  {{Co::reakcja, 0, 0, 10},
                   {Co::reakcja, 1, 0, 10},
                   {Co::moment_wezla, 0, 0, 0},
                   {Co::moment_wezla, 1, 0, 0},
                   {Co::moment, 0, 100, 30},
                   {Co::scinanie, 0, 50, 10},
                   {Co::scinanie, 0, 150, -10},
                   {Co::ugiecie, 0, 50, -P3_48EI}}},
        // Both ends fixed, q 10 over 6 m: ends -qL^2/12 = -30, mid +qL^2/24 = 15, R = qL/2 = 30,
        // w(mid) = -qL^4/(384EI).
        Przypadek{"utwierdzona_q",
                  wezly({7, 7}, {0, 6}),
                  {{}, {}, {ciagle(10, 10, 0, 6)}},
                  {{Co::moment_wezla, 0, 0, -30},
                   {Co::moment_wezla, 1, 0, -30},
                   {Co::moment, 0, 100, 15},
                   {Co::reakcja, 0, 0, 30},
                   {Co::reakcja, 1, 0, 30},
                   {Co::ugiecie, 0, 50, -10.0 * 1296 / (384 * kEI)}}},
        // Both ends fixed, clockwise M 10 at mid: +M/4, -M/4, V = -3M/(2L) = -2.5 everywhere,
        // M(x) = 2.5 - 2.5x, so -5.0 just left of mid and -5 + 10 - 2.5 * 0.03 = 4.925 one step right.
        Przypadek{"utwierdzona_moment",
                  wezly({7, 7}, {0, 6}),
                  {{}, {moment(10, 3)}, {}},
                  {{Co::moment_wezla, 0, 0, 2.5},
                   {Co::moment_wezla, 1, 0, -2.5},
                   {Co::scinanie, 0, 10, -2.5},
                   {Co::scinanie, 0, 190, -2.5},
                   {Co::reakcja, 0, 0, -2.5},
                   {Co::reakcja, 1, 0, 2.5},
                   {Co::moment, 0, 100, -5.0},
                   {Co::moment, 0, 101, 4.925}}},
        // 6 + 6, q 10: M_B = -qL^2/8 = -45; R = 3qL/8, 10qL/8, 3qL/8; span max 9qL^2/128 = 25.3125
        // at 3L/8 = 2.25 m (point 75); w = 0.0054161 qL^4/EI = 4.000 mm.
        Przypadek{"dwa_przesla_q",
                  wezly({2, 2, 2}, {0, 6, 12}),
                  {{}, {}, {ciagle(10, 10, 0, 12)}},
                  {{Co::moment_wezla, 1, 0, -45},
                   {Co::reakcja, 0, 0, 22.5},
                   {Co::reakcja, 1, 0, 75},
                   {Co::reakcja, 2, 0, 22.5},
                   {Co::moment, 0, 75, 25.3125},
                   {Co::moment_max, 0, 0, 25.3125},
                   {Co::moment_max, 1, 0, 25.3125},
                   {Co::ugiecie_max_mm, 0, 0, 0.0054161 * 12960 / kEI * 1000}}},
        // 3 x 6 m, q 10: support moments -0.1qL^2 = -36; R 0.4qL = 24 and 1.1qL = 66; span maxima
        // 0.08qL^2 = 28.8 (at 0.4L) and 0.025qL^2 = 9.0; w = 0.0068842 qL^4/EI = 5.084 mm.
        Przypadek{"trzy_przesla_q",
                  wezly({2, 2, 2, 2}, {0, 6, 12, 18}),
                  {{}, {}, {ciagle(10, 10, 0, 18)}},
                  {{Co::moment_wezla, 1, 0, -36},
                   {Co::moment_wezla, 2, 0, -36},
                   {Co::reakcja, 0, 0, 24},
                   {Co::reakcja, 1, 0, 66},
                   {Co::reakcja, 2, 0, 66},
                   {Co::reakcja, 3, 0, 24},
                   {Co::moment_max, 0, 0, 28.8},
                   {Co::moment_max, 1, 0, 9.0},
                   {Co::moment_max, 2, 0, 28.8},
                   {Co::ugiecie_max_mm, 0, 0, 0.0068842 * 12960 / kEI * 1000}}},
        // 4 + 6, q 10: M_B = -q(L1^3 + L2^3)/(8(L1 + L2)) = -35; R_A = 20 - 35/4 = 11.25,
        // R_C = 30 - 35/6 = 24.1667, R_B = 100 - R_A - R_C = 64.5833.
        Przypadek{"przesla_4_i_6",
                  wezly({2, 2, 2}, {0, 4, 10}),
                  {{}, {}, {ciagle(10, 10, 0, 10)}},
                  {{Co::moment_wezla, 1, 0, -35},
                   {Co::reakcja, 0, 0, 11.25},
                   {Co::reakcja, 1, 0, 64.58333},
                   {Co::reakcja, 2, 0, 24.16667}}},
        // Pinned at 0, support at 4, free end at 6, q 10: R_B = 10*6*3/4 = 45, R_A = 15,
        // M_B = -q*2^2/2 = -20, span max R_A^2/(2q) = 11.25 at 1.5 m (point 75).
        Przypadek{"przeslo_ze_wspornikiem",
                  wezly({2, 2, 0}, {0, 4, 6}),
                  {{}, {}, {ciagle(10, 10, 0, 6)}},
                  {{Co::reakcja, 0, 0, 15},
                   {Co::reakcja, 1, 0, 45},
                   {Co::reakcja, 2, 0, 0},
                   {Co::moment_wezla, 1, 0, -20},
                   {Co::moment_wezla, 2, 0, 0},
                   {Co::moment, 0, 75, 11.25},
                   {Co::moment_max, 0, 0, 11.25}}},
        // 3 + 3, P 20 at each midspan: M_B = -3PL/16 = -11.25; R 5P/16 = 6.25, 22P/16 = 27.5.
        Przypadek{"dwa_przesla_sily",
                  wezly({2, 2, 2}, {0, 3, 6}),
                  {{sila(20, 1.5f), sila(20, 4.5f)}, {}, {}},
                  {{Co::moment_wezla, 1, 0, -11.25},
                   {Co::reakcja, 0, 0, 6.25},
                   {Co::reakcja, 1, 0, 27.5},
                   {Co::reakcja, 2, 0, 6.25}}},
        // Cantilever 3 m, P 10 at the tip: R 10, M -PL = -30, V = P before the tip,
        // w = PL^3/(3EI) = 5.129 mm.
        Przypadek{"wspornik_sila",
                  wezly({7, 0}, {0, 3}),
                  {{sila(10, 3)}, {}, {}},
                  {{Co::reakcja, 0, 0, 10},
                   {Co::reakcja, 1, 0, 0},
                   {Co::moment_wezla, 0, 0, -30},
                   {Co::moment_wezla, 1, 0, 0},
                   {Co::scinanie, 0, 0, 10},
                   {Co::scinanie, 0, 199, 10},
                   {Co::ugiecie_max_mm, 0, 0, 10.0 * 27 / (3 * kEI) * 1000}}},
        // 6 + 6, q 10 and P 20 on the middle support: the support takes P, nothing else changes.
        Przypadek{"sila_na_podporze",
                  wezly({2, 2, 2}, {0, 6, 12}),
                  {{sila(20, 6)}, {}, {ciagle(10, 10, 0, 12)}},
                  {{Co::reakcja, 0, 0, 22.5},
                   {Co::reakcja, 1, 0, 95},
                   {Co::reakcja, 2, 0, 22.5},
                   {Co::moment_wezla, 1, 0, -45}}},
        // One span 6 m, q from +10 to -10: no resultant, R_A = (int q (6 - x) dx) / 6 = 60 / 6 = 10,
        // R_B = -10; M(x) = 10x - 5x^2 + 5x^3/9: 5.625 at 1.5 m, 0 at mid, -5.625 at 4.5 m.
        Przypadek{"przeciwne_znaki",
                  wezly({2, 2}, {0, 6}),
                  {{}, {}, {ciagle(10, -10, 0, 6)}},
                  {{Co::reakcja, 0, 0, 10},
                   {Co::reakcja, 1, 0, -10},
                   {Co::moment, 0, 50, 5.625},
                   {Co::moment, 0, 100, 0},
                   {Co::moment, 0, 150, -5.625}}},
        // 6 + 6, clockwise M 12 on the middle support, acting once: both spans are equally stiff
        // (3EI/L), each takes M/2: -6 left of B, +6 right of it, falling to 0 at C (5.97 one step
        // on); R = -M/(2L), 0, +M/(2L). The second element takes the moment at its start, so its
        // end value (the node's) is the one left of the jump.
        Przypadek{"moment_na_podporze",
                  wezly({2, 2, 2}, {0, 6, 12}),
                  {{}, {moment(12, 6)}, {}},
                  {{Co::moment, 0, 200, -6},
                   {Co::moment_wezla, 1, 0, -6},
                   {Co::moment, 1, 1, 5.97},
                   {Co::reakcja, 0, 0, -1},
                   {Co::reakcja, 1, 0, 0},
                   {Co::reakcja, 2, 0, 1}}}),
    [](const ::testing::TestParamInfo<Przypadek>& info) { return std::string(info.param.nazwa); });

// Clapeyron's equation for equal spans L under q: M(i-1) + 4 M(i) + M(i+1) = -qL^2/2 at every
// inner support; here 5 spans of 6 m, q 10: -180.
TEST(RownanieTrzechMomentow, HoldsAtEveryInnerSupport) {
    const auto w =
        BelkaSt(rowne_przesla(5, 6), kJx, kE, {{}, {}, {ciagle(10, 10, 0, 30)}}, Wartosci::charakterystyczne);
    ASSERT_TRUE(w.ok());
    const auto& M = w->Momenty_wezlow;
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(M[i - 1] + 4 * M[i] + M[i + 1], -180.0, 0.18) << "support " << i;
}

// A load pattern mirrored about the middle of a mirrored beam gives mirrored reactions and node
// moments; the reactions of any beam carry the whole vertical load.
TEST(Rownowaga, MirroredLoadsGiveMirroredReactions) {
    const WezlySolvera w = wezly({2, 2, 2, 2, 2}, {0, 4, 10, 16, 20});
    const ObciazeniaBelki obc{{sila(15, 2), sila(15, 18), sila(8, 10)},
                              {},
                              {ciagle(3, 9, 1, 7), ciagle(9, 3, 13, 19), ciagle(5, 5, 0, 20)}};
    const auto r = BelkaSt(w, kJx, kE, obc, Wartosci::charakterystyczne);
    ASSERT_TRUE(r.ok());
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(r->Reakcje_wezlow[i], r->Reakcje_wezlow[4 - i], 1e-4) << i;
        EXPECT_NEAR(r->Momenty_wezlow[i], r->Momenty_wezlow[4 - i], 1e-4) << i;
    }
}

TEST(Rownowaga, ReactionsCarryTheWholeLoad) {
    // Overhangs at both ends; loads across nodes, partial and reversed in slope, moments.
    const WezlySolvera w = wezly({0, 2, 2, 2, 0}, {0, 1.5f, 6, 10, 12});
    const ObciazeniaBelki obc{{sila(12, 0), sila(7, 6), sila(-3, 11.2f), sila(4, 12)},
                              {moment(9, 3), moment(-5, 10)},
                              {ciagle(2, 8, 0.5f, 7.5f), ciagle(6, 0, 9, 12), ciagle(-1, -4, 2, 3)}};
    // 12 + 7 - 3 + 4 = 20; (2+8)/2*7 = 35; 6/2*3 = 9; (-1-4)/2*1 = -2.5: total 61.5 kN.
    const auto r = BelkaSt(w, kJx, kE, obc, Wartosci::charakterystyczne);
    ASSERT_TRUE(r.ok());
    double suma = 0;
    for (Single R : r->Reakcje_wezlow) suma += R;
    EXPECT_NEAR(suma, 61.5, 0.0615);
    EXPECT_NEAR(r->Reakcje_wezlow[0], 0, 1e-3);  // free ends carry nothing
    EXPECT_NEAR(r->Reakcje_wezlow[4], 0, 1e-3);
}

// Fixed-end actions of a partial trapezoidal load against the influence integrals of a clamped
// span: M_A = int q x (L-x)^2 / L^2, M_B = int q x^2 (L-x) / L^2, R_A = int q (L-x)^2 (L+2x) / L^3,
// by Simpson's rule on a fine grid.
TEST(SilyPrzywezlowe, PartialTrapezoidMatchesInfluenceIntegrals) {
    const double L = 5, a = 1.2, b = 3.7, qa = 4, qb = 9;
    const auto q = [&](double x) { return x < a || x > b ? 0.0 : qa + (qb - qa) * (x - a) / (b - a); };
    double MA = 0, MB = 0, RA = 0;
    const int n = 20000;
    const double h = (b - a) / n;
    for (int i = 0; i <= n; ++i) {
        const double x = a + i * h, c = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        MA += c * q(x) * x * (L - x) * (L - x) / (L * L);
        MB += c * q(x) * x * x * (L - x) / (L * L);
        RA += c * q(x) * (L - x) * (L - x) * (L + 2 * x) / (L * L * L);
    }
    MA *= h / 3, MB *= h / 3, RA *= h / 3;
    const auto r = BelkaSt(wezly({7, 7}, {0, 5}), kJx, kE, {{}, {}, {ciagle(4, 9, 1.2f, 3.7f)}},
                           Wartosci::charakterystyczne);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->Momenty_wezlow[0], -MA, 1e-4 * MA);
    EXPECT_NEAR(r->Momenty_wezlow[1], -MB, 1e-4 * MB);
    EXPECT_NEAR(r->Reakcje_wezlow[0], RA, 1e-4 * RA);
}

struct Czesc {
    const char* nazwa;
    Single a, b, qa, qb, x_A, x_B;
    bool jest;
    double c, d, q1, q2;
};

class CzescNaElemencie : public ::testing::TestWithParam<Czesc> {};

TEST_P(CzescNaElemencie, CutsTheLoadToTheElement) {
    const Czesc& t = GetParam();
    const auto c = czesc_na_elemencie(t.a, t.b, t.qa, t.qb, t.x_A, t.x_B);
    ASSERT_EQ(c.has_value(), t.jest);
    if (!c) return;
    EXPECT_NEAR(c->c, t.c, 1e-6);
    EXPECT_NEAR(c->d, t.d, 1e-6);
    EXPECT_NEAR(c->q1, t.q1, 1e-6);
    EXPECT_NEAR(c->q2, t.q2, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, CzescNaElemencie,
                         ::testing::Values(
                             // 2 at 1 m rising to 10 at 5 m: at 3 m the intensity is 2 + 8 * 2/4 = 6.
                             Czesc{"przez_poczatek", 1, 5, 2, 10, 3, 6, true, 0, 2, 6, 10},
                             Czesc{"przez_koniec", 1, 5, 2, 10, 0, 3, true, 1, 3, 2, 6},
                             Czesc{"konczy_sie_na_wezle", 1, 3, 2, 10, 3, 6, false, 0, 0, 0, 0},
                             Czesc{"zaczyna_sie_na_koncu", 3, 5, 2, 10, 0, 3, false, 0, 0, 0, 0},
                             Czesc{"zaczyna_sie_na_wezle", 3, 5, 2, 10, 3, 6, true, 0, 2, 2, 10},
                             Czesc{"odwrocone", 5, 1, 2, 10, 0, 6, false, 0, 0, 0, 0},
                             Czesc{"bez_dlugosci", 2, 2, 2, 10, 0, 6, false, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<Czesc>& info) {
                             return std::string(info.param.nazwa);
                         });

TEST(PunktNaElemencie, NodeLoadGoesToTheElementStartingThere) {
    EXPECT_FALSE(punkt_na_elemencie(6, 0, 6, false));
    EXPECT_TRUE(punkt_na_elemencie(6, 6, 12, false));
    EXPECT_TRUE(punkt_na_elemencie(12, 6, 12, true));  // the beam's right end
}

// Results past the range of a single end the run as the overflow they are: P = 3e38 kN at the
// middle of 6 m gives PL/4 = 4.5e38 kNm > 3.4e38.
TEST(Przepelnienie, ResultBeyondSingleIsOtherError6) {
    const auto r =
        BelkaSt(wezly({2, 2}, {0, 6}), kJx, kE, {{sila(3e38f, 3)}, {}, {}}, Wartosci::charakterystyczne);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure(), blad_inny(6));
}

TEST(OdwrocGaussJordan, InvertsAndRefusesNearSingular) {
    // [[4, 2, 0], [2, 4, 2], [0, 2, 4]]^-1 = [[3, -2, 1], [-2, 4, -2], [1, -2, 3]] / 8 (cofactors, det 32).
    std::vector<double> a{4, 2, 0, 2, 4, 2, 0, 2, 4};
    ASSERT_TRUE(odwroc_gauss_jordan(a, 3, kTolerancjaPiwota));
    const std::vector<double> odwrotna{3, -2, 1, -2, 4, -2, 1, -2, 3};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(a[i], odwrotna[i] / 8, 1e-14) << i;

    std::vector<double> osobliwa{1, 2, 2, 4};
    EXPECT_FALSE(odwroc_gauss_jordan(osobliwa, 2, kTolerancjaPiwota));
    std::vector<double> prawie{1, 1, 1, 1 + 1e-13};  // second pivot 1e-13 of its diagonal
    EXPECT_FALSE(odwroc_gauss_jordan(prawie, 2, kTolerancjaPiwota));
    std::vector<double> ujemna{-1, 0, 0, 1};  // not positive definite
    EXPECT_FALSE(odwroc_gauss_jordan(ujemna, 2, kTolerancjaPiwota));
}

}  // namespace
}  // namespace beam_multi
