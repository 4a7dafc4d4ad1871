#pragma once
// What one plot job may cost, and the meter that counts it.
//
// The largest printout the design application writes, the continuous beam's page with the
// longest load list its calculator takes (6 supports, 8 distributed loads, 20 forces, 10
// moments), is a plot file of about 11 kB, some 450 lines, that draws two pages; as metafiles
// about 0.8 MB, nearly all of it the two pictures of the first page. Only a damaged or foreign
// plot file comes near the bounds below, and a job that would pass one is refused whole
// (exchange/plot_result_codes.h): nothing of it is printed, saved or put on the clipboard.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "exchange/plot_result_codes.h"
#include "renderer/device.h"

namespace renderer {

// Pages of one job: the ten names of a metafile series, "$a1.emf" and "$a1_1.emf" to
// "$a1_9.emf", and as many printed pages.
inline constexpr int kMaxPages = exchange::plot_result::kMaxPages;

// The plot file: a hundred times the largest the application writes. Larger is refused unread.
inline constexpr std::uintmax_t kPlotSizeLimit = 1024u * 1024u;

// What the drawing of one job may cost, counted by CostMeter: twenty times the largest real
// printout, ten pages as dense as its first page with their pictures twice over.
inline constexpr std::uint64_t kMaxDrawingCost = 16u * 1024u * 1024u;

// A device between the drawing engine and the page's device that counts what the job costs:
// every operation about the bytes of the metafile record it makes (a picture its pixels), every
// line read its length, and every picture file the bytes read of it (the engine charges them).
// An operation that would pass the bound is not passed on, nor any after it, so neither the
// output in memory nor the time spent outgrows the bound; the engine asks `over` after each
// record and refuses the job.
class CostMeter : public Device {
public:
    explicit CostMeter(std::uint64_t bound = kMaxDrawingCost) : bound_(bound) {}

    // The device the following operations go to (each page's, or the printer's for all pages).
    void attach(Device& device) { device_ = &device; }
    // Charges `bytes`; false, and over from now on, when that passes the bound.
    bool charge(std::uint64_t bytes);
    bool over() const { return over_; }
    std::uint64_t spent() const { return spent_; }

    DeviceMetrics metrics() const override { return device_->metrics(); }
    void select_pen(const PenRequest& pen) override;
    void set_text_colour(Rgb colour) override;
    void select_brush(Brush brush) override;
    void select_font(const FontRequest& font) override;
    int text_height() override { return device_->text_height(); }
    std::vector<int> text_advances(std::u32string_view text) override { return device_->text_advances(text); }
    void polyline(std::span<const Point> points) override;
    void text_out(Point at, Align align, std::u32string_view text) override;
    void ellipse(const Rect& box) override;
    void rectangle(const Rect& box) override;
    void draw_bitmap(const Rect& box, const Dib& dib) override;

private:
    Device* device_ = nullptr;
    std::uint64_t bound_;
    std::uint64_t spent_ = 0;
    bool over_ = false;
};

// The page after the last one a job may have: it takes what a page break sets up and draws
// nothing, but tells whether anything was drawn on it. A job whose last page break is followed
// by nothing drawn ends with its last page; one that draws there is refused for its pages.
class BlankPage : public Device {
public:
    explicit BlankPage(DeviceMetrics metrics) : metrics_(metrics) {}
    bool drawn() const { return drawn_; }

    DeviceMetrics metrics() const override { return metrics_; }
    void select_pen(const PenRequest&) override {}
    void set_text_colour(Rgb) override {}
    void select_brush(Brush) override {}
    void select_font(const FontRequest&) override {}
    int text_height() override { return 0; }
    std::vector<int> text_advances(std::u32string_view text) override;
    void polyline(std::span<const Point>) override { drawn_ = true; }
    void text_out(Point, Align, std::u32string_view) override { drawn_ = true; }
    void ellipse(const Rect&) override { drawn_ = true; }
    void rectangle(const Rect&) override { drawn_ = true; }
    void draw_bitmap(const Rect&, const Dib&) override { drawn_ = true; }

private:
    DeviceMetrics metrics_;
    bool drawn_ = false;
};

}  // namespace renderer
