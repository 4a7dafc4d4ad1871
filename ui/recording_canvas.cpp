#include "ui/recording_canvas.h"

#include <cmath>

#include <QFontMetricsF>
#include <QImage>

#include "ui/painter_canvas.h"
#include "ui/symbol_font.h"

namespace ui {

namespace {

// Characters of a UTF-8 text (continuation bytes not counted).
size_t character_count(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

RecordingCanvas::RecordingCanvas(int width_px, int height_px, double dpi, Font font, TextMetrics metrics)
    : Canvas(width_px, height_px, dpi, dpi, std::move(font)), metrics_(metrics) {}

void RecordingCanvas::on_scale(double x1, double y1, double x2, double y2) {
    items_.push_back(RecordedScale{x1, y1, x2, y2});
}

void RecordingCanvas::draw_line(Point from, Point to, const Pen& pen) { items_.push_back(RecordedLine{from, to, pen}); }

void RecordingCanvas::draw_box(Point corner1, Point corner2, const Pen& pen, bool filled) {
    items_.push_back(RecordedBox{corner1, corner2, pen, filled});
}

void RecordingCanvas::draw_circle(Point centre, double radius, const Arc& arc, const Pen& pen) {
    items_.push_back(RecordedCircle{centre, radius, arc, pen});
}

void RecordingCanvas::draw_point(Point at, const Pen& pen) { items_.push_back(RecordedPoint{at, pen}); }

void RecordingCanvas::draw_text(Point at, std::string_view text, bool line_end) {
    items_.push_back(RecordedText{at, std::string(text), font(), fore_color(), line_end});
}

QSizeF RecordingCanvas::measure_text(std::string_view text) const {
    const double em = font().size_pt * dpi_y() / 72.0;
    if (metrics_ == TextMetrics::fixed) return {0.5 * em * static_cast<double>(character_count(text)), 1.2 * em};
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(static_cast<int>(std::lround(dpi_x() / 0.0254)));
    device.setDotsPerMeterY(static_cast<int>(std::lround(dpi_y() / 0.0254)));
    const QFontMetricsF m(PainterCanvas::qt_font(font()), &device);
    const std::string shown = is_symbol_font(font().name) ? symbol_font_text(text) : std::string(text);
    return {m.horizontalAdvance(QString::fromStdString(shown)), m.lineSpacing()};
}

void RecordingCanvas::draw_picture(const QImage& picture, Point at, QSizeF size) {
    items_.push_back(RecordedPicture{at, size, picture.size()});
}

void RecordingCanvas::clear() { items_.push_back(RecordedClear{}); }

bool near(Point a, Point b, double tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace ui
