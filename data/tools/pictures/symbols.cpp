/*
 * Implements the Scheme symbols by drawing in pixel coordinates on the one painter the sketch
 * shares. Supports are built from each other: ground draws a line and its hatch, fixed sizes a
 * ground, and pinned and roller first draw support_triangle and then a ground at the base point it
 * returns. Methods that stroke set their own pen first, and those that fill reset the brush to
 * none afterwards, so no call depends on what an earlier one left behind. Arrow heads, dimension
 * lines and letters are drawn by the sketch's arrow, dimension_line and text.
 */
#include "data/tools/pictures/symbols.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

// The unit step from `side` toward the ground (screen directions, y down).
QPoint outward(Side side) {
    switch (side) {
        case Side::below:
            return {0, 1};
        case Side::above:
            return {0, -1};
        case Side::left:
            return {-1, 0};
        case Side::right:
            return {1, 0};
    }
    // Reached only for a value outside the four enumerators; it falls back to below.
    return {0, 1};
}

// The unit step along the ground line, across outward(): along x for grounds below or above, along
// y for grounds at the left or right.
QPoint across(Side side) { return side == Side::below || side == Side::above ? QPoint(1, 0) : QPoint(0, 1); }

// Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's transform.
QPen pen(QColor c) { return QPen(c, 0); }

// Heads of load arrows: wider than those of dimension lines.
constexpr int kLoadHead = 7, kLoadHeadHalf = 3;

// Dash lengths are in pen widths, and a cosmetic pen counts as one pixel, so {3, 2} gives 3 pixels
// drawn and 2 left out.
QPen dash_pen(QColor c, std::initializer_list<qreal> pattern) {
    QPen p(c, 0, Qt::CustomDashLine);
    p.setDashPattern(QVector<qreal>(pattern));
    return p;
}

}  // namespace

