#pragma once
// Draws a plot-command file on an output: sets up each device (metrics, pens, start font, page
// geometry), reads the records and draws them with the state that blank fields keep, breaks
// pages (page-break records; on paper also text that runs below the last line, followed by the
// page-header file "$vr_nagl" with its page numbers) and returns the run's result. A job that
// passes the bounds of plot_bounds.h (its pages, its cost) is refused with nothing drawn kept;
// on paper, where a page once printed stays printed, it is rehearsed first on a device that
// draws nothing and refused before the first page.
//
// The reading of record lines is plot_records.h's; the devices are device.h's.
#include <array>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "renderer/debug_log.h"
#include "renderer/device.h"
#include "renderer/dib.h"
#include "renderer/output.h"
#include "renderer/page_geometry.h"
#include "renderer/plot_bounds.h"
#include "renderer/plot_records.h"

namespace renderer {

struct RenderSettings {
    Margins margins;
    int nr_s = -1;                      // page number before the first header page; below 0: no page header
    int j_c = -2;                       // characters per line; above 80 the start font is sized to fit them
    std::filesystem::path working_dir;  // the page-header file and relative bitmap paths
    std::string document_name;          // the print job's name
};

// The run's result (result_codes.h); -1 when the plot stream is not usable.
int render_plot(std::istream& plot, Output& output, const RenderSettings& settings, DebugLog& log);

// Lines of a plot or header file as characters, CR LF or LF ended; each line read charged to
// the meter, when one is given.
class LineSource {
public:
    explicit LineSource(std::istream& in, CostMeter* meter = nullptr) : in_(in), meter_(meter) {}
    bool next(std::u32string& line);

private:
    std::istream& in_;
    CostMeter* meter_;
};

// The eight pens: colour values and widths, and how many records may choose.
struct PenTable {
    static constexpr std::array<double, kMaxPens> kWidthMm = {0.3, 0.2, 0.4, 0.2, 0.3, 0.05, 0.4, 0.1};
    static constexpr std::array<Rgb, kMaxPens> kStartColours = {
        make_rgb(0, 0, 0),     make_rgb(255, 0, 0),   make_rgb(0, 187, 0),  make_rgb(0, 0, 255),
        make_rgb(255, 0, 255), make_rgb(0, 255, 255), make_rgb(144, 64, 0), make_rgb(160, 160, 160)};
    std::array<Rgb, kMaxPens> colour = kStartColours;
    std::array<int, kMaxPens> width{};  // device units
    int count = kMaxPens;
    int selected = 1;
};

// Faces that text records choose by number.
struct FontTable {
    std::array<std::string, kMaxFonts> faces = {"Courier New CE", "Symbol", "Times New Roman CE", "System CE",
                                                "Arial CE"};
    int count = 5;
};

class PlotRenderer {
public:
    PlotRenderer(Output& output, const RenderSettings& settings, DebugLog& log);
    int run(std::istream& plot);

    // The pen widths and colours a device gets: on a monochrome device each pen its own width
    // (at least 1) in black, on any other every pen the width of pen 2 in its colour.
    static void make_pens(PenTable& pens, const DeviceMetrics& m);

private:
    // What blank fields keep from record to record; start values at every set-up.
    struct DrawingState {
        Point last_point;
        Point current;  // the device's current position, moved by moves and by text
        int pen_flag = 1;
        double text_width_mm = 0;
        double text_height_mm = 0;
        double cos = 1;
        double sin = 0;
        bool italic = false;
        bool underline = false;
        bool strike_out = false;
        int weight = 400;
        bool cyrillic = false;
        std::u32string remembered_fields = U"1" + std::u32string(27, U' ');
        int font_number = 1;
        Align align = Align::Left;
        double a_mm = 5;
        double b_mm = 0;
        int fill = 0;
        double w_mm = 25;
        double h_mm = 25;
        bool overflow = false;
    };

    int rehearse(std::istream& plot, Device& stand_in);
    void setup(Device& device);
    void refuse(int result);
    bool handle_next(LineSource& source);
    void draw(const ParsedLine& parsed, LineSource& source);
    void page_break();
    void overflow_page();
    void read_header();

    // Records.
    void line_point(const LinePointRecord& r);
    void polygon(const PolygonRecord& r, LineSource& source);
    void text(const TextRecord& r, LineSource& source);
    void text_font(const TextRecord& r);
    void draw_text(Point at, std::u32string text);
    void shape(const ShapeRecord& r);
    void bitmap(const BitmapRecord& r, LineSource& source);
    void pen_colours(const PenColoursRecord& r, LineSource& source);
    void font_table(const FontTableRecord& r, LineSource& source);
    const std::variant<Dib, std::string>& read_bitmap(const std::filesystem::path& file);

    void choose_pen(int pen);
    void select_pen_1();
    Point map(double x_mm, double y_mm) const;
    void clip(Point& p);
    bool on_paper() const { return output_.kind() == OutputKind::Printer; }

    Output& output_;
    const RenderSettings& settings_;
    DebugLog& log_;

    CostMeter meter_;
    Device* device_ = nullptr;  // the meter, over the page's device
    DeviceMetrics metrics_;
    PageGeometry geometry_;
    PenTable pens_;
    FontTable fonts_;
    DrawingState state_;
    FontRequest start_font_;
    FontRequest text_font_;
    int line_height_ = 0;
    Point saved_position_;                         // not reset at a set-up
    std::string current_face_ = "Courier New CE";  // not reset at a set-up

    int page_number_ = -1;
    int text_offset_ = 0;
    int header_height_ = 0;
    double last_header_y_mm_ = 0;
    int metafile_pages_ = 0;
    int pages_ = 0;                         // pages begun
    std::unique_ptr<BlankPage> past_last_;  // after a page break at the page bound
    bool in_header_ = false;
    bool stop_ = false;  // the drawing ends (clipboard page break, failed or refused run)
    int failure_ = 0;    // result of a failed page or a refused job, when not 0
    // Bitmaps read in this run by resolved path: a printout shows the same pictures on every
    // page, and each file is read and checked once.
    std::unordered_map<std::string, std::variant<Dib, std::string>> bitmaps_;
};

}  // namespace renderer
