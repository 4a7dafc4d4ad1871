#include "app/drawing/state_adapter.h"

#include <gtest/gtest.h>

#include "app/drawing/plain_drawing.h"
#include "ui/recording_canvas.h"

namespace drawing {
namespace {

// A rectangular tube drawn from the shared state leaves its wall thickness and corner radius
// there; a field the type does not own keeps its value.
TEST(StateAdapter, RoundTripThroughTheSharedState) {
    core::QV11 qv;
    qv.Typ_przekroju = "rurp";
    qv.Grupa_przekroju = 3;
    qv.Przekroj[3] = core::Slot::real(20);
    qv.Przekroj[4] = core::Slot::real(10);
    qv.Przekroj[5] = core::Slot::real(0.8);
    qv.Przekroj[6] = core::Slot::real(1.2);
    qv.Wym_h = 77;
    qv.Jy_przekroju = 5;
    const DaneRysunku d = drawing_input(qv, TEST_DATA_DIR);
    EXPECT_EQ(d.Przekroj[5], 0.8);
    EXPECT_EQ(d.Grupa_przekroju, 3);
    ui::RecordingCanvas c(167, 167);
    take_drawing_result(qv, Rysuj_przekroj(c, 2505, 2505, d));
    EXPECT_FLOAT_EQ(qv.Tmax_przekroju, 8);
    EXPECT_FLOAT_EQ(qv.Wym_r, 12);
    EXPECT_FLOAT_EQ(qv.Wym_h, 77);
    EXPECT_FLOAT_EQ(qv.Jy_przekroju, 5);
    // The extents the load-position dialogs propose from: the tube's outer width and height.
    EXPECT_FLOAT_EQ(qv.Zasieg_x, 100);
    EXPECT_FLOAT_EQ(qv.Zasieg_y, 200);
}

}  // namespace
}  // namespace drawing
