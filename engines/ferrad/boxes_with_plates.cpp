// Boxes of two rolled profiles closed by two cover plates b x t: channels with their flanges
// pointing inwards (codes 13, 33; box across the outer faces of the webs), channels back to back
// with their flanges pointing outwards (14, 34; box across the outer faces of the webs, which
// face each other) and two I sections side by side (15, 35; box between the web centre lines).
// The profile was computed before; its title, flags and walls are replaced.
//
// A cover plate rests on the flanges and is held where the webs carry it: its wall in the wall
// table (walls 1 and 4) is the panel that can buckle, between the faces of the webs that carry it
// (channels flanges inward: between the webs' inner faces, box - 2 tw) and never wider than the
// plate; the parts over the flanges lie on them. A plate that runs past the outer edge of the pair
// (the outer flange tips; for channels flanges inward the webs' backs) gets an outstand wall of
// its own there, as thick as the plate, after the flange outstands (walls 5 to 8, 9 to 12).
//
// Axes: origin at the centre of the box, x across the webs, y along them. The cover plates' own
// second moments about their own axes are left out.
#include <algorithm>
#include <string>

#include "engines/common/status.h"
#include "engines/common/units.h"
#include "engines/ferrad/built_up.h"
#include "exchange/file_names.h"
#include "exchange/physical_bounds.h"
#include "exchange/section_file.h"

