#pragma once
// `QV1.Pytaj_o_zwichrzenie`, the lateral-torsional buckling wizard of the check run: QV9, the
// short-member shortcut, the detail dialogs, then qvsys.bel. The check run opens it by the name
// kWizardName (registered in app::register_windows) and stops when it leaves Anulowano -1.
#include <string_view>

#include "app/core/check_run.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace dialogs {

// The one name the check run and the registration share.
inline constexpr std::string_view kWizardName = core::kKreatorZwichrzenia;

// The wizard: nullopt when it ended (Cancel in QV9 included, with Anulowano -1 and qvsys.bel as it
// was); a qvsys.par that does not give the slenderness of a closed section, or a qvsys.bel that
// cannot be written, is the failure.
core::StepResult Pytaj_o_zwichrzenie(core::QV11& qv, core::Context& ctx);

// What the program registers under kWizardName: a failure is shown and stops the run
// (Anulowano -1), since the engine would otherwise read no qvsys.bel or an old one.
void open_wizard(core::QV11& qv, core::Context& ctx);

}  // namespace dialogs
