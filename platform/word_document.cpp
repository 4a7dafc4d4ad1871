/*
 * Keeps a word-processor document in memory and writes it out as a .docx file. WordDocument owns
 * one WordDocumentState. The handle classes hold a raw pointer to that state, plus a story or a
 * picture index, and each call edits the shared content directly. Text and formatting always go to
 * the last paragraph of a story, which stays open for the next call. Pictures live in one growing
 * vector and are referred to by index from both runs and WordShape handles. Close clears the open
 * flag, after which the accessors return null, so handles made earlier become no-ops or failures.
 */
#include "platform/word_document.h"

#include <ctime>
#include <string_view>
#include <utility>

#include "platform/bitmap_file.h"
#include "platform/docx_pages.h"
#include "platform/docx_parts.h"
#include "platform/png_encoder.h"
#include "platform/zip_archive.h"
#include "support/file_io.h"
#include "support/file_names.h"

namespace platform {

struct WordDocumentState {
    docx::Content content;
    int next_picture_number = 2;  // the word processor's first picture of a new document
    // Cleared only by Close and never set again; every mutator checks it, directly or through
    // picture() and last().
    bool open = true;

    bool name_taken(std::string_view name) const {
        for (const docx::Picture& p : content.pictures)
            if (p.name == name) return true;
        return false;
    }
    docx::Picture* picture(std::size_t index) {
        // Returns null after Close or for an index past the end. This lets a stale WordShape do
        // nothing instead of touching a missing picture.
        return open && index < content.pictures.size() ? &content.pictures[index] : nullptr;
    }
    // The paragraphs of a story; the header's first one is made when it is first written to.
    std::vector<docx::Paragraph>& story(WordStory s) {
        // Because story() adds the first paragraph on demand, even a format call such as
        // KeepWithNext on the header creates the header's first paragraph.
        auto& paragraphs = s == WordStory::Body ? content.body : content.header;
        if (paragraphs.empty()) paragraphs.emplace_back();
        return paragraphs;
    }
    docx::Paragraph* last(WordStory s) { return open ? &story(s).back() : nullptr; }
};

namespace {

const WordFailure kClosed{"Dokument został już zamknięty."};

WordFailure picture_failure(const std::filesystem::path& file, const std::string& reason) {
    return {"Nie można wstawić rysunku " + file.string() + ": " + reason + "."};
}

WordFailure save_failure(const std::filesystem::path& file, const std::string& reason) {
    return {"Nie można zapisać dokumentu " + file.string() + ": " + reason + "."};
}

// An empty run in the font.
docx::Run in_font(const WordFont& font) {
    // Leaves picture, page_number and tab_to_pt at their defaults, so the result is a plain text
    // run until a caller sets one of them.
    docx::Run run;
    run.subscript = font.Subscript;
    run.underline = font.Underline;
    run.red = font.Red;
    run.size_pt = font.Size;
    return run;
}

// Left and any other value fall through to Left.
docx::TabStop::Alignment alignment(WordTabAlignment a) {
    switch (a) {
        case WordTabAlignment::Center:
            return docx::TabStop::Alignment::Center;
        case WordTabAlignment::Right:
            return docx::TabStop::Alignment::Right;
        case WordTabAlignment::Left:
            break;
    }
    return docx::TabStop::Alignment::Left;
}

}  // namespace

void WordShape::IncrementLeft(double Increment_pt) const {
    if (auto* p = state_->picture(index_)) p->left_pt += Increment_pt;
}

void WordShape::IncrementTop(double Increment_pt) const {
    if (auto* p = state_->picture(index_)) p->top_pt += Increment_pt;
}

void WordShape::Name(std::string_view Name) const {
    if (auto* p = state_->picture(index_)) p->name = Name;
}

void WordShape::Visible(bool Visible) const {
    if (auto* p = state_->picture(index_)) p->hidden = !Visible;
}

double WordShape::Width() const {
    const auto* p = state_->picture(index_);
    return p ? p->width_pt : 0;
}

double WordShape::Height() const {
    const auto* p = state_->picture(index_);
    return p ? p->height_pt : 0;
}

support::Result<WordShape, WordFailure> WordShapes::AddPicture(const std::filesystem::path& FileName,
                                                               bool LinkToFile, bool SaveWithDocument) {
    // The open check comes before the file is read, so a closed document reads no file.
    if (!state_->open) return kClosed;
    if (LinkToFile || !SaveWithDocument)
        return picture_failure(FileName, "rysunek można tylko osadzić w dokumencie, bez łącza do pliku");
    const auto image = read_bitmap_file(support::resolve({}, FileName.string()));
    if (!image) return picture_failure(FileName, image.failure());
    auto png = encode_png(*image);
    if (!png) return picture_failure(FileName, "brak pamięci na przekształcenie rysunku");

    auto& pictures = state_->content.pictures;
    docx::Picture p;
    // By the count of pictures inserted, past a name another picture was given.
    do p.name = "Picture " + std::to_string(state_->next_picture_number++);
    while (state_->name_taken(p.name));
    p.png = std::move(*png);
    // Size in points is pixels times 72 over dots per inch: 300 pixels at 96 dpi gives 300 × 72 /
    // 96 = 225 pt.
    p.width_pt = image->width * 72.0 / image->dpi_x;
    p.height_pt = image->height * 72.0 / image->dpi_y;
    pictures.push_back(std::move(p));
    docx::Run run;
    // The run refers to the picture by its index. Indices stay valid because pictures are only
    // appended, never removed, until Close empties the vector.
    run.picture = pictures.size() - 1;
    // last() cannot be null here, because the open flag was checked on entry.
    state_->last(WordStory::Body)->runs.push_back(std::move(run));
    return WordShape(state_, pictures.size() - 1);
}

support::Result<WordShape, WordFailure> WordShapes::Item(std::string_view Name) {
    if (!state_->open) return kClosed;
    const auto& pictures = state_->content.pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].name == Name) return WordShape(state_, i);
    return WordFailure{"W dokumencie nie ma rysunku \"" + std::string(Name) + "\"."};
}

