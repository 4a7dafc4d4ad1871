#pragma once
// The pictures of the results report: the frame-member schemes, the two-segment column
// images, the multi-branch bracing sketches, the wall numberings of the holes check (shown by
// the holes dialogs too) and the placeholder of the word-processor export.
#include <vector>

#include "data/tools/pictures/picture_set.h"

namespace pictures {

std::vector<PictureRecipe> report_pictures();

}  // namespace pictures
