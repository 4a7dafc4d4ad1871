#include "app/beam_multi/loads.h"

namespace beam_multi {

Komunikat komunikat_poza_belka(RodzajPolozenia rodzaj) {
    std::string_view tekst = kSilaPozaBelka;
    if (rodzaj == RodzajPolozenia::moment) tekst = kMomentPozaBelka;
    if (rodzaj == RodzajPolozenia::poczatek_obciazenia) tekst = kPoczatekPozaBelka;
    if (rodzaj == RodzajPolozenia::koniec_obciazenia) tekst = kKoniecPozaBelka;
    return {std::string(tekst), ui::vbCritical, std::string(kTytulUwagaDwukropek)};
}

std::optional<Single> polozenie_na_belce(Single mm, Single L) {
    const Single x = z_mm(mm);
    if (x < 0 || x > L) return std::nullopt;
    return x;
}

}  // namespace beam_multi
