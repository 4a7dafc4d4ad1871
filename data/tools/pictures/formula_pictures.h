#pragma once
// The formula pictures of the configuration window's frame on the torsional stiffness of
// thin-walled round tubes: the torsion constant of a tube in general and by the thin-wall formula.
#include <vector>

#include "data/tools/pictures/picture_set.h"

namespace pictures {

std::vector<PictureRecipe> formula_pictures();

}  // namespace pictures
