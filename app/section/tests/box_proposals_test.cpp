// What the boxes of a section type propose once the type and its profile are chosen, judged by the
// acceptance itself: for every section type of the table, every box bounded by the section alone
// (the spacing of two profiles or of branches, a tube's corner radius) holding a
// remembered value the section refuses gets a proposal that the acceptance's per-code step takes,
// and one it takes stays as it is. The profiles come from the shipped catalogues.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/core/section_types.h"
#include "app/section/box_rules.h"
#include "app/section/section_validation.h"
#include "app/section/tests/installation_limits.h"

namespace {

using core::Slot;
using section::PolaPrzekroju;
using section::WynikKontroli;

const std::filesystem::path kKatalogiPropozycji = std::filesystem::path(SOURCE_ROOT) / "data" / "catalogues";

// The installation's remembered dimensions [mm] (qvsys.cfg lines 31 to 41), slots 1..11.
constexpr const char* kZapamietane[12] = {"",   "300", "200", "12",  "8", "200",
                                          "12", "100", "100", "400", "0", "0"};

// The section as the menus, the picture button and the picker leave it: the type's kind and number,
// its profile the tenth of the family the picker offers first (HEB, UPN, equal-leg angles).
core::QV11 chosen(const core::TypPrzekroju& typ) {
    core::QV11 qv;
    section_testing::installation_limits(qv);
    qv.Typ_przekroju = std::string(typ.kod);
    const core::SlotyZapisu z = core::slots_of(typ, true, true);
    qv.Przekroj[1] = Slot::real(z.rodzaj);
    qv.Przekroj[2] = Slot::integer(z.numer);
    if (z.slot3 != 0) qv.Przekroj[3] = Slot::real(z.slot3);
    const core::Integer rodzina = typ.profil.wybierak == core::Wybierak::Dwuteowniki ? 4 : 1;
    if (typ.profil.slot_rodziny > 0)
        qv.Przekroj[static_cast<std::size_t>(typ.profil.slot_rodziny)] = Slot::integer(rodzina);
    if (typ.profil.slot_rekordu > 0)
        qv.Przekroj[static_cast<std::size_t>(typ.profil.slot_rekordu)] = Slot::integer(10);
    return qv;
}

// The boxes as the choice fills them: each from its remembered dimension.
PolaPrzekroju remembered_boxes(const core::TypPrzekroju& typ) {
    PolaPrzekroju pola;
    for (std::size_t k = 1; k <= typ.pola.size(); ++k)
        pola.wymiar[k] = kZapamietane[static_cast<std::size_t>(typ.pola[k - 1].slot_wymiary)];
    pola.napr_spawalnicze = true;
    pola.przewiazki = true;
    return pola;
}

// A box whose bounds the section sets: a spacing of profiles or branches (no limit of its own, or
// kept in mm), and the inner corner radius of the rectangular and square tubes, less than half their
// width without the wall.
bool bounded_by_the_section(const core::TypPrzekroju& typ, std::size_t k) {
    const core::PoleWymiaru& p = typ.pola[k - 1];
    const bool promien = (typ.kontrola == core::Kontrola::Rurp && k == 4) ||
                         (typ.kontrola == core::Kontrola::RuryKwadratowe && k == 3);
    return p.w_mm || p.limit == 0 || promien;
}

// A refusal named box k.
bool names(const WynikKontroli& w, std::size_t k) {
    return w.stan == WynikKontroli::Stan::Odrzucony && w.pole == static_cast<int>(k);
}

TEST(PropozycjePol, EveryTypesBoundedBoxesProposeWhatTheAcceptanceTakes) {
    const support::Locale locale = support::Locale::comma();
    int zmienione = 0;
    for (const core::TypPrzekroju& typ : core::section_types()) {
        SCOPED_TRACE(std::string(typ.kod));
        for (std::size_t k = 1; k <= typ.pola.size(); ++k) {
            if (!bounded_by_the_section(typ, k)) continue;
            // A remembered 100 mm, values far below and above, one that is no number.
            for (const char* zapamietany : {"100", "1", "0,5", "-5", "100000", ""}) {
                SCOPED_TRACE("box " + std::to_string(k) + ": \"" + zapamietany + "\"");
                PolaPrzekroju pola = remembered_boxes(typ);
                pola.wymiar[k] = zapamietany;
                core::QV11 qv = chosen(typ);
                const auto propozycje = section::proposed_boxes(qv, pola, locale, kKatalogiPropozycji);
                for (std::size_t j = 1; j < propozycje.size(); ++j) {
                    EXPECT_TRUE(propozycje[j] == std::nullopt || bounded_by_the_section(typ, j))
                        << "box " << j << " has its own limits";
                    if (j != k && propozycje[j]) pola.wymiar[j] = *propozycje[j];
                }
                // A remembered value the acceptance takes stays as it is (a text that is no number is
                // refused as such).
                core::QV11 przed = chosen(typ);
                const WynikKontroli jak_zapamietany =
                    section::validate_section(przed, pola, locale, kKatalogiPropozycji);
                if (jak_zapamietany.stan != WynikKontroli::Stan::Blad && !names(jak_zapamietany, k)) {
                    EXPECT_FALSE(propozycje[k]) << *propozycje[k];
                    continue;
                }
                ASSERT_TRUE(propozycje[k]);
                pola.wymiar[k] = *propozycje[k];
                const WynikKontroli w = section::validate_section(qv, pola, locale, kKatalogiPropozycji);
                ASSERT_NE(w.stan, WynikKontroli::Stan::Blad) << w.komunikat;
                for (std::size_t j = 1; j <= typ.pola.size(); ++j)
                    EXPECT_FALSE(bounded_by_the_section(typ, j) && names(w, j))
                        << "proposed " << pola.wymiar[j] << ": " << w.komunikat;
                ++zmienione;
            }
        }
    }
    // Boxes with a rule of the section met a refused remembered value: the cases are not empty.
    EXPECT_GT(zmienione, 60);
}

}  // namespace
