#pragma once
// Centring a window on the screen, as nearly every window does when it loads.
#include <QPoint>
#include <QSize>

class QWidget;

namespace ui {

// The top-left corner that centres a window of `window` size on a screen of `screen` size:
// (screen - window) / 2 in each direction, not clamped and not limited to the working area, so a
// window larger than the screen gets a negative left or top edge.
QPoint centred_position(QSize window, QSize screen);

// Moves the window (its frame, where it has one) to the centre of the whole screen it is on.
void Centruj_forme(QWidget& window);

}  // namespace ui
