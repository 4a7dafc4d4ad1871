#pragma once
// F1 in a window of the section choice: the help page of the window's help context, which the
// window keeps in its "HelpContextID" property (0, none: the help's contents).
#include <QWidget>

#include "ui/services.h"

class QKeyEvent;

namespace section {

inline int help_context(const QWidget& window) { return window.property("HelpContextID").toInt(); }

// True when the key was F1 and the help was asked for; the window passes other keys on.
bool help_key(const QWidget& window, const QKeyEvent& event, ui::Services& services);

}  // namespace section
