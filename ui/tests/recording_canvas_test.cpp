/*
 * Checks that RecordingCanvas records each drawing call together with the pen, font and scale in
 * force at that moment. It also checks that the current point, text metrics and scale conversions
 * follow a fixed 96 dpi device, so the tests can compare exact numbers. Each test draws first,
 * then pulls out the records of one kind with all<T>() and compares their fields. The palette
 * lookups are checked on their own at the end.
 */
#include "ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using ui::Point;

TEST(RecordingCanvas, LineInUserScaleKeepsUserCoordinates) {
    // The constructor takes the drawing area in pixels, and the scale checks below derive their
    // units from it.
    ui::RecordingCanvas canvas(265, 185);
    canvas.scale(-120, 80, 360, -240);  // y up, as the main window's drawing sets it
    canvas.set_draw_width(3);
    canvas.set_fore_color(ui::qb_color(12));
    canvas.line(10.5, -20.25, 30.125, 40);
    // line_to gives only the end point, and the current point then moves to (35, 40), which
    // current_x checks below.
    canvas.line_to(35, 40, ui::LineShape::line, ui::qb_color(0));

    // The records keep user coordinates as they were drawn, and the one scale call gets its own
    // record with its negative y2 kept as given.
    const auto scales = canvas.all<ui::RecordedScale>();
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_DOUBLE_EQ(scales[0].y2, -240);
    const auto lines = canvas.all<ui::RecordedLine>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(ui::near(lines[0].from, {10.5, -20.25}));
    EXPECT_TRUE(ui::near(lines[0].to, {30.125, 40}));
    // Palette entry 12 is red, and the pen of the record carries it.
    EXPECT_EQ(lines[0].pen.color, (ui::Color{255, 0, 0}));
    EXPECT_EQ(lines[0].pen.draw_width, 3);
    // The second line starts where the first ended and carries its own colour.
    EXPECT_TRUE(ui::near(lines[1].from, {30.125, 40}));
    EXPECT_EQ(lines[1].pen.color, ui::kBlack);
    EXPECT_DOUBLE_EQ(canvas.current_x(), 35);
    // Pins the tolerance of near: a gap of 0.0011 already counts as different, so the coordinate
    // checks above are tight.
    EXPECT_FALSE(ui::near({0, 0}, {0.0011, 0}));
}

TEST(RecordingCanvas, BoxesCirclesAndPenState) {
    ui::RecordingCanvas canvas;
    canvas.scale(0, 0, 210, 297);
    canvas.set_fill_style(ui::FillStyle::solid);
    canvas.set_draw_style(ui::DrawStyle::dash_dot);
    // Fill and draw style go onto the pen of each shape, but filled comes from the line shape and
    // not from the fill style, so this box reports false under a solid fill.
    canvas.line(10, 10, 20, 30, ui::LineShape::box);
    // A colour passed with the call goes onto this record's pen only, here palette entry 3, {0,
    // 128, 128}.
    canvas.line(1, 2, 3, 4, ui::LineShape::filled_box, ui::qb_color(3));
    // The arc's values are stored as given, and the start 1.8 and aspect 0.5 are checked below.
    canvas.circle(50, 60, 5, std::nullopt, {1.8, 5.183628, 0.5});

    const auto boxes = canvas.all<ui::RecordedBox>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(boxes[0].filled);
    EXPECT_EQ(boxes[0].pen.fill_style, ui::FillStyle::solid);
    EXPECT_EQ(boxes[0].pen.draw_style, ui::DrawStyle::dash_dot);
    EXPECT_TRUE(boxes[1].filled);
    EXPECT_EQ(boxes[1].pen.color, (ui::Color{0, 128, 128}));
    const auto circles = canvas.all<ui::RecordedCircle>();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(*circles[0].arc.start, 1.8);
    EXPECT_DOUBLE_EQ(circles[0].arc.aspect, 0.5);
    // The circle leaves the current point at its centre.
    EXPECT_TRUE(ui::near({canvas.current_x(), canvas.current_y()}, {50, 60}));
}

TEST(RecordingCanvas, PrintAdvancesLikeATextDevice) {
    // Fixed metrics: 10 pt at 96 dpi is an em of 13.333 px; a character 6.667 px wide, a line
    // 16 px high. Scale (0, 0)-(210, 297) on 840 x 1188 px: 4 px a unit across and down.
    ui::RecordingCanvas canvas(840, 1188);
    canvas.set_font_size(10);
    canvas.scale(0, 0, 210, 297);
    canvas.move_to(25, 10);
    canvas.print("abc");  // 3 × 6.667 px = 20 px = 5 units
    // print moves only across, so x becomes 25 + 5 = 30 and y does not change.
    EXPECT_NEAR(canvas.current_x(), 30, 1e-9);
    EXPECT_NEAR(canvas.current_y(), 10, 1e-9);
    canvas.print_line("d");  // down one line of 16 px = 4 units, back to the left edge
    EXPECT_NEAR(canvas.current_x(), 0, 1e-9);
    // y becomes 10 + 4 = 14, and text_height gives the same 16 px line in units.
    EXPECT_NEAR(canvas.current_y(), 14, 1e-9);
    EXPECT_NEAR(canvas.text_height(), 4, 1e-9);

    const auto texts = canvas.all<ui::RecordedText>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(ui::near(texts[0].at, {25, 10}));
    EXPECT_FALSE(texts[0].line_end);
    EXPECT_TRUE(texts[1].line_end);
}

