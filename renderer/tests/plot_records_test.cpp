/*
 * Checks that parse_record turns one plot line, in comma or fixed-column form, into a ParsedLine:
 * its kind, an optional record variant, and the line laid out in fixed columns. Lines that are not
 * records give kind 0 and no record. Unreadable fields either drop the record or leave one value
 * unset so it keeps its previous value. The helpers parse and as let each test write plain UTF-8
 * literals and reach a record's alternative directly. Later tests cover the continuation-line
 * readers and the Fortran-style field readers.
 */
#include "renderer/plot_records.h"

#include <gtest/gtest.h>

#include "renderer/fields.h"
#include "test_support.h"

namespace renderer {
namespace {

using testing::u32;

// Converts the UTF-8 literal to UTF-32 with u32 before parsing, because columns count characters
// rather than bytes.
ParsedLine parse(std::string_view line) { return parse_record(u32(line)); }

template <class T>
const T& as(const ParsedLine& p) {
    // The non-fatal check reports a missing record; std::get then throws std::bad_variant_access
    // if the record holds another kind.
    EXPECT_TRUE(p.record.has_value());
    return std::get<T>(*p.record);
}

TEST(PlotRecords, LinePointInCommaForm) {
    const auto p = parse("1,10.5,20,1,2");
    ASSERT_EQ(p.kind, 1);
    const auto& r = as<LinePointRecord>(p);
    EXPECT_DOUBLE_EQ(r.x_mm, 10.5);
    EXPECT_DOUBLE_EQ(r.y_mm, 20);
    EXPECT_EQ(r.pen_flag, 1);
    EXPECT_EQ(r.pen, 2);
    // 10.5 from column 3, 20 from column 13, 1 in column 23, 2 in column 24.
    EXPECT_EQ(to_utf8(p.fixed.substr(0, 25)), " 110.5      20        12 ");
}

TEST(PlotRecords, TextWithBlankPositionContinues) {
    // The empty X and Y fields set continues. The readings "1." and "0." show that a trailing
    // decimal point is accepted.
    const auto p = parse("3,,,1,,3.5,1.,0.,0,0,0,400,5");
    ASSERT_EQ(p.kind, 3);
    const auto& t = as<TextRecord>(p);
    EXPECT_TRUE(t.continues);
    EXPECT_EQ(t.x.place, TextRecord::Place::Blank);
    EXPECT_EQ(t.y.place, TextRecord::Place::Blank);
    EXPECT_EQ(t.pen, 1);
    EXPECT_FALSE(t.width_mm.has_value());  // blank: keeps
    EXPECT_EQ(t.height_mm, 3.5);
    EXPECT_EQ(t.cos, 1.0);
    EXPECT_EQ(t.sin, 0.0);
    EXPECT_FALSE(t.italic);
    EXPECT_FALSE(t.underline);
    EXPECT_FALSE(t.strike_out);
    EXPECT_EQ(t.weight, 400);
    EXPECT_EQ(t.font_column, U'5');
    EXPECT_FALSE(t.font_fields_blank);
}

// Lines that are no record: each is skipped and reading goes on.
TEST(PlotRecords, SkippedLines) {
    const struct {
        const char* name;
        const char* line;
    } cases[] = {
        {"blank line", ""},      {"blanks", "      "}, {"comment", "; 1,10,20,1,1"},
        {"kind 13", "13,1,2"},   {"kind 0", "0,1,2"},  {"kind not a number", "x,1,2"},
        {"fixed kind 13", "13"},
    };
    // Every case must give kind 0 as well as no record, whether it is empty, a ";" comment, or an
    // unknown or unreadable kind.
    for (const auto& c : cases) {
        const auto p = parse(c.line);
        EXPECT_FALSE(p.record.has_value()) << c.name;
        EXPECT_EQ(p.kind, 0) << c.name;
    }
}

TEST(PlotRecords, PageBreakInBothForms) {
    // Kind 10 ignores everything after its kind field, whether that is junk, blanks or nothing at
    // all.
    for (const char* line : {"10", "10,xyz", "10   "}) {
        const auto p = parse(line);
        ASSERT_TRUE(p.record.has_value()) << line;
        EXPECT_TRUE(std::holds_alternative<PageBreakRecord>(*p.record)) << line;
    }
}

TEST(PlotRecords, FixedColumnsReadAsTheyStand) {
    // A 3 in column 2 is a text record; X "@5" is an offset, Y absolute, pen 4 in 21-22.
    std::string line = " 3@5       12.5      4";
    // The line is padded to 80 columns and "Arial" is placed at index 50, which is column 51,
    // where the face starts. font_column holds the face's first character.
    line.resize(80, ' ');
    line.replace(50, 5, "Arial");
    const auto p = parse(line);
    const auto& t = as<TextRecord>(p);
    EXPECT_FALSE(t.continues);
    EXPECT_EQ(t.x.place, TextRecord::Place::Offset);
    EXPECT_DOUBLE_EQ(t.x.mm, 5);
    EXPECT_EQ(t.y.place, TextRecord::Place::Absolute);
    EXPECT_DOUBLE_EQ(t.y.mm, 12.5);
    EXPECT_EQ(t.pen, 4);
    EXPECT_EQ(t.face, U"Arial");
    EXPECT_EQ(t.font_column, U'A');
}

TEST(PlotRecords, FieldsOfTheOtherKinds) {
    const auto poly = as<PolygonRecord>(parse("2,4,7"));
    EXPECT_EQ(poly.count, 4);
    EXPECT_EQ(poly.pen, 7);

    // In "4,40,55,5,15,,1" the fifth field gives A = 15, the empty sixth leaves B unset and the
    // seventh gives fill 1. In "6,1,2,3" the line ends before A, so A and fill stay unset.
    const auto ellipse = as<ShapeRecord>(parse("4,40,55,5,15,,1"));
    EXPECT_FALSE(ellipse.rectangle);
    EXPECT_EQ(ellipse.a_mm, 15.0);
    EXPECT_FALSE(ellipse.b_mm.has_value());  // blank B keeps
    EXPECT_EQ(ellipse.fill, 1);

    const auto rect = as<ShapeRecord>(parse("6,1,2,3"));
    EXPECT_TRUE(rect.rectangle);
    EXPECT_FALSE(rect.a_mm.has_value());
    EXPECT_FALSE(rect.fill.has_value());

    // The fourth field gives the width of 60. Because there is no fifth field, the height stays
    // unset.
    const auto bmp = as<BitmapRecord>(parse("5,0,85,60"));
    EXPECT_EQ(bmp.width_mm, 60.0);
    EXPECT_FALSE(bmp.height_mm.has_value());

    EXPECT_EQ(as<AlignmentRecord>(parse("7,1")).align, Align::Right);
    EXPECT_EQ(as<AlignmentRecord>(parse("7,2")).align, Align::Centre);
    EXPECT_EQ(as<AlignmentRecord>(parse("7,x")).align, Align::Left);  // unreadable: left
    EXPECT_TRUE(as<CharsetRecord>(parse("8,1")).cyrillic);
    EXPECT_FALSE(as<CharsetRecord>(parse("8,5")).cyrillic);
    EXPECT_EQ(as<PenColoursRecord>(parse("11,3")).count, 3);
    EXPECT_EQ(as<FontTableRecord>(parse("12,10")).count, 10);
    // Kind 9 yields an IgnoredRecord, unlike kinds 0 and 13, which yield no record at all.
    EXPECT_TRUE(std::holds_alternative<IgnoredRecord>(*parse("9").record));
}

TEST(PlotRecords, CommaFieldLongerThanItsColumnsIsCut) {
    // X has thirteen characters; only the first ten reach columns 3 to 12.
    const auto p = parse("1,1234567.8901,5,0,1");
    EXPECT_EQ(to_utf8(p.fixed.substr(2, 10)), "1234567.89");
    // The value read is the cut ten characters, 1234567.89, not the full field.
    EXPECT_DOUBLE_EQ(as<LinePointRecord>(p).x_mm, 1234567.89);
}

TEST(PlotRecords, UnreadableFieldSkipsTheRecordButTextSizesKeep) {
    // An unreadable X or polygon count drops the whole record.
    EXPECT_FALSE(parse("1,abc,5,1,1").record.has_value());
    EXPECT_FALSE(parse("2,x,1").record.has_value());
    // Text sizes, direction and weight that cannot be read keep their previous values.
    const auto t = as<TextRecord>(parse("3,1,2,1,w,h,c,s,0,0,0,abc,1"));
    EXPECT_FALSE(t.width_mm || t.height_mm || t.cos || t.sin || t.weight);
    // A cosine or sine beyond one, a weight outside 200 to 700.
    const auto u = as<TextRecord>(parse("3,1,2,1,1,2,1.5,-3,1,x,0,900,1"));
    EXPECT_EQ(u.cos, 1.0);
    EXPECT_EQ(u.sin, 0.0);
    EXPECT_EQ(u.weight, 400);
    EXPECT_TRUE(u.italic);
    EXPECT_TRUE(u.underline);
    EXPECT_FALSE(u.strike_out);
}

TEST(PlotRecords, ColumnsCountCharactersOfUtf8) {
    // Thirty Polish letters fill columns 51 to 80 whole (sixty bytes of UTF-8).
    std::string face;
    // Each "ż" is two bytes, so the thirty-first character "ź" falls past column 80 and is cut.
    for (int i = 0; i < 30; ++i) face += "ż";
    const auto t = as<TextRecord>(parse("3,0,0,1,,4,1,0,0,0,0,400," + face + "ź"));
    EXPECT_EQ(t.face, std::u32string(30, U'ż'));
    // In fixed columns too: the weight stands in 48 to 50 after a Polish face of column 51 on.
    std::string fixed = " 3" + std::string(20, ' ') + "    4" + std::string(20, ' ') + "700" + "Łódź Sans";
    const auto u = as<TextRecord>(parse(fixed));
    EXPECT_EQ(u.face, U"Łódź Sans");
    EXPECT_EQ(u.weight, 700);
    EXPECT_EQ(u.width_mm, 4.0);
}

TEST(PlotRecords, CodePage1250LineIsRead) {
    // "Łódź" in Windows-1250: A3 F3 64 9F.
    const std::string bytes =
        "\xA3\xF3"
        "d\x9F";
    // Windows-1250 bytes and the UTF-8 spelling of the same word decode to the same text.
    EXPECT_EQ(decode_line(bytes), U"Łódź");
    EXPECT_EQ(decode_line("Łódź"), U"Łódź");
}

TEST(PlotRecords, ContinuationLines) {
    // Point lines accept a comma or blanks between the two numbers and blanks around them. One
    // number or unreadable text gives no value.
    EXPECT_EQ(parse_point_line(u32("10.5, 20")), std::make_pair(10.5, 20.0));
    EXPECT_EQ(parse_point_line(u32(" 1 2 ")), std::make_pair(1.0, 2.0));
    EXPECT_FALSE(parse_point_line(u32("1")).has_value());
    EXPECT_FALSE(parse_point_line(u32("a b")).has_value());
    // The eight hex digits are read as a number, and text after a blank is ignored. A non-hex
    // digit gives no colour.
    EXPECT_EQ(parse_colour_line(u32("000000FF")), Rgb{0xFF});  // red in the low byte
    EXPECT_EQ(parse_colour_line(u32("00FF0000 blue")), Rgb{0xFF0000});
    EXPECT_FALSE(parse_colour_line(u32("00GG0000")).has_value());
    EXPECT_EQ(parse_face_line(u32("Times New Roman CE   ")), "Times New Roman CE");
    // Trailing blanks are trimmed, and a longer face is cut to 32 characters.
    EXPECT_EQ(parse_face_line(u32(std::string(40, 'x'))).size(), 32u);
}

TEST(PlotFields, FortranReading) {
    // Blanks before or after an integer are accepted. An all-blank field is marked blank rather
    // than failing, while a decimal point makes it unreadable.
    EXPECT_EQ(integer_field(U" 2")->value, 2);
    EXPECT_EQ(integer_field(U"2 ")->value, 2);
    EXPECT_TRUE(integer_field(U"  ")->blank);
    EXPECT_FALSE(integer_field(U"2.5").has_value());
    EXPECT_EQ(real_field(U"  12")->value, 12);  // no implied decimals
    EXPECT_EQ(real_field(U"-1.5e1")->value, -15);
    EXPECT_EQ(real_field(U"1 . 5")->value, 1.5);  // blanks ignored
    EXPECT_FALSE(real_field(U"1,5").has_value());
    // free_real reads the first blank-separated number. An all-blank field gives none.
    EXPECT_EQ(free_real(U"  3.5  7"), 3.5);
    EXPECT_FALSE(free_real(U"   ").has_value());
}

}  // namespace
}  // namespace renderer
