#pragma once
// A dialog of the check run opened by name: it leaves its answers in the shared state, and its
// Cancel leaves Anulowano at -1.
#include <string>

#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace core {

// Shows the dialog modal and tells whether the run may go on (Anulowano is not -1). A dialog the
// program does not have yet (its stand-in message shown) counts as cancelled: nothing it would
// have set is there, so no engine may run on what the shared state happens to hold.
bool show_dialog(QV11& qv, Context& ctx, const std::string& name);

}  // namespace core