TEST(RecordingCanvas, LineEndMovesDownWhenYPointsUp) {
    ui::RecordingCanvas canvas(100, 100);
    canvas.scale(0, 100, 100, 0);  // 1 px a unit, y up
    canvas.move_to(10, 50);
    canvas.print_line("V");
    EXPECT_LT(canvas.current_y(), 50);
    // The drop equals one line height, so text_height stays positive even though moving down
    // lowers y on this scale.
    EXPECT_NEAR(50 - canvas.current_y(), canvas.text_height(), 1e-9);
    EXPECT_GT(canvas.text_height(), 0);
    EXPECT_GT(canvas.text_width("V"), 0);
}

TEST(RecordingCanvas, SymbolTextRecordedAsGiven) {
    ui::RecordingCanvas canvas;
    canvas.set_font_name("Symbol");
    // Under the Symbol font the character goes into the record unchanged, without being mapped to
    // another one.
    canvas.print("m");
    const auto texts = canvas.all<ui::RecordedText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "m");
    EXPECT_EQ(texts[0].font.name, "Symbol");
}

// Holds one scale mode and the width an 800 px area must measure in it, and name becomes the
// case's test name.
struct ModeCase {
    const char* name;
    ui::ScaleMode mode;
    double width;  // of an 800 x 600 px area at 96 dpi
};

class ScaleModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ScaleModes, WidthOfTheArea) {
    ui::RecordingCanvas canvas(800, 600);
    // A user scale is set first, so the check also shows that choosing a named mode drops the user
    // origin and scale_left becomes 0.
    canvas.scale(-1, 1, 1, -1);
    canvas.set_scale_mode(GetParam().mode);
    EXPECT_NEAR(canvas.scale_width(), GetParam().width, 1e-9);
    EXPECT_DOUBLE_EQ(canvas.scale_left(), 0);
}

// Twips give 15 a pixel at 96 dpi, millimetres give 800 / 96 × 25.4 ≈ 211.67, and points give 800
// / 96 × 72 = 600.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleModes,
                         ::testing::Values(ModeCase{"Twips", ui::ScaleMode::twips, 800 * 15.0},
                                           ModeCase{"Pixels", ui::ScaleMode::pixels, 800},
                                           ModeCase{"Millimetres", ui::ScaleMode::millimetres,
                                                    800 * 25.4 / 96},
                                           ModeCase{"Points", ui::ScaleMode::points, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingCanvas, ScaleConversionsAndDegenerateScale) {
    ui::RecordingCanvas canvas(265, 185);
    // A new canvas starts in twips.
    EXPECT_EQ(canvas.scale_mode(), ui::ScaleMode::twips);
    EXPECT_DOUBLE_EQ(canvas.scale_width(), 3975);  // 265 px × 15
    // 1440 twips are one inch, which is 96 px at 96 dpi, and converting between named modes needs
    // no user scale.
    EXPECT_DOUBLE_EQ(canvas.scale_x(1440, ui::ScaleMode::twips, ui::ScaleMode::pixels), 96);
    canvas.scale(0, 0, 2650, 1850);
    // Now 265 px span 2650 units, which is 10 a pixel, and 15 twips make one pixel, so the result
    // is 10 units.
    EXPECT_DOUBLE_EQ(canvas.scale_x(15, ui::ScaleMode::twips, ui::ScaleMode::user), 10);
    canvas.scale(5, 5, 5, 10);  // no width: not taken
    // The refused call keeps the previous scale, so the width is still 2650.
    EXPECT_DOUBLE_EQ(canvas.scale_width(), 2650);
    // Resetting drops the user scale and returns the canvas to twips.
    canvas.reset_scale();
    EXPECT_EQ(canvas.scale_mode(), ui::ScaleMode::twips);
}

TEST(RecordingCanvas, ClsResetsCurrentPoint) {
    ui::RecordingCanvas canvas;
    canvas.move_to(3, 4);
    // cls records a clear and moves the current point back to (0, 0).
    canvas.cls();
    EXPECT_DOUBLE_EQ(canvas.current_x(), 0);
    EXPECT_DOUBLE_EQ(canvas.current_y(), 0);
    EXPECT_EQ(canvas.all<ui::RecordedClear>().size(), 1u);
}

TEST(RecordingCanvas, PictureInItsOwnSize) {
    ui::RecordingCanvas canvas(840, 1188);
    canvas.scale(0, 0, 210, 297);                                                       // 4 px a unit
    const ui::Picture picture{40, 20, 96.012, 96.012, std::vector<uint32_t>(40 * 20)};  // 3780 dots a metre
    canvas.paint_picture(picture, 25, 44);
    const auto pictures = canvas.all<ui::RecordedPicture>();
    ASSERT_EQ(pictures.size(), 1u);
    // The tolerance leaves room for the picture's 96.012 dots per inch against the canvas's 96.
    EXPECT_NEAR(pictures[0].size.width, 10, 0.01);  // 40 px / 4 px a unit
    EXPECT_NEAR(pictures[0].size.height, 5, 0.01);
}

TEST(Palette, SixteenColours) {
    EXPECT_EQ(ui::qb_color(0), ui::kBlack);
    EXPECT_EQ(ui::qb_color(3), (ui::Color{0, 128, 128}));
    EXPECT_EQ(ui::qb_color(7), (ui::Color{192, 192, 192}));
    EXPECT_EQ(ui::qb_color(12), (ui::Color{255, 0, 0}));
    EXPECT_EQ(ui::qb_color(15), ui::kWhite);
    // An index past 15 gives black rather than an error.
    EXPECT_EQ(ui::qb_color(16), ui::kBlack);
    // A colour number puts bits 16 to 23 into the last component, so 0x00C00000 becomes {0, 0,
    // 192}.
    EXPECT_EQ(ui::color_from_number(0x00C00000), (ui::Color{0, 0, 192}));
}

}  // namespace
