// Boxes of two rolled profiles closed by two cover plates b x t: channels with their flanges
// pointing inwards (codes 13, 33; box across the outer faces of the webs), channels back to back
// with their flanges pointing outwards (14, 34; box across the outer faces of the webs, which
// face each other) and two I sections side by side (15, 35; box between the web centre lines).
// The profile was computed before; its title, flags and walls are replaced.
//
// Axes: origin at the centre of the box, x across the webs, y along them. The cover plates' own
// second moments about their own axes are left out.
#include <algorithm>

#include "engines/ferrad/built_up.h"

namespace engines::ferrad {

namespace {

enum class Pair { ChannelsInward, ChannelsBackToBack, ISections };

constexpr FlagRow kBoxFlags{2, 6, 4, 1, 1, 1, 8, 1, 2, 2, 3, 3, 1, 2, 5, 3, 3, 3, 0, 0};
// Least width of a flange outstand whose free edge a cover plate reaches or passes (cm).
constexpr double kLeastOutstand = 0.01;

// The single profile as the box takes it: I_web about its axis parallel to the web, I_flat
// about the axis across the web; e the channel's centroid from the outer face of its web.
struct Profile {
    double h, bf, tf, tw, r, e, A, I_web, I_flat;
};

// What differs between the three pairs, from the spacing and the profile.
struct PairGeometry {
    const char* prefix;
    double d;         // profile centroid from the box axis y
    double wy_fibre;  // extreme fibre for Wy
    double hy;        // width of the plate walls for shear
    double w;         // centre-line width of the cell
    double xw;        // web walls
    double g;         // lever of the flanges for alfapy
    double box_line;  // the line box of qvsys.par: distance between the web centre lines
};

PairGeometry pair_geometry(Pair pair, const Profile& q, double box, double b) {
    PairGeometry g{};
    switch (pair) {
        case Pair::ChannelsInward:
            g = {"Skrzynk.[] ", box / 2 - q.e,      box / 2,    b > box ? b : box,
                 box - q.tw,    box / 2 - q.tw / 2, box - q.bf, box - q.tw};
            break;
        case Pair::ChannelsBackToBack:
            g = {"Skrzynk.][ ", box / 2 + q.e,      box / 2 + q.bf, b > 2 * q.bf + box ? b : 2 * q.bf + box,
                 box + q.tw,    box / 2 + q.tw / 2, box + q.bf,     box + q.tw};
            break;
        case Pair::ISections:
            g = {"Skrzynk.II ", box / 2, box / 2 + q.bf / 2, box + q.bf, box, box / 2, box, box};
            break;
    }
    // Cover plates wider than the pair are the extreme fibre about y.
    g.wy_fibre = std::max(g.wy_fibre, b / 2);
    return g;
}

// Wall count: the free flange edges outside the cover plates get walls of their own only where
// the plates do not cover them.
int wall_count(Pair pair, const Profile& q, double box, double b) {
    switch (pair) {
        case Pair::ChannelsInward:
            return 8;
        case Pair::ChannelsBackToBack:
            return 2 * q.bf + box > b ? 8 : 4;
        case Pair::ISections:
            return box + q.bf > b ? 12 : 8;
    }
    return 0;
}

// Plate-wall thickness and half length, for torsion (and ty) and for the walls. Torsion, ty and
// the shear area keep the thinner of plate and flange over the length the pair of profiles gives (a
// conservative simplification). The wall table's plate wall is the plate itself: laid by the pair
// of profiles it may run past the plate's edges (2 b - (box + tw + 2 r) long, or across a box
// wider than the plate) and would be no thicker than a flange, which makes a thick plate's
// thickness miss tmax (and so the design strength) and a short plate's slenderness come out too
// high. It is kept within the plate and as thick as the plate.
struct PlateWall {
    double tp_torsion, p_torsion;
    double p_walls;  // the walls are as thick as the plate, t
};

PlateWall plate_wall(Pair pair, const Profile& q, double box, double b, double t, int walls) {
    const double tw = q.tw, r = q.r, bf = q.bf;
    double tp = t <= q.tf ? t : q.tf;
    PlateWall pw{};
    switch (pair) {
        case Pair::ChannelsInward: {
            if (b >= box - 2 * tw - 2 * r) tp = t;  // the plate reaches the webs
            pw.p_walls = b > box ? box / 2 : std::max(b, box - 2 * tw - 2 * r) / 2;
            pw.p_torsion = pw.p_walls;  // not used: the cell's width is w
            pw.tp_torsion = tp;
            break;
        }
        case Pair::ChannelsBackToBack: {
            if (b <= box + 2 * tw + 2 * r) tp = t;
            const double c = box + 2 * tw + 2 * r;
            double p = c > b ? (box + tw) / 2 : b - c / 2;
            if (walls == 4) p = 2 * bf + box / 2 - tw - r;  // plates at least as wide as the pair
            pw.p_torsion = pw.p_walls = p;
            pw.tp_torsion = tp;
            break;
        }
        case Pair::ISections: {
            const double c = box + tw + 2 * r;
            pw.p_torsion = c < b ? b - c / 2 : box / 2;
            pw.p_walls = c < b ? b - c / 2 : b / 2;
            if (box - tw - 2 * r >= b) pw.p_walls = (box - tw - 2 * r) / 2;
            if (walls == 8) {  // plates at least as wide as the pair
                pw.p_torsion = box / 2 + bf - r - tw / 2;
                pw.p_walls = pw.p_torsion;
            }
            pw.tp_torsion = tp;
            break;
        }
    }
    pw.p_walls = std::min(pw.p_walls, b / 2);
    return pw;
}

// Four flange outstands from s towards their free edges at f (upper left, upper right, lower
// left, lower right).
void add_outstands(std::vector<Wall>& walls, double s, double f, const Profile& q) {
    const double y = q.h / 2 - q.tf / 2;
    for (double yi : {y, -y}) {
        walls.push_back(make_wall(-s, yi, -f, yi, q.tf, 2, 0));
        walls.push_back(make_wall(s, yi, f, yi, q.tf, 2, 0));
    }
}

void add_flange_walls(std::vector<Wall>& walls, Pair pair, const Profile& q, double box, double b,
                      int count) {
    const double tw = q.tw, r = q.r, bf = q.bf;
    switch (pair) {
        case Pair::ChannelsInward: {
            const double f = box / 2 - bf;
            add_outstands(walls, std::max(std::min(b, box - 2 * tw - 2 * r) / 2, f + kLeastOutstand), f, q);
            break;
        }
        case Pair::ChannelsBackToBack: {
            const double f = box / 2 + bf;
            if (count == 8)
                add_outstands(walls, std::min(std::max(b, box + 2 * tw + 2 * r) / 2, f - kLeastOutstand), f,
                              q);
            break;
        }
        case Pair::ISections: {
            const double inner = box / 2 - bf / 2, outer = box / 2 + bf / 2;
            add_outstands(walls, std::max(std::min(b, box - tw - 2 * r) / 2, inner + kLeastOutstand), inner,
                          q);
            if (count == 12)
                add_outstands(walls, std::min(std::max(b, box + tw + 2 * r) / 2, outer - kLeastOutstand),
                              outer, q);
            break;
        }
    }
}

ShapeFailure box_with_plates(SectionRecord& r, Pair pair) {
    const SectionParameters& p = r.params;
    SectionProperties& s = r.state.properties;
    const bool channels = pair != Pair::ISections;
    const double Ix_profile = taken(s.Ix), Iy_profile = taken(s.Iy);
    const Profile q{taken(s.h),
                    taken(s.bf),
                    taken(s.tf),
                    taken(s.tw),
                    r.state.r,
                    channels ? r.state.channel_e : 0.0,
                    taken(s.A),
                    channels ? Ix_profile : Iy_profile,
                    channels ? Iy_profile : Ix_profile};
    const double box = p.box, b = p.b, t = p.t;
    if (auto failure = require_positive({{"h", q.h},
                                         {"bf", q.bf},
                                         {"tf", q.tf},
                                         {"tw", q.tw},
                                         {"A", q.A},
                                         {"Ix", q.I_flat},
                                         {"Iy", q.I_web},
                                         {"box", box},
                                         {"b", b},
                                         {"t", t}}))
        return failure;
    if (auto failure = require_non_negative({{"r", q.r}})) return failure;
    const double straight_web = (q.h - 2 * q.tf - 2 * q.r) / 2;
    if (auto failure = require_positive({{"q", straight_web}})) return failure;
    if (pair == Pair::ChannelsInward && box <= 2 * q.tw) return invalid_dimension_text("box");  // no cell

    const PairGeometry g = pair_geometry(pair, q, box, b);
    const int count = wall_count(pair, q, box, b);
    r.state.flags.values = kBoxFlags;
    r.state.flags.set(7, count);
    if (!with_welding_stresses(p.welded_code)) r.state.flags.set(3, 3);
    r.state.title = g.prefix + r.state.title + "x" + mm_text(box) + " " + mm_text(b) + "x" + mm_text(t);

    const double h = q.h;
    const double Iy = 2 * (q.I_web + q.A * g.d * g.d) + b * b * b * t / 6;
    const double Ix = 2 * q.I_flat + 2 * b * t * ((h + t) / 2) * ((h + t) / 2);
    s.Iy = Iy;
    s.Ix = Ix;
    s.A = 2 * q.A + 2 * b * t;
    const double Wx = Ix / (h / 2 + t);
    const double Wy = Iy / g.wy_fibre;
    s.Wx = Wx;
    s.Wxmax = Wx;
    s.Wy = Wy;

    // Bredt's formula for the one cell of depth h and width w.
    const PlateWall pw = plate_wall(pair, q, box, b, t, count);
    const double area = g.w * h;
    s.IT = pair == Pair::ChannelsInward ? 2 * area * area / (h / q.tw + g.w / pw.tp_torsion)
                                        : 2 * area * area / (h / q.tw + 2 * pw.p_torsion / pw.tp_torsion);
    s.Iomega = 0.0;
    s.ys = 0.0;
    s.rx = 0.0;
    s.hx = h;
    s.hy = g.hy;
    s.tx = q.tw;
    s.ty = pw.tp_torsion;
    s.Avx = 2 * h * q.tw;
    s.Avy = 2 * g.hy * pw.tp_torsion;
    s.Ixw = q.tw * h * h * h / 6;
    s.Iyw = pw.tp_torsion * g.hy * g.hy * g.hy / 6;
    s.boy = h;

    const double yp = straight_web + q.tf + q.r + t / 2;  // cover plate mid-plane, h/2 + t/2
    const double pl = pw.p_walls;
    auto& walls = r.state.walls;
    walls = {make_wall(-pl, yp, pl, yp, t, 1, 2),
             make_wall(-g.xw, straight_web, -g.xw, -straight_web, q.tw, 1, 1),
             make_wall(g.xw, straight_web, g.xw, -straight_web, q.tw, 1, 1),
             make_wall(-pl, -yp, pl, -yp, t, 1, 2)};
    add_flange_walls(walls, pair, q, box, b, count);
    finish_walls(r);

    const double bf = q.bf, tf = q.tf;
    s.alfapx = plastic_reserve(
        2 * (h / 2 - tf) * (h / 2 - tf) * q.tw + b * t * (h + t) + 2 * bf * tf * (h - tf), Wx);
    s.alfapy = plastic_reserve(b * b * t / 2 + 2 * bf * tf * g.g + (h - 2 * tf) * g.w * q.tw, Wy);
    s.box = g.box_line;
    return std::nullopt;
}

}  // namespace

ShapeFailure box_of_channels_and_plates(EngineRun&, SectionRecord& r) {
    const int code = r.params.welded_code;
    return box_with_plates(r, code == 13 || code == 33 ? Pair::ChannelsInward : Pair::ChannelsBackToBack);
}

ShapeFailure box_of_i_and_plates(EngineRun&, SectionRecord& r) { return box_with_plates(r, Pair::ISections); }

}  // namespace engines::ferrad
