#include "platform/word_document.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/tests/package_reader.h"
#include "platform/tests/word_fixture.h"
#include "support/tests/temp_folder.h"

namespace {

using word_test::Placement;

// --- Text ---------------------------------------------------------------------------------

struct TextCase {
    const char* name;
    std::vector<std::string> inserts;
    std::vector<std::string> paragraphs;
};

class InsertAfter : public testing::TestWithParam<TextCase> {};

TEST_P(InsertAfter, EndsParagraphsAsTheWordProcessorsRange) {
    support::TempFolder folder;
    platform::WordDocument doc;
    for (const auto& text : GetParam().inserts) doc.Range().InsertAfter(text);
    const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
    ASSERT_TRUE(saved);
    EXPECT_EQ(word_test::paragraph_texts(saved->document), GetParam().paragraphs);
    // Blanks at either end of a piece survive only where the text says so.
    for (const auto* t : saved->document.all("w:t")) {
        const auto* space = t->attribute("xml:space");
        EXPECT_TRUE(space && *space == "preserve") << t->text;
    }
}

// Text inserted in red colours each paragraph it writes into, and only those.
TEST(InsertAfterInRed, ColoursTheParagraphsItWritesInto) {
    support::TempFolder folder;
    platform::WordDocument doc;
    doc.Range().InsertAfter("(55): 0.80\r\n");
    doc.Range().InsertAfter("(58): 1.07   - warunek\r\n", {.Red = true});
    doc.Range().InsertAfter("P/PRC");
    doc.Range().InsertAfter("          1.20\r\n", {.Red = true});
    doc.Range().InsertAfter("koniec");
    const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
    ASSERT_TRUE(saved);
    EXPECT_EQ(
        word_test::paragraph_texts(saved->document),
        (std::vector<std::string>{"(55): 0.80", "(58): 1.07   - warunek", "P/PRC          1.20", "koniec"}));
    EXPECT_EQ(word_test::red_paragraph_texts(saved->document),
              (std::vector<std::string>{"(58): 1.07   - warunek", "P/PRC          1.20"}));
}

// Subscripts, underlines and sizes, each piece in the font it was inserted in; pieces of one font
// in a row make one run.
TEST(InsertAfterInAFont, KeepsEachPiecesFont) {
    support::TempFolder folder;
    platform::WordDocument doc;
    auto text = doc.Range();
    text.InsertAfter("Nośność obliczeniowa\r\n", {.Underline = true, .Size = 11});
    text.InsertAfter("M");
    text.InsertAfter("R", {.Subscript = true});
    text.InsertAfter(",V", {.Subscript = true});
    text.InsertAfter(" = 1 097.1 kNm\r\nKlasa przekroju:");
    text.InsertAfter("\t4");
    const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
    ASSERT_TRUE(saved);
    EXPECT_EQ(word_test::marked_texts(saved->document),
              (std::vector<std::string>{"<11 pt><u>Nośność obliczeniowa</u></>", "M_{R,V} = 1 097.1 kNm",
                                        "Klasa przekroju:\t4"}));
    EXPECT_EQ(word_test::paragraph_texts(saved->document)[1], "MR,V = 1 097.1 kNm");
}

// Tab stops, keeping with the next paragraph and the rule belong to the paragraph the next text
// goes into, and to no other.
TEST(ParagraphFormat, BelongsToTheOpenParagraph) {
    support::TempFolder folder;
    platform::WordDocument doc;
    doc.Range().InsertAfter("Momenty:");
    // 90.7 pt = 1814 twentieths of a point; given out of order, kept in order.
    doc.Paragraphs().Last().TabStopsAdd(240.95);
    doc.Paragraphs().Last().TabStopsAdd(90.7);
    doc.Paragraphs().Last().KeepWithNext(true);
    doc.Range().InsertAfter("\tMx=400.0 kNm\r\n");
    doc.Paragraphs().Last().DashedRuleBelow();
    doc.Paragraphs().Last().TabStopsAdd(481.9, platform::WordTabAlignment::Right);
    doc.Range().InsertAfter("15/12/26\tStrona 1\r\nkoniec");
    const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
    ASSERT_TRUE(saved);
    const auto formats = word_test::paragraph_formats(saved->document);
    ASSERT_EQ(formats.size(), 3u);
    using Tabs = std::vector<std::pair<std::string, long long>>;
    EXPECT_EQ(formats[0].tabs, (Tabs{{"left", 1814}, {"left", 4819}}));
    EXPECT_TRUE(formats[0].keep_with_next);
    EXPECT_FALSE(formats[0].rule_below);
    EXPECT_EQ(formats[1].tabs, (Tabs{{"right", 9638}}));
    EXPECT_FALSE(formats[1].keep_with_next);
    EXPECT_TRUE(formats[1].rule_below);
    EXPECT_TRUE(formats[2].tabs.empty());
    EXPECT_FALSE(formats[2].keep_with_next || formats[2].rule_below);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InsertAfter,
    testing::Values(
        TextCase{"new_document_is_one_empty_paragraph", {}, {""}},
        TextCase{"cr_lf_ends_a_paragraph_and_the_next_one_stays_open",
                 {"Kastrel\r\n", "PN-90\r\n"},
                 {"Kastrel", "PN-90", ""}},
        TextCase{"lone_cr_and_lone_lf_each_end_one", {"a\rb\nc"}, {"a", "b", "c"}},
        TextCase{"empty_lines_stay", {"\r\n\r\n"}, {"", "", ""}},
        // A piece without a line end is continued by the next one on the same line.
        TextCase{"piece_without_line_end_is_continued",
                 {"lambda = 1.2", std::string(10, ' '), "mi = 0.7\r\n"},
                 {"lambda = 1.2          mi = 0.7", ""}},
        TextCase{"blanks_kept",
                 {std::string(60, ' ') + "Dwuteownik  IPE 200   \r\n"},
                 {std::string(60, ' ') + "Dwuteownik  IPE 200   ", ""}},
        TextCase{"greek_letters_and_xml_characters",
                 {"\xCE\xB1px = 1.120 \xCF\x86 \xCE\xBC \xCE\xA6 <&> \"x\" 'y'"},
                 {"\xCE\xB1px = 1.120 \xCF\x86 \xCE\xBC \xCE\xA6 <&> \"x\" 'y'"}},
        TextCase{"tab_kept", {"N\t= 12.5 kN"}, {"N\t= 12.5 kN"}},
        // XML cannot carry control characters or broken UTF-8; the rest of the line survives.
        TextCase{"control_characters_left_out",
                 {std::string("a\x01\x0C"
                              "b")},
                 {"ab"}},
        // The range's character 11 breaks the line inside its paragraph.
        TextCase{"vertical_tab_breaks_the_line", {"Wyboczenie\vmi = 1.0\v"}, {"Wyboczenie\nmi = 1.0\n"}},
        TextCase{"broken_utf8_replaced",
                 {"a\xFF"
                  "b\xCE"},
                 {"a\xEF\xBF\xBD"
                  "b\xEF\xBF\xBD"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Page header --------------------------------------------------------------------------

// The section's properties: the page margins and the references to the header.
const xml_test::Element* section_of(const xml_test::Element& document) {
    const auto* body = document.child("w:body");
    return body && !body->children.empty() && body->children.back().name == "w:sectPr"
               ? &body->children.back()
               : nullptr;
}

long long margin(const xml_test::Element& section, const char* side) {
    return std::stoll(*section.child("w:pgMar")->attribute(side));
}

TEST(PageHeader, IsAPartShownOnEveryPageWithItsPageNumber) {
    support::TempFolder folder;
    platform::WordDocument doc;
    doc.Range().InsertAfter("tekst");
    auto header = doc.Header();
    header.InsertAfter("Kastrel 2007\r\n", {.Size = 8});
    doc.HeaderParagraphs().Last().DashedRuleBelow();
    header.InsertAfter("\r\n");
    doc.HeaderParagraphs().Last().TabStopsAdd(481.9, platform::WordTabAlignment::Right);
    header.InsertAfter("15/12/26     19:41\tStrona ", {.Size = 8});
    header.InsertPageNumber({.Size = 8});
    const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
    ASSERT_TRUE(saved);
    EXPECT_EQ(word_test::paragraph_texts(saved->document), (std::vector<std::string>{"tekst"}));

    ASSERT_TRUE(saved->parts.count("word/header1.xml"));
    const auto parsed = xml_test::parse(saved->parts.at("word/header1.xml"));
    ASSERT_TRUE(std::holds_alternative<xml_test::Element>(parsed)) << std::get<std::string>(parsed);
    const auto& part = std::get<xml_test::Element>(parsed);
    EXPECT_EQ(part.name, "w:hdr");
    EXPECT_EQ(word_test::marked_texts(part),
              (std::vector<std::string>{"<8 pt>Kastrel 2007</>", "",
                                        "<8 pt>15/12/26     19:41\tStrona </>{PAGE}"}));
    const auto formats = word_test::paragraph_formats(part);
    ASSERT_EQ(formats.size(), 3u);
    EXPECT_TRUE(formats[1].rule_below);
    EXPECT_EQ(formats[2].tabs, (std::vector<std::pair<std::string, long long>>{{"right", 9638}}));
    const auto fields = part.all("w:fldSimple");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(*fields[0]->attribute("w:instr"), " PAGE ");

    // The default header of the one section, reached through the document's relationships, with
    // its content type; its reference comes first among the section's properties.
    const auto* section = section_of(saved->document);
    ASSERT_TRUE(section);
    ASSERT_FALSE(section->children.empty());
    const auto& reference = section->children.front();
    ASSERT_EQ(reference.name, "w:headerReference");
    EXPECT_EQ(*reference.attribute("w:type"), "default");
    const auto rels = xml_test::parse(saved->parts.at("word/_rels/document.xml.rels"));
    ASSERT_TRUE(std::holds_alternative<xml_test::Element>(rels));
    std::string target, type;
    for (const auto* r : std::get<xml_test::Element>(rels).all("Relationship"))
        if (*r->attribute("Id") == *reference.attribute("r:id"))
            target = *r->attribute("Target"), type = *r->attribute("Type");
    EXPECT_EQ(target, "header1.xml");
    EXPECT_EQ(type, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header");
    EXPECT_NE(saved->parts.at("[Content_Types].xml")
                  .find("<Override PartName=\"/word/header1.xml\" "
                        "ContentType=\"application/"
                        "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"),
              std::string::npos);
    // The header 1 cm from the sheet's top edge; the body starts below its three lines (a line
    // of 8 pt Arial is 9.2 pt high, an empty one of 10 pt 11.5 pt: 31.9 pt = 638 twips at least).
    EXPECT_EQ(margin(*section, "w:header"), 567);
    EXPECT_GE(margin(*section, "w:top"), 567 + 638);
}

TEST(PageHeader, NoneUntilTextGoesIntoIt) {
    support::TempFolder folder;
    platform::WordDocument doc;
    doc.Range().InsertAfter("tekst");
    const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->parts.count("word/header1.xml"));
    const auto* section = section_of(saved->document);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->child("w:headerReference"), nullptr);
    EXPECT_EQ(margin(*section, "w:top"), 1134);  // 2 cm
}

// --- Pictures -----------------------------------------------------------------------------

class Pictures : public testing::Test {
protected:
    support::TempFolder folder;
    std::filesystem::path section =
        word_test::write_bmp(folder.path(), "qvrys1.bmp", word_test::section_drawing(), {4});
    std::filesystem::path colours =
        word_test::write_bmp(folder.path(), "qvrys3.bmp", word_test::colour_picture(), {24});
    platform::WordDocument doc;

    platform::WordShape add(const std::filesystem::path& file) {
        auto shape = doc.Shapes().AddPicture(file, false, true);
        EXPECT_TRUE(shape) << shape.failure().text;
        return *shape;
    }
    std::vector<Placement> saved_placements() {
        const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
        return saved ? word_test::placements(saved->document) : std::vector<Placement>{};
    }
};

TEST_F(Pictures, StandInlineAtTheirIncrementsInTheParagraphTheyWereInsertedInto) {
    doc.Range().InsertAfter("Opis\r\n");
    add(section);
    doc.Range().InsertAfter("\r\nCharakterystyki\r\n");
    const auto second = add(colours);
    add(section);
    doc.Range().InsertAfter("\r\nStal");
    auto first = doc.Shapes().Item("Picture 2");
    ASSERT_TRUE(first) << first.failure().text;
    first->IncrementTop(6);
    first->IncrementLeft(75);
    second.IncrementLeft(250);
    second.IncrementTop(2);
    second.IncrementLeft(-10);
    doc.Shapes().Item("Picture 4")->IncrementLeft(360);

    const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
    ASSERT_TRUE(saved);
    // The pictures' paragraphs hold no text; the text goes on in the paragraphs after them.
    EXPECT_EQ(word_test::paragraph_texts(saved->document),
              (std::vector<std::string>{"Opis", "", "Charakterystyki", "", "Stal"}));
    const auto placed = word_test::placements(saved->document);
    ASSERT_EQ(placed.size(), 3u);
    // 1 pt = 12700 EMU: 75 pt = 952500; 250 - 10 = 240 pt = 3048000; 360 pt = 4572000. Lowered
    // in its line by the increments down: 6 pt = 76200, 2 pt = 25400. A pixel at 96 dpi = 914400
    // / 96 = 9525 EMU: 160 px = 1524000, 120 px = 1143000, 80 px = 762000.
    const std::vector<std::vector<long long>> expected{
        {952500, 76200, 1524000, 1524000}, {3048000, 25400, 1143000, 762000}, {4572000, 0, 1524000, 1524000}};
    const std::vector<std::string> names{"Picture 2", "Picture 3", "Picture 4"};
    const std::vector<std::size_t> paragraphs{1, 3, 3};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(placed[i].name, names[i]);
        EXPECT_EQ(placed[i].paragraph, paragraphs[i]);
        EXPECT_TRUE(placed[i].in_line);
        EXPECT_FALSE(placed[i].hidden);
        EXPECT_EQ(
            (std::vector<long long>{placed[i].x_emu, placed[i].y_emu, placed[i].cx_emu, placed[i].cy_emu}),
            expected[i]);
    }
}

// A block of lines kept on one page with its pictures and their captions is one paragraph of
// several lines: each tab to a stop reaches it past the stops the other lines brought.
TEST_F(Pictures, LinesOfOneParagraphReachTheirOwnStops) {
    auto text = doc.Range();
    text.InsertAfter("WYBOCZENIE\v");
    text.InsertTabTo(14.2);  // 284 twips
    text.InsertAfter("μx = 1.0\v");
    add(section).IncrementLeft(75);   // 1500 twips, 120 pt wide: its line ends at 3900
    add(colours).IncrementLeft(250);  // 5000 twips
    text.InsertAfter("\v");
    text.InsertTabTo(135, platform::WordTabAlignment::Center);  // 2700: under the section drawing
    text.InsertAfter("Schemat X");
    text.InsertTabTo(295, platform::WordTabAlignment::Center);  // 5900
    text.InsertAfter("Schemat Y\r\nkoniec");
    doc.Paragraphs().Last().KeepTogether(true);

    const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
    ASSERT_TRUE(saved);
    // Stops 284, 1500, 2700, 5000, 5900: three tabs from the line's start reach 2700, one more
    // from the centred caption's stop 5900.
    EXPECT_EQ(word_test::paragraph_texts(saved->document),
              (std::vector<std::string>{"WYBOCZENIE\n\tμx = 1.0\n\n\t\t\tSchemat X\tSchemat Y", "koniec"}));
    const auto formats = word_test::paragraph_formats(saved->document);
    using Tabs = std::vector<std::pair<std::string, long long>>;
    EXPECT_EQ(formats[0].tabs,
              (Tabs{{"left", 284}, {"left", 1500}, {"center", 2700}, {"left", 5000}, {"center", 5900}}));
    const auto placed = word_test::placements(saved->document);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].x_emu, 952500);   // 75 pt
    EXPECT_EQ(placed[1].x_emu, 3175000);  // 250 pt
    // Only the last paragraph, which was open, keeps its lines together.
    EXPECT_FALSE(formats[0].keep_together);
    EXPECT_TRUE(formats[1].keep_together);
}

// A picture's size is that of its pixels at the resolution its file states: 640 pixels at 384 dpi
// are 120 pt, as 160 at 96 dpi are.
TEST_F(Pictures, SizedByTheResolutionTheFileStates) {
    const auto fine = word_test::write_bmp(folder.path(), "qvrys1d.bmp",
                                           bitmap_test::picture(640, 320,
                                                                [](int, int) {
                                                                    return bitmap_test::Colour{0, 0, 128};
                                                                }),
                                           {.bpp = 24, .pixels_per_metre = 15118});
    const auto shape = add(fine);
    EXPECT_DOUBLE_EQ(shape.Width(), 120);
    EXPECT_DOUBLE_EQ(shape.Height(), 60);
    const auto placed = saved_placements();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].cx_emu, 120 * 12700);
    EXPECT_EQ(placed[0].cy_emu, 60 * 12700);
}

