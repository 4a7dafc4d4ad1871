#pragma once
// Outlines of one rolled tee, flange on top: parallel flanges (IPE and HEB tees), flanges
// sloping 14 % (normal and thin I tees, toe radius 0.59 r) and the wide-flange tee whose flange
// faces and stem slope 2 % (toe radius r / 2, stem corners r / 4). Both drawings call them.
//
// The anchor (X, Y) is the middle of the flange's outer face; the stem's end lies at Y - h.
// Dimensions come from Wym_h, Wym_b, Wym_tf, Wym_tw, Wym_r. No pen attribute is set.
// The same outline also lies on its side, turned a quarter about the anchor (the two halves of
// an I welded to the web of an upright I): the flange's outer face then looks right or left and
// the stem points towards -x or +x.
#include "app/drawing/drawing_input.h"
#include "ui/canvas.h"

namespace drawing {

enum class FormaTeownika { rownolegle, pochyle14, pochyle2 };

// Where the flange's outer face looks.
enum class ObrotTeownika { w_gore, w_prawo, w_lewo };

void draw_tee(ui::Canvas& canvas, const WymiaryRysunku& w, double X, double Y, FormaTeownika forma,
              ObrotTeownika obrot = ObrotTeownika::w_gore);

}  // namespace drawing
