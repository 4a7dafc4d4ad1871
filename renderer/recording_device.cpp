/*
 * Records the drawing engine's calls for tests. Each RecordingDevice call appends a RecordedOp
 * that also carries the pen, brush, text colour and font in force. RecordingOutput hands out one
 * such device per page, or a single one for a printer, with switches that make begin or a chosen
 * page fail.
 */
#include "renderer/recording_device.h"

#include <algorithm>
#include <cstdlib>

#include "exchange/plot_result_codes.h"

namespace renderer {

std::vector<RecordedOp> RecordingDevice::of_type(RecordedOp::Type type) const {
    std::vector<RecordedOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                 [&](const RecordedOp& op) { return op.type == type; });
    return out;
}

RecordedOp& RecordingDevice::add(RecordedOp::Type type) {
    // Each op snapshots the current state. The returned reference stays valid only until the next
    // op is added.
    RecordedOp op{type, {}, {}, {}, Align::Left, font_, pen_, text_colour_, brush_};
    ops.push_back(std::move(op));
    return ops.back();
}

void RecordingDevice::select_pen(const PenRequest& pen) {
    pen_ = pen;
    add(RecordedOp::Type::Pen);
}
void RecordingDevice::set_text_colour(Rgb colour) {
    text_colour_ = colour;
    add(RecordedOp::Type::TextColour);
}
void RecordingDevice::select_brush(Brush brush) {
    brush_ = brush;
    add(RecordedOp::Type::Brush);
}
void RecordingDevice::select_font(const FontRequest& font) {
    font_ = font;
    add(RecordedOp::Type::Font);
}

int RecordingDevice::text_height() { return std::max(1, std::abs(font_.height)); }

std::vector<int> RecordingDevice::text_advances(std::u32string_view text) {
    // Every character gets the same width: the font width if positive, else half the absolute
    // height with a minimum of 1. Height -20 gives 10, so "abc" measures 10, 20, 30.
    const int each = font_.width > 0 ? font_.width : std::max(1, std::abs(font_.height) / 2);
    std::vector<int> out(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = each * static_cast<int>(i + 1);
    return out;
}

void RecordingDevice::polyline(std::span<const Point> points) {
    add(RecordedOp::Type::Polyline).points.assign(points.begin(), points.end());
}
void RecordingDevice::text_out(Point at, Align align, std::u32string_view text) {
    auto& op = add(RecordedOp::Type::Text);
    op.points = {at};
    op.align = align;
    op.text = text;
}
void RecordingDevice::ellipse(const Rect& box) { add(RecordedOp::Type::Ellipse).box = box; }
void RecordingDevice::rectangle(const Rect& box) { add(RecordedOp::Type::Rectangle).box = box; }
void RecordingDevice::draw_bitmap(const Rect& box, const Dib&) { add(RecordedOp::Type::Bitmap).box = box; }
void RecordingDevice::new_page() { add(RecordedOp::Type::NewPage); }

std::variant<Device*, int> RecordingOutput::begin(const std::string& name) {
    document_name = name;
    // A set begin_result fails before any page device is made, so pages stays empty.
    if (begin_result) return *begin_result;
    pages.push_back(std::make_unique<RecordingDevice>(metrics_));
    return pages.back().get();
}

std::variant<Device*, int> RecordingOutput::next_page(int n) {
    // A printer keeps one device and marks each break with a NewPage op; n and fail_page are not
    // checked on this path.
    if (kind_ == OutputKind::Printer) {
        pages.back()->new_page();
        return pages.back().get();
    }
    if (n == fail_page) return exchange::plot_result::kMetafileNotCreated;
    pages.push_back(std::make_unique<RecordingDevice>(metrics_));
    return pages.back().get();
}

int RecordingOutput::finish() {
    finished = true;
    // Returns the number of page devices, which is one for a whole printer job.
    return static_cast<int>(pages.size());
}

}  // namespace renderer
