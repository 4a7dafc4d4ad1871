/*
 * Runs a callback when a control loses focus, except when a popup took the focus or the control is
 * not visible. The filter is parented to the control and so is deleted with it.
 */
#include "ui/qt/lost_focus_filter.h"

#include <QFocusEvent>
#include <QWidget>

namespace ui {

LostFocusFilter::LostFocusFilter(QObject* parent, std::function<void()> lost)
    : QObject(parent), lost_(std::move(lost)) {}

LostFocusFilter* LostFocusFilter::install(QWidget* control, std::function<void()> lost) {
    auto* filter = new LostFocusFilter(control, std::move(lost));
    control->installEventFilter(filter);
    return filter;
}

bool LostFocusFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        static_cast<QWidget*>(watched)->isVisible())
        lost_();
    // The event always goes on to the control: the filter only watches.
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
