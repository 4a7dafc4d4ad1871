#include "app/section/section_restore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/core/section_types.h"
#include "app/section/section_choices.h"
#include "support/number_format.h"

namespace section {

namespace {

using std::string_view;
using Zrodlo = ObrazekOdtworzenia::Zrodlo;

BladOdtworzenia refusal(std::string text) { return BladOdtworzenia{std::move(text)}; }

std::string plain_number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

double slot(const core::QV11& qv, int i) { return qv.Przekroj[static_cast<std::size_t>(i)].value(); }

// ---- Family lists ----

// The kept profile's designation in a family list: the list, and the entry at the record number
// less one and less the family's start.
struct ListaZProfilem {
    std::vector<std::string> wpisy;
    int pozycja = -1;
};

support::Result<ListaZProfilem, BladOdtworzenia> list_with_profile(const std::filesystem::path& program_dir,
                                                                   const core::PoczatkiRodzin& poczatki,
                                                                   const core::TypPrzekroju& rodzina,
                                                                   const core::ListaRodziny& parametry,
                                                                   double rekord, string_view kod) {
    auto lista = family_list(program_dir, poczatki, rodzina.kod, parametry);
    if (!lista) return refusal(lista.failure().text);
    const int slot = rodzina.katalog.slot_poczatku;
    const int start = slot > 0 ? poczatki[static_cast<std::size_t>(slot)] : 0;
    const auto pozycja = list_position(rekord, start, static_cast<int>(lista->size()));
    if (!pozycja) {
        return refusal("Profil nr " + plain_number(rekord) + " zapisanego przekroju " + std::string(kod) +
                       " nie występuje w katalogu (lista rodziny " + std::string(rodzina.kod) + " ma " +
                       std::to_string(lista->size()) + " pozycji).");
    }
    return ListaZProfilem{std::move(lista.value()), *pozycja};
}

// ---- Profiles of built-up sections and multi-branch members ----

using P = core::ListaProfilu;

// The family of the member's profile: by the family number in its slot and the record (the
// families sharing a combined file by their starts), or for members of angles by the angles'
// legs; nullptr when none matches.
const core::TypPrzekroju* member_family(const core::TypPrzekroju& typ, const core::QV11& qv) {
    const core::ProfilCzlonu& p = typ.profil;
    const double rekord = slot(qv, p.slot_rekordu);
    const auto z_numeru = [&](core::Integer ksztalt, double numer) -> const core::TypPrzekroju* {
        if (!(numer >= 1 && numer <= 99) || numer != std::trunc(numer)) return nullptr;
        return core::rolled_type_of_record(ksztalt, static_cast<core::Integer>(numer), rekord,
                                           qv.Poczatki_rodzin, false);
    };
    const auto katownik = [&](bool rownoramienny) { return z_numeru(4, rownoramienny ? 1 : 2); };
    switch (p.lista) {
        case P::Ceowniki:
            return z_numeru(2, slot(qv, p.slot_rodziny));
        case P::Dwuteowniki:
            return z_numeru(1, slot(qv, p.slot_rodziny));
        case P::KatownikiRowne:
            return katownik(true);
        case P::KatownikiSlot2: {
            // w2k1..w2k6: the legs by the arrangement in slot 2.
            const core::TypPrzekroju* uklad = core::angle_member_of_arrangement(slot(qv, 2));
            return uklad ? katownik(uklad->profil.rownoramienne) : nullptr;
        }
        case P::KatownikiSlot3: {
            const double f = slot(qv, 3);
            return f == 1 || f == 2 ? katownik(f == 1) : nullptr;
        }
        case P::Brak:
            break;
    }
    return nullptr;
}

support::Result<std::string, BladOdtworzenia> profile_name(const core::TypPrzekroju& typ,
                                                           const core::QV11& qv,
                                                           const std::filesystem::path& program_dir) {
    const core::ProfilCzlonu& p = typ.profil;
    const core::TypPrzekroju* rodzina = member_family(typ, qv);
    if (!rodzina) {
        return refusal("Zapisany przekrój " + std::string(typ.kod) +
                       " nie wskazuje znanej rodziny profili (" +
                       plain_number(slot(qv, p.lista == P::KatownikiSlot2 ? 2 : p.slot_rodziny)) + ").");
    }
    // Named as the picker listed it, so that the main window's caption after a restart is the
    // one the picker and the acceptance gave.
    auto lista = list_with_profile(program_dir, qv.Poczatki_rodzin, *rodzina, rodzina->katalog.wybierak.lista,
                                   slot(qv, p.slot_rekordu), typ.kod);
    if (!lista) return lista.failure();
    return lista->wpisy[static_cast<std::size_t>(lista->pozycja)];
}

// ---- What the window shows ----

// The type picture (Picture2): a picture of imlWym, or the type's picture file; none for a type
// without one.
ObrazekOdtworzenia type_picture(const core::TypPrzekroju& typ) {
    ObrazekOdtworzenia o;
    if (typ.okno.obraz_wym > 0) {
        o.zrodlo = Zrodlo::imlWym;
        o.indeks = typ.okno.obraz_wym;
    } else if (typ.rysunek.ends_with(".bmp")) {
        o.zrodlo = Zrodlo::Plik;
        o.plik = std::string(typ.rysunek);
    }
    return o;
}

// A type without a type picture shows its own picture button instead, with that button's picture.
ObrazekOdtworzenia button_picture(const core::TypPrzekroju& typ) {
    ObrazekOdtworzenia o;
    if (typ.rodzaj == core::RodzajPrzekroju::ZKatownikow) {
        o.zrodlo = Zrodlo::Plik;
        o.plik = angle_member_button_picture(typ.okno.przycisk);
    } else {
        o.zrodlo = Zrodlo::imlSzare;
        o.indeks = typ.okno.przycisk + 1;
    }
    return o;
}

// The bracing frame of a multi-branch member: a member with one kind of bracing has the other
// disabled; otherwise slot 2 tells battens from lacing.
std::optional<StezeniaOdtworzone> bracing(const core::TypPrzekroju& typ, const core::QV11& qv) {
    if (typ.rodzaj != core::RodzajPrzekroju::Wielogaleziowy &&
        typ.rodzaj != core::RodzajPrzekroju::ZKatownikow)
        return std::nullopt;
    StezeniaOdtworzone s;
    if (typ.sloty.skratowanie == 0) {
        s.skratowanie_dostepne = false;
    } else if (typ.sloty.przewiazki == 0) {
        s.przewiazki_dostepne = false;
        s.przewiazki = false;
    } else {
        s.przewiazki = slot(qv, 2) == typ.sloty.przewiazki;
    }
    return s;
}

// The slot whose value ticks "Naprężenia spawalnicze" (20 or less): slot 2 of a welded section
// with the option, the welded branches' slot of a member; 0: the box stays hidden.
int welding_stress_slot(const core::TypPrzekroju& typ) {
    if (typ.rodzaj == core::RodzajPrzekroju::Spawany) return typ.sloty.napr_spawalnicze ? 2 : 0;
    return typ.sloty.galaz.slot;
}

WynikOdtworzenia rolled_plan(const core::TypPrzekroju& typ, const core::QV11& qv,
                             const std::filesystem::path& program_dir) {
    const core::ListaRodziny& l = typ.katalog.lista_odtworzenia;
    auto lista = list_with_profile(program_dir, qv.Poczatki_rodzin, typ, l, slot(qv, 4), typ.kod);
    if (!lista) return lista.failure();
    PlanOdtworzenia plan;
    plan.etykieta_rodziny = std::string(l.etykieta);
    plan.lista_profili = std::move(lista.value().wpisy);
    plan.pozycja_profilu = lista->pozycja;
    plan.szerokosc_listy_twips = l.szerokosc_twips;
    plan.zebra = typ.okno.zebra;
    if (typ.okno.pomoc_odtworzenia > 0) plan.pomoc = typ.okno.pomoc_odtworzenia;
    return plan;
}

WynikOdtworzenia dimensioned_plan(const core::TypPrzekroju& typ, const core::QV11& qv,
                                  const std::filesystem::path& program_dir, const support::Locale& locale) {
    PlanOdtworzenia plan;
    plan.obrazek_typu = type_picture(typ);
    if (plan.obrazek_typu.zrodlo == Zrodlo::Brak && typ.okno.przycisk >= 0) {
        plan.przycisk = typ.okno.przycisk;
        plan.obrazek_przycisku = button_picture(typ);
    }
    for (const core::PoleWymiaru& p : typ.pola) {
        // Single precision, as the slot is kept: a flange of 1.6 cm shows 16 mm, not the
        // 16.0000002384186 of its widening.
        const auto kept = static_cast<core::Single>(slot(qv, p.slot_przekroju));
        const core::Single v = p.w_mm ? kept : kept * 10.0f;
        const string_view podpis = p.podpis_odtworzenia.empty() ? p.podpis : p.podpis_odtworzenia;
        plan.pola.push_back({p.miejsce, std::string(podpis), number_text(v, locale)});
    }
    plan.fokus_pola = typ.okno.fokus_odtworzenia;
    if (const int s = welding_stress_slot(typ); s > 0) plan.napr_spawalnicze = slot(qv, s) <= 20;
    plan.zebra = typ.okno.zebra;
    plan.stezenia = bracing(typ, qv);
    if (typ.profil.lista != P::Brak) {
        auto nazwa = profile_name(typ, qv, program_dir);
        if (!nazwa) return nazwa.failure();
        plan.nazwa_profilu = nazwa.value();
    }
    plan.stale_rurowe = typ.okno.stale_rurowe;
    if (typ.okno.pomoc_odtworzenia > 0) plan.pomoc = typ.okno.pomoc_odtworzenia;
    return plan;
}

}  // namespace

std::string number_text(core::Single value, const support::Locale& locale) {
    // The shortest form of the Single: 0.07 cm shows 0.7 mm, not 0.7000000000000001.
    return support::format_mask(value == 0 ? 0.0f : value, "", locale);
}

std::optional<int> list_position(double rekord, int start, int ile) {
    const double x = rekord - 1 - start;
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<core::Integer>::max()) return std::nullopt;
    const int pozycja = static_cast<int>(std::nearbyint(x));  // the default rounding: halves to even
    if (pozycja < 0 || pozycja >= ile) return std::nullopt;
    return pozycja;
}

