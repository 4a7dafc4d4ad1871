// The computation of the compute button: node list and codes, the two runs, the extremes, and
// the refusals in place of the arithmetic faults.
#include "app/beam_multi/computation.h"

#include <gtest/gtest.h>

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

// Simply supported 6 m, q 10: V(x) = 30 - 10x. The last point of the element (-30) is not looked
// at, so the smallest shear is V(5.97) = -29.7; the largest is V(0) = 30.
TEST(Oblicz, ShearExtremesSkipTheLastPoint) {
    const auto w = Oblicz(belka(kPrzegub, kPrzegub, {}, 6));
    ASSERT_TRUE(w.ok());
    EXPECT_NEAR(w->Tnace_ekstr_k[0], -29.7, 0.03);
    EXPECT_NEAR(w->Tnace_ekstr_k[1], 30, 0.03);
    EXPECT_NEAR(w->Tnace_ekstr_d[0], -29.7 * 1.2, 0.036);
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
