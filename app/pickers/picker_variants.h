#pragma once
// The three catalogue profile pickers share one window: GZ5B picks the branch profile of a
// multi-branch member, GZ5A the rolled profile of a section welded of two rolled profiles, GZ5C
// the profile of a girder box or cross. What each family item lists and records is the section
// type table's (core::KatalogTypu::wybierak); a variant holds only where a window differs: its
// caption, whether it has the angle menu, where OK stores the row in member mode, and the few
// family items it changes.
#include <span>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/section_types.h"

namespace pickers {

// A family item as a variant changes it; zero and empty fields keep the table's value.
struct ZmianaPozycji {
    std::string_view pozycja;
    std::string_view podpis{};  // menu caption
    std::string_view tytul{};   // the family's title in Label2
    int n = 0;
    int szerokosc_twips = 0;
    bool wylaczona = false;  // disabled in the form; the opener never enables it
};

struct WariantWybieraka {
    std::string_view nazwa;        // "GZ5A", "GZ5B", "GZ5C"
    std::string_view podpis_okna;  // the window's caption
    bool menu_katownikow = true;   // GZ5A has no angle menu
    // Member mode: the Przekroj slot OK stores the row in; 0: the member's record slot by its
    // code (the type table's profil.slot_rekordu, 4 for a code without one).
    core::Integer slot_wiersza = 0;
    std::span<const ZmianaPozycji> zmiany{};
};

extern const WariantWybieraka kGZ5A;
extern const WariantWybieraka kGZ5B;
extern const WariantWybieraka kGZ5C;

// The variant of a window name; nullptr for a name that is none of the three.
const WariantWybieraka* picker_variant(std::string_view nazwa);

// A family item as the variant offers it: the family's type, the list it fills, its caption
// (empty: the layout's) and whether the form enables it.
struct PozycjaWybieraka {
    const core::TypPrzekroju* rodzina = nullptr;  // nullptr: an item that lists no family
    core::ListaRodziny lista{};
    std::string_view podpis{};
    bool wylaczona = false;
};
PozycjaWybieraka picker_item(const WariantWybieraka& w, std::string_view pozycja);

}  // namespace pickers
