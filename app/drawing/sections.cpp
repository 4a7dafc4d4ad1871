#include "app/drawing/sections.h"

namespace drawing {

namespace {

// A kind's own preparation turned into the common one.
template <class T>
std::optional<Wynik<Przekroj>> jako_przekroj(const std::optional<Wynik<T>>& p) {
    if (!p) return std::nullopt;
    if (!*p) return Wynik<Przekroj>(p->failure());
    return Wynik<Przekroj>(Przekroj(p->value()));
}

}  // namespace

std::optional<Wynik<Przekroj>> przygotuj_przekroj(const DaneRysunku& dane) {
    if (auto p = jako_przekroj(przygotuj_pojedynczy(dane))) return p;
    if (auto p = jako_przekroj(przygotuj_zlozony(dane))) return p;
    return jako_przekroj(przygotuj_wielogaleziowy(dane));
}

const WymiaryRysunku& wymiary(const Przekroj& przekroj) {
    return std::visit([](const auto& p) -> const WymiaryRysunku& { return p.wymiary; }, przekroj);
}

WynikRysunku wynik_z(const Przekroj& przekroj) {
    WynikRysunku w{wymiary(przekroj), std::nullopt, std::nullopt, std::nullopt};
    if (const auto* p = std::get_if<PrzekrojPojedynczy>(&przekroj)) {
        w.Tmax_przekroju = p->Tmax_przekroju;
        w.Jy_przekroju = p->Jy_przekroju;
    } else if (const auto* m = std::get_if<PrzekrojWielogaleziowy>(&przekroj)) {
        w.Tmax_przekroju = m->Tmax_przekroju;
    }
    return w;
}

void rysuj_obrys(ui::Canvas& canvas, const Przekroj& przekroj) {
    if (const auto* p = std::get_if<PrzekrojPojedynczy>(&przekroj)) rysuj_pojedynczy(canvas, *p);
    if (const auto* z = std::get_if<PrzekrojZlozony>(&przekroj)) rysuj_zlozony(canvas, *z);
    if (const auto* m = std::get_if<PrzekrojWielogaleziowy>(&przekroj)) rysuj_wielogaleziowy(canvas, *m);
}

BladRysunku blad_skali() {
    return {"Przekrój ma zerowy lub ujemny wymiar całkowity albo okno rysunku nie ma wymiarów, więc "
            "nie można ustalić skali rysunku."};
}

BladRysunku z_przyczyna(const BladRysunku& przyczyna) {
    return {"Nie można narysować przekroju. " + przyczyna.text};
}

WynikRysunku z_komunikatem(WynikRysunku wynik, ui::Services& services, const std::string& caption) {
    if (wynik.blad) services.msg_box(wynik.blad->text, ui::vbExclamation, caption);
    return wynik;
}

}  // namespace drawing
