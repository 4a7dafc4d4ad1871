// Positions of the continuous beam's loads: typed in mm, kept in m, checked against the length.
#include "app/beam_multi/loads.h"

#include <gtest/gtest.h>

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