namespace engines::ferrad {

namespace {

enum class Pair { ChannelsInward, ChannelsBackToBack, ISections };

constexpr FlagRow kBoxFlags{2, 6, 4, 1, 1, 1, 8, 1, 2, 2, 3, 3, 1, 2, 5, 3, 3, 3, 0, 0};
// Least width of a flange outstand whose free edge a cover plate reaches or passes, and the most a
// plate may run past the pair's outer edge without an outstand wall of its own (cm).
constexpr double kLeastOutstand = 0.01;
// The line of qvsys.web that holds the spacing box.
constexpr int kBoxSlot = 5;

// Two I sections whose flanges would overlap, the overlap counted twice:
// "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=6 MNIEJSZY OD SZEROKOSCI POLKI bf=10 (POLKI NACHODZA NA
// SIEBIE) W PLIKU qvsys.WEB (WIERSZ 5) W FERRAD.EXE!" (cm, as the files carry them).
std::string overlapping_flanges_text(double box_cm, double bf_cm) {
    return "26 NIEPOPRAWNY WYMIAR PRZEKROJU box=" + exchange::refused_value_text(box_cm) +
           " MNIEJSZY OD SZEROKOSCI POLKI bf=" + exchange::refused_value_text(bf_cm) +
           " (POLKI NACHODZA NA SIEBIE) W PLIKU " + std::string(exchange::kSectionFile.engines) +
           " (WIERSZ " + std::to_string(exchange::section_slot_line(kBoxSlot)) + ") W " +
           std::string(engine_exe_name(Engine::Ferrad)) + "!";
}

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

// The width of the pair across its outer edges, which the cover plates reach, stop short of or
// run past: the outer flange tips of channels back to back and of I sections, the webs' backs of
// channels with their flanges inward.
double pair_width(Pair pair, const Profile& q, double box) {
    switch (pair) {
        case Pair::ChannelsInward:
            return box;
        case Pair::ChannelsBackToBack:
            return 2 * q.bf + box;
        case Pair::ISections:
            return box + q.bf;
    }
    return 0.0;
}

// How far each plate runs past the outer edge of the pair, as its outstand wall (0: none).
double plate_outstand(Pair pair, const Profile& q, double box, double b) {
    const double past = (b - pair_width(pair, q, box)) / 2;
    return past > kLeastOutstand ? past : 0.0;
}

// Wall count: the free flange edges outside the cover plates get walls of their own only where
// the plates do not cover them, the plates where they run past them. The inward flanges of
// channels always have theirs (walls 5 to 8).
int wall_count(Pair pair, const Profile& q, double box, double b) {
    const bool outer = pair_width(pair, q, box) > b || plate_outstand(pair, q, box, b) > 0;
    switch (pair) {
        case Pair::ChannelsInward:
            return plate_outstand(pair, q, box, b) > 0 ? 12 : 8;
        case Pair::ChannelsBackToBack:
            return outer ? 8 : 4;
        case Pair::ISections:
            return outer ? 12 : 8;
    }
    return 0;
}

// Plate-wall thickness and half length for torsion (and ty) and the shear area: the thinner of
// plate and flange over the length the pair of profiles gives (a conservative simplification).
// The wall table's plate wall is the panel between the webs that carry the plate, as thick as the
// plate (so a plate thicker than the flanges sets tmax and with it the design strength).
struct PlateWall {
    double tp_torsion, p_torsion;
    double p_walls;  // the walls are as thick as the plate, t
};

PlateWall plate_wall(Pair pair, const Profile& q, double box, double b, double t) {
    const double tw = q.tw, r = q.r, bf = q.bf;
    // Plates at least as wide as the pair cover the outer flange tips.
    const bool covers_pair = pair != Pair::ChannelsInward && !(pair_width(pair, q, box) > b);
    double tp = t <= q.tf ? t : q.tf;
    PlateWall pw{};
    switch (pair) {
        case Pair::ChannelsInward: {
            if (b >= box - 2 * tw - 2 * r) tp = t;  // the plate reaches the webs
            pw.tp_torsion = tp;                     // p_torsion not used: the cell's width is w
            pw.p_walls = (box - 2 * tw) / 2;        // between the webs' inner faces
            break;
        }
        case Pair::ChannelsBackToBack: {
            if (b <= box + 2 * tw + 2 * r) tp = t;
            const double c = box + 2 * tw + 2 * r;
            pw.p_torsion = c > b ? (box + tw) / 2 : b - c / 2;
            if (covers_pair) pw.p_torsion = 2 * bf + box / 2 - tw - r;
            pw.tp_torsion = tp;
            pw.p_walls = box / 2;  // the webs' backs face each other box apart
            break;
        }
        case Pair::ISections: {
            const double c = box + tw + 2 * r;
            pw.p_torsion = c < b ? b - c / 2 : box / 2;
            if (covers_pair) pw.p_torsion = box / 2 + bf - r - tw / 2;
            pw.tp_torsion = tp;
            pw.p_walls = (box - tw) / 2;  // between the webs' faces
            break;
        }
    }
    pw.p_walls = std::min(pw.p_walls, b / 2);
    return pw;
}

// Four outstands t thick at y and -y from s towards their free edges at f (upper left, upper
// right, lower left, lower right).
void add_outstands(std::vector<Wall>& walls, double s, double f, double y, double t) {
    for (double yi : {y, -y}) {
        walls.push_back(make_wall(-s, yi, -f, yi, t, 2, 0));
        walls.push_back(make_wall(s, yi, f, yi, t, 2, 0));
    }
}

// The flange outstands, and the plates' outstands past the outer edge of the pair at the plates'
// mid-plane yp.
void add_outstand_walls(std::vector<Wall>& walls, Pair pair, const Profile& q, double box, double b, double t,
                        double yp) {
    const double tw = q.tw, r = q.r, bf = q.bf;
    const double yf = q.h / 2 - q.tf / 2;
    const auto flanges = [&](double s, double f) { add_outstands(walls, s, f, yf, q.tf); };
    const double outer = pair_width(pair, q, box) / 2;
    const double past = plate_outstand(pair, q, box, b);
    switch (pair) {
        case Pair::ChannelsInward: {
            const double f = box / 2 - bf;
            flanges(std::max(std::min(b, box - 2 * tw - 2 * r) / 2, f + kLeastOutstand), f);
            break;
        }
        case Pair::ChannelsBackToBack:
            if (pair_width(pair, q, box) > b)
                flanges(std::min(std::max(b, box + 2 * tw + 2 * r) / 2, outer - kLeastOutstand), outer);
            break;
        case Pair::ISections: {
            const double inner = box / 2 - bf / 2;
            flanges(std::max(std::min(b, box - tw - 2 * r) / 2, inner + kLeastOutstand), inner);
            if (pair_width(pair, q, box) > b)
                flanges(std::min(std::max(b, box + tw + 2 * r) / 2, outer - kLeastOutstand), outer);
            break;
        }
    }
    if (past > 0) add_outstands(walls, outer, outer + past, yp, t);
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
                                         {"Iy", q.I_web}}))
        return failure;
    // Channels back to back may touch (box 0): the plates then have no panel between the webs.
    if (auto failure = pair == Pair::ChannelsBackToBack ? require_non_negative({{"box", box}})
                                                        : require_positive({{"box", box}}))
        return failure;
    if (auto failure = require_positive({{"b", b}, {"t", t}})) return failure;
    if (auto failure = require_non_negative({{"r", q.r}})) return failure;
    const double straight_web = (q.h - 2 * q.tf - 2 * q.r) / 2;
    if (auto failure = require_positive({{"q", straight_web}})) return failure;
    if (pair == Pair::ChannelsInward && box <= 2 * q.tw) return invalid_dimension_text("box");  // no cell
    // Two I sections side by side touch at their flange tips (box = bf): closer, their flanges would
    // overlap, as the main window refuses them.
    if (pair == Pair::ISections && exchange::overlapping_spacing_mm(mm_from_cm(box), mm_from_cm(q.bf)))
        return overlapping_flanges_text(box, q.bf);
    if (pair == Pair::ISections && box <= q.tw) return invalid_dimension_text("box");  // the webs overlap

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
    const PlateWall pw = plate_wall(pair, q, box, b, t);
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
    add_outstand_walls(walls, pair, q, box, b, t, yp);
    finish_walls(r);
    // The flanges are in the box also where the plates cover them and the table has no wall of them.
    s.tmax = std::max(taken(s.tmax), q.tf);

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