void WordRange::InsertAfter(std::string_view Text, const WordFont& Font) {
    if (!state_->open) return;
    auto& paragraphs = state_->story(story_);
    const auto append = [&Font](docx::Paragraph& p, std::string_view piece) {
        // Empty pieces add no run, so text such as "\r\n" alone only ends the paragraph.
        if (piece.empty()) return;
        auto& runs = p.runs;
        // Only a plain text run in the same font is extended. Picture, page-number and tab runs
        // always stay separate runs. For example, "a" then "b" in one font gives a single run
        // "ab".
        const bool same_font = !runs.empty() && !runs.back().picture && !runs.back().page_number &&
                               !runs.back().tab_to_pt && runs.back().subscript == Font.Subscript &&
                               runs.back().underline == Font.Underline && runs.back().red == Font.Red &&
                               runs.back().size_pt == Font.Size;
        if (same_font) {
            runs.back().text.append(piece);
            return;
        }
        docx::Run run = in_font(Font);
        run.text = std::string(piece);
        runs.push_back(std::move(run));
    };
    for (;;) {
        // Trace of "ab\r\ncd\n": "ab" goes to the open paragraph, 4 characters are dropped, and a
        // new paragraph starts. "cd" follows, 3 characters are dropped, and another paragraph
        // starts. The empty rest is skipped, leaving an empty paragraph open.
        const auto end = Text.find_first_of("\r\n");
        append(paragraphs.back(), Text.substr(0, end));
        if (end == std::string_view::npos) return;
        // CR LF is one paragraph end, as a lone CR or a lone LF is.
        const bool cr_lf = Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n';
        Text.remove_prefix(end + (cr_lf ? 2 : 1));
        paragraphs.emplace_back();
    }
}

void WordRange::InsertTabTo(double Position_pt, WordTabAlignment Alignment, const WordFont& Font) {
    if (auto* p = state_->last(story_)) {
        // Unlike TabStopsAdd, this adds both the stop and a run that carries the same position.
        p->tabs.push_back({Position_pt, alignment(Alignment)});
        docx::Run run = in_font(Font);
        run.tab_to_pt = Position_pt;
        p->runs.push_back(std::move(run));
    }
}

void WordRange::InsertPageNumber(const WordFont& Font) {
    if (auto* p = state_->last(story_)) {
        docx::Run run = in_font(Font);
        run.page_number = true;
        p->runs.push_back(std::move(run));
    }
}

void WordParagraph::TabStopsAdd(double Position_pt, WordTabAlignment Alignment) const {
    // Stops are appended without a check, so calling this twice at one position leaves two stops.
    if (auto* p = state_->last(story_)) p->tabs.push_back({Position_pt, alignment(Alignment)});
}

void WordParagraph::KeepTogether(bool Keep) const {
    if (auto* p = state_->last(story_)) p->keep_together = Keep;
}

void WordParagraph::KeepWithNext(bool Keep) const {
    if (auto* p = state_->last(story_)) p->keep_with_next = Keep;
}

void WordParagraph::DashedRuleBelow() const {
    if (auto* p = state_->last(story_)) p->rule_below = true;
}

// The state sits on the heap behind a pointer that never changes, so the pointers held by handles
// stay valid as long as the document lives.
WordDocument::WordDocument() : state_(std::make_unique<WordDocumentState>()) {}
WordDocument::~WordDocument() = default;

WordRange WordDocument::Range() { return WordRange(state_.get(), WordStory::Body); }
WordParagraphs WordDocument::Paragraphs() { return WordParagraphs(state_.get(), WordStory::Body); }
WordRange WordDocument::Header() { return WordRange(state_.get(), WordStory::Header); }
WordParagraphs WordDocument::HeaderParagraphs() { return WordParagraphs(state_.get(), WordStory::Header); }
WordShapes WordDocument::Shapes() { return WordShapes(state_.get()); }
double WordDocument::text_width_pt() { return docx::kTextWidth_pt; }

void WordDocument::StartingPageNumber(int Number) {
    if (state_->open) state_->content.first_page_number = Number;
}

// Page breaks are computed again on each call from the current content; the result is 0 after
// Close.
int WordDocument::Pages() const { return state_->open ? docx::page_breaks(state_->content).pages : 0; }

std::optional<WordFailure> WordDocument::SaveAs(const std::filesystem::path& FileName) {
    if (!state_->open) return kClosed;
    if (FileName.empty()) return WordFailure{"Nie podano nazwy dokumentu."};
    // A hidden picture holds one transparent pixel: a reader that shows hidden pictures shows nothing.
    docx::Content content = state_->content;
    for (docx::Picture& p : content.pictures)
        if (p.hidden) p.png = transparent_pixel_png();
    const auto archive = zip_parts(docx::package_parts(content, std::time(nullptr)));
    if (!archive) return save_failure(FileName, archive.failure().text);
    // write_user_file returns a reason only on failure; no reason means the file was written.
    if (auto reason = support::write_user_file(FileName, *archive)) return save_failure(FileName, *reason);
    return std::nullopt;
}

void WordDocument::Close() {
    state_->open = false;
    // The state object itself is kept, because handles still point at it and must now see open as
    // false.
    state_->content = {};
    state_->content.body.clear();
}

void WordDocument::Quit() { Close(); }

}  // namespace platform
