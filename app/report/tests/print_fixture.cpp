/*
 * Records one print job on a canvas and lets tests read it back page by page. Each new_page stores
 * the canvas item count at which the new page starts; starts_ begins with 0 for page 1. texts,
 * pictures and lines slice the recorded items between one start and the next. overlaps turns a
 * page's texts and pictures into boxes and reports any that meet or pass the sheet.
 */
#include "app/report/tests/print_fixture.h"

#include "app/report/print_helpers.h"

namespace report_testing {

// 794 x 1123 pixels is A4 (210 x 297 mm) at 96 dpi, rounded.
RecordingPrinter::RecordingPrinter() : canvas_(794, 1123, 96.0) {}

std::optional<report::BladDruku> RecordingPrinter::new_page() {
    // page_count() + 1 is the page being started: with failing_page 2 and one page recorded, 1 + 1
    // = 2 fails, and no start is pushed, so page_count stays 1.
    if (failing_page && *failing_page == page_count() + 1)
        return report::BladDruku{report::kBladDrukarki, "test"};
    starts_.push_back(canvas_.items().size());
    return std::nullopt;
}

std::optional<report::BladDruku> RecordingPrinter::end_doc() {
    ended = true;
    return std::nullopt;
}

namespace {
template <class T>
std::vector<T> of_page(const std::vector<ui::Recorded>& items, std::size_t od, std::size_t do_) {
    std::vector<T> out;
    for (std::size_t i = od; i < do_; ++i)
        if (const auto* p = std::get_if<T>(&items[i])) out.push_back(*p);
    return out;
}
}  // namespace

std::vector<ui::RecordedText> RecordingPrinter::texts(int page) const {
    const auto n = static_cast<std::size_t>(page);
    // Page n runs from starts_[n-1] to starts_[n], or to the canvas end for the last page; a page
    // outside 1..page_count makes at() throw.
    const std::size_t od = starts_.at(n - 1);
    const std::size_t do_ = n < starts_.size() ? starts_[n] : canvas_.items().size();
    return of_page<ui::RecordedText>(canvas_.items(), od, do_);
}

std::vector<ui::RecordedPicture> RecordingPrinter::pictures(int page) const {
    const auto n = static_cast<std::size_t>(page);
    const std::size_t od = starts_.at(n - 1);
    const std::size_t do_ = n < starts_.size() ? starts_[n] : canvas_.items().size();
    return of_page<ui::RecordedPicture>(canvas_.items(), od, do_);
}

std::vector<std::string> RecordingPrinter::lines(int page) const {
    std::vector<std::string> out;
    std::string linia;
    for (const ui::RecordedText& t : texts(page)) {
        // Pieces are joined until one has line_end set; pieces left after the last such one form a
        // final line.
        linia += t.text;
        if (t.line_end) out.push_back(std::move(linia)), linia.clear();
    }
    if (!linia.empty()) out.push_back(linia);
    return out;
}

std::vector<std::string> RecordingPrinter::all_lines() const {
    std::vector<std::string> out;
    for (int p = 1; p <= page_count(); ++p)
        for (std::string& l : lines(p)) out.push_back(std::move(l));
    return out;
}

std::optional<ui::RecordedText> RecordingPrinter::piece(const std::string& text) const {
    for (const ui::RecordedText& t : canvas_.all<ui::RecordedText>())
        if (t.text == text) return t;
    return std::nullopt;
}

std::vector<std::string> RecordingPrinter::overlaps(int page) {
    struct Pole {
        std::string co;
        double x0, y0, x1, y1;
        // Strict comparisons, so boxes that only share an edge do not count as meeting.
        bool nachodzi(const Pole& p) const { return x0 < p.x1 && p.x0 < x1 && y0 < p.y1 && p.y0 < y1; }
    };
    std::vector<Pole> teksty, obrazy;
    const ui::Font font = canvas_.font();
    for (const ui::RecordedText& t : texts(page)) {
        // a and b trim blanks at both ends, so the box covers ink only; an all-blank piece is
        // skipped.
        const std::size_t a = t.text.find_first_not_of(' ');
        if (a == std::string::npos) continue;
        const std::size_t b = t.text.find_last_not_of(' ');
        // Widths depend on each piece's own font; the canvas font is put back afterwards.
        canvas_.set_font(t.font);
        teksty.push_back({"\"" + t.text + "\"", t.at.x + canvas_.text_width(t.text.substr(0, a)), t.at.y,
                          t.at.x + canvas_.text_width(t.text.substr(0, b + 1)),
                          t.at.y + canvas_.text_height()});
    }
    canvas_.set_font(font);
    for (const ui::RecordedPicture& o : pictures(page))
        obrazy.push_back({"picture at (" + std::to_string(o.at.x) + ", " + std::to_string(o.at.y) + ")",
                          o.at.x, o.at.y, o.at.x + o.size.width, o.at.y + o.size.height});
    std::vector<std::string> zle;
    const Pole kartka{"", 0, 0, report::kSzerokoscA4, report::kDolKartki};
    // Within texts and within pictures, each pair is checked once (j > i); texts against pictures
    // follow.
    for (const auto* pola : {&teksty, &obrazy})
        for (std::size_t i = 0; i < pola->size(); ++i) {
            const Pole& p = (*pola)[i];
            // The 1e-9 lets a line ending exactly at the sheet's bottom pass despite rounding.
            if (p.x0 < kartka.x0 || p.y0 < kartka.y0 || p.x1 > kartka.x1 || p.y1 > kartka.y1 + 1e-9)
                zle.push_back(p.co + " past the sheet");
            for (std::size_t j = i + 1; j < pola->size(); ++j)
                if (p.nachodzi((*pola)[j])) zle.push_back(p.co + " over " + (*pola)[j].co);
        }
    for (const Pole& t : teksty)
        for (const Pole& o : obrazy)
            if (t.nachodzi(o)) zle.push_back(t.co + " under the " + o.co);
    return zle;
}

}  // namespace report_testing
