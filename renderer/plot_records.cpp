/*
 * Turns one line of a plot file into a record. comma_to_columns first spreads a comma-form line
 * over its kind's fixed columns (field_columns). parse_record then reads the kind from columns 1
 * and 2, and parse_fields reads that kind's fields. A field read by real_at or int_at must be
 * readable or the whole record is dropped; the kept_ helpers return empty for a blank field
 * instead, so the engine keeps its previous value. The last three functions read continuation
 * lines.
 */
#include "renderer/plot_records.h"

#include <array>
#include <span>

#include "renderer/fields.h"
#include "renderer/plot_text.h"

namespace renderer {

namespace {

// Counted from 1, both ends included, as in the fixed form: {3, 12} is the ten characters at
// indexes 2 to 11.
struct Columns {
    int first;
    int last;
};

// The first and last column of each field of each kind (kinds 1 to 12).
std::span<const Columns> field_columns(int kind) {
    static constexpr Columns k1[] = {{3, 12}, {13, 22}, {23, 23}, {24, 25}};
    static constexpr Columns k2[] = {{3, 6}, {7, 8}};
    static constexpr Columns k3[] = {{3, 11},  {12, 20}, {21, 22}, {23, 27}, {28, 32}, {33, 38},
                                     {39, 44}, {45, 45}, {46, 46}, {47, 47}, {48, 50}, {51, 80}};
    static constexpr Columns k4[] = {{3, 11}, {12, 20}, {21, 22}, {23, 29}, {30, 36}, {37, 37}};
    static constexpr Columns k5[] = {{3, 11}, {12, 20}, {21, 27}, {28, 34}};
    static constexpr Columns k7[] = {{3, 4}};
    // Kinds 4 and 6 share one layout, and 7, 8, 11 and 12 share columns 3 and 4. Kinds 9 and 10
    // have no fields, so their comma form keeps only the kind.
    switch (kind) {
        case 1:
            return k1;
        case 2:
            return k2;
        case 3:
            return k3;
        case 4:
        case 6:
            return k4;
        case 5:
            return k5;
        case 7:
        case 8:
        case 11:
        case 12:
            return k7;
        default:
            return {};
    }
}

// Only the first free-format item counts, and values beyond a million either way are refused
// before the cast to int.
std::optional<int> free_integer(std::u32string_view text) {
    const auto items = free_items(text);
    if (!items || items->empty()) return std::nullopt;
    const auto v = parse_integer(items->front());
    if (!v || *v < -1000000 || *v > 1000000) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<int> int_at(const std::u32string& line, int first, int last) {
    const auto f = integer_field(columns(line, first, last));
    if (!f) return std::nullopt;
    return static_cast<int>(f->value);
}

std::optional<double> real_at(const std::u32string& line, int first, int last) {
    const auto f = real_field(columns(line, first, last));
    if (!f) return std::nullopt;
    return f->value;
}

// A field that keeps its previous value when blank or unreadable.
std::optional<double> kept_real(const std::u32string& line, int first, int last) {
    const auto f = real_field(columns(line, first, last));
    if (!f || f->blank) return std::nullopt;
    return f->value;
}
// Unlike int_at, an unreadable field gives empty here rather than failing the record.
std::optional<int> kept_integer(const std::u32string& line, int first, int last) {
    const auto f = integer_field(columns(line, first, last));
    if (!f || f->blank) return std::nullopt;
    return static_cast<int>(f->value);
}

// The line is padded to 80, so the index is in range. Any character but a blank or 0 sets the
// flag.
bool flag_column(const std::u32string& line, int column) {
    const char32_t c = line[static_cast<std::size_t>(column - 1)];
    return c != U' ' && c != U'0';
}

std::u32string trim_right(std::u32string_view text) {
    while (!text.empty() && text.back() == U' ') text.remove_suffix(1);
    return std::u32string(text);
}

// A blank field gives Place::Blank. "@" in the first column makes the rest an offset, so "@5"
// means 5 mm from the saved position and "5" means absolute 5 mm.
std::optional<TextRecord::Coordinate> text_coordinate(const std::u32string& line, int first, int last) {
    TextRecord::Coordinate c;
    if (all_blank(columns(line, first, last))) return c;
    const bool offset = line[static_cast<std::size_t>(first - 1)] == U'@';
    const auto v = real_at(line, offset ? first + 1 : first, last);
    if (!v) return std::nullopt;
    c.place = offset ? TextRecord::Place::Offset : TextRecord::Place::Absolute;
    c.mm = *v;
    return c;
}

// Both coordinates blank mark a text that follows the previous one. An out-of-range cos falls back
// to 1 and sin to 0, each on its own. A weight outside 200 to 700 becomes 400.
std::optional<Record> parse_text(const std::u32string& line) {
    TextRecord t;
    t.continues = all_blank(columns(line, 3, 20));
    const auto x = text_coordinate(line, 3, 11);
    const auto y = text_coordinate(line, 12, 20);
    const auto pen = int_at(line, 21, 22);
    if (!x || !y || !pen) return std::nullopt;
    t.x = *x;
    t.y = *y;
    t.pen = *pen;
    t.font_fields_blank = all_blank(columns(line, 23, 51));
    t.size_fields = std::u32string(columns(line, 23, 50));
    t.font_column = line[50];
    t.face = trim_right(columns(line, 51, 80));
    t.width_mm = free_real(columns(line, 23, 27));
    t.height_mm = free_real(columns(line, 28, 32));
    t.cos = free_real(columns(line, 33, 38));
    t.sin = free_real(columns(line, 39, 44));
    if (t.cos && (*t.cos > 1 || *t.cos < -1)) t.cos = 1.0;
    if (t.sin && (*t.sin > 1 || *t.sin < -1)) t.sin = 0.0;
    t.italic = flag_column(line, 45);
    t.underline = flag_column(line, 46);
    t.strike_out = flag_column(line, 47);
    t.weight = kept_integer(line, 48, 50);
    if (t.weight && (*t.weight < 200 || *t.weight > 700)) t.weight = 400;
    return t;
}

std::optional<Record> parse_fields(int kind, const std::u32string& line) {
    switch (kind) {
        case 1: {
            const auto x = real_at(line, 3, 12), y = real_at(line, 13, 22);
            const auto flag = integer_field(columns(line, 23, 23));
            const auto pen = int_at(line, 24, 25);
            if (!x || !y || !flag || !pen) return std::nullopt;
            LinePointRecord r{*x, *y, std::nullopt, *pen};
            // A blank pen-flag column leaves pen_flag empty, so the previous choice of move or
            // line stays.
            if (!flag->blank) r.pen_flag = static_cast<int>(flag->value);
            return r;
        }
        case 2: {
            const auto n = int_at(line, 3, 6), pen = int_at(line, 7, 8);
            if (!n || !pen) return std::nullopt;
            return PolygonRecord{*n, *pen};
        }
        case 3:
            return parse_text(line);
        case 4:
        case 6: {
            const auto x = real_at(line, 3, 11), y = real_at(line, 12, 20);
            const auto pen = int_at(line, 21, 22);
            if (!x || !y || !pen) return std::nullopt;
            return ShapeRecord{kind == 6,
                               *x,
                               *y,
                               *pen,
                               kept_real(line, 23, 29),
                               kept_real(line, 30, 36),
                               kept_integer(line, 37, 37)};
        }
        case 5: {
            const auto x = real_at(line, 3, 11), y = real_at(line, 12, 20);
            if (!x || !y) return std::nullopt;
            return BitmapRecord{*x, *y, kept_real(line, 21, 27), kept_real(line, 28, 34)};
        }
        case 7: {
            // Only column 3 is read; anything but 1 or 2 is left alignment.
            const char32_t c = line[2];
            return AlignmentRecord{c == U'1' ? Align::Right : c == U'2' ? Align::Centre : Align::Left};
        }
        case 8:
            // Only column 3 is read: "1" selects Cyrillic, and anything else clears it.
            return CharsetRecord{line[2] == U'1'};
        case 9:
            return IgnoredRecord{};
        case 10:
            return PageBreakRecord{};
        case 11:
        case 12: {
            const auto n = int_at(line, 3, 4);
            if (!n) return std::nullopt;
            if (kind == 11) return PenColoursRecord{*n};
            return FontTableRecord{*n};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

// Everything past column 80 is lost and shorter lines are padded, so column indexes up to 80 are
// valid afterwards.
std::u32string record_columns(std::u32string_view line) {
    std::u32string out(line.substr(0, kRecordColumns));
    out.resize(kRecordColumns, U' ');
    return out;
}

// Any comma in the first 80 characters makes a line comma form. Each item is copied without its
// blanks, left-aligned, into its field and cut at the field's end. For example, "1, 10.5, 20"
// gives "10.5" in columns 3 to 6 and "20" in columns 13 and 14. Surplus items are ignored and
// missing ones stay blank.
std::optional<std::u32string> comma_to_columns(std::u32string_view record) {
    const std::u32string line = record_columns(record);
    const auto comma = line.find(U',');
    if (comma == std::u32string::npos) return line;
    const auto kind = free_integer(std::u32string_view(line).substr(0, comma));
    if (!kind || *kind < 1 || *kind > 12) return std::nullopt;

    std::u32string out(kRecordColumns, U' ');
    // The kind is written right-aligned in columns 1 and 2 ("12", " 5") so that int_at in
    // parse_record reads it back.
    out[0] = *kind >= 10 ? U'1' : U' ';
    out[1] = static_cast<char32_t>(U'0' + *kind % 10);
    if (*kind == 10) return out;

    std::size_t start = comma + 1;
    for (const Columns& field : field_columns(*kind)) {
        const auto next = line.find(U',', start);
        const auto end = next == std::u32string::npos ? line.size() : next;
        auto to = static_cast<std::size_t>(field.first - 1);
        for (std::size_t i = start; i < end; ++i) {
            if (line[i] == U' ') continue;
            if (to <= static_cast<std::size_t>(field.last - 1)) out[to++] = line[i];
        }
        if (next == std::u32string::npos) break;
        start = next + 1;
    }
    return out;
}

// A comment line or an unreadable comma-form kind gives kind 0. A readable kind whose fields fail
// keeps its kind with no record, which handle_next uses to skip a continuation line.
ParsedLine parse_record(std::u32string_view text) {
    ParsedLine parsed;
    if (!text.empty() && text.front() == U';') return parsed;
    auto fixed = comma_to_columns(text);
    if (!fixed) return parsed;
    parsed.fixed = *fixed;
    const auto kind = int_at(parsed.fixed, 1, 2);
    if (!kind || *kind < 1 || *kind > 12) return parsed;
    parsed.kind = *kind;
    parsed.record = parse_fields(*kind, parsed.fixed);
    return parsed;
}

std::optional<std::pair<double, double>> parse_point_line(std::u32string_view line) {
    const auto items = free_items(line);
    if (!items || items->size() < 2) return std::nullopt;
    const auto x = parse_real((*items)[0]), y = parse_real((*items)[1]);
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

// Only columns 1 to 8 are read, and the value is masked to 32 bits.
std::optional<Rgb> parse_colour_line(std::u32string_view line) {
    const auto v = hex_field(line.substr(0, std::min<std::size_t>(8, line.size())));
    if (!v) return std::nullopt;
    return static_cast<Rgb>(*v & 0xFFFFFFFFul);
}

std::string parse_face_line(std::u32string_view line) {
    return to_utf8(trim_right(line.substr(0, std::min<std::size_t>(32, line.size()))));
}

}  // namespace renderer