// A hidden picture keeps its name and its place in the order, lies behind the text and takes no
// room; its size in points is its pixels at 96 dpi.
TEST_F(Pictures, HiddenPictureKeepsItsNameAndTakesNoRoom) {
    const auto first = add(section);
    const auto second = add(colours);
    first.Visible(false);
    EXPECT_DOUBLE_EQ(second.Width(), 90);                                         // 120 px
    EXPECT_DOUBLE_EQ(second.Height(), 60);                                        // 80 px
    EXPECT_NEAR(platform::WordDocument::text_width_pt(), 595.3 - 2 * 56.7, 0.1);  // A4, 2 cm margins
    const auto placed = saved_placements();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].name, "Picture 2");
    EXPECT_TRUE(placed[0].hidden);
    EXPECT_TRUE(placed[0].behind);
    EXPECT_FALSE(placed[0].in_line);
    EXPECT_EQ(placed[0].wrap, "wp:wrapNone");
    EXPECT_EQ(placed[0].cx_emu, 0);  // no size: a reader that shows hidden drawings shows nothing
    EXPECT_EQ(placed[0].cy_emu, 0);
    EXPECT_EQ(placed[1].cx_emu, 120 * 9525);
    EXPECT_EQ(placed[1].name, "Picture 3");
    EXPECT_FALSE(placed[1].hidden);
    EXPECT_TRUE(placed[1].in_line);
}

