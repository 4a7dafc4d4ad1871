#pragma once
// Schemes of compression members: the eight buckling cases, the end restraints of a frame
// member (braces at its ends, or one segment of a two-segment column), the far end of a brace
// and the two-segment column of its dialog. Each draws into a picture of its own size.
#include "data/tools/pictures/sketch.h"

namespace pictures {

// Buckling case 0 .. 7 of the buckling-length table: 0 mu 0.5, 1 mu 1 (pin-ended), 2 mu 2,
// 3 mu 1 (clamped, top held against rotation and free to sway), 4 mu 0.7, 5 member of a sway
// frame, 6 no buckling about the axis, 7 member of a non-sway frame.
void buckling_case(Sketch& s, int case_number);

// End restraint of a frame member within the standard: braces (girders) at end 1 (top) and
// end 2 (scheme 0), or at end 1 with the column pinned (1) or fixed (2) at end 2.
void frame_member_scheme(Sketch& s, int scheme);

// One segment of a two-segment column fixed at its base, the member's segment filled: the upper
// segment or the lower one; the top free or held against rotation and free to sway.
void stepped_column_segment(Sketch& s, bool member_is_upper, bool top_held);

// The two-segment column of its dialog with the letters of its boxes: lengths, second moments
// of area and axial forces of the upper (g) and lower (d) segments.
void two_segment_column(Sketch& s, bool top_held);

// The far end of a brace: pinned or fixed.
void brace_far_end(Sketch& s, bool fixed);

}  // namespace pictures
