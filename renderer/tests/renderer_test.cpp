// The drawing engine on the recording device. The device has 254 units per inch (10 per mm),
// a printable area of 200 × 280 mm and no physical offset; with margins of 1.0, 0.5 and
// 1.0 inch: initial_x = initial_y = 254, right margin 127, line_width = 2000 − 254 − 127 = 1619.
// The recording device's characters are as wide as the font's width, or half its height.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "exchange/plot_result_codes.h"
#include "renderer/plot_renderer.h"
#include "renderer/recording_device.h"
#include "support/tests/temp_folder.h"
#include "test_support.h"

namespace renderer {
namespace {

using Op = RecordedOp::Type;
using testing::crlf;

DeviceMetrics paper(int colours = -1) {
    DeviceMetrics m;
    m.dpi_x = m.dpi_y = 254;
    m.width = 2000;
    m.height = 2800;
    m.colours = colours;
    return m;
}

struct Run {
    std::unique_ptr<RecordingOutput> output;
    int result = 0;
    RecordingDevice& page(std::size_t i = 0) const { return *output->pages.at(i); }
};

Run render(const std::vector<std::string>& lines, OutputKind kind = OutputKind::Printer,
           RenderSettings settings = {}, DeviceMetrics metrics = paper(), int fail_page = -1) {
    if (settings.margins.left_in == 0.5 && settings.margins.top_in == 0.5) settings.margins = {1.0, 0.5, 1.0};
    Run run;
    run.output = std::make_unique<RecordingOutput>(kind, metrics);
    run.output->fail_page = fail_page;
    std::istringstream plot(crlf(lines));
    DebugLog log;
    run.result = render_plot(plot, *run.output, settings, log);
    return run;
}

std::vector<Point> line(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}}; }

TEST(PlotRendering, LeftMarginAtSixHundredDpi) {
    // 0.85 inch at 600 dpi is 510 units, less the physical offset 100: x = 410.
    DeviceMetrics m;
    m.dpi_x = m.dpi_y = 600;
    m.offset_x = 100;
    m.width = 4800;
    m.height = 6800;
    RenderSettings s;
    s.margins = {0.85, 0.5, 1.0};
    const auto run = render({"1,0,0,0,1", "1,10,0,1,1"}, OutputKind::Printer, s, m);
    const auto lines = run.page().of_type(Op::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points.front(), (Point{410, 600}));
    EXPECT_EQ(lines[0].points.back().x, 410 + 236);  // whole(10 × 600 / 25.4)
}

TEST(PlotRendering, LinesMovesAndPens) {
    const auto run = render({"1,10,20,0,1", "1,30,20,1,2", "1,30,40", "1,50,40,0", "1,60,40,1,9"});
    const auto lines = run.page().of_type(Op::Polyline);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points, line(354, 454, 554, 454));
    // Blank pen flag and pen keep theirs: a second line in pen 2.
    EXPECT_EQ(lines[1].points, line(554, 454, 554, 654));
    // A move (flag 0), then flag 1 again; pen 9 does not exist, pen 2 stays.
    EXPECT_EQ(lines[2].points, line(754, 654, 854, 654));
    // Colour device: every pen 0.2 mm wide (2 units) in its own colour; pen 2 is blue.
    EXPECT_EQ(lines[0].pen, (PenRequest{2, 0xFF0000}));
    EXPECT_EQ(lines[2].pen, (PenRequest{2, 0xFF0000}));
    EXPECT_EQ(run.result, 1);
}

TEST(PlotRendering, MonochromePensHaveTheirOwnWidthsInBlack) {
    const auto run = render({"1,0,0,0,6", "1,10,0,1", "1,0,10,1,3"}, OutputKind::Printer, {}, paper(2));
    const auto lines = run.page().of_type(Op::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen, (PenRequest{1, 0}));  // 0.05 mm is 0 units: at least 1
    EXPECT_EQ(lines[1].pen, (PenRequest{4, 0}));  // 0.4 mm
}

TEST(PlotRendering, PolygonIsClosedAndEndsAtItsFirstVertex) {
    const auto run = render({"2,3,4", "0,0", "10 0", "10,10", "1,20,20,1"});
    const auto lines = run.page().of_type(Op::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{254, 254}, {354, 254}, {354, 354}, {254, 254}}));
    EXPECT_EQ(lines[0].pen.colour, make_rgb(0, 0, 255));  // pen 4, red
    EXPECT_EQ(lines[1].points, line(254, 254, 454, 454));
}

