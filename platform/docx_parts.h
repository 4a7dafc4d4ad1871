#pragma once
// The parts of an Office Open XML word-processing document (.docx) made from plain content:
// paragraphs of runs (text and pictures) in the body and in the page header. Only what the parts
// say is decided here (XML, relationships, content types, page and font); the zip around them is
// zip_archive's.
//
// Layout: A4 pages with 2 cm margins at the sides and the bottom, the text in Arial 10 pt (a sans
// face every word processor has or maps to a metric twin with Greek letters) with no space between
// paragraphs. The page header, when there is one, is one part shown on every page, 1 cm below the
// sheet's top edge; the body starts below it. A tab moves to the paragraph's next tab stop (one
// each 1.25 cm where it has none left); a tab to a stop is written as the tabs that reach it from
// where the line stands when that is known (the line's start, a picture's or such a tab's end),
// so that the stops of other lines of the paragraph are passed over. A picture stands inline in
// its paragraph at its place from the left edge of the text area (a tab stop there, reached so),
// its size that of its pixels at its resolution; a paragraph holding pictures keeps a gap above
// and below it. A hidden picture
// (one that only keeps the pictures' numbering) is anchored behind the text, marked hidden and
// written without a size, so that it takes no room and shows nowhere (LibreOffice shows drawings
// marked hidden).
#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::docx {

struct Picture {
    std::string name;  // the shape's name, unique in the document
    std::string png;   // the picture as a PNG file
    double width_pt = 0;
    double height_pt = 0;
    double left_pt = 0;  // from the left edge of the text area
    double top_pt = 0;   // lowered in its line by this much
    bool hidden = false;
};

// A piece of a paragraph: text in its font, a tab to a stop, the page number, or a picture.
struct Run {
    std::string text;  // UTF-8 without paragraph ends; tabs kept, '\v' a line break
    bool subscript = false;
    bool underline = false;
    bool red = false;
    double size_pt = 0;                  // 0: the document's size
    std::optional<double> tab_to_pt;     // a tab to the paragraph's stop there instead of the text
    bool page_number = false;            // a PAGE field instead of the text
    std::optional<std::size_t> picture;  // a picture of Content::pictures instead of the text
};

struct TabStop {
    enum class Alignment { Left, Center, Right };  // the text after the tab starts, is centred or ends there
    double position_pt = 0;                        // from the left edge of the text area
    Alignment alignment = Alignment::Left;
};

struct Paragraph {
    std::vector<Run> runs;
    std::vector<TabStop> tabs;
    bool keep_with_next = false;
    bool keep_together = false;      // its lines on one page
    bool rule_below = false;         // a dashed bottom border
    bool page_break_before = false;  // opens a new page
};

struct Content {
    std::vector<Paragraph> body{Paragraph{}};  // at least one
    std::vector<Paragraph> header;             // none: the document has no page header
    std::vector<Picture> pictures;             // in the order inserted
    int first_page_number = 1;                 // the number the PAGE field shows on the first page
};

struct Part {
    std::string name;  // path inside the package, without a leading slash
    std::string bytes;
    bool compress = true;  // false for data that is compressed already
};

// English Metric Units in a point.
inline constexpr long long kEmuPerPoint = 12700;

// The A4 page and its 2 cm margins in twentieths of a point, and the width of the text area.
inline constexpr int kPageWidth = 11906;
inline constexpr int kPageHeight = 16838;
inline constexpr int kMargin = 1134;
inline constexpr double kTextWidth_pt = (kPageWidth - 2 * kMargin) / 20.0;
// The gap kept between a paragraph of pictures and the text above and below it.
inline constexpr double kPictureGap_pt = 3;

// How far down the sheet the body starts [twips]: under the page header, when there is one.
int body_top(const Content& content);
// The font's size and how high a line of it is.
inline constexpr double kFontSize_pt = 10;
inline constexpr double kLineHeight = 1.15;  // a line of Arial is 1.15 times its size high

// Every part of the package, "[Content_Types].xml" first; `created` stamps the document
// properties. The body's pages are broken as docx_pages.h lays them out.
std::vector<Part> package_parts(const Content& content, std::time_t created);

// Text as XML character data: & < > " escaped, control characters other than tab left out (XML
// cannot carry most of them), and bytes that are no UTF-8 replaced by U+FFFD.
std::string xml_text(std::string_view utf8);

// A whole number as an attribute's value.
std::string xml_number(long long value);

}  // namespace platform::docx
