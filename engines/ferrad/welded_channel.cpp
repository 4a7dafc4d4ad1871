// The welded channel (codes 16, 36): two flanges bf x tf and a web between them.
//
// Axes: x parallel to the web, y along the axis of symmetry, positive towards the web, so the
// flange tips lie at negative y. In bending about x the flanges act as the webs and the web as
// the flange.
#include <cmath>

#include "engines/ferrad/built_up.h"

namespace engines::ferrad {

namespace {

constexpr FlagRow kWeldedChannelFlags{2, 0, 1, 2, 3, 3, 3, 1, 2, 1, 3, 2, 0, 3, 5, 1, 2, 3, 0, 1};

// Plastic modulus about x, the plastic neutral axis parallel to the web at u from its outer
// face: in the web when half the area exceeds the flange outstands, else in the flanges.
double plastic_modulus(double h, double bf, double tf, double tw, double A) {
    const double outstands = 2 * tf * (bf - tw);
    if (A / 2 > outstands) {
        const double u = (h * tw + outstands - A / 2) / h;
        return h * u * u / 2 + h * (tw - u) * (tw - u) / 2 + 2 * (bf - tw) * tf * ((bf + tw) / 2 - u);
    }
    const double u = bf - A / (4 * tf);
    return tf * (u - tw) * (u - tw) + tf * (bf - u) * (bf - u) + tw * h * (u - tw / 2);
}

}  // namespace

ShapeFailure welded_channel(EngineRun&, SectionRecord& r) {
    const SectionParameters& p = r.params;
    const double h = p.h, bf = p.bf, tf = p.tf, tw = p.tw;
    if (auto failure = require_positive({{"h", h}, {"bf", bf}, {"tf", tf}, {"tw", tw}})) return failure;
    const double hw = h - 2 * tf;  // clear web depth
    if (auto failure = require_positive({{"hw", hw}})) return failure;
    // bf is measured from the outer face of the web: flanges that end inside the web's thickness
    // make no channel (the flange walls and the plastic modulus would take negative widths).
    if (bf < tw) return invalid_dimension_text("bf");

    r.state.flags.values = kWeldedChannelFlags;
    r.state.flags.set(3, with_welding_stresses(p.welded_code) ? 2 : 1);
    r.state.title = dimensions_title("Ceownik h/bf/tf/tw = ", {h, bf, tf, tw});
    SectionProperties& s = r.state.properties;
    s.h = h;
    s.bf = bf;
    s.tf = tf;
    s.tw = tw;

    const double A = 2 * bf * tf + hw * tw;
    s.A = A;
    // Centroid from the outer face of the web; line 30 reports ys - e.
    const double e = (bf * tf * bf + hw * tw * tw / 2) / A;
    r.state.channel_e = e;
    const double Ix = bf * bf * bf * tf / 6 + 2 * bf * tf * (bf / 2 - e) * (bf / 2 - e) +
                      hw * tw * tw * tw / 12 + hw * tw * (e - tw / 2) * (e - tw / 2);
    const double Iy = bf * h * h * h / 12 - (bf - tw) * hw * hw * hw / 12;
    s.Ix = Ix;
    s.Iy = Iy;

    // Shear centre, warping and torsion constants, and the monosymmetry term of the channel.
    const double k = bf * tf * (h - tf) * (h - tf) / 4;
    const double m = hw * hw * hw * tw / 12;
    const double g = e - tw / 2;
    const double b1 = bf - tw / 2;
    s.ys = b1 * k / Iy + g;
    s.Iomega = b1 * b1 * k * (k + 2 * m) / (3 * Iy);
    s.IT = (2 * (bf - tw) * tf * tf * tf + h * tw * tw * tw) / 3;
    s.rx =
        -((g * g * h * tw + m) * g + (2 * g - b1) * k + (std::pow(g, 4) - std::pow(bf - e, 4)) * tw / 2) / Ix;

    const double Wx = Ix / (bf - e);  // flange tips
    s.Wx = Wx;
    s.Wxmax = Ix / e;  // outer face of the web
    s.Wy = 2 * Iy / h;
    const double Avx = 2 * tf * bf;
    s.Avx = Avx;
    s.Avy = hw * tw;
    s.Ixw = (bf / 2 - e) * (bf / 2 - e) * Avx + tf * bf * bf * bf / 6;
    s.Iyw = hw * hw * hw * tw / 12;
    s.hx = bf;
    s.tx = tf;
    s.hy = hw;
    s.ty = tw;

    const double xf = (h - tf) / 2;
    const double yw = e - tw / 2;
    r.state.walls = {make_wall(-xf, e - tw, -xf, -(bf - e), tf, 2, 0),
                     make_wall(h / 2 - tf, yw, -(h / 2 - tf), yw, tw, 1, 2),
                     make_wall(xf, e - tw, xf, -(bf - e), tf, 2, 0)};

    s.alfapx = plastic_reserve(plastic_modulus(h, bf, tf, tw, A), Wx);
    s.alfapy = 1.0;
    finish_walls(r);
    return std::nullopt;
}

}  // namespace engines::ferrad
