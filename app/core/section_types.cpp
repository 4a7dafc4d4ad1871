/*
 * Looks up rows of the section type table and translates between a row and the numbered slots of a
 * stored section, plus the file names, help number and force group tied to a code. Most lookups
 * scan section_types() in table order and return a pointer into the table rows, or nullptr or a
 * default when nothing matches. slots_of turns a row into slot values. slots_name_type and
 * type_named_by_slots work the other way, checking slot contents against each row and accepting
 * only one match. Rolled rows that share a catalogue file are told apart by record number, using
 * the start records passed in as poczatki.
 */
#include "app/core/section_types.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/core/section_type_table.h"

namespace core {

// Value stored in slot 1 for each kind: 1 rolled, 2 welded, 3 multi-branch, 3.4 angle members. The
// 0 is reached only for a value outside the enum.
double kind_slot_value(RodzajPrzekroju rodzaj) {
    switch (rodzaj) {
        case RodzajPrzekroju::Walcowany:
            return 1;
        case RodzajPrzekroju::Spawany:
            return 2;
        case RodzajPrzekroju::Wielogaleziowy:
            return 3;
        case RodzajPrzekroju::ZKatownikow:
            return 3.4;
    }
    return 0;
}

std::span<const TypPrzekroju> section_types() { return section_type_rows(); }

// Linear scan by exact code. If two rows had the same code, the first would win. An unknown code
// gives nullptr, which the helpers below turn into defaults.
const TypPrzekroju* find_section_type(std::string_view kod) {
    for (const TypPrzekroju& t : section_types())
        if (t.kod == kod) return &t;
    return nullptr;
}

bool multi_branch_member(std::string_view kod) {
    const TypPrzekroju* t = find_section_type(kod);
    return t && (t->rodzaj == RodzajPrzekroju::Wielogaleziowy || t->rodzaj == RodzajPrzekroju::ZKatownikow);
}

// An unknown code gets the ordinary axes.
Osie osie_przekroju(std::string_view kod) {
    const TypPrzekroju* t = find_section_type(kod);
    return t ? t->osie : Osie::Zwykle;
}

// Passes a code through only if a table row has it; otherwise returns an empty string.
std::string code_from_file(std::string_view kod) {
    return find_section_type(kod) ? std::string(kod) : std::string();
}

// An unknown code falls into force group 3.
Integer section_group(std::string_view kod) {
    const TypPrzekroju* t = find_section_type(kod);
    return t ? t->grupa : Integer{3};
}

// Only rolled rows have a catalogue file. A row's own plik wins; otherwise the code is upper-cased
// and ".WAL" is added, e.g. "abc" gives "ABC.WAL".
std::optional<std::string> catalogue_file(std::string_view kod) {
    const TypPrzekroju* t = find_section_type(kod);
    if (!t || t->rodzaj != RodzajPrzekroju::Walcowany) return std::nullopt;
    if (!t->katalog.plik.empty()) return std::string(t->katalog.plik);
    // The installation spells a family's own file in capitals.
    std::string plik(kod);
    for (char& c : plik) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return plik + ".WAL";
}

std::optional<std::string> type_picture_file(std::string_view kod) {
    const TypPrzekroju* t = find_section_type(kod);
    // Only the plate sections and the round tube have a picture file of their own; the other
    // welded codes show an image of the window ("999") or none.
    const std::string plik = "QV" + std::string(kod) + ".bmp";
    // The expected name is built from the code and must equal the row's rysunek exactly, e.g. code
    // "X" needs rysunek "QVX.bmp"; any other picture name gives nullopt.
    if (!t || t->rodzaj != RodzajPrzekroju::Spawany || t->rysunek != plik) return std::nullopt;
    return plik;
}

bool ceownik_osie_zamienione(std::string_view kod) {
    const TypPrzekroju* t = find_section_type(kod);
    return t && t->osie_zamienione;
}

int properties_help(std::string_view kod) {
    const TypPrzekroju* t = find_section_type(kod);
    // Unknown codes and rows with pomoc of 0 or less share help number 600.
    return t && t->pomoc > 0 ? t->pomoc : 600;
}

// Keeps n only when the type offers the welding option and it is asked for; otherwise adds 20,
// e.g. n=5 gives 5 or 25. Readers of slot values accept both forms.
Integer welded_number(Integer n, bool napr_spawalnicze, bool ma_opcje) {
    return static_cast<Integer>(ma_opcje && napr_spawalnicze ? n : n + 20);
}

// Slot 1 gets the kind value. Rolled rows put shape and family in numer and slot3; welded rows put
// the welded number in numer; multi-branch and angle rows put the bracing arrangement in numer.
SlotyZapisu slots_of(const TypPrzekroju& typ, bool napr_spawalnicze, bool przewiazki) {
    SlotyZapisu s;
    s.rodzaj = kind_slot_value(typ.rodzaj);
    switch (typ.rodzaj) {
        case RodzajPrzekroju::Walcowany:
            s.numer = typ.katalog.ksztalt;
            s.slot3 = typ.katalog.rodzina;
            break;
        case RodzajPrzekroju::Spawany:
            s.numer = welded_number(typ.sloty.numer, napr_spawalnicze, typ.sloty.napr_spawalnicze);
            break;
        case RodzajPrzekroju::Wielogaleziowy:
        case RodzajPrzekroju::ZKatownikow: {
            // A member with one kind of bracing has it whatever is asked.
            const bool z_przewiazkami =
                typ.sloty.skratowanie == 0 || (przewiazki && typ.sloty.przewiazki != 0);
            // If skratowanie is 0, przewiazki is always used. If przewiazki is 0 and skratowanie
            // is not, skratowanie is always used, even when batten plates are asked for.
            s.numer = z_przewiazkami ? typ.sloty.przewiazki : typ.sloty.skratowanie;
            s.slot3 = typ.sloty.slot3;
            break;
        }
    }
    return s;
}

const TypPrzekroju* rolled_family(Integer ksztalt, Integer rodzina) {
    // Returns the first rolled row with this shape and family, or nullptr.
    for (const TypPrzekroju& t : section_types())
        if (t.rodzaj == RodzajPrzekroju::Walcowany && t.katalog.ksztalt == ksztalt &&
            t.katalog.rodzina == rodzina)
            return &t;
    return nullptr;
}

// Among rolled rows of this shape and family, in table order, the first row is the fallback. A
// later row with slot_poczatku above 0 takes over whenever the record lies past its start. The
// start comes from staly_poczatek when stale is set and it is not negative; otherwise it comes
// from poczatki[slot_poczatku], so slot_poczatku must be 0 to 11. Example: starts 0, 40 and 90
// with record 55 give the second row.
const TypPrzekroju* rolled_type_of_record(Integer ksztalt, Integer rodzina, double rekord,
                                          const std::array<Integer, 12>& poczatki, bool stale) {
    const TypPrzekroju* wynik = nullptr;
    for (const TypPrzekroju& t : section_types()) {
        if (t.rodzaj != RodzajPrzekroju::Walcowany || t.katalog.ksztalt != ksztalt ||
            t.katalog.rodzina != rodzina)
            continue;
        const double start = stale && t.katalog.staly_poczatek >= 0
                                 ? t.katalog.staly_poczatek
                                 : poczatki[static_cast<std::size_t>(t.katalog.slot_poczatku)];
        // The first family of a file starts it; a later one takes the records past its start.
        if (!wynik || (t.katalog.slot_poczatku > 0 && rekord > start)) wynik = &t;
    }
    return wynik;
}

const TypPrzekroju* type_of_picker_item(std::string_view pozycja) {
    // Rows with an empty picker item are skipped, so an empty pozycja finds nothing.
    for (const TypPrzekroju& t : section_types())
        if (!t.katalog.wybierak.pozycja.empty() && t.katalog.wybierak.pozycja == pozycja) return &t;
    return nullptr;
}

const TypPrzekroju* type_of_girder_item(std::string_view pozycja) {
    // Same rule as the picker lookup: empty girder items never match.
    for (const TypPrzekroju& t : section_types())
        if (!t.katalog.rygiel.pozycja.empty() && t.katalog.rygiel.pozycja == pozycja) return &t;
    return nullptr;
}

// Only rows with window "GZ5A" and picker w are considered. A row whose numer or numer+20 equals
// przekroj_2 is returned at once. Otherwise the last such row flagged domyslny is returned, or
// nullptr.
const TypPrzekroju* built_up_type(Wybierak w, double przekroj_2) {
    const TypPrzekroju* domyslny = nullptr;
    for (const TypPrzekroju& t : section_types()) {
        if (t.profil.okno != "GZ5A" || t.profil.wybierak != w) continue;
        if (przekroj_2 == t.sloty.numer || przekroj_2 == t.sloty.numer + 20) return &t;
        if (t.profil.domyslny) domyslny = &t;
    }
    return domyslny;
}

// Girders always use the number without the welding option, numer+20.
Integer girder_type_number(const TypPrzekroju& typ) { return static_cast<Integer>(typ.sloty.numer + 20); }

const TypPrzekroju* type_of_menu(std::string_view menu) {
    for (const TypPrzekroju& t : section_types())
        if (!t.okno.menu.empty() && t.okno.menu == menu) return &t;
    return nullptr;
}

const TypPrzekroju* type_of_button(RodzajPrzekroju rodzaj, int przycisk) {
    // A negative button returns early, so rows with a negative przycisk can never be found.
    if (przycisk < 0) return nullptr;
    for (const TypPrzekroju& t : section_types())
        if (t.rodzaj == rodzaj && t.okno.przycisk == przycisk) return &t;
    return nullptr;
}

const TypPrzekroju* angle_member_of_arrangement(double uklad) {
    for (const TypPrzekroju& t : section_types()) {
        // Only angle rows listing profiles via KatownikiSlot2 count; uklad may equal either
        // bracing value.
        if (t.profil.lista != ListaProfilu::KatownikiSlot2) continue;
        if (uklad == t.sloty.przewiazki || uklad == t.sloty.skratowanie) return &t;
    }
    return nullptr;
}

bool profile_chosen(const TypPrzekroju& typ, const std::array<Slot, 17>& przekroj) {
    const auto slot = [&](Integer k) { return przekroj[static_cast<std::size_t>(k)].value(); };
    // A slot index of 0 or less means the row needs no value there. Otherwise the slot must hold
    // at least 1, and the negated test also rejects NaN. Indexes must be below 17.
    if (typ.profil.slot_rekordu > 0 && !(slot(typ.profil.slot_rekordu) >= 1)) return false;
    if (typ.profil.slot_rodziny > 0 && !(slot(typ.profil.slot_rodziny) >= 1)) return false;
    return true;
}

Integer welded_number_slot(const TypPrzekroju& typ) {
    // Welded rows keep their number in slot 2; other rows keep it in their branch slot, which may
    // be 0.
    if (typ.rodzaj == RodzajPrzekroju::Spawany) return 2;
    return typ.sloty.galaz.slot;
}

bool lacing_in_two_planes(const TypPrzekroju& typ) { return typ.stezenia == DomyslneStezenia::CzteryGalezie; }

std::vector<Integer> dimension_slots(const TypPrzekroju& typ) {
    // Slot indexes of the dimension fields in ascending order; duplicates are kept.
    std::vector<Integer> sloty;
    for (const PoleWymiaru& p : typ.pola) sloty.push_back(static_cast<Integer>(p.slot_przekroju));
    std::sort(sloty.begin(), sloty.end());
    return sloty;
}

bool handed_over_in_cm(const TypPrzekroju& typ) {
    for (const PoleWymiaru& p : typ.pola) {
        if (p.w_mm) continue;
        // Each field not in mm must lie within wymiary_od..wymiary_do. A row with no such fields
        // gives true.
        if (p.slot_przekroju < typ.sloty.wymiary_od || p.slot_przekroju > typ.sloty.wymiary_do) return false;
    }
    return true;
}

bool rolled_slots_name_family(const TypPrzekroju& typ, const std::array<Slot, 17>& p) {
    // Rolled slots name the family when slot 1 is 1, slot 2 is the shape and slot 3 is the family.
    return typ.rodzaj == RodzajPrzekroju::Walcowany && p[1].value() == 1 &&
           p[2].value() == typ.katalog.ksztalt && p[3].value() == typ.katalog.rodzina;
}

bool kind_named_by_slot(const TypPrzekroju& typ, double przekroj_1) {
    switch (typ.rodzaj) {
        case RodzajPrzekroju::Walcowany:
        case RodzajPrzekroju::Spawany:
            return przekroj_1 == kind_slot_value(typ.rodzaj);
        case RodzajPrzekroju::Wielogaleziowy:
        case RodzajPrzekroju::ZKatownikow:
            // Multi-branch and angle rows accept either 3 or 3.4, whichever their own kind. 3.4 is
            // compared in float so that a value that went through float precision still matches.
            return przekroj_1 == 3 || static_cast<float>(przekroj_1) == 3.4f;
    }
    return false;
}

std::vector<Integer> whole_number_slots(const TypPrzekroju& typ) {
    // Slot 2 is always included; rolled rows add 3 and 4. The profile and branch slots are added
    // when positive, and slot 11 is added for multi-branch and angle rows. The list is sorted and
    // duplicates removed.
    std::vector<Integer> sloty{2};
    if (typ.rodzaj == RodzajPrzekroju::Walcowany) sloty.insert(sloty.end(), {3, 4});
    for (const Integer k : {typ.profil.slot_rodziny, typ.profil.slot_rekordu, typ.sloty.galaz.slot})
        if (k > 0) sloty.push_back(k);
    // The rolled I branches' 1; the welded ones' 0.1 is no whole number.
    if (typ.sloty.slot3 != 0 && typ.sloty.slot3 == std::trunc(typ.sloty.slot3)) sloty.push_back(3);
    if (typ.rodzaj == RodzajPrzekroju::Wielogaleziowy || typ.rodzaj == RodzajPrzekroju::ZKatownikow)
        sloty.push_back(11);
    std::sort(sloty.begin(), sloty.end());
    sloty.erase(std::unique(sloty.begin(), sloty.end()), sloty.end());
    return sloty;
}

bool section_complete(const TypPrzekroju& typ, const std::array<Slot, 17>& p) {
    // A looser check than slots_name_type: only the kind and the chosen profile slots.
    // Multi-branch and angle accept any kind value in [3,4).
    const double rodzaj = p[1].value();
    switch (typ.rodzaj) {
        case RodzajPrzekroju::Walcowany:
            return rolled_slots_name_family(typ, p) && p[4].value() >= 1;
        case RodzajPrzekroju::Spawany:
            return rodzaj == 2 && profile_chosen(typ, p);
        case RodzajPrzekroju::Wielogaleziowy:
        case RodzajPrzekroju::ZKatownikow:
            return rodzaj >= 3 && rodzaj < 4 && profile_chosen(typ, p);
    }
    return false;
}

namespace {

bool whole_at_least_1(double v) { return v >= 1 && v == std::trunc(v); }

// The family number of a picked profile names a rolled family of the picker's shape (angle
// members fix their family by the code or by slot 3).
bool picked_family_known(const TypPrzekroju& typ, const std::array<Slot, 17>& p) {
    const ProfilCzlonu& profil = typ.profil;
    // Without a family slot there is nothing to check.
    if (profil.slot_rodziny <= 0) return true;
    const double rodzina = p[static_cast<std::size_t>(profil.slot_rodziny)].value();
    // The family must be a whole number from 1 to 99.
    if (!whole_at_least_1(rodzina) || rodzina > 99) return false;
    // I-section pickers need a rolled family of shape 1 and channel pickers one of shape 2; angle
    // families are only 1 or 2.
    switch (profil.wybierak) {
        case Wybierak::Dwuteowniki:
            return rolled_family(1, static_cast<Integer>(rodzina)) != nullptr;
        case Wybierak::Ceowniki:
            return rolled_family(2, static_cast<Integer>(rodzina)) != nullptr;
        case Wybierak::Katowniki:
            return rodzina == 1 || rodzina == 2;
        case Wybierak::Brak:
            break;
    }
    return true;
}

}  // namespace

bool slots_name_type(const TypPrzekroju& typ, const std::array<Slot, 17>& p,
                     const std::array<Integer, 12>& poczatki) {
    const double rodzaj = p[1].value();
    const double numer = p[2].value();
    switch (typ.rodzaj) {
        case RodzajPrzekroju::Walcowany: {
            if (!rolled_slots_name_family(typ, p) || !(p[4].value() >= 1)) return false;
            // The record must resolve back to this very row, so rolled rows that share a file are
            // told apart by record.
            return rolled_type_of_record(typ.katalog.ksztalt, typ.katalog.rodzina, p[4].value(), poczatki,
                                         false) == &typ;
        }
        case RodzajPrzekroju::Spawany: {
            const Integer n = typ.sloty.numer;
            const bool opcja = typ.sloty.napr_spawalnicze;
            // Slot 2 may hold the welded number in either form, with or without the 20 offset.
            if (rodzaj != 2 ||
                (numer != welded_number(n, true, opcja) && numer != welded_number(n, false, opcja)))
                return false;
            break;
        }
        case RodzajPrzekroju::Wielogaleziowy:
        case RodzajPrzekroju::ZKatownikow: {
            const SlotyTypu& s = typ.sloty;
            // A zero arrangement value means that bracing is absent, so a slot 2 of 0 cannot match
            // it.
            const bool uklad = (s.przewiazki != 0 && numer == s.przewiazki) ||
                               (s.skratowanie != 0 && numer == s.skratowanie);
            if (rodzaj != kind_slot_value(typ.rodzaj) || !uklad) return false;
            if (s.galaz.slot > 0) {
                const double galaz = p[static_cast<std::size_t>(s.galaz.slot)].value();
                // The branch number is tested with the option assumed present, so both numer and
                // numer+20 pass.
                if (galaz != welded_number(s.galaz.numer, true, true) &&
                    galaz != welded_number(s.galaz.numer, false, true))
                    return false;
            }
            break;
        }
    }
    // Every kind must also pass the chosen-profile and family checks.
    return profile_chosen(typ, p) && picked_family_known(typ, p);
}

const TypPrzekroju* type_named_by_slots(const std::array<Slot, 17>& przekroj,
                                        const std::array<Integer, 12>& poczatki) {
    const TypPrzekroju* wynik = nullptr;
    for (const TypPrzekroju& t : section_types()) {
        if (!slots_name_type(t, przekroj, poczatki)) continue;
        // A second match makes the slots ambiguous, so the search stops and returns nullptr; no
        // match also gives nullptr.
        if (wynik) return nullptr;
        wynik = &t;
    }
    return wynik;
}

std::optional<SilyGrupy> group_forces(int grupa) {
    //                                        N     Mx     My     Vx     Vy     P on the web
    static constexpr std::array<SilyGrupy, 7> kGrupy{{
        {true, true, false, false, true, false},    // 1 tees
        {true, false, false, false, false, false},  // 2 angles, two-angle members
        {true, true, true, true, true, false},      // 3 channels, tubes, crosses
        {true, true, true, false, true, false},     // 4 two- and three-branch I members
        {true, true, true, true, false, false},     // 5 two-channel members
        {true, true, true, false, false, false},    // 6 four-branch and tube members
        {true, true, true, true, true, true},       // 7 I-sections and boxes
    }};
    // Groups outside 1..7 give nullopt. Group g reads row g-1, e.g. group 4 gives N, Mx, My and
    // Vy.
    if (grupa < 1 || grupa > 7) return std::nullopt;
    return kGrupy[static_cast<std::size_t>(grupa - 1)];
}

}  // namespace core
