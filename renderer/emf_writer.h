#pragma once
// Writes an enhanced metafile (EMF) record by record: the header, the GDI objects (pens, fonts,
// stock objects), the drawing records the renderer uses (polyline, ellipse, rectangle, Unicode
// text with its advances, stretched device-independent bitmaps) and the end record. Objects
// get the lowest free slot of the handle table, as GDI gives them.
//
// The header's bounds are what was drawn and its frame the same in 0.01 mm by the reference
// device's size, so an office suite shows the picture whole and at its size.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "renderer/device.h"

namespace renderer {

// The reference device of a metafile: a 1024 by 768 screen at 96 pixels per inch.
struct EmfReference {
    int width_px = 1024;
    int height_px = 768;
    int dpi = 96;
};

// Record types (MS-EMF) that the writer makes.
namespace emr {
inline constexpr std::uint32_t kHeader = 1, kPolyline = 4, kEof = 14, kSetBkMode = 18, kSetTextAlign = 22,
                               kSetTextColor = 24, kSelectObject = 37, kCreatePen = 38, kDeleteObject = 40,
                               kEllipse = 42, kRectangle = 43, kStretchDiBits = 81,
                               kExtCreateFontIndirectW = 82, kExtTextOutW = 84;
}

// Stock objects (GetStockObject's numbers) as a record names them.
namespace stock {
inline constexpr std::uint32_t kWhiteBrush = 0x80000000u, kNullBrush = 0x80000005u, kBlackPen = 0x80000007u,
                               kSystemFont = 0x8000000Du;
}

struct LogFont {
    std::int32_t height = 0, width = 0, escapement = 0, orientation = 0, weight = 400;
    bool italic = false, underline = false, strike_out = false;
    std::uint8_t charset = 1;
    std::u16string face;  // at most 31 units are written
};

class EmfWriter {
public:
    explicit EmfWriter(EmfReference reference, std::u16string description);

    const EmfReference& reference() const { return reference_; }

    std::uint32_t create_pen(int width, Rgb colour);
    std::uint32_t create_font(const LogFont& font);
    void select(std::uint32_t object);
    void delete_object(std::uint32_t object);
    void set_bk_mode(std::uint32_t mode);
    void set_text_align(std::uint32_t align);
    void set_text_colour(Rgb colour);

    void polyline(std::span<const Point> points, const Rect& bounds);
    void ellipse(const Rect& box);
    void rectangle(const Rect& box);
    // Text at its reference point; dx holds the advance of each UTF-16 unit.
    void ext_text_out(Point at, const std::u16string& text, const std::vector<std::int32_t>& dx,
                      const Rect& bounds);
    // The whole source bitmap stretched into `box`; info is a BITMAPINFO (header, masks, colours).
    void stretch_dibits(const Rect& box, int source_width, int source_height,
                        std::span<const std::uint8_t> info, std::span<const std::uint8_t> bits);

    // Ends the metafile; its bytes, with `drawn` as the header's bounds (none: an empty picture).
    std::vector<std::uint8_t> finish(const std::optional<Rect>& drawn);

private:
    class Record;
    void add(Record& record);
    std::uint32_t take_slot();

    EmfReference reference_;
    std::u16string description_;
    std::vector<std::uint8_t> body_;
    std::uint32_t records_ = 0;
    std::vector<bool> slots_ = {true};  // slot 0 stands for the metafile itself
};

}  // namespace renderer
