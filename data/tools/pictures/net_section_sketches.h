#pragma once
// Sketches of the net-section dialogs: the hole layouts of a wall (rectangular, with the
// section 1-1; staggered, with the sections 1-1 and 2-2 and the length L_2 of the zig-zag line),
// for several bolts and for one bolt, and the sections attached at their end by an eccentric
// connection, the connected part marked and the gusset plate against it.
#include "data/tools/pictures/sketch.h"

namespace pictures {

void hole_layout(Sketch& s, bool staggered, bool one_bolt);

enum class Connected {
    channel_flange,
    channel_web,
    i_flange,
    tee_flange,
    angle_longer_leg,  // also an equal angle's leg
    angle_shorter_leg,
};
void eccentric_connection(Sketch& s, Connected part);

}  // namespace pictures
