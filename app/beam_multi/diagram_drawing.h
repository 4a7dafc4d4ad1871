#pragma once
// The result diagrams of the continuous beam drawn on a picture (twips): the design bending
// moment, the characteristic deflection line and the design shear force, each along the axis
// line of the picture moved by the computed shift. The results window and its print twin each
// draw them on their own picture with their own axis; the vertical scales are common.
#include "app/beam_multi/computation.h"
#include "ui/canvas.h"

namespace beam_multi {

// The curves' colours (palette numbers), which the printed page's legend shows too.
inline constexpr int kKolorMomentu = 5;    // design moment, magenta
inline constexpr int kKolorUgiecia = 2;    // characteristic deflection, green
inline constexpr int kKolorScinania = 12;  // design shear force, light red

// The axis line `os` of a picture as designed, before the shift [twips].
struct OsWykresu {
    double X1 = 0, X2 = 0, Y1 = 0;
};

// The results window's picture (axis at half its height) and the print twin's.
inline constexpr OsWykresu kOsBelka_wync{120, 8760, kWysokoscWykresu_twips / 2.0};
inline constexpr OsWykresu kOsBelka_ukr{360, 6120, 1440};

// Draws the three diagrams: per element 200 moment lines (plus the opening vertical and the
// closing line to the axis end), 100 deflection lines and 202 shear lines.
void rysuj_wykresy(ui::Canvas& canvas, const OsWykresu& os, const WynikiObliczen& wyniki);

// The print twin's axis, dash-dot brown, then black solid again.
void rysuj_os_wydruku(ui::Canvas& canvas, const OsWykresu& os, Integer Skala_wykresu);

}  // namespace beam_multi
