// Renders a handful of drawings offscreen as PNG files for a person to look at; they are not
// compared pixel by pixel. The pictures go to golden_out/ in the test's working folder, or, with
// KASTREL_UPDATE_GOLDEN=1 in the environment, over the kept ones in tests/golden/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QImage>

#include "app/drawing/frames.h"
#include "app/drawing/i_outlines.h"
#include "app/drawing/plain_drawing.h"
#include "app/drawing/single_sections.h"
#include "support/tests/temp_folder.h"
#include "ui/painter_canvas.h"
#include "ui/tests/qt_app.h"

namespace drawing {
namespace {

namespace fs = std::filesystem;

fs::path out_folder() {
    const char* update = std::getenv("KASTREL_UPDATE_GOLDEN");
    const fs::path folder = update && std::string(update) == "1" ? fs::path(SOURCE_ROOT) / "app" / "drawing" / "tests" / "golden"
                                                                 : fs::path("golden_out");
    fs::create_directories(folder);
    return folder;
}

int dark_pixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96) ++n;
    return n;
}

struct PlainCase {
    const char* name;
    const char* kod;
    std::vector<std::pair<int, double>> sloty;
};

class GoldenPlain : public ::testing::TestWithParam<PlainCase> {
protected:
    void SetUp() override { ui::testing::application(); }
};

// The results window's box in pixels, drawn at twice its usual size to be looked at.
TEST_P(GoldenPlain, Render) {
    const PlainCase& k = GetParam();
    DaneRysunku d;
    d.Typ_przekroju = k.kod;
    d.program_dir = TEST_DATA_DIR;
    for (const auto& [slot, v] : k.sloty) d.Przekroj[slot] = v;
    ui::PainterCanvas canvas(334, 334);
    canvas.set_scale_mode(ui::ScaleMode::pixels);
    const auto w = Rysuj_przekroj(canvas, 334, 334, d);
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_GT(dark_pixels(canvas.image()), 300);
    EXPECT_TRUE(canvas.save(out_folder() / (std::string(k.name) + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenPlain,
                         ::testing::Values(PlainCase{"plain_ipe300", "dipe", {{3, 3}, {4, 3}}},
                                           PlainCase{"plain_welded_i", "dtss", {{3, 40}, {4, 20}, {5, 2}, {6, 1.2}}},
                                           PlainCase{"plain_channel_upn200", "cnor", {{3, 1}, {4, 1}}},
                                           PlainCase{"plain_normal_i200", "dnor", {{3, 1}, {4, 1}}},
                                           PlainCase{"plain_angle_l100", "krow", {{3, 1}, {4, 1}}},
                                           PlainCase{"plain_tee_ipe300", "tipe", {{3, 3}, {4, 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The main window's frame with the force symbols of an I section and its outline (the member
// views belong to the three-view drawing; here only the I's plan view).
TEST(GoldenMain, FrameWithForceSymbols) {
    ui::testing::application();
    DaneRysunku d;
    d.Typ_przekroju = "dipe";
    d.program_dir = TEST_DATA_DIR;
    d.Przekroj[3] = 3;
    d.Przekroj[4] = 3;
    const auto p = przygotuj_pojedynczy(d);
    ASSERT_TRUE(p && *p);
    const WymiaryRysunku& w = (*p)->wymiary;
    ui::PainterCanvas canvas(530, 370);  // the box's 265 x 185 pixels, twice
    const auto f = Skala_rysunku_z_silami(canvas, 3975, 2775, w.Zasieg_x, w.Zasieg_y, 7);
    ASSERT_TRUE(f);
    DwuteowniM(canvas, w, 3, 0, 0, f->xa, f->ya, 1);
    Pas_widoku(canvas, f->xa, 0, w.Wym_h);
    EXPECT_GT(dark_pixels(canvas.image()), 300);
    EXPECT_TRUE(canvas.save(out_folder() / "main_frame_ipe300.png"));
}

}  // namespace
}  // namespace drawing
