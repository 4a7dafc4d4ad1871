#include "app/core/section_derivation.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/core/section_types.h"

namespace core {

namespace {

double slot(const QV11& qv, int i) { return qv.Przekroj[static_cast<std::size_t>(i)].value(); }

Integer to_integer(double v) {
    // The bracing values go into 16-bit fields; a value beyond them is held at the limit.
    const double lo = std::numeric_limits<Integer>::min();
    const double hi = std::numeric_limits<Integer>::max();
    return static_cast<Integer>(v < lo ? lo : (v > hi ? hi : v));
}

// The type of a kind whose slot-2 number is `numer`; `slot3` tells rolled I branches from welded
// ones where both take the arrangement.
const TypPrzekroju* type_by_number(RodzajPrzekroju rodzaj, double numer, double slot3) {
    const TypPrzekroju* wynik = nullptr;
    for (const TypPrzekroju& t : section_types()) {
        const SlotyTypu& s = t.sloty;
        bool pasuje = false;
        if (rodzaj == RodzajPrzekroju::Spawany && t.rodzaj == rodzaj) {
            pasuje = numer == s.numer + 20 || (s.n_przekazany && numer == s.numer);
        } else if (rodzaj == RodzajPrzekroju::Wielogaleziowy && t.rodzaj == rodzaj) {
            pasuje = (s.przewiazki != 0 && numer == s.przewiazki) ||
                     (s.skratowanie != 0 && numer == s.skratowanie);
        } else if (rodzaj == RodzajPrzekroju::ZKatownikow) {
            pasuje = (t.rodzaj == rodzaj && ((s.przewiazki != 0 && numer == s.przewiazki) ||
                                             (s.skratowanie != 0 && numer == s.skratowanie))) ||
                     (s.uklad_katownikow_od != 0 && numer >= s.uklad_katownikow_od &&
                      numer <= s.uklad_katownikow_do && numer == static_cast<Integer>(numer));
        }
        if (!pasuje) continue;
        if (!wynik || (s.slot3 > 0.5) == (slot3 > 0.5)) wynik = &t;
    }
    return wynik;
}

}  // namespace

WynikTypu derive_type(const QV11& qv) {
    const double kind = slot(qv, 1);
    const double second = slot(qv, 2);
    WynikTypu wynik;
    const TypPrzekroju* typ = nullptr;
    if (kind == 1) {
        // The shape's group is set as soon as the shape matches, also when no family does.
        for (const TypPrzekroju& t : section_types()) {
            if (t.rodzaj != RodzajPrzekroju::Walcowany || second != t.katalog.ksztalt) continue;
            wynik.grupa = t.grupa;
            const double family = slot(qv, 3);
            if (family >= 0 && family <= 99 && family == std::trunc(family))
                typ = rolled_type_of_record(t.katalog.ksztalt, static_cast<Integer>(family), slot(qv, 4),
                                            qv.Poczatki_rodzin, true);
            break;
        }
    } else if (kind == 2) {
        typ = type_by_number(RodzajPrzekroju::Spawany, second, 0);
    } else if (kind == 3) {
        typ = type_by_number(RodzajPrzekroju::Wielogaleziowy, second, slot(qv, 3));
    } else if (kind > 3) {
        typ = type_by_number(RodzajPrzekroju::ZKatownikow, second, 0);
    }
    if (typ) {
        wynik.kod = typ->kod;
        wynik.grupa = typ->grupa;
    }
    return wynik;
}

void rescale_dimensions(QV11& qv) {
    const TypPrzekroju* typ = find_section_type(qv.Typ_przekroju);
    if (!typ) return;
    // A type that may come as a member of angles is in mm only when it came as its own kind.
    if (typ->sloty.uklad_katownikow_od != 0 && slot(qv, 1) != kind_slot_value(typ->rodzaj)) return;
    for (int i = typ->sloty.wymiary_od; i >= 1 && i <= typ->sloty.wymiary_do; ++i) {
        // Single arithmetic, as the handed-over values are Singles.
        const float cm = static_cast<float>(slot(qv, i)) / 10.0f;
        qv.Przekroj[static_cast<std::size_t>(i)] = Slot::real(cm);
    }
}

double round_half_even(double x) {
    const double r = std::round(x);  // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return r;
}

void set_branch_bracing_defaults(QV11& qv) {
    const TypPrzekroju* typ = find_section_type(qv.Typ_przekroju);
    if (!typ) return;
    StezeniaGaleziOstatnie& m = qv.Stezenia_galezi_ost;
    auto& p = qv.Przekroj;
    // The spacings and the areas as handed over: GW0 proposes them again, and a proposal cut to
    // whole numbers would check another member than the one handed over.
    const auto spacing = [&] { m.m1 = static_cast<Single>(slot(qv, 12)); };
    const auto take_spacing_and_lower_code = [&] {
        spacing();
        p[11] = Slot::real(static_cast<float>(slot(qv, 11)) - 1.0f);
        m.m5 = to_integer(round_half_even(slot(qv, 11)));
    };
    const auto battens_from_slot13 = [&] {
        m.m2 = static_cast<Single>(slot(qv, 13));
        p[13] = Slot::integer(0);
    };
    const double arrangement = slot(qv, 2);
    const bool lacing = arrangement == 2.0 * std::floor(arrangement / 2.0);

    switch (typ->stezenia) {
        case DomyslneStezenia::Galezie:
        case DomyslneStezenia::DwaCeowniki:
            take_spacing_and_lower_code();
            if (lacing)
                m.m3 =
                    static_cast<Single>(slot(qv, typ->stezenia == DomyslneStezenia::DwaCeowniki ? 14 : 13));
            else
                battens_from_slot13();
            break;
        case DomyslneStezenia::TrzyRury:
            spacing();
            m.m3 = static_cast<Single>(slot(qv, 13));
            p[11] = Slot::real(static_cast<float>(slot(qv, 11)) - 1.0f);
            m.m5 = to_integer(round_half_even(slot(qv, 11)));
            break;
        case DomyslneStezenia::KrzyzKatownikow:
            take_spacing_and_lower_code();
            battens_from_slot13();
            break;
        case DomyslneStezenia::CzteryGalezie:
            spacing();
            m.m3 = static_cast<Single>(slot(qv, 13));
            m.m4 = static_cast<Single>(slot(qv, 14));
            break;
        case DomyslneStezenia::Brak:
            break;
    }
}

bool Ustal_typ_przekroju(QV11& qv, Context& ctx) {
    const WynikTypu wynik = derive_type(qv);
    if (wynik.grupa) qv.Grupa_przekroju = *wynik.grupa;
    if (wynik.kod.empty()) {
        // Keeping the former code would rescale and rewrite the bracing slots of a section this
        // member is not: the member is left without a section instead, and the user told.
        qv.Typ_przekroju.clear();
        ctx.services.msg_box("Przekrój elementu \"" + qv.Nazwa_elementu +
                                 "\" nie odpowiada żadnemu typowi przekroju programu.\r\n"
                                 "Wybierz przekrój elementu w oknie głównym.",
                             ui::vbExclamation, "UWAGA");
        return false;
    }
    qv.Typ_przekroju = std::string(wynik.kod);
    rescale_dimensions(qv);
    set_branch_bracing_defaults(qv);
    return true;
}

}  // namespace core
