#pragma once
// The resistance file qvsys.npr as the later engines and the report read it.
#include <optional>
#include <string>

#include "engines/common/result_file.h"
#include "engines/pirvex/resistance.h"

namespace engines::pirvex {

// What the file shows besides the resistances: the forces and the kind of section.
struct NprContext {
    Forces forces;
    bool multi_branch = false;
    bool moving_with_ribs = false;
};

// The 16 lines, and 19 with a point force on the web. A value that is infinite or undefined
// leaves `non_finite` naming it (the file is then not written).
ResultFile npr_file(const Resistances& r, const NprContext& context, std::optional<std::string>& non_finite);

}  // namespace engines::pirvex
