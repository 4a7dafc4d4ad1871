// The computation's refusals and arithmetic failures, returned as the messages the user sees, and
// the results window's label texts.
#include "app/beam_single/computation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "beams.h"
#include "ui/services.h"

namespace beam_single {
namespace {

using namespace beam_test;

// The title passed to oblicz. The arithmetic failures below expect it back as their message title,
// while the data refusals carry their own titles.
const std::string kTytul = "Kastrel 2007";

// One refused computation: the test's name, a factory that builds the beam, the exact message
// expected, and whether the failure should give back the main window's acceptance button.
struct Odmowa {
    std::string nazwa;
    // Each case builds its beam afresh when called. Because sila and its siblings return a
    // reference, returning that result copies the finished BeamData out of the lambda.
    std::function<BeamData()> belka;
    Message komunikat;
    bool odblokuj = false;
};

class OdmowaObliczen : public ::testing::TestWithParam<Odmowa> {};

// The whole Message is compared, so text, icon and title must all match, and the acceptance flag
// must match as well.
TEST_P(OdmowaObliczen, ShowsItsMessage) {
    const auto r = oblicz(GetParam().belka(), kTytul);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().komunikat, GetParam().komunikat);
    EXPECT_EQ(r.failure().odblokuj_akceptacje, GetParam().odblokuj);
}

// Expected whenever a divisor ends up zero: no loads, a design diagram that is all zero, or a span
// too small to matter.
const Message kZero{"Wystąpiło dzielenie przez zero - sprawdź dane", ui::vbExclamation, kTytul};
// Paired only with the overflow case, which is the one case expecting odblokuj to be true.
const Message kPrzepelnienieMsg{"Inny blad 6", ui::vbExclamation, kTytul};

// The generator uses nazwa as the test's name, so each name must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Belka, OdmowaObliczen,
    ::testing::Values(Odmowa{"NoSpan",
                             [] {
                                 // Both supports are pinned and the force sits at 0, so the zero
                                 // span is the only thing wrong with this beam.
                                 auto d = belka(0, 0, 0);
                                 return sila(d, 1, 0);
                             },
                             {"Podaj długość belki!", ui::vbCritical, "Belka"}},
                      Odmowa{"NoInertia",
                             [] {
                                 // The fourth argument replaces the IPE 300 default, leaving Jx at
                                 // 0.
                                 auto d = belka(0, 0, 6000, 0);
                                 return sila(d, 1, 0);
                             },
                             {"Podaj moment bezwładności belki!", ui::vbCritical, "Belka"}},
                      Odmowa{"PinnedFixed",
                             [] {
                                 // A pinned left end with a fixed right end is expected to be
                                 // refused with its own message, not computed.
                                 auto d = belka(0, 1, 6000);
                                 return sila(d, 1, 3000);
                             },
                             {"Jeszcze nie umiem 1/11", ui::vbCritical, "Statyka belki"}},
                      Odmowa{"PinnedFree",
                             [] {
                                 auto d = belka(0, 2, 6000);
                                 return sila(d, 1, 3000);
                             },
                             {"Nieprawidłowe poparcie", ui::vbCritical, "Statyka belki"}},
                      Odmowa{"NoSupportPair",
                             [] {
                                 // A left support of 2 is expected to be refused with the same
                                 // message as the pinned-free pair.
                                 auto d = belka(2, 0, 6000);
                                 return sila(d, 1, 3000);
                             },
                             {"Nieprawidłowe poparcie", ui::vbCritical, "Statyka belki"}},
                      // No loads: every design moment is 0 and the moment scale would divide by it.
                      Odmowa{"NoLoads", [] { return belka(0, 0, 6000); }, kZero},
                      // A force with factor 0: the characteristic diagram exists, the design one is 0.
                      Odmowa{"DesignAllZero",
                             [] {
                                 auto d = belka(0, 0, 6000);
                                 // The factor 0 makes the design value 0 × 10 = 0 in wpisz, while
                                 // the characteristic value stays at 10.
                                 return sila(d, 10, 3000, 0);
                             },
                             kZero},
                      // A span that is 0 in metres in single precision.
                      Odmowa{"SpanBelowSingle",
                             [] {
                                 // 1e-42f is a subnormal float, far below any real span.
                                 auto d = belka(0, 0, 1e-42f);
                                 return sila(d, 1, 0);
                             },
                             kZero},
                      // Values beyond single precision (the run-time library's overflow), with the main
                      // window's acceptance button given back.
                      Odmowa{"Overflow",
                             [] {
                                 auto d = belka(0, 0, 6000);
                                 // On a simply supported 6 m span, PL/4 = 3e38 × 6 / 4 = 4.5e38
                                 // kNm, which is past the largest float of about 3.4e38.
                                 return sila(d, 3e38f, 3000);
                             },
                             kPrzepelnienieMsg, true},
                      // The span shortened after the loads were entered: the load list is checked first.
                      Odmowa{"ForceBeyondSpan",
                             [] {
                                 auto d = belka(0, 0, 3000);
                                 sila(d, 5, 1000);
                                 // The message names force 2, so forces are counted from 1 in the
                                 // order they were added.
                                 return sila(d, 5, 4000);
                             },
                             {"Siła 2 stoi poza belką.", ui::vbCritical, "UWAGA:"}},
                      Odmowa{"MomentBeyondSpan",
                             [] {
                                 auto d = belka(0, 0, 3000);
                                 return moment(d, 5, 3500);
                             },
                             {"Moment 1 jest poza belką.", ui::vbCritical, "UWAGA:"}},
                      Odmowa{"LoadEndBeyondSpan",
                             [] {
                                 auto d = belka(0, 0, 3000);
                                 // The start at 0 lies on the span, so only the end at 6000 mm is
                                 // reported.
                                 return obciazenie(d, 0, 6000, 5, 5);
                             },
                             {"Koniec obciążenia 1 jest poza belką.", ui::vbCritical, "UWAGA:"}},
                      // A load of no length would divide 0 by 0 in its triangle part.
                      Odmowa{"LoadOfNoLength",
                             [] {
                                 auto d = belka(0, 0, 6000);
                                 // Here a equals b, so the load has no length.
                                 return obciazenie(d, 2000, 2000, 5, 5);
                             },
                             {"Obciążenie nr 1: Źle podane położenie obciążenia (a musi być na lewo od b)",
                              ui::vbCritical, "UWAGA:"}}),
    [](const auto& info) { return info.param.nazwa; });

