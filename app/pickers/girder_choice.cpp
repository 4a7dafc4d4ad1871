/*
 * Records the girder picker's menu and picture choices in the shared QV11 state, each function
 * writing only the fields it names. Slot 1 of Dane_rygla holds the kind (1, 2 or 3) and the later
 * slots the profile data. The opening functions clear slot ranges, and the choose functions then
 * fill slots from the chosen type.
 */
#include "app/pickers/girder_choice.h"

#include <string>

#include "app/section/section_choices.h"

namespace pickers {

namespace {

// Both ends are slot numbers and included, so slot 0 is never touched.
void clear_slots(core::QV11& qv, int od, int do_) {
    for (int k = od; k <= do_; ++k) qv.Dane_rygla[static_cast<std::size_t>(k)] = 0;
}

}  // namespace

void girder_window_opened(core::QV11& qv) { clear_slots(qv, 1, 4); }

void girder_menu_opened(core::QV11& qv) {
    qv.Typ_spawanego = 0;
    qv.Wybor_rygla = 1;
    clear_slots(qv, 1, 8);
}

void choose_rolled_girder(core::QV11& qv, const core::TypPrzekroju& rodzina) {
    qv.Kod_rygla = std::string(rodzina.kod);
    qv.Dane_rygla[1] = 1;
    qv.Dane_rygla[2] = rodzina.katalog.ksztalt;
    qv.Dane_rygla[3] = rodzina.katalog.rodzina;
}

void choose_tube_girder(core::QV11& qv, const core::TypPrzekroju& rura) {
    qv.Kod_rygla = std::string(rura.kod);
    qv.Dane_rygla[1] = 2;
}

void choose_welded_girder(core::QV11& qv) {
    qv.Dane_rygla[1] = 2;
    qv.Typ_spawanego = 0;
}

const core::TypPrzekroju* choose_girder_picture(core::QV11& qv, int index) {
    const core::TypPrzekroju* typ = core::type_of_button(core::RodzajPrzekroju::Spawany, index);
    if (!typ || !typ->rygiel.oferowany) return nullptr;
    qv.Typ_spawanego = section::welded_type_of_button(index);
    qv.Kod_rygla = std::string(typ->kod);
    // An empty field list marks a type whose profile GZ5C picks, so girder mode is switched on for
    // it.
    if (typ->pola.empty()) qv.Wybor_rygla = 1;  // GZ5C picks the profile for the girder
    return typ;
}

void choose_multi_branch_girder(core::QV11& qv) {
    qv.Dane_rygla[1] = 3;
    // Slot 1 becomes 3 first; slots 5 to 8 keep their values.
    clear_slots(qv, 2, 4);
}

}  // namespace pickers
