#include "platform/word_document.h"

#include <ctime>
#include <utility>

#include "platform/bitmap_file.h"
#include "platform/docx_parts.h"
#include "platform/png_encoder.h"
#include "platform/zip_archive.h"
#include "support/file_io.h"
#include "support/file_names.h"

namespace platform {

struct WordDocumentState {
    docx::Content content{{std::string()}, {}, {}};
    int next_picture_number = 2;  // the word processor's first picture of a new document
    bool open = true;

    docx::Picture* picture(std::size_t index) {
        return open && index < content.pictures.size() ? &content.pictures[index] : nullptr;
    }
};

namespace {

const WordFailure kClosed{"Dokument został już zamknięty."};

WordFailure picture_failure(const std::filesystem::path& file, const std::string& reason) {
    return {"Nie można wstawić rysunku " + file.string() + ": " + reason + "."};
}

WordFailure save_failure(const std::filesystem::path& file, const std::string& reason) {
    return {"Nie można zapisać dokumentu " + file.string() + ": " + reason + "."};
}

}  // namespace

void WordShape::IncrementLeft(double Increment_pt) const {
    if (auto* p = state_->picture(index_)) p->left_pt += Increment_pt;
}

void WordShape::IncrementTop(double Increment_pt) const {
    if (auto* p = state_->picture(index_)) p->top_pt += Increment_pt;
}

void WordShape::Visible(bool Visible) const {
    if (auto* p = state_->picture(index_)) p->hidden = !Visible;
}

double WordShape::Width() const {
    const auto* p = state_->picture(index_);
    return p ? p->width_px * 0.75 : 0;  // 96 pixels an inch, 72 points
}

double WordShape::Height() const {
    const auto* p = state_->picture(index_);
    return p ? p->height_px * 0.75 : 0;
}

support::Result<WordShape, WordFailure> WordShapes::AddPicture(const std::filesystem::path& FileName,
                                                               bool LinkToFile, bool SaveWithDocument) {
    if (!state_->open) return kClosed;
    if (LinkToFile || !SaveWithDocument)
        return picture_failure(FileName, "rysunek można tylko osadzić w dokumencie, bez łącza do pliku");
    const auto image = read_bitmap_file(support::resolve({}, FileName.string()));
    if (!image) return picture_failure(FileName, image.failure());
    auto png = encode_png(*image);
    if (!png) return picture_failure(FileName, "brak pamięci na przekształcenie rysunku");

    auto& pictures = state_->content.pictures;
    pictures.push_back({"Picture " + std::to_string(state_->next_picture_number++), std::move(*png),
                        image->width, image->height, 0, 0, state_->content.paragraphs.size() - 1, false});
    return WordShape(state_, pictures.size() - 1);
}

support::Result<WordShape, WordFailure> WordShapes::Item(std::string_view Name) {
    if (!state_->open) return kClosed;
    const auto& pictures = state_->content.pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].name == Name) return WordShape(state_, i);
    return WordFailure{"W dokumencie nie ma rysunku \"" + std::string(Name) + "\"."};
}

void WordRange::InsertAfter(std::string_view Text) { insert(Text, false); }
void WordRange::InsertAfterRed(std::string_view Text) { insert(Text, true); }

void WordRange::insert(std::string_view Text, bool red) {
    if (!state_->open) return;
    auto& paragraphs = state_->content.paragraphs;
    auto& reds = state_->content.red;
    for (;;) {
        const auto end = Text.find_first_of("\r\n");
        const std::string_view piece = Text.substr(0, end);
        const std::size_t last = paragraphs.size() - 1;
        if (red && !piece.empty() && (reds.empty() || reds.back() != last)) reds.push_back(last);
        paragraphs.back().append(piece);
        if (end == std::string_view::npos) return;
        // CR LF is one paragraph end, as a lone CR or a lone LF is.
        const bool cr_lf = Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n';
        Text.remove_prefix(end + (cr_lf ? 2 : 1));
        paragraphs.emplace_back();
    }
}

WordDocument::WordDocument() : state_(std::make_unique<WordDocumentState>()) {}
WordDocument::~WordDocument() = default;

WordRange WordDocument::Range() { return WordRange(state_.get()); }
WordShapes WordDocument::Shapes() { return WordShapes(state_.get()); }
double WordDocument::text_width_pt() { return docx::kTextWidth_pt; }

std::optional<WordFailure> WordDocument::SaveAs(const std::filesystem::path& FileName) {
    if (!state_->open) return kClosed;
    if (FileName.empty()) return WordFailure{"Nie podano nazwy dokumentu."};
    // A hidden picture holds one transparent pixel: a reader that shows hidden pictures shows nothing.
    docx::Content content = state_->content;
    for (docx::Picture& p : content.pictures)
        if (p.hidden) p.png = transparent_pixel_png();
    const auto archive = zip_parts(docx::package_parts(content, std::time(nullptr)));
    if (!archive) return save_failure(FileName, archive.failure().text);
    if (auto reason = support::write_user_file(FileName, *archive)) return save_failure(FileName, *reason);
    return std::nullopt;
}

void WordDocument::Close() {
    state_->open = false;
    state_->content = {};
}

void WordDocument::Quit() { Close(); }

}  // namespace platform
