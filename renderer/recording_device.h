#pragma once
// A device that draws nothing and remembers every operation, with metrics a test chooses and
// a plain text measure (every character as wide as the font's width, or half its height), so
// that the drawing engine's geometry can be checked number by number.
#include <memory>
#include <optional>
#include <vector>

#include "renderer/device.h"
#include "renderer/output.h"

namespace renderer {

struct RecordedOp {
    enum class Type { Pen, TextColour, Brush, Font, Polyline, Text, Ellipse, Rectangle, Bitmap, NewPage };
    Type type;
    std::vector<Point> points;  // polyline; text: its reference point
    Rect box;                   // ellipse, rectangle, bitmap
    std::u32string text;
    Align align = Align::Left;
    FontRequest font;  // the font selected when the operation ran
    PenRequest pen;    // the pen selected when the operation ran
    Rgb text_colour = 0;
    Brush brush = Brush::White;
};

class RecordingDevice : public Device {
public:
    explicit RecordingDevice(DeviceMetrics metrics) : metrics_(metrics) {}

    std::vector<RecordedOp> ops;
    std::vector<RecordedOp> of_type(RecordedOp::Type type) const;

    DeviceMetrics metrics() const override { return metrics_; }
    void select_pen(const PenRequest& pen) override;
    void set_text_colour(Rgb colour) override;
    void select_brush(Brush brush) override;
    void select_font(const FontRequest& font) override;
    int text_height() override;
    std::vector<int> text_advances(std::u32string_view text) override;
    void polyline(std::span<const Point> points) override;
    void text_out(Point at, Align align, std::u32string_view text) override;
    void ellipse(const Rect& box) override;
    void rectangle(const Rect& box) override;
    void draw_bitmap(const Rect& box, const Dib& dib) override;
    void new_page();

private:
    RecordedOp& add(RecordedOp::Type type);
    DeviceMetrics metrics_;
    PenRequest pen_;
    FontRequest font_;
    Rgb text_colour_ = 0;
    Brush brush_ = Brush::White;
};

// An output of recording devices: one device for a printer (pages marked by NewPage), one per
// page for a metafile, the first page for the clipboard. `fail_page` makes that metafile page
// fail to be created.
class RecordingOutput : public Output {
public:
    RecordingOutput(OutputKind kind, DeviceMetrics metrics) : kind_(kind), metrics_(metrics) {}
    std::vector<std::unique_ptr<RecordingDevice>> pages;
    std::string document_name;
    int fail_page = -1;
    std::optional<int> begin_result;  // set: begin fails with this result
    bool finished = false;
    bool aborted = false;

    OutputKind kind() const override { return kind_; }
    std::variant<Device*, int> begin(const std::string& document_name) override;
    std::variant<Device*, int> next_page(int n) override;
    int finish() override;
    void abort() override { aborted = true; }

private:
    OutputKind kind_;
    DeviceMetrics metrics_;
};

}  // namespace renderer
