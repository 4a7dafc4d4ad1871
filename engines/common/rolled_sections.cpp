#include "engines/common/rolled_sections.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engines {

namespace {

using Flags = std::array<int, 20>;

constexpr Flags kIFlags{1, 0, 1, 1, 1, 2, 5, 1, 1, 2, 3, 1, 1, 2, 4, 3, 1, 3, 0, 1};
// A tee's flange carries Vx: its shear class (flag 15) is that of a flange with the stem at its
// middle, 50 eps over its whole width as in a welded tee and in either flange of an I section
// (4), not 25 eps over it (3), which would count each outstand at half its width.
constexpr Flags kTeeFlags{1, 0, 1, 2, 3, 3, 3, 0, 1, 1, 1, 0, 0, 3, 4, 1, 4, 1, 0, 1};
constexpr Flags kChannelFlags{1, 0, 1, 2, 3, 3, 3, 1, 2, 1, 3, 2, 0, 3, 5, 1, 2, 3, 0, 1};
constexpr Flags kEqualAngleFlags{1, 14, 1, 2, 3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 1, 0, 1};
constexpr Flags kUnequalAngleFlags{1, 15, 1, 4, 3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 1};

constexpr double kSqrt2 = 1.4142135623730951;

// The combined HIN catalogue holds several series one after another; their plastic reserve
// factor about x follows the series (rows 1-12 1.07, 13-24 1.05, ...).
std::optional<double> hin_alfapx(std::int64_t record) {
    struct Range {
        std::int64_t first, last;
        double alfapx;
    };
    constexpr Range kRanges[] = {{1, 12, 1.07},   {13, 24, 1.05},   {25, 59, 1.07},  {60, 94, 1.05},
                                 {95, 120, 1.07}, {121, 149, 1.05}, {150, 190, 1.07}};
    for (const Range& r : kRanges)
        if (record >= r.first && record <= r.last) return r.alfapx;
    return std::nullopt;
}

// Columns shared by I sections and channels: h, bf, tw, tf, r, A, Iomega, IT; returns the
// flange slope.
double dimensions_from_catalogue(const CatalogueRow& row, SectionState& s) {
    SectionProperties& p = s.properties;
    p.h = row.col(1);
    p.bf = row.col(2);
    p.tw = row.col(3);
    p.tf = row.col(4);
    s.r = row.col(5);
    p.A = row.col(7);
    p.Iomega = row.col(10);
    p.IT = row.col(11);
    return row.col(6);
}

// Torsion constant share of the root fillet of an angle: D^4 k, D the diameter of the circle
// inscribed at the corner.
double angle_corner_torsion(double t, double r) {
    const double ratio = r / t;
    const double D =
        ratio < 1.0 ? 0.568 * (std::sqrt(ratio) + 1.65) * t : 0.755 * (std::sqrt(ratio) + 1.0) * t;
    const double k = 0.076 * ratio + 0.07;
    return std::pow(D, 4) * k;
}

// What both angle routines take over from the row: leg widths as h and bf, root radius, area;
// an angle has no warping constant.
void angle_dimensions(SectionState& s, double h, double bf, double r, double A) {
    s.properties.h = h;
    s.properties.bf = bf;
    s.r = r;
    s.properties.A = A;
    s.properties.Iomega = 0.0;
}

}  // namespace

double tee_plastic_modulus(double h, double tf, double tw, double bf, double A, double a, double b) {
    const double stem = h - tf - a;  // clear length of the stem
    if (a * b + stem * tw < A / 2) {
        // The plastic neutral axis lies in the flange, z from its outer face.
        const double z = (bf * tf + stem * tw + a * b - A / 2) / bf;
        return (h - a + tf - 2 * z) * stem * tw / 2 + (h - z - a / 2) * a * b + (z - tf) * (z - tf) * bf / 2 +
               z * z * bf / 2;
    }
    if (a * b > A / 2) {
        // In the plate at the stem's end (a second flange heavier than the rest of the section):
        // b (h - z) = A / 2.
        const double z = h - A / (2 * b);
        const double into_plate = z - (h - a);
        return (z - tf / 2) * tf * bf + (z - tf - stem / 2) * stem * tw + into_plate * into_plate * b / 2 +
               (h - z) * (h - z) * b / 2;
    }
    // In the stem.
    const double z = ((h - a) * tw + a * b - A / 2) / tw;
    return (z - tf / 2) * tf * bf + (h - z - a / 2) * a * b + (h - z - a) * (h - z - a) * tw / 2 +
           (z - tf) * (z - tf) * tw / 2;
}

