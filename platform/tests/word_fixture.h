#pragma once
// Documents saved by the tests and read back: the package's parts, its main part as a tree, the
// text of each paragraph with its fonts, the place of each picture; and LibreOffice Writer turning
// a document into a PDF.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/tests/bitmap_fixture.h"
#include "platform/tests/xml_tree.h"
#include "platform/word_document.h"

namespace word_test {

struct SavedDocument {
    std::map<std::string, std::string> parts;  // by name inside the package
    xml_test::Element document;                // word/document.xml
};

// Saves `doc` as `file` and reads it back; fails the test (and gives nullopt) on any trouble.
std::optional<SavedDocument> save_and_open(platform::WordDocument& doc, const std::filesystem::path& file);

// The text of every paragraph of the body (or of the root's paragraphs: a header part), tabs as
// '\t', line breaks as '\n'; a tab that places a picture is no text.
std::vector<std::string> paragraph_texts(const xml_test::Element& document);
// The text of every paragraph of the body with a run in red (colour FF0000).
std::vector<std::string> red_paragraph_texts(const xml_test::Element& document);
// The same texts with their fonts marked: a subscript as "_{...}", underlined text as "<u>...</u>",
// a size of its own as "<N pt>...</>", the page number field as "{PAGE}".
std::vector<std::string> marked_texts(const xml_test::Element& document);

// The format of each paragraph of the body (or of a header part).
struct ParagraphFormat {
    std::vector<std::pair<std::string, long long>> tabs;  // (alignment, position in twips)
    bool keep_with_next = false;
    bool keep_together = false;
    bool rule_below = false;  // a dashed bottom border
    bool page_break_before = false;
};
std::vector<ParagraphFormat> paragraph_formats(const xml_test::Element& document);

struct Placement {
    std::string name;            // the picture's name (docPr)
    std::string h_from, v_from;  // what an anchored picture's offsets count from
    // An anchored picture's offsets; an inline one's x where its line puts it (each tab to the
    // first stop right of the line's end so far, a picture as wide as it is; -1 after text) and
    // its y how far its line lowers it.
    long long x_emu = 0, y_emu = 0, cx_emu = 0, cy_emu = 0;
    std::string relationship;   // the id its picture is embedded under
    std::size_t paragraph = 0;  // the body paragraph it stands in (0 the first)
    bool in_line = false;       // inline in its paragraph, not anchored
    std::string wrap;           // an anchored one's wrapping element, "wp:wrapNone" ...
    bool hidden = false;        // docPr hidden
    bool behind = false;        // behindDoc
};

// Every picture of the body, in document order.
std::vector<Placement> placements(const xml_test::Element& document);

// A 160 x 160 sixteen-colour drawing of an I section in a frame, as the report draws sections.
platform::RgbImage section_drawing();
// A 120 x 80 picture in many colours with a red diagonal, for 24-bit files.
platform::RgbImage colour_picture();

// Writes `image` as a BMP file of that form into `folder` and gives its path.
std::filesystem::path write_bmp(const std::filesystem::path& folder, const std::string& name,
                                const platform::RgbImage& image, bitmap_test::BmpForm form);

// Pictures and lines of the report-like sample document: a page header (a title, a rule, the page
// number), kSampleLines, then "Picture 2", a sixteen-colour section drawing 75 pt right of the
// text area's left edge, in a paragraph of its own; "Wiersz 1" to "Wiersz 10"; then "Picture 3",
// a 24-bit picture 250 pt right, and "Picture 4", a green square hidden as a placeholder is, in
// a paragraph of their own; "Wiersz 11" to "Wiersz 30".
inline constexpr double kSampleLeft2_pt = 75;
inline constexpr double kSampleLeft3_pt = 250;
extern const std::vector<std::string> kSampleLines;
// The placeholder's colour, which no other picture of the sample has.
inline constexpr bitmap_test::Colour kSampleHidden{0, 255, 0};

// Writes the sample's pictures into `folder` and saves the sample document there as
// "raport.docx"; its path. Fails the test when anything cannot be done.
std::filesystem::path write_sample_document(const std::filesystem::path& folder);

// Runs a program of the system with its arguments and waits at most two minutes; false (and the
// test failed) when it could not start or did not end in that time.
bool run(const std::filesystem::path& program, const std::vector<std::string>& args);

// LibreOffice Writer turns `document` into a PDF of the same name in its folder (headless); the
// PDF's path, or nullopt (and the test failed) when it made none. Writer runs with a profile of
// its own, a copy of one made once for all the tests of the build (a first start makes its profile,
// which takes a minute and more on a busy machine): a Writer the user has open is neither used nor
// disturbed, and conversions running side by side do not meet.
std::optional<std::filesystem::path> convert_to_pdf(const std::filesystem::path& document);

// The whole file as bytes; empty when it cannot be read.
std::string read_text(const std::filesystem::path& file);

// Every file below `folder` with its bytes (folders as entries with no bytes).
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder);

}  // namespace word_test
