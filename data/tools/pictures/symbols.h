#pragma once
// The symbols of the member and beam schemes, drawn in pixels (y down) on a sketch: bars of the
// structure, supports in the usual notation of structural mechanics, loads, moment arcs and
// diagrams, deformed shapes, hatching, dimension lines and labels. Structure black, loads and
// letters red, deformed shapes blue dashed, as the section pictures colour their parts.
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "data/tools/pictures/sketch.h"

namespace pictures {

// The side of a support or hatch away from the structure.
enum class Side { below, above, left, right };

// How a horizontal beam is supported: pin and roller, clamped at the left end only, clamped at
// both ends.
enum class BeamEnds { simple, cantilever, clamped };

namespace colour {
inline const QColor black(0, 0, 0);
inline const QColor red(255, 0, 0);
inline const QColor blue(0, 0, 255);
inline const QColor dark_grey(128, 128, 128);
inline const QColor light_grey(192, 192, 192);
inline const QColor white(255, 255, 255);
}  // namespace colour

class Scheme {
public:
    explicit Scheme(Sketch& sketch) : s_(sketch) {}
    Sketch& sketch() { return s_; }

    // A bar of the structure, `width` pixels wide (odd widths centred on the line).
    void bar(QPoint a, QPoint b, int width = 2, QColor c = colour::black);
    void line(QPoint a, QPoint b, QColor c = colour::black);
    void dashed(QPoint a, QPoint b, QColor c = colour::black);
    // A dashed polyline through the points (a deformed shape), blue unless told.
    void dashed_curve(const std::vector<QPointF>& points, QColor c = colour::blue);
    // The axis of a member or section: dash-dot blue.
    void axis(QPoint a, QPoint b);
    void rect(const QRect& r, QColor fill, QColor outline = colour::black);
    // A plate seen in section: outlined, hatched at 45 degrees inside (a slab, a gusset plate).
    void hatched_rect(const QRect& r);
    void hinge(QPoint at);  // open circle of a pin

    // A ground or wall line through `from` along its side (`length` pixels, centred), hatched on
    // `side` with short strokes.
    void ground(QPoint centre, int length, Side side);
    // Supports at the end `at` of a bar, the ground on `side`:
    // clamp (the bar ends in the hatched ground);
    void fixed(QPoint at, Side side, int half_width = 7);
    // pin (two bars meeting at the hinge: a triangle on the ground);
    void pinned(QPoint at, Side side);
    // roller (a triangle on a line lifted off the ground);
    void roller(QPoint at, Side side);
    // support bar: a bar `length` long with hinges at both ends from `at` to a wall on `side`.
    void support_bar(QPoint at, Side side, int length);
    // sleeve: the end of a two-pixel bar held between two guides `length` long, hatched outward,
    // from `at` along the bar toward (dx, dy) (the bar slides along them, does not turn or move
    // across).
    void sleeve(QPoint at, int dx, int dy, int half_gap = 4, int length = 12);

    // A horizontal beam from x1 to x2 on row y (two pixels) with its supports.
    void beam(int x1, int x2, int y, BeamEnds ends);

    // A force arrow `length` pixels long with its tip at `tip`, pointing along (dx, dy), one of
    // the four directions; its label beside the tail.
    void force(QPoint tip, int dx, int dy, int length, const QString& label = {},
               Qt::Alignment label_side = Qt::AlignRight);
    // A row of arrows between a and b (a horizontal or vertical line of load) pointing along
    // (dx, dy), each `length` long, with the line joining their tails.
    void distributed(QPoint a, QPoint b, int dx, int dy, int length, int spacing = 6);
    // A moment arc of `radius` about `centre` from `start_deg` (0 right, 90 up, 180 left, 270
    // down) over `span_deg` (positive counter-clockwise; start and end on a multiple of 90), with
    // its head at the end; red.
    void moment(QPoint centre, int radius, int start_deg, int span_deg);

    // A dimension between two points on one row or column: extension-free line with arrows
    // and its label above (horizontal) or left (vertical), red.
    void dimension(QPoint a, QPoint b, const QString& label, Qt::Alignment label_side = Qt::AlignTop);
    // Ticks of a dimension chain: short strokes across the line at each point.
    void ticks(const std::vector<QPoint>& points, bool across_vertical);
    void label(QPoint at, const QString& text, Qt::Alignment align, QColor c = colour::red);

    // A moment diagram over the axis from x1 to x2 at row y: `ordinate(t)` in pixels (positive
    // down, the side of the tension in the usual drawing) for t from 0 to 1; outlined black and
    // hatched with vertical strokes.
    void moment_diagram(int x1, int x2, int y, const std::function<double(double)>& ordinate);

private:
    void hatch(QPoint a, QPoint b, Side side);  // strokes along the segment a-b
    // The triangle of a pin or roller with its hinge at `at`; returns the middle of its base.
    QPoint support_triangle(QPoint at, Side side);

    Sketch& s_;
};

}  // namespace pictures