double tee_plastic_reserve(double h, double tf, double tw, double bf, double A, double W, double a,
                           double b) {
    return (tee_plastic_modulus(h, tf, tw, bf, A, a, b) + W) / (2 * W);
}

void rolled_i_section(const CatalogueRow& row, SectionState& s) {
    const double alpha = dimensions_from_catalogue(row, s);
    SectionProperties& p = s.properties;
    const double h = *p.h, bf = *p.bf, tw = *p.tw, tf = *p.tf, r = s.r;
    const double Ix = row.col(8), Iy = row.col(9);
    p.Ix = Ix;
    p.Iy = Iy;
    p.Wx = 2 * Ix / h;
    p.Wxmax = p.Wx;
    p.Wy = 2 * Iy / bf;
    p.Avx = tw * h;
    p.Avy = 2 * tf * bf;
    p.Ixw = tw * h * h * h / 12;
    p.Iyw = Iy;
    p.hx = h;
    p.tx = tw;
    p.hy = bf;
    p.ty = tf;
    p.ys = 0.0;
    p.rx = 0.0;

    // The flange outstand starts where the root fillet ends; the flange thickness is taken
    // there (sloped flanges are catalogued at a quarter of the width from the web axis).
    const double a = bf / 2;
    const double c = (1 - std::sin(alpha)) * r + tw / 2;
    const double t1 = std::tan(alpha) * (bf / 4 - c) + tf;
    const double d = r * std::cos(alpha) + t1;
    const double yf = (h - tf) / 2;
    const double yw = h / 2 - d;
    s.walls = {make_wall(-c, yf, -a, yf, tf, 2), make_wall(c, yf, a, yf, tf, 2),
               make_wall(0, yw, 0, -yw, tw, 1, 1), make_wall(-c, -yf, -a, -yf, tf, 2),
               make_wall(c, -yf, a, -yf, tf, 2)};
}

void rolled_channel(const CatalogueRow& row, SectionState& s) {
    const double alpha = dimensions_from_catalogue(row, s);
    SectionProperties& p = s.properties;
    const double h = *p.h, bf = *p.bf, tw = *p.tw, tf = *p.tf, r = s.r, A = *p.A;
    // x is parallel to the web: Ix is the catalogue's second moment about that axis.
    const double Ix = row.col(9), Iy = row.col(8);
    const double e = row.col(13);
    s.channel_e = e;
    p.Ix = Ix;
    p.Iy = Iy;
    p.ys = row.col(12);
    const double Wx = Ix / (bf - e);  // at the flange tips
    p.Wx = Wx;
    p.Wxmax = Ix / e;  // at the outer face of the web
    p.Wy = 2 * Iy / h;
    const double Avx = 2 * tf * bf;
    p.Avx = Avx;
    p.Avy = tw * h;
    p.Ixw = (bf / 2 - e) * (bf / 2 - e) * Avx + tf * bf * bf * bf / 6;
    p.Iyw = tw * h * h * h / 12;
    p.hx = bf;
    p.tx = tf;
    p.hy = h;
    p.ty = tw;

    const double c = (1 - std::sin(alpha)) * r + tw;
    const double t1 = std::tan(alpha) * (bf / 2 - c) + tf;
    const double d = r * std::cos(alpha) + t1;
    const double xf = (h - tf) / 2;
    const double xw = h / 2 - d;
    const double yw = e - tw / 2;
    s.walls = {make_wall(-xf, e - c, -xf, -(bf - e), tf, 2), make_wall(xw, yw, -xw, yw, tw, 1, 2),
               make_wall(xf, e - c, xf, -(bf - e), tf, 2)};

    // Plastic reserve about the axis parallel to the web; z is the plastic neutral axis from
    // the outer face of the web.
    if (2 * tf * (bf - tw) >= A / 2) {
        const double z = (bf * tf - A / 4) / tf;
        p.alfapx =
            ((bf - z) * (bf - z) * tf + tw * h * (z - tw / 2) + (z - tw) * (z - tw) * tf + Wx) / (2 * Wx);
    } else {
        const double z = (h * tw + 2 * tf * (bf - tw) - A / 2) / h;
        p.alfapx =
            ((tw - z) * (tw - z) * h / 2 + 2 * (bf - tw) * (bf / 2 + tw / 2 - z) * tf + z * z * h / 2 + Wx) /
            (2 * Wx);
    }
    p.alfapy = 1.0;
}

