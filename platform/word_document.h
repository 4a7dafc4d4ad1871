#pragma once
// A word-processor document filled through the members the report export calls on the word
// processor's automation objects, written as an Office Open XML document (.docx) that Word and
// LibreOffice Writer open. Nothing runs outside the program: the document is kept in memory
// until SaveAs writes it.
//
//   platform::WordDocument doc;                                    // Documents.Add
//   doc.Range().InsertAfter("line\r\n");                           // Range.InsertAfter Text:=
//   doc.Range().InsertAfter("x", {.Subscript = true});              // ... with Range.Font set
//   doc.Paragraphs().Last().TabStopsAdd(90);                        // Paragraphs.Last.TabStops.Add
//   doc.Header().InsertPageNumber();                                // a PAGE field in the header
//   auto shape = doc.Shapes().AddPicture("qvrys1.bmp", false, true);  // "Picture 2"
//   doc.Shapes().Item("Picture 2")->IncrementLeft(75);             // Shapes("Picture 2")
//   if (auto failure = doc.SaveAs(name)) show(failure->text);
//   doc.Close();
//   doc.Quit();
//
// Text is UTF-8; CR, LF and CR LF each end a paragraph, as in the word processor's range, and
// the last paragraph stays open for the next InsertAfter; a vertical tab ('\v', the range's
// character 11) breaks the line inside its paragraph; a tab moves to the paragraph's next tab
// stop, InsertTabTo to a stop of its own (passing the stops of the paragraph's other lines). The
// body and the page header (the same on every page) are filled alike.
//
// Pictures are Windows bitmaps, read and embedded when inserted, in the size their pixels have at
// the resolution the file states (96 dpi when it states none). A picture stands inline in the
// paragraph it is inserted into (the open last one), after the text that paragraph has so far:
// a paragraph of pictures is a row of them as tall as its tallest, none over a line of text. Its
// left edge is its increments right of the text area's left edge (a tab stop there, so the
// pictures of a row go left to right in the order inserted; the line the first stands on starts
// with it); IncrementTop lowers it in its row.
// A hidden picture takes no room and does not show (docx_parts.h has the page).
// Errors are values with a text for the user; nothing here throws. The handles (WordRange,
// WordParagraph, WordShapes, WordShape) refer to their document and must not outlive it.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/result.h"

