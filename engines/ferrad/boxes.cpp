// Closed boxes of one cell: four plates (codes 7, 27: flange plates bf x tf, webs tw between
// them, b across the outer faces of the webs) and two rolled channels toe to toe (8, 28).
//
// Axes: origin at the centre of the box, x across the webs, y along them.
#include <algorithm>

#include "engines/ferrad/built_up.h"

namespace engines::ferrad {

namespace {

constexpr FlagRow kOneCellBoxFlags{2, 6, 4, 1, 1, 1, 4, 1, 2, 2, 3, 3, 1, 2, 5, 3, 3, 3, 0, 0};

// Both boxes from here on: depth h, flange plates (or the two channel flanges end to end)
// bf x tf, webs tw at b across their outer faces, corner radius r, clear web depth hx.
// Flange plates wider than the webs' outer faces overhang them and get no walls; the extreme
// fibre about y is the farther of the plate edges and the webs' outer faces.
void finish_box(SectionRecord& r, double h, double bf, double tf, double tw, double b, double radius,
                double hx) {
    r.state.flags.values = kOneCellBoxFlags;
    if (!with_welding_stresses(r.params.welded_code)) r.state.flags.set(3, 3);
    SectionProperties& s = r.state.properties;
    const double Ix = taken(s.Ix), Iy = taken(s.Iy);
    const double Wx = Ix / (h / 2), Wy = Iy / (std::max(bf, b) / 2);
    s.Wx = Wx;
    s.Wxmax = Wx;
    s.Wy = Wy;
    // Bredt's formula over the cell between the mid-planes of the walls.
    const double cell = (h - tf) * (b - tw);
    s.IT = 2 * cell * cell / ((h - tf) / tw + (b - tw) / tf);
    s.Iomega = 0.0;
    s.ys = 0.0;
    s.rx = 0.0;
    s.hx = hx;
    s.hy = bf;
    s.tx = tw;
    s.ty = tf;
    s.Avx = 2 * hx * tw;
    s.Avy = 2 * bf * tf;
    s.Ixw = tw * hx * hx * hx / 6;
    s.Iyw = tf * bf * bf * bf / 6;
    s.box = b - tw;
    s.boy = h - tf;

    // The top and bottom walls run between the ends of the corner radii, the webs between them.
    const double a = (b - 2 * tw - 2 * radius) / 2;
    const double c = (h - 2 * tf - 2 * radius) / 2;
    const double yf = c + radius + tf / 2;
    const double xw = a + radius + tw / 2;
    r.state.walls = {make_wall(-a, yf, a, yf, tf, 1, 2), make_wall(-xw, c, -xw, -c, tw, 1, 1),
                     make_wall(xw, c, xw, -c, tw, 1, 1), make_wall(-a, -yf, a, -yf, tf, 1, 2)};
    finish_walls(r);

    s.alfapx = plastic_reserve(2 * (h / 2 - tf) * (h / 2 - tf) * tw + bf * tf * (h - tf), Wx);
    s.alfapy = plastic_reserve(bf * bf * tf / 2 + (h - 2 * tf) * (b - tw) * tw, Wy);
}

}  // namespace

ShapeFailure welded_box(EngineRun&, SectionRecord& r) {
    const SectionParameters& p = r.params;
    const double h = p.h, bf = p.bf, tf = p.tf, b = p.b, tw = p.tw;
    if (auto failure = require_positive({{"h", h}, {"bf", bf}, {"tf", tf}, {"b", b}, {"tw", tw}}))
        return failure;
    const double hx = h - 2 * tf;  // clear web depth
    if (auto failure = require_positive({{"hx", hx}})) return failure;
    if (b <= 2 * tw) return invalid_dimension_text("b");  // no cell between the webs

    r.state.title = dimensions_title("Skrzynkowy h/bf/b/tf/tw = ", {h, bf, b, tf, tw});
    SectionProperties& s = r.state.properties;
    s.h = h;
    s.bf = bf;
    s.tf = tf;
    s.tw = tw;
    s.A = 2 * (tf * bf + tw * hx);
    s.Ix = tw * hx * hx * hx / 6 + bf * tf * (h - tf) * (h - tf) / 2;
    s.Iy = tf * bf * bf * bf / 6 + hx * tw * (b - tw) * (b - tw) / 2;
    finish_box(r, h, bf, tf, tw, b, 0.0, hx);
    return std::nullopt;
}

ShapeFailure box_of_two_channels(EngineRun&, SectionRecord& r) {
    SectionProperties& s = r.state.properties;
    // The channel: x parallel to its web, e its centroid from the outer face of the web.
    const double h = taken(s.h), bf1 = taken(s.bf), tf = taken(s.tf), tw = taken(s.tw), A = taken(s.A),
                 Ix = taken(s.Ix), Iy = taken(s.Iy), e = r.state.channel_e, radius = r.state.r;
    if (auto failure = require_positive(
            {{"h", h}, {"bf", bf1}, {"tf", tf}, {"tw", tw}, {"A", A}, {"Ix", Ix}, {"Iy", Iy}}))
        return failure;
    if (auto failure = require_non_negative({{"r", radius}})) return failure;
    const double bf = 2 * bf1;  // the two channel flanges end to end
    const double b = bf;
    if (auto failure =
            require_positive({{"a", (b - 2 * tw - 2 * radius) / 2}, {"c", (h - 2 * tf - 2 * radius) / 2}}))
        return failure;

    r.state.title = "Skrzynkowy z " + r.state.title;
    s.bf = bf;
    s.Ix = 2 * Iy;
    s.Iy = 2 * (Ix + A * (bf / 2 - e) * (bf / 2 - e));
    s.A = 2 * A;
    finish_box(r, h, bf, tf, tw, b, radius, h);
    return std::nullopt;
}

}  // namespace engines::ferrad