// A picture named by its place keeps that name in the document and is found by it; a later
// picture's own name passes over it.
TEST_F(Pictures, NamedPictureIsFoundByItsName) {
    add(section).Name("Picture 3");
    add(colours);
    ASSERT_TRUE(doc.Shapes().Item("Picture 3"));
    EXPECT_DOUBLE_EQ(doc.Shapes().Item("Picture 3")->Width(), 120);  // the section drawing, 160 px
    EXPECT_FALSE(doc.Shapes().Item("Picture 2"));
    const auto placed = saved_placements();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].name, "Picture 3");
    EXPECT_EQ(placed[1].name, "Picture 4");
}

TEST_F(Pictures, EmbeddedPictureHoldsTheBitmapsPixels) {
    add(section);
    add(colours);
    const auto saved = word_test::save_and_open(doc, folder.path() / "raport.docx");
    ASSERT_TRUE(saved);
    const auto rels = xml_test::parse(saved->parts.at("word/_rels/document.xml.rels"));
    ASSERT_TRUE(std::holds_alternative<xml_test::Element>(rels));
    const auto placed = word_test::placements(saved->document);
    ASSERT_EQ(placed.size(), 2u);
    const std::vector<platform::RgbImage> images{word_test::section_drawing(), word_test::colour_picture()};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        std::string target;
        for (const auto* r : std::get<xml_test::Element>(rels).all("Relationship"))
            if (*r->attribute("Id") == placed[i].relationship) target = *r->attribute("Target");
        ASSERT_FALSE(target.empty()) << placed[i].relationship;
        const auto png = package_test::read_png(saved->parts.at("word/" + target));
        ASSERT_TRUE(std::holds_alternative<package_test::Png>(png)) << std::get<std::string>(png);
        EXPECT_EQ(std::get<package_test::Png>(png).rgb, images[i].rgb) << target;
    }
}

