/*
 * Answers F1 pressed without Shift, Ctrl or Alt anywhere in the program by opening help for a
 * context found by walking from the receiving widget up to its window. The filter sits on the
 * application object once install is called and takes itself off in its destructor. A key it
 * answers returns true and so stops there: the control gets no F1.
 */
#include "ui/qt/help_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "ui/services.h"

namespace ui {

int help_context_of(const QWidget& control) {
    // The walk stops at the first window, so a dialog's controls never take the context of the
    // window that owns the dialog.
    for (const QWidget* w = &control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant kontekst = w->property("HelpContextID");
        if (kontekst.isValid()) return kontekst.toInt();
    }
    return 0;
}

HelpKeyFilter::HelpKeyFilter(Services& services) : services_(services) {}

HelpKeyFilter::~HelpKeyFilter() {
    // The instance check matters when the filter is destroyed after the application object is
    // already gone.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void HelpKeyFilter::install() { QCoreApplication::instance()->installEventFilter(this); }

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 ||
        (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // The key reaches the window's object first and then the control with the focus; a control
    // answers it.
    const auto* control = qobject_cast<const QWidget*>(watched);
    // A receiver that is no widget, such as the window object the key reaches first, is let
    // through so the key goes on to the focused control.
    if (!control) return false;
    services_.help(help_context_of(*control));
    return true;
}

}  // namespace ui