int steel_list_position(int gatunek, int ile_pozycji) {
    if (gatunek >= 0 && gatunek < ile_pozycji) return gatunek;
    return 1;
}

WynikOdtworzenia restore_plan(const core::QV11& qv, const std::filesystem::path& program_dir,
                              const support::Locale& locale) {
    const std::string& kod = qv.Typ_przekroju;
    const core::TypPrzekroju* typ = core::find_section_type(kod);
    if (!typ) return PlanOdtworzenia{};
    // Any other kind of a member (3.5) would reach the engines without its whole-number lines.
    if (!core::kind_named_by_slot(*typ, slot(qv, 1))) {
        return refusal("Zapisany przekrój (plik qvsys.we2) nie należy do typu " + kod +
                       " zapisanego w pliku qvsys.cfg (rodzaj przekroju " + plain_number(slot(qv, 1)) + ").");
    }
    // A rolled profile of another family, or a welded section of another number, would show the
    // code's list or boxes filled from another type's slots.
    if (typ->rodzaj == core::RodzajPrzekroju::Walcowany &&
        !core::rolled_slots_name_family(*typ, qv.Przekroj)) {
        return refusal("Zapisany przekrój (plik qvsys.we2) nie należy do typu " + kod +
                       " zapisanego w pliku qvsys.cfg (kształt " + plain_number(slot(qv, 2)) + ", rodzina " +
                       plain_number(slot(qv, 3)) + ").");
    }
    if (typ->rodzaj == core::RodzajPrzekroju::Spawany && slot(qv, 2) != typ->sloty.numer &&
        slot(qv, 2) != typ->sloty.numer + 20) {
        return refusal("Zapisany przekrój (plik qvsys.we2) nie należy do typu " + kod +
                       " zapisanego w pliku qvsys.cfg (numer typu " + plain_number(slot(qv, 2)) + ").");
    }
    if (typ->rodzaj == core::RodzajPrzekroju::Walcowany) return rolled_plan(*typ, qv, program_dir);
    return dimensioned_plan(*typ, qv, program_dir, locale);
}

}  // namespace section
