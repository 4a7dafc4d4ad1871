#pragma once
// The shape computations of Ferrad, one function per shape, each filling the section record or
// returning the failure status text. `compute_section` (dispatch.cpp) is the one place that
// chooses them by section kind, welded code and multi-branch arrangement.
//
// Each welded, tube and built-up shape is defined in the source file of its family
// (welded_i.cpp, welded_channel.cpp, tubes.cpp, cruciform.cpp, boxes.cpp,
// boxes_with_plates.cpp; their shared tools in built_up.h).
#include <optional>
#include <string>

#include "engines/common/engine_frame.h"
#include "engines/ferrad/section_record.h"

namespace engines::ferrad {

// Nothing when the record was filled; else the status line to end the run with.
using ShapeFailure = std::optional<std::string>;

// Rolled sections from the catalogues, the rolled parts of built-up sections (run before the
// built-up shape is called) and the rolled branches are computed by the dispatch itself.

// Welded, tube and built-up shapes. Codes with and without welding stresses (n and n + 20)
// share a computation. Each sets its walls' lengths, tmax and tmin itself.
ShapeFailure welded_i_section(EngineRun& run, SectionRecord& r);            // 1, 21, 22, 26; I branches
ShapeFailure round_tube(EngineRun& run, SectionRecord& r);                  // 3, 23; round tube branches
ShapeFailure cross_of_two_plates(EngineRun& run, SectionRecord& r);         // 4, 24
ShapeFailure rectangular_tube(EngineRun& run, SectionRecord& r);            // 5, 25; rectangular branches
ShapeFailure welded_box(EngineRun& run, SectionRecord& r);                  // 7, 27
ShapeFailure box_of_two_channels(EngineRun& run, SectionRecord& r);         // 8, 28 after the channel
ShapeFailure cross_of_rolled_i_and_tees(EngineRun& run, SectionRecord& r);  // 9, 29 after the I
ShapeFailure cross_of_welded_i_and_tees(EngineRun& run, SectionRecord& r);  // 10, 30 after the I
ShapeFailure cross_of_two_welded_i(EngineRun& run, SectionRecord& r);       // 11, 31
ShapeFailure cross_of_two_plate_sizes(EngineRun& run, SectionRecord& r);    // 12, 32
ShapeFailure box_of_channels_and_plates(EngineRun& run, SectionRecord& r);  // 13, 33, 14, 34
ShapeFailure box_of_i_and_plates(EngineRun& run, SectionRecord& r);         // 15, 35 after the I
ShapeFailure welded_channel(EngineRun& run, SectionRecord& r);              // 16, 36

// Chooses and runs the computations of the record's section; false with the run's status set
// when one failed or the section is of no known kind.
bool compute_section(EngineRun& run, SectionRecord& r);

}  // namespace engines::ferrad
