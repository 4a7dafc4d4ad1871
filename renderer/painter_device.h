#pragma once
// The device over a QPainter: printer pages (QPrinter, also into a PDF file) and pictures
// (QImage). Metrics are given by whoever set the painter up, since a picture stands in for
// another device (the metafile's reference screen on the clipboard).
#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPen>
#include <cstdint>
#include <unordered_map>

#include "renderer/device.h"
#include "renderer/qt_text.h"

class QPainter;

namespace renderer {

class PainterDevice : public Device {
public:
    PainterDevice(QPainter& painter, DeviceMetrics metrics);

    const Bounds& bounds() const { return bounds_; }

    DeviceMetrics metrics() const override { return metrics_; }
    void select_pen(const PenRequest& pen) override;
    void set_text_colour(Rgb colour) override;
    void select_brush(Brush brush) override;
    void select_font(const FontRequest& font) override;
    int text_height() override { return measure_.height(); }
    std::vector<int> text_advances(std::u32string_view text) override { return measure_.advances(text); }
    void polyline(std::span<const Point> points) override;
    void text_out(Point at, Align align, std::u32string_view text) override;
    void ellipse(const Rect& box) override;
    void rectangle(const Rect& box) override;
    void draw_bitmap(const Rect& box, const Dib& dib) override;

private:
    QPainter& painter_;
    DeviceMetrics metrics_;
    QtTextMeasure measure_;
    FontRequest font_request_;
    QPen pen_;
    int pen_width_ = 0;
    QColor text_colour_;
    QBrush brush_;
    Bounds bounds_;
    // Decoded bitmaps by Dib::serial(): a bitmap shown on every page is decoded once, and a
    // PDF holds one copy of an image drawn again and again.
    std::unordered_map<std::uint64_t, QImage> images_;
};

}  // namespace renderer
