// Cruciform sections: two equal plates (codes 4, 24), two plates of different sizes (12, 32),
// two welded I sections crossing at mid-depth (11, 31), and an I section with the two halves of
// an identical I welded to the faces of its web (rolled I 9, 29; welded I 10, 30).
//
// Axes: origin at the centre of the cross, y along the main (vertical) web or plate, x along the
// crossing one. The stiffness option k of the crosses of I sections: 2 lets both crossing parts
// count about both axes, 1 keeps each axis to the part that lies in it.
#include <algorithm>
#include <cmath>
#include <string>

#include "engines/ferrad/built_up.h"

namespace engines::ferrad {

namespace {

constexpr FlagRow kPlateCrossFlags{2, 3, 1, 1, 3, 3, 4, 0, 1, 1, 3, 0, 0, 4, 4, 3, 6, 3, 0, 0};
// A cross of plates takes its plastic reserve as a fixed 1.25 about both axes.
constexpr double kPlateCrossReserve = 1.25;

// From the flags of an I section to those of a cross made of I sections.
void cross_flags(SectionFlags& f) {
    f.set(6, 1);
    f.set(7, 12);
    f.set(12, 3);
    f.set(15, 5);
    f.set(17, 6);
}

// A vertical plate h x tw crossed at its middle by a horizontal plate b x tf: everything but the
// title and the lines that only the cross of two plate sizes writes (tf, bf).
ShapeFailure plate_cross(SectionRecord& r, double h, double tw, double b, double tf) {
    if (auto failure = require_positive({{"h", h}, {"tw", tw}, {"b", b}, {"tf", tf}})) return failure;
    if (h < tf) return invalid_dimension_text("h");
    if (b < tw) return invalid_dimension_text("b");

    r.state.flags.values = kPlateCrossFlags;
    r.state.flags.set(3, with_welding_stresses(r.params.welded_code) ? 2 : 1);
    SectionProperties& s = r.state.properties;
    s.h = h;
    s.tw = tw;
    s.A = h * tw + b * tf - tw * tf;
    const double Ix = h * h * h * tw / 12 + tf * tf * tf * (b - tw) / 12;
    const double Iy = b * b * b * tf / 12 + tw * tw * tw * (h - tf) / 12;
    s.Ix = Ix;
    s.Iy = Iy;
    s.IT = (tw * tw * tw * (h - tf) + tf * tf * tf * b) / 3;
    // Every wall runs through the centre, the shear centre: the sectorial coordinate is 0 along
    // all of them, so the cross does not warp (as an angle or a tee). The plates' own warping
    // across their thickness (h^3 t^3 / 144 a plate) is left out: it would only raise the force
    // of torsional buckling.
    s.Iomega = 0.0;
    s.Wx = Ix / (h / 2);
    s.Wxmax = Ix / (h / 2);
    s.Wy = Iy / (b / 2);
    s.hx = h;
    s.hy = b;
    s.tx = tw;
    s.ty = tf;
    s.Avx = h * tw;
    s.Avy = b * tf;
    s.Ixw = h * h * h * tw / 12;
    s.Iyw = b * b * b * tf / 12;
    // Four outstand arms: the vertical plate above and below the horizontal one, the horizontal
    // plate left and right of the vertical one.
    r.state.walls = {make_wall(0, tf / 2, 0, h / 2, tw, 2, 0), make_wall(-tw / 2, 0, -b / 2, 0, tf, 2, 0),
                     make_wall(tw / 2, 0, b / 2, 0, tf, 2, 0), make_wall(0, -tf / 2, 0, -h / 2, tw, 2, 0)};
    finish_walls(r);
    s.alfapx = kPlateCrossReserve;
    s.alfapy = kPlateCrossReserve;
    s.ys = 0.0;
    s.rx = 0.0;
    return std::nullopt;
}

// Elastic and plastic section modulus of a doubly symmetric welded I (depth d, flanges b x t,
// web tw with clear depth dw) about its major axis; returns (Wpl + W) / (2 W).
double welded_i_reserve(double d, double b, double t, double tw, double dw) {
    const double W = 2 * (b * t * (d - t) * (d - t) / 2 + b * t * t * t / 6 + tw * dw * dw * dw / 12) / d;
    const double u = (t * b + (d - t) * tw - (b * t + tw * dw / 2)) / tw;  // plastic neutral axis
    const double Wpl = (d - u - t) * (d - u - t) * tw / 2 + t * b * (d - u - t / 2) + t * b * (u - t / 2) +
                       (u - t) * (u - t) * tw / 2;
    return plastic_reserve(Wpl, W);
}

// The cross of an I section and two tees cut from an identical I, from the I's values and its
// first three walls (the upper flange outstands and the web).
ShapeFailure cross_of_i_and_tees(SectionRecord& r) {
    SectionProperties& s = r.state.properties;
    const double h = taken(s.h), tw = taken(s.tw), tx = taken(s.tx), hx = taken(s.hx), A = taken(s.A),
                 Ix = taken(s.Ix), Iy = taken(s.Iy);
    if (auto failure = require_positive({{"h", h}, {"tw", tw}, {"hx", hx}, {"A", A}, {"Ix", Ix}, {"Iy", Iy}}))
        return failure;
    const int code = r.params.welded_code;
    // The dispatch always computes the I section first; without its walls there is nothing to
    // turn into the tees.
    if (r.state.walls.size() < 3)
        return "23 PRZEKROJ O KODZIE " + std::to_string(code) + " NIE JEST OBLICZANY W FERRAD.EXE!";
    const int k = r.params.cross_stiffness;

    SectionFlags& f = r.state.flags;
    cross_flags(f);
    f.set(1, 2);
    if (code == 9 || code == 10) f.set(3, 2);

    s.ty = tx;
    s.hx = hx / 2;
    s.hy = hx / 2;
    s.Avy = s.Avx;
    s.A = 2 * A - tw * tw;
    if (k == 1) {
        s.Iy = Ix;
        s.Wy = s.Wx;
    } else if (k == 2) {
        const double I = Ix + Iy;
        s.Ix = I;
        s.Iy = I;
        s.Wx = 2 * I / h;
        s.Wxmax = 2 * I / h;
        s.Wy = 2 * I / h;
    }
    s.Iyw = s.Ixw;
    if (s.Iomega) s.Iomega = 2 * *s.Iomega;
    if (s.IT) s.IT = 2 * *s.IT - std::pow(tx, 4) / 3;

    // The tees' flanges are the I's flange outstands turned by a quarter, their webs the
    // I's web shortened to the face of the main web.
    auto& walls = r.state.walls;
    walls.resize(3);
    const Wall w1 = walls[0], w2 = walls[1];
    walls[2].y2 = tw / 2;
    const double xa = w2.x1, xb = w2.x2, ya = w2.y1;
    const double yw = walls[2].y1;
    const double tf = w1.t, tweb = walls[2].t;
    walls.push_back(make_wall(-ya, xa, -ya, xb, tf, 2, 0));
    walls.push_back(make_wall(-ya, -xa, -ya, -xb, tf, 2, 0));
    walls.push_back(make_wall(-yw, 0, -tw / 2, 0, tweb, 1, 2));
    walls.push_back(make_wall(ya, xa, ya, xb, tf, 2, 0));
    walls.push_back(make_wall(ya, -xa, ya, -xb, tf, 2, 0));
    walls.push_back(make_wall(yw, 0, tw / 2, 0, tweb, 1, 2));
    walls.push_back(make_wall(w1.x1, -w1.y1, w1.x2, -w1.y2, tf, 2, 0));
    walls.push_back(make_wall(w2.x1, -w2.y1, w2.x2, -w2.y2, tf, 2, 0));
    walls.push_back(make_wall(0, -yw, 0, -tw / 2, tweb, 1, 1));
    finish_walls(r);

    s.alfapy = s.alfapx;
    s.rx = 0.0;
    s.ys = 0.0;
    return std::nullopt;
}

}  // namespace

ShapeFailure cross_of_two_plates(EngineRun&, SectionRecord& r) {
    const double h = r.params.h, tw = r.params.tw;
    if (auto failure = plate_cross(r, h, tw, h, tw)) return failure;
    r.state.title = dimensions_title("Krzyzowy h/t = ", {h, tw});
    return std::nullopt;
}

ShapeFailure cross_of_two_plate_sizes(EngineRun&, SectionRecord& r) {
    const SectionParameters& p = r.params;
    if (auto failure = plate_cross(r, p.h, p.tw, p.b, p.tf)) return failure;
    r.state.title = dimensions_title("Krzyzowy h/tw/b/tf= ", {p.h, p.tw, p.b, p.tf});
    SectionProperties& s = r.state.properties;
    s.tf = p.tf;
    s.bf = p.b;  // the line bf carries the width of the horizontal plate
    return std::nullopt;
}

ShapeFailure cross_of_two_welded_i(EngineRun&, SectionRecord& r) {
    const SectionParameters& p = r.params;
    // Main I: h, bf, tf, tw; second I (horizontal): depth b, flanges hf x tf2, web tw2.
    const double h = p.h, bf = p.bf, tf = p.tf, tw = p.tw, b = p.b, hf = p.hf, tf2 = p.tf2, tw2 = p.tw2;
    if (auto failure = require_positive(
            {{"h", h}, {"bf", bf}, {"tf", tf}, {"tw", tw}, {"b", b}, {"hf", hf}, {"tf2", tf2}, {"tw2", tw2}}))
        return failure;
    const double tx = tw, hx = h - 2 * tf;    // main web and its clear depth
    const double ty = tw2, hy = b - 2 * tf2;  // second web and its clear length
    if (auto failure = require_positive({{"hx", hx}, {"hy", hy}})) return failure;
    const bool both_axes = p.cross_stiffness == 2;

    SectionFlags& f = r.state.flags;
    f.values = kWeldedIFlags;
    cross_flags(f);
    if (!with_welding_stresses(p.welded_code)) f.set(3, 1);
    r.state.title =
        dimensions_title("Krzyzowy z dwut. h/bf/b/hf/tf/tw/tf2/tw2 = ", {h, bf, b, hf, tf, tw, tf2, tw2});

    SectionProperties& s = r.state.properties;
    s.h = h;
    s.bf = bf;
    s.tf = tf;
    s.tw = tw;
    s.tx = tx;
    s.ty = ty;
    s.Avx = hx * tx;
    s.Avy = hy * ty;
    s.A = 2 * bf * tf + 2 * hf * tf2 + hx * tx + hy * ty - tx * ty;
    double Ix = bf * tf * (h - tf) * (h - tf) / 2 + bf * tf * tf * tf / 6 + tx * hx * hx * hx / 12;
    double Iy = hf * tf2 * (b - tf2) * (b - tf2) / 2 + hf * tf2 * tf2 * tf2 / 6 + ty * hy * hy * hy / 12;
    if (both_axes) {
        Ix += tf2 * hf * hf * hf / 6 + (hy - tx) * ty * ty * ty / 12;
        Iy += tf * bf * bf * bf / 6 + (hx - ty) * tx * tx * tx / 12;
    }
    s.Ix = Ix;
    s.Iy = Iy;
    // With both sections counted the extreme fibre is that of the farther reaching one: the main
    // flanges may stand out beyond the second section's flanges.
    const double depth_x = both_axes ? std::max(h, hf) : h;
    const double depth_y = both_axes ? std::max(b, bf) : b;
    s.Wx = 2 * Ix / depth_x;
    s.Wxmax = 2 * Ix / depth_x;
    s.Wy = 2 * Iy / depth_y;
    s.Ixw = tx * hx * hx * hx / 12;
    s.Iyw = ty * hy * hy * hy / 12;
    s.Iomega = (tf * bf * bf * bf / 6) * (hx + tf) * (hx + tf) / 4 +
               (tf2 * hf * hf * hf / 6) * (hy + tf2) * (hy + tf2) / 4;
    s.IT =
        (2 * bf * tf * tf * tf + 2 * hf * tf2 * tf2 * tf2 + hx * tx * tx * tx + (hy - tx) * ty * ty * ty) / 3;
    s.ys = 0.0;
    s.rx = 0.0;

    const double c = hx / 2 + tf / 2;  // main flanges' mid-planes
    const double e = (b - tf2) / 2;    // second flanges' mid-planes
    r.state.walls = {
        make_wall(-tx / 2, c, -bf / 2, c, tf, 2, 0),    make_wall(tx / 2, c, bf / 2, c, tf, 2, 0),
        make_wall(0, hx / 2, 0, ty / 2, tx, 1, 1),      make_wall(-e, ty / 2, -e, hf / 2, tf2, 2, 0),
        make_wall(-e, -ty / 2, -e, -hf / 2, tf2, 2, 0), make_wall(-hy / 2, 0, -tx / 2, 0, ty, 1, 2),
        make_wall(e, ty / 2, e, hf / 2, tf2, 2, 0),     make_wall(e, -ty / 2, e, -hf / 2, tf2, 2, 0),
        make_wall(hy / 2, 0, tx / 2, 0, ty, 1, 2),      make_wall(-tx / 2, -c, -bf / 2, -c, tf, 2, 0),
        make_wall(tx / 2, -c, bf / 2, -c, tf, 2, 0),    make_wall(0, -hx / 2, 0, -ty / 2, tx, 1, 1)};
    finish_walls(r);

    // Each reserve factor from its own I section alone.
    s.alfapx = welded_i_reserve(h, bf, tf, tx, hx);
    s.alfapy = welded_i_reserve(b, hf, tf2, ty, hy);
    // The lines hx and hy hold half the clear web lengths.
    s.hx = hx / 2;
    s.hy = hy / 2;
    return std::nullopt;
}

ShapeFailure cross_of_rolled_i_and_tees(EngineRun&, SectionRecord& r) {
    r.state.title = "Krzyzowy z " + r.state.title;
    return cross_of_i_and_tees(r);
}

// The welded I computed before already carries the cross's title.
ShapeFailure cross_of_welded_i_and_tees(EngineRun&, SectionRecord& r) { return cross_of_i_and_tees(r); }

}  // namespace engines::ferrad
