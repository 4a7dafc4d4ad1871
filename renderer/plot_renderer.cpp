#include "renderer/plot_renderer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "exchange/plot_result_codes.h"
#include "renderer/plot_text.h"
#include "support/file_names.h"
#include "support/input_file.h"
#include "support/text_lines.h"

namespace renderer {

namespace {

constexpr const char* kHeaderFile = "$vr_nagl";

std::string quoted80(std::u32string_view text) { return DebugLog::a(to_utf8(text), 80) + "\""; }

// The rehearsal's output: every page on the one device that draws nothing, as `kind` breaks them.
class RehearsalOutput : public Output {
public:
    RehearsalOutput(OutputKind kind, Device& device) : kind_(kind), device_(device) {}
    OutputKind kind() const override { return kind_; }
    std::variant<Device*, int> begin(const std::string&) override { return &device_; }
    std::variant<Device*, int> next_page(int) override { return &device_; }
    int finish() override { return 1; }
    void abort() override {}

private:
    OutputKind kind_;
    Device& device_;
};

// Other rehearsal results let the real run go ahead; only these two bound refusals stop it before
// the first page.
bool is_refusal(int result) {
    return result == exchange::plot_result::kTooManyPages || result == exchange::plot_result::kPlotTooLarge;
}

}  // namespace

bool LineSource::next(std::u32string& line) {
    std::string bytes;
    if (!support::read_line(in_, bytes)) return false;
    // The + 1 counts the line end, and header lines are charged to the same meter.
    if (meter_) meter_->charge(bytes.size() + 1);
    line = decode_line(bytes);
    return true;
}

int render_plot(std::istream& plot, Output& output, const RenderSettings& settings, DebugLog& log) {
    PlotRenderer renderer(output, settings, log);
    return renderer.run(plot);
}

PlotRenderer::PlotRenderer(Output& output, const RenderSettings& settings, DebugLog& log)
    : output_(output), settings_(settings), log_(log) {}

// The output is chosen before the rehearsal, and the rehearsal reads the stream to its end. The
// stream is therefore cleared and rewound before the real pass, and a stream that cannot seek back
// is unusable.
int PlotRenderer::run(std::istream& plot) {
    if (!plot) return exchange::plot_result::kPlotFileUnusable;
    if (const auto refused = output_.choose()) return *refused;
    if (const auto stand_in = output_.rehearsal_device()) {
        const int rehearsed = rehearse(plot, *stand_in);
        if (is_refusal(rehearsed)) return rehearsed;
        plot.clear();
        plot.seekg(0);
        if (!plot) return exchange::plot_result::kPlotFileUnusable;
    }
    auto first = output_.begin(settings_.document_name);
    if (auto* code = std::get_if<int>(&first)) {
        if (*code == exchange::plot_result::kDocumentNotStarted)
            log_.line("StartDoc failed, code=" + DebugLog::i(*code, 8));
        return *code;
    }
    setup(*std::get<Device*>(first));
    pages_ = 1;

    LineSource source(plot, &meter_);
    while (!stop_ && handle_next(source)) {
    }
    // A read error becomes the result only when nothing failed before it.
    if (failure_ == 0 && plot.bad()) failure_ = exchange::plot_result::kPlotFileUnusable;
    if (failure_ != 0) {
        // Nothing of a failed or refused run is left as if it were the whole plot.
        output_.abort();
        return failure_;
    }
    return output_.finish();
}

int PlotRenderer::rehearse(std::istream& plot, Device& stand_in) {
    RehearsalOutput rehearsal(output_.kind(), stand_in);
    // A quiet log keeps the rehearsal's lines out, so the log shows the real run only.
    DebugLog quiet;
    PlotRenderer renderer(rehearsal, settings_, quiet);
    return renderer.run(plot);
}

void PlotRenderer::refuse(int result) {
    if (failure_ == 0) failure_ = result;
    stop_ = true;
}

// At 10 units per mm, a monochrome device gets pen 1 at whole(0.3 * 10) = 3 units, with every pen
// at least 1 and black. A colour device gives every pen whole(0.2 * 10) = 2 and keeps the table's
// colours.
void PlotRenderer::make_pens(PenTable& pens, const DeviceMetrics& m) {
    const double per_mm = m.units_per_mm_x();
    for (int i = 0; i < kMaxPens; ++i) {
        if (m.monochrome()) {
            pens.width[i] = std::max(1, whole(PenTable::kWidthMm[i] * per_mm));
            pens.colour[i] = 0;
        } else {
            pens.width[i] = whole(PenTable::kWidthMm[1] * per_mm);
        }
    }
}

void PlotRenderer::select_pen_1() {
    device_->select_pen({pens_.width[0], pens_.colour[0]});
    device_->set_text_colour(pens_.colour[0]);
    pens_.selected = 1;
}

// device_ becomes the meter over the page's device, so every drawing call from here on is charged.
// The start font is selected before text_height is read, because finish_geometry needs that line
// height. text_height_mm starts at -((dpi_y + 36) / 72) in integer arithmetic, so 300 dpi gives
// -4.
void PlotRenderer::setup(Device& device) {
    meter_.attach(device);
    device_ = &meter_;
    metrics_ = device.metrics();
    if (log_.on()) {
        log_.line(DebugLog::i(metrics_.offset_x, 8) + DebugLog::i(metrics_.offset_y, 8) +
                  DebugLog::i(metrics_.width, 8) + DebugLog::i(metrics_.height, 8) +
                  DebugLog::i(metrics_.dpi_x, 8) + DebugLog::i(metrics_.dpi_y, 8) + DebugLog::i(1, 8) +
                  DebugLog::f(metrics_.units_per_mm_x(), 12, 4) +
                  DebugLog::f(metrics_.units_per_mm_y(), 12, 4));
    }
    fonts_ = FontTable{};
    pens_ = PenTable{};
    make_pens(pens_, metrics_);
    select_pen_1();
    device_->select_brush(Brush::White);

    geometry_ = margins_in_units(metrics_, settings_.margins);
    start_font_ = start_font(metrics_, geometry_, settings_.j_c, current_face_);
    device_->select_font(start_font_);
    text_font_ = start_font_;
    line_height_ = device_->text_height();
    finish_geometry(geometry_, metrics_, line_height_);
    if (log_.on()) {
        log_.line(" WHoriz_Margin, WVert_Margin, font_height,hfont,hOldFont" +
                  DebugLog::f(settings_.margins.left_in, 10, 2) +
                  DebugLog::f(settings_.margins.top_in, 10, 2) + DebugLog::i(start_font_.height, 4) +
                  DebugLog::i(0, 12) + DebugLog::i(0, 12));
        log_.line("initial_x,initial_y,line_height,max_y,line_width" + DebugLog::i(geometry_.initial_x, 8) +
                  DebugLog::i(geometry_.initial_y, 8) + DebugLog::i(line_height_, 8) +
                  DebugLog::i(geometry_.max_y, 8) + DebugLog::i(geometry_.line_width, 8));
    }

    state_ = DrawingState{};
    state_.last_point = {geometry_.initial_x, geometry_.initial_y};
    state_.text_height_mm = -((metrics_.dpi_y + 36) / 72);
    // The page number restarts from the settings at every set-up, including each metafile page.
    page_number_ = settings_.nr_s;
    text_offset_ = 0;
}

// Returns false only at the end of input. Both bounds are checked after every line, so the loop
// stops at the line that passed one.
bool PlotRenderer::handle_next(LineSource& source) {
    std::u32string line;
    if (!source.next(line)) return false;
    if (log_.on()) log_.line(" buff=" + quoted80(line));
    const ParsedLine parsed = parse_record(line);
    if (log_.on() && parsed.kind != 0) {
        if (line.substr(0, kRecordColumns).find(U',') != std::u32string::npos)
            log_.line("nowy buff=" + quoted80(parsed.fixed));
        log_.line(" kod=" + DebugLog::i(parsed.kind, 8));
    }
    if (parsed.record) {
        draw(parsed, source);
    } else if (parsed.kind == 3 || parsed.kind == 5) {
        // A text or bitmap record with an unreadable field: its one continuation line is no
        // record of its own.
        std::u32string skipped;
        source.next(skipped);
    }
    if (past_last_ && past_last_->drawn()) refuse(exchange::plot_result::kTooManyPages);
    if (meter_.over()) refuse(exchange::plot_result::kPlotTooLarge);
    return true;
}

void PlotRenderer::draw(const ParsedLine& parsed, LineSource& source) {
    const Record& record = *parsed.record;
    if (auto* r = std::get_if<LinePointRecord>(&record))
        line_point(*r);
    else if (auto* r = std::get_if<PolygonRecord>(&record))
        polygon(*r, source);
    else if (auto* r = std::get_if<TextRecord>(&record))
        text(*r, source);
    else if (auto* r = std::get_if<ShapeRecord>(&record))
        shape(*r);
    else if (auto* r = std::get_if<BitmapRecord>(&record))
        bitmap(*r, source);
    else if (auto* r = std::get_if<AlignmentRecord>(&record))
        state_.align = r->align;
    else if (auto* r = std::get_if<CharsetRecord>(&record))
        state_.cyrillic = r->cyrillic;
    else if (std::holds_alternative<PageBreakRecord>(record))
        page_break();
    else if (auto* r = std::get_if<PenColoursRecord>(&record))
        pen_colours(*r, source);
    else if (auto* r = std::get_if<FontTableRecord>(&record))
        font_table(*r, source);
}

// At the bound no page is opened and pages_ stays; every later break reuses one BlankPage. Below
// the bound, metafile pages are numbered 1, 2 and so on in next_page, and other outputs pass 0.
void PlotRenderer::page_break() {
    if (output_.kind() == OutputKind::Clipboard) {
        // The clipboard holds the first page only.
        stop_ = true;
        return;
    }
    Device* next = nullptr;
    if (pages_ >= kMaxPages) {
        // A page past the bound is refused once something is drawn on it: a break as the last
        // record, or with only moves and settings after it, leaves the job its pages.
        if (!past_last_) past_last_ = std::make_unique<BlankPage>(metrics_);
        next = past_last_.get();
    } else {
        ++pages_;
        const bool metafile = output_.kind() == OutputKind::Metafile;
        auto opened = output_.next_page(metafile ? ++metafile_pages_ : 0);
        if (auto* code = std::get_if<int>(&opened)) {
            refuse(*code);
            return;
        }
        next = std::get<Device*>(opened);
    }
    // A metafile page gets the full set-up, which resets pens, fonts and state. A printer page
    // keeps them, with its meter, font and positions renewed.
    if (output_.kind() == OutputKind::Metafile) {
        setup(*next);
        return;
    }
    meter_.attach(*next);
    device_->select_font(text_font_);
    saved_position_.y = geometry_.initial_y;
    state_.last_point = {geometry_.initial_x, geometry_.initial_y};
    state_.remembered_fields.clear();  // the next text record makes its font anew
}

// The offset grows by one page height. With no page number (below 0) a plain break follows;
// otherwise the header file is read.
void PlotRenderer::overflow_page() {
    text_offset_ += geometry_.max_y;
    if (page_number_ < 0) {
        page_break();
        return;
    }
    read_header();
}

// The break comes before the read outcome is checked, so an absent or unreadable header still
// starts a page. The header's lines pass through handle_next and the same meter, and then its
// height is taken back from the offset.
void PlotRenderer::read_header() {
    const auto path = support::resolve(settings_.working_dir, kHeaderFile);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) std::ofstream(path, std::ios::binary);  // created empty
    support::InputBytes header_file = support::read_input_file(path);
    std::istringstream header(std::move(header_file.bytes));
    page_break();
    if (header_file.outcome != support::InputBytes::Outcome::read || stop_) return;

