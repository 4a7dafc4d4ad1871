#include "data/tools/sections/section_outline.h"

#include <algorithm>
#include <cmath>

namespace data_tools {
namespace {

constexpr int kArcSteps = 96;

// Appends the arc of centre c and radius r from angle a0 to a1 (radians), both ends included.
void add_arc(Outline& out, Point c, double r, double a0, double a1) {
    for (int i = 0; i <= kArcSteps; ++i) {
        const double a = a0 + (a1 - a0) * i / kArcSteps;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

// One flange quarter seen from its outer face: from the tip at the outer face, down the tip,
// along the sloped inner face, round the root fillet and onto the web face. The inner face is
// y = y_top - (tf + s (x_m - x)), thickest at the web.
void add_flange_quarter(Outline& out, double x_web, double x_tip, double y_top, double x_m, double tf,
                        double s, double r, double r2) {
    const double a = y_top - tf - s * x_m;  // inner face: y = a + s x
    const double k = std::sqrt(1 + s * s);
    out.push_back({x_tip, y_top});
    if (r2 > 0) {
        const Point c{x_tip - r2, a + s * (x_tip - r2) + r2 * k};
        add_arc(out, c, r2, 0.0, std::atan2(-1.0, s));
    } else {
        out.push_back({x_tip, a + s * x_tip});
    }
    if (r > 0) {
        const Point c{x_web + r, a + s * (x_web + r) - r * k};
        add_arc(out, c, r, std::atan2(1.0, -s), M_PI);
    } else {
        out.push_back({x_web, a + s * x_web});
    }
}

Outline mirrored_x(const Outline& in) {  // x -> -x, order reversed
    Outline out(in.rbegin(), in.rend());
    for (auto& p : out) p.x = -p.x;
    return out;
}

Outline mirrored_y(const Outline& in) {  // y -> -y, order reversed
    Outline out(in.rbegin(), in.rend());
    for (auto& p : out) p.y = -p.y;
    return out;
}

void append(Outline& to, const Outline& from) { to.insert(to.end(), from.begin(), from.end()); }

// Right half of an I-section's upper flange with the web down to mid-height.
Outline i_quadrant(const FlangedDims& d) {
    Outline q{{0, d.h / 2}};
    add_flange_quarter(q, d.tw / 2, d.b / 2, d.h / 2, d.b / 4, d.tf, d.slope, d.r, d.r2);
    q.push_back({d.tw / 2, 0});
    return q;
}

}  // namespace

AreaProperties area_properties(const Outline& o) {
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const Point p = o[i];
        const Point q = o[(i + 1) % o.size()];
        const double c = p.x * q.y - q.x * p.y;
        A += c / 2;
        Sy += (p.x + q.x) * c / 6;
        Sx += (p.y + q.y) * c / 6;
        Iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * c / 12;
        Ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12;
        Ixy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * c / 24;
    }
    if (A < 0) {  // clockwise outline
        A = -A, Sx = -Sx, Sy = -Sy, Ixx = -Ixx, Iyy = -Iyy, Ixy = -Ixy;
    }
    AreaProperties r;
    r.A = A;
    if (A <= 0) return r;
    r.xc = Sy / A;
    r.yc = Sx / A;
    r.Ixx = Ixx - A * r.yc * r.yc;
    r.Iyy = Iyy - A * r.xc * r.xc;
    r.Ixy = Ixy - A * r.xc * r.yc;
    return r;
}

Outline i_section(const FlangedDims& d) {
    Outline right = i_quadrant(d);
    right.pop_back();  // the mid-height point is met again by the mirrored half
    append(right, mirrored_y(i_quadrant(d)));
    Outline all = right;
    append(all, mirrored_x(right));
    return all;
}

Outline half_i_section(const FlangedDims& d) {
    const Outline q = i_quadrant(d);  // stem tip on y = 0 already
    Outline all = q;
    append(all, mirrored_x(q));
    return all;
}

Outline channel(const FlangedDims& d) {
    Outline upper{{0, d.h / 2}};
    add_flange_quarter(upper, d.tw, d.b, d.h / 2, d.b / 2, d.tf, d.slope, d.r, d.r2);
    upper.push_back({d.tw, 0});
    Outline all = upper;
    all.pop_back();
    append(all, mirrored_y(upper));
    return all;
}

Outline tee_bar(const TeeDims& d) {
    // Flange: as an I flange quarter with the stem as web; the stem faces slope too, the stem
    // thickness tw being taken at half the stem height below the flange.
    const double s = d.slope;
    const double k = std::sqrt(1 + s * s);
    const double stem_len = d.h - d.tf;
    const double y_m = stem_len / 2;  // where the stem is tw thick
    // Stem face: x = xs0 + s (y - y_m) ... thicker towards the flange.
    const double xs0 = d.tw / 2;
    const double a = d.h - d.tf - s * d.b / 4;  // flange inner face y = a + s x (x >= 0)
    Outline q{{0, d.h}, {d.b / 2, d.h}};
    if (d.r2 > 0) {
        const Point c{d.b / 2 - d.r2, a + s * (d.b / 2 - d.r2) + d.r2 * k};
        add_arc(q, c, d.r2, 0.0, std::atan2(-1.0, s));
    } else {
        q.push_back({d.b / 2, a + s * d.b / 2});
    }
    // Root fillet between the flange line y = a + s x and the stem line x = xs0 + s (y - y_m):
    // its centre lies at distance r from both, outside the material.
    if (d.r > 0) {
        // Stem line as n·p = c with outward normal (1, -s)/k; flange line with downward normal.
        // Solve: (xc - xs0 - s (yc - y_m)) / k = r and (a + s xc - yc) / k = r.
        const double c1 = d.r * k + xs0 - s * y_m;  // xc - s yc = c1
        const double c2 = d.r * k - a;              // s xc - yc = c2  -> yc = s xc - c2
        const double xc = (c1 - s * c2) / (1 - s * s);
        const double yc = s * xc - c2;
        const Point c{xc, yc};
        // Tangent points: towards the flange (direction (-s, 1)) and towards the stem (-1, s).
        add_arc(q, c, d.r, std::atan2(1.0, -s), std::atan2(s, -1.0));
    } else {
        q.push_back({xs0 + s * (a - y_m), a});
    }
    // Stem tip: the stem face meets y = 0, rounded by the toe radius r3.
    if (d.r3 > 0) {
        // Circle tangent to y = 0 (above it) and to the stem face (inside the stem).
        const double yc = d.r3;
        const double xc = xs0 + s * (yc - y_m) - d.r3 * k;
        add_arc(q, {xc, yc}, d.r3, std::atan2(-s, 1.0), -M_PI / 2);
    } else {
        q.push_back({xs0 - s * y_m, 0});
    }
    q.push_back({0, 0});
    Outline all = q;
    Outline left = mirrored_x(q);
    left.erase(left.begin());  // (0, 0) ends the right half already
    left.pop_back();           // (0, h) starts the outline
    append(all, left);
    return all;
}

Outline angle(const AngleDims& d) {
    Outline o{{0, 0}, {d.b2, 0}};
    if (d.r2 > 0) {
        add_arc(o, {d.b2 - d.r2, d.t - d.r2}, d.r2, 0.0, M_PI / 2);
    } else {
        o.push_back({d.b2, d.t});
    }
    if (d.r1 > 0) {
        add_arc(o, {d.t + d.r1, d.t + d.r1}, d.r1, -M_PI / 2, -M_PI);
    } else {
        o.push_back({d.t, d.t});
    }
    if (d.r2 > 0) {
        add_arc(o, {d.t - d.r2, d.b1 - d.r2}, d.r2, 0.0, M_PI / 2);
    } else {
        o.push_back({d.t, d.b1});
    }
    o.push_back({0, d.b1});
    return o;
}

}  // namespace data_tools
