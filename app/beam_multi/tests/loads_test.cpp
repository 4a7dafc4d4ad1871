// Positions of the continuous beam's loads: typed in mm, kept in m, checked against the length.
#include "app/beam_multi/loads.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "beam_fixtures.h"

namespace beam_multi {
namespace {

using namespace beam_multi::testing;

TEST(PolozenieNaBelce, TypedInMillimetresKeptInMetres) {
    EXPECT_EQ(polozenie_na_belce(2500, 6.0f), 2.5f);
    EXPECT_EQ(polozenie_na_belce(6000, 6.0f), 6.0f);  // the end itself is on the beam
    EXPECT_EQ(polozenie_na_belce(0, 6.0f), 0.0f);
    EXPECT_FALSE(polozenie_na_belce(6001, 6.0f).has_value());
    EXPECT_FALSE(polozenie_na_belce(-1, 6.0f).has_value());
}

TEST(PolozenieNaBelce, MessagesNameWhatIsOutside) {
    EXPECT_EQ(komunikat_poza_belka(RodzajPolozenia::sila),
              (Komunikat{"Podane położenie siły jest poza belką!", ui::vbCritical, "UWAGA:"}));
    EXPECT_EQ(komunikat_poza_belka(RodzajPolozenia::koniec_obciazenia).tekst,
              "Podany koniec obciążenia jest poza belką!");
}

// Before the computation, on a beam of 6 m: loads at the ends pass (a distributed load moved wholly
// onto the end, of no length, too: it loads nothing); the first load off the beam, forces first,
// gets the edit windows' message for its row.
TEST(ObciazeniaNaBelce, TheFirstLoadOffTheBeamIsNamedByItsRow) {
    const struct {
        const char* nazwa;
        ObciazeniaBelki obciazenia;
        std::optional<std::string> komunikat;
    } przypadki[] = {
        {"at_the_ends",
         {{sila(1, 0), sila(1, 6)}, {moment(1, 6)}, {ciagle(1, 1, 0, 6), ciagle(1, 1, 6, 6)}},
         {}},
        {"second_force", {{sila(1, 2), sila(1, 6.001f)}, {moment(1, 7)}, {}}, "Siła 2 stoi poza belką."},
        {"moment", {{sila(1, 2)}, {moment(1, 1), moment(1, -0.5f)}, {}}, "Moment 2 jest poza belką."},
        {"start",
         {{}, {}, {ciagle(1, 1, 0, 6), ciagle(1, 1, 7, 8)}},
         "Początek obciążenia 2 jest poza belką."},
        {"end", {{}, {}, {ciagle(1, 1, 2, 8)}}, "Koniec obciążenia 1 jest poza belką."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        BelkaCiagla b;
        b.obciazenia = p.obciazenia;
        const auto k = check_loads_on_beam(b);
        if (!p.komunikat) {
            EXPECT_FALSE(k) << k->tekst;
            continue;
        }
        ASSERT_TRUE(k);
        EXPECT_EQ(*k, (Komunikat{*p.komunikat, ui::vbCritical, "UWAGA:"}));
    }
}

TEST(ListyObciazen, AddButtonsOffWhenAListIsFull) {
    ObciazeniaBelki o;
    o.Silac.assign(19, sila(1, 0));
    o.Momentc.assign(10, moment(1, 0));
    o.Obcc.assign(7, ciagle(1, 1, 0, 1));
    EXPECT_TRUE(mozna_dodac_sile(o));
    EXPECT_FALSE(mozna_dodac_moment(o));
    EXPECT_TRUE(mozna_dodac_obciazenie(o));
    o.Silac.push_back(sila(1, 0));
    o.Obcc.push_back(ciagle(1, 1, 0, 1));
    EXPECT_FALSE(mozna_dodac_sile(o));
    EXPECT_FALSE(mozna_dodac_obciazenie(o));
}

}  // namespace
}  // namespace beam_multi
