#include "data/tools/sections/torsion_warping.h"

#include <cmath>
#include <vector>

#include "data/tools/sections/thin_walled.h"

namespace data_tools {
namespace {

// Walls per flange in the thin-walled channel model: the thickness is taken at each wall's
// middle, so the error falls with the square of this count (far below a table's rounding).
constexpr int kFlangeWalls = 64;

double pow4(double v) { return v * v * v * v; }

}  // namespace

double i_section_torsion_mm4(const FlangedDims& d) {
    const double b = d.b, h = d.h, tw = d.tw, tf = d.tf, r = d.r;
    // The flange is tf thick at a quarter of its width and changes by `slope` per unit width:
    // t0 at the web axis, t1 at the tips. The integral of t^3 over the whole width is then
    // b tf (t0^2 + t1^2) / 2 (b tf^3 for parallel flanges).
    const double t0 = tf + d.slope * b / 4;
    const double t1 = tf - d.slope * b / 4;
    const double flange = b * tf * (t0 * t0 + t1 * t1) / 6 - 0.21 * pow4(t1);
    const double web = (h - 2 * tf) * tw * tw * tw / 3;
    const double alpha = tw / tf * (0.145 + 0.1 * r / tf);
    const double D = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
    return 2 * flange + web + 2 * alpha * pow4(D);
}

double i_section_warping_mm6(const FlangedDims& d) {
    // Second moment of one flange about the web axis: tf b^3 / 12 for constant thickness; the
    // slope moves material towards the web and takes away slope b^4 / 96.
    const double flange = d.tf * d.b * d.b * d.b / 12 - d.slope * std::pow(d.b, 4) / 96;
    return 2 * flange * (d.h - d.tf) * (d.h - d.tf) / 4;
}

double channel_torsion_mm4(const FlangedDims& d) {
    const double b = d.b, h = d.h, tw = d.tw, tf = d.tf, r = d.r;
    const double flanges = 2.0 / 3.0 * (b - tw - 0.315 * tf) * tf * tf * tf;
    const double web = h * tw * tw * tw / 3;
    const double alpha = -0.0908 + 0.2621 * tw / tf + 0.1231 * r / tf - 0.0752 * tw * r / (tf * tf) -
                         0.0945 * (tw / tf) * (tw / tf);
    const double D = 2 * ((3 * r + tw + tf) - std::sqrt(2 * (2 * r + tw) * (2 * r + tf)));
    return flanges + web + 2 * alpha * pow4(D);
}

ChannelWarping channel_warping(const FlangedDims& d) {
    // Web mid-plane on x = 0, flanges towards +x; the flange is tf thick at b / 2 from the
    // outer face of the web (x = b / 2 - tw / 2) and thicker towards the web.
    const double x_tip = d.b - d.tw / 2;
    auto thickness = [&](double x) { return d.tf + d.slope * (d.b / 2 - (x + d.tw / 2)); };
    auto mid_line = [&](double x) { return (d.h - thickness(x)) / 2; };  // outer face at h / 2

    std::vector<ThinWall> walls;
    auto flange = [&](double sign, bool towards_web) {
        for (int i = 0; i < kFlangeWalls; ++i) {
            const int k0 = towards_web ? kFlangeWalls - i : i;
            const int k1 = towards_web ? k0 - 1 : k0 + 1;
            const double x0 = x_tip * k0 / kFlangeWalls, x1 = x_tip * k1 / kFlangeWalls;
            walls.push_back({{x0, sign * mid_line(x0)}, {x1, sign * mid_line(x1)}, thickness((x0 + x1) / 2)});
        }
    };
    flange(+1, true);
    walls.push_back({{0, mid_line(0)}, {0, -mid_line(0)}, d.tw});
    flange(-1, false);

    const SectorialProperties p = sectorial_properties(walls);
    return {p.Iw, -(p.xs + d.tw / 2)};
}

}  // namespace data_tools
