#include "app/drawing/tee_outlines.h"

#include <gtest/gtest.h>

#include "app/drawing/tests/recorded.h"

namespace drawing {
namespace {

using testing::has_arc;
using testing::has_line;
using testing::open_ends;
using testing::profile;

TEST(TeeOutline, ParallelFlangesClosed) {
    // Half an IPE 300: h 150, b 150, tw 7.1, tf 10.7, r 15; flange face at y = 40.
    ui::RecordingCanvas c;
    draw_tee(c, profile(150, 150, 7.1f, 10.7f, 15), 0, 40, FormaTeownika::rownolegle);
    EXPECT_TRUE(has_line(c, {-75, 40}, {75, 40}));
    EXPECT_TRUE(has_line(c, {-75, 29.3}, {-18.55, 29.3}));
    EXPECT_TRUE(has_arc(c, {18.55, 14.3}, 15, 1.570796326795, 3.14159265359));
    EXPECT_TRUE(has_line(c, {-3.55, -110}, {3.55, -110}));  // end of the stem at e - h
    EXPECT_EQ(open_ends(c, 2e-3), "");
}

TEST(TeeOutline, FlangesSloping14Percent) {
    // Half an I 200: h 100, b 90, tw 7.5, tf 11.3, r 7.5; k = 4.425, f = 3.76794.
    ui::RecordingCanvas c;
    draw_tee(c, profile(100, 90, 7.5f, 11.3f, 7.5f), 0, 30, FormaTeownika::pochyle14);
    const double f = 3.767936;
    EXPECT_TRUE(has_line(c, {45, 30}, {45, 30 - f}));
    EXPECT_TRUE(has_arc(c, {45 - 4.425, 30 - f}, 4.425, 4.852015320544, 0));
    EXPECT_TRUE(has_arc(c, {-45 + 4.425, 30 - f}, 4.425, 3.14159265359, 4.572762640225));
    // Fillet centres as in the I: e - 20.44814.
    EXPECT_TRUE(has_arc(c, {11.25, 30 - 20.44814}, 7.5, 1.710422666954, 3.14159265359));
    EXPECT_TRUE(has_line(c, {3.75, 30 - 20.44814}, {3.75, -70}));
}

TEST(TeeOutline, Slopes2PercentStemEndAcrossCorners) {
    ui::RecordingCanvas c;
    draw_tee(c, profile(150, 300, 10, 15, 24), 0, 25, FormaTeownika::pochyle2);
    // xs = tw/2 - (h/2 - r/4) 0.02 = 5 - 69 * 0.02 = 3.62; the end line spans -xs..xs at e - h.
    EXPECT_TRUE(has_line(c, {-3.62, -125}, {3.62, -125}));
    EXPECT_TRUE(has_arc(c, {3.62 - 6, -125 + 6}, 6, 4.712388980385, 0));
    EXPECT_TRUE(has_arc(c, {-3.62 + 6, -125 + 6}, 6, 3.14159265359, 4.712388980385));
    EXPECT_EQ(c.all<ui::RecordedCircle>().size(), 6u);
}

}  // namespace
}  // namespace drawing
