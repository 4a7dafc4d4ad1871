/*
 * Draws a beam's moment and deflection diagrams on a canvas. Skala_wykresu offsets the zero line
 * by the moments' sign, Rysuj_wykresy draws shifted by that offset and returns it, and
 * Rysuj_os_wykresu takes it back to draw the matching dash-dot axis.
 */
#include "app/beam_single/beam_diagrams.h"

#include <algorithm>
#include <cmath>

namespace beam_single {

namespace {

// The nearest integer, a half going to the even neighbour.
double zaokraglij(double v) { return std::nearbyint(v); }

}  // namespace

// With a box 200 high, only negative moments give +50, only positive give −50, and mixed or none
// give 0.
Integer Skala_wykresu(const BeamResults& w, double wysokosc_pola) {
    int strona = 0;
    if (w.moment_ujemny && !w.moment_dodatni) strona = 1;
    if (!w.moment_ujemny && w.moment_dodatni) strona = -1;
    const double skala = zaokraglij(strona * 0.25 * wysokosc_pola);
    return static_cast<Integer>(std::clamp(skala, -32767.0, 32767.0));
}

Integer Rysuj_wykresy(ui::Canvas& c, const BeamResults& w, const OsWykresu& os, double wysokosc_pola) {
    const Integer skala = Skala_wykresu(w, wysokosc_pola);
    // The height a moment of the largest magnitude takes: a quarter of the box, or half of it for
    // a one-sided diagram.
    const double h = std::floor(0.25 * wysokosc_pola) + std::abs(skala);
    const double m = std::max(std::fabs(w.Ekstrema_d[0]), std::fabs(w.Ekstrema_d[1]));
    // Results the computation refused have no scale: nothing to draw.
    if (!(m > 0) || !(w.Ugiecie_ekstr > 0)) return skala;
    // With h 100 and a largest moment of 25, one unit of moment takes 4 units of height.
    const double s = h / m;
    const double X0 = zaokraglij(os.X1), Y0 = zaokraglij(os.Y1 + skala);
    const double dxw = (os.X2 - os.X1) / kPaski;
    const auto x = [&](int i) { return X0 + (i - 1) * dxw; };
    const auto at = [](const Probki& p, int i) {
        return static_cast<double>(p[static_cast<std::size_t>(i)]);
    };

    c.set_fore_color(ui::qb_color(kKolorMomentuK));
    // The Momenty_k curve starts on the axis at X0, runs through samples 1 to kProbki and closes
    // back on the axis at X2.
    c.line(X0, Y0, X0, Y0 + std::floor(s * at(w.Momenty_k, 1)));
    for (int i = 2; i <= kProbki; ++i) c.line_to(x(i), Y0 + s * at(w.Momenty_k, i));
    c.line_to(os.X2, Y0);

    c.set_fore_color(ui::qb_color(kKolorMomentuD));
    // Each strip joins samples i and i+1, so Momenty_d is read up to index kPaski+1.
    for (int i = 1; i <= kPaski; ++i)
        c.line(x(i), Y0 + s * at(w.Momenty_d, i), x(i + 1), Y0 + s * at(w.Momenty_d, i + 1));

    // The extreme deflection spans 0.22 of the box.
    const double sw = 0.22 * wysokosc_pola / w.Ugiecie_ekstr;
    c.set_fore_color(ui::qb_color(kKolorUgiecia));
    c.set_draw_width(2);
    for (int i = 1; i <= kPaski; ++i)
        c.line(x(i), Y0 + sw * at(w.Ugiecia_EJ, i), x(i + 1), Y0 + sw * at(w.Ugiecia_EJ, i + 1));
    c.set_draw_width(1);
    return skala;
}

void Rysuj_os_wykresu(ui::Canvas& c, const OsWykresu& os, Integer skala_wykresu) {
    c.set_fore_color(ui::qb_color(6));
    c.set_draw_style(ui::DrawStyle::dash_dot);
    c.line(os.X1, os.Y1 + skala_wykresu, os.X2, os.Y1 + skala_wykresu);
    // Restores black and solid lines for later drawing.
    c.set_fore_color(ui::qb_color(0));
    c.set_draw_style(ui::DrawStyle::solid);
}

}  // namespace beam_single
