/*
 * Checks the painter canvas by reading pixels of its image after drawing. It covers lines, boxes,
 * arcs and pies in a user scale set by scale(left, top, right, bottom), text placement and saving
 * as a bitmap, clearing back to a picture, blank resizes, pictures at a position, and the Symbol
 * font's mapping of Latin letters to Greek. Every fixture test makes the one application first;
 * colours come from qb_color numbers.
 */
#include "ui/qt/painter_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <numbers>
#include <optional>
#include <string>

#include "support/tests/temp_folder.h"
#include "ui/qt/qt_picture.h"
#include "ui/qt/symbol_font.h"
#include "ui/qt/tests/qt_app.h"

namespace {

constexpr double kPi = std::numbers::pi;

// This is an exact colour at one pixel, used where a fill or the background makes the position
// certain.
bool is(const QImage& image, int x, int y, QColor colour) { return image.pixelColor(x, y) == colour; }

// True when some pixel within `reach` of (x, y) has the colour (aliased shapes may land one
// pixel either way of the exact device position).
bool near_pixel(const QImage& image, int x, int y, QColor colour, int reach = 1) {
    // With the default reach of 1 this scans a 3 x 3 square; valid() skips points off the image,
    // so a probe at the border cannot read out of range.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.valid(x + dx, y + dy) && is(image, x + dx, y + dy, colour)) return true;
    return false;
}

class PainterCanvasTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::application(); }
};

TEST_F(PainterCanvasTest, LineInUpwardScaleLandsOnExpectedPixels) {
    ui::PainterCanvas canvas(100, 100);
    canvas.scale(0, 100, 100, 0);  // 1 px a unit, y up: user y 20 is device row 80
    canvas.line(10, 20, 90, 20);
    canvas.line(70, 10, 70, 90, ui::LineShape::line, ui::qb_color(9));
    const QImage& img = canvas.image();
    EXPECT_TRUE(is(img, 50, 80, Qt::black));
    EXPECT_TRUE(is(img, 50, 79, Qt::white));
    EXPECT_TRUE(is(img, 50, 20, Qt::white));
    // The vertical line at user x 70 is device column 70 in this one-unit-a-pixel scale, expected
    // in pure blue.
    EXPECT_TRUE(is(img, 70, 50, QColor(0, 0, 255)));
    EXPECT_TRUE(is(img, 5, 80, Qt::white));  // the line starts at x = 10
}

TEST_F(PainterCanvasTest, FilledBoxAndBoxOutline) {
    ui::PainterCanvas canvas(100, 100);
    canvas.scale(0, 100, 100, 0);
    canvas.line(20, 60, 40, 80, ui::LineShape::filled_box, ui::qb_color(12));  // device x 20..40, y 20..40
    canvas.line(60, 60, 80, 80, ui::LineShape::box);                           // outline only
    const QImage& img = canvas.image();
    EXPECT_TRUE(is(img, 30, 30, Qt::red));
    EXPECT_TRUE(is(img, 70, 30, Qt::white));
    // These probes fall on the outline's left side and on its top side.
    EXPECT_TRUE(near_pixel(img, 60, 30, Qt::black));
    EXPECT_TRUE(near_pixel(img, 70, 20, Qt::black));
}

TEST_F(PainterCanvasTest, ArcRunsCounterclockwiseFromStartToEnd) {
    ui::PainterCanvas canvas(100, 100);
    canvas.scale(0, 100, 100, 0);
    // Angles are radians, counterclockwise from the positive x axis. From 0 to pi with y up gives
    // the half above the centre, device rows 20 to 50.
    canvas.circle(50, 50, 30, std::nullopt, {0.0, kPi});  // the upper half
    const QImage& img = canvas.image();
    EXPECT_TRUE(near_pixel(img, 50, 20, Qt::black));   // top of the circle
    EXPECT_FALSE(near_pixel(img, 50, 80, Qt::black));  // bottom left out
    EXPECT_TRUE(near_pixel(img, 80, 50, Qt::black));   // both ends on the x axis
    EXPECT_TRUE(near_pixel(img, 20, 50, Qt::black));
}

