#pragma once
// The parts of an Office Open XML word-processing document (.docx) made from plain content:
// paragraphs of text and floating pictures. Only what the parts say is decided here (XML,
// relationships, content types, page and font); the zip around them is zip_archive's.
//
// Layout: A4 pages with 2 cm margins, the text in Arial 10 pt (a sans face every word processor
// has or maps to a metric twin with Greek letters) with no space between paragraphs. A picture
// floats anchored in its paragraph, placed from the left edge of the text area and from the top
// of that paragraph, with the text wrapped above and below it ("top and bottom"): no line runs
// beside or under a picture, the paragraph's text goes on below it, and pictures of one paragraph
// stand side by side in one band. Their size is their pixels at 96 dpi. A hidden picture (one
// that only keeps the pictures' numbering) is marked hidden, lies behind the text and is written
// without a size, so that it shows nowhere (LibreOffice shows drawings marked hidden).
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace platform::docx {

struct Picture {
    std::string name;  // the shape's name, unique in the document
    std::string png;   // the picture as a PNG file
    int width_px = 0;
    int height_px = 0;
    double left_pt = 0;         // from the left edge of the text area
    double top_pt = 0;          // from the top of its paragraph
    std::size_t paragraph = 0;  // the paragraph it is anchored in
    bool hidden = false;
};

struct Content {
    std::vector<std::string> paragraphs;  // UTF-8 text without line ends; tabs kept
    std::vector<Picture> pictures;        // in the order inserted; later ones lie on top
    std::vector<std::size_t> red;         // the paragraphs whose text is red, ascending
};

struct Part {
    std::string name;  // path inside the package, without a leading slash
    std::string bytes;
    bool compress = true;  // false for data that is compressed already
};

// English Metric Units in a point and in a pixel at 96 dpi.
inline constexpr long long kEmuPerPoint = 12700;
inline constexpr long long kEmuPerPixel = 9525;

// The A4 page and its 2 cm margins in twentieths of a point, and the width of the text area.
inline constexpr int kPageWidth = 11906;
inline constexpr int kPageHeight = 16838;
inline constexpr int kMargin = 1134;
inline constexpr double kTextWidth_pt = (kPageWidth - 2 * kMargin) / 20.0;
// The gap kept between a picture and the text above and below it (the one above in its offset).
inline constexpr double kPictureGap_pt = 3;

// Every part of the package, "[Content_Types].xml" first; `created` stamps the document
// properties.
std::vector<Part> package_parts(const Content& content, std::time_t created);

// Text as XML character data: & < > " escaped, control characters other than tab left out (XML
// cannot carry most of them), and bytes that are no UTF-8 replaced by U+FFFD.
std::string xml_text(std::string_view utf8);

}  // namespace platform::docx
