#pragma once
// The page in device units: margins from the device metrics, the line width and the last line
// of a printed page, the start font, and the direction of a text from its cosine and sine.
#include <string>

#include "renderer/device.h"

namespace renderer {

struct Margins {
    double left_in = 0.5;
    double right_in = 0.5;
    double top_in = 0.5;  // also the bottom margin
};

struct PageGeometry {
    int initial_x = 0;  // left margin less the physical offset
    int right_margin = 0;
    int initial_y = 0;   // top margin less the physical offset
    int line_width = 0;  // from the left to the right margin
    int max_y = 0;       // from the top margin to the last line of a printed page
    double units_per_mm_x = 0;
    double units_per_mm_y = 0;
};

// The renderer's nearest integer: halves away from zero.
int nearest(double v);
// The whole part (towards zero) of a value in device units, kept within ±2^28.
int whole(double v);

// initial_x, the right margin and initial_y; each is 0 when it exceeds the printable size.
// line_width and max_y need the start font's line height: see finish_geometry.
PageGeometry margins_in_units(const DeviceMetrics& m, const Margins& margins);
void finish_geometry(PageGeometry& g, const DeviceMetrics& m, int line_height);

// The start font of every set-up: one point high, or sized so that j_c + 2 characters fill the
// line (at most 3.6 mm each) when j_c is above 80.
FontRequest start_font(const DeviceMetrics& m, const PageGeometry& g, int j_c, const std::string& face);

// Direction of a text in tenths of a degree, counter-clockwise, from its cosine and sine.
int text_angle(double cos, double sin);

}  // namespace renderer
