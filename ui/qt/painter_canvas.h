#pragma once
// A canvas that draws with QPainter: onto an image of its own (a picture box that keeps its
// drawing, saved as BMP or PNG), onto any other paint device, or through a painter already active
// on a device (a printer page).
//
// An image canvas makes its pixels when it is first drawn on or read: a picture box that is never
// shown or drawn on (a hidden button of the main window) takes no memory for them.
//
// Lines, boxes and circles are drawn without antialiasing, as the toolkit drew them, so a line
// lands on whole pixels; text is antialiased. Text in the font "Symbol" is drawn as the Greek
// letters it stands for (ui/qt/symbol_font.h) in an ordinary sans-serif font.
#include <QColor>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "ui/canvas.h"

class QFont;
class QPainter;
class QPaintDevice;

namespace ui {

class PainterCanvas : public Canvas {
public:
    // An image of its own, width x height pixels at 96 dpi, filled with `back`.
    PainterCanvas(int width_px, int height_px, Color back = kWhite, Font font = {});
    // Draws through `painter`, active on its device for as long as the canvas is used; the
    // drawing area is the device's whole area.
    explicit PainterCanvas(QPainter& painter, Font font = {});
    // Draws on `device` through a painter of its own, active for the life of the canvas.
    explicit PainterCanvas(QPaintDevice& device, Font font = {});
    ~PainterCanvas() override;

    // The picture drawn so far (an image canvas; empty for one drawing through a painter).
    const QImage& image() const;
    // The size of the drawing area in pixels.
    QSize pixel_size() const;
    // Saves the image; the format follows the extension (".bmp", ".png"). False on failure.
    bool save(const std::filesystem::path& file) const;
    // The background picture, drawn at the top-left corner now and by every cls().
    void set_picture(const QImage& picture);
    // A new size of the image canvas: the drawing is kept where it fits, the rest is back colour.
    void resize(int width_px, int height_px);
    // Called after every change of the image (a picture box repaints itself from it).
    void set_on_change(std::function<void()> on_change) { on_change_ = std::move(on_change); }

    // The Qt font for a canvas font (the Symbol font becomes an ordinary sans-serif font).
    static QFont qt_font(const Font& font);

protected:
    // For a canvas over a device whose painter starts later (the printer).
    PainterCanvas(double device_width_px, double device_height_px, double dpi_x, double dpi_y, Font font);

    // The painter to draw with, or null when nothing can be drawn now; `end_paint` after each
    // primitive.
    virtual QPainter* begin_paint();
    virtual void end_paint(QPainter* painter);
    // The device whose resolution the text is measured at.
    virtual const QPaintDevice* metrics_device() const;

    void draw_line(Point from, Point to, const Pen& pen) override;
    void draw_box(Point corner1, Point corner2, const Pen& pen, bool filled) override;
    void draw_circle(Point centre, double radius, const Arc& arc, const Pen& pen) override;
    void draw_point(Point at, const Pen& pen) override;
    void draw_text(Point at, std::string_view text, bool line_end) override;
    Size measure_text(std::string_view text) const override;
    void draw_picture(const Picture& picture, Point at, Size size) override;
    void clear() override;

private:
    // Runs `paint` with a prepared painter (no antialiasing for shapes); false when none.
    bool paint(const std::function<void(QPainter&)>& paint_with);
    void setup_pen(QPainter& p, const Pen& pen) const;
    void setup_brush(QPainter& p, const Pen& pen) const;
    // The image canvas's pixels, filled with the colour it was made with, once they are needed.
    void make_pixels() const;

    mutable QImage image_;
    // While an image canvas has no pixels yet: its size and the colour they will be filled with.
    mutable std::optional<QColor> unmade_fill_;
    QSize unmade_size_;
    QImage picture_;
    std::unique_ptr<QPainter> owned_;
    QPainter* external_ = nullptr;
    std::function<void()> on_change_;
};

}  // namespace ui