void rolled_tee(const CatalogueRow& row, SectionState& s) {
    SectionProperties& p = s.properties;
    const double h = row.col(1), bf = row.col(2), tw = row.col(3), tf = row.col(4), r = row.col(5);
    const double e = row.col(6);  // outer face of the flange to the centroid
    const double af = row.col(7), aw = row.col(8);
    const double A = row.col(9), Ix = row.col(10), Iy = row.col(11);
    p.h = h;
    p.bf = bf;
    p.tw = tw;
    p.tf = tf;
    s.r = r;
    p.A = A;
    p.Ix = Ix;
    p.Iy = Iy;
    p.IT = row.col(12);
    p.Iomega = 0.0;
    const double ys = e - tf / 2;  // centroid to the flange mid-plane
    p.ys = ys;
    p.rx = ((std::pow(ys, 4) - std::pow(h - e, 4)) * tw / 4 + ys * Iy + bf * tf * ys * ys * ys) / Ix;
    const double Wx = Ix / (h - e);  // at the stem tip
    p.Wx = Wx;
    const double Wxmax = Ix / e;  // at the flange face
    p.Wxmax = Wxmax;
    p.Wy = 2 * Iy / bf;
    p.Avx = tw * h;
    p.Ixw = tw * h * h * h / 12 + (h / 2 - e) * (h / 2 - e) * tw * h;
    p.hx = h;
    p.tx = tw;
    // The flange carries the shear force parallel to it (Vx), as in a welded tee: its area, its
    // width and thickness for the class in shear, and about y nearly the whole second moment.
    p.Avy = bf * tf;
    p.Iyw = Iy;
    p.hy = bf;
    p.ty = tf;

    // Where the flange outstand starts and where the straight part of the stem starts, with
    // both faces possibly sloped.
    const double c = bf / 4 - ((bf / 2 - tw) / 2 - r * (std::cos(aw) - std::sin(af)) -
                               std::tan(aw) * ((h / 2 - tf) - r * (std::cos(af) - std::sin(aw)))) /
                                  (1 - std::tan(af) * std::tan(aw));
    const double d = tf + std::tan(af) * (bf / 4 - c) + r * (std::cos(af) - std::sin(aw));
    s.walls = {make_wall(-c, ys, -bf / 2, ys, tf, 2), make_wall(c, ys, bf / 2, ys, tf, 2),
               make_wall(0, e - d, 0, e - h, tw, 2)};

    p.alfapx = tee_plastic_reserve(h, tf, tw, bf, A, std::min(Wx, Wxmax), 0, 0);
}

void rolled_equal_angle(const CatalogueRow& row, Engine engine, SectionState& s) {
    SectionProperties& p = s.properties;
    const double b = row.col(1), t = row.col(2), r = row.col(3), c = row.col(4);
    const double Iy = row.col(6), Ix = row.col(7);
    angle_dimensions(s, b, b, r, row.col(5));
    p.Iy = Iy;
    p.Ix = Ix;
    s.angle.t = t;
    s.angle.I1 = s.angle.I2 = (Ix + Iy) / 2;
    s.angle.e1 = s.angle.e2 = c / kSqrt2;
    p.Wy = Iy * kSqrt2 / b;
    p.Wx = Ix / c;
    p.Wxmax = p.Wx;

    const double IT0 = 2 * (b - t / 2) * t * t * t / 3;
    if (engine == Engine::Bolvan) {
        p.IT = IT0;
    } else {
        p.IT = angle_corner_torsion(t, r) + (1 - 0.315 * t / b) * IT0;
    }

    const double u = (t / 2) / kSqrt2;
    const double v = b / kSqrt2;
    s.walls = {make_wall(u, c - u, u - v, c - u - v, t, 2), make_wall(-u, c - u, v - u, c - u - v, t, 2)};
}

