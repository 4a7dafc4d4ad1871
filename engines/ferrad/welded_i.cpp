// Welded I sections with equal flanges (codes 1, 21), with unequal flanges (22), the welded tee
// (26, an I whose second flange all but vanishes), the welded I that the cross of a welded I and
// tees starts from (10, 30) and the welded I branches of multi-branch members.
//
// Axes: origin at the centroid, y along the web, positive towards the first flange (bf, tf),
// x parallel to the flanges.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engines/ferrad/built_up.h"

namespace engines::ferrad {

namespace {

// The tee is an I section whose second flange is this thin and this narrow (cm).
constexpr double kVanishingFlange = 0.0001;

bool is_tee(int code) { return code == 26; }
bool is_unequal(int code) { return code == 22; }
bool is_cross_stage(int code) { return code == 10 || code == 30; }

void set_flags(SectionRecord& r) {
    const int code = r.params.welded_code;
    SectionFlags& f = r.state.flags;
    f.values = kWeldedIFlags;
    f.set(3, with_welding_stresses(code) ? 2 : 1);
    if (is_unequal(code)) {
        // One axis of symmetry, buckling curve c both ways.
        f.set(2, 2);
        f.set(4, 2);
        f.set(5, 3);
        f.set(6, 3);
        f.set(16, 1);
    } else if (is_tee(code)) {
        constexpr std::pair<int, int> kTee[] = {{2, 6},  {4, 2},  {5, 3},  {6, 3},  {7, 3},
                                                {8, 0},  {10, 1}, {11, 1}, {12, 0}, {13, 0},
                                                {14, 3}, {16, 1}, {17, 4}, {18, 1}};
        for (const auto& [number, value] : kTee) f.set(number, value);
    }
}

std::string title(const SectionParameters& p, double bf2, double tf2) {
    const int code = p.welded_code;
    if (is_unequal(code))
        return dimensions_title("Dwuteownik h/bf1/tf1/tw/bf2/tf2 = ", {p.h, p.bf, p.tf, p.tw, bf2, tf2});
    if (is_tee(code)) return dimensions_title("Teownik h/bf/tf/tw = ", {p.h, p.bf, p.tf, p.tw});
    if (is_cross_stage(code))
        return dimensions_title("Krzyzowy z dwut. h/bf/tf/tw = ", {p.h, p.bf, p.tf, p.tw});
    return dimensions_title("Dwuteownik h/bf/tf/tw = ", {p.h, p.bf, p.tf, p.tw});
}

}  // namespace

ShapeFailure welded_i_section(EngineRun&, SectionRecord& r) {
    const SectionParameters& p = r.params;
    const int code = p.welded_code;
    const double h = p.h, bf = p.bf, tf = p.tf, tw = p.tw;
    double bf2 = bf, tf2 = tf;
    if (is_unequal(code)) {
        bf2 = p.bf2;
        tf2 = p.tf2;
    } else if (is_tee(code)) {
        bf2 = tf2 = kVanishingFlange;
    }
    if (auto failure =
            require_positive({{"h", h}, {"bf", bf}, {"tf", tf}, {"tw", tw}, {"bf2", bf2}, {"tf2", tf2}}))
        return failure;
    const double hx = h - tf - tf2;  // clear web depth
    if (auto failure = require_positive({{"hx", hx}})) return failure;
    const double tx = tw;

    set_flags(r);
    r.state.title = title(p, bf2, tf2);
    SectionProperties& s = r.state.properties;
    s.h = h;
    s.bf = bf;
    s.tf = tf;
    s.tw = tw;
    s.hx = hx;
    s.tx = tx;
    // The flange with the larger width-to-thickness ratio governs the class checks (on a tie
    // the second flange). A tee has one flange, which carries Vx: its vanishing second flange
    // (ratio 1) never governs, also where the flange is thicker than it is wide.
    const bool second_governs = !is_tee(code) && bf2 / tf2 >= bf / tf;
    s.hy = second_governs ? bf2 : bf;
    s.ty = second_governs ? tf2 : tf;

    const double Aw = hx * tx;
    const double Avy = bf * tf + bf2 * tf2;
    const double A = Aw + Avy;
    s.Avx = Aw;
    s.Avy = Avy;
    s.A = A;

    // Centroid from the outer face of the first flange; flange mid-planes above (d1) and below
    // (d2) it; hs the distance between the mid-planes.
    const double yc = (bf * tf * tf / 2 + bf2 * tf2 * (tf + hx + tf2 / 2) + Aw * (tf + hx / 2)) / A;
    const double d1 = yc - tf / 2;
    const double d2 = tf + hx + tf2 / 2 - yc;
    const double hs = d1 + d2;
    const double I1 = tf * bf * bf * bf / 12;  // first flange about the web axis
    const double I2 = tf2 * bf2 * bf2 * bf2 / 12;

    const double web_offset = tf + hx / 2 - yc;
    const double Ix = bf * tf * tf * tf / 12 + bf * tf * d1 * d1 + bf2 * tf2 * tf2 * tf2 / 12 +
                      bf2 * tf2 * d2 * d2 + tx * hx * hx * hx / 12 + tx * hx * web_offset * web_offset;
    const double Iy = hx * tw * tw * tw / 12 + I1 + I2;
    s.Ix = Ix;
    s.Iy = Iy;
    const double Wx = Ix / (h - yc);  // outer face of the second flange
    const double Wxmax = Ix / yc;     // outer face of the first flange
    s.Wx = Wx;
    s.Wxmax = Wxmax;
    s.Wy = 2 * Iy / std::max(bf, bf2);  // tips of the wider flange

    const double deltayscw = yc - tf - hx / 2;  // centroid from the middle of the web
    s.deltayscw = deltayscw;
    s.Ixw = tx * hx * hx * hx / 12 + Aw * deltayscw * deltayscw;
    s.Iyw = Iy;

    // Shear centre and warping constant of a thin-walled monosymmetric I: only the flanges'
    // own second moments about the web axis enter, so a doubly symmetric I has its shear
    // centre at the centroid.
    const double I_flanges = I1 + I2;
    const double ys = d1 - I2 * hs / I_flanges;  // from the centroid, positive towards flange 1
    s.ys = ys;
    s.Iomega = is_tee(code) ? 0.0 : I1 * I2 * hs * hs / I_flanges;
    s.IT = (bf * tf * tf * tf + bf2 * tf2 * tf2 * tf2 + hx * tx * tx * tx) / 3;
    // Monosymmetry term, the integral of y (x^2 + y^2) over the section divided by Ix; the
    // flanges' x^2 part is d1 I1 - d2 I2 = ys (I1 + I2).
    s.rx = (ys * I_flanges + bf * tf * d1 * d1 * d1 - bf2 * tf2 * d2 * d2 * d2 +
            tw * (std::pow(d1, 4) - std::pow(d2, 4)) / 4) /
           Ix;

    const double y2 = -(h - yc - tf2 / 2);  // second flange mid-plane
    auto& walls = r.state.walls;
    walls = {make_wall(-tx / 2, d1, -bf / 2, d1, tf, 2, 0), make_wall(tx / 2, d1, bf / 2, d1, tf, 2, 0),
             is_tee(code) ? make_wall(0, yc - tf, 0, -(h - yc - tf2), tw, 2, 0)
                          : make_wall(0, yc - tf, 0, -(h - yc - tf2), tw, 1, 1)};
    if (!is_tee(code)) {
        // The cross of a welded I and tees replaces walls 4 and 5 with its own.
        walls.push_back(make_wall(-tx / 2, y2, -bf2 / 2, y2, tf2, 2, 0));
        walls.push_back(make_wall(tx / 2, y2, bf2 / 2, y2, tf2, 2, 0));
    }
    finish_walls(r);

    // Referred to the smaller elastic modulus: Wx unless a heavy second flange draws the
    // centroid below mid-depth.
    s.alfapx = tee_plastic_reserve(h, tf, tw, bf, A, std::min(Wx, Wxmax), tf2, bf2);
    s.alfapy = r.state.flags(4) == 1 ? 1.25 : 1.0;
    return std::nullopt;
}

}  // namespace engines::ferrad
