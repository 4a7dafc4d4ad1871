/*
 * Implements a drawing device that turns each call into a metafile record through writer_, while a
 * separate text measure supplies the glyph advances and font metrics that the records need. Each
 * drawing call adds the area it touched to bounds_, and close releases the selected pen and font
 * and passes that union to finish, which ends the recording. Pens and fonts are created and
 * selected first, and only then is the previous one deleted, so a selected object is never
 * deleted.
 */
#include "renderer/emf_device.h"

#include "renderer/dib.h"
#include "renderer/font_faces.h"
#include "renderer/plot_text.h"

namespace renderer {

namespace {

// GDI's TRANSPARENT background mode, set once in the constructor so that text leaves its cell
// unfilled.
constexpr std::uint32_t kTransparent = 1;
constexpr std::uint32_t kBaseline = 24, kLeft = 0, kRight = 2, kCentre = 6;  // TA_ values

// advances holds running widths, so each dx is the difference from the one before; for example,
// advances 10, 22, 30 give dx 10, 12, 8. A character above U+FFFF becomes a surrogate pair whose
// second unit gets dx 0, which keeps one dx per UTF-16 unit. Needs at least one advance per
// character.
std::u16string utf16(std::u32string_view text, const std::vector<int>& advances,
                     std::vector<std::int32_t>& dx) {
    std::u16string out;
    int previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const int advance = advances[i] - previous;
        previous = advances[i];
        if (c >= 0x10000 && c <= 0x10FFFF) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
            dx.push_back(advance);
            dx.push_back(0);
        } else {
            out.push_back(c < 0x10000 ? static_cast<char16_t>(c) : u'?');
            dx.push_back(advance);
        }
    }
    return out;
}

// For strings whose widths do not matter; the zero advances and the dx list are thrown away.
std::u16string utf16(std::u32string_view text) {
    std::vector<int> advances(text.size(), 0);
    std::vector<std::int32_t> dx;
    return utf16(text, advances, dx);
}

}  // namespace

// The description follows the metafile convention: the application name and the picture name, each
// ended by NUL, then a final NUL.
EmfDevice::EmfDevice(std::unique_ptr<TextMeasure> measure, std::string_view description,
                     EmfReference reference)
    : writer_(reference, utf16(U"Drovix" + std::u32string(1, U'\0') + decode_line(description) +
                               std::u32string(2, U'\0'))),
      measure_(std::move(measure)) {
    metrics_.width = reference.width_px;
    metrics_.height = reference.height_px;
    metrics_.dpi_x = reference.dpi;
    metrics_.dpi_y = reference.dpi;
    metrics_.colours = -1;
    writer_.set_bk_mode(kTransparent);
}

std::vector<std::uint8_t> EmfDevice::close() {
    // The objects go before the metafile ends, as a GDI program releases them.
    if (pen_ != 0) {
        writer_.select(stock::kBlackPen);
        writer_.delete_object(pen_);
        pen_ = 0;
    }
    if (font_handle_ != 0) {
        writer_.select(stock::kSystemFont);
        writer_.delete_object(font_handle_);
        font_handle_ = 0;
    }
    // A drawing with nothing on it passes no rectangle to finish.
    std::optional<Rect> drawn;
    if (!bounds_.empty()) drawn = bounds_.rect();
    return writer_.finish(drawn);
}

// The new pen is selected before the old one is deleted, so the deleted pen is never the one in
// use.
void EmfDevice::select_pen(const PenRequest& pen) {
    const std::uint32_t created = writer_.create_pen(pen.width, pen.colour);
    writer_.select(created);
    if (pen_ != 0) writer_.delete_object(pen_);
    pen_ = created;
    pen_width_ = pen.width;
}

void EmfDevice::set_text_colour(Rgb colour) { writer_.set_text_colour(colour); }

void EmfDevice::select_brush(Brush brush) {
    writer_.select(brush == Brush::White ? stock::kWhiteBrush : stock::kNullBrush);
}

void EmfDevice::select_font(const FontRequest& font) {
    font_ = font;
    measure_->select(font);
    LogFont lf;
    lf.height = font.height;
    lf.width = font.width;
    lf.escapement = font.escapement;
    lf.orientation = font.escapement;
    lf.weight = font.weight;
    lf.italic = font.italic;
    lf.underline = font.underline;
    lf.strike_out = font.strike_out;
    lf.charset = static_cast<std::uint8_t>(font.charset);
    lf.face = utf16(decode_line(metafile_face(font.face)));
    const std::uint32_t created = writer_.create_font(lf);
    writer_.select(created);
    if (font_handle_ != 0) writer_.delete_object(font_handle_);
    font_handle_ = created;
}

void EmfDevice::polyline(std::span<const Point> points) {
    Bounds line;
    line.add(points, pen_width_);
    writer_.polyline(points, line.rect());
    bounds_.add(line.rect());
}

void EmfDevice::text_out(Point at, Align align, std::u32string_view text) {
    // Returning on empty text also keeps advances.back() below from reading an empty vector.
    if (text.empty()) return;
    const std::uint32_t wanted = kBaseline | (align == Align::Left    ? kLeft
                                              : align == Align::Right ? kRight
                                                                      : kCentre);
    // The alignment record is written only when it changes between calls.
    if (wanted != align_) {
        writer_.set_text_align(wanted);
        align_ = wanted;
    }
    const std::vector<int> advances = measure_->advances(text);
    std::vector<std::int32_t> dx;
    const std::u16string units = utf16(text, advances, dx);
    const Rect box =
        text_box(at, align, advances.back(), measure_->ascent(), measure_->descent(), font_.escapement);
    writer_.ext_text_out(at, units, dx, box);
    bounds_.add(box);
}

void EmfDevice::ellipse(const Rect& box) {
    writer_.ellipse(box);
    bounds_.add(box);
}

void EmfDevice::rectangle(const Rect& box) {
    writer_.rectangle(box);
    bounds_.add(box);
}

void EmfDevice::draw_bitmap(const Rect& box, const Dib& dib) {
    // StretchDIBits takes a positive row count; whether rows run top-down stays in the sign of the
    // height inside info().
    const int rows = dib.height() < 0 ? -dib.height() : dib.height();
    writer_.stretch_dibits(box, dib.width(), rows, dib.info(), dib.bits());
    bounds_.add(box);
}

}  // namespace renderer
