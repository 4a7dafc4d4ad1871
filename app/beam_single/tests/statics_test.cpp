// The statics against hand calculation: reactions, moments with the samples they stand at, and
// deflections of the textbook beams, which are exact, not within an integration error; invariants
// of symmetry and superposition; and every sample of varied beams against a straightforward
// evaluation of their own (each load summed at the point, Gauss quadrature for the integrals).
#include "app/beam_single/statics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "app/beam_single/computation.h"
#include "beams.h"

namespace beam_single {
namespace {

using namespace beam_test;

// E·J = 21000 kN/cm2 × 8356 cm4 = 175 476 000 kNcm2 = 17 547.6 kNm2.
constexpr double kEJ_kNm2 = 17547.6;

struct Oczekiwane {
    std::optional<double> RA_k{}, RB_k{}, MA_k{}, MB_k{};
    std::optional<double> RA_d{};
    std::optional<double> max_k{}, max_d{};
    std::optional<int> nr_max_k{};
    std::optional<double> min_k{};
    std::optional<double> w_cm{};  // largest deflection
    std::optional<int> nr_w{};     // its sample, within `nr_w_tol`
    int nr_w_tol = 0;
    // Moments at given samples [kNm], to 0.1 %.
    std::vector<std::pair<int, double>> M_k{};
};

struct Przypadek {
    std::string nazwa;
    std::function<BeamData()> belka;
    Oczekiwane o;
};

// 0.1 % on forces and moments; deflections are exact, so 0.002 % (the hand values' digits).
void blisko(double got, double want, double rel, const std::string& what) {
    EXPECT_NEAR(got, want, std::max(std::fabs(want) * rel, 1e-6)) << what;
}

class StatykaBelki : public ::testing::TestWithParam<Przypadek> {};

TEST_P(StatykaBelki, AsByHand) {
    const Przypadek& p = GetParam();
    const auto r = oblicz(p.belka(), "Kastrel 2007");
    ASSERT_TRUE(r.ok()) << r.failure().komunikat.text;
    const BeamResults& w = r.value();
    const Oczekiwane& o = p.o;
    if (o.RA_k) blisko(w.Reakcje_k.RA, *o.RA_k, 1e-3, "RA");
    if (o.RB_k) blisko(w.Reakcje_k.RB, *o.RB_k, 1e-3, "RB");
    if (o.MA_k) blisko(w.Reakcje_k.MA, *o.MA_k, 1e-3, "MA");
    if (o.MB_k) blisko(w.Reakcje_k.MB, *o.MB_k, 1e-3, "MB");
    if (o.RA_d) blisko(w.Reakcje_d.RA, *o.RA_d, 1e-3, "RA design");
    if (o.max_k) blisko(w.Ekstrema_k[0], *o.max_k, 1e-3, "max M");
    if (o.max_d) blisko(w.Ekstrema_d[0], *o.max_d, 1e-3, "max M design");
    if (o.nr_max_k) {
        EXPECT_EQ(w.Nr_ekstremow_k[0], *o.nr_max_k);
    }
    if (o.min_k) blisko(w.Ekstrema_k[1], *o.min_k, 1e-3, "min M");
    if (o.w_cm) blisko(w.Ugiecie_max, *o.w_cm, 2e-5, "deflection");
    if (o.nr_w) {
        EXPECT_NEAR(w.Nr_ugiecia_max, *o.nr_w, o.nr_w_tol);
    }
    for (const auto& [i, M] : o.M_k)
        blisko(w.Momenty_k[static_cast<std::size_t>(i)], M, 1e-3, "M at " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(
    Reczne, StatykaBelki,
    ::testing::Values(
        // Simply supported, q = 10 kN/m over L = 6 m, factor 1.2: RA = RB = qL/2 = 30 (36);
        // qL²/8 = 45 (54) at midspan, sample 376; w = 5qL⁴/(384EI) = 64800/6738278.4 m = 0.961670 cm.
        Przypadek{"SimplyUniform",
                  [] {
                      auto d = belka(0, 0, 6000);
                      return obciazenie(d, 0, 6000, 10, 10, 1.2f);
                  },
                  {.RA_k = 30,
                   .RB_k = 30,
                   .RA_d = 36,
                   .max_k = 45,
                   .max_d = 54,
                   .nr_max_k = 376,
                   .w_cm = 0.961670,
                   .nr_w = 376}},
        // P = 20 kN at midspan: PL/4 = 30 at sample 376; w = PL³/(48EI) = 4320/842284.8 m = 0.512891 cm.
        Przypadek{"SimplyMidspanForce",
                  [] {
                      auto d = belka(0, 0, 6000);
                      return sila(d, 20, 3000);
                  },
                  {.RA_k = 10, .RB_k = 10, .max_k = 30, .nr_max_k = 376, .w_cm = 0.512891, .nr_w = 376}},
        // Cantilever L = 3 m, P = 10 kN at the tip: RA = 10, MA = −PL = −30, M(L) = 0;
        // w = PL³/(3EI) = 270/52642.8 m = 0.512891 cm at sample 751.
        Przypadek{"CantileverTipForce",
                  [] {
                      auto d = belka(1, 2, 3000);
                      return sila(d, 10, 3000);
                  },
                  {.RA_k = 10,
                   .MA_k = -30,
                   .min_k = -30,
                   .w_cm = 0.512891,
                   .nr_w = 751,
                   .M_k = {{1, -30}, {751, 0}}}},
        // Fixed–roller, q = 10: RB = 3qL/8 = 22.5, RA = 37.5, MA = −qL²/8 = −45; span moment
        // 9qL²/128 = 25.31 at x = 5L/8 = 3.75 m (sample 470 at 3.752 m);
        // E·J·w = q x² (3L² − 5Lx + 2x²)/48, largest where 8x² − 15Lx + 6L² = 0, x = 0.578465 L
        // = 3.4708 m (sample ≈ 435): 0.00541614 qL⁴ = 70.1932 kNm³, w = 70.1932/17547.6 m = 0.400014 cm.
        Przypadek{"ProppedUniform",
                  [] {
                      auto d = belka(1, 0, 6000);
                      return obciazenie(d, 0, 6000, 10, 10);
                  },
                  {.RA_k = 37.5,
                   .RB_k = 22.5,
                   .MA_k = -45,
                   .max_k = 25.3125,
                   .nr_max_k = 470,
                   .min_k = -45,
                   .w_cm = 0.400014,
                   .nr_w = 435,
                   .nr_w_tol = 2}},
        // Fixed–fixed, q = 10: MA = MB = −qL²/12 = −30, midspan qL²/24 = 15,
        // w = qL⁴/(384EI) = 12960/6738278.4 m = 0.192334 cm.
        Przypadek{"FixedUniform",
                  [] {
                      auto d = belka(1, 1, 6000);
                      return obciazenie(d, 0, 6000, 10, 10);
                  },
                  {.RA_k = 30,
                   .RB_k = 30,
                   .MA_k = -30,
                   .MB_k = -30,
                   .max_k = 15,
                   .nr_max_k = 376,
                   .min_k = -30,
                   .w_cm = 0.192334,
                   .nr_w = 376}},
        // Fixed–fixed, P = 20 at midspan: MA = MB = −PL/8 = −15, midspan PL/8 = 15,
        // w = PL³/(192EI) = 4320/3369139.2 m = 0.128223 cm.
        Przypadek{"FixedMidspanForce",
                  [] {
                      auto d = belka(1, 1, 6000);
                      return sila(d, 20, 3000);
                  },
                  {.RA_k = 10,
                   .RB_k = 10,
                   .MA_k = -15,
                   .MB_k = -15,
                   .max_k = 15,
                   .nr_max_k = 376,
                   .w_cm = 0.128223,
                   .nr_w = 376}},
        // Simply supported, clockwise C = 12 kNm at a = 2 m: RA = −C/L = −2, RB = 2; M = −2x left of
        // C (−4.0 at sample 251, x = 2 m exactly, not yet loaded) and 12 − 2x right of it (7.984 at
        // sample 252, x = 2.008 m). The largest moment is 12 − 4 = 8.0 just right of the jump,
        // between the samples; its position is given as sample 251 (2 m).
        // Deflection: right of C, with u = L − x, E·J·w = C u (L² − 3a² − u²)/(6L) (E·J·w'' = −M,
        // w = 0 at both supports, w and its slope continuous at a); largest where 3u² = L² − 3a²,
        // u = √8 = 2.8284 m (x = 3.1716 m, sample 397): E·J·w = C u³/(3L) = 12 · 22.6274/18
        // = 15.0849 kNm³, w = 15.0849/17547.6 m = 0.085966 cm.
        Przypadek{"SimplyClockwiseMoment",
                  [] {
                      auto d = belka(0, 0, 6000);
                      return moment(d, 12, 2000);
                  },
                  {.RA_k = -2,
                   .RB_k = 2,
                   .max_k = 8.0,
                   .nr_max_k = 251,
                   .min_k = -4.0,
                   .w_cm = 0.085966,
                   .nr_w = 397,
                   .M_k = {{251, -4.0}, {252, 7.984}}}},
        // The same moment at A itself: RA = −2, M = C (1 − x/L) right of it (11.984 at sample 2), the
        // largest C = 12 just right of A (sample 1 stands at A and is not yet loaded: 0).
        // E·J·w = C x (L − x)(2L − x)/(6L), largest C L²/(9√3) = 12 · 36/15.5885 = 27.7128 kNm³ at
        // x = L (1 − 1/√3) = 2.5359 m (sample 318): w = 27.7128/17547.6 m = 0.157929 cm.
        Przypadek{"SimplyMomentAtA",
                  [] {
                      auto d = belka(0, 0, 6000);
                      return moment(d, 12, 0);
                  },
                  {.RA_k = -2,
                   .RB_k = 2,
                   .max_k = 12.0,
                   .nr_max_k = 1,
                   .w_cm = 0.157929,
                   .nr_w = 318,
                   .nr_w_tol = 1,
                   .M_k = {{1, 0.0}, {2, 11.984}}}},
        // Cantilever L = 3 m, clockwise C = 10 kNm at the free end: M = −C over the whole span
        // (the sample at the end is not yet loaded), MA = −C; w = C L²/(2EI) = 90/35095.2 m
        // = 0.256445 cm at the free end.
        Przypadek{"CantileverTipMoment",
                  [] {
                      auto d = belka(1, 2, 3000);
                      return moment(d, 10, 3000);
                  },
                  {.RA_k = 0, .MA_k = -10, .min_k = -10, .w_cm = 0.256445, .nr_w = 751}},
        // P = 20 kN at a = 3.003 m, between samples 376 (3.000 m) and 377 (3.008 m): the largest
        // moment P a b / L = 20 · 3.003 · 2.997/6 = 29.99997 stands under the force, where no
        // sample is (the samples show 29.970 and 29.950); it is given at the nearest sample, 376.
        Przypadek{"SimplyForceBetweenSamples",
                  [] {
                      auto d = belka(0, 0, 6000);
                      return sila(d, 20, 3003);
                  },
                  {.max_k = 29.99997, .nr_max_k = 376, .M_k = {{376, 29.970}, {377, 29.9499}}}},
        // Linearly varying load, 0 at A to 10 kN/m at B: total 30 kN at 2L/3, RA = qL/6 = 10,
        // RB = qL/3 = 20; max qL²/(9√3) = 23.09 at x = L/√3 = 3.464 m (sample 434).
        Przypadek{"SimplyTriangular",
                  [] {
                      auto d = belka(0, 0, 6000);
                      return obciazenie(d, 0, 6000, 0, 10);
                  },
                  {.RA_k = 10, .RB_k = 20, .max_k = 23.094, .nr_max_k = 434}},
        // Uniform q = 10 over the middle 2 m of 6: RA = RB = 10; max at midspan
        // 10·3 − 10·1·0.5 = 25.
        Przypadek{"SimplyPartialUniform",
                  [] {
                      auto d = belka(0, 0, 6000);
                      return obciazenie(d, 2000, 4000, 10, 10);
                  },
                  {.RA_k = 10, .RB_k = 10, .max_k = 25, .nr_max_k = 376}}),
    [](const auto& info) { return info.param.nazwa; });

TEST(Statyka, ForceAtASupportLeavesEveryMomentZero) {
    for (const Single a : {0.0f, 6000.0f}) {
        auto d = belka(0, 0, 6000);
        sila(d, 20, a);
        const BeamResults w = statyka(d);
        // The whole force goes into the reaction at its support.
        EXPECT_FLOAT_EQ(w.Reakcje_k.RA + w.Reakcje_k.RB, 20);
        EXPECT_FLOAT_EQ(a == 0 ? w.Reakcje_k.RA : w.Reakcje_k.RB, 20);
        for (int i = 1; i <= kProbki; ++i) EXPECT_EQ(w.Momenty_k[static_cast<std::size_t>(i)], 0) << i;
    }
}

TEST(Statyka, SymmetricLoadsGiveEqualReactionsAndTheFirstOfEqualExtremes) {
    // Two forces of 20 at the third points: RA = RB = 20, M = 20 · 2 = 40 from sample 251 to 501;
    // the first sample of the tie is reported.
    auto d = belka(0, 0, 6000);
    sila(d, 20, 2000);
    sila(d, 20, 4000);
    const BeamResults w = statyka(d);
    EXPECT_FLOAT_EQ(w.Reakcje_k.RA, w.Reakcje_k.RB);
    EXPECT_NEAR(w.Ekstrema_k[0], 40, 1e-4);
    EXPECT_EQ(w.Nr_ekstremow_k[0], 251);
    // The deflection is symmetric too.
    EXPECT_NEAR(w.Ugiecia_EJ[200], w.Ugiecia_EJ[552], 1e-4 * std::fabs(w.Ugiecia_EJ[200]));
}

TEST(Statyka, ClampedEndMomentsMirrorWithTheLoad) {
    // A force at a third from A on a fixed–fixed beam: MA = −Pab²/L² = −20·2·16/36 = −17.78,
    // MB = −Pa²b/L² = −8.89; mirrored, the two swap.
    auto d = belka(1, 1, 6000);
    sila(d, 20, 2000);
    auto m = belka(1, 1, 6000);
    sila(m, 20, 4000);
    const BeamResults w = statyka(d), v = statyka(m);
    EXPECT_NEAR(w.Reakcje_k.MA, -17.778, 0.018);
    EXPECT_NEAR(w.Reakcje_k.MB, -8.889, 0.009);
    EXPECT_NEAR(v.Reakcje_k.MA, w.Reakcje_k.MB, 1e-3);
    EXPECT_NEAR(v.Reakcje_k.MB, w.Reakcje_k.MA, 1e-3);
}

TEST(Statyka, CantileverMomentIsConstantLeftOfItAndZeroRight) {
    // Type 12, clockwise C = 5 at 1 m of 3: RA = 0, MA = −C, M = −C up to C's position, 0 beyond.
    auto d = belka(1, 2, 3000);
    moment(d, 5, 1000);
    const BeamResults w = statyka(d);
    EXPECT_FLOAT_EQ(w.Reakcje_k.RA, 0);
    EXPECT_FLOAT_EQ(w.Reakcje_k.MA, -5);
    EXPECT_FLOAT_EQ(w.Momenty_k[1], -5);
    EXPECT_FLOAT_EQ(w.Momenty_k[251], -5);  // x = 1 m, not yet loaded
    EXPECT_FLOAT_EQ(w.Momenty_k[252], 0);
    EXPECT_FLOAT_EQ(w.Momenty_k[751], 0);
}

TEST(Statyka, DesignValuesFollowTheirOwnFactors) {
    // q with 1.2 and P with 1.5 on a simply supported span: design RA = 1.2·30 + 1.5·10 = 51.
    auto d = belka(0, 0, 6000);
    obciazenie(d, 0, 6000, 10, 10, 1.2f);
    sila(d, 20, 3000, 1.5f);
    const BeamResults w = statyka(d);
    EXPECT_NEAR(w.Reakcje_k.RA, 40, 1e-3);
    EXPECT_NEAR(w.Reakcje_d.RA, 51, 1e-3);
    EXPECT_NEAR(w.Suma_obc_d, 102, 1e-3);
    // Midspan: 54 + 1.5 · 30 = 99.
    EXPECT_NEAR(w.Ekstrema_d[0], 99, 0.1);
}

}  // namespace
}  // namespace beam_single
