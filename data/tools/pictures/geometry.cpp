/*
 * Builds cross-section outlines as Qt painter paths in a frame with y up. Open sections are traced
 * as closed polygons, with rounded roots added through arc. I-sections and tees are centred on the
 * origin; the channel's back of web and the angle's heel lie at x = 0. Tubes are two nested shapes
 * filled odd-even, so the inner one cuts a hole. moved, turned_90 and the local mirrored place a
 * section through a QTransform, and welded joins parts into one outline. Figure::extent takes the
 * box around a figure's parts and bracing lines.
 */
#include "data/tools/pictures/geometry.h"

#include <QTransform>
#include <algorithm>

namespace pictures {
namespace {

// An arc about (cx, cy) from angle `from` to angle `to`, in degrees counted counter-clockwise
// with y up; the painter path counts its angles with y down, hence the change of sign.
void arc(QPainterPath& p, double cx, double cy, double r, double from, double to) {
    // For example, the rolled I's arc from 90 to 180 becomes start -90 and sweep -90. That starts
    // at (cx, cy + r), the point the previous line ended on, and ends at (cx - r, cy).
    p.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), -from, -(to - from));
}

QPainterPath mirrored(const QPainterPath& p, double sx, double sy) {
    // A factor of -1 reflects about the axis through the origin, so a section keeps its position
    // at x = 0 or y = 0.
    return QTransform::fromScale(sx, sy).map(p);
}

}  // namespace

QPainterPath plate(double x1, double y1, double x2, double y2) {
    QPainterPath p;
    // The min and max let the two opposite corners be given in any order.
    p.addRect(
        QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))));
    return p;
}

QPainterPath welded_i(double h, double bf, double tf, double tw, double bf2, double tf2) {
    QPainterPath p;
    // The top flange (bf by tf) lies at y = +h/2 and the bottom flange (bf2 by tf2) at -h/2, so
    // unequal flanges are possible. The trace goes round clockwise in y-up terms.
    p.moveTo(-bf / 2, h / 2);
    p.lineTo(bf / 2, h / 2);
    p.lineTo(bf / 2, h / 2 - tf);
    p.lineTo(tw / 2, h / 2 - tf);
    p.lineTo(tw / 2, -h / 2 + tf2);
    p.lineTo(bf2 / 2, -h / 2 + tf2);
    p.lineTo(bf2 / 2, -h / 2);
    p.lineTo(-bf2 / 2, -h / 2);
    p.lineTo(-bf2 / 2, -h / 2 + tf2);
    p.lineTo(-tw / 2, -h / 2 + tf2);
    p.lineTo(-tw / 2, h / 2 - tf);
    p.lineTo(-bf / 2, h / 2 - tf);
    p.closeSubpath();
    return p;
}

QPainterPath rolled_i(double h, double b, double tw, double tf, double r) {
    QPainterPath p;
    p.moveTo(-b / 2, h / 2);
    p.lineTo(b / 2, h / 2);
    p.lineTo(b / 2, h / 2 - tf);
    p.lineTo(tw / 2 + r, h / 2 - tf);
    // Each root arc is centred r inside the corner between web and flange, so it meets the flange
    // line and the web line tangentially.
    arc(p, tw / 2 + r, h / 2 - tf - r, r, 90, 180);
    p.lineTo(tw / 2, -h / 2 + tf + r);
    arc(p, tw / 2 + r, -h / 2 + tf + r, r, 180, 270);
    p.lineTo(b / 2, -h / 2 + tf);
    p.lineTo(b / 2, -h / 2);
    p.lineTo(-b / 2, -h / 2);
    p.lineTo(-b / 2, -h / 2 + tf);
    p.lineTo(-tw / 2 - r, -h / 2 + tf);
    arc(p, -tw / 2 - r, -h / 2 + tf + r, r, 270, 360);
    p.lineTo(-tw / 2, h / 2 - tf - r);
    arc(p, -tw / 2 - r, h / 2 - tf - r, r, 0, 90);
    p.lineTo(-b / 2, h / 2 - tf);
    p.closeSubpath();
    return p;
}

QPainterPath channel(double h, double b, double tw, double tf, double r, bool flanges_right) {
    QPainterPath p;
    // The back of the web is at x = 0 and the flanges point to +x; the outer corners stay square.
    p.moveTo(0, h / 2);
    p.lineTo(b, h / 2);
    p.lineTo(b, h / 2 - tf);
    p.lineTo(tw + r, h / 2 - tf);
    arc(p, tw + r, h / 2 - tf - r, r, 90, 180);
    p.lineTo(tw, -h / 2 + tf + r);
    arc(p, tw + r, -h / 2 + tf + r, r, 180, 270);
    p.lineTo(b, -h / 2 + tf);
    p.lineTo(b, -h / 2);
    p.lineTo(0, -h / 2);
    p.closeSubpath();
    // Mirroring in x turns the flanges to -x and keeps the back of the web on x = 0.
    return flanges_right ? p : mirrored(p, -1, 1);
}