void rolled_unequal_angle(const CatalogueRow& row, Engine engine, SectionState& s) {
    SectionProperties& p = s.properties;
    const double b1 = row.col(1), b2 = row.col(2), t = row.col(3), r = row.col(4);
    const double I1 = row.col(9), I2 = row.col(10);
    angle_dimensions(s, b1, b2, r, row.col(8));
    s.angle = AngleLegs{t, I1, I2, row.col(5), row.col(6)};

    // Principal second moments from those about the leg axes and the slope of the axes.
    const double phi = std::atan(row.col(7));
    const double P = (I1 - I2) * std::tan(2 * phi) / 2;
    const double R = std::sqrt((I1 - I2) * (I1 - I2) / 4 + P * P);
    p.Ix = (I1 + I2) / 2 - R;
    p.Iy = (I1 + I2) / 2 + R;

    if (engine == Engine::Bolvan) {
        p.IT = (b1 + b2 - t) * t * t * t / 3;
    } else {
        double legs = 0;
        for (double bi : {b1, b2}) legs += (bi - t / 2) * t * t * t * (1 - 0.315 * t / (bi - t / 2)) / 3;
        p.IT = legs + angle_corner_torsion(t, r);
    }
    s.walls = {make_wall(0, 0, b1, 0, t, 2), make_wall(0, 0, b2, 0, t, 2)};
}

void apply_family(const CatalogueFamily& family, std::int64_t record, Engine engine, SectionState& s) {
    SectionProperties& p = s.properties;
    switch (family.group) {
        case ProfileGroup::I:
            s.flags.values = kIFlags;
            if (family.family <= 3) {
                p.alfapx = 1.07;
            } else if (family.family <= 8 || engine == Engine::Bolvan) {
                p.alfapx = 1.05;
            } else if (const auto a = hin_alfapx(record)) {
                p.alfapx = *a;
            }
            p.alfapy = 1.25;
            break;
        case ProfileGroup::Channel:
            s.flags.values = kChannelFlags;
            p.alfapy = 1.0;
            break;
        case ProfileGroup::Tee:
            s.flags.values = kTeeFlags;
            p.alfapy = 1.0;
            break;
        case ProfileGroup::Angle:
            s.flags.values = family.family == 1 ? kEqualAngleFlags : kUnequalAngleFlags;
            if (family.family == 2) p.alfapx = 1.0;
            p.alfapy = 1.0;
            break;
    }
    if (family.family_code != 0) s.flags.set(2, family.family_code);
}

std::string unknown_family_text(Engine engine, int group, int family) {
    return "22 NIEZNANA RODZINA PROFILI " + std::to_string(family) + " W GRUPIE " + std::to_string(group) +
           " W " + std::string(engine_exe_name(engine)) + "!";
}

bool rolled_section(EngineRun& run, int group, int family, std::int64_t record, SectionState& s) {
    const CatalogueFamily* f = find_catalogue_family(group, family);
    if (!f) {
        run.fail(unknown_family_text(run.engine(), group, family));
        return false;
    }
    const auto row = read_catalogue_record(run, *f, record);
    if (!row) return false;
    s.title = row->designation;
    apply_family(*f, record, run.engine(), s);
    switch (f->group) {
        case ProfileGroup::I:
            rolled_i_section(*row, s);
            break;
        case ProfileGroup::Channel:
            rolled_channel(*row, s);
            break;
        case ProfileGroup::Tee:
            rolled_tee(*row, s);
            break;
        case ProfileGroup::Angle:
            if (f->family == 1) {
                rolled_equal_angle(*row, run.engine(), s);
            } else {
                rolled_unequal_angle(*row, run.engine(), s);
            }
            break;
    }
    return true;
}

}  // namespace engines
