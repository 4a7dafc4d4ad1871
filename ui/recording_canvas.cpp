#include "ui/recording_canvas.h"

#include <cmath>

#include "support/utf8_text.h"

namespace ui {

RecordingCanvas::RecordingCanvas(int width_px, int height_px, double dpi, Font font)
    : Canvas(width_px, height_px, dpi, dpi, std::move(font)) {}

void RecordingCanvas::on_scale(double x1, double y1, double x2, double y2) {
    items_.push_back(RecordedScale{x1, y1, x2, y2});
}

void RecordingCanvas::draw_line(Point from, Point to, const Pen& pen) {
    items_.push_back(RecordedLine{from, to, pen});
}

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

Size RecordingCanvas::measure_text(std::string_view text) const {
    const double em = font().size_pt * dpi_y() / 72.0;
    return {0.5 * em * static_cast<double>(support::character_count(text)), 1.2 * em};
}

void RecordingCanvas::draw_picture(const Picture& picture, Point at, Size size) {
    items_.push_back(RecordedPicture{at, size, picture.width_px, picture.height_px});
}

// Built in place: moving in a variant made from the empty alternative draws a false
// -Wmaybe-uninitialized from GCC 12.
void RecordingCanvas::clear() { items_.emplace_back(std::in_place_type<RecordedClear>); }

bool near(Point a, Point b, double tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace ui