void Scheme::bar(QPoint a, QPoint b, int width, QColor c) {
    QPainter& p = s_.painter();
    if (width <= 1) return line(a, b, c);
    // These are the extra rows on each side of the line. For width 2, lo is 0 and hi is 1, so the
    // bar covers its row and the one below; for width 3 both are 1, so it is centred.
    const int lo = (width - 1) / 2, hi = width / 2;
    if (a.y() == b.y() || a.x() == b.x()) {
        // Axis-parallel bars as filled rectangles: the same width wherever they stand.
        const QRect r = QRect(a, b).normalized();
        // QRect(a, b) includes both corner points, so a horizontal bar starts as one row and is
        // widened lo pixels up and hi pixels down.
        const QRect wide = a.y() == b.y() ? r.adjusted(0, -lo, 0, hi) : r.adjusted(-lo, 0, hi, 0);
        p.fillRect(wide, c);
        return;
    }
    // Sloping bars use a wide pen with round caps instead.
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void Scheme::line(QPoint a, QPoint b, QColor c) {
    s_.painter().setPen(pen(c));
    s_.painter().drawLine(a, b);
}

void Scheme::dashed(QPoint a, QPoint b, QColor c) {
    s_.painter().setPen(dash_pen(c, {3, 2}));
    s_.painter().drawLine(a, b);
}

void Scheme::dashed_curve(const std::vector<QPointF>& points, QColor c) {
    if (points.size() < 2) return;
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    QPainter& p = s_.painter();
    p.setPen(dash_pen(c, {3, 2}));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Scheme::axis(QPoint a, QPoint b) {
    s_.painter().setPen(dash_pen(colour::blue, {6, 2, 1, 2}));
    s_.painter().drawLine(a, b);
}

void Scheme::rect(const QRect& r, QColor fill, QColor outline) {
    QPainter& p = s_.painter();
    p.setPen(pen(outline));
    p.setBrush(fill);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

void Scheme::hatched_rect(const QRect& r) {
    QPainter& p = s_.painter();
    // The clip is inset one pixel so the strokes stay inside the outline drawn over them
    // afterwards.
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.setPen(pen(colour::dark_grey));
    // Each stroke rises 45 degrees by the full height. Starting a height's width left of the
    // rectangle lets the strokes also cover its left corner; they are spaced 4 pixels apart.
    for (int x = r.left() - r.height(); x <= r.right(); x += 4)
        p.drawLine(QPoint(x, r.bottom()), QPoint(x + r.height(), r.top()));
    p.setClipping(false);
    p.setPen(pen(colour::black));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void Scheme::hinge(QPoint at) {
    QPainter& p = s_.painter();
    p.setPen(pen(colour::black));
    p.setBrush(colour::white);
    p.drawEllipse(at, 3, 3);
    p.setBrush(Qt::NoBrush);
}

void Scheme::hatch(QPoint a, QPoint b, Side side) {
    // Strokes 3 pixels long at 45 degrees, every 3 pixels, on the side away from the structure.
    const QPoint out = outward(side), along = across(side);
    // For an axis-parallel segment, n is its length in pixels.
    const int n = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    // Starting at 3 leaves no stroke at a itself; a 17-pixel ground (n = 16) gets strokes at 3, 6,
    // 9, 12 and 15.
    for (int i = 3; i <= n; i += 3) {
        const QPoint start = a + along * i + out;
        // Each stroke starts one pixel off the line and ends four pixels out, slanting back 3
        // pixels against the ground line.
        line(start, start + out * 3 - along * 3);
    }
}

void Scheme::ground(QPoint centre, int length, Side side) {
    const QPoint along = across(side);
    // This gives exactly `length` pixels. For 17, a is centre − 8 and b is centre + 8, so odd
    // lengths are centred.
    const QPoint a = centre - along * (length / 2), b = a + along * (length - 1);
    line(a, b);
    hatch(a, b, side);
}

// The default half width of 7 gives a 15-pixel ground centred on the bar's end.
void Scheme::fixed(QPoint at, Side side, int half_width) { ground(at, 2 * half_width + 1, side); }

QPoint Scheme::support_triangle(QPoint at, Side side) {
    const QPoint out = outward(side), along = across(side);
    // The triangle is 9 pixels tall and 13 wide. The hinge is drawn after it so the open circle
    // lies over the apex.
    const QPoint base = at + out * 9;
    const QPoint tri[3] = {at, base + along * 6, base - along * 6};
    QPainter& p = s_.painter();
    p.setPen(pen(colour::black));
    p.setBrush(colour::white);
    p.drawPolygon(tri, 3);
    p.setBrush(Qt::NoBrush);
    hinge(at);
    return base;
}

void Scheme::pinned(QPoint at, Side side) { ground(support_triangle(at, side), 17, side); }

void Scheme::roller(QPoint at, Side side) {
    // The gap under the triangle stands for the rollers.
    ground(support_triangle(at, side) + outward(side) * 3, 17, side);
}

void Scheme::support_bar(QPoint at, Side side, int length) {
    const QPoint far = at + outward(side) * length;
    line(at, far);
    hinge(at);
    hinge(far);
    ground(far + outward(side) * 2, 11, side);
}

void Scheme::sleeve(QPoint at, int dx, int dy, int half_gap, int length) {
    const bool vertical = dx == 0;
    for (int k : {-1, 1}) {
        // The bar is two pixels wide, from at to at + 1 across it.
        const int offset = k < 0 ? -half_gap : half_gap + 1;
        const QPoint centre = vertical ? QPoint(at.x() + offset, at.y() + dy * length / 2)
                                       : QPoint(at.x() + dx * length / 2, at.y() + offset);
        ground(centre, length,
               vertical ? (k < 0 ? Side::left : Side::right) : (k < 0 ? Side::above : Side::below));
    }
}

void Scheme::beam(int x1, int x2, int y, BeamEnds ends) {
    // The two-pixel bar covers rows y and y + 1, so the supports hang from y + 1. The clamps stand
    // one pixel outside each end.
    bar(QPoint(x1, y), QPoint(x2, y), 2);
    switch (ends) {
        case BeamEnds::simple:
            pinned(QPoint(x1, y + 1), Side::below);
            roller(QPoint(x2, y + 1), Side::below);
            break;
        case BeamEnds::cantilever:
            fixed(QPoint(x1 - 1, y), Side::left);
            break;
        case BeamEnds::clamped:
            fixed(QPoint(x1 - 1, y), Side::left);
            fixed(QPoint(x2 + 1, y), Side::right);
            break;
    }
}

void Scheme::force(QPoint tip, int dx, int dy, int length, const QString& text, Qt::Alignment label_side) {
    const QPoint tail(tip.x() - dx * length, tip.y() - dy * length);
    // The shaft stops two pixels short of the tip, and the head drawn next covers the rest.
    line(tail, tip - QPoint(dx, dy) * 2, colour::red);
    s_.arrow(tip, dx, dy, colour::red, kLoadHead, kLoadHeadHalf);
    if (text.isEmpty()) return;
    const QPoint mid((tail.x() + tip.x()) / 2, (tail.y() + tip.y()) / 2);
    // On a vertical arrow the letter stands 3 pixels to the right of the shaft's midpoint (left
    // aligned) unless AlignRight is absent. A horizontal arrow puts it above unless AlignBottom is
    // given.
    if (dx == 0) {
        const bool right = label_side & Qt::AlignRight;
        label(mid + QPoint(right ? 3 : -3, 0), text,
              (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    } else {
        const bool above = !(label_side & Qt::AlignBottom);
        label(mid + QPoint(0, above ? -3 : 3), text,
              Qt::AlignHCenter | (above ? Qt::AlignTop : Qt::AlignBottom));
    }
}

void Scheme::distributed(QPoint a, QPoint b, int dx, int dy, int length, int spacing) {
    const int span = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    // This is the count of gaps, rounded and at least 1, so n + 1 arrows are drawn, including both
    // ends. A span of 40 with spacing 6 gives 7 gaps and 8 arrows. A zero span puts both arrows on
    // a.
    const int n = std::max(1, static_cast<int>(std::lround(static_cast<double>(span) / spacing)));
    const QPoint back(-dx * length, -dy * length);
    line(a + back, b + back, colour::red);
    for (int i = 0; i <= n; ++i) {
        const QPoint tip(a.x() + (b.x() - a.x()) * i / n, a.y() + (b.y() - a.y()) * i / n);
        line(tip + back, tip - QPoint(dx, dy) * 2, colour::red);
        s_.arrow(tip, dx, dy, colour::red, 4, 2);
    }
}

void Scheme::moment(QPoint centre, int radius, int start_deg, int span_deg) {
    QPainter& p = s_.painter();
    p.setPen(pen(colour::red));
    const QRect box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock.
    p.drawArc(box, start_deg * 16, span_deg * 16);
    const double end = (start_deg + span_deg) * M_PI / 180.0;
    // The y part is subtracted because screen y grows downward.
    const QPoint at(centre.x() + static_cast<int>(std::lround(radius * std::cos(end))),
                    centre.y() - static_cast<int>(std::lround(radius * std::sin(end))));
    // The tangent at the end of the arc (screen directions), one of the four directions.
    const int sgn = span_deg > 0 ? 1 : -1;
    // Moving counter-clockwise, the screen tangent is (−sin, −cos), and sgn reverses it for
    // clockwise arcs. For start 0 and span 90, the end is straight above the centre and the
    // tangent is (−1, 0), pointing left. The head's tip goes 3 pixels further along that tangent.
    const int tx = static_cast<int>(std::lround(-std::sin(end))) * sgn;
    const int ty = static_cast<int>(std::lround(-std::cos(end))) * sgn;
    s_.arrow(at + QPoint(tx, ty) * 3, tx, ty, colour::red, kLoadHead, kLoadHeadHalf);
}

void Scheme::dimension(QPoint a, QPoint b, const QString& text, Qt::Alignment label_side) {
    s_.dimension_line(a, b);
    const QPoint mid((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    // A horizontal dimension's label stands 2 pixels above the line unless AlignBottom is given. A
    // vertical one's stands 3 pixels to the left unless AlignRight is given.
    if (a.y() == b.y()) {
        const bool above = !(label_side & Qt::AlignBottom);
        label(mid + QPoint(0, above ? -2 : 2), text,
              Qt::AlignHCenter | (above ? Qt::AlignTop : Qt::AlignBottom));
    } else {
        const bool left = !(label_side & Qt::AlignRight);
        label(mid + QPoint(left ? -3 : 3, 0), text,
              (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

void Scheme::ticks(const std::vector<QPoint>& points, bool across_vertical) {
    for (const QPoint& q : points) {
        // When true, each stroke is vertical, 7 pixels centred on the point.
        if (across_vertical)
            line(q - QPoint(0, 3), q + QPoint(0, 3));
        else
            line(q - QPoint(3, 0), q + QPoint(3, 0));
    }
}

void Scheme::label(QPoint at, const QString& text, Qt::Alignment align, QColor c) {
    s_.text(at, text, align, c);
}

void Scheme::moment_diagram(int x1, int x2, int y, const std::function<double(double)>& ordinate) {
    const auto at = [&](int x) {
        // This maps x1..x2 onto t in 0..1. A zero-length axis always gives t = 0, avoiding a
        // division by zero.
        const double t = x2 == x1 ? 0.0 : static_cast<double>(x - x1) / (x2 - x1);
        return static_cast<int>(std::lround(ordinate(t)));
    };
    // Hatching first, every third column, then the outline over it.
    for (int x = x1 + 2; x <= x2 - 2; x += 3) {
        const int o = at(x);
        if (std::abs(o) >= 2)
            line(QPoint(x, y + (o > 0 ? 1 : -1)), QPoint(x, y + o - (o > 0 ? 1 : -1)), colour::dark_grey);
    }
    // The outline leaves the axis at x1, follows the ordinate at every column and returns to the
    // axis at x2. The axis itself is drawn last, over everything.
    QPainterPath path(QPointF(x1, y));
    for (int x = x1; x <= x2; ++x) path.lineTo(QPointF(x, y + at(x)));
    path.lineTo(QPointF(x2, y));
    QPainter& p = s_.painter();
    p.setPen(pen(colour::black));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    line(QPoint(x1, y), QPoint(x2, y));
}

}  // namespace pictures
