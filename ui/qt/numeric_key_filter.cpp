/*
 * Filters key presses of numeric line edits. Navigation and editing keys pass; Enter passes only
 * when set to press the default button. Any other key passes only if it types one accepted
 * character without Ctrl or Meta. The rest is dropped after the beep callback. Each installed
 * filter is parented to its box.
 */
#include "ui/qt/numeric_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/services.h"

namespace ui {

NumericKeyFilter::NumericKeyFilter(std::function<void()> beep, QObject* parent, Enter enter)
    : QObject(parent), beep_(std::move(beep)), enter_(enter) {}

NumericKeyFilter* NumericKeyFilter::install(QLineEdit* box, std::function<void()> beep) {
    auto* filter = new NumericKeyFilter(std::move(beep), box);
    box->installEventFilter(filter);
    return filter;
}

NumericKeyFilter* NumericKeyFilter::install(QLineEdit* box, Services& services, Enter enter) {
    // The lambda keeps a reference to services, which must outlive the box.
    auto* filter = new NumericKeyFilter([&services] { services.beep(); }, box, enter);
    box->installEventFilter(filter);
    return filter;
}

// '\b' is the character a Backspace key types.
bool NumericKeyFilter::accepts(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'-' || c == U'+' || c == U'.' || c == U',' || c == U'\b';
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With Beeps, Enter goes on to the text check, where its carriage return is no
            // accepted character, so it beeps and is dropped.
            if (enter_ == Enter::PressesDefault) return false;
            break;
        default:
            break;
    }
    const QString text = key->text();
    // Keys that type nothing (Shift, F1 ...) never reached the toolkit's key-press handler.
    if (text.isEmpty()) return false;
    // A key typed with Ctrl or Meta is refused even when its text is an accepted character.
    const bool with_control = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // A text longer than one unit, such as a character outside the basic plane, is refused whole.
    if (!with_control && text.size() == 1 && accepts(text.at(0).unicode())) return false;
    // The beep callback may be empty; the key is dropped all the same.
    if (beep_) beep_();
    return true;
}

}  // namespace ui
