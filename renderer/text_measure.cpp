/*
 * Computes the on-page box a line of text covers and grows a page's bounding rectangle from boxes
 * and pen-stroked points. text_box works in text-local coordinates: it aligns the four corners of
 * a box against the anchor, turns them by the escapement, and rounds the result outward. Bounds
 * starts empty and takes its first rectangle as it is; after that it only widens.
 */
#include "renderer/text_measure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace renderer {

Rect text_box(Point at, Align align, int width, int ascent, int descent, int escapement) {
    // The offset of the box's left edge from the anchor. Dividing by 2.0 keeps half a unit for an
    // odd width, and the outward rounding below then covers it.
    const double x0 = align == Align::Left ? 0 : align == Align::Right ? -width : -width / 2.0;
    const double corners[4][2] = {{x0, -double(ascent)},
                                  {x0 + width, -double(ascent)},
                                  {x0, double(descent)},
                                  {x0 + width, double(descent)}};
    // Tenths of a degree to radians: an escapement of 900 is 90 degrees.
    const double a = escapement / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // The sentinels are always replaced, because each of the four corners is compared.
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    for (const auto& p : corners) {
        // y grows downward, the escapement turns counter-clockwise on the page.
        const double x = at.x + p[0] * c + p[1] * s;
        const double y = at.y - p[0] * s + p[1] * c;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Rounded outward so the box never falls short. For example, Center, width 100, ascent 10,
    // descent 3, escapement 0 at (50,20) gives {0,10,100,23}.
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
            static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))};
}

void Bounds::add(const Rect& r) {
    // Normalised first, so a rectangle given with its corners swapped still counts.
    const Rect n{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                 std::max(r.top, r.bottom)};
    if (empty_) {
        rect_ = n;
        empty_ = false;
        return;
    }
    rect_ = {std::min(rect_.left, n.left), std::min(rect_.top, n.top), std::max(rect_.right, n.right),
             std::max(rect_.bottom, n.bottom)};
}

void Bounds::add(std::span<const Point> points, int pen_width) {
    // The padding is half the pen width plus one, and never under 1. Pen 0 or 1 gives 1; pen 4
    // gives 3. An empty span leaves the bounds as they were.
    const int pad = std::max(1, pen_width / 2 + 1);
    for (const Point& p : points) add(Rect{p.x - pad, p.y - pad, p.x + pad, p.y + pad});
}

}  // namespace renderer
