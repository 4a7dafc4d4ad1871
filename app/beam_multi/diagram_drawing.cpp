/*
 * Draws the design moment, characteristic deflection and design shear as polylines on a canvas.
 * The origin is the rounded axis start at the axis height moved by the computed shift. Each
 * element's width is its node span times the axis length over the beam length, and each next
 * element starts at that sum rounded to a whole twip. The moment is one continuous line closed to
 * the axis end, the deflection restarts with a move at each element, and each element's shear
 * returns to the axis.
 */
#include "app/beam_multi/diagram_drawing.h"

#include <cmath>

namespace beam_multi {

namespace {

// The default rounding mode sends a half to the even neighbour, e.g. 2.5 to 2.
double zaokraglij(double v) { return std::nearbyint(v); }

}  // namespace

void rysuj_wykresy(ui::Canvas& canvas, const OsWykresu& os, const WynikiObliczen& w) {
    const SkaleWykresow& s = w.skale;
    const auto& x = w.wezly.Wspolrzedna_wezla;
    const int n_e = w.wezly.liczba_elementow();
    const double X0 = zaokraglij(os.X1), Y0 = zaokraglij(os.Y1 + s.Skala_wykresu);
    // Twips per metre of beam: an axis from 120 to 8760 over a 6 m beam gives 1440.
    const double sx = (os.X2 - os.X1) / x.back();
    const auto szerokosc = [&](int e) { return (double(x[e + 1]) - x[e]) * sx; };
    const WynikiBelkaSt& d = w.obliczeniowe;
    const int n = d.odcinki;

    // Design bending moment.
    const ui::Color kolor_M = ui::qb_color(kKolorMomentu);
    canvas.set_draw_width(1);
    canvas.line(X0, Y0, X0, Y0 + std::floor(s.kM * d.Momenty_wezlow[0]), ui::LineShape::line, kolor_M);
    double Xs = X0;
    for (int e = 0; e < n_e; ++e) {
        const double dx = szerokosc(e) / n;
        for (int k = 0; k < n; ++k)
            canvas.line_to(Xs + k * dx, Y0 + s.kM * d.M(e, k), ui::LineShape::line, kolor_M);
        Xs = zaokraglij(Xs + szerokosc(e));
    }
    canvas.line_to(os.X2, Y0, ui::LineShape::line, kolor_M);

    // Characteristic deflection.
    const ui::Color kolor_w = ui::qb_color(kKolorUgiecia);
    const UgieciaBelki& u = w.ugiecia();
    canvas.set_draw_width(2);
    Xs = X0;
    for (int e = 0; e < n_e; ++e) {
        // Deflection points stand twice as far apart as the element's n moment points.
        const double dx2 = 2 * szerokosc(e) / n;
        canvas.move_to(Xs, Y0 + s.kW * u.w(e, 0));
        for (int j = 1; j < u.punkty; ++j)
            canvas.line_to(Xs + j * dx2, Y0 + s.kW * u.w(e, j), ui::LineShape::line, kolor_w);
        Xs = zaokraglij(Xs + szerokosc(e));
    }

    // Design shear force.
    const ui::Color kolor_V = ui::qb_color(kKolorScinania);
    canvas.set_draw_width(1);
    Xs = X0;
    for (int e = 0; e < n_e; ++e) {
        const double dx = szerokosc(e) / n;
        canvas.line(Xs, Y0, Xs, Y0 + s.kV * d.V(e, 0), ui::LineShape::line, kolor_V);
        for (int k = 0; k < n; ++k)
            canvas.line(Xs + k * dx, Y0 + s.kV * d.V(e, k), Xs + (k + 1) * dx, Y0 + s.kV * d.V(e, k + 1),
                        ui::LineShape::line, kolor_V);
        // From the pen's point at the last shear value, drops by that value back to the axis line.
        canvas.line_to(canvas.current_x(), canvas.current_y() - s.kV * d.V(e, n), ui::LineShape::line,
                       kolor_V);
        Xs = zaokraglij(Xs + szerokosc(e));
    }
}

void rysuj_os_wydruku(ui::Canvas& canvas, const OsWykresu& os, Integer Skala_wykresu) {
    canvas.set_draw_style(ui::DrawStyle::dash_dot);
    canvas.line(os.X1, os.Y1 + Skala_wykresu, os.X2, os.Y1 + Skala_wykresu, ui::LineShape::line,
                ui::qb_color(6));
    canvas.set_fore_color(ui::kBlack);
    canvas.set_draw_style(ui::DrawStyle::solid);
}

}  // namespace beam_multi
