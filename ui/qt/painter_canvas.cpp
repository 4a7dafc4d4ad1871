/*
 * Carries out the Canvas drawing operations with QPainter onto one of three targets: an image of
 * its own, a painter the caller gives, or a paint device it opens its own painter on. Its own
 * image is made lazily. Until something reads it or draws on it, only the size and the start
 * colour are kept, so resizing a blank canvas costs nothing. Every drawing call goes through
 * paint, which takes a painter from begin_paint and wraps the work in save and restore with
 * antialiasing off. It then returns the painter to end_paint and calls on_change_.
 */
#include "ui/qt/painter_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/qt/named_controls.h"
#include "ui/qt/qt_picture.h"
#include "ui/qt/symbol_font.h"

namespace ui {

namespace {

// The canvas's own image, and pen widths, are counted in pixels of a 96-dpi screen.
constexpr double kScreenDpi = 96.0;

QColor qcolor(Color c) { return QColor(c.r, c.g, c.b); }

QPointF qpoint(Point p) { return {p.x, p.y}; }

// Text in the symbol font is mapped by symbol_font_text, as qt_font draws that font with a
// sans-serif face.
QString canvas_text(std::string_view text, const Font& font) {
    if (is_symbol_font(font.name)) return qs(symbol_font_text(text));
    return qs(text);
}

// inside_solid is drawn as an ordinary solid line.
Qt::PenStyle qt_pen_style(DrawStyle style) {
    switch (style) {
        case DrawStyle::dash:
            return Qt::DashLine;
        case DrawStyle::dot:
            return Qt::DotLine;
        case DrawStyle::dash_dot:
            return Qt::DashDotLine;
        case DrawStyle::dash_dot_dot:
            return Qt::DashDotDotLine;
        case DrawStyle::transparent:
            return Qt::NoPen;
        case DrawStyle::solid:
        case DrawStyle::inside_solid:
            break;
    }
    // Reached for solid, inside_solid and any value outside the enumeration.
    return Qt::SolidLine;
}

Qt::BrushStyle qt_brush_style(FillStyle style) {
    switch (style) {
        case FillStyle::solid:
            return Qt::SolidPattern;
        case FillStyle::transparent:
            return Qt::NoBrush;
        case FillStyle::horizontal:
            return Qt::HorPattern;
        case FillStyle::vertical:
            return Qt::VerPattern;
        case FillStyle::upward_diagonal:
            return Qt::BDiagPattern;
        case FillStyle::downward_diagonal:
            return Qt::FDiagPattern;
        case FillStyle::cross:
            return Qt::CrossPattern;
        case FillStyle::diagonal_cross:
            return Qt::DiagCrossPattern;
    }
    // A value outside the enumeration fills nothing.
    return Qt::NoBrush;
}

// An angle of the toolkit in degrees within [0, 360).
double arc_degrees(double radians) {
    // The sign is dropped, since draw_circle reads a negative angle as a request for a radius, not
    // as a direction. For example, −π/2 gives 90 and 3π gives 180. Rounding in the product can
    // yield exactly 360, which is folded to 0.
    double degrees = std::fmod(std::fabs(radians), 2 * std::numbers::pi) * 180.0 / std::numbers::pi;
    return degrees >= 360.0 ? 0.0 : degrees;
}

}  // namespace

// A canvas with an image of its own, at least 1×1 pixel. No pixels exist until first needed;
// unmade_fill_ holds the colour they will start with.
PainterCanvas::PainterCanvas(int width_px, int height_px, Color back, Font font)
    : Canvas(width_px, height_px, kScreenDpi, kScreenDpi, std::move(font)),
      unmade_fill_(qcolor(back)),
      unmade_size_(std::max(width_px, 1), std::max(height_px, 1)) {
    // resize compares the pending fill with this back colour.
    set_back_color(back);
}

// Turns the pending blank canvas into pixels once; afterwards unmade_fill_ is empty and the call
// does nothing. It is const, so image_ and unmade_fill_ are mutable.
void PainterCanvas::make_pixels() const {
    if (!unmade_fill_) return;
    image_ = QImage(unmade_size_, QImage::Format_RGB32);
    // 96 / 0.0254 ≈ 3779.5, rounded to 3780 dots per metre, so a saved file records 96 dpi.
    image_.setDotsPerMeterX(static_cast<int>(std::lround(kScreenDpi / 0.0254)));
    image_.setDotsPerMeterY(static_cast<int>(std::lround(kScreenDpi / 0.0254)));
    image_.fill(*unmade_fill_);
    unmade_fill_.reset();
}

// Reading the image makes the pixels.
const QImage& PainterCanvas::image() const {
    make_pixels();
    return image_;
}

// Gives the size without making the pixels.
QSize PainterCanvas::pixel_size() const { return unmade_fill_ ? unmade_size_ : image_.size(); }

// Draws through the caller's painter, which the canvas does not own. The device's size and logical
// dpi set the Canvas scale.
PainterCanvas::PainterCanvas(QPainter& painter, Font font)
    : Canvas(painter.device()->width(), painter.device()->height(), painter.device()->logicalDpiX(),
             painter.device()->logicalDpiY(), std::move(font)),
      external_(&painter) {}

// Opens a painter of its own on the device; that painter lives as long as the canvas.
PainterCanvas::PainterCanvas(QPaintDevice& device, Font font)
    : Canvas(device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY(), std::move(font)),
      owned_(std::make_unique<QPainter>(&device)),
      external_(owned_.get()) {}

// Sets only the Canvas size and scale; no painter is given here.
PainterCanvas::PainterCanvas(double device_width_px, double device_height_px, double dpi_x, double dpi_y,
                             Font font)
    : Canvas(device_width_px, device_height_px, dpi_x, dpi_y, std::move(font)) {}

PainterCanvas::~PainterCanvas() = default;

// Pixels are made first, so a canvas still blank saves as its fill colour. QImage picks the file
// format from the file name's suffix.
bool PainterCanvas::save(const std::filesystem::path& file) const {
    make_pixels();
    return !image_.isNull() && image_.save(QString::fromStdString(file.string()));
}

// The picture is kept so that clear can draw it again over the background.
void PainterCanvas::set_picture(const QImage& picture) {
    picture_ = picture;
    paint([&](QPainter& p) { p.drawImage(QPointF(0, 0), picture_); });
}

// Only a canvas still blank whose pending fill equals the current back colour can skip making
// pixels. After a change of back colour, the old area keeps the old fill and only the added area
// takes the new colour.
void PainterCanvas::resize(int width_px, int height_px) {
    // Still blank in one colour: only its size changes.
    if (unmade_fill_ && *unmade_fill_ == qcolor(back_color())) {
        unmade_size_ = QSize(std::max(width_px, 1), std::max(height_px, 1));
        set_device(unmade_size_.width(), unmade_size_.height(), kScreenDpi, kScreenDpi);
        if (on_change_) on_change_();
        return;
    }
    make_pixels();
    if (image_.isNull()) return;
    // The old content is copied at the top left, so shrinking crops it and growing fills the new
    // area with the back colour. For example, 100×50 grown to 150×50 keeps columns 0–99 and fills
    // columns 100–149.
    QImage bigger(std::max(width_px, 1), std::max(height_px, 1), image_.format());
    bigger.setDotsPerMeterX(image_.dotsPerMeterX());
    bigger.setDotsPerMeterY(image_.dotsPerMeterY());
    bigger.fill(qcolor(back_color()));
    {
        // The scope ends the painter on bigger before bigger is copied into image_.
        QPainter p(&bigger);
        p.drawImage(QPointF(0, 0), image_);
    }
    image_ = bigger;
    set_device(image_.width(), image_.height(), kScreenDpi, kScreenDpi);
    if (on_change_) on_change_();
}

// A size of 0 or less becomes 8.25 points.
QFont PainterCanvas::qt_font(const Font& font) {
    QFont f;
    if (is_symbol_font(font.name)) {
        f.setFamily(QStringLiteral("Sans Serif"));
        f.setStyleHint(QFont::SansSerif);
    } else {
        f.setFamily(QString::fromStdString(font.name));
    }
    f.setPointSizeF(font.size_pt > 0 ? font.size_pt : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

// Returns the caller's painter when there is one, otherwise a new painter on the image, which is
// made if need be. Returns nullptr when there is no image; end_paint deletes only a painter made
// here.
QPainter* PainterCanvas::begin_paint() {
    if (external_) return external_;
    make_pixels();
    if (image_.isNull()) return nullptr;
    return new QPainter(&image_);
}

void PainterCanvas::end_paint(QPainter* painter) {
    if (painter != external_) delete painter;
}

// Text is measured on the device it is drawn on, so sizes match that device's dpi.
const QPaintDevice* PainterCanvas::metrics_device() const {
    if (external_) return external_->device();
    make_pixels();
    return &image_;
}

// Returns false, drawing nothing and skipping on_change_, when there is no painter or the painter
// is not active. save and restore leave a caller's painter with the pen, brush and font it had.
bool PainterCanvas::paint(const std::function<void(QPainter&)>& paint_with) {
    QPainter* p = begin_paint();
    if (!p || !p->isActive()) {
        end_paint(p);
        return false;
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    paint_with(*p);
    p->restore();
    end_paint(p);
    if (on_change_) on_change_();
    return true;
}

// For example, draw_width 2 on a 192-dpi device gives 4 pixels, while 0 still draws 1 pixel. The
// cap is chosen from the unscaled draw_width.
void PainterCanvas::setup_pen(QPainter& p, const Pen& pen) const {
    // The draw width is in pixels of a 96-dpi screen: the same physical width on any device.
    const double width = pen.draw_width * dpi_x() / kScreenDpi;
    QPen qpen(qcolor(pen.color), width < 1.0 ? 1.0 : width, qt_pen_style(pen.draw_style),
              pen.draw_width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    p.setPen(qpen);
}

void PainterCanvas::setup_brush(QPainter& p, const Pen& pen) const {
    p.setBrush(QBrush(qcolor(pen.fill_color), qt_brush_style(pen.fill_style)));
}

void PainterCanvas::draw_line(Point from, Point to, const Pen& pen) {
    paint([&](QPainter& p) {
        setup_pen(p, pen);
        p.drawLine(qpoint(to_device(from)), qpoint(to_device(to)));
    });
}

void PainterCanvas::draw_box(Point corner1, Point corner2, const Pen& pen, bool filled) {
    paint([&](QPainter& p) {
        setup_pen(p, pen);
        // A filled box uses the pen's colour as a solid brush; otherwise it uses the fill colour
        // and fill style.
        if (filled)
            p.setBrush(QBrush(qcolor(pen.color)));
        else
            setup_brush(p, pen);
        p.drawRect(QRectF(qpoint(to_device(corner1)), qpoint(to_device(corner2))).normalized());
    });
}

// The radius is converted by the x scale. An aspect below 1 flattens the shape vertically; above 1
// it narrows it horizontally. For example, 10 units at 2 px per unit gives rx 20, ry 10 at aspect
// 0.5, and rx 10, ry 20 at aspect 2.
void PainterCanvas::draw_circle(Point centre, double radius, const Arc& arc, const Pen& pen) {
    double rx = radius * std::fabs(pixels_per_unit_x());
    double ry = rx;
    if (arc.aspect > 0 && arc.aspect < 1)
        ry = rx * arc.aspect;
    else if (arc.aspect > 1)
        rx = rx / arc.aspect;
    const QPointF c = qpoint(to_device(centre));
    const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    paint([&](QPainter& p) {
        setup_pen(p, pen);
        // With neither angle given, the whole ellipse is drawn with the pen's fill.
        if (!arc.start && !arc.end) {
            setup_brush(p, pen);
            p.drawEllipse(box);
            return;
        }
        // A missing end is 2π, which arc_degrees folds to 0. So with no end, start 0 gives a span
        // of 0, which becomes 360: a full turn.
        const double start = arc_degrees(arc.start.value_or(0));
        const double end = arc_degrees(arc.end.value_or(2 * std::numbers::pi));
        double span = end - start;
        // For example, start 270 and end 90 give −180, which becomes 180, going counter-clockwise
        // through 0.
        if (span <= 0) span += 360.0;
        // A negative angle asks for a radius from the centre to that end of the arc.
        const bool start_radius = arc.start && *arc.start < 0;
        const bool end_radius = arc.end && *arc.end < 0;
        QPainterPath path;
        // arcTo first draws a line from the current point, here the centre, to the arc's start:
        // the first radius.
        if (start_radius) {
            path.moveTo(c);
            path.arcTo(box, start, span);
        } else {
            // arcMoveTo puts the start on the arc itself, so no line leads in.
            path.arcMoveTo(box, start);
            path.arcTo(box, start, span);
        }
        if (end_radius) path.lineTo(c);
        // Only with both radii is the shape a closed pie, filled with the fill brush; otherwise
        // only the outline is stroked.
        if (start_radius && end_radius) {
            path.closeSubpath();
            setup_brush(p, pen);
            p.drawPath(path);
        } else {
            p.strokePath(path, p.pen());
        }
    });
}

void PainterCanvas::draw_point(Point at, const Pen& pen) {
    paint([&](QPainter& p) {
        setup_pen(p, pen);
        p.drawPoint(qpoint(to_device(at)));
    });
}

// at is the text's top left, so the baseline goes one ascent lower. The colour is fore_color, not
// a pen, and the flag is not used.
void PainterCanvas::draw_text(Point at, std::string_view text, bool) {
    const QString shown = canvas_text(text, font());
    if (shown.isEmpty()) return;
    const QFont qfont = qt_font(font());
    const Color colour = fore_color();
    paint([&](QPainter& p) {
        p.setFont(qfont);
        p.setPen(qcolor(colour));
        const QFontMetricsF metrics(p.font(), p.device());
        const Point top_left = to_device(at);
        p.drawText(QPointF(top_left.x, top_left.y + metrics.ascent()), shown);
    });
}

// Width is the advance of the text as drawn after symbol mapping; height is the line spacing. This
// can make the image's pixels through metrics_device.
Size PainterCanvas::measure_text(std::string_view text) const {
    const QFontMetricsF metrics(qt_font(font()), metrics_device());
    return {metrics.horizontalAdvance(canvas_text(text, font())), metrics.lineSpacing()};
}

// The absolute values keep the target's width and height positive under a flipped scale. A picture
// that gives no image draws nothing.
void PainterCanvas::draw_picture(const Picture& picture, Point at, Size size) {
    const QImage image = image_view(picture);
    if (image.isNull()) return;
    const Point top_left = to_device(at);
    const QRectF target(top_left.x, top_left.y, std::fabs(size.width * pixels_per_unit_x()),
                        std::fabs(size.height * pixels_per_unit_y()));
    paint([&](QPainter& p) { p.drawImage(target, image); });
}

// Paints the whole device in the back colour and then redraws the set_picture picture, so that
// picture survives clearing.
void PainterCanvas::clear() {
    paint([&](QPainter& p) {
        p.fillRect(QRectF(0, 0, device_width(), device_height()), qcolor(back_color()));
        if (!picture_.isNull()) p.drawImage(QPointF(0, 0), picture_);
    });
}

}  // namespace ui
