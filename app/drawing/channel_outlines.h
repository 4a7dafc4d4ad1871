#pragma once
// Outlines of one rolled channel at a given point and facing: the parallel-flange channel
// (square toes, root fillets) and the channel whose inner flange faces slope 1 in 8 (root and
// toe fillets, toe radius r / 2). The parallel outline serves crow, the sloped one every other
// channel code.
//
// The anchor (xoo, yoo) is the middle of the back of the web; the facing says where the flanges
// point: 1 up, 2 right, 3 down, 4 left; any other facing draws nothing. Dimensions come from
// Wym_h, Wym_b, Wym_tf (on sloped flanges the thickness at half the flange width), Wym_tw,
// Wym_r; Wym_r1 is not read. No pen attribute is set. Both drawings call these routines.
#include "app/drawing/drawing_input.h"
#include "ui/canvas.h"

namespace drawing {

void Rysuj_ceownik_rown(ui::Canvas& canvas, const WymiaryRysunku& w, double xoo, double yoo, int ipoloz);
void Rysuj_ceownik(ui::Canvas& canvas, const WymiaryRysunku& w, double xoo, double yoo, int ipoloz);

}  // namespace drawing
