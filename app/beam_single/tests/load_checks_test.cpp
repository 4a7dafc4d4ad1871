// The load windows' checks: the add windows, the edit windows' accept with the add window's two
// checks applied to every kept row, and the limits of the lists.
#include "app/beam_single/load_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "beams.h"
#include "ui/services.h"

namespace beam_single {
namespace {

using namespace beam_test;

std::optional<std::string> tekst(const std::optional<Message>& m) {
    if (!m) return std::nullopt;
    EXPECT_EQ(m->caption, "UWAGA:");
    EXPECT_EQ(m->style, ui::vbCritical);
    return m->text;
}

// ---- Add windows ----

TEST(DodanieObciazen, PointLoadsOnTheSpanIncludingItsEnds) {
    EXPECT_EQ(tekst(sprawdz_dodanie_sily(0, 6000)), std::nullopt);
    EXPECT_EQ(tekst(sprawdz_dodanie_sily(6000, 6000)), std::nullopt);
    EXPECT_EQ(tekst(sprawdz_dodanie_sily(6001, 6000)), "Podane położenie siły jest poza belką!");
    EXPECT_EQ(tekst(sprawdz_dodanie_sily(-1, 6000)), "Podane położenie siły jest poza belką!");
    EXPECT_EQ(tekst(sprawdz_dodanie_momentu(6001, 6000)), "Podane położenie momentu jest poza belką!");
}

struct DodanieQ {
    std::string nazwa;
    DaneObciazenia q;
    std::optional<std::string> komunikat;
};

class DodanieObciazeniaCiaglego : public ::testing::TestWithParam<DodanieQ> {};

TEST_P(DodanieObciazeniaCiaglego, ChecksInTheWindowsOrder) {
    EXPECT_EQ(tekst(sprawdz_dodanie_obciazenia(GetParam().q, 6000)), GetParam().komunikat);
}

INSTANTIATE_TEST_SUITE_P(
    Belka_q, DodanieObciazeniaCiaglego,
    ::testing::Values(
        // OK pressed at once: start and end both 0.
        DodanieQ{"AtOnce", {0, 0, 1, 1, 1}, "Źle podane położenie obciążenia (a musi być na lewo od b)"},
        DodanieQ{"StartBeyond", {7000, 8000, 1, 1, 1}, "Podany początek obciążenia jest poza belką!"},
        DodanieQ{"EndBeyond", {0, 8000, 1, 1, 1}, "Podany koniec obciążenia jest poza belką!"},
        DodanieQ{
            "Reversed", {3000, 1000, 1, 1, 1}, "Źle podane położenie obciążenia (a musi być na lewo od b)"},
        DodanieQ{"FactorFive", {0, 6000, 5, 1, 1}, "Współczynnik obciążenia poza przedziałem <0.1 .. 2.0>"},
        DodanieQ{"FactorTooSmall",
                 {0, 6000, 0.05f, 1, 1},
                 "Współczynnik obciążenia poza przedziałem <0.1 .. 2.0>"},
        DodanieQ{"FactorBounds", {0, 6000, 0.1f, 1, 1}, std::nullopt},
        DodanieQ{"FactorUpperBound", {0, 6000, 2.0f, 1, 1}, std::nullopt},
        DodanieQ{"OppositeSigns", {0, 6000, 1, 2, -1}, "Obciążenia qa i qb muszą mieć jednakowe zwroty"},
        DodanieQ{"ZeroAtOneEnd", {0, 6000, 1, 2, 0}, std::nullopt},
        DodanieQ{"BothZero", {0, 6000, 1, 0, 0}, std::nullopt}),
    [](const auto& info) { return info.param.nazwa; });

// ---- Limits of the lists ----

TEST(Limity, EachAddIsAllowedUntilItsListIsFull) {
    BeamData d = belka(0, 0, 6000);
    EXPECT_EQ(mozna_dodac(d), (MozliweDodanie{true, true, true}));
    for (int i = 0; i < 10; ++i) sila(d, 1, 0);
    EXPECT_EQ(mozna_dodac(d), (MozliweDodanie{false, true, true}));
    for (int i = 0; i < 10; ++i) moment(d, 1, 0);
    for (int i = 0; i < 6; ++i) obciazenie(d, 0, 1000, 1, 1);
    EXPECT_EQ(mozna_dodac(d), (MozliweDodanie{false, false, true}));
    obciazenie(d, 0, 1000, 1, 1);
    EXPECT_EQ(mozna_dodac(d), (MozliweDodanie{false, false, false}));
    // An edit that removes a force frees a slot.
    std::vector<WierszSily> wiersze(10, WierszSily{1, 1, 0});
    wiersze[4].wartosc = 0;
    ASSERT_FALSE(zatwierdz_edycje_sil(d, wiersze));
    EXPECT_EQ(d.LiczbaP, 9);
    EXPECT_EQ(mozna_dodac(d), (MozliweDodanie{true, false, false}));
}

// ---- Edit windows ----

TEST(EdycjaSil, AZeroRemovesItsRowAndTheOthersKeepTheirOrder) {
    BeamData d = belka(0, 0, 6000);
    for (int i = 0; i < 3; ++i) sila(d, 1, 0);
    ASSERT_FALSE(zatwierdz_edycje_sil(d, {{10, 1.5f, 1000}, {0, 1, 2000}, {30, 1.1f, 3000}}));
    EXPECT_EQ(d.LiczbaP, 2);
    EXPECT_FLOAT_EQ(d.Sila_k[1], 10);
    EXPECT_FLOAT_EQ(d.Sila_d[1], 15);  // 1.5 × 10
    EXPECT_FLOAT_EQ(d.Sila_a[2], 3000);
    EXPECT_FLOAT_EQ(d.Sila_d[2], 33);  // 1.1 × 30
}

TEST(EdycjaSil, EveryValueZeroEmptiesTheList) {
    BeamData d = belka(0, 0, 6000);
    sila(d, 1, 0);
    sila(d, 2, 0);
    ASSERT_FALSE(zatwierdz_edycje_momentow(d, {}));
    ASSERT_FALSE(zatwierdz_edycje_sil(d, {{0, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(d.LiczbaP, 0);
}

struct Edycja {
    std::string nazwa;
    std::vector<WierszSily> wiersze;
    bool momenty = false;
    std::string komunikat;
};

class EdycjaOdrzucona : public ::testing::TestWithParam<Edycja> {};

TEST_P(EdycjaOdrzucona, NamesTheRowAndLeavesTheList) {
    BeamData d = belka(0, 0, 6000);
    for (int i = 0; i < 3; ++i) {
        sila(d, 7, 100);
        moment(d, 7, 100);
    }
    const BeamData przed = d;
    const auto m = GetParam().momenty ? zatwierdz_edycje_momentow(d, GetParam().wiersze)
                                      : zatwierdz_edycje_sil(d, GetParam().wiersze);
    EXPECT_EQ(tekst(m), GetParam().komunikat);
    EXPECT_EQ(d.LiczbaP, przed.LiczbaP);
    EXPECT_EQ(d.Sila_k, przed.Sila_k);
    EXPECT_EQ(d.Moment_k, przed.Moment_k);
}

INSTANTIATE_TEST_SUITE_P(
    Belka_edyt, EdycjaOdrzucona,
    ::testing::Values(
        Edycja{"ForceBeyondSpan", {{1, 1, 0}, {1, 1, 0}, {1, 1, 6001}}, false, "Siła 3 stoi poza belką."},
        Edycja{"FactorOutOfRange",
               {{1, 1, 0}, {1, 2.5f, 0}},
               false,
               "Współczynnik obciążenia 2 poza zakresem <0.1 .. 2.0>."},
        Edycja{"MomentBeyondSpan", {{1, 1, -5}}, true, "Moment 1 jest poza belką."}),
    [](const auto& info) { return info.param.nazwa; });

// A row set to 0 goes wherever it stands, whatever its factor: a force left beyond a span made
// shorter since is taken off by its 0, which the window itself says is how to remove one; a row
// that stays is still checked.
TEST(EdycjaUsuwa, RemovedRowsAreNotChecked) {
    BeamData d = belka(0, 0, 4500);
    sila(d, 10, 1000);
    sila(d, 20, 2000);
    sila(d, 7.75f, 5250);
    moment(d, 5, 4000);
    obciazenie(d, 0, 6000, 1, 1);
    ASSERT_FALSE(zatwierdz_edycje_sil(d, {{10, 1, 1000}, {0, 0, -5}, {0, 1, 5250}}));
    ASSERT_EQ(d.LiczbaP, 1);
    EXPECT_EQ(d.Sila_k[1], 10);
    EXPECT_EQ(d.Sila_a[1], 1000);
    ASSERT_FALSE(zatwierdz_edycje_momentow(d, {{0, 7, 9000}}));
    EXPECT_EQ(d.LiczbaM, 0);
    ASSERT_FALSE(zatwierdz_edycje_obciazen(d, {{0, 0, -5, 9000, 0}}));
    EXPECT_EQ(d.Liczbaq, 0);
    // The same force kept: refused by its position.
    sila(d, 7.75f, 5250);
    EXPECT_EQ(tekst(zatwierdz_edycje_sil(d, {{10, 1, 1000}, {7.75f, 1, 5250}})), "Siła 2 stoi poza belką.");
    EXPECT_EQ(d.LiczbaP, 2);
}

struct EdycjaQ {
    std::string nazwa;
    std::vector<WierszObciazenia> wiersze;
    std::optional<std::string> komunikat;
    int pozostaje = 0;  // entries after an accepted edit
};

class EdycjaObciazen : public ::testing::TestWithParam<EdycjaQ> {};

TEST_P(EdycjaObciazen, AppliesTheAddWindowsChecksToKeptRows) {
    BeamData d = belka(0, 0, 6000);
    for (int i = 0; i < 3; ++i) obciazenie(d, 0, 6000, 1, 1);
    const auto m = zatwierdz_edycje_obciazen(d, GetParam().wiersze);
    EXPECT_EQ(tekst(m), GetParam().komunikat);
    EXPECT_EQ(d.Liczbaq, GetParam().komunikat ? 3 : GetParam().pozostaje);
}

INSTANTIATE_TEST_SUITE_P(
    Belka_edytq, EdycjaObciazen,
    ::testing::Values(
        // qa, qb, a, b, factor
        EdycjaQ{"Unchanged", {{1, 1, 0, 6000, 1}, {2, 2, 0, 3000, 1.2f}}, std::nullopt, 2},
        EdycjaQ{"StartAfterEnd",
                {{1, 1, 0, 6000, 1}, {2, 2, 4000, 1000, 1}},
                "Obciążenie nr 2: Źle podane położenie obciążenia (a musi być na lewo od b)"},
        EdycjaQ{"NoLength",
                {{2, 2, 3000, 3000, 1}},
                "Obciążenie nr 1: Źle podane położenie obciążenia (a musi być na lewo od b)"},
        EdycjaQ{"OppositeSigns",
                {{1, 1, 0, 6000, 1}, {1, 1, 0, 6000, 1}, {3, -1, 0, 6000, 1}},
                "Obciążenie nr 3: Obciążenia qa i qb muszą mieć jednakowe zwroty"},
        // A removed row (both intensities 0) may stand reversed; it goes.
        EdycjaQ{"RemovedRowReversed", {{0, 0, 5000, 1000, 1}, {0, 3, 0, 6000, 1}}, std::nullopt, 1},
        EdycjaQ{"StartBeyondSpan", {{1, 1, -1, 6000, 1}}, "Początek obciążenia 1 jest poza belką."},
        EdycjaQ{"EndBeyondSpan", {{1, 1, 0, 6001, 1}}, "Koniec obciążenia 1 jest poza belką."},
        EdycjaQ{"FactorChecked",
                {{1, 1, 0, 6000, 2.01f}},
                "Współczynnik obciążenia 1 poza zakresem <0.1 .. 2.0>."}),
    [](const auto& info) { return info.param.nazwa; });

TEST(EdycjaObciazenKopiuje, TheKeptRowsWithDesignValues) {
    BeamData d = belka(0, 0, 6000);
    obciazenie(d, 0, 6000, 1, 1);
    ASSERT_FALSE(zatwierdz_edycje_obciazen(d, {{0, 3, 1000, 2000, 1.5f}}));
    EXPECT_EQ(d.Liczbaq, 1);
    EXPECT_FLOAT_EQ(d.Obc_qa_d[1], 0);
    EXPECT_FLOAT_EQ(d.Obc_qb_d[1], 4.5f);
    EXPECT_FLOAT_EQ(d.Obc_a[1], 1000);
    EXPECT_FLOAT_EQ(d.Obc_b[1], 2000);
}

// A span made shorter, 6000 -> 5000 mm: the loads past it go, a distributed load across its end
// is cut there with its intensity at the end on its line (4 + (5000 - 2000)/(6000 - 2000) · (12 - 4)
// = 10 kN/m), the rest is kept in order, design values with it; the message says what was done.
TEST(DopasowanieDoRozpietosci, LoadsPastTheSpanGoAndOneAcrossItsEndIsCut) {
    BeamData d = belka(0, 0, 6000);
    sila(d, 10, 1000, 1.2f);
    sila(d, 20, 5500);
    sila(d, 30, 5000, 1.5f);
    moment(d, 5, 6000);
    obciazenie(d, 2000, 6000, 4, 12, 1.5f);
    obciazenie(d, 5000, 6000, 1, 1);
    d.L_belki = 5000;
    const auto m = dopasuj_obciazenia_do_rozpietosci(d, support::Locale::comma());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text,
              "Na belce o rozpiętości 5 000 mm nie mieszczą się wszystkie obciążenia:\n"
              "- siła nr 2 (a = 5 500 mm) usunięta\n"
              "- moment nr 1 (a = 6 000 mm) usunięty\n"
              "- obciążenie ciągłe nr 1 przycięte z b = 6 000 mm do b = 5 000 mm (qb = 10,0 kN/m)\n"
              "- obciążenie ciągłe nr 2 (a = 5 000 mm) usunięte.");
    EXPECT_EQ(m->caption, "Belka");
    EXPECT_EQ(m->style, ui::vbExclamation);
    ASSERT_EQ(d.LiczbaP, 2);
    EXPECT_EQ(d.Sila_a[2], 5000);  // at the span's end: kept
    EXPECT_EQ(d.Sila_d[2], 45);
    EXPECT_EQ(d.LiczbaM, 0);
    ASSERT_EQ(d.Liczbaq, 1);
    EXPECT_EQ(d.Obc_b[1], 5000);
    EXPECT_FLOAT_EQ(d.Obc_qb_k[1], 10);
    EXPECT_FLOAT_EQ(d.Obc_qb_d[1], 15);
    EXPECT_FLOAT_EQ(d.Obc_qa_d[1], 6);
    // The lists now fit: the computation's check passes, and a second fitting changes nothing.
    EXPECT_FALSE(sprawdz_obciazenia_na_belce(d));
    EXPECT_FALSE(dopasuj_obciazenia_do_rozpietosci(d, support::Locale::comma()));
    // No span given (an empty box): nothing is touched.
    d.L_belki = 0;
    EXPECT_FALSE(dopasuj_obciazenia_do_rozpietosci(d, support::Locale::comma()));
    EXPECT_EQ(d.LiczbaP, 2);
}

}  // namespace
}  // namespace beam_single