TEST(PlotRendering, PolygonLimits) {
    // 120 points: the outline keeps 99 of them and closes; all 120 point lines are consumed.
    std::vector<std::string> plot = {"2,120,1"};
    for (int i = 0; i < 120; ++i) plot.push_back(std::to_string(i) + ",0");
    plot.push_back("1,0,50,1");
    const auto run = render(plot);
    const auto lines = run.page().of_type(Op::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].points.size(), 100u);
    EXPECT_EQ(lines[0].points[98], (Point{254 + 980, 254}));
    EXPECT_EQ(lines[0].points[99], (Point{254, 254}));
    EXPECT_EQ(lines[1].points, line(254, 254, 254, 754));

    // N = 0 reads no point line; a bad point line drops the outline, the line after is a record.
    const auto bad = render({"2,0,1", "1,10,0,1", "2,3,1", "0,0", "x y", "1,10,10,1"});
    const auto drawn = bad.page().of_type(Op::Polyline);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].points, line(354, 254, 354, 354));
}

TEST(PlotRendering, TextPositionFontAndContinuation) {
    const auto run = render(
        {"3,10,20,1,,3.5,1,0,0,0,0,700,5", "Beam", "3,,,4", " R=5", "3,@5,@-2,1", "x", "3,,50,1", "y"});
    const auto texts = run.page().of_type(Op::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].points[0], (Point{354, 454}));
    EXPECT_EQ(texts[0].text, U"Beam");
    EXPECT_EQ(texts[0].font.height, -35);
    EXPECT_EQ(texts[0].font.weight, 700);
    EXPECT_EQ(texts[0].font.face, "Arial CE");
    EXPECT_EQ(texts[0].font.charset, 238);
    // Continued: at the current position after "Beam" (4 characters of 17 units).
    EXPECT_EQ(texts[1].points[0], (Point{354 + 68, 454}));
    EXPECT_EQ(texts[1].text_colour, make_rgb(0, 0, 255));
    // "@" offsets from the saved position (after " R=5"): x + 50, y − 20.
    EXPECT_EQ(texts[2].points[0], (Point{354 + 68 + 68 + 50, 434}));
    // A blank X keeps the saved x, Y is new.
    EXPECT_EQ(texts[3].points[0], (Point{354 + 68 + 68 + 50 + 17, 754}));
}

TEST(PlotRendering, TextFontChangesOnlyWhenItsFieldsChange) {
    // Fixed columns for the face name: the comma form would drop its blanks.
    std::string named = " 3      0.0     40.0 1         5     1     0000400";
    named += "Liberation Sans   ";
    const auto run = render({"3,0,10,1,,5,1,0,0,0,0,400,3", "a", "3,0,20,1,,5,1,0,0,0,0,400", "b",
                             "3,0,30,1,,5,0.7071,-0.7071,1,0,1,400,9", "c", named, "d"});
    const auto fonts = run.page().of_type(Op::Font);
    const auto texts = run.page().of_type(Op::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].font.face, "Times New Roman CE");
    // Same fields 23 to 50 and a blank column 51: no new font.
    EXPECT_EQ(fonts.size(), 1u + 3u);  // the start font and three made by records
    EXPECT_EQ(texts[1].font, texts[0].font);
    // Font 9 is beyond the table of 5: the face stays; 45 degrees down, italic, struck out.
    EXPECT_EQ(texts[2].font.face, "Times New Roman CE");
    EXPECT_EQ(texts[2].font.escapement, 3150);
    EXPECT_TRUE(texts[2].font.italic);
    EXPECT_TRUE(texts[2].font.strike_out);
    EXPECT_EQ(texts[3].font.face, "Liberation Sans");
}

TEST(PlotRendering, SymbolFaceDrawsGreek) {
    const auto run = render({"3,0,10,1,,5,1,0,0,0,0,400,2", "s = M/W + a"});
    EXPECT_EQ(run.page().of_type(Op::Text).at(0).text, U"σ = Μ/Ω + α");
}

