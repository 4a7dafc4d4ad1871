#pragma once
// The error trap of the main window's handlers: whatever escapes a handler ends that handler
// with the message "Inny błąd", and the window stays usable.
#include <functional>

#include "ui/services.h"

namespace section {

void run_guarded(ui::Services& services, const std::function<void()>& handler);

}  // namespace section
