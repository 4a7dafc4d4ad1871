#pragma once
// The enhanced-metafile device: the drawing recorded into an EMF kept in memory, on the
// reference screen of emf_writer.h (its metrics are the page's, with no physical offset). Text
// is measured by a TextMeasure with the fonts of this system and written with its advances, so
// the metafile's lines break where the renderer broke them. Faces are written as an office
// suite knows them (font_faces.h).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "renderer/device.h"
#include "renderer/emf_writer.h"
#include "renderer/text_measure.h"

namespace renderer {

class EmfDevice : public Device {
public:
    EmfDevice(std::unique_ptr<TextMeasure> measure, std::string_view description,
              EmfReference reference = {});

    // Ends the metafile and gives its bytes, bounded by everything drawn.
    std::vector<std::uint8_t> close();
    const Bounds& bounds() const { return bounds_; }

    DeviceMetrics metrics() const override { return metrics_; }
    void select_pen(const PenRequest& pen) override;
    void set_text_colour(Rgb colour) override;
    void select_brush(Brush brush) override;
    void select_font(const FontRequest& font) override;
    int text_height() override { return measure_->height(); }
    std::vector<int> text_advances(std::u32string_view text) override { return measure_->advances(text); }
    void polyline(std::span<const Point> points) override;
    void text_out(Point at, Align align, std::u32string_view text) override;
    void ellipse(const Rect& box) override;
    void rectangle(const Rect& box) override;
    void draw_bitmap(const Rect& box, const Dib& dib) override;

private:
    EmfWriter writer_;
    std::unique_ptr<TextMeasure> measure_;
    DeviceMetrics metrics_;
    FontRequest font_;
    std::uint32_t pen_ = 0;  // 0: no pen of ours selected
    std::uint32_t font_handle_ = 0;
    std::uint32_t align_ = 0xFFFFFFFFu;
    int pen_width_ = 0;
    Bounds bounds_;
};

}  // namespace renderer
