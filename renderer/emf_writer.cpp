/*
 * Builds an enhanced metafile in memory, one record at a time. Each drawing or object call fills a
 * Record with little-endian fields, and add() pads the record, writes its size, appends it to
 * body_ and counts it. take_slot hands out the lowest free handle-table slot, and delete_object
 * frees a slot again. finish() appends the end record and only then builds the header, because the
 * header needs the final record count, byte total and handle count; it returns the header followed
 * by the body.
 */
#include "renderer/emf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace renderer {

// One record being built: type, a size filled in at the end, then little-endian fields.
class EmfWriter::Record {
public:
    // The second word is a size placeholder at offset 4, which done() overwrites once the record
    // is complete.
    explicit Record(std::uint32_t type) {
        u32(type);
        u32(0);
    }
    Record& u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    Record& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    Record& u16(std::uint16_t v) {
        bytes_.push_back(static_cast<std::uint8_t>(v));
        bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    Record& u8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    // The float's bit pattern is written as it is, so 1.0f goes out as the IEEE word 0x3F800000.
    Record& f32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    Record& rect(const Rect& r) { return i32(r.left).i32(r.top).i32(r.right).i32(r.bottom); }
    Record& raw(std::span<const std::uint8_t> data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }
    Record& pad() {
        while (bytes_.size() % 4 != 0) bytes_.push_back(0);
        return *this;
    }
    std::size_t size() const { return bytes_.size(); }
    void set_u32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    // Pads to a multiple of 4 before taking the size, so the size field always counts the padding
    // too.
    const std::vector<std::uint8_t>& done() {
        pad();
        set_u32(4, static_cast<std::uint32_t>(bytes_.size()));
        return bytes_;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

EmfWriter::EmfWriter(EmfReference reference, std::u16string description)
    : reference_(reference), description_(std::move(description)) {}

void EmfWriter::add(Record& record) {
    const auto& bytes = record.done();
    body_.insert(body_.end(), bytes.begin(), bytes.end());
    ++records_;
}

// Slot 0 starts taken, so the first object gets 1. With slots {true, true, false, true} the answer
// is 2, and a full table grows by one.
std::uint32_t EmfWriter::take_slot() {
    const auto free = std::find(slots_.begin(), slots_.end(), false);
    if (free != slots_.end()) {
        *free = true;
        return static_cast<std::uint32_t>(free - slots_.begin());
    }
    slots_.push_back(true);
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

std::uint32_t EmfWriter::create_pen(int width, Rgb colour) {
    const std::uint32_t slot = take_slot();
    // LOGPEN: solid style, width as a point (only x counts), colour.
    add(Record(emr::kCreatePen).u32(slot).u32(0).i32(width).i32(0).u32(colour & 0xFFFFFFu));
    return slot;
}

std::uint32_t EmfWriter::create_font(const LogFont& font) {
    const std::uint32_t slot = take_slot();
    Record r(emr::kExtCreateFontIndirectW);
    r.u32(slot);
    // LOGFONTW.
    r.i32(font.height).i32(font.width).i32(font.escapement).i32(font.orientation).i32(font.weight);
    r.u8(font.italic).u8(font.underline).u8(font.strike_out).u8(font.charset);
    r.u8(0).u8(0).u8(0).u8(0);  // precisions, quality, pitch and family: the defaults
    // The face is 32 UTF-16 units with at most 31 copied, so unit 31 is always 0 and the name is
    // terminated. "Arial" gives 5 units and 27 zeros.
    for (std::size_t i = 0; i < 32; ++i) r.u16(i < 31 && i < font.face.size() ? font.face[i] : 0);
    // The rest of EXTLOGFONTW (full name, style, version, panose ...), all zero.
    for (int i = 0; i < 320 - 92; ++i) r.u8(0);
    add(r);
    return slot;
}

void EmfWriter::select(std::uint32_t object) { add(Record(emr::kSelectObject).u32(object)); }

void EmfWriter::delete_object(std::uint32_t object) {
    if (object & 0x80000000u) return;  // stock objects are never deleted
    add(Record(emr::kDeleteObject).u32(object));
    // Freeing the slot lets the next created object reuse this handle, as take_slot picks the
    // lowest free slot.
    if (object < slots_.size()) slots_[object] = false;
}

void EmfWriter::set_bk_mode(std::uint32_t mode) { add(Record(emr::kSetBkMode).u32(mode)); }
void EmfWriter::set_text_align(std::uint32_t align) { add(Record(emr::kSetTextAlign).u32(align)); }
void EmfWriter::set_text_colour(Rgb colour) { add(Record(emr::kSetTextColor).u32(colour & 0xFFFFFFu)); }

// The caller supplies the bounds; the points follow the count as x,y pairs.
void EmfWriter::polyline(std::span<const Point> points, const Rect& bounds) {
    Record r(emr::kPolyline);
    r.rect(bounds).u32(static_cast<std::uint32_t>(points.size()));
    for (const Point& p : points) r.i32(p.x).i32(p.y);
    add(r);
}

void EmfWriter::ellipse(const Rect& box) { add(Record(emr::kEllipse).rect(box)); }
void EmfWriter::rectangle(const Rect& box) { add(Record(emr::kRectangle).rect(box)); }

void EmfWriter::ext_text_out(Point at, const std::u16string& text, const std::vector<std::int32_t>& dx,
                             const Rect& bounds) {
    // Record head (36 bytes) and EMRTEXT (40 bytes), then the string and the advances.
    const std::uint32_t string_at = 76;
    // The UTF-16 string rounded up to 4 bytes: 3 units are 6 bytes, stored in 8. The advances
    // start right after it.
    const std::uint32_t string_bytes = static_cast<std::uint32_t>((text.size() * 2 + 3) / 4 * 4);
    Record r(emr::kExtTextOutW);
    r.rect(bounds).u32(1).f32(1.0f).f32(1.0f);  // compatible graphics mode, unit scales
    r.i32(at.x).i32(at.y).u32(static_cast<std::uint32_t>(text.size())).u32(string_at).u32(0);
    // The option flags are 0 and the clip rectangle is empty. The last word is the offset of the
    // advances, 76 + string_bytes.
    r.rect(Rect{0, 0, -1, -1}).u32(string_at + string_bytes);
    for (char16_t c : text) r.u16(static_cast<std::uint16_t>(c));
    r.pad();
    // Writes every entry of dx, one per UTF-16 unit as the header asks; their number is not
    // checked against the text.
    for (std::int32_t d : dx) r.i32(d);
    add(r);
}

void EmfWriter::stretch_dibits(const Rect& box, int source_width, int source_height,
                               std::span<const std::uint8_t> info, std::span<const std::uint8_t> bits) {
    // 80 is the fixed part of this record: 8 bytes of head, 16 of bounds, 24 of destination and
    // source origin and size, 16 of offsets and sizes, and 16 of usage, raster operation and
    // destination size.
    const std::uint32_t info_at = 80;
    const std::uint32_t info_bytes = static_cast<std::uint32_t>((info.size() + 3) / 4 * 4);
    // A 40-byte info puts the bits at 120; an info of odd length is padded so the bits stay
    // 4-aligned.
    const std::uint32_t bits_at = info_at + info_bytes;
    Record r(emr::kStretchDiBits);
    // The destination starts at the box's top-left corner. The source starts at 0,0 and spans the
    // whole bitmap.
    r.rect(box).i32(box.left).i32(box.top).i32(0).i32(0).i32(source_width).i32(source_height);
    r.u32(info_at)
        .u32(static_cast<std::uint32_t>(info.size()))
        .u32(bits_at)
        .u32(static_cast<std::uint32_t>(bits.size()));
    r.u32(0).u32(0x00CC0020u);  // DIB_RGB_COLORS, SRCCOPY
    r.i32(box.right - box.left).i32(box.bottom - box.top);
    r.raw(info).pad().raw(bits);
    add(r);
}

std::vector<std::uint8_t> EmfWriter::finish(const std::optional<Rect>& drawn) {
    // No palette entries; the palette offset is 16, and 20 is this record's own size (8 of head
    // and 12 of fields).
    add(Record(emr::kEof).u32(0).u32(16).u32(20));

    // With nothing drawn, the bounds and the frame are {0,0,-1,-1}, the empty picture.
    const Rect bounds = drawn.value_or(Rect{0, 0, -1, -1});
    // At 96 dpi a pixel is about 264.58 µm, so a 96-pixel edge becomes lround(96 × 264.58 / 10) =
    // 2540 hundredths of a millimetre.
    const double um_per_px = 25400.0 / reference_.dpi;
    const auto hundredths = [&](int px) {
        return static_cast<std::int32_t>(std::lround(px * um_per_px / 10.0));
    };
    const Rect frame = drawn ? Rect{hundredths(bounds.left), hundredths(bounds.top), hundredths(bounds.right),
                                    hundredths(bounds.bottom)}
                             : Rect{0, 0, -1, -1};
    // The reference size in micrometres: 1024 px gives 270933 and 768 px gives 203200.
    const int um_x = static_cast<int>(std::lround(reference_.width_px * um_per_px));
    const int um_y = static_cast<int>(std::lround(reference_.height_px * um_per_px));

    // 108 is the full header through szlMicrometers, so a description written right after it
    // starts at this offset.
    const std::uint32_t header_size = 108;
    Record h(emr::kHeader);
    h.rect(bounds).rect(frame).u32(0x464D4520u).u32(0x10000u);
    // Remembers where the total byte count goes, since it is only known once the description is
    // written.
    const std::size_t bytes_at = h.size();
    // The body already counts the end record, and +1 adds the header itself.
    h.u32(0).u32(records_ + 1);
    // The handle count is the table's length, slot 0 and freed slots included.
    h.u16(static_cast<std::uint16_t>(slots_.size())).u16(0);
    h.u32(static_cast<std::uint32_t>(description_.size())).u32(description_.empty() ? 0 : header_size).u32(0);
    // Millimetres rounded to nearest: (270933 + 500) / 1000 = 271 and (203200 + 500) / 1000 = 203.
    h.i32(reference_.width_px).i32(reference_.height_px).i32((um_x + 500) / 1000).i32((um_y + 500) / 1000);
    h.u32(0).u32(0).u32(0);  // no pixel format, no OpenGL
    h.i32(um_x).i32(um_y);
    for (char16_t c : description_) h.u16(static_cast<std::uint16_t>(c));
    h.pad();
    // h is already padded here, so the done() that follows only writes the header size, and this
    // total holds.
    h.set_u32(bytes_at, static_cast<std::uint32_t>(h.size() + body_.size()));
    const auto& head = h.done();

    std::vector<std::uint8_t> out;
    out.reserve(head.size() + body_.size());
    out.insert(out.end(), head.begin(), head.end());
    out.insert(out.end(), body_.begin(), body_.end());
    return out;
}

}  // namespace renderer