TEST(Obliczenia, NoResultIsEverNotFinite) {
    // Random beams, loads anywhere on the span, values from tiny to huge: either a message or
    // results that are all finite.
    std::mt19937 gen(27);
    // typ picks one of the four accepted support pairs, and ile gives 0 to 3 loads of each kind.
    std::uniform_int_distribution<int> typ(0, 3), ile(0, 3);
    std::uniform_real_distribution<float> u(0, 1);
    // Dividing by 4 keeps spans and Jx between about 10^-7.5 and 10^9.5. Load values use the full
    // range, up to near the single-precision limit.
    std::uniform_real_distribution<float> wykladnik(-30, 38);
    const Integer typy[][2] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}};
    for (int proba = 0; proba < 300; ++proba) {
        const auto& t = typy[typ(gen)];
        // The fixed seed makes every run draw the same 300 beams.
        const Single L = std::pow(10.0f, wykladnik(gen) / 4);
        auto d = belka(t[0], t[1], L, std::pow(10.0f, wykladnik(gen) / 4));
        // Values are spread evenly around zero, so they are both positive and negative, with
        // magnitudes up to half of 10^38.
        const auto v = [&] { return (u(gen) - 0.5f) * std::pow(10.0f, wykladnik(gen)); };
        // Positions lie within [0, L] and factors within [0, 2).
        for (int k = ile(gen); k > 0; --k) sila(d, v(), u(gen) * L, 2 * u(gen));
        for (int k = ile(gen); k > 0; --k) moment(d, v(), u(gen) * L, 2 * u(gen));
        for (int k = ile(gen); k > 0; --k) {
            const Single a = u(gen) * L;
            // b always lies between a and L. When u draws 0, a equals b and the load is refused as
            // having no length.
            obciazenie(d, a, a + u(gen) * (L - a), v(), v(), 2 * u(gen));
        }
        const auto r = oblicz(d, kTytul);
        // Refusals are allowed here; only results that come back are checked.
        if (!r.ok()) continue;
        const BeamResults& w = r.value();
        // Samples are indexed from 1 to kProbki, so slot 0 is not checked.
        for (int i = 1; i <= kProbki; ++i) {
            const auto s = static_cast<std::size_t>(i);
            ASSERT_TRUE(std::isfinite(w.Momenty_k[s]) && std::isfinite(w.Momenty_d[s]) &&
                        std::isfinite(w.Ugiecia_EJ[s]))
                << proba;
        }
        ASSERT_TRUE(std::isfinite(w.Ugiecie_max) && std::isfinite(w.Reakcje_d.RA) &&
                    std::isfinite(w.Reakcje_d.MB));
    }
}

