#pragma once
// Schemes of bent members for the lateral-torsional buckling dialogs and the end-moment
// dialog: the bracing cases, the load types with their moment diagrams, the position of the
// load and of a bracing diaphragm against the neutral axis, and the moment diagrams along a
// compressed member. Moment diagrams are drawn on the tension side (positive moments below).
#include "data/tools/pictures/sketch.h"

namespace pictures {

// Bracing case of the first lateral-torsional buckling dialog, by button: 0 cantilever, 1 beam
// without lateral bracing, 2 braced by a diaphragm, 3 braced by girders at spacing l1, 4 other
// (the critical moment given).
void bracing_case(Sketch& s, int button);

// Load types of the load-type dialog.
enum class LoadType {
    end_moment,          // constant moment on a cantilever
    cantilever_uniform,  // distributed load on a cantilever
    cantilever_point,    // force at the free end of a cantilever
    linear_moment,       // end moments M1, M2 on a simple beam
    simple_uniform,      // distributed load on a simple beam
    simple_point,        // force at mid-span of a simple beam
    clamped_uniform,     // distributed load on a beam clamped at both ends
    clamped_point,       // force at mid-span of a beam clamped at both ends
};
// The load type with the governing moment M of the given sign (sagging positive): the loads act
// in the direction that gives that sign where the moment is largest; `sign` names the set of
// moments the picture stands for ("M≥0").
void load_type(Sketch& s, LoadType type, bool positive_moment, const QString& sign);

// Position of the load: a cantilever or a beam, the load downward or upward, and the section
// with the load's point at a positive distance ao from the neutral axis.
void load_position(Sketch& s, bool cantilever, bool downward);

// The section braced by a diaphragm at a positive distance yc above the neutral axis.
void diaphragm_position(Sketch& s);

// Moment diagram of the end-moment dialog: the applied moment M at the left end (drawn above the
// axis when M <= 0), and either the end moment M2 at the other end, smaller and of the same sign
// (single curvature), or the largest moment in the middle part, βM of the same sign and smaller,
// with the chain 0.4 l, 0.2 l, 0.4 l under the member.
void end_moment_diagram(Sketch& s, bool middle_moment, bool positive_moment);

}  // namespace pictures
