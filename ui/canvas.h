#pragma once
// The drawing model of a picture box and of the printer page, as the windows and the printouts
// use it: a scale (twips, pixels, millimetres ... or a user scale set by two corners, y may
// point up), a current point, text printed at the current point with or without a line end,
// lines and boxes, circles and arcs with aspect, points, pictures, and the pen and font state
// (colours of the sixteen-colour palette, fill and draw styles, draw width, font).
//
// `Canvas` keeps that state and the scale arithmetic; what a primitive does on a device is left
// to `PainterCanvas` (QPainter on an image or a printer page) and `RecordingCanvas` (keeps the
// primitives in user coordinates for tests).
//
// Conventions, as the toolkit had them:
// - The scale maps the whole drawing area: scale(x1, y1, x2, y2) puts (x1, y1) at the top-left
//   and (x2, y2) at the bottom-right corner; y2 < y1 makes y point up.
// - Line and box set the current point to their end point, circle to its centre, pset to the
//   point. cls() clears to the back colour (and the background picture) and sets the current
//   point to (0, 0).
// - Text is drawn with its top-left corner at the current point. print() leaves the current point
//   just behind the text; print_line() moves it to the left edge of the scale and one line
//   height down on the device (whichever way y points). text_width()/text_height() are lengths
//   in scale units, never negative.
// - Arc angles are in radians, counterclockwise as seen on the device from the +x direction;
//   the arc runs from start to end, passing through 0 when end < start (an end of 0 is the full
//   turn). A negative angle also draws the radius to that end; both negative close a pie, which
//   the fill style fills. No angles: the full circle.
// - The radius is measured along x. Aspect is the ratio of the vertical to the horizontal
//   radius: below 1 the radius is the horizontal one, above 1 the vertical one.
// - Box outlines (and circles) are filled by the fill style in the fill colour; a filled box
//   ("BF") is solid in the line's own colour.
// - The draw width is in pixels of a 96-dpi screen; on a printer page it keeps that physical size.
//   Dashed draw styles are dashed at every width.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/picture.h"

namespace ui {

struct Color {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

// The sixteen-colour palette of the toolkit (0 black, 3 dark cyan, 12 light red, 15 white);
// a number outside 0..15 gives black.
Color qb_color(int number);
// A colour number of the toolkit (0x00BBGGRR).
Color color_from_number(long number);

enum class ScaleMode {
    user = 0,
    twips = 1,
    points = 2,
    pixels = 3,
    inches = 5,
    millimetres = 6,
    centimetres = 7
};

enum class DrawStyle {
    solid = 0,
    dash = 1,
    dot = 2,
    dash_dot = 3,
    dash_dot_dot = 4,
    transparent = 5,
    inside_solid = 6
};

enum class FillStyle {
    solid = 0,
    transparent = 1,
    horizontal = 2,
    vertical = 3,
    upward_diagonal = 4,
    downward_diagonal = 5,
    cross = 6,
    diagonal_cross = 7,
};

// A line, its box outline ("B") or the filled box ("BF").
enum class LineShape { line, box, filled_box };

struct Point {
    double x = 0, y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0, height = 0;
    friend bool operator==(Size, Size) = default;
};

// Start and end angle of an arc [rad] and the aspect of an ellipse.
struct Arc {
    std::optional<double> start;
    std::optional<double> end;
    double aspect = 1.0;
};

// What a primitive is drawn with.
struct Pen {
    Color color;  // the primitive's own colour, else the fore colour
    int draw_width = 1;
    DrawStyle draw_style = DrawStyle::solid;
    FillStyle fill_style = FillStyle::transparent;
    Color fill_color = kBlack;
};

struct Font {
    std::string name = "MS Sans Serif";
    double size_pt = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // --- Scale ---
    void scale(double x1, double y1, double x2, double y2);
    // The scale without corners: twips from the top-left corner.
    void reset_scale();
    void set_scale_mode(ScaleMode mode);
    ScaleMode scale_mode() const { return mode_; }
    double scale_left() const { return left_; }
    double scale_top() const { return top_; }
    double scale_width() const { return width_; }
    double scale_height() const { return height_; }
    // Each of these turns the scale into a user scale, as in the toolkit.
    void set_scale_left(double value);
    void set_scale_top(double value);
    void set_scale_width(double value);
    void set_scale_height(double value);
    // A horizontal or vertical length converted between two scale modes (user: the current scale).
    double scale_x(double length, ScaleMode from, ScaleMode to) const;
    double scale_y(double length, ScaleMode from, ScaleMode to) const;

    // --- Current point ---
    double current_x() const { return current_.x; }
    double current_y() const { return current_.y; }
    void set_current_x(double x) { current_.x = x; }
    void set_current_y(double y) { current_.y = y; }
    void move_to(double x, double y) { current_ = {x, y}; }

