// The computation of the compute button: node list and codes, the two runs, the extremes, and
// the refusals in place of the arithmetic faults.
#include "app/beam_multi/computation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/beam_multi/node_table.h"
#include "beam_fixtures.h"

namespace beam_multi {
namespace {

using namespace beam_multi::testing;

// A beam of the data window: ends, intermediate supports [m], length [m], q 10 over it all.
BelkaCiagla belka(Integer lewy, Integer prawy, std::vector<Single> podpory, Single L) {
    BelkaCiagla b;
    b.wezly.Wezly_rodzaj[kSlotLewy] = lewy;
    b.wezly.Wezly_rodzaj[kSlotPrawy] = prawy;
    b.wezly.Wezly_x[kSlotPrawy] = L;
    for (std::size_t i = 0; i < podpory.size(); ++i) {
        b.wezly.Wezly_rodzaj[kPierwszaPodporaPosrednia + i] = kPodpora;
        b.wezly.Wezly_x[kPierwszaPodporaPosrednia + i] = podpory[i];
    }
    Numeruj_podpory(b.wezly);
    b.Jx_belki = kJx;
    b.E_belki = kE;
    b.obciazenia.Obcc = {ciagle(10, 10, 0, L, 1.2f)};
    return b;
}

struct Uklad {
    const char* nazwa;
    BelkaCiagla belka;
    std::vector<Integer> kody;
    bool rozwiazany;
};

class UkladPodpor : public ::testing::TestWithParam<Uklad> {};

// A layout that cannot carry a load is refused before solving, with a clear message.
TEST_P(UkladPodpor, SolvesOnlyHeldBeams) {
    const Uklad& u = GetParam();
    EXPECT_EQ(Lista_wezlow(u.belka.wezly).Kod_wezla, u.kody);
    const auto w = Oblicz(u.belka);
    EXPECT_EQ(w.ok(), u.rozwiazany);
    if (!u.rozwiazany) {
        EXPECT_EQ(w.failure(), blad_podparcia());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kody, UkladPodpor,
    ::testing::Values(
        Uklad{"przegub_wolny", belka(kPrzegub, kWolny, {}, 6), {2, 0}, false},
        Uklad{"wolny_wolny", belka(kWolny, kWolny, {}, 6), {0, 0}, false},
        Uklad{"wolny_podpora_wolny", belka(kWolny, kWolny, {3}, 6), {0, 2, 0}, false},
        Uklad{"wspornik", belka(kUtwierdzenie, kWolny, {}, 6), {7, 0}, true},
        Uklad{"wolny_podpora_przegub", belka(kWolny, kPrzegub, {2}, 6), {0, 2, 2}, true},
        Uklad{"przegub_przegub", belka(kPrzegub, kPrzegub, {}, 6), {2, 2}, true},
        Uklad{"cztery_podpory", belka(kPrzegub, kUtwierdzenie, {1, 2, 3, 4}, 6), {2, 2, 2, 2, 2, 7}, true}),
    [](const ::testing::TestParamInfo<Uklad>& info) { return std::string(info.param.nazwa); });

TEST(Oblicz, ZeroLengthOrJxNotAboveZeroIsDivisionByZero) {
    BelkaCiagla b = belka(kPrzegub, kPrzegub, {}, 6);
    b.Jx_belki = 0;
    EXPECT_EQ(Oblicz(b).failure(), blad_dzielenia());
    b.Jx_belki = -kJx;  // would turn every deflection over
    EXPECT_EQ(Oblicz(b).failure(), blad_dzielenia());
    b = belka(kPrzegub, kPrzegub, {}, 0);
    EXPECT_EQ(Oblicz(b).failure(), blad_dzielenia());
    EXPECT_EQ(blad_dzielenia().tekst, "Wystąpiło dzielenie przez zero - sprawdź dane");
}

TEST(Oblicz, NoLoadIsOtherError6) {
    BelkaCiagla b = belka(kPrzegub, kPrzegub, {3}, 6);
    b.obciazenia = {};
    const auto w = Oblicz(b);
    ASSERT_FALSE(w.ok());
    EXPECT_EQ(w.failure().tekst, "Inny blad 6");
    EXPECT_TRUE(w.failure().inny_blad);
}

// 6 + 6, q 10 characteristic, factor 1.2: extremes of both runs and the deflection of the
// characteristic one, which the design run leaves in place.
TEST(Oblicz, ExtremesOfBothRuns) {
    const auto w = Oblicz(belka(kPrzegub, kPrzegub, {6}, 12));
    ASSERT_TRUE(w.ok());
    // 9qL^2/128 = 25.3125 and -qL^2/8 = -45; design x 1.2: 30.375 and -54.
    EXPECT_NEAR(w->Ekstrema_k[0], 25.3125, 0.025);
    EXPECT_NEAR(w->Ekstrema_k[1], -45, 0.045);
    EXPECT_NEAR(w->Ekstrema_d[0], 30.375, 0.03);
    EXPECT_NEAR(w->Ekstrema_d[1], -54, 0.054);
    // 0.0054161 qL^4/EI with the characteristic q 10: 4.000 mm down; nothing above the axis.
    EXPECT_NEAR(w->Ugiecie_ekstr[0], 4.000, 0.02);
    EXPECT_NEAR(w->Ugiecie_ekstr[1], 0.0, 1e-6);
    // Characteristic reactions 3qL/8 = 22.5 and 10qL/8 = 75 kept beside the design ones.
    EXPECT_NEAR(w->Reakcje_wezlow_k()[1], 75, 0.075);
    EXPECT_NEAR(w->obliczeniowe.Reakcje_wezlow[1], 90, 0.09);
    EXPECT_FALSE(w->obliczeniowe.ugiecia.has_value());
}

// The extreme shear forces against hand values: every point of every element is looked at, its
// ends included, where the largest shear of a continuous beam normally stands.
struct Scinanie {
    const char* nazwa;
    BelkaCiagla belka;
    double min_k, max_k;  // by hand [kN]
    double min_d, max_d;
};

// Two spans 5 + 5 m on pinned supports with the given loads (factor 1.2 on q, 1 on P).
BelkaCiagla dwa_przesla(ObciazeniaBelki o) {
    BelkaCiagla b = belka(kPrzegub, kPrzegub, {5}, 10);
    b.obciazenia = std::move(o);
    return b;
}

class SkrajneScinanie : public ::testing::TestWithParam<Scinanie> {};

TEST_P(SkrajneScinanie, AsByHand) {
    const Scinanie& c = GetParam();
    const auto w = Oblicz(c.belka);
    ASSERT_TRUE(w.ok()) << w.failure().tekst;
    const double tol = 1e-4 * std::max(std::fabs(c.min_d), std::fabs(c.max_d));
    EXPECT_NEAR(w->Tnace_ekstr_k[0], c.min_k, tol);
    EXPECT_NEAR(w->Tnace_ekstr_k[1], c.max_k, tol);
    EXPECT_NEAR(w->Tnace_ekstr_d[0], c.min_d, tol);
    EXPECT_NEAR(w->Tnace_ekstr_d[1], c.max_d, tol);
}

INSTANTIATE_TEST_SUITE_P(
    Reczne, SkrajneScinanie,
    ::testing::Values(
        // Simply supported 6 m, q 10 (design 12): V(x) = 30 - 10x, from 30 at A to -30 at B (the
        // element's last point); design 36 / -36.
        Scinanie{"SimplyUniform", belka(kPrzegub, kPrzegub, {}, 6), -30, 30, -36, 36},
        // 5 + 5 m, q 10 over both: M_B = -qL²/8 = -31.25, RA = qL/2 + M_B/L = 18.75, so the shear
        // left of the middle support is 18.75 - 50 = -31.25 (the last point of span 1) and right of it
        // +31.25; design x 1.2: -37.5 / 37.5.
        Scinanie{"TwoSpansUniform", belka(kPrzegub, kPrzegub, {5}, 10), -31.25, 31.25, -37.5, 37.5},
        // 5 + 5 m, P 50 at a = 4.99 m in span 1, between its last two points (4.975 and 5 m):
        // three moments, M_B = -P a (L² - a²)/(4L²) = -50 · 4.99 · 0.0999/100 = -0.249251;
        // RA = P (L - a)/L + M_B/L = 0.1 - 0.049850 = 0.050150; right of the force
        // V = 0.050150 - 50 = -49.949850 (only the last point of span 1 stands there); in span 2
        // V = -M_B/L = 0.049850.
        Scinanie{"TwoSpansForceBeforeTheSupport", dwa_przesla({{sila(50, 4.99f)}, {}, {}}), -49.94985,
                 0.050150, -49.94985, 0.050150},
        // Simply supported 5 m, q 10 (design 12), an upward force of 40 kN at 2.01 m, between the
        // points at 2.0 and 2.025 m: RA = qL/2 + P (L - a)/L = 25 - 40 · 2.99/5 = 1.08; just left of
        // the force V = 1.08 - 10 · 2.01 = -19.02, just right of it -19.02 + 40 = 20.98 (the points
        // give -18.92 and 20.83). Design: RA = 30 - 23.92 = 6.08, V = -18.04 and 21.96.
        Scinanie{"UpwardForceBetweenTwoPoints",
                 [] {
                     BelkaCiagla b = belka(kPrzegub, kPrzegub, {}, 5);
                     b.obciazenia.Silac = {sila(-40, 2.01f)};
                     return b;
                 }(),
                 -19.02, 20.98, -18.04, 21.96}),
    [](const auto& info) { return info.param.nazwa; });

// Supports half a millimetre apart (typed, or in a node list made elsewhere): the element between
// is no span, and its reactions (the end moment over 0.5 mm) would mean nothing; refused clearly.
TEST(Oblicz, SupportsCloserThanAMillimetreAreRefused) {
    const ObciazeniaBelki q{{}, {}, {ciagle(10, 10, 0, 6)}};
    for (const auto& w : {wezly({2, 2, 2}, {0, 0.0005f, 6}), wezly({2, 2, 2}, {0, 5.9995f, 6}),
                          wezly({7, 2, 0}, {0, 0.0005f, 6})})
        EXPECT_EQ(Oblicz_belke(w, kJx, kE, q).failure(), blad_odstepu());
    // 1 mm is a span: computed.
    EXPECT_TRUE(Oblicz_belke(wezly({2, 2, 2}, {0, 0.001f, 6}), kJx, kE, q).ok());
}

// Two spans of 5 m, q 10 over both, a clockwise moment of 20 kNm at 2 m, which stands on a point
// (2 m = 80 · 0.025 m) and so is sampled on its left side only. Three moments, pinned ends:
// 2 M_B (L1 + L2) = -6 (A1 a1/L1 + A2 b2/L2) with the load terms q L³/4 = 312.5 of each span and
// 6/L ∫ M0 x dx = 6/L · C (L²/6 - a²/2) = 6/5 · 20 · (25/6 - 2) = 52 of the moment:
// 20 M_B = -625 - 52, M_B = -33.85. In span 1, M(x) = q x (L - x)/2 + M0_C(x) + M_B x/L:
// M(2-) = 30 - 8 - 13.54 = 8.46, M(2+) = 30 + 12 - 13.54 = 28.46, and right of the jump
// M = 20 + 14.23 x - 5 x² falls (its peak at x = 1.423 lies left of it): the largest moment is
// 28.46, beside the jump. The next point, 2.025 m, gives 28.31.
// Design, q × 1.2 and C × 1.5: 20 M_B = -750 - 78, M_B = -41.4; M(2+) = 36 + 18 - 16.56 = 37.44.
TEST(Oblicz, TheLargestMomentStandsBesideAMomentsJump) {
    BelkaCiagla b = belka(kPrzegub, kPrzegub, {5}, 10);
    b.obciazenia = {{}, {moment(20, 2, 1.5f)}, {ciagle(10, 10, 0, 10, 1.2f)}};
    const auto w = Oblicz(b);
    ASSERT_TRUE(w.ok()) << w.failure().tekst;
    EXPECT_NEAR(w->Ekstrema_k[0], 28.46, 1e-4);
    EXPECT_NEAR(w->Ekstrema_k[1], -33.85, 1e-4);
    EXPECT_NEAR(w->Ekstrema_d[0], 37.44, 1e-4);
    EXPECT_NEAR(w->Ekstrema_d[1], -41.4, 1e-4);
    EXPECT_NEAR(w->Momenty_wezlow_k()[1], -33.85, 1e-4);
    // Both sides of the jump as the solver gives them, at 2 m of element 1.
    const auto& skoki = w->charakterystyczne.skoki;
    ASSERT_EQ(skoki.size(), 1u);
    EXPECT_EQ(skoki[0].e, 0);
    EXPECT_NEAR(skoki[0].x, 2, 1e-6);
    EXPECT_NEAR(skoki[0].M_przed, 8.46, 1e-4);
    EXPECT_NEAR(skoki[0].M_za, 28.46, 1e-4);
    // The shear does not jump at a moment: RA = qL/2 + M_B/L - C/L = 25 - 6.77 - 4 = 14.23, less
    // q · 2 = 20 at the moment: -5.77 on both sides.
    EXPECT_NEAR(skoki[0].V_przed, -5.77, 1e-4);
    EXPECT_NEAR(skoki[0].V_za, -5.77, 1e-4);
}

// A cantilever under an end moment has no shear anywhere (rounding leaves ~1e-15 kN): the
// computation still completes and the shear line lies on the axis.
TEST(Oblicz, PureBendingOfACantileverCompletes) {
    BelkaCiagla b = belka(kUtwierdzenie, kWolny, {}, 3);
    b.obciazenia = {{}, {moment(10, 3)}, {}};
    const auto w = Oblicz(b);
    ASSERT_TRUE(w.ok()) << w.failure().tekst;
    EXPECT_NEAR(w->Tnace_ekstr_d[0], 0, 1e-9);
    EXPECT_NEAR(w->Tnace_ekstr_d[1], 0, 1e-9);
    EXPECT_EQ(w->skale.kV, 0);
    // M = -10 along the cantilever; w(tip) = ML^2/(2EI) = 10 * 9 / (2 * 17547.6) = 2.5645 mm down.
    EXPECT_NEAR(w->Ekstrema_k[1], -10, 0.01);
    EXPECT_NEAR(w->Ugiecie_ekstr[0], 2.5645, 0.013);
}

TEST(ListaWezlow, FourSupportsAddedTwoRemovedOneAddedGiveAscendingCoordinates) {
    BelkaCiagla b = belka(kPrzegub, kPrzegub, {}, 10);
    for (Single x : {7000.f, 2000.f, 5000.f, 3500.f}) ASSERT_TRUE(Dodaj_podpore(b.wezly, x).zmieniono);
    // Numbers: 1 the left end, 2..5 the supports at 2, 3.5, 5 and 7 m, 6 the right end.
    ASSERT_TRUE(Usun_podpore(b.wezly, 3).zmieniono);  // 3.5 m; then 5 and 7 m are numbers 3 and 4
    ASSERT_TRUE(Usun_podpore(b.wezly, 4).zmieniono);  // 7 m
    ASSERT_TRUE(Dodaj_podpore(b.wezly, 1000).zmieniono);
    const WezlySolvera w = Lista_wezlow(b.wezly);
    EXPECT_EQ(w.Wspolrzedna_wezla, (std::vector<Single>{0, 1, 2, 5, 10}));
    EXPECT_EQ(w.liczba_elementow(), 4);
}

}  // namespace
}  // namespace beam_multi
