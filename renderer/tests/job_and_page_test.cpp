#include <gtest/gtest.h>

#include <sstream>

#include "renderer/job_file.h"
#include "renderer/page_geometry.h"
#include "renderer/paging.h"
#include "test_support.h"

namespace renderer {
namespace {

std::optional<PlotJob> job(const std::string& first, const std::string& second = "C:\\K\\SCRATCH") {
    std::istringstream in(first + "\r\n" + second + "\r\n");
    return read_job(in);
}

TEST(PlotJobFile, LinesAsTheApplicationWritesThem) {
    const struct {
        const char* line;
        OutputMode mode;
        double h, hr, v;
        int nr_s, j_c;
    } cases[] = {
        {"1, 0.85, 0.5, 1.0", OutputMode::PrintDialog, 0.85, 0.5, 1.0, -1, -2},
        {"-1, 0.85, 0.5, 1.0", OutputMode::DefaultPrinter, 0.85, 0.5, 1.0, -1, -2},
        {"0 0.85 0.5 1.0", OutputMode::DefaultPrinter, 0.85, 0.5, 1.0, -1, -2},
        {"2,0.85,0.5,1.0,4", OutputMode::MetafileAsked, 0.85, 0.5, 1.0, 4, -1},
        {"-2,0.85,0.5,1.0,4,120", OutputMode::MetafileNamed, 0.85, 0.5, 1.0, 4, 120},
        {"3,0,0,0", OutputMode::Clipboard, 0, 0, 0, -1, -2},
        {"-3,-1,0.5,-2", OutputMode::Clipboard, 0.5, 0.5, 0.5, -1, -2},  // a margin below 0 is 0.5 inch
        {"7,1,1,1", OutputMode::PrintDialog, 1, 1, 1, -1, -2},
    };
    for (const auto& c : cases) {
        const auto j = job(c.line);
        ASSERT_TRUE(j.has_value()) << c.line;
        EXPECT_EQ(j->mode(), c.mode) << c.line;
        EXPECT_DOUBLE_EQ(j->mar_h, c.h) << c.line;
        EXPECT_DOUBLE_EQ(j->mar_hr, c.hr) << c.line;
        EXPECT_DOUBLE_EQ(j->mar_v, c.v) << c.line;
        EXPECT_EQ(j->nr_s, c.nr_s) << c.line;
        EXPECT_EQ(j->j_c, c.j_c) << c.line;
    }
}

TEST(PlotJobFile, UnreadableJobs) {
    // Two commas in a row leave five values for six: the job cannot be read.
    EXPECT_FALSE(job("1,,0.5,1.0").has_value());
    EXPECT_FALSE(job("1, 0.85, 0.5").has_value());
    EXPECT_FALSE(job("1, x, 0.5, 1.0").has_value());
    EXPECT_FALSE(job("1.5, 0.85, 0.5, 1.0").has_value());
    std::istringstream one_line("1, 0.85, 0.5, 1.0\r\n");
    EXPECT_FALSE(read_job(one_line).has_value());
}

TEST(PlotJobFile, PathLineIsReadWhole) {
    // A program folder longer than the 72 characters that once fitted behind column 8.
    const std::string path = "/home/inżynier/" + std::string(120, 'k') + "/Kastrel2007/SCRATCH";
    const auto j = job("-2, 0.85, 0.5, 1.0", path + "   ");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(j->plot_path, path);
}

// Line 3, which the design application writes when it has asked for the PDF file of a print
// without a printer, read whole; a job of two lines names none.
TEST(PlotJobFile, PdfFileOfTheThirdLine) {
    EXPECT_EQ(job("-1, 0.85, 0.5, 1.0")->pdf_path, "");
    std::istringstream in("-1, 0.85, 0.5, 1.0\r\n/k/SCRATCH\r\n/dom/inżynier/Belka B-1.pdf  \r\n");
    const auto j = read_job(in);
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(j->plot_path, "/k/SCRATCH");
    EXPECT_EQ(j->pdf_path, "/dom/inżynier/Belka B-1.pdf");
}

TEST(PlotPageGeometry, MarginsInDeviceUnits) {
    DeviceMetrics m;
    m.dpi_x = m.dpi_y = 600;
    m.offset_x = 100;
    m.offset_y = 120;
    m.width = 4800;
    m.height = 6800;
    const auto g = margins_in_units(m, {0.85, 0.5, 1.0});
    EXPECT_EQ(g.initial_x, 410);     // 0.85 × 600 = 510, less the offset 100
    EXPECT_EQ(g.right_margin, 200);  // 0.5 × 600 − 100
    EXPECT_EQ(g.initial_y, 480);     // 1.0 × 600 − 120
    // A margin larger than the page becomes 0.
    EXPECT_EQ(margins_in_units(m, {9.0, 0.5, 20.0}).initial_x, 0);
    EXPECT_EQ(margins_in_units(m, {9.0, 0.5, 20.0}).initial_y, 0);
    auto h = g;
    finish_geometry(h, m, 100);
    EXPECT_EQ(h.line_width, 4800 - 410 - 200);
    EXPECT_EQ(h.max_y, 6800 - (2 * 480 + 100));
    // Halves go away from zero.
    EXPECT_EQ(nearest(2.5), 3);
    EXPECT_EQ(nearest(-2.5), -3);
}

TEST(PlotPageGeometry, StartFont) {
    DeviceMetrics m;
    m.dpi_x = m.dpi_y = 600;
    PageGeometry g;
    g.units_per_mm_x = g.units_per_mm_y = 600 / 25.4;
    EXPECT_EQ(start_font(m, g, -2, "Courier New CE").height, -8);  // MulDiv(1, 600, 72) = 8
    // j_c = 120 on a line 180 mm wide: w = 180 / 122 = 1.4754 mm; width = whole(1.4754 × 23.622) = 34,
    // height −whole(34 × 1.8) = −61.
    m.width = static_cast<int>(180 * 600 / 25.4);  // 4251 units
    const auto f = start_font(m, g, 120, "Courier New CE");
    EXPECT_EQ(f.width, 34);
    EXPECT_EQ(f.height, -61);
    // Few characters per line: 3.6 mm cells, a positive (cell) height of whole(3.6 × 23.622) = 85.
    m.width = 8000;
    const auto big = start_font(m, g, 81, "Courier New CE");
    EXPECT_EQ(big.height, 85);
    EXPECT_EQ(big.width, 0);
}

TEST(PlotPageGeometry, TextAngles) {
    const struct {
        double cos, sin;
        int angle;
    } cases[] = {
        {1, 0, 0},
        {0.7071, -0.7071, 3150},  // arccos 0.7071 = 45.0 degrees
        {-1, 0, 1800},
        {0, 1, 900},
        {0, -1, 2700},
        {-0.7071, 0.7071, 1350},
        {-0.7071, -0.7071, 2250},
    };
    for (const auto& c : cases) EXPECT_EQ(text_angle(c.cos, c.sin), c.angle) << c.cos << " " << c.sin;
}

TEST(PlotPaging, MetafilePageNames) {
    const struct {
        const char* output;
        int page;
        const char* expected;
    } cases[] = {
        {"$a1.emf", 1, "$a1_1.emf"},
        {"$a1.emf", 2, "$a1_2.emf"},
        {"$a1.emf", 12, "$a1_12.emf"},                          // any number of pages
        {"/home/a.b_c/plot.emf", 1, "/home/a.b_c/plot_1.emf"},  // folders keep their dots
        {"/home/x_y.d/plot_a", 3, "/home/x_y.d/plot_3"},
        {"/data.v2/plot", 1, "/data.v2/plot_1"},
        // "_" and the digit go before the FIRST "." of the name, whatever follows it.
        {"/home/wynik.v2.emf", 1, "/home/wynik_1.v2.emf"},
        {"/home/.emf", 2, "/home/_2.emf"},
        {"plot.tar.emf", 3, "plot_3.tar.emf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(metafile_page_name(c.output, c.page).string(), c.expected) << c.output << " " << c.page;
}

TEST(PlotPaging, StronaNumbers) {
    const struct {
        const char* line;
        int page_before;
        const char* expected;
    } cases[] = {
        {"Strona    ", 4, "Strona   5"},
        {"Strona", 4, "Strona"},        // no room: no number shows
        {"Strona  x", 9, "Strona  1"},  // only as much as the line has: "  1" of "  10"
        {"Belka - Strona    .", 99, "Belka - Strona 100."},
        {"Strona    Strona    ", 0, "Strona   1Strona    "},  // the first one only
        {"Żółw Strona    ", 4, "Żółw Strona   5"},            // characters, not bytes
    };
    for (const auto& c : cases) {
        std::u32string text = testing::u32(c.line);
        int page = c.page_before;
        EXPECT_TRUE(number_header_page(text, page));
        EXPECT_EQ(page, c.page_before + 1);
        EXPECT_EQ(to_utf8(text), c.expected) << c.line;
    }
    std::u32string none = U"Page    ";
    int page = 3;
    EXPECT_FALSE(number_header_page(none, page));
    EXPECT_EQ(page, 3);
}

}  // namespace
}  // namespace renderer
