#pragma once
// A canvas that draws nothing and keeps every primitive in the coordinates of the scale in force
// (user coordinates after a user scale), with the pen, colour and font it was drawn with, so
// drawing routines are tested by comparing primitives (to 1e-3 mm) instead of pixels.
//
// Text is measured by a fixed rule: every character is half the font size wide and a line is 1.2
// times the font size high (points at the canvas's resolution). Tests of where printed text lands
// then do not depend on the installed fonts.
#include <string>
#include <variant>
#include <vector>

#include "ui/canvas.h"

namespace ui {

struct RecordedScale {
    double x1, y1, x2, y2;
};
struct RecordedLine {
    Point from, to;
    Pen pen;
};
struct RecordedBox {
    Point corner1, corner2;
    Pen pen;
    bool filled;  // "BF": solid in the pen's colour
};
struct RecordedCircle {
    Point centre;
    double radius;
    Arc arc;
    Pen pen;
};
struct RecordedPoint {
    Point at;
    Pen pen;
};
struct RecordedText {
    Point at;  // top-left corner
    std::string text;
    Font font;
    Color color;
    bool line_end;
};
struct RecordedPicture {
    Point at;
    Size size;  // scale units
    int width_px, height_px;
};
struct RecordedClear {};

using Recorded = std::variant<RecordedScale, RecordedLine, RecordedBox, RecordedCircle, RecordedPoint,
                              RecordedText, RecordedPicture, RecordedClear>;

class RecordingCanvas : public Canvas {
public:
    // A drawing area of width x height pixels at `dpi` (the default: a picture box at 96 dpi).
    RecordingCanvas(int width_px = 800, int height_px = 600, double dpi = 96.0, Font font = {});

    const std::vector<Recorded>& items() const { return items_; }
    // Every recorded primitive of one kind, in order.
    template <class T>
    std::vector<T> all() const {
        std::vector<T> found;
        for (const auto& item : items_)
            if (const auto* p = std::get_if<T>(&item)) found.push_back(*p);
        return found;
    }
    void forget() { items_.clear(); }

protected:
    void on_scale(double x1, double y1, double x2, double y2) override;
    void draw_line(Point from, Point to, const Pen& pen) override;
    void draw_box(Point corner1, Point corner2, const Pen& pen, bool filled) override;
    void draw_circle(Point centre, double radius, const Arc& arc, const Pen& pen) override;
    void draw_point(Point at, const Pen& pen) override;
    void draw_text(Point at, std::string_view text, bool line_end) override;
    Size measure_text(std::string_view text) const override;
    void draw_picture(const Picture& picture, Point at, Size size) override;
    void clear() override;

private:
    std::vector<Recorded> items_;
};

// True when the two points are within `tolerance` of each other in both coordinates.
bool near(Point a, Point b, double tolerance = 1e-3);

}  // namespace ui