TEST_F(Pictures, FileFoundWithoutRegardToTheCaseOfItsName) {
    // The dialogs write "Gzsys.bmp"; the export inserts "gzsys.bmp".
    word_test::write_bmp(folder.path(), "Gzsys.bmp", word_test::colour_picture(), {24});
    EXPECT_TRUE(doc.Shapes().AddPicture(folder.path() / "gzsys.bmp", false, true));
}

struct RefusedPicture {
    const char* name;
    std::string file;  // in the test's folder
    bool LinkToFile, SaveWithDocument;
    std::string reason;
};

class PictureRefused : public Pictures, public testing::WithParamInterface<RefusedPicture> {};

TEST_P(PictureRefused, InsertsNothingAndTakesNoName) {
    bitmap_test::write_file(folder.path() / "notatka.txt", {'t', 'e', 'k', 's', 't'});
    const auto path = folder.path() / GetParam().file;
    const auto refused = doc.Shapes().AddPicture(path, GetParam().LinkToFile, GetParam().SaveWithDocument);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.failure().text,
              "Nie można wstawić rysunku " + path.string() + ": " + GetParam().reason + ".");

    add(section);
    const auto placed = saved_placements();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].name, "Picture 2");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PictureRefused,
    testing::Values(RefusedPicture{"missing_file", "qvrys4.bmp", false, true, "nie ma takiego pliku"},
                    RefusedPicture{"not_a_bitmap", "notatka.txt", false, true,
                                   "plik nie jest mapą bitową Windows (BMP)"},
                    RefusedPicture{"linked_not_embedded", "qvrys1.bmp", true, false,
                                   "rysunek można tylko osadzić w dokumencie, bez łącza do pliku"},
                    RefusedPicture{"neither_linked_nor_saved", "qvrys1.bmp", false, false,
                                   "rysunek można tylko osadzić w dokumencie, bez łącza do pliku"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pictures, UnknownNameIsAFailure) {
    add(section);
    const auto shape = doc.Shapes().Item("Picture 3");
    ASSERT_FALSE(shape);
    EXPECT_EQ(shape.failure().text, "W dokumencie nie ma rysunku \"Picture 3\".");
}

// --- Closing ------------------------------------------------------------------------------

struct Ending {
    const char* name;
    std::function<void(platform::WordDocument&)> end;
};

class AfterTheEnd : public Pictures, public testing::WithParamInterface<Ending> {};

TEST_P(AfterTheEnd, NothingIsSavedOrInserted) {
    doc.Range().InsertAfter("tekst\r\n");
    const auto shape = add(section);
    GetParam().end(doc);
    shape.IncrementLeft(10);  // a handle kept from before is harmless
    doc.Range().InsertAfter("dalej");

    const auto target = folder.path() / "raport.docx";
    const auto saved = doc.SaveAs(target);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->text, "Dokument został już zamknięty.");
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(doc.Shapes().AddPicture(section, false, true));
    EXPECT_FALSE(doc.Shapes().Item("Picture 2"));
}

