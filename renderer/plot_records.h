#pragma once
// The records of a plot-command file: the two forms of a record line (comma form and fixed
// columns), the columns of each record kind and the reading of its fields. What a record draws
// and what its continuation lines hold is the drawing engine's (plot_renderer.h).
//
// A record line is read in its first 80 characters; a line beginning with ";" is a comment and
// a blank line reads as kind 0: both are skipped, as is a line whose kind cannot be read or is
// not 1 to 12. A field that is blank where the kind's table lets it "keep" comes back empty, so
// that the previous record's value stays in force.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "renderer/device.h"

namespace renderer {

inline constexpr int kRecordColumns = 80;
inline constexpr int kMaxPolygonPoints = 99;
inline constexpr int kMaxPens = 8;
inline constexpr int kMaxFonts = 10;
inline constexpr int kMaxTextLength = 512;

// Kind 1: a move (pen flag 0 or below) or a line (above 0) to the point.
struct LinePointRecord {
    double x_mm = 0;
    double y_mm = 0;
    std::optional<int> pen_flag;
    int pen = 0;  // 0 or out of range: the pen stays
};

// Kind 2: a closed outline of `count` points, one point line following for each.
struct PolygonRecord {
    int count = 0;
    int pen = 0;
};

// Kind 3: a text, the text itself on the following line.
struct TextRecord {
    enum class Place { Blank, Absolute, Offset };  // blank: the saved position; "@": an offset from it
    struct Coordinate {
        Place place = Place::Blank;
        double mm = 0;
    };
    bool continues = false;  // columns 3 to 20 blank: after the previous text
    Coordinate x;
    Coordinate y;
    int pen = 0;
    bool font_fields_blank = true;  // columns 23 to 51 blank: the current font stays
    std::u32string size_fields;     // columns 23 to 50, compared with those of the last font made
    char32_t font_column = U' ';    // column 51
    std::u32string face;            // columns 51 to 80 without trailing blanks
    std::optional<double> width_mm, height_mm, cos, sin;  // empty: blank or unreadable, keeps
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    std::optional<int> weight;
};

// Kinds 4 (ellipse with semi-axes A and B) and 6 (rectangle A wide and B high) about a centre.
struct ShapeRecord {
    bool rectangle = false;
    double x_mm = 0;
    double y_mm = 0;
    int pen = 0;
    std::optional<double> a_mm, b_mm;
    std::optional<int> fill;
};

// Kind 5: a bitmap file, its path on the following line, with its top left corner at X, Y.
struct BitmapRecord {
    double x_mm = 0;
    double y_mm = 0;
    std::optional<double> width_mm, height_mm;
};

struct AlignmentRecord {
    Align align = Align::Left;
};
struct CharsetRecord {
    bool cyrillic = false;
};
struct IgnoredRecord {};    // kind 9
struct PageBreakRecord {};  // kind 10
struct PenColoursRecord {   // kind 11, `count` colour lines following
    int count = 0;
};
struct FontTableRecord {  // kind 12, `count` face lines following
    int count = 0;
};

using Record =
    std::variant<LinePointRecord, PolygonRecord, TextRecord, ShapeRecord, BitmapRecord, AlignmentRecord,
                 CharsetRecord, IgnoredRecord, PageBreakRecord, PenColoursRecord, FontTableRecord>;

// The line's first 80 characters padded with blanks to 80.
std::u32string record_columns(std::u32string_view line);

// A comma-form record (kind, then the fields separated by commas) in fixed columns; a line
// without a comma comes back as it is; nullopt when the kind before the first comma cannot be
// read or is not 1 to 12.
std::optional<std::u32string> comma_to_columns(std::u32string_view record);

struct ParsedLine {
    int kind = 0;                  // 0: comment, blank or unreadable kind
    std::optional<Record> record;  // empty: the line is skipped (also when a field is unreadable)
    std::u32string fixed;          // the record in fixed columns, as read
};

// Reads one record line of either form.
ParsedLine parse_record(std::u32string_view line);

// Continuation lines.
// A polygon point: x and y in free format; nullopt when the line holds no two numbers.
std::optional<std::pair<double, double>> parse_point_line(std::u32string_view line);
// A pen colour: hexadecimal in columns 1 to 8.
std::optional<Rgb> parse_colour_line(std::u32string_view line);
// A face name: columns 1 to 32 without trailing blanks.
std::string parse_face_line(std::u32string_view line);

}  // namespace renderer
