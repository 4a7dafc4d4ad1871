#pragma once
// What the profile pickers GZ5A, GZ5B and GZ5C record, without their widgets: the family an item
// chooses, the row of the chosen list entry, where OK stores it, and what the close box leaves.
//
// Girder mode (Wybor_rygla nonzero, GZ5C opened by the girder picker GL3) fills the girder's
// Kod_rygla and Dane_rygla; member mode the member's Typ_przekroju, Przekroj and Nazwa_profilu.
// Row: a list position i stands for row i + 1 + the family's start in its combined catalogue file
// (Poczatki_rodzin), the record number the engines read.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/katalog.h"
#include "app/core/qv11_state.h"
#include "app/core/section_types.h"
#include "app/pickers/picker_variants.h"

namespace pickers {

// A family's list as a picker fills it: the entries of its loader (section::family_list, as the
// main window's lists) and the loader's side effects (core::list_side_effects): the family code
// becomes Kod_rygla in girder mode, Typ_przekroju for a member of kind below 3; whether the
// lists of the main window and of GZ5A are to be emptied is returned, for the windows that exist
// to apply. A missing or short catalogue gives the loader's error naming the file and changes
// nothing.
struct ListaRodzinyWybieraka {
    std::vector<std::string> wpisy;
    bool oproznij_listy_QV1_GZ5A = false;
};
core::WynikKatalogu<ListaRodzinyWybieraka> load_family(core::QV11& qv,
                                                       const std::filesystem::path& program_dir,
                                                       const core::TypPrzekroju& rodzina,
                                                       const core::ListaRodziny& lista);

// The row of list position `pozycja` of the family `rodzina`.
int row_of_entry(int pozycja, const core::TypPrzekroju& rodzina, const core::PoczatkiRodzin& poczatki);

// The Przekroj slot OK stores the row in, in member mode: the variant's, else the record slot of
// the member's code (4 for a code that has none).
int row_slot(const WariantWybieraka& w, std::string_view typ_przekroju);

// After a family's list has been loaded (its side effects applied): records the family as the
// mode and the section call for. Girder mode: Kod_rygla the box of channels or the cross of
// I-sections, Dane_rygla(3) the family number. Member of rolled I-sections or channels
// (Przekroj(1) = 3): Przekroj(3) = 1 and (4) the family for I-sections, (3) the family for
// channels; the member keeps its code. Section welded of rolled profiles: the code by the welded
// kind in Przekroj(2) (core::built_up_type) and Przekroj(3) the family. Angle families look at no
// mode: they record their family only for a member whose code keeps one (w2k7, slot 3).
void record_family(core::QV11& qv, const core::TypPrzekroju& rodzina);

// OK with a chosen entry: stores the row, ends girder mode, and returns the caption of the
// opener's label, which OK shows. Girder mode: Dane_rygla(4) = row and the caption the girder's
// prefix ("Skrzynka z ", "Krzyżak z "; another code keeps `etykieta`, the label's caption now)
// followed by the entry. Member mode: the row in its slot (row_slot), Nazwa_profilu the entry and
// the section's caption (core::section_caption).
std::string accept_profile(core::QV11& qv, const WariantWybieraka& w, int wiersz, const std::string& wpis,
                           const std::string& etykieta);

// The close box: the picker leaves no profile the user did not pick. Girder mode:
// Dane_rygla(4) = 0 (GL3's OK then asks for a profile); member mode: the row's slot 0 and
// Nazwa_profilu empty, so the acceptance asks for a profile. Girder mode ends.
void cancel_profile(core::QV11& qv, const WariantWybieraka& w);

}  // namespace pickers
