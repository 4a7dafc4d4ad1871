#pragma once
// The drawing surface of the plot renderer: the few GDI-like operations that the plot records
// need (pens, a white or hollow brush, fonts with a direction, polylines, text on a baseline,
// ellipses, rectangles, stretched bitmaps) and the device metrics the page geometry is made of.
//
// Coordinates are whole device units, x to the right and y downward from the top left corner of
// the printable area. A device keeps no current position: the drawing engine keeps it and says
// where each text goes. Devices: a recording device for tests, a QPainter device (printer, PDF,
// picture) and an enhanced-metafile device; they differ only in how they draw.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace renderer {

class Dib;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A Windows colour value 00BBGGRR: red in the low byte, blue in the third.
using Rgb = std::uint32_t;

// MAKE_RGB(a, b, c) = a * 65536 + b * 256 + c with a the blue, b the green and c the red part.
constexpr Rgb make_rgb(int blue, int green, int red) {
    return static_cast<Rgb>(blue) * 65536u + static_cast<Rgb>(green) * 256u + static_cast<Rgb>(red);
}
constexpr int red_of(Rgb c) { return static_cast<int>(c & 0xFFu); }
constexpr int green_of(Rgb c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int blue_of(Rgb c) { return static_cast<int>((c >> 16) & 0xFFu); }

// What a device tells about itself (GetDeviceCaps).
struct DeviceMetrics {
    int offset_x = 0;  // physical offset of the printable area from the paper's edge
    int offset_y = 0;
    int width = 0;  // printable width and height
    int height = 0;
    int dpi_x = 96;  // device units per inch
    int dpi_y = 96;
    int colours = -1;  // number of colours; -1: more than 256
    bool monochrome() const { return colours == 1 || colours == 2; }
    double units_per_mm_x() const { return dpi_x / 25.4; }
    double units_per_mm_y() const { return dpi_y / 25.4; }
};

// Horizontal alignment of text at its reference point; the reference point is on the baseline.
enum class Align { Left, Right, Centre };

enum class Brush { White, Hollow };

// A solid pen; width 0 is the thinnest line the device draws.
struct PenRequest {
    int width = 0;
    Rgb colour = 0;
    friend bool operator==(const PenRequest&, const PenRequest&) = default;
};

// A font as CreateFontIndirect takes it: a negative height asks for the character height, a
// positive one for the cell height; width 0 is the face's natural width; escapement in tenths
// of a degree counter-clockwise; weight 100 to 900 (400 normal, 700 bold); charset 238 Central
// European, 204 Cyrillic, 1 default. The face is the Windows face as the plot file names it;
// each device substitutes a font it has.
struct FontRequest {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    int charset = 1;
    std::string face;
    friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

class Device {
public:
    virtual ~Device() = default;

    virtual DeviceMetrics metrics() const = 0;

    virtual void select_pen(const PenRequest& pen) = 0;
    virtual void set_text_colour(Rgb colour) = 0;
    virtual void select_brush(Brush brush) = 0;
    virtual void select_font(const FontRequest& font) = 0;

    // Height of the selected font's cell (ascent + descent), as the extent of "Ay" gives it.
    virtual int text_height() = 0;
    // The advance after each character of `text` in the selected font, summed from the start
    // (the partial widths of GetTextExtentExPoint); the last one is the whole text's width.
    virtual std::vector<int> text_advances(std::u32string_view text) = 0;

    virtual void polyline(std::span<const Point> points) = 0;
    // Text on a transparent background in the text colour and the selected font (and its
    // direction), its baseline through `at`, starting, ending or centred there.
    virtual void text_out(Point at, Align align, std::u32string_view text) = 0;
    // Outlined with the selected pen and filled with the selected brush.
    virtual void ellipse(const Rect& box) = 0;
    virtual void rectangle(const Rect& box) = 0;
    // The whole bitmap stretched into `box`.
    virtual void draw_bitmap(const Rect& box, const Dib& dib) = 0;
};

}  // namespace renderer
