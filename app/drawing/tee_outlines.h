#pragma once
// Outlines of one rolled tee, flange on top: parallel flanges (IPE and HEB tees), flanges
// sloping 14 % (normal and thin I tees, toe radius 0.59 r) and the wide-flange tee whose flange
// faces and stem slope 2 % (toe radius r / 2, stem corners r / 4). Both drawings call them.
//
// The anchor (X, Y) is the middle of the flange's outer face; the stem's end lies at Y - h.
// Dimensions come from Wym_h, Wym_b, Wym_tf, Wym_tw, Wym_r. No pen attribute is set.
#include "app/drawing/drawing_input.h"
#include "ui/canvas.h"

namespace drawing {

enum class FormaTeownika { rownolegle, pochyle14, pochyle2 };

void Rysuj_teownik(ui::Canvas& canvas, const WymiaryRysunku& w, double X, double Y, FormaTeownika forma);

}  // namespace drawing
