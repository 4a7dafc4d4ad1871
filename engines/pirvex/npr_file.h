#pragma once
// The resistance file qvsys.npr (exchange/resistance_file.h) as Pirvex fills it: which lines
// carry values follows from the forces and the kind of section.
#include "engines/pirvex/resistance.h"
#include "exchange/resistance_file.h"

namespace engines::pirvex {

// What the file shows besides the resistances: the forces and the kind of section.
struct NprContext {
    Forces forces;
    bool multi_branch = false;
    bool moving_with_ribs = false;
};

// The 16 lines, and 19 with a point force on the web.
exchange::ResistanceFile npr_record(const Resistances& r, const NprContext& context);

}  // namespace engines::pirvex
