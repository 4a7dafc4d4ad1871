/*
 * Carries out the Device calls on a QPainter that the caller set up and owns, adding the area of
 * each drawing to bounds_. Pen, brush, text colour and font are only stored when selected and are
 * put on the painter anew at each drawing call that uses them.
 */
#include "renderer/painter_device.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "renderer/dib.h"

namespace renderer {

namespace {

QColor qcolor(Rgb c) { return QColor(red_of(c), green_of(c), blue_of(c)); }

// GDI boxes end before their right and bottom edge.
QRect qrect(const Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

// Until select_pen and select_brush are called, drawings use a black zero-width pen with round
// caps and joins and a white brush.
PainterDevice::PainterDevice(QPainter& painter, DeviceMetrics metrics)
    : painter_(painter), metrics_(metrics), measure_(painter.device()), brush_(Qt::white) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    pen_ = QPen(Qt::black, 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void PainterDevice::select_pen(const PenRequest& pen) {
    // Width 0 is the thinnest line of the device, as a cosmetic pen.
    pen_ = QPen(qcolor(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Kept for bounds_: polyline grows the drawn area by the pen width.
    pen_width_ = pen.width;
}

void PainterDevice::set_text_colour(Rgb colour) { text_colour_ = qcolor(colour); }

void PainterDevice::select_brush(Brush brush) {
    brush_ = brush == Brush::White ? QBrush(Qt::white) : QBrush(Qt::NoBrush);
}

void PainterDevice::select_font(const FontRequest& font) {
    font_request_ = font;
    measure_.select(font);
}

void PainterDevice::polyline(std::span<const Point> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) polygon << QPoint(p.x, p.y);
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(polygon);
    bounds_.add(points, pen_width_);
}

// The last entry of advances is taken as the whole text's width. The anchor moves left by all of
// it for Align::Right and by half for any other alignment but Left, e.g. width 120 gives -60.
// Escapement counts counter-clockwise in tenths of a degree, so 900 rotates the painter by -90;
// save and restore keep the shift and turn off later drawings.
void PainterDevice::text_out(Point at, Align align, std::u32string_view text) {
    const auto advances = measure_.advances(text);
    const int width = advances.empty() ? 0 : advances.back();
    const double x0 = align == Align::Left ? 0 : align == Align::Right ? -width : -width / 2.0;
    painter_.save();
    painter_.setFont(measure_.font());
    painter_.setPen(text_colour_);
    painter_.translate(at.x, at.y);
    painter_.rotate(-font_request_.escapement / 10.0);
    painter_.drawText(QPointF(x0, 0), to_qstring(text));
    painter_.restore();
    bounds_.add(text_box(at, align, width, measure_.ascent(), measure_.descent(), font_request_.escapement));
}

void PainterDevice::ellipse(const Rect& box) {
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    painter_.drawEllipse(qrect(box));
    bounds_.add(box);
}

void PainterDevice::rectangle(const Rect& box) {
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    painter_.drawRect(qrect(box));
    bounds_.add(box);
}

// Decoded images are cached by serial; a bitmap that fails to decode stays cached as a null image
// and is skipped each time, adding nothing to bounds_.
void PainterDevice::draw_bitmap(const Rect& box, const Dib& dib) {
    auto found = images_.find(dib.serial());
    if (found == images_.end()) {
        const auto bytes = dib.file_bytes();
        found =
            images_
                .emplace(dib.serial(), QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP"))
                .first;
    }
    const QImage& image = found->second;
    if (image.isNull()) return;
    painter_.drawImage(qrect(box), image);
    bounds_.add(box);
}

}  // namespace renderer
