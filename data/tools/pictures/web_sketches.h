#pragma once
// Sketches of what loads or stiffens a web: the point force on the web over its loaded length,
// the eccentricity of the shear force of a channel, and the transverse ribs of a plate girder.
#include "data/tools/pictures/sketch.h"

namespace pictures {

// Side view of an I-beam with the point force P spread over the loaded length c_o.
void web_point_force(Sketch& s);

// A channel, its web on the left, with the shear force V_y at a positive eccentricity e from the
// back of the web and the shear centre S behind the web.
void channel_shear_eccentricity(Sketch& s);

// Side view of a plate girder with long ribs at spacing a and/or short ribs at spacing a_1.
void ribs(Sketch& s, bool long_ribs, bool short_ribs);

}  // namespace pictures
