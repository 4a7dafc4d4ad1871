#pragma once
// The plain section drawing of the section properties window and the results window: dash-dot
// axes through the middle of the picture with their letters, then the section to scale with its
// outline and scale bar, for angles also the principal axes; no dimensions and no forces.
//
// The axes are drawn in the picture's own coordinates with the width and height passed (the
// section properties window passes its box's size in twips, the results window its scale size
// in pixels); the frame then sets the user scale in mm. A drawing never throws and never stops
// its window: a missing catalogue or qvsys.par, a file too short, a record that names no row or
// a section whose extents are not positive ends the drawing where it happens, what was drawn
// stays, and the one reason comes back in the result for the caller to show. A code that has no
// drawing gets the text "Rysunku jeszcze nie ma" below the axes and no scale.
#include <string>

#include "app/drawing/drawing_input.h"
#include "ui/canvas.h"
#include "ui/services.h"

namespace drawing {

WynikRysunku Rysuj_przekroj(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane);

// The same, and a reason the drawing stopped is shown once in a message box.
WynikRysunku Rysuj_przekroj(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane, ui::Services& services,
                            const std::string& caption = ui::kDefaultCaption);

// The two principal axes of an angle through the origin, dash-dot in dark cyan, with "x'" and
// "y'"; m is the slope of the principal axes (1 for equal legs). Leaves solid, width 2, black.
void draw_angle_principal_axes(ui::Canvas& canvas, Single Zasieg_y, double m);

}  // namespace drawing