TEST_F(PainterCanvasTest, EndAngleBelowStartPassesThroughZero) {
    ui::PainterCanvas canvas(100, 100);
    canvas.scale(0, 100, 100, 0);
    // With the end below the start, the arc runs from straight down on through zero rather than
    // backwards.
    canvas.circle(50, 50, 30, std::nullopt, {4.71, 0.0});  // the bottom-right quarter
    const QImage& img = canvas.image();
    EXPECT_TRUE(near_pixel(img, 71, 71, Qt::black));   // 45° below the x axis: (50 + 21, 50 + 21)
    EXPECT_FALSE(near_pixel(img, 29, 29, Qt::black));  // the upper-left quarter stays empty
}

TEST_F(PainterCanvasTest, NegativeAnglesCloseAFilledPie) {
    ui::PainterCanvas canvas(100, 100);
    canvas.scale(0, 100, 100, 0);
    canvas.set_fill_style(ui::FillStyle::solid);
    canvas.set_fill_color(ui::qb_color(12));
    // Negative angles make a pie: the arc from pi/2 to pi is closed by both radii and filled.
    // Device (40, 40) is user (40, 60), inside the upper-left quarter, so it turns red.
    canvas.circle(50, 50, 30, std::nullopt, {-kPi / 2, -kPi});  // the upper-left quarter
    const QImage& img = canvas.image();
    EXPECT_TRUE(is(img, 40, 40, Qt::red));
    EXPECT_TRUE(is(img, 60, 60, Qt::white));
    EXPECT_TRUE(near_pixel(img, 50, 35, Qt::black));  // the radius to 90°
}

TEST_F(PainterCanvasTest, FullCircleFilledWithAspect) {
    ui::PainterCanvas canvas(100, 100);
    canvas.scale(0, 100, 100, 0);
    canvas.set_fill_style(ui::FillStyle::solid);
    canvas.set_fill_color(ui::qb_color(2));
    // Aspect 0.5 keeps the radius across and halves it down. The ellipse spans device x 10..90 and
    // y 30..70, so row 25 stays white and row 35 is filled.
    canvas.circle(50, 50, 40, std::nullopt, {std::nullopt, std::nullopt, 0.5});  // 80 wide, 40 high
    const QImage& img = canvas.image();
    EXPECT_TRUE(is(img, 85, 50, QColor(0, 128, 0)));
    EXPECT_TRUE(is(img, 50, 25, Qt::white));
    EXPECT_TRUE(is(img, 50, 35, QColor(0, 128, 0)));
}

TEST_F(PainterCanvasTest, SymbolFontDrawsGreekLetters) {
    // Each drawing goes on a fresh 60 x 30 canvas from the same corner, so the images differ only
    // if the glyphs do.
    auto draw = [](const char* font_name, const char* text) {
        ui::PainterCanvas canvas(60, 30);
        canvas.set_font({font_name, 12});
        canvas.move_to(0, 0);
        canvas.print(text);
        return canvas.image();
    };
    const QImage symbol_m = draw("Symbol", "m");
    const QImage greek_mu = draw("Sans Serif", "μ");
    const QImage latin_m = draw("Sans Serif", "m");
    EXPECT_EQ(symbol_m, greek_mu);
    EXPECT_NE(symbol_m, latin_m);
}

TEST_F(PainterCanvasTest, TextAdvancesAndSavesAsBitmap) {
    support::TempFolder folder;
    ui::PainterCanvas canvas(200, 100);
    canvas.scale(0, 100, 200, 0);
    canvas.move_to(10, 90);
    canvas.print("Mx");
    // print moves current_x on by the text's width in user units. An empty print_line moves down
    // one text height, which is a smaller y in this y-up scale.
    EXPECT_NEAR(canvas.current_x(), 10 + canvas.text_width("Mx"), 1e-9);
    canvas.print_line("");
    EXPECT_NEAR(canvas.current_y(), 90 - canvas.text_height(), 1e-9);

    const auto file = folder.path() / "qvrys1.bmp";
    ASSERT_TRUE(canvas.save(file));
    QImage back(QString::fromStdString(file.string()));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(200, 100));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), canvas.image());
}

TEST_F(PainterCanvasTest, ClsBringsBackPictureAndBackColour) {
    ui::PainterCanvas canvas(20, 20, ui::kWhite);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    canvas.set_picture(picture);
    // With no scale set the unit is the twip, 15 to a pixel at 96 dpi, so 300 twips are 20 pixels.
    canvas.line(0, 0, 300, 300, ui::LineShape::filled_box, ui::qb_color(12));  // twips: 20 px
    EXPECT_TRUE(is(canvas.image(), 15, 15, Qt::red));
    // cls wipes the red box: the 10 x 10 picture comes back where it covers, and the back colour
    // fills the rest.
    canvas.cls();
    EXPECT_TRUE(is(canvas.image(), 5, 5, Qt::blue));
    EXPECT_TRUE(is(canvas.image(), 15, 15, Qt::white));
}

