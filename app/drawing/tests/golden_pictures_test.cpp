// Renders a handful of drawings offscreen as PNG files for a person to look at; they are not
// compared pixel by pixel. The pictures go to golden_out/ in the test's working folder, or, with
// KASTREL_UPDATE_GOLDEN=1 in the environment, over the kept ones in tests/golden/.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/drawing/frames.h"
#include "app/drawing/i_outlines.h"
#include "app/drawing/plain_drawing.h"
#include "app/drawing/single_sections.h"
#include "app/drawing/view_background.h"
#include "app/drawing/view_drawing.h"
#include "support/tests/temp_folder.h"
#include "ui/qt/painter_canvas.h"
#include "ui/qt/tests/qt_app.h"

namespace drawing {
namespace {

namespace fs = std::filesystem;

fs::path out_folder() {
    const char* update = std::getenv("KASTREL_UPDATE_GOLDEN");
    const fs::path folder = update && std::string(update) == "1"
                                ? fs::path(SOURCE_ROOT) / "app" / "drawing" / "tests" / "golden"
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

struct Case {
    const char* name;
    const char* kod;
    int grupa;  // the shape group, for the force symbols of the three-view drawing
    std::vector<std::pair<int, double>> sloty;
};

class Golden : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ui::testing::application(); }
    static DaneRysunku section_input(const Case& k) {
        DaneRysunku d;
        d.Typ_przekroju = k.kod;
        d.Grupa_przekroju = k.grupa;
        d.program_dir = TEST_DATA_DIR;
        for (const auto& [slot, v] : k.sloty) d.Przekroj[static_cast<size_t>(slot)] = v;
        return d;
    }
};

class GoldenPlain : public Golden {};
class GoldenViews : public Golden {};

// The results window's box in pixels, drawn at twice its usual size to be looked at.
TEST_P(GoldenPlain, Render) {
    const Case& k = GetParam();
    ui::PainterCanvas canvas(334, 334);
    canvas.set_scale_mode(ui::ScaleMode::pixels);
    const auto w = Rysuj_przekroj(canvas, 334, 334, section_input(k));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_GT(dark_pixels(canvas.image()), 300);
    EXPECT_TRUE(canvas.save(out_folder() / (std::string(k.name) + ".png")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenPlain,
    ::testing::Values(Case{"plain_ipe300", "dipe", 0, {{3, 3}, {4, 3}}},
                      Case{"plain_welded_i", "dtss", 0, {{3, 40}, {4, 20}, {5, 2}, {6, 1.2}}},
                      Case{"plain_channel_upn200", "cnor", 0, {{3, 1}, {4, 1}}},
                      Case{"plain_normal_i200", "dnor", 0, {{3, 1}, {4, 1}}},
                      Case{"plain_angle_l100", "krow", 0, {{3, 1}, {4, 1}}},
                      Case{"plain_tee_ipe300", "tipe", 0, {{3, 3}, {4, 1}}},
                      Case{"plain_rect_tube", "rurp", 0, {{3, 30}, {4, 20}, {5, 1}, {6, 1.5}}},
                      Case{"plain_unequal_angle", "knro", 0, {{3, 1}, {4, 1}}},
                      Case{"plain_two_angles_w2k2", "w2k2", 0, {{3, 1}, {9, 250}}},
                      Case{"plain_angle_cross_w2k7", "w2k7", 0, {{3, 2}, {4, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The main window's drawing box as the window has it: 265 x 185 pixels with the background of
// the three axis crosses, the three-view drawing made with the box's size in twips.
TEST_P(GoldenViews, Render) {
    const Case& k = GetParam();
    ui::PainterCanvas canvas(265, 185);
    canvas.set_picture(views_background(265, 185));
    const auto w = Rysuj_przekroj_z_widokami(canvas, 3975, 2775, section_input(k));
    ASSERT_FALSE(w.blad) << w.blad->text;
    EXPECT_GT(dark_pixels(canvas.image()), 300);
    EXPECT_TRUE(canvas.save(out_folder() / (std::string(k.name) + ".png")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenViews,
    ::testing::Values(
        Case{"views_ipe300", "dipe", 7, {{2, 3}, {3, 3}, {4, 3}}},
        Case{"views_welded_box", "skrz", 3, {{3, 30}, {4, 25}, {5, 1.2}, {6, 20}, {7, 1}}},
        Case{"views_four_angles_laced", "w4k1", 6, {{1, 3}, {2, 4}, {3, 1}, {9, 300}, {10, 300}}},
        Case{"views_channel_upn200", "cnor", 5, {{3, 1}, {4, 1}}},
        Case{"views_cross_of_i", "krtw", 7, {{2, 1}, {3, 3}, {4, 1}}},
        Case{"views_three_tubes", "wrur", 6, {{4, 10}, {5, 0.5}, {9, 300}}},
        Case{"views_unequal_angle", "knro", 2, {{3, 1}, {4, 1}}},
        Case{"views_tee_ipe300", "tipe", 1, {{3, 3}, {4, 1}}},
        Case{"views_channels_outward_skcz", "skcz", 3, {{3, 1}, {4, 1}, {5, 10}, {6, 15}, {7, 1}}},
        Case{"views_two_angles_w2k3", "w2k3", 6, {{3, 1}, {9, 250}}},
        Case{"views_two_channels_w2c2", "w2c2", 6, {{3, 1}, {4, 1}, {10, 300}}},
        Case{"views_angle_cross_w2k7", "w2k7", 6, {{3, 1}, {4, 1}}}),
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
    const auto p = prepare_single(d);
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