TEST(PlotRendering, TextWrapsAtTheRightMargin) {
    // Characters of 50 units (width 5 mm), line width 1619: 32 characters fit.
    const std::string long_text(70, 'x');
    const auto run =
        render({"3,0,10,1,5,10,1,0,0,0,0,400,1", long_text, "3,150,60,1", "abcdef", "3,,,1", "uvwxyz"});
    const auto texts = run.page().of_type(Op::Text);
    ASSERT_EQ(texts.size(), 3u + 2u + 2u);
    EXPECT_EQ(texts[0].text.size(), 32u);
    EXPECT_EQ(texts[1].points[0], (Point{254, 354 + 100}));  // the next line: y + the line height, 10 mm
    EXPECT_EQ(texts[2].text.size(), 70u - 64u);
    // At 150 mm only 119 units are left: 2 characters, then the rest from the left margin.
    EXPECT_EQ(texts[3].text, U"ab");
    EXPECT_EQ(texts[4].text, U"cdef");
    // Continued text starts where the previous ended but wraps with the room from that text's start.
    EXPECT_EQ(texts[5].points[0], (Point{254 + 200, 854 + 100}));
    EXPECT_EQ(texts[5].text, U"uv");
}

TEST(PlotRendering, AlignmentMovesTheCurrentPosition) {
    const auto run = render({"7,1", "3,100,10,1,2,4,1,0,0,0,0,400,1", "abc", "3,,,1", "d", "7,2", "3,50,20,1",
                             "e", "3,,,1", "f"});
    const auto texts = run.page().of_type(Op::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].align, Align::Right);
    // Right-aligned output moves the current position to the start of the text.
    EXPECT_EQ(texts[1].points[0], (Point{1254 - 60, 354}));
    // Centred output leaves it where it was.
    EXPECT_EQ(texts[3].points[0], texts[2].points[0]);
    EXPECT_EQ(texts[3].align, Align::Centre);
}

TEST(PlotRendering, EllipsesAndRectanglesKeepTheirSizes) {
    const auto run = render({"6,100,100,1,20", "6,50,50,2", "4,20,20,3,5,0,1", "4,20,20,3,6,3"});
    const auto rects = run.page().of_type(Op::Rectangle);
    const auto ellipses = run.page().of_type(Op::Ellipse);
    ASSERT_EQ(rects.size(), 2u);
    ASSERT_EQ(ellipses.size(), 2u);
    // A = 20, B blank (start 0): a 20 mm square; the next, blank A and B, the same square.
    EXPECT_EQ(rects[0].box, (Rect{1154, 1154, 1354, 1354}));
    EXPECT_EQ(rects[1].box, (Rect{654, 654, 854, 854}));
    EXPECT_EQ(rects[0].brush, Brush::White);
    // A circle of radius 5 mm, not filled; then semi-axes 6 and 3.
    EXPECT_EQ(ellipses[0].box, (Rect{404, 404, 504, 504}));
    EXPECT_EQ(ellipses[0].brush, Brush::Hollow);
    EXPECT_EQ(ellipses[1].box, (Rect{394, 424, 514, 484}));
}

TEST(PlotRendering, PenColoursAndFontTablesHaveLimits) {
    // Ten colours for eight pens: the first eight are kept, the other two lines consumed.
    std::vector<std::string> plot = {"11,10"};
    for (int i = 1; i <= 10; ++i) plot.push_back("0000000" + std::to_string(i % 10));
    plot.push_back("1,0,0,0,8");
    plot.push_back("1,10,0,1");
    // Twelve faces for ten entries; font 9 is then "F9".
    plot.push_back("12,12");
    for (int i = 1; i <= 12; ++i) plot.push_back("F" + std::to_string(i));
    plot.push_back("3,0,10,1,,5,1,0,0,0,0,400,9");
    plot.push_back("t");
    const auto run = render(plot);
    const auto lines = run.page().of_type(Op::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.colour, 8u);
    EXPECT_EQ(run.page().of_type(Op::Text).at(0).font.face, "F9");
}

TEST(PlotRendering, FewerPensLeaveTheOthersUnusable) {
    const auto run = render({"11,3", "000000FF", "0000FF00", "00FF0000", "1,0,0,0,4", "1,10,0,1", "11,2",
                             "000000FF", "zz", "1,20,0,1,2"});
    const auto lines = run.page().of_type(Op::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.colour, 0xFFu);  // pen 4 refused: pen 1, now red
    // A bad colour line: no pens made anew, pen 2 keeps green.
    EXPECT_EQ(lines[1].pen.colour, 0xFF00u);
}

TEST(PlotRendering, BadColourLineStillLimitsThePens) {
    // The pen-colour record makes its N the number of pens before it reads the colours; a bad
    // colour line then leaves the pens as they were but only pens 1 to N choosable: pen 5 is
    // refused after "11,3" even though its second colour line cannot be read.
    const auto run = render({"11,3", "000000FF", "zz", "1,0,0,0,5", "1,10,0,1"});
    const auto lines = run.page().of_type(Op::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.colour, 0u);  // still pen 1 as made at set-up: black
}

