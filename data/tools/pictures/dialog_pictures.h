#pragma once
// The pictures of the stability and net-section dialogs: buckling cases, brace ends, the
// two-segment column, the point force on a web, the channel's shear eccentricity, ribs,
// lateral-torsional buckling bracing cases, load types, load positions and the diaphragm, the
// end-moment diagrams, hole layouts and eccentric connections. Pictures the results report
// shows as well are listed here under both names.
#include <vector>

#include "data/tools/pictures/picture_set.h"

namespace pictures {

std::vector<PictureRecipe> dialog_pictures();

}  // namespace pictures
