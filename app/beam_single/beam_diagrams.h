#pragma once
// The result diagrams of a computation, drawn on a canvas in twips: the characteristic bending
// moment (magenta, a closed outline from the axis), the design moment (light magenta), the
// characteristic deflection (green, width 2), all positive downward from the diagram axis.
// The same drawing goes into the results window's picture and into the hidden picture that
// becomes belka2.bmp, each with its own axis line.
//
// A diagram that lies on one side of the axis gets half the box's height on that side: the axis
// moves by a quarter of the height (`Skala_wykresu`, twips, positive down) away from it.
// The scales need a design moment and a deflection that are not 0 everywhere, which a completed
// computation (computation.h) guarantees.
#include "app/beam_single/beam_model.h"
#include "ui/canvas.h"

namespace beam_single {

// The curves' colours (palette numbers), which the printed page's legend shows too.
inline constexpr int kKolorMomentuK = 5;   // characteristic moment, magenta
inline constexpr int kKolorMomentuD = 13;  // design moment, light magenta
inline constexpr int kKolorUgiecia = 2;    // deflection, green

// The diagram axis line as the picture box holds it before the shift [twips].
struct OsWykresu {
    double X1 = 0;
    double X2 = 0;
    double Y1 = 0;
};

// Results window `Belka_wyn`: the box pctWyniki 8895 × 3015 twips, its axis from 120 to 8760 at
// half the box's height. Hidden window `Belka_ukr`: 6495 × 3015, axis from 360 to 6120 at 1440.
inline constexpr double kWysokoscWykresow = 3015;
inline constexpr OsWykresu kOsWynikow{120, 8760, kWysokoscWykresow / 2};
inline constexpr OsWykresu kOsUkryta{360, 6120, 1440};

// 0 when the moments lie on both sides of the axis (or nowhere); else ±round(0.25 · H), positive
// (axis down) when every moment is ≤ 0.
Integer Skala_wykresu(const BeamResults& w, double wysokosc_pola);

// Draws the three diagrams about the axis `os` moved down by `Skala_wykresu(w, wysokosc_pola)`;
// returns that shift, by which the window moves its own axis line.
Integer Rysuj_wykresy(ui::Canvas& c, const BeamResults& w, const OsWykresu& os, double wysokosc_pola);

// The hidden picture's axis, drawn before it is saved: brown, dash-dot, at the shifted height;
// the pen ends black and solid.
void Rysuj_os_wykresu(ui::Canvas& c, const OsWykresu& os, Integer skala_wykresu);

}  // namespace beam_single
