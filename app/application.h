#pragma once
// The design application as a whole: the shared state, the services, the windows, and the start
// procedure that brings them together. main.cpp only calls `run`.
#include <functional>
#include <string>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/program_windows.h"

class QLocale;
class QWidget;

namespace app {

// Runs the design application with the folder of its executable as the program folder; the
// process's exit code.
int run(int argc, char** argv);

// The start procedure, in order: the values the program begins with, the run mode (Kastrel.MS0),
// the catalogue index, the configuration with the kept section and the handed-over member, the
// main window (its load restores the section), the forces and check kind in it, the restore's
// warning once the form is complete, the hand-over file of run mode 1 (Kastrel.MS3), the report
// texts, and the first window. False when start-up failed: the user has been shown why and the
// program ends without writing any file. The windows opened by name are registered first
// (register_windows).
bool start(core::QV11& qv, core::Context& ctx, OknaProgramu& okna,
           const std::function<void(QWidget*)>& na_oknie_glownym = {});

// The decimal separator and the date and time separators of a Qt locale.
support::Locale locale_of(const QLocale& locale);
core::DateTimeSeparators separators_of(const QLocale& locale);

}  // namespace app
