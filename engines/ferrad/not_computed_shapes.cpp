// Shapes whose computations are not part of this build yet. Each ends the run with a status
// saying that the section is not computed, never with made-up values. A shape's own source
// file replaces its definition here.
#include "engines/ferrad/shapes.h"

namespace engines::ferrad {

#define KASTREL_NOT_COMPUTED(shape) \
    ShapeFailure shape(EngineRun&, SectionRecord& r) { return not_computed_text(r.params); }

KASTREL_NOT_COMPUTED(welded_i_section)
KASTREL_NOT_COMPUTED(round_tube)
KASTREL_NOT_COMPUTED(cross_of_two_plates)
KASTREL_NOT_COMPUTED(rectangular_tube)
KASTREL_NOT_COMPUTED(welded_box)
KASTREL_NOT_COMPUTED(box_of_two_channels)
KASTREL_NOT_COMPUTED(cross_of_rolled_i_and_tees)
KASTREL_NOT_COMPUTED(cross_of_welded_i_and_tees)
KASTREL_NOT_COMPUTED(cross_of_two_welded_i)
KASTREL_NOT_COMPUTED(cross_of_two_plate_sizes)
KASTREL_NOT_COMPUTED(box_of_channels_and_plates)
KASTREL_NOT_COMPUTED(box_of_i_and_plates)
KASTREL_NOT_COMPUTED(welded_channel)

#undef KASTREL_NOT_COMPUTED

}  // namespace engines::ferrad