namespace platform {

struct WordFailure {
    std::string text;  // what went wrong, for the user
};

struct WordDocumentState;

// Where text goes: the document's body or its page header.
enum class WordStory { Body, Header };

// The font text is inserted in (the range's Font); the document's own is 10 pt, black.
struct WordFont {
    bool Subscript = false;
    bool Underline = false;
    bool Red = false;  // the colour of a failing check
    double Size = 0;   // [pt]; 0: the document's size
};

enum class WordTabAlignment { Left, Center, Right };

// A picture of the document, addressed by the name it was given when inserted.
class WordShape {
public:
    // Moves the picture right (left for a negative value), in points.
    void IncrementLeft(double Increment_pt) const;
    // Moves the picture down (up for a negative value), in points.
    void IncrementTop(double Increment_pt) const;
    // Shows or hides the picture; hidden, it keeps its name and its place among the pictures.
    void Visible(bool Visible) const;
    // Names the picture (Shape.Name); Item finds it by this name from then on.
    void Name(std::string_view Name) const;
    // Its size in points.
    double Width() const;
    double Height() const;

private:
    friend class WordShapes;
    WordShape(WordDocumentState* state, std::size_t index) : state_(state), index_(index) {}
    WordDocumentState* state_;
    std::size_t index_;
};

// The document's pictures.
class WordShapes {
public:
    // Inserts the Windows bitmap `FileName` (found without regard to the case of its name) as a
    // new picture named "Picture 2", "Picture 3" ... in the order of insertion (a name another
    // picture was given by Name is passed over). Only embedding
    // is offered (LinkToFile false, SaveWithDocument true), as the export asks; a picture that
    // cannot be read inserts nothing and takes no name.
    support::Result<WordShape, WordFailure> AddPicture(const std::filesystem::path& FileName, bool LinkToFile,
                                                       bool SaveWithDocument);
    // The picture of that name.
    support::Result<WordShape, WordFailure> Item(std::string_view Name);

private:
    friend class WordDocument;
    explicit WordShapes(WordDocumentState* state) : state_(state) {}
    WordDocumentState* state_;
};

// The paragraph the next text of a story goes into (the open last one) and its format.
class WordParagraph {
public:
    // A tab stop at `Position_pt` from the left edge of the text area; text after the tab starts
    // there (Left), is centred on it (Center) or ends there (Right).
    void TabStopsAdd(double Position_pt, WordTabAlignment Alignment = WordTabAlignment::Left) const;
    // Kept on one page with the paragraph after it.
    void KeepWithNext(bool Keep) const;
    // Its lines kept on one page.
    void KeepTogether(bool Keep) const;
    // A dashed rule under the paragraph, across the text area (its bottom border).
    void DashedRuleBelow() const;

private:
    friend class WordParagraphs;
    WordParagraph(WordDocumentState* state, WordStory story) : state_(state), story_(story) {}
    WordDocumentState* state_;
    WordStory story_;
};

class WordParagraphs {
public:
    WordParagraph Last() const { return WordParagraph(state_, story_); }

private:
    friend class WordDocument;
    WordParagraphs(WordDocumentState* state, WordStory story) : state_(state), story_(story) {}
    WordDocumentState* state_;
    WordStory story_;
};

// The whole text of a story.
class WordRange {
public:
    // Appends `Text` at the end of the story, in `Font`.
    void InsertAfter(std::string_view Text, const WordFont& Font = {});
    // Appends a tab to a stop of the open paragraph at `Position_pt`, which it adds.
    void InsertTabTo(double Position_pt, WordTabAlignment Alignment = WordTabAlignment::Left,
                     const WordFont& Font = {});
    // Appends the number of the page it stands on (a PAGE field), in `Font`.
    void InsertPageNumber(const WordFont& Font = {});

private:
    friend class WordDocument;
    WordRange(WordDocumentState* state, WordStory story) : state_(state), story_(story) {}
    WordDocumentState* state_;
    WordStory story_;
};

class WordDocument {
public:
    // A new, empty document: one empty paragraph, no page header and no pictures.
    WordDocument();
    ~WordDocument();
    // Handles point into the document, so it stays where it was made.
    WordDocument(const WordDocument&) = delete;
    WordDocument& operator=(const WordDocument&) = delete;

    WordRange Range();
    WordParagraphs Paragraphs();
    // The page header, on every page (Sections(1).Headers(wdHeaderFooterPrimary)): none until
    // text is inserted into it.
    WordRange Header();
    WordParagraphs HeaderParagraphs();
    WordShapes Shapes();
    // The width of the text area of a page [pt]: where a picture's right edge must stay.
    static double text_width_pt();
    // The number the first page carries in the page header (Sections(1).Headers(1).PageNumbers.
    // StartingNumber); the pages after it count on. 1 unless set.
    void StartingPageNumber(int Number);
    // The pages of the document as saved (ComputeStatistics(wdStatisticPages)): the document breaks
    // its own pages (docx_pages.h), so a word processor lays it out on as many.
    int Pages() const;

    // Writes the document to `FileName` as a .docx (the name is used as given). The file is
    // replaced in one step: on failure an existing file of that name stays as it was and no
    // temporary file remains. Fails after Close or Quit.
    std::optional<WordFailure> SaveAs(const std::filesystem::path& FileName);
    // Discards the document without saving it. Afterwards InsertAfter, the paragraph formats and
    // the increments do nothing, and AddPicture, Item and SaveAs fail.
    void Close();
    // The word processor's end: discards the document as Close does.
    void Quit();

private:
    std::unique_ptr<WordDocumentState> state_;
};

}  // namespace platform