// A canvas nobody has drawn on yet, resized: its image is as the canvas made at once would give it,
// the old area in the colour it was made with and what the resize adds in the back colour of then.
struct BlankResize {
    const char* name;
    QSize made, resized;
    std::optional<ui::Color> back_before_resize;
    QColor old_area, new_area;
};

class BlankCanvas : public PainterCanvasTest, public ::testing::WithParamInterface<BlankResize> {};

TEST_P(BlankCanvas, ResizedAsIfItsPixelsWereMadeFirst) {
    const BlankResize& c = GetParam();
    ui::PainterCanvas canvas(c.made.width(), c.made.height(), ui::kWhite);
    // Only the third case changes the back colour before resizing; the added area takes that
    // colour, while the old area keeps the white it was made with.
    if (c.back_before_resize) canvas.set_back_color(*c.back_before_resize);
    canvas.resize(c.resized.width(), c.resized.height());
    EXPECT_EQ(canvas.pixel_size(), c.resized);
    const QImage& image = canvas.image();
    ASSERT_EQ(image.size(), c.resized);
    // 3780 dots per metre is 96 dots per inch, since 96 / 0.0254 = 3779.5.
    EXPECT_EQ(image.dotsPerMeterX(), 3780);  // 96 dpi
    // In the Smaller case both probes lie in the old area, so both expect white.
    EXPECT_TRUE(is(image, 0, 0, c.old_area));
    EXPECT_TRUE(is(image, c.resized.width() - 1, c.resized.height() - 1, c.new_area));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlankCanvas,
    ::testing::Values(
        BlankResize{"SameBack", {1, 1}, {40, 30}, std::nullopt, Qt::white, Qt::white},
        BlankResize{"Smaller", {50, 50}, {20, 10}, std::nullopt, Qt::white, Qt::white},
        BlankResize{
            "BackChangedFirst", {10, 10}, {40, 30}, ui::qb_color(7), Qt::white, QColor(192, 192, 192)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterCanvasTest, PictureAtPositionInOwnSize) {
    ui::PainterCanvas canvas(50, 50);
    // In pixel scale mode positions are device pixels, so the 10 x 10 picture covers 20..29 each
    // way.
    canvas.set_scale_mode(ui::ScaleMode::pixels);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    canvas.paint_picture(ui::picture_from_image(picture), 20, 20);
    EXPECT_TRUE(is(canvas.image(), 20, 20, Qt::green));
    EXPECT_TRUE(is(canvas.image(), 29, 29, Qt::green));
    EXPECT_TRUE(is(canvas.image(), 30, 30, Qt::white));
}

struct SymbolCase {
    const char* latin;
    const char* shown;
};

class SymbolLetters : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(SymbolLetters, MapToGreek) { EXPECT_EQ(ui::symbol_font_text(GetParam().latin), GetParam().shown); }

// The tests are named by index because the cases hold Greek and Polish letters.
INSTANTIATE_TEST_SUITE_P(Cases, SymbolLetters,
                         ::testing::Values(SymbolCase{"m", "μ"}, SymbolCase{"f", "φ"}, SymbolCase{"a", "α"},
                                           SymbolCase{"F", "Φ"}, SymbolCase{"l", "λ"}, SymbolCase{"b", "β"},
                                           SymbolCase{"s", "σ"}, SymbolCase{"t", "τ"}, SymbolCase{"w", "ω"},
                                           SymbolCase{"y", "ψ"}, SymbolCase{"D", "Δ"}, SymbolCase{"j", "ϕ"},
                                           SymbolCase{"q", "θ"}, SymbolCase{"W", "Ω"},
                                           // Digits, blanks and signs keep their own characters.
                                           SymbolCase{"    a", "    α"}, SymbolCase{"F =", "Φ ="},
                                           SymbolCase{"x1", "ξ1"}, SymbolCase{"ż", "ż"}),
                         [](const auto& info) { return "Key" + std::to_string(info.index); });

TEST(SymbolFont, NameInAnyCase) {
    EXPECT_TRUE(ui::is_symbol_font("Symbol"));
    EXPECT_TRUE(ui::is_symbol_font("SYMBOL"));
    EXPECT_FALSE(ui::is_symbol_font("Arial"));
}

}  // namespace
