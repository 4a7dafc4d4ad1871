#pragma once
// Outline of one rolled angle, equal or unequal, with its root fillet and two toe fillets
// (toe radius r / 2), at a given heel and in one of four mirror positions. Both drawings call it.
//
// The heel (xoo, yoo) is the outer corner of the two legs. The leg Wym_b always lies along x
// and the leg Wym_h along y; the position says where they point: 1 right and up, 2 left and up,
// 3 left and down, 4 right and down; any other position draws nothing. Thickness Wym_tw, root
// radius Wym_r; Wym_tf and Wym_r1 are not read. No pen attribute is set.
#include "app/drawing/drawing_input.h"
#include "ui/canvas.h"

namespace drawing {

void Rysuj_katownik(ui::Canvas& canvas, const WymiaryRysunku& w, double xoo, double yoo, int ipoloz);

}  // namespace drawing