TEST(Obliczenia, LabelsShowCharacteristicThenDesignInTheLocalesSeparator) {
    // q = 10 kN/m with factor 1.2 on a simply supported 6 m IPE 300: 45 / 54 kNm,
    // 5qL⁴/(384EI) = 0.9617 cm, RA = RB = 30 / 36 kN.
    auto d = belka(0, 0, 6000);
    // The design load is 1.2 × 10 = 12 kN/m, which is where the second values 54 and 36 come from.
    obciazenie(d, 0, 6000, 10, 10, 1.2f);
    const auto r = oblicz(d, kTytul);
    ASSERT_TRUE(r.ok());
    const EtykietyWynikow e = etykiety_wynikow(r.value(), support::Locale::comma());
    EXPECT_EQ(e.Label2_0, "Max. moment zginający = 45,0 / 54,0 kNm");
    // The label rounds 0.9617 to two decimals and writes the comma separator.
    EXPECT_EQ(e.Label3, "Maksymalne ugięcie = 0,96 cm");
    EXPECT_EQ(e.Label5[0], "Reakcja RA = 30,0 / 36,0 kN");
    EXPECT_EQ(e.Label5[1], "Reakcja RB = 30,0 / 36,0 kN");
    // With both ends pinned, only the rows for RA and RB exist.
    EXPECT_FALSE(e.Label5[2]);
    EXPECT_FALSE(e.Label5[3]);
}

TEST(Obliczenia, ReactionRowsFollowTheSupportType) {
    struct Wiersze {
        Integer lewa, prawa;
        // Fixed ends add moment rows, and a free right end drops its RB row.
        std::array<bool, 4> widoczne;  // RA, RB, MA, MB
    };
    for (const Wiersze& t :
         {Wiersze{0, 0, {true, true, false, false}}, Wiersze{1, 0, {true, true, true, false}},
          Wiersze{1, 1, {true, true, true, true}}, Wiersze{1, 2, {true, false, true, false}}}) {
        auto d = belka(t.lewa, t.prawa, 6000);
        sila(d, 10, 3000);
        const auto r = oblicz(d, kTytul);
        ASSERT_TRUE(r.ok());
        // The point locale is used because only which rows exist is compared here, not their
        // numbers.
        const EtykietyWynikow e = etykiety_wynikow(r.value(), support::Locale::point());
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(e.Label5[k].has_value(), t.widoczne[k]) << t.lewa << t.prawa << k;
        if (t.widoczne[3]) {
            // rfind with position 0 returns 0 only when the text begins with the prefix.
            EXPECT_EQ(e.Label5[3]->rfind("Moment MB = ", 0), 0u);
        }
    }
}

}  // namespace
}  // namespace beam_single
