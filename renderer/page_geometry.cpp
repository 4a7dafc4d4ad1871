#include "renderer/page_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace renderer {

int nearest(double v) {
    return whole(std::round(v));  // std::round takes halves away from zero
}

int whole(double v) {
    // Kept far inside the int range (2^28 units are kilometres of paper), so that a few of
    // them added up never overflow whatever a plot file says.
    constexpr double lo = -(1 << 28), hi = 1 << 28;
    if (!(v >= lo)) return static_cast<int>(lo);
    if (v > hi) return static_cast<int>(hi);
    return static_cast<int>(std::trunc(v));
}

PageGeometry margins_in_units(const DeviceMetrics& m, const Margins& margins) {
    PageGeometry g;
    g.units_per_mm_x = m.units_per_mm_x();
    g.units_per_mm_y = m.units_per_mm_y();
    const auto margin = [](double inches, int dpi, int offset, int size) {
        const int units = nearest(dpi * inches) - offset;
        return units > size ? 0 : units;
    };
    g.initial_x = margin(margins.left_in, m.dpi_x, m.offset_x, m.width);
    g.right_margin = margin(margins.right_in, m.dpi_x, m.offset_x, m.width);
    g.initial_y = margin(margins.top_in, m.dpi_y, m.offset_y, m.height);
    return g;
}

void finish_geometry(PageGeometry& g, const DeviceMetrics& m, int line_height) {
    g.line_width = m.width - g.initial_x - g.right_margin;
    g.max_y = m.height - (2 * g.initial_y + line_height);
}

FontRequest start_font(const DeviceMetrics& m, const PageGeometry& g, int j_c, const std::string& face) {
    FontRequest f;
    f.face = face;
    f.weight = 400;
    f.charset = 1;  // the default character set
    if (j_c <= 80) {
        // One point: MulDiv(1, pixels per inch, 72), rounded.
        f.height = -((m.dpi_y + 36) / 72);
        return f;
    }
    const double w_mm =
        std::min(3.6, (m.width - g.initial_x - g.right_margin) / double(j_c + 2) / g.units_per_mm_x);
    if (w_mm < 3.6) {
        f.width = whole(w_mm * g.units_per_mm_x);
        f.height = -whole(f.width * 1.8);
    } else {
        f.height = whole(3.6 * g.units_per_mm_x);
        f.width = 0;
    }
    return f;
}

int text_angle(double cos, double sin) {
    const double degrees = std::acos(std::min(1.0, std::fabs(cos))) * 180.0 / std::numbers::pi;
    const int a = 10 * static_cast<int>(degrees);
    if (cos >= 0) return sin >= 0 ? a : 3600 - a;
    return sin >= 0 ? 1800 - a : 1800 + a;
}

}  // namespace renderer
