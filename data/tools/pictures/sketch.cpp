/*
 * Sketch paints one picture into a 32-bit image with antialiasing off, and finish turns it into an
 * indexed image on the sixteen-colour palette. Drawing in millimetres needs fit or place first.
 * fit sets the scale and origin that map a figure's extent into the current area, with y flipped
 * so that millimetres grow upward. px and draw both use that mapping. The dimension and leader
 * helpers draw only for annotated styles. Every label goes through text, which splits it into
 * baseline and subscript runs.
 */
#include "data/tools/pictures/sketch.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {
namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kDarkGrey(128, 128, 128);

// The path with every point on whole pixels, so that walls of equal thickness come out equal
// wherever they stand (an aliased fill rounds each edge on its own otherwise).
QPainterPath snapped(QPainterPath p) {
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        p.setElementPositionAt(i, std::round(e.x), std::round(e.y));
    }
    return p;
}

// The pieces of a label, each on the baseline or lowered as a subscript: "_x..." makes the rest
// a subscript, "_{...}" only what the braces hold ("N_{d} - N_{g}").
struct Run {
    QString text;
    bool sub;
};

// Example: "N_{d} - N_{g}" gives "N", sub "d", " - N", sub "g" and an empty run; the callers skip
// empty runs. "l_1'" gives "l" and then sub "1'". An unclosed "_{" falls into the else branch, so
// the "{" and the rest become one subscript.
std::vector<Run> runs_of(const QString& label) {
    std::vector<Run> runs{{QString(), false}};
    for (int i = 0; i < label.size(); ++i) {
        if (label[i] != '_') {
            runs.back().text += label[i];
            continue;
        }
        const bool braced = i + 1 < label.size() && label[i + 1] == '{';
        const int close = braced ? label.indexOf('}', i + 2) : -1;
        if (braced && close > 0) {
            runs.push_back({label.mid(i + 2, close - i - 2), true});
            runs.push_back({QString(), false});
            i = close;
        } else {
            runs.push_back({label.mid(i + 1), true});
            break;
        }
    }
    return runs;
}

}  // namespace

