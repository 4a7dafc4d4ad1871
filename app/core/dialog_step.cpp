/*
 * Shows a named dialog modal; a false answer from show_modal cancels the run.
 */
#include "app/core/dialog_step.h"

namespace core {

bool show_dialog(QV11& qv, Context& ctx, const std::string& name) {
    if (!ctx.services.show_modal(name)) qv.Anulowano = kTak;
    return qv.Anulowano != kTak;
}

}  // namespace core
