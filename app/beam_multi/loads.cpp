/*
 * Checks load positions against the continuous beam's length and builds the messages for those off
 * it.
 */
#include "app/beam_multi/loads.h"

#include "app/beam_single/load_checks.h"

namespace beam_multi {

Komunikat komunikat_poza_belka(RodzajPolozenia rodzaj) {
    // The force text is the starting value, so RodzajPolozenia::sila needs no test of its own.
    std::string_view tekst = kSilaPozaBelka;
    if (rodzaj == RodzajPolozenia::moment) tekst = kMomentPozaBelka;
    if (rodzaj == RodzajPolozenia::poczatek_obciazenia) tekst = kPoczatekPozaBelka;
    if (rodzaj == RodzajPolozenia::koniec_obciazenia) tekst = kKoniecPozaBelka;
    return {std::string(tekst), ui::vbCritical, std::string(kTytulUwagaDwukropek)};
}

std::optional<Komunikat> check_loads_on_beam(const BelkaCiagla& belka) {
    using beam_single::PolozenieObciazenia;
    const Single L = belka.wezly.L();
    // Written as the negation of an in-range test so that a NaN position also counts as off the
    // beam; both ends, 0 and L, are on it.
    const auto poza = [L](Single x) { return !(x >= 0 && x <= L); };
    const auto komunikat = [](PolozenieObciazenia p, std::size_t i) {
        // The message's row number counts from 1, as the edit windows show rows.
        const beam_single::Message m = beam_single::row_off_beam(p, static_cast<int>(i + 1));
        return Komunikat{m.text, m.style, m.caption};
    };
    const ObciazeniaBelki& o = belka.obciazenia;
    for (std::size_t i = 0; i < o.Silac.size(); ++i)
        if (poza(o.Silac[i].a)) return komunikat(PolozenieObciazenia::sila, i);
    for (std::size_t i = 0; i < o.Momentc.size(); ++i)
        if (poza(o.Momentc[i].a)) return komunikat(PolozenieObciazenia::moment, i);
    for (std::size_t i = 0; i < o.Obcc.size(); ++i) {
        // A distributed load's start is checked before its end, so a load off the beam at both
        // ends reports its start.
        if (poza(o.Obcc[i].a)) return komunikat(PolozenieObciazenia::poczatek, i);
        if (poza(o.Obcc[i].b)) return komunikat(PolozenieObciazenia::koniec, i);
    }
    return std::nullopt;
}

std::optional<Single> polozenie_na_belce(Single mm, Single L) {
    const Single x = z_mm(mm);
    if (x < 0 || x > L) return std::nullopt;
    return x;
}

}  // namespace beam_multi
