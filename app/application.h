#pragma once
// The design application as a whole: the shared state, the services, the windows, and the start
// procedure that brings them together. main.cpp only calls `run`.
#include <string>

#include "app/core/context.h"

class QLocale;

namespace app {

// Runs the design application with the folder of its executable as the program folder; the
// process's exit code.
int run(int argc, char** argv);

// The decimal separator and the date and time separators of a Qt locale.
support::Locale locale_of(const QLocale& locale);
core::DateTimeSeparators separators_of(const QLocale& locale);

}  // namespace app
