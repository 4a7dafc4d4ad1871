#include "app/section/help_key.h"

#include <QKeyEvent>

namespace section {

bool help_key(const QWidget& window, const QKeyEvent& event, ui::Services& services) {
    if (event.key() != Qt::Key_F1) return false;
    services.help(help_context(window));
    return true;
}

}  // namespace section
