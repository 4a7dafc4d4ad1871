#pragma once
// Outlines of one I-section (rolled with root fillets and, for the normal and thin I families,
// flanges sloping 14 %; or welded of three plates) and of tubes with rounded corners, at a
// given point of a drawing whose frame (frames.h) is already set.
//
// One routine per outline serves both drawings: the plain drawing passes its own placement,
// the main window's three-view drawing its own and adds the I's plan view. The routines read
// the profile from the drawing dimensions, set no pen attribute (they draw with the pen and the
// transparent fill the caller left) and change nothing else.
#include "app/drawing/drawing_input.h"
#include "ui/canvas.h"

namespace drawing {

// Rolled I centred at (X, Y) from Wym_h, Wym_b, Wym_tf, Wym_tw, Wym_r. Flange form 1 and 2
// (normal and thin I): sloped flanges with toe radius 0.59 r; every other code: parallel flanges.
void Rysuj_dwuteownik(ui::Canvas& canvas, const WymiaryRysunku& w, double X, double Y, int forma);

// Welded I centred at (X, Y): three plate outlines, the web 1 mm clear of each flange.
void Rysuj_dwuteownik_spawany(ui::Canvas& canvas, const WymiaryRysunku& w, double X, double Y);

// Plan view of an I in the main window: the flange as a view strip at (xrg, yrg), the web as
// the hidden pair under it.
void draw_i_section_plan(ui::Canvas& canvas, const WymiaryRysunku& w, double xrg, double yrg);

// Whether the main window's rolled I draws its own plan view: not for the box of two rolled I
// sections (Przekroj slot 2 = 15 or 35), whose plan view its own branch draws.
bool i_section_plan_shown(double przekroj_2);

// The main window's rolled I: the outline, then its plan view where i_section_plan_shown.
void DwuteowniM(ui::Canvas& canvas, const WymiaryRysunku& w, int ityp, double xoo, double yoo, double xrg,
                double yrg, double przekroj_2);

// The main window's welded I: the outline, then always its plan view.
void Dwuteo_spaM(ui::Canvas& canvas, const WymiaryRysunku& w, double xoo, double yoo, double xrg, double yrg);

// Square tube centred at (X, Y): per corner the arc and side of radius ra, then of radius rb;
// S is the straight length of each side, the corner centres lie at (X ± S/2, Y ± S/2).
void Rysuj_rure_kwadratowa(ui::Canvas& canvas, double X, double Y, double ra, double rb, double S);

// Rectangular tube b wide and h high centred at (X, Y), wall t, inner corner radius r: per
// corner both arcs (r, then t + r), then both sides.
void draw_rectangular_tube(ui::Canvas& canvas, double X, double Y, double b, double h, double t, double r);

}  // namespace drawing
