#pragma once
// The windows the start procedure opens and the hooks through which the core procedures reach
// them: the catalogue index and the configuration readers, the main window's load (its load
// handler restores the last section), the configuration window at start, and the main window's
// parts the core procedures write (Label4, the restored forces, the unlocking after a failed
// engine). The main window's "Konie&c" ends the event loop.
#include <functional>
#include <memory>

#include <QPointer>

#include "app/core/context.h"
#include "app/section/gz3.h"
#include "app/section/qv1.h"

class QWidget;

namespace app {

struct OknaProgramu {
    std::unique_ptr<section::QV1> QV1;
    QPointer<section::GZ3> GZ3;  // owned by the main window; null once its OK has unloaded it
};

// Fills the hooks of `ctx` over `okna`. `na_oknie_glownym` runs once the main window exists
// (the program makes it the parent of its dialogs).
void podlacz_okna(core::Context& ctx, OknaProgramu& okna, std::function<void(QWidget*)> na_oknie_glownym = {});

}  // namespace app
