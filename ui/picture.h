#pragma once
// A picture to paint on a canvas or to put on the clipboard: its pixels and the resolution it was
// made at. Plain data, so the drawing code and its tests need no toolkit; ui/qt/qt_picture.h turns
// a QImage into a Picture and back.
#include <cstdint>
#include <vector>

namespace ui {

struct Picture {
    int width_px = 0;
    int height_px = 0;
    double dpi_x = 96.0;  // the toolkit takes a picture without a resolution as 96 dpi
    double dpi_y = 96.0;
    std::vector<uint32_t> argb;  // width_px × height_px pixels, row by row, as 0xAARRGGBB
};

}  // namespace ui
