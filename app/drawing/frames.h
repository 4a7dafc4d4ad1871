#pragma once
// The two drawing frames: the user scale of a picture in millimetres of the section (x to the
// right, y up, origin where the section's reference point goes), the scale bar, and for the
// main window's three-view drawing the force symbols; plus the two strips of which the member's
// side and plan views are built.
//
// A frame is only set for a picture and extents that are all positive: anything else would
// divide by zero, so the frame then sets nothing, draws nothing and answers nullopt, and the
// caller shows the "no drawing yet" text.
#include <optional>

#include "app/core/basic_types.h"
#include "ui/canvas.h"

namespace drawing {

// The plain frame: scale factor k (picture units per mm) and the half extents l and o [mm].
struct RamkaZwykla {
    double k = 0, l = 0, o = 0;
};

// The main window's frame: quarter extents rx and ry [mm], the x at which both member views
// begin (xa) and the height of the plan view's centre line (ya).
struct RamkaGlowna {
    double k = 0, rx = 0, ry = 0, xa = 0, ya = 0;
};

// The main window's frame spans x from -rx to 3 rx and y from ry down to -3 ry; the member views
// begin at xa = 1.6 rx and the plan view's centre line lies at ya = -2.02 ry.
inline constexpr double kPoczatekWidokow = 1.6;     // xa / rx
inline constexpr double kLiniaWidokuZGory = -2.02;  // ya / ry

// Plain frame of the section properties and results windows: 1.3 times the limiting extent,
// the origin in the middle, the scale bar near the bottom-left corner; leaves draw width 2 and
// fill style transparent. W and H: the size of the picture in any one unit.
std::optional<RamkaZwykla> Skala_rysunku(ui::Canvas& canvas, int W, int H, core::Single Zasieg_x,
                                         core::Single Zasieg_y);

// Main window frame: the section in the top-left quarter, the views to its right and below, the
// scale bar in the bottom-left quarter, then the force symbols of the shape group (Rys_sil).
std::optional<RamkaGlowna> Skala_rysunku_z_silami(ui::Canvas& canvas, int W, int H, core::Single Zasieg_x,
                                                  core::Single Zasieg_y, int Grupa_przekroju);

// View strip: a band r wide centred on the height q from x = p to x = 1.8 p; long edges and the
// near end solid, the broken-off far end dashed. Leaves the draw style solid.
void Pas_widoku(ui::Canvas& canvas, double p, double q, double r);

// The two long edges of such a band, dashed (edges hidden behind a wall). Leaves solid.
void Linie_pomocnicze(ui::Canvas& canvas, double p, double q, double r);

}  // namespace drawing