TEST(PlotRendering, BitmapsOnPaperStayInsideTheMargins) {
    support::TempFolder folder;
    std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / "beam.bmp", folder.path() / "beam.bmp");
    testing::write_file(folder.path() / "short.bmp", "BM\x10\0\0\0");
    RenderSettings s;
    s.working_dir = folder.path();
    // 25 mm wide at 10 mm before the right margin: moved left by 15 mm.
    const std::vector<std::string> plot = {"5,151.9,10,25,20", "BEAM.BMP", "5,0,0", "short.bmp", "5,0,0",
                                           "missing.bmp",      "1,0,0,1"};
    const auto run = render(plot, OutputKind::Printer, s);
    const auto bitmaps = run.page().of_type(Op::Bitmap);
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].box, (Rect{254 + 1369, 354, 254 + 1619, 554}));
    // The short and the missing file are skipped; the next record draws from the last point.
    EXPECT_EQ(run.page().of_type(Op::Polyline).size(), 1u);

    const auto emf = render(plot, OutputKind::Metafile, s);
    EXPECT_EQ(emf.page().of_type(Op::Bitmap).at(0).box.left, 254 + 1519);  // a metafile keeps the place
}

TEST(PlotRendering, UnreadableTextRecordSkipsItsTextLine) {
    const auto run = render({"3,1x,10,1", "10", "1,0,0,1"});
    EXPECT_TRUE(run.page().of_type(Op::NewPage).empty());
    EXPECT_EQ(run.page().of_type(Op::Polyline).size(), 1u);
}

TEST(PlotRendering, MetafilePagesStartAfresh) {
    const auto run = render({"11,1", "000000FF", "1,0,0,0,1", "1,10,0,1", "10", "1,0,0,0,2", "1,10,0,1", "10",
                             "3,0,500,1,,5,1,0,0,0,0,400,1", "below the page"},
                            OutputKind::Metafile);
    ASSERT_EQ(run.output->pages.size(), 3u);
    EXPECT_EQ(run.result, 3);
    EXPECT_EQ(run.page(0).of_type(Op::Polyline).at(0).pen.colour, 0xFFu);
    // The new page has all eight pens again: pen 2 is blue.
    EXPECT_EQ(run.page(1).of_type(Op::Polyline).at(0).pen.colour, 0xFF0000u);
    // A metafile never overflows: the text stays on its page, at 500 mm.
    EXPECT_EQ(run.page(2).of_type(Op::Text).at(0).points[0].y, 254 + 5000);
}

TEST(PlotRendering, MetafilePageThatCannotBeMadeEndsTheRun) {
    const auto run =
        render({"1,0,0,1", "10", "1,0,0,1", "10", "1,0,0,1"}, OutputKind::Metafile, {}, paper(), 2);
    EXPECT_EQ(run.result, exchange::plot_result::kMetafileNotCreated);
    EXPECT_EQ(run.output->pages.size(), 2u);
}

TEST(PlotRendering, ClipboardTakesTheFirstPageOnly) {
    const auto run = render({"1,0,0,0", "1,10,0,1", "10", "1,20,0,1"}, OutputKind::Clipboard);
    ASSERT_EQ(run.output->pages.size(), 1u);
    EXPECT_EQ(run.page().of_type(Op::Polyline).size(), 1u);
    EXPECT_TRUE(run.output->finished);
}

TEST(PlotRendering, PrintedPageBreakKeepsTheDrawingState) {
    const auto run = render({"1,0,0,0,3", "3,0,10,3,,5,1,0,0,0,0,400,3", "a", "10", "1,10,0,1",
                             "3,0,20,3,,5,1,0,0,0,0,400", "b"});
    const auto& page = run.page();
    EXPECT_EQ(page.of_type(Op::NewPage).size(), 1u);
    const auto lines = page.of_type(Op::Polyline);
    // After the break the last point is the page origin; pen 3 stays.
    EXPECT_EQ(lines.at(0).points, line(254, 254, 354, 254));
    EXPECT_EQ(lines.at(0).pen.colour, make_rgb(0, 187, 0));
    // The remembered text fields are forgotten: the same fields make the font anew.
    EXPECT_EQ(page.of_type(Op::Font).size(), 1u + 1u + 1u + 1u);  // start, a, re-selected at the break, b
}

