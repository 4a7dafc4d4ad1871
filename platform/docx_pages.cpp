#include "platform/docx_pages.h"

#include <algorithm>
#include <cmath>

#include "support/utf8_text.h"

namespace platform::docx {

namespace {

// The measure errs on the tall side: every character as wide as a wide capital of Arial, a blank
// as its blank is; a line 2 % higher than the font gives it, a line with a subscript higher still
// (LibreOffice keeps such a line as high as any, Word lowers its bottom); the last twentieth of
// each page left free. Measured against LibreOffice's pages of the long member report: the body
// of a page is 658 pt there (661 here), and a page this measure fills to 623 pt holds 591 pt.
constexpr double kCharacterWidth = 0.72;  // of the size
constexpr double kBlankWidth = 0.28;
constexpr double kTallLine = 1.02;
constexpr double kSubscriptDrop = 0.15;  // of the size, below the line
constexpr double kPageUsed = 0.95;
// A tab without a stop of its own goes to the next multiple of 1.25 cm.
constexpr double kDefaultTab_pt = 1.25 / 2.54 * 72;
constexpr double kRuleBelow_pt = 2;

double size_of(const Run& r) { return r.size_pt > 0 ? r.size_pt : kFontSize_pt; }

// One line of a paragraph as it is laid out: how wide its text runs, how high it stands.
struct Line {
    double width_pt = 0;
    double height_pt = 0;
};

class Measure {
public:
    Measure(const Paragraph& p, const std::vector<Picture>& pictures) : paragraph_(p), pictures_(pictures) {}

    // The heights of the paragraph's lines [pt].
    std::vector<double> line_heights() {
        for (const Run& r : paragraph_.runs) add(r);
        close_line();
        return heights_;
    }

private:
    void add(const Run& r) {
        const double size = size_of(r);
        if (r.picture) {
            if (*r.picture >= pictures_.size() || pictures_[*r.picture].hidden) return;
            const Picture& p = pictures_[*r.picture];
            line_.width_pt = std::max(line_.width_pt, p.left_pt) + p.width_pt;
            // On the line's baseline, the font's descent under it.
            line_.height_pt = std::max(line_.height_pt, p.height_pt + std::max(p.top_pt, 0.0) + 0.3 * size);
            return;
        }
        text_line(size, r.subscript);
        if (r.tab_to_pt) {
            line_.width_pt = std::max(line_.width_pt, *r.tab_to_pt);
            return;
        }
        if (r.page_number) {
            line_.width_pt += 5 * kCharacterWidth * size;
            return;
        }
        for (std::size_t i = 0; i < r.text.size(); ++i) {
            const char c = r.text[i];
            if (c == '\v') {
                close_line();
                text_line(size, r.subscript);
            } else if (c == '\t') {
                line_.width_pt = next_stop(line_.width_pt);
            } else if (support::starts_character(c)) {
                line_.width_pt += (c == ' ' ? kBlankWidth : kCharacterWidth) * size;
            }
        }
    }
    void text_line(double size, bool subscript) {
        line_.height_pt =
            std::max(line_.height_pt, size * (kLineHeight * kTallLine + (subscript ? kSubscriptDrop : 0)));
    }
    double next_stop(double x) const {
        for (const TabStop& t : paragraph_.tabs)
            if (t.position_pt > x) return t.position_pt;
        return (std::floor(x / kDefaultTab_pt) + 1) * kDefaultTab_pt;
    }
    // A line wider than the text area is broken into as many as it fills.
    void close_line() {
        if (line_.height_pt == 0) line_.height_pt = kFontSize_pt * kLineHeight * kTallLine;
        const auto lines = std::max(1.0, std::ceil(line_.width_pt / kTextWidth_pt));
        for (int i = 0; i < static_cast<int>(lines); ++i) heights_.push_back(line_.height_pt);
        line_ = {};
    }

    const Paragraph& paragraph_;
    const std::vector<Picture>& pictures_;
    Line line_;
    std::vector<double> heights_;
};

bool holds_pictures(const Paragraph& p, const std::vector<Picture>& pictures) {
    return std::any_of(p.runs.begin(), p.runs.end(), [&](const Run& r) {
        return r.picture && *r.picture < pictures.size() && !pictures[*r.picture].hidden;
    });
}

bool empty(const Paragraph& p) { return p.runs.empty(); }

}  // namespace

PageBreaks page_breaks(const Content& content) {
    PageBreaks breaks;
    const double page = (kPageHeight - body_top(content) - kMargin) / 20.0 * kPageUsed;
    double used = 0;
    const auto new_page = [&] {
        ++breaks.pages;
        used = 0;
    };
    for (std::size_t i = 0; i < content.body.size(); ++i) {
        const Paragraph& p = content.body[i];
        if (i + 1 == content.body.size() && empty(p) && i > 0) break;
        std::vector<double> lines = Measure(p, content.pictures).line_heights();
        const double gaps = (holds_pictures(p, content.pictures) ? 2 * kPictureGap_pt : 0) +
                            (p.rule_below ? kRuleBelow_pt : 0);
        lines.front() += gaps;
        double height = 0;
        for (const double h : lines) height += h;
        const bool whole = p.keep_together || lines.size() == 1;
        if (used > 0 && used + (whole ? height : lines.front()) > page) {
            breaks.before.push_back(i);
            new_page();
        }
        // Line by line over the page: a paragraph kept together only when it is longer than a page.
        for (const double h : lines) {
            if (used > 0 && used + h > page) new_page();
            used += h;
        }
    }
    return breaks;
}

}  // namespace platform::docx
