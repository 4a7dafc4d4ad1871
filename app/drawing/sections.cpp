/*
 * Routes a drawing's input to the first of the three section kinds that knows its code, and wraps
 * that kind's result in the common variant. `prepare_section` comes first; `dimensions_of`,
 * `result_of` and `draw_outline` then work on the section it returns, whatever its kind. The
 * remaining helpers build the texts a drawing shows when it stops, and `with_message` puts such a
 * text in a message box.
 */
#include "app/drawing/sections.h"

namespace drawing {

namespace {

// A kind's own preparation turned into the common one.
template <class T>
std::optional<Wynik<Przekroj>> as_section(const std::optional<Wynik<T>>& p) {
    // An empty preparation means this kind does not know the code, so the caller goes on to the
    // next kind.
    if (!p) return std::nullopt;
    // A failed read keeps its reason and is retyped for the common variant.
    if (!*p) return Wynik<Przekroj>(p->failure());
    return Wynik<Przekroj>(Przekroj(p->value()));
}

}  // namespace

std::optional<Wynik<Przekroj>> prepare_section(const DaneRysunku& dane) {
    // The order matters: the first kind that returns anything wins, and that includes a failure,
    // so a code claimed by the single sections never reaches the later kinds.
    if (auto p = as_section(prepare_single(dane))) return p;
    if (auto p = as_section(prepare_built_up(dane))) return p;
    return as_section(prepare_multi_branch(dane));
}

const WymiaryRysunku& dimensions_of(const Przekroj& przekroj) {
    return std::visit([](const auto& p) -> const WymiaryRysunku& { return p.wymiary; }, przekroj);
}

WynikRysunku result_of(const Przekroj& przekroj) {
    // Both optional values start empty; built-up sections leave them so, and `take_drawing_result`
    // then keeps the shared values it already had.
    WynikRysunku w{dimensions_of(przekroj), std::nullopt, std::nullopt, std::nullopt};
    // Single sections can set both values, while multi-branch members set only the wall thickness.
    if (const auto* p = std::get_if<PrzekrojPojedynczy>(&przekroj)) {
        w.Tmax_przekroju = p->Tmax_przekroju;
        w.Jy_przekroju = p->Jy_przekroju;
    } else if (const auto* m = std::get_if<PrzekrojWielogaleziowy>(&przekroj)) {
        w.Tmax_przekroju = m->Tmax_przekroju;
    }
    return w;
}

void draw_outline(ui::Canvas& canvas, const Przekroj& przekroj) {
    if (const auto* p = std::get_if<PrzekrojPojedynczy>(&przekroj)) draw_single(canvas, *p);
    if (const auto* z = std::get_if<PrzekrojZlozony>(&przekroj)) draw_built_up(canvas, *z);
    if (const auto* m = std::get_if<PrzekrojWielogaleziowy>(&przekroj)) draw_multi_branch(canvas, *m);
}

BladRysunku scale_error() {
    return {
        "Przekrój ma zerowy lub ujemny wymiar całkowity albo okno rysunku nie ma wymiarów, więc "
        "nie można ustalić skali rysunku."};
}

BladRysunku with_reason(const BladRysunku& przyczyna) {
    return {"Nie można narysować przekroju. " + przyczyna.text};
}

WynikRysunku with_message(WynikRysunku wynik, ui::Services& services, const std::string& caption) {
    // Nothing is shown when the result carries no error.
    if (wynik.blad) services.msg_box(wynik.blad->text, ui::vbExclamation, caption);
    return wynik;
}

}  // namespace drawing
