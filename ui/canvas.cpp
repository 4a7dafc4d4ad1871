#include "ui/canvas.h"

#include <array>
#include <cmath>

namespace ui {

Color qb_color(int number) {
    static constexpr std::array<Color, 16> palette = {{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    if (number < 0 || number > 15) return kBlack;
    return palette[static_cast<size_t>(number)];
}

Color color_from_number(long number) {
    return {static_cast<uint8_t>(number & 0xFF), static_cast<uint8_t>((number >> 8) & 0xFF),
            static_cast<uint8_t>((number >> 16) & 0xFF)};
}

Canvas::Canvas(double device_width_px, double device_height_px, double dpi_x, double dpi_y, Font font)
    : device_w_(device_width_px),
      device_h_(device_height_px),
      dpi_x_(dpi_x),
      dpi_y_(dpi_y),
      font_(std::move(font)) {
    apply_mode(ScaleMode::twips);
}

void Canvas::set_device(double device_width_px, double device_height_px, double dpi_x, double dpi_y) {
    device_w_ = device_width_px;
    device_h_ = device_height_px;
    dpi_x_ = dpi_x;
    dpi_y_ = dpi_y;
    if (mode_ != ScaleMode::user) apply_mode(mode_);
}

double Canvas::units_per_pixel(ScaleMode mode, bool horizontal) const {
    const double dpi = horizontal ? dpi_x_ : dpi_y_;
    switch (mode) {
        case ScaleMode::twips:
            return 1440.0 / dpi;
        case ScaleMode::points:
            return 72.0 / dpi;
        case ScaleMode::pixels:
            return 1.0;
        case ScaleMode::inches:
            return 1.0 / dpi;
        case ScaleMode::millimetres:
            return 25.4 / dpi;
        case ScaleMode::centimetres:
            return 2.54 / dpi;
        case ScaleMode::user:
            return horizontal ? width_ / device_w_ : height_ / device_h_;
    }
    return 1.0;
}

void Canvas::apply_mode(ScaleMode mode) {
    if (mode == ScaleMode::user) {
        mode_ = ScaleMode::user;
        return;
    }
    mode_ = mode;
    left_ = 0;
    top_ = 0;
    width_ = device_w_ * units_per_pixel(mode, true);
    height_ = device_h_ * units_per_pixel(mode, false);
}

void Canvas::scale(double x1, double y1, double x2, double y2) {
    // A degenerate scale would divide by zero in every later call; it is not taken.
    if (x2 == x1 || y2 == y1 || !std::isfinite(x2 - x1) || !std::isfinite(y2 - y1)) return;
    mode_ = ScaleMode::user;
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
    on_scale(x1, y1, x2, y2);
}

void Canvas::on_scale(double, double, double, double) {}

void Canvas::reset_scale() { apply_mode(ScaleMode::twips); }

void Canvas::set_scale_mode(ScaleMode mode) { apply_mode(mode); }

void Canvas::set_scale_left(double value) {
    mode_ = ScaleMode::user;
    left_ = value;
}

void Canvas::set_scale_top(double value) {
    mode_ = ScaleMode::user;
    top_ = value;
}

void Canvas::set_scale_width(double value) {
    if (value == 0 || !std::isfinite(value)) return;
    mode_ = ScaleMode::user;
    width_ = value;
}

void Canvas::set_scale_height(double value) {
    if (value == 0 || !std::isfinite(value)) return;
    mode_ = ScaleMode::user;
    height_ = value;
}

double Canvas::scale_x(double length, ScaleMode from, ScaleMode to) const {
    return length / units_per_pixel(from, true) * units_per_pixel(to, true);
}

double Canvas::scale_y(double length, ScaleMode from, ScaleMode to) const {
    return length / units_per_pixel(from, false) * units_per_pixel(to, false);
}

double Canvas::pixels_per_unit_x() const { return device_w_ / width_; }

double Canvas::pixels_per_unit_y() const { return device_h_ / height_; }

Point Canvas::to_device(Point p) const {
    return {(p.x - left_) * pixels_per_unit_x(), (p.y - top_) * pixels_per_unit_y()};
}

Pen Canvas::pen(std::optional<Color> color) const {
    return {color.value_or(fore_), draw_width_, draw_style_, fill_style_, fill_color_};
}

void Canvas::line(double x1, double y1, double x2, double y2, LineShape shape, std::optional<Color> color) {
    const Point a{x1, y1}, b{x2, y2};
    if (shape == LineShape::line)
        draw_line(a, b, pen(color));
    else
        draw_box(a, b, pen(color), shape == LineShape::filled_box);
    current_ = b;
}

void Canvas::line_to(double x2, double y2, LineShape shape, std::optional<Color> color) {
    line(current_.x, current_.y, x2, y2, shape, color);
}

void Canvas::circle(double x, double y, double radius, std::optional<Color> color, const Arc& arc) {
    draw_circle({x, y}, std::fabs(radius), arc, pen(color));
    current_ = {x, y};
}

void Canvas::pset(double x, double y, std::optional<Color> color) {
    draw_point({x, y}, pen(color));
    current_ = {x, y};
}

void Canvas::print(std::string_view text) {
    draw_text(current_, text, false);
    current_.x += measure_text(text).width / pixels_per_unit_x();
}

void Canvas::print_line(std::string_view text) {
    draw_text(current_, text, true);
    current_.x = left_;
    // The line height is the font's, whatever the text: taken without one, so that the text is not
    // laid out a second time for a width nobody uses.
    current_.y += measure_text({}).height / pixels_per_unit_y();
}

double Canvas::text_width(std::string_view text) const {
    return std::fabs(measure_text(text).width / pixels_per_unit_x());
}

double Canvas::text_height(std::string_view text) const {
    return std::fabs(measure_text(text).height / pixels_per_unit_y());
}

void Canvas::paint_picture(const Picture& picture, double x, double y, std::optional<double> width,
                           std::optional<double> height) {
    // Own size: the picture's pixels at its resolution, turned into device pixels, then units.
    const double own_dpi_x = picture.dpi_x > 0 ? picture.dpi_x : 96.0;
    const double own_dpi_y = picture.dpi_y > 0 ? picture.dpi_y : 96.0;
    const double w = width.value_or(picture.width_px * dpi_x_ / own_dpi_x / std::fabs(pixels_per_unit_x()));
    const double h = height.value_or(picture.height_px * dpi_y_ / own_dpi_y / std::fabs(pixels_per_unit_y()));
    draw_picture(picture, {x, y}, Size{w, h});
}

void Canvas::cls() {
    clear();
    current_ = {0, 0};
}

}  // namespace ui