// The red, blue, dark grey, light grey and white colours used here are all entries of this
// palette, so they come through finish unchanged.
QVector<QRgb> palette16() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The drawing area starts as the whole image. row narrows it with set_area before each fit.
Sketch::Sketch(QSize size, const Style& style, const Fonts& fonts)
    : style_(style), fonts_(fonts), image_(size, QImage::Format_RGB32), area_(QPoint(0, 0), size) {
    image_.fill(style_.background);
    // Fixed resolution in the file header (96 dpi), whatever the machine's screen.
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

// Example: a 111x111 area with no margins gives w=h=110. A 200x100 mm extent then gets
// scale=min(0.55, 1.1)=0.55 and top=(110-55)/2=27.5. The 1e-9 floor avoids dividing by zero when
// the extent is a line.
void Sketch::fit(const Extent& extent, QMargins margins) {
    if (!style_.annotated) {
        const int m = style_.plain_margin;
        margins = QMargins(m, m, m, m);
    }
    // An outline from pixel a to pixel b covers b - a + 1 pixels: one less for the scale.
    const double w = area_.width() - margins.left() - margins.right() - 1;
    const double h = area_.height() - margins.top() - margins.bottom() - 1;
    scale_ = std::min(w / std::max(extent.width(), 1e-9), h / std::max(extent.height(), 1e-9));
    // Centre the extent in the free box; whole pixels keep the outlines crisp.
    const double left = area_.left() + margins.left() + (w - extent.width() * scale_) / 2;
    const double top = area_.top() + margins.top() + (h - extent.height() * scale_) / 2;
    origin_x_ = std::round(left - extent.x1 * scale_);
    // The origin is pinned to the extent's top edge y2, because pixel y grows downward while
    // millimetre y grows upward.
    origin_y_ = std::round(top + extent.y2 * scale_);
}

// Uses the same mapping as the transform in draw, rounded to the nearest pixel.
QPoint Sketch::px(double x_mm, double y_mm) const {
    return QPoint(static_cast<int>(std::lround(origin_x_ + x_mm * scale_)),
                  static_cast<int>(std::lround(origin_y_ - y_mm * scale_)));
}

void Sketch::draw(const Figure& figure) {
    // QTransform maps x to scale*x+origin_x and y to -scale*y+origin_y, which is the y flip of
    // fit.
    const QTransform to_px(scale_, 0, 0, -scale_, origin_x_, origin_y_);
    if (style_.annotated) {
        // Bracing first, so that where it meets a part the part's outline stays solid.
        QPen dashed(kBlack, 0, Qt::CustomDashLine);
        dashed.setDashPattern({3, 2});
        painter_.setPen(dashed);
        painter_.setBrush(Qt::NoBrush);
        for (const auto& l : figure.bracing) painter_.drawLine(px(l.x1(), l.y1()), px(l.x2(), l.y2()));
    }

    // A pen of width 0 is a one-pixel cosmetic line, whatever the scale.
    painter_.setPen(QPen(kBlack, 0));
    painter_.setBrush(style_.fill);
    for (const auto& part : figure.parts) painter_.drawPath(snapped(to_px.map(part)));
    painter_.setBrush(Qt::NoBrush);

    if (!style_.annotated) return;
    const Extent e = figure.extent();
    QPen axis(kBlue, 0, Qt::CustomDashLine);
    axis.setDashPattern({6, 2, 1, 2});
    painter_.setPen(axis);
    // The axes reach a little beyond the section, but stay clear of the picture's edge.
    const int over = 4;
    const QRect inside = area_.adjusted(1, 1, -1, -1);
    // The x axis is drawn at the figure's axis_x_at height. The y axis below is always drawn at
    // x=0.
    if (figure.axis_x) {
        const int y = px(0, figure.axis_x_at).y();
        painter_.drawLine(QPoint(std::max(px(e.x1, 0).x() - over, inside.left()), y),
                          QPoint(std::min(px(e.x2, 0).x() + over, inside.right()), y));
    }
    if (figure.axis_y) {
        const int x = px(0, 0).x();
        painter_.drawLine(QPoint(x, std::max(px(0, e.y2).y() - over, inside.top())),
                          QPoint(x, std::min(px(0, e.y1).y() + over, inside.bottom())));
    }
}

void Sketch::place(const Figure& figure, QMargins margins) {
    fit(figure.extent(), margins);
    draw(figure);
}

// (dx, dy) is the unit direction the tip points in. The head's back edge lies length pixels behind
// the tip, and side is perpendicular to (dx, dy). For example, dx=1, dy=0 gives side=(0,
// half_width).
void Sketch::arrow(QPoint tip, int dx, int dy, QColor colour, int length, int half_width) {
    const QPoint back(tip.x() - length * dx, tip.y() - length * dy);
    const QPoint side(dy * half_width, dx * half_width);  // perpendicular
    const QPoint head[3] = {tip, back + side, back - side};
    painter_.setPen(QPen(colour, 0));
    painter_.setBrush(colour);
    painter_.drawPolygon(head, 3);
    painter_.setBrush(Qt::NoBrush);
}

// Handles only horizontal or vertical lines; equal y means horizontal. Example: with a at x=10 and
// b at x=40, the length is 30, sa=-1, and the arrows point out to the extension lines. With b at
// x=18, the line runs from 3 to 25 and the arrows point inward.
void Sketch::dimension_line(QPoint a, QPoint b) {
    const bool across = a.y() == b.y();
    const int length = across ? std::abs(b.x() - a.x()) : std::abs(b.y() - a.y());
    const int sa = across ? (a.x() < b.x() ? -1 : 1) : (a.y() < b.y() ? -1 : 1);  // outward at a
    painter_.setPen(QPen(kBlack, 0));
    if (length >= 12) {
        painter_.drawLine(a, b);
        arrow(a, across ? sa : 0, across ? 0 : sa);
        arrow(b, across ? -sa : 0, across ? 0 : -sa);
        return;
    }
    // Too short for arrows inside: the arrows stand outside and point in.
    const QPoint out_a = across ? QPoint(a.x() + 7 * sa, a.y()) : QPoint(a.x(), a.y() + 7 * sa);
    const QPoint out_b = across ? QPoint(b.x() - 7 * sa, b.y()) : QPoint(b.x(), b.y() - 7 * sa);
    painter_.drawLine(out_a, out_b);
    arrow(a, across ? -sa : 0, across ? 0 : -sa);
    arrow(b, across ? sa : 0, across ? 0 : sa);
}

void Sketch::dim_h(QPointF a_mm, QPointF b_mm, int offset, const QString& label) {
    if (!style_.annotated) return;
    const QPoint a = px(a_mm.x(), a_mm.y()), b = px(b_mm.x(), b_mm.y());
    const int dir = offset < 0 ? -1 : 1;
    // The line lies offset pixels beyond the outer one of the two points. A positive offset goes
    // downward, because pixel y grows down. The extension lines start 2 px away from the points
    // and end 2 px past the line.
    const int line_y = (offset < 0 ? std::min(a.y(), b.y()) : std::max(a.y(), b.y())) + offset;
    painter_.setPen(QPen(kBlack, 0));
    for (const QPoint& p : {a, b})
        painter_.drawLine(QPoint(p.x(), p.y() + 2 * dir), QPoint(p.x(), line_y + 2 * dir));
    dimension_line(QPoint(a.x(), line_y), QPoint(b.x(), line_y));
    const QPoint mid((a.x() + b.x()) / 2, line_y + 2 * dir);
    text(mid, label, Qt::AlignHCenter | (offset < 0 ? Qt::AlignTop : Qt::AlignBottom), kRed);
}

void Sketch::dim_v(QPointF a_mm, QPointF b_mm, int offset, const QString& label) {
    if (!style_.annotated) return;
    const QPoint a = px(a_mm.x(), a_mm.y()), b = px(b_mm.x(), b_mm.y());
    const int dir = offset < 0 ? -1 : 1;
    // A positive offset puts the line to the right of the rightmost point and the label to its
    // right.
    const int line_x = (offset < 0 ? std::min(a.x(), b.x()) : std::max(a.x(), b.x())) + offset;
    painter_.setPen(QPen(kBlack, 0));
    for (const QPoint& p : {a, b})
        painter_.drawLine(QPoint(p.x() + 2 * dir, p.y()), QPoint(line_x + 2 * dir, p.y()));
    dimension_line(QPoint(line_x, a.y()), QPoint(line_x, b.y()));
    const QPoint mid(line_x + 3 * dir, (a.y() + b.y()) / 2);
    text(mid, label, (offset < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, kRed);
}

// No extension lines are drawn: the line lies across the section itself at height y. label_dy sets
// the side and distance of the label.
void Sketch::dim_across(double y, double x1, double x2, const QString& label, int label_dy) {
    if (!style_.annotated) return;
    const QPoint a = px(x1, y), b = px(x2, y);
    dimension_line(a, b);
    const QPoint mid((a.x() + b.x()) / 2, a.y() + 2 * label_dy);
    text(mid, label, Qt::AlignHCenter | (label_dy < 0 ? Qt::AlignTop : Qt::AlignBottom), kRed);
}

// The label is aligned away from the leader's end: beside it when dx is non-zero, otherwise above
// or below it according to dy's sign.
void Sketch::leader(double x, double y, int dx, int dy, const QString& label) {
    if (!style_.annotated) return;
    const QPoint from = px(x, y);
    const QPoint to = from + QPoint(dx, dy);
    painter_.setPen(QPen(kBlack, 0));
    painter_.drawLine(from, to);
    Qt::Alignment align = Qt::AlignHCenter | Qt::AlignVCenter;
    QPoint at = to;
    if (dx > 0) {
        align = Qt::AlignLeft | Qt::AlignVCenter;
        at += QPoint(2, 0);
    } else if (dx < 0) {
        align = Qt::AlignRight | Qt::AlignVCenter;
        at -= QPoint(2, 0);
    } else {
        align = Qt::AlignHCenter | (dy < 0 ? Qt::AlignTop : Qt::AlignBottom);
        at += QPoint(0, dy < 0 ? -2 : 2);
    }
    text(at, label, align, kRed);
}

// width is the sum of the advances, not the ink width. above and below measure from the baseline.
// For an empty label, ink stays null, which gives 0 above and 0 below.
Sketch::TextBox Sketch::text_box(const QString& label) const {
    // The inked box of the letters: the main letters on the baseline, the subscripts 3 pixels lower.
    const QFontMetrics m(fonts_.main), s(fonts_.sub);
    QRect ink;
    int width = 0;
    for (const Run& r : runs_of(label)) {
        if (r.text.isEmpty()) continue;
        const QFontMetrics& f = r.sub ? s : m;
        const QRect piece = f.tightBoundingRect(r.text).translated(width, r.sub ? kSubscriptDrop : 0);
        ink = ink.isNull() ? piece : ink.united(piece);
        width += f.horizontalAdvance(r.text);
    }
    return {width, -ink.top(), ink.bottom() + 1};
}

QSize Sketch::text_size(const QString& label) const {
    const TextBox box = text_box(label);
    return {box.width, box.above + box.below};
}

// Only the horizontal alignment flags change left, and only the vertical ones change baseline.
// Without a vertical flag, the text hangs below the point.
void Sketch::text(QPoint at, const QString& label, Qt::Alignment align, QColor colour) {
    const TextBox box = text_box(label);
    int left = at.x();
    if (align & Qt::AlignRight) left = at.x() - box.width;
    if (align & Qt::AlignHCenter) left = at.x() - box.width / 2;
    int baseline = at.y() + box.above;  // AlignBottom: the letters hang below the point
    if (align & Qt::AlignTop) baseline = at.y() - box.below;
    if (align & Qt::AlignVCenter) baseline = at.y() + (box.above - box.below) / 2;
    painter_.setPen(colour);
    int x = left;
    for (const Run& r : runs_of(label)) {
        if (r.text.isEmpty()) continue;
        const QFont& font = r.sub ? fonts_.sub : fonts_.main;
        painter_.setFont(font);
        painter_.drawText(QPoint(x, baseline + (r.sub ? kSubscriptDrop : 0)), r.text);
        x += QFontMetrics(font).horizontalAdvance(r.text);
    }
}

// The painter must end before conversion. After this call the Sketch cannot draw again.
// ThresholdDither with AvoidDither maps each pixel to a palette colour without dithering. The
// resolution is set again on the converted image.
QImage Sketch::finish() {
    painter_.end();
    QImage out =
        image_.convertToFormat(QImage::Format_Indexed8, palette16(), Qt::ThresholdDither | Qt::AvoidDither);
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    return out;
}

}  // namespace pictures
