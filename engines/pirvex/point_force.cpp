#include <algorithm>
#include <cmath>

#include "engines/common/result_file.h"
#include "engines/pirvex/resistance_steps.h"

namespace engines::pirvex {

namespace {

// The other flange's thickness of an unequal section: h - hx - tf.
double second_flange(const SectionProperties& p, const Needed& need) {
    return need(p.h, "h") - need(p.hx, "hx") - need(p.tf, "tf");
}

// Whether the loaded edge of the web is taken as compressed: for a force on the compressed side,
// and where the side was never asked (the safe reading).
bool compressed_side(const PointLoad& point) { return !point.tension_side; }

// h1min [cm]: the least distance of a moving load with ribs from the flange, from the stress
// distribution of the web; the flange on the loaded side as for ηc.
double least_distance(const ResistanceInput& in, const Needed& need) {
    const SectionProperties& p = in.section;
    const double Mx = in.forces.Mx, N = in.forces.N;
    const bool compressed = compressed_side(in.point);
    const double tf = need(p.tf, "tf");
    double tk = tf, W = need(p.Wxmax, "Wxmax");
    double t2 = tf;
    if (in.flags(4) > 1) {
        t2 = second_flange(p, need);
        if ((Mx > 0.0 && !compressed) || (Mx < 0.0 && compressed)) tk = t2, W = need(p.Wx, "Wx");
    }
    const double A = need(p.A, "A"), Ix = need(p.Ix, "Ix");
    const double z = W > 0.0 ? Ix / W : 0.0;
    double h1min = compressed ? z - tk : tk - z;
    const double d = std::fabs(Mx) * A * in.psi * 100.0;
    if (d > 0.0) h1min -= N * W * z / d;
    return std::clamp(h1min, 0.0, std::max(0.0, need(p.h, "h") - tf - t2));
}

}  // namespace

PointForceResult Sila_skupiona(const ResistanceInput& in, const BendingResult& bending) {
    PointForceResult r;
    const SectionFlags& f = in.flags;
    if (f(13) == 0 || f(4) == 0) {
        r.failure = "16 NIE DOZWOLONE OBCIAZENIE SILA SKUPIONA!!!";
        return r;
    }
    if (f(12) == 0) {
        r.failure = "17 NIE DOZWOLONA NIESTATECZNOSC SRODNIKA!!!";
        return r;
    }
    const Needed need(r.missing);
    const SectionProperties& p = in.section;
    const double fd = in.fd_MPa, eps = std::sqrt(215.0 / fd);
    const double Co = in.point.Co_mm / 10.0;
    const double tx = need(p.tx, "tx"), hx = need(p.hx, "hx"), tf = need(p.tf, "tf");
    if (r.missing) return r;
    // Length over which the force spreads into the web, as a multiple of tx.
    double c = std::sqrt(tf / tx) * (25.0 * Co / hx + 15.0) * eps;
    if (f(1) == 1)
        c = Co / tx;
    else
        c = std::min(c, Co / tx);

    r.eta_applied = point_force_classes_below_4(in);
    double eta = 1.0;
    if (r.eta_applied) {
        const double Mx = in.forces.Mx;
        // The loaded flange: the first (tf, its outer face's modulus Wxmax), which a positive Mx'
        // compresses, or the second (t2, Wx). k is the sign of the bending stress there,
        // compression positive, so that the edge of the web on the compressed side is compressed
        // and on the tensioned side in tension, whatever the moment's sign.
        const bool first_flange = compressed_side(in.point) == (Mx > 0.0);
        const double k = first_flange ? 1.0 : -1.0;
        double tk = tf, W = need(p.Wx, "Wx");
        if (f(4) > 1) {
            // A section of one axis of symmetry: the thickness and modulus of the loaded flange.
            tk = first_flange ? tf : second_flange(p, need);
            W = first_flange ? need(p.Wxmax, "Wxmax") : need(p.Wx, "Wx");
        }
        const double A = need(p.A, "A"), Ix = need(p.Ix, "Ix");
        if (r.missing) return r;
        // σc / fd at the loaded edge of the web (PN-90/B-03200, 4.2.4), the elastic stress of the
        // gross section: N over A, and Mx' over the modulus of that edge, Ix / (z - tk) with the
        // loaded flange's outer face at z = Ix / W from the centroid. (The far face's modulus
        // would overstate the stress on one side of an unequal I and the relief on the other.)
        double sigma = -in.forces.N / (A * fd / 10.0) + k * Mx * (1.0 - tk * W / Ix) / (W * fd / 1000.0);
        // A box bent about y: My' compresses one of its webs, and σc is the compressive stress of
        // the web at its loaded edge, so it counts (the safe side). The stress on that web's line,
        // box / 2 off the y axis, with the section's Iy, as a share of MRy (ψ and the effective
        // modulus as in MRy): My' αy (box / 2)(Wy / Iy) / MRy. One rule for every box: Wy's
        // extreme fibre lies at the webs of a plain box, but on a cover plate or on flanges beyond
        // them where the box has such.
        if (f(17) == 3 && in.forces.My != 0.0)
            sigma += std::fabs(in.forces.My) * bending.alpha_y *
                     (need(p.box, "box") / 2.0 * need(p.Wy, "Wy") / need(p.Iy, "Iy")) / bending.MRy;
        if (r.missing) return r;
        sigma = std::min(sigma, 1.0);
        eta = sigma > 0.5 ? 1.25 - 0.5 * sigma : 1.0;
    }
    if (in.point.moving) {
        double c2 = 20.0 * eps;
        if (in.point.ribs) {
            r.h1min_cm = least_distance(in, need);
            if (r.missing) return r;
            const double a = in.point.a2_mm / 10.0;
            if (2.0 * Co > a) c2 = 40.0 * Co * eps / a;
        }
        c = std::min(c, c2);
    }
    // Prc = n c tx² fd / 10 with n (flag 9) the webs that carry the force.
    r.Prc = f(9) * c * tx * tx * fd / 10.0;
    if (r.eta_applied) r.Prc *= eta;
    return r;
}

}  // namespace engines::pirvex