INSTANTIATE_TEST_SUITE_P(Endings, AfterTheEnd,
                         testing::Values(Ending{"close", [](platform::WordDocument& d) { d.Close(); }},
                                         Ending{"quit", [](platform::WordDocument& d) { d.Quit(); }},
                                         Ending{"close_then_quit",
                                                [](platform::WordDocument& d) {
                                                    d.Close();
                                                    d.Quit();
                                                }}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Saving -------------------------------------------------------------------------------

// Lets files of this process grow to `bytes` at most: a longer write fails with EFBIG (the
// signal that would end the process is ignored meanwhile). Works for root as well, whom
// permissions would not stop.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
        old_handler_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    sighandler_t old_handler_ = SIG_DFL;
};

struct FailedSave {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;  // the target
    bool limit_file_size;
};

class SaveFails : public Pictures, public testing::WithParamInterface<FailedSave> {};

TEST_P(SaveFails, LeavesTheFolderAsItWasAndSaysWhy) {
    doc.Range().InsertAfter("Kastrel 2007\r\n");
    add(colours);
    const auto target = GetParam().prepare(folder.path());
    const auto before = word_test::snapshot(folder.path());

    std::optional<platform::WordFailure> failure;
    if (GetParam().limit_file_size) {
        FileSizeLimit limit(512);
        failure = doc.SaveAs(target);
    } else {
        failure = doc.SaveAs(target);
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text.rfind("Nie można zapisać dokumentu " + target.string() + ": ", 0), 0u)
        << failure->text;
    // The earlier file byte for byte, and no temporary file left behind.
    EXPECT_EQ(word_test::snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SaveFails,
    testing::Values(
        FailedSave{
            "write_fails_over_an_earlier_document",
            [](const std::filesystem::path& f) {
                bitmap_test::write_file(f / "raport.docx", {'w', 'c', 'z', 'e', 's', 'n', 'i', 'e', 'j'});
                return f / "raport.docx";
            },
            true},
        FailedSave{"name_taken_by_a_folder",
                   [](const std::filesystem::path& f) {
                       std::filesystem::create_directory(f / "raport.docx");
                       bitmap_test::write_file(f / "raport.docx" / "inny.txt", {'x'});
                       return f / "raport.docx";
                   },
                   false},
        FailedSave{"folder_missing",
                   [](const std::filesystem::path& f) { return f / "brak" / "raport.docx"; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pictures, SavingAgainReplacesTheEarlierFileWhole) {
    const auto target = folder.path() / "raport.docx";
    bitmap_test::write_file(target, std::vector<std::uint8_t>(100000, 'x'));  // longer than the document
    doc.Range().InsertAfter("pierwszy\r\n");
    ASSERT_FALSE(doc.SaveAs(target));
    doc.Range().InsertAfter("drugi");
    const auto saved = word_test::save_and_open(doc, target);  // SaveAs twice, as the word processor allows
    ASSERT_TRUE(saved);
    EXPECT_EQ(word_test::paragraph_texts(saved->document), (std::vector<std::string>{"pierwszy", "drugi"}));
    // Only the pictures and the document: no temporary file.
    EXPECT_EQ(word_test::snapshot(folder.path()).size(), 3u);
}

}  // namespace
