#include "engines/ferrad/multi_branch.h"

#include "engines/common/units.h"

namespace engines::ferrad {

namespace {

bool in(int a, int first, int last) { return a >= first && a <= last; }

struct Distances {
    double ax = 0, ay = 0;
};

// Distances between the branch centroids (cm) from the distances handed over (mm): the
// design application gives the back-to-back distance of angles and the gap of channels.
Distances branch_distances(int a, double ax_in, double ay_in, double e, const AngleLegs& L) {
    Distances d;
    if (in(a, 1, 4) || a == 11)
        d.ax = ax_in;
    else if (a == 5 || a == 6)
        d.ay = ay_in + 2 * e;
    else if (a == 7 || a == 8)
        d.ay = ay_in - 2 * e;
    else if (a == 9 || a == 10) {
        // Four equal angles: both directions are measured over the backs of the legs, so both
        // lose the two centroid distances (the channel distance, 0 for angles, would leave ay
        // at the backs and overstate Ix).
        d.ax = ax_in - 2 * L.e1;
        d.ay = ay_in - 2 * L.e1;
    } else if (a == 13 || a == 14 || a == 17 || a == 18)
        d.ax = ax_in - 2 * L.e1;
    else if (a == 15 || a == 16)
        d.ax = ax_in - 2 * L.e2;
    else if (a == 19 || a == 20 || a == 23 || a == 24)
        d.ax = ax_in + 2 * L.e1;
    else if (a == 21 || a == 22)
        d.ax = ax_in + 2 * L.e2;
    else if (in(a, 25, 28)) {
        d.ax = ax_in;
        d.ay = ay_in;
    }
    return d;
}

}  // namespace

void compute_totals(SectionRecord& r) {
    const SectionParameters& p = r.params;
    SectionProperties& props = r.state.properties;
    const auto value = [](const std::optional<double>& x) { return x.value_or(kNotComputed); };
    const double A = value(props.A), Ix = value(props.Ix), Iy = value(props.Iy), Wx = value(props.Wx),
                 Wy = value(props.Wy), h = value(props.h), bf = value(props.bf), tf = value(props.tf),
                 tw = value(props.tw);
    const AngleLegs& L = r.state.angle;
    const double e = r.state.channel_e;
    const int a = p.arrangement;
    const bool S2 = p.stiffness == 2;
    const double ax_in = cm_from_mm(p.ax_mm), ay_in = cm_from_mm(p.ay_mm);
    const Distances d = branch_distances(a, ax_in, ay_in, e, L);
    const double ax = d.ax, ay = d.ay;

    MultiBranchTotals t;
    t.ax_cm = ax;
    t.ay_cm = ay;
    // Area of all branches.
    if (a == 1 || a == 2 || a == 11)
        t.A_w = 3 * A;
    else if (a == 9 || a == 10 || in(a, 25, 28))
        t.A_w = 4 * A;
    else
        t.A_w = 2 * A;

    double Ix_w = kNotComputed, Wx_w = kNotComputed, Iy_w = kNotComputed, Wy_w = kNotComputed;
    if (a == 9 || a == 10) {
        // Four angles at the corners: Steiner terms, plus their own moments when S = 2.
        Ix_w = A * ay * ay;
        Iy_w = A * ax * ax;
        Wx_w = 2 * Ix_w / ay;
        Wy_w = 2 * Iy_w / ax;
        if (S2) {
            Ix_w += 4 * L.I1;
            Iy_w += 4 * L.I2;
            Wx_w = 2 * Ix_w / (2 * L.e1 + ay);
            Wy_w = 2 * Iy_w / (2 * L.e1 + ax);
        }
        props.box = ax_in;
        props.boy = ay_in;
    } else if (in(a, 25, 28)) {
        // Four tubes; the extreme fibre is the tube's outer face when their own moments count.
        Ix_w = A * ay * ay;
        Iy_w = A * ax * ax;
        Wx_w = 2 * Ix_w / ay;
        Wy_w = 2 * Iy_w / ax;
        const bool round = a == 25 || a == 26;
        const double size = round ? p.D : h;
        const double wall = round ? p.t : tf;
        if (S2) {
            Ix_w += 4 * Ix;
            Iy_w += 4 * Ix;
            Wx_w = 2 * Ix_w / (ay + size);
            Wy_w = 2 * Iy_w / (ax + size);
        }
        props.box = ax_in + size - wall;
        props.boy = ay_in + size - wall;
    } else if (in(a, 13, 24)) {
        // Two angles side by side.
        Iy_w = A * ax * ax / 2;
        Wy_w = 2 * Iy_w / ax;
        const bool legs_one = a == 17 || a == 18 || a == 23 || a == 24;  // second leg along x
        if (S2) {
            Iy_w += legs_one ? 2 * L.I1 : 2 * L.I2;
            if (in(a, 13, 16))
                Wy_w = 2 * Iy_w / (2 * L.e2 + ax);
            else if (a == 17 || a == 18)
                Wy_w = 2 * Iy_w / (2 * L.e1 + ax);
            else if (in(a, 19, 22))
                Wy_w = 2 * Iy_w / (2 * (bf - L.e2) + ax);
            else
                Wy_w = 2 * Iy_w / (2 * (h - L.e1) + ax);
        }
        if (legs_one) {
            Ix_w = 2 * L.I2;
            Wx_w = Ix_w / (bf - L.e2);
        } else {
            Ix_w = 2 * L.I1;
            Wx_w = Ix_w / (h - L.e1);
        }
    } else if (a == 1 || a == 2) {
        // Three I branches in a row.
        Ix_w = 3 * Ix;
        Wx_w = 3 * Wx;
        Iy_w = 2 * A * ax * ax;
        Wy_w = Iy_w / ax;
        if (S2) {
            Iy_w += 3 * Iy;
            Wy_w = Iy_w / (bf / 2 + ax);
        }
        props.box = 2 * ax_in;
        props.boy = h - tf;
    } else if (a == 3 || a == 4) {
        // Two I branches.
        Ix_w = 2 * Ix;
        Wx_w = 2 * Wx;
        Iy_w = A * ax * ax / 2;
        Wy_w = 2 * Iy_w / ax;
        if (S2) {
            Iy_w += 2 * Iy;
            Wy_w = 2 * Iy_w / (ax + bf);
        }
        props.box = ax_in;
        props.boy = h - tf;
    } else if (in(a, 5, 8)) {
        // Two channels, backs together (5, 6) or toes together (7, 8).
        Ix_w = A * ay * ay / 2;
        Iy_w = 2 * Iy;
        Wy_w = 2 * Wy;
        Wx_w = 2 * Ix_w / ay;
        const bool backs = a == 5 || a == 6;
        if (S2) {
            Ix_w += 2 * Ix;
            Wx_w = backs ? 2 * Ix_w / (2 * (bf - e) + ay) : 2 * Ix_w / (2 * e + ay);
        }
        props.box = h - tf;
        props.boy = backs ? ay_in + tw : ay_in - tw;
    } else if (a == 11) {
        // Three round tubes at the corners of a triangle (1.732 = sqrt 3); with their own
        // moments the extreme fibres lie one tube diameter beyond the centre lines.
        Ix_w = A * ax * ax / 2;
        Wx_w = 1.732 * Ix_w / ax;
        Iy_w = Ix_w;
        Wy_w = 2 * Iy_w / ax;
        if (S2) {
            Ix_w += 3 * Ix;
            Iy_w = Ix_w;
            Wx_w = 1.732 * Ix_w / (1.732 * p.D / 2 + ax);
            Wy_w = 2 * Iy_w / (ax + p.D);
        }
    } else if (a == 12) {
        // Two angles crosswise: the member's buckling axis only.
        if (p.catalogue_family == 1)
            Ix_w = 2 * Iy;
        else if (p.catalogue_family == 2)
            Ix_w = (Ix + Iy) * 0.85 * 0.85 * 2;
    }
    t.Ix_w = Ix_w;
    t.Wx_w = Wx_w;
    t.Iy_w = Iy_w;
    t.Wy_w = Wy_w;
    r.totals = t;
}

}  // namespace engines::ferrad
