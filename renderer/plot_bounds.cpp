#include "renderer/plot_bounds.h"

#include "renderer/dib.h"

namespace renderer {

namespace {

// About the bytes of the metafile records an operation makes (emf_writer.h): a pen or font made,
// selected and the old one deleted; a state record; a polyline, text with its advances, a box, a
// stretched picture.
constexpr std::uint64_t kPenBytes = 52, kFontBytes = 356, kStateBytes = 12, kBoxBytes = 24;
constexpr std::uint64_t kPolylineBytes = 28, kPointBytes = 8;
constexpr std::uint64_t kTextBytes = 88, kCharacterBytes = 6;
constexpr std::uint64_t kBitmapBytes = 80;

}  // namespace

bool CostMeter::charge(std::uint64_t bytes) {
    if (over_ || bytes > bound_ - spent_) {
        over_ = true;
        return false;
    }
    spent_ += bytes;
    return true;
}

void CostMeter::select_pen(const PenRequest& pen) {
    if (charge(kPenBytes)) device_->select_pen(pen);
}

void CostMeter::set_text_colour(Rgb colour) {
    if (charge(kStateBytes)) device_->set_text_colour(colour);
}

void CostMeter::select_brush(Brush brush) {
    if (charge(kStateBytes)) device_->select_brush(brush);
}

void CostMeter::select_font(const FontRequest& font) {
    if (charge(kFontBytes)) device_->select_font(font);
}

void CostMeter::polyline(std::span<const Point> points) {
    if (charge(kPolylineBytes + kPointBytes * points.size())) device_->polyline(points);
}

void CostMeter::text_out(Point at, Align align, std::u32string_view text) {
    if (charge(kTextBytes + kCharacterBytes * text.size())) device_->text_out(at, align, text);
}

void CostMeter::ellipse(const Rect& box) {
    if (charge(kBoxBytes)) device_->ellipse(box);
}

void CostMeter::rectangle(const Rect& box) {
    if (charge(kBoxBytes)) device_->rectangle(box);
}

void CostMeter::draw_bitmap(const Rect& box, const Dib& dib) {
    if (charge(kBitmapBytes + dib.info().size() + dib.bits().size())) device_->draw_bitmap(box, dib);
}

std::vector<int> BlankPage::text_advances(std::u32string_view text) {
    // Nothing is measured on a page that is never shown: one unit a character.
    std::vector<int> advances(text.size());
    for (std::size_t i = 0; i < advances.size(); ++i) advances[i] = static_cast<int>(i) + 1;
    return advances;
}

}  // namespace renderer
