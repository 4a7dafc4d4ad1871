#pragma once
// Side views of the branches of a multi-branch member tied by lacing bars (patterns N, W and X,
// the node spacing l_1) or by battens (the axial spacing l_1' and the clear spacing l_1''),
// and the battens of two angles set crosswise.
#include "data/tools/pictures/sketch.h"

namespace pictures {

enum class Lacing { N, W, X };

void lacing(Sketch& s, Lacing pattern);
void battens(Sketch& s);
void crossed_angle_battens(Sketch& s);

}  // namespace pictures
