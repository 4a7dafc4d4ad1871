#pragma once
// A printer for the print tests: the pages of one job recorded on an A4 canvas at 96 dpi, split
// at each new page, with a page that fails on request, and the texts of a page joined into the
// lines they print (pieces up to the one that ends the line).
#include <optional>
#include <string>
#include <vector>

#include "app/report/print_job.h"
#include "ui/recording_canvas.h"

namespace report_testing {

class RecordingPrinter : public report::StronyWydruku {
public:
    RecordingPrinter();
    ui::Canvas& canvas() override { return canvas_; }
    std::optional<report::BladDruku> new_page() override;
    std::optional<report::BladDruku> end_doc() override;
    void kill_doc() override { killed = true; }

    // The new page that fails (2: the start of the second page).
    std::optional<int> failing_page;
    bool ended = false;
    bool killed = false;

    int page_count() const { return static_cast<int>(starts_.size()); }
    // The texts of page n (1 = first).
    std::vector<ui::RecordedText> texts(int page) const;
    std::vector<ui::RecordedPicture> pictures(int page) const;
    // The lines of page n: the pieces of each line joined.
    std::vector<std::string> lines(int page) const;
    // Every line of the job.
    std::vector<std::string> all_lines() const;
    // The first piece of the job equal to `text`.
    std::optional<ui::RecordedText> piece(const std::string& text) const;
    // What lies over what on page n, one line each: two texts whose ink meets (blanks at either
    // end are no ink), a text under a picture, two pictures over each other, a text or picture
    // past the sheet (210 x 287 mm, its bottom kept free); none on a clean page.
    std::vector<std::string> overlaps(int page);

private:
    ui::RecordingCanvas canvas_;
    std::vector<std::size_t> starts_{0};
};

}  // namespace report_testing