    in_header_ = true;
    header_height_ = 0;
    LineSource source(header, &meter_);
    while (!stop_ && handle_next(source)) {
    }
    in_header_ = false;
    text_offset_ -= header_height_;
}

// At 11.8 units per mm, x = 10 gives initial_x + whole(118).
Point PlotRenderer::map(double x_mm, double y_mm) const {
    return {geometry_.initial_x + whole(x_mm * geometry_.units_per_mm_x),
            geometry_.initial_y + whole(y_mm * geometry_.units_per_mm_y)};
}

// y is only raised to the top. A point below the last line is kept as it is but sets overflow,
// which every call clears first.
void PlotRenderer::clip(Point& p) {
    // CLIP_TO_PAGE: paper only; a metafile takes every point as it is.
    state_.overflow = false;
    if (!on_paper()) return;
    p.x = std::clamp(p.x, geometry_.initial_x,
                     std::max(geometry_.initial_x, geometry_.initial_x + geometry_.line_width));
    if (p.y < geometry_.initial_y) p.y = geometry_.initial_y;
    if (p.y > geometry_.initial_y + geometry_.max_y) state_.overflow = true;
}

// Only pens 1 to pens_.count are chosen; repeating the selected pen makes no device call.
void PlotRenderer::choose_pen(int pen) {
    if (pen < 1 || pen > pens_.count || pen == pens_.selected) return;
    const auto i = static_cast<std::size_t>(pen - 1);
    device_->select_pen({pens_.width[i], pens_.colour[i]});
    device_->set_text_colour(pens_.colour[i]);
    pens_.selected = pen;
}

}  // namespace renderer
