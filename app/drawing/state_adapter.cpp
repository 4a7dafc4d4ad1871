/*
 * Copies what a drawing reads out of the shared `QV11` state into a `DaneRysunku`, and writes the
 * drawing's result back. `drawing_input` is meant to run before a drawing and
 * `take_drawing_result` after it.
 */
#include "app/drawing/state_adapter.h"

namespace drawing {

DaneRysunku drawing_input(const core::QV11& qv, const std::filesystem::path& program_dir) {
    DaneRysunku d;
    d.Typ_przekroju = qv.Typ_przekroju;
    // Copies only as many parameters as both arrays hold; any further entries keep the values a
    // fresh `DaneRysunku` starts with.
    for (size_t k = 0; k < d.Przekroj.size() && k < qv.Przekroj.size(); ++k)
        d.Przekroj[k] = qv.Przekroj[k].value();
    d.Grupa_przekroju = qv.Grupa_przekroju;
    d.program_dir = program_dir;
    d.wymiary.Wym_h = qv.Wym_h;
    d.wymiary.Wym_b = qv.Wym_b;
    d.wymiary.Wym_tf = qv.Wym_tf;
    d.wymiary.Wym_tw = qv.Wym_tw;
    d.wymiary.Wym_r = qv.Wym_r;
    d.wymiary.Wym_r1 = qv.Wym_r1;
    d.wymiary.Wym_e = qv.Wym_e;
    d.wymiary.Zasieg_x = qv.Zasieg_x;
    d.wymiary.Zasieg_y = qv.Zasieg_y;
    return d;
}

void take_drawing_result(core::QV11& qv, const WynikRysunku& wynik) {
    qv.Wym_h = wynik.wymiary.Wym_h;
    qv.Wym_b = wynik.wymiary.Wym_b;
    qv.Wym_tf = wynik.wymiary.Wym_tf;
    qv.Wym_tw = wynik.wymiary.Wym_tw;
    qv.Wym_r = wynik.wymiary.Wym_r;
    qv.Wym_r1 = wynik.wymiary.Wym_r1;
    // The load-position and diaphragm dialogs propose from the last drawn section's extents.
    qv.Wym_e = wynik.wymiary.Wym_e;
    qv.Zasieg_x = wynik.wymiary.Zasieg_x;
    qv.Zasieg_y = wynik.wymiary.Zasieg_y;
    // Each value is written only when the section type set it, so otherwise the earlier shared
    // value stays.
    if (wynik.Tmax_przekroju) qv.Tmax_przekroju = *wynik.Tmax_przekroju;
    if (wynik.Jy_przekroju) qv.Jy_przekroju = *wynik.Jy_przekroju;
}

}  // namespace drawing
