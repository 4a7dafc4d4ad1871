#pragma once
// Measures text in a font the way the devices draw it, for the devices that cannot measure
// themselves (the metafile writer) and for the QPainter device.
#include <memory>
#include <string_view>
#include <vector>

#include "renderer/device.h"

namespace renderer {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual void select(const FontRequest& font) = 0;
    virtual int ascent() const = 0;
    virtual int descent() const = 0;
    int height() const { return ascent() + descent(); }
    // The advance after each character, summed from the start (no kerning, as GDI measures).
    virtual std::vector<int> advances(std::u32string_view text) const = 0;
};

// The box a text covers, its baseline through `at`, turned by the escapement (tenths of a degree).
Rect text_box(Point at, Align align, int width, int ascent, int descent, int escapement);

// The smallest rectangle holding everything drawn on a page.
class Bounds {
public:
    void add(const Rect& r);
    void add(std::span<const Point> points, int pen_width);
    bool empty() const { return empty_; }
    const Rect& rect() const { return rect_; }

private:
    bool empty_ = true;
    Rect rect_;
};

}  // namespace renderer
