#pragma once
// The main window's three-view drawing: the cross-section to scale in the top-left quarter of
// the picture, a side view of a length of the member to its right and a plan view below that,
// the scale bar and the red symbols of the positive force directions; no dimension values.
//
// Every drawing starts from a black, solid, one-pixel pen and a transparent fill, whatever the
// previous drawing left, and ends with the pen solid. The picture is not cleared here (the
// caller clears it before a new section is drawn). A code no drawing knows draws nothing and
// reports nothing. A drawing never throws: a missing catalogue or qvsys.par, a record below 1 or
// past the end of its catalogue, a family number outside its list, an angle kind of two angles
// in a cross other than 1 or 2, or extents that are not positive stop the drawing before
// anything is drawn, and the one reason comes back in the result for the caller to show (or
// not: the main window still opens when the drawing at start-up fails).
//
// W and H are the picture's size in any one unit (the main window passes its box's twips); only
// their ratio sets the frame, which always spans the whole drawing area of the canvas.
#include <string>

#include "app/drawing/drawing_input.h"
#include "ui/canvas.h"
#include "ui/services.h"

namespace drawing {

WynikRysunku Rysuj_przekroj_z_widokami(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane);

// The same, and a reason the drawing stopped is shown once in a message box.
WynikRysunku Rysuj_przekroj_z_widokami(ui::Canvas& canvas, int W, int H, const DaneRysunku& dane,
                                       ui::Services& services,
                                       const std::string& caption = ui::kDefaultCaption);

}  // namespace drawing
