#pragma once
// The fixed background of the main window's drawing box: three axis crosses in one-pixel
// dash-dot dark cyan lines with open arrow tips and their letters, and a small red ring at each
// origin: the section's cross (x to the right, y up), the side view's (z to the left, y up) and
// the plan view's (z to the left, x down).
//
// The origins are taken from the three-view frame itself: the frame maps its span of 4 rx by
// 4 ry onto the whole drawing area, so the section origin lies a quarter of the width and of the
// height from the top-left corner, the side view's at xa across, the plan view's at xa and ya.
// The crosses therefore meet the drawing for any box size and any section. Their lengths follow
// the designed 265 x 185 pixel box, scaled with the box.
#include <QImage>

#include "ui/canvas.h"
#include "ui/qt/painter_canvas.h"

namespace drawing {

// The pixel origins of the three crosses in a drawing area of w x h pixels.
struct OsieWidokow {
    ui::Point przekroj, bok, z_gory;
};
OsieWidokow view_axes(int szerokosc_px, int wysokosc_px);

// Draws the crosses on a canvas whose drawing area is w x h pixels; leaves a user scale of
// pixels (y down) and the pen black, solid, one pixel wide.
void draw_view_axes(ui::Canvas& canvas, int szerokosc_px, int wysokosc_px);

// The background picture of the box: white, w x h pixels, with the crosses. The main window sets
// it as the box's picture at start-up, so clearing the box before each drawing brings it back.
QImage views_background(int szerokosc_px, int wysokosc_px);

// The start-up step of the main window's box: that background, at the size of the box's
// drawing area, set as the canvas's picture (drawn now and again by every clearing).
void set_views_background(ui::PainterCanvas& canvas);

}  // namespace drawing
