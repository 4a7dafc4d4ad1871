#pragma once
// Window geometry given in twips (1/1440 inch) in pixels of a 96-dpi screen: 15 twips a pixel.
#include <QRect>
#include <QSize>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel, halves away from zero.
constexpr int twips_to_pixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr double twips_to_pixels(double twips) { return twips / kTwipsPerPixel; }
constexpr int pixels_to_twips(int pixels) { return pixels * kTwipsPerPixel; }

// A control's place as the toolkit gives it (left, top, width, height in twips).
inline QRect twips_rect(int left, int top, int width, int height) {
    return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height)};
}
inline QSize twips_size(int width, int height) { return {twips_to_pixels(width), twips_to_pixels(height)}; }

// Lays a control out where the form gives it (left, top, width, height in twips); the one
// placement helper of every window. Returns the control for chained set-up.
template <class Widget>
Widget* place(Widget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twips_rect(left, top, width, height));
    return widget;
}
// The same with the place as a twips rectangle.
template <class Widget>
Widget* place(Widget* widget, const QRect& twips) {
    return place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace ui
