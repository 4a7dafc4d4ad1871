#include "app/report/tests/print_fixture.h"

namespace report_testing {

RecordingPrinter::RecordingPrinter() : canvas_(794, 1123, 96.0) {}

std::optional<report::BladDruku> RecordingPrinter::new_page() {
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

}  // namespace report_testing