TEST(PlotRendering, AbsurdNumbersDrawWithoutOverflow) {
    // Run under the undefined-behaviour sanitizer this catches any int overflow on the way.
    std::vector<std::string> plot = {"1,1e300,-1e300,1",
                                     "6,1e300,1e300,1,1e300,1e300",
                                     "5,-1e300,1e300,1e300,1e300",
                                     "x.bmp",
                                     "3,1e300,1e300,1,1e30,1e30,1,0,0,0,0,400,1",
                                     "wide"};
    for (int i = 0; i < 40; ++i) {
        plot.push_back("3,@1e300,@-1e300,1");
        plot.push_back("more");
        plot.push_back("3,,,1");
        plot.push_back("and more");
    }
    for (OutputKind kind : {OutputKind::Printer, OutputKind::Metafile}) {
        const auto run = render(plot, kind);
        EXPECT_GT(run.result, 0);
        EXPECT_EQ(run.page().of_type(Op::Font).at(1).font.height, -32767);
    }
}

class PlotOverflow : public ::testing::Test {
protected:
    support::TempFolder folder;
    RenderSettings settings() const {
        RenderSettings s;
        s.working_dir = folder.path();
        return s;
    }
};

TEST_F(PlotOverflow, WithoutPageNumbersBreaksThePage) {
    // max_y = 2800 − (2 × 254 + 4) = 2288: a text at 240 mm (y 2654) lies below it.
    const auto run = render({"3,0,240,1,,5,1,0,0,0,0,400,1", "last", "3,0,240,1", "next"},
                            OutputKind::Printer, settings());
    const auto& ops = run.page().ops;
    const auto texts = run.page().of_type(Op::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].points[0].y, 254 + 2400);         // drawn where it stands
    EXPECT_EQ(texts[1].points[0].y, 254 + 2400 - 2288);  // the following text is moved up a page
    EXPECT_EQ(
        std::count_if(ops.begin(), ops.end(), [](const RecordedOp& o) { return o.type == Op::NewPage; }), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "$vr_nagl") == false);
}

TEST_F(PlotOverflow, HeaderPagesAreNumbered) {
    testing::write_file(folder.path() / "$vr_nagl",
                        crlf({"3,0,0,1,,4,1,0,0,0,0,400,1", "Belka B1       Strona    ", "3,0,10,1", "Strona",
                              "1,0,12,0,1", "1,180,12,1"}));
    auto s = settings();
    s.nr_s = 4;
    const auto run = render({"3,0,240,1,,5,1,0,0,0,0,400,1", "a", "3,0,250,1", "b", "3,0,490,1", "c"},
                            OutputKind::Printer, s);
    std::vector<std::u32string> texts;
    for (const auto& t : run.page().of_type(Op::Text)) texts.push_back(t.text);
    ASSERT_EQ(texts.size(), 3u + 2u + 2u);
    // Two "Strona" lines per header: 5 and 6 on the first header page, 7 on the second.
    EXPECT_EQ(texts[1], U"Belka B1       Strona   5");
    EXPECT_EQ(texts[2], U"Strona");
    EXPECT_EQ(texts[5], U"Belka B1       Strona   7");
    const auto all = run.page().of_type(Op::Text);
    // Header texts are not shifted; the header is 10 mm high (its last positioned text).
    EXPECT_EQ(all[1].points[0].y, 254);
    // Plot text after the header: 250 mm, less max_y, plus the header's 100 units.
    EXPECT_EQ(all[3].points[0].y, 254 + 2500 - 2288 + 100);
    EXPECT_EQ(run.page().of_type(Op::NewPage).size(), 2u);
}

TEST_F(PlotOverflow, MissingHeaderFileIsCreatedEmpty) {
    auto s = settings();
    s.nr_s = 0;
    const auto run = render({"3,0,240,1,,5,1,0,0,0,0,400,1", "a"}, OutputKind::Printer, s);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "$vr_nagl"));
    EXPECT_EQ(run.page().of_type(Op::NewPage).size(), 1u);
}

TEST(PlotRendering, UnusableOutputOrPlot) {
    RecordingOutput output(OutputKind::Printer, paper());
    output.begin_result = exchange::plot_result::kCancelled;
    std::istringstream plot("1,0,0,1\r\n");
    DebugLog log;
    EXPECT_EQ(render_plot(plot, output, {}, log), exchange::plot_result::kCancelled);
    EXPECT_TRUE(output.pages.empty());

    std::ifstream missing("/nonexistent/plot");
    RecordingOutput other(OutputKind::Printer, paper());
    EXPECT_EQ(render_plot(missing, other, {}, log), exchange::plot_result::kPlotFileUnusable);
}

}  // namespace
}  // namespace renderer