    // --- Pen, colours and font ---
    Color fore_color() const { return fore_; }
    void set_fore_color(Color c) { fore_ = c; }
    Color fill_color() const { return fill_color_; }
    void set_fill_color(Color c) { fill_color_ = c; }
    Color back_color() const { return back_; }
    void set_back_color(Color c) { back_ = c; }
    FillStyle fill_style() const { return fill_style_; }
    void set_fill_style(FillStyle s) { fill_style_ = s; }
    DrawStyle draw_style() const { return draw_style_; }
    void set_draw_style(DrawStyle s) { draw_style_ = s; }
    int draw_width() const { return draw_width_; }
    void set_draw_width(int pixels) { draw_width_ = pixels < 1 ? 1 : pixels; }

    const Font& font() const { return font_; }
    void set_font(const Font& font) { font_ = font; }
    std::string font_name() const { return font_.name; }
    void set_font_name(std::string name) { font_.name = std::move(name); }
    double font_size() const { return font_.size_pt; }
    void set_font_size(double points) { font_.size_pt = points; }
    bool font_bold() const { return font_.bold; }
    void set_font_bold(bool on) { font_.bold = on; }
    bool font_italic() const { return font_.italic; }
    void set_font_italic(bool on) { font_.italic = on; }
    bool font_underline() const { return font_.underline; }
    void set_font_underline(bool on) { font_.underline = on; }

    // --- Drawing ---
    void line(double x1, double y1, double x2, double y2, LineShape shape = LineShape::line,
              std::optional<Color> color = std::nullopt);
    // From the current point.
    void line_to(double x2, double y2, LineShape shape = LineShape::line,
                 std::optional<Color> color = std::nullopt);
    void circle(double x, double y, double radius, std::optional<Color> color = std::nullopt,
                const Arc& arc = {});
    void pset(double x, double y, std::optional<Color> color = std::nullopt);
    // Text at the current point, without and with a line end.
    void print(std::string_view text);
    void print_line(std::string_view text = {});
    // A label: text with a line end, from (x, y).
    void print_line_at(double x, double y, std::string_view text) {
        move_to(x, y);
        print_line(text);
    }
    double text_width(std::string_view text) const;
    double text_height(std::string_view text = "X") const;
    // A picture with its top-left corner at (x, y); without a size, in its own size (its pixels
    // at its own resolution, 96 dpi when it has none).
    void paint_picture(const Picture& picture, double x, double y, std::optional<double> width = std::nullopt,
                       std::optional<double> height = std::nullopt);
    void cls();

protected:
    // A drawing area of the given size in device pixels at the given resolution [dots per inch].
    Canvas(double device_width_px, double device_height_px, double dpi_x, double dpi_y, Font font = {});
    // A new device size (the scale mode is kept; a user scale is kept as it is).
    void set_device(double device_width_px, double device_height_px, double dpi_x, double dpi_y);

    // Device position (pixels) of a point in scale units, and device pixels per scale unit (signed).
    Point to_device(Point p) const;
    double pixels_per_unit_x() const;
    double pixels_per_unit_y() const;
    double dpi_x() const { return dpi_x_; }
    double dpi_y() const { return dpi_y_; }
    double device_width() const { return device_w_; }
    double device_height() const { return device_h_; }
    Pen pen(std::optional<Color> color) const;

    // What the device does. Points are in scale units; `pen` is the state at the call.
    virtual void on_scale(double x1, double y1, double x2, double y2);
    virtual void draw_line(Point from, Point to, const Pen& pen) = 0;
    virtual void draw_box(Point corner1, Point corner2, const Pen& pen, bool filled) = 0;
    virtual void draw_circle(Point centre, double radius, const Arc& arc, const Pen& pen) = 0;
    virtual void draw_point(Point at, const Pen& pen) = 0;
    virtual void draw_text(Point at, std::string_view text, bool line_end) = 0;
    // Width of a text and the line height of the current font (the same for every text) in device
    // pixels.
    virtual Size measure_text(std::string_view text) const = 0;
    // `size`: width and height as lengths in scale units; the picture extends to the right and
    // down on the device from `at`.
    virtual void draw_picture(const Picture& picture, Point at, Size size) = 0;
    virtual void clear() = 0;

private:
    double units_per_pixel(ScaleMode mode, bool horizontal) const;
    void apply_mode(ScaleMode mode);

    double device_w_, device_h_, dpi_x_, dpi_y_;
    ScaleMode mode_ = ScaleMode::twips;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    Point current_;
    Color fore_ = kBlack;
    Color fill_color_ = kBlack;
    Color back_ = kWhite;
    FillStyle fill_style_ = FillStyle::transparent;
    DrawStyle draw_style_ = DrawStyle::solid;
    int draw_width_ = 1;
    Font font_;
};

}  // namespace ui
