#pragma once
// The drawings over the shared state of the design application: what a drawing reads of `QV11`
// and how its result goes back (drawing dimensions, and the wall thickness or Jy that single
// section types set). The shared state keeps no overall extents and no second centroid offset,
// so those two parts of the drawing dimensions start at 0 for every drawing.
#include <filesystem>

#include "app/core/qv11_state.h"
#include "app/drawing/drawing_input.h"

namespace drawing {

DaneRysunku drawing_input(const core::QV11& qv, const std::filesystem::path& program_dir);

void take_drawing_result(core::QV11& qv, const WynikRysunku& wynik);

}  // namespace drawing
