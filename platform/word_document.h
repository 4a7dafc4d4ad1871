#pragma once
// A word-processor document filled through the members the report export calls on the word
// processor's automation objects, written as an Office Open XML document (.docx) that Word and
// LibreOffice Writer open. Nothing runs outside the program: the document is kept in memory
// until SaveAs writes it.
//
//   platform::WordDocument doc;                                    // Documents.Add
//   doc.Range().InsertAfter("line\r\n");                           // Range.InsertAfter Text:=
//   auto shape = doc.Shapes().AddPicture("qvrys1.bmp", false, true);  // "Picture 2"
//   doc.Shapes().Item("Picture 2")->IncrementTop(180);             // Shapes("Picture 2")
//   if (auto failure = doc.SaveAs(name)) show(failure->text);
//   doc.Close();
//   doc.Quit();
//
// Text is UTF-8; CR, LF and CR LF each end a paragraph, as in the word processor's range, and
// the last paragraph stays open for the next InsertAfter. Pictures are Windows bitmaps, read
// and embedded when inserted, at their pixel size at 96 dpi. A picture is anchored in the
// paragraph the next text goes into (the open last one when it is inserted), from the left edge
// of the text area and the top of that paragraph, moved by its increments; the text wraps above
// and below it, so the paragraph's text goes on below the picture and no line lies under it.
// A hidden picture takes no room and does not show (docx_parts.h has the page).
// Errors are values with a text for the user; nothing here throws. The handles (WordRange,
// WordShapes, WordShape) refer to their document and must not outlive it.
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

// A picture of the document, addressed by the name it was given when inserted.
class WordShape {
public:
    // Moves the picture right (left for a negative value), in points.
    void IncrementLeft(double Increment_pt) const;
    // Moves the picture down (up for a negative value), in points.
    void IncrementTop(double Increment_pt) const;
    // Shows or hides the picture; hidden, it keeps its name and its place among the pictures.
    void Visible(bool Visible) const;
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
    // new picture named "Picture 2", "Picture 3" ... in the order of insertion. Only embedding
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

// The document's whole text.
class WordRange {
public:
    // Appends `Text` at the end of the document.
    void InsertAfter(std::string_view Text);
    // The same in red (the colour of a failing check): every paragraph the text goes into is red.
    void InsertAfterRed(std::string_view Text);

private:
    void insert(std::string_view Text, bool red);
    friend class WordDocument;
    explicit WordRange(WordDocumentState* state) : state_(state) {}
    WordDocumentState* state_;
};

class WordDocument {
public:
    // A new, empty document: one empty paragraph and no pictures.
    WordDocument();
    ~WordDocument();
    // Handles point into the document, so it stays where it was made.
    WordDocument(const WordDocument&) = delete;
    WordDocument& operator=(const WordDocument&) = delete;

    WordRange Range();
    WordShapes Shapes();
    // The width of the text area of a page [pt]: where a picture's right edge must stay.
    static double text_width_pt();

    // Writes the document to `FileName` as a .docx (the name is used as given). The file is
    // replaced in one step: on failure an existing file of that name stays as it was and no
    // temporary file remains. Fails after Close or Quit.
    std::optional<WordFailure> SaveAs(const std::filesystem::path& FileName);
    // Discards the document without saving it. Afterwards InsertAfter and the increments do
    // nothing, and AddPicture, Item and SaveAs fail.
    void Close();
    // The word processor's end: discards the document as Close does.
    void Quit();

private:
    std::unique_ptr<WordDocumentState> state_;
};

}  // namespace platform
