#pragma once
// The help context a window of the section choice keeps in its "HelpContextID" property (0, none:
// the help's contents). F1 asks for it through ui::HelpKeyFilter (ui/qt/help_key_filter.h).
#include <QWidget>

namespace section {

inline int help_context(const QWidget& window) { return window.property("HelpContextID").toInt(); }

}  // namespace section
