#pragma once
// The red symbols of the positive force directions in the main window's three-view drawing:
// the Mx arc in the side view, the N arrows in the side and plan views, the My arc in the plan
// view and the Vy and Vx arrows in the section and the views, each shown for the shape groups
// whose force input offers that force (and Vy also for two channels). The symbols depend on
// the shape group only, never on the force values.
#include "ui/canvas.h"

namespace drawing {

// Which symbols a shape group shows.
struct SymboleSil {
    bool Mx = false, N = true, My = false, Vy = false, Vx = false;
};
SymboleSil force_symbols(int Grupa_przekroju);

// Draws the symbols in the main window's frame of quarter extents rx, ry (draw width 3, light
// red, 10-point letters); returns with draw width 1 and black, the font size left at 10.
void Rys_sil(ui::Canvas& canvas, double rx, double ry, int Grupa_przekroju);

}  // namespace drawing
