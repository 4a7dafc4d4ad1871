// Hollow sections: the round tube (codes 3, 23) and the rectangular tube with rounded corners
// (codes 5, 25), as single sections and as the tube branches of multi-branch members.
// Axes through the centre of the tube.
#include <cmath>
#include <numbers>

#include "engines/common/rounded_tube.h"
#include "engines/ferrad/built_up.h"

namespace engines::ferrad {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr FlagRow kRoundTubeFlags{2, 5, 3, 0, 1, 1, 1, 0, 2, 2, 3, 0, 0, 5, 5, 3, 0, 3, 0, 0};
constexpr FlagRow kRectangularTubeFlags{2, 4, 3, 1, 1, 1, 4, 1, 2, 2, 3, 3, 0, 5, 5, 3, 3, 3, 0, 0};

// The tube row; a tube with welding residual stresses is a closed shape of class 4.
void set_tube_flags(SectionRecord& r, const FlagRow& row) {
    r.state.flags.values = row;
    if (with_welding_stresses(r.params.welded_code)) r.state.flags.set(3, 4);
}

// Plastic modulus of a rectangular tube about one axis: the four corner rings (area Ar,
// centroid of a quarter ring zr beyond the straight part), the straight parts of the two walls
// that cross the axis (half length a each side) and the two walls parallel to it (straight
// width w, at (depth - t) / 2 from the axis).
double rectangular_plastic_modulus(double depth, double width, double t, double r) {
    const double ring = (r + t) * (r + t) - r * r;
    const double Ar = kPi * ring;
    const double zr = 4 * ((r + t) * (r + t) * (r + t) - r * r * r) / (3 * kPi * ring);
    const double a = depth / 2 - t - r;
    const double w = width - 2 * t - 2 * r;
    return (zr + a) * Ar + 2 * a * a * t + (depth - t) * w * t;
}

}  // namespace

// The section is computed from D and t of qvsys.web alone; the round tube reads no other file.
ShapeFailure round_tube(EngineRun&, SectionRecord& r) {
    const double D = r.params.D, t = r.params.t;
    if (auto failure = require_positive({{"D", D}, {"t", t}})) return failure;
    const double d = D - 2 * t;  // inner diameter
    if (auto failure = require_non_negative({{"d", d}})) return failure;

    set_tube_flags(r, kRoundTubeFlags);
    r.state.title = dimensions_title("Rura d/t = ", {D, t});
    SectionProperties& s = r.state.properties;
    s.A = kPi * (D * D - d * d) / 4;
    const double I = kPi * (std::pow(D, 4) - std::pow(d, 4)) / 64;
    s.Ix = I;
    s.Iy = I;
    // Thin wall (t up to a tenth of the mean diameter): Bredt's formula; else the polar moment.
    const double Dm = D - t;
    s.IT = t <= 0.1 * Dm ? kPi * Dm * Dm * Dm * t / 4 : 2 * I;
    const double W = 2 * I / D;
    s.Wx = W;
    s.Wy = W;
    s.Wxmax = W;
    s.Avx = 2 * Dm * t;
    s.Avy = 2 * Dm * t;
    s.Ixw = Dm * Dm * Dm * t / 6;
    s.Iyw = Dm * Dm * Dm * t / 6;
    s.tmax = t;
    r.tmin = t;
    const double alfap = plastic_reserve((D * D * D - d * d * d) / 6, W);
    s.alfapx = alfap;
    s.alfapy = alfap;
    s.ys = 0.0;
    s.rx = 0.0;
    // No walls: the one row of the wall table is written as zeros, and the later engines take
    // D and t from the section parameters.
    r.state.walls.assign(1, Wall{});
    return std::nullopt;
}

ShapeFailure rectangular_tube(EngineRun&, SectionRecord& r) {
    const SectionParameters& p = r.params;
    const double h = p.h, bf = p.bf, t = p.tf, radius = p.r;
    if (auto failure = require_positive({{"h", h}, {"bf", bf}, {"t", t}})) return failure;
    if (auto failure = require_non_negative({{"r", radius}})) return failure;
    const double rm = t / 2 + radius;   // centre-line radius of a corner
    const double ah = h - t - 2 * rm;   // straight centre-line lengths of the vertical walls
    const double ab = bf - t - 2 * rm;  // and of the horizontal walls
    if (auto failure = require_non_negative({{"ah", ah}, {"ab", ab}})) return failure;
    const double s_arc = kPi * rm / 2;  // centre-line length of one corner arc

    set_tube_flags(r, kRectangularTubeFlags);
    r.state.title = dimensions_title("Rura h/b/t/r = ", {h, bf, t, radius});
    SectionProperties& s = r.state.properties;
    s.h = h;
    s.bf = bf;
    s.tf = t;
    s.tw = t;
    s.A = 2 * t * (ah + ab + 2 * s_arc);
    const double Ix = rounded_tube_second_moment(t, ah, ab, s_arc, rm);
    const double Iy = rounded_tube_second_moment(t, ab, ah, s_arc, rm);
    s.Ix = Ix;
    s.Iy = Iy;
    const double Wx = Ix / (h / 2);
    const double Wy = Iy / (bf / 2);
    s.Wx = Wx;
    s.Wxmax = Wx;
    s.Wy = Wy;
    // Bredt's formula over the area enclosed by the centre line.
    const double Am = kPi * rm * rm + (2 * rm + ab) * ah + 2 * ab * rm;
    s.IT = 2 * Am * Am * t / (ah + ab + kPi * rm);
    s.Iomega = 0.0;
    s.hx = h;
    s.hy = bf;
    s.tx = t;
    s.ty = t;
    s.Avx = 2 * (h - t) * t;
    s.Avy = 2 * (bf - t) * t;
    s.Ixw = std::pow(h - t, 3) * t / 6;
    s.Iyw = std::pow(bf - t, 3) * t / 6;
    s.box = bf - t;
    s.boy = h - t;

    // Four internal walls of the outer dimensions; each width is set here, not from its ends.
    Wall top = make_wall(-bf / 2, h / 2 - t / 2, bf / 2, h / 2 - t / 2, t, 1, 2);
    Wall left = make_wall(-bf / 2 + t / 2, h / 2, -bf / 2 + t / 2, -h / 2, t, 1, 1);
    Wall right = make_wall(bf / 2 - t / 2, h / 2, bf / 2 - t / 2, -h / 2, t, 1, 1);
    Wall bottom = make_wall(-bf / 2, -h / 2 + t / 2, bf / 2, -h / 2 + t / 2, t, 1, 2);
    top.b = bottom.b = bf;
    left.b = right.b = h;
    r.state.walls = {top, left, right, bottom};
    s.tmax = t;
    r.tmin = t;

    s.alfapx = plastic_reserve(rectangular_plastic_modulus(h, bf, t, radius), Wx);
    s.alfapy = plastic_reserve(rectangular_plastic_modulus(bf, h, t, radius), Wy);
    s.ys = 0.0;
    s.rx = 0.0;
    return std::nullopt;
}

}  // namespace engines::ferrad