QPainterPath welded_tee(double h, double bf, double tf, double tw) {
    QPainterPath p;
    p.moveTo(-bf / 2, h / 2);
    p.lineTo(bf / 2, h / 2);
    p.lineTo(bf / 2, h / 2 - tf);
    p.lineTo(tw / 2, h / 2 - tf);
    p.lineTo(tw / 2, -h / 2);
    p.lineTo(-tw / 2, -h / 2);
    p.lineTo(-tw / 2, h / 2 - tf);
    p.lineTo(-bf / 2, h / 2 - tf);
    p.closeSubpath();
    return p;
}

QPainterPath angle(double vertical, double horizontal, double t, double r, Legs legs) {
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(horizontal, 0);
    p.lineTo(horizontal, t);
    p.lineTo(t + r, t);
    // Going from 270 down to 180 sweeps the other way. It runs from (t + r, t) on the horizontal
    // leg to (t, t + r) on the vertical leg.
    arc(p, t + r, t + r, r, 270, 180);
    p.lineTo(t, vertical);
    p.lineTo(0, vertical);
    p.closeSubpath();
    switch (legs) {
        case Legs::right_up:
            return p;
        case Legs::left_up:
            return mirrored(p, -1, 1);
        case Legs::left_down:
            return mirrored(p, -1, -1);
        case Legs::right_down:
            return mirrored(p, 1, -1);
    }
    // Reached only for a value outside the four enumerators, which gets the unmirrored shape.
    return p;
}

QPainterPath round_tube(double D, double t) {
    QPainterPath p;
    // With odd-even fill the inner circle is left empty, so the ring is drawn as a wall of
    // thickness t.
    p.setFillRule(Qt::OddEvenFill);
    p.addEllipse(QPointF(0, 0), D / 2, D / 2);
    p.addEllipse(QPointF(0, 0), D / 2 - t, D / 2 - t);
    return p;
}

QPainterPath rect_tube(double h, double b, double t, double r) {
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    // An outer radius of r + t around an inner radius of r keeps the wall thickness t through the
    // corners.
    p.addRoundedRect(QRectF(-b / 2, -h / 2, b, h), r + t, r + t);
    p.addRoundedRect(QRectF(-b / 2 + t, -h / 2 + t, b - 2 * t, h - 2 * t), r, r);
    return p;
}

QPainterPath moved(const QPainterPath& p, double dx, double dy) {
    return QTransform::fromTranslate(dx, dy).map(p);
}

QPainterPath turned_90(const QPainterPath& p) {
    // For example, (1, 0) goes to (0, 1): a quarter turn counter-clockwise with y up.
    return QTransform(0, 1, -1, 0, 0, 0).map(p);  // (x, y) -> (-y, x)
}

QPainterPath welded(const std::vector<QPainterPath>& parts) {
    QPainterPath all;
    // The first part is taken as it is, because it has nothing to unite with yet. An empty list
    // gives an empty path.
    for (const auto& part : parts) all = all.isEmpty() ? part : all.united(part);
    // simplified merges the overlapping outlines into one, with no seams between the parts.
    return all.simplified();
}

Extent Figure::extent() const {
    // The flag lets the first shape set the box, so the box is not widened out to a default
    // Extent. With no parts and no bracing, the default Extent is returned.
    bool first = true;
    Extent e;
    auto take = [&](double x1, double y1, double x2, double y2) {
        if (first) {
            e = {x1, y1, x2, y2};
            first = false;
            return;
        }
        e.x1 = std::min(e.x1, x1);
        e.y1 = std::min(e.y1, y1);
        e.x2 = std::max(e.x2, x2);
        e.y2 = std::max(e.y2, y2);
    };
    for (const auto& p : parts) {
        const QRectF r = p.boundingRect();
        take(r.left(), r.top(), r.right(), r.bottom());
    }
    for (const auto& l : bracing) {
        // A bracing line may run either way, so its end points are ordered before they widen the
        // box.
        take(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2()), std::max(l.x1(), l.x2()),
             std::max(l.y1(), l.y2()));
    }
    return e;
}

}  // namespace pictures
