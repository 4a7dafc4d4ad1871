/*
 * Records what a profile picker chooses into the shared QV11 state, split by girder mode
 * (Wybor_rygla nonzero) and member mode. A picker first calls load_family to fill its list, then
 * record_family for the chosen family, then accept_profile on OK or cancel_profile on the close
 * box. row_of_entry turns a list position into a catalogue record number, and row_slot tells which
 * Przekroj slot holds that number in member mode. accept_profile and cancel_profile both reset
 * Wybor_rygla to 0.
 */
#include "app/pickers/profile_pick.h"

#include "app/core/section_description.h"
#include "app/section/section_choices.h"

namespace pickers {

namespace {

using core::Slot;

// The picker menu of a profile shape: I-sections or channels (angles have no built-up section).
core::Wybierak menu_of_shape(core::Integer ksztalt) {
    // Shape 1 gives I-sections, 2 gives channels, and any other value gives angles.
    if (ksztalt == 1) return core::Wybierak::Dwuteowniki;
    if (ksztalt == 2) return core::Wybierak::Ceowniki;
    return core::Wybierak::Katowniki;
}

// Przekroj is indexed by the slot number as it stands, so slot 3 is Przekroj[3].
Slot& slot(core::QV11& qv, int k) { return qv.Przekroj[static_cast<std::size_t>(k)]; }

}  // namespace

core::WynikKatalogu<ListaRodzinyWybieraka> load_family(core::QV11& qv,
                                                       const std::filesystem::path& program_dir,
                                                       const core::TypPrzekroju& rodzina,
                                                       const core::ListaRodziny& lista) {
    auto wpisy = section::family_list(program_dir, qv.Poczatki_rodzin, rodzina.kod, lista);
    // A failed load returns before any field of qv is touched.
    if (!wpisy) return wpisy.failure();
    const core::SkutekListy skutek = core::list_side_effects(qv.Wybor_rygla, qv.Przekroj[1].value());
    if (skutek.ustaw_kod_rygla) qv.Kod_rygla = std::string(rodzina.kod);
    if (skutek.ustaw_typ_przekroju) qv.Typ_przekroju = std::string(rodzina.kod);
    return ListaRodzinyWybieraka{std::move(wpisy.value()), skutek.oproznij_listy_QV1_GZ5A};
}

int row_of_entry(int pozycja, const core::TypPrzekroju& rodzina, const core::PoczatkiRodzin& poczatki) {
    const core::Integer s = rodzina.katalog.slot_poczatku;
    // Example: position 0 in a family whose start slot holds 12 gives row 0 + 1 + 12 = 13; a
    // family with no start slot (0) gives row 1 for position 0.
    const int start = s > 0 ? poczatki[static_cast<std::size_t>(s)] : 0;
    return pozycja + 1 + start;
}

int row_slot(const WariantWybieraka& w, std::string_view typ_przekroju) {
    if (w.slot_wiersza > 0) return w.slot_wiersza;
    const core::TypPrzekroju* typ = core::find_section_type(typ_przekroju);
    return typ && typ->profil.slot_rekordu > 0 ? typ->profil.slot_rekordu : 4;
}

void record_family(core::QV11& qv, const core::TypPrzekroju& rodzina) {
    const core::Integer numer = rodzina.katalog.rodzina;
    const core::Wybierak menu = menu_of_shape(rodzina.katalog.ksztalt);
    // Angle families skip both modes and write only when the member's own code uses the angle menu
    // and names a family slot.
    if (menu == core::Wybierak::Katowniki) {
        const core::TypPrzekroju* czlon = core::find_section_type(qv.Typ_przekroju);
        if (czlon && czlon->profil.wybierak == menu && czlon->profil.slot_rodziny > 0)
            slot(qv, czlon->profil.slot_rodziny) = Slot::integer(numer);
        return;
    }
    if (qv.Wybor_rygla != 0) {
        // If no built-up type matches, Kod_rygla keeps its value, but the family number is still
        // stored.
        if (const core::TypPrzekroju* rygiel = core::built_up_type(menu, 0))
            qv.Kod_rygla = std::string(rygiel->kod);
        qv.Dane_rygla[3] = numer;
        return;
    }
    if (qv.Przekroj[1].value() == 3) {
        if (menu == core::Wybierak::Dwuteowniki) {
            slot(qv, 3) = Slot::integer(1);
            slot(qv, 4) = Slot::integer(numer);
        } else {
            slot(qv, 3) = Slot::integer(numer);
        }
        return;
    }
    // A member whose welded kind finds no type keeps its code; slot 3 gets the family either way.
    if (const core::TypPrzekroju* typ = core::built_up_type(menu, qv.Przekroj[2].value()))
        qv.Typ_przekroju = std::string(typ->kod);
    slot(qv, 3) = Slot::integer(numer);
}

std::string accept_profile(core::QV11& qv, const WariantWybieraka& w, int wiersz, const std::string& wpis,
                           const std::string& etykieta) {
    std::string podpis;
    if (qv.Wybor_rygla != 0) {
        qv.Dane_rygla[4] = static_cast<core::Single>(wiersz);
        const core::TypPrzekroju* rygiel = core::find_section_type(qv.Kod_rygla);
        podpis =
            (rygiel && !rygiel->rygiel.podpis.empty() ? std::string(rygiel->rygiel.podpis) : etykieta) + wpis;
    } else {
        slot(qv, row_slot(w, qv.Typ_przekroju)) = Slot::integer(wiersz);
        qv.Nazwa_profilu = wpis;
        podpis = core::section_caption(qv);
    }
    qv.Wybor_rygla = 0;
    return podpis;
}

void cancel_profile(core::QV11& qv, const WariantWybieraka& w) {
    if (qv.Wybor_rygla != 0) {
        qv.Dane_rygla[4] = 0;
    } else {
        slot(qv, row_slot(w, qv.Typ_przekroju)) = Slot::integer(0);
        qv.Nazwa_profilu.clear();
    }
    qv.Wybor_rygla = 0;
}

}  // namespace pickers
