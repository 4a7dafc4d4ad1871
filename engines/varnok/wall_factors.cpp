/*
 * Works out the buckling factors of one flat wall under bending. The end ordinates from
 * wall_ordinates feed the stress ratio ψ, the coefficient K and the slenderness λ, and these
 * choose a critical or a supercritical reduction factor. For a supercritical wall, the effective
 * width is split between its ends and the lost strip between them is located. Shear slenderness
 * depends only on the panel ratio α. All functions are stateless.
 */
#include "engines/varnok/wall_factors.h"

#include <algorithm>
#include <cmath>

namespace engines::varnok {

// sign turns the ordinates so the compressed side is positive; h is the larger end.
Ordinates wall_ordinates(const Wall& w, int axis, double sign) {
    const double e1 = sign * (axis == 1 ? w.y1 : w.x1);
    const double e2 = sign * (axis == 1 ? w.y2 : w.x2);
    return {e1, e2, std::max(e1, e2)};
}

WallSlenderness Wspolczynnik_K_zginanie(const Wall& w, const Ordinates& o, double g, double alpha,
                                        double eps) {
    WallSlenderness s{};
    const double sum = o.e1 + o.e2 + 2.0 * g;
    const double reach = o.h + g;
    // Example: e1=10, e2=4, g=0 gives ψ=14/20=0.7. A reach of 0 or less, or a sum beyond 198 times
    // the reach, gives -99 instead of a division.
    s.psi = (reach > 0.0 && std::fabs(sum) <= 198.0 * reach) ? sum / (2.0 * reach) : -99.0;
    // A wall wholly in tension gets K=0, so λ becomes 1e-6 below.
    const bool in_tension = o.e1 <= -g && o.e2 <= -g;
    if (in_tension) {
        s.K = 0.0;
    } else if (w.kind == 1.0) {
        s.K = s.psi >= 0.0 ? 0.4 + 0.6 * s.psi : 0.4 / (1.0 - s.psi);
        // A short web panel between ribs, mostly compressed.
        if (s.psi >= 0.5 && alpha < 1.0) s.K = 2.0 * s.K / (alpha + 1.0 / alpha);
    } else if (o.e1 > o.e2) {
        // Outstand whose supported (first) end is the more compressed.
        s.K = s.psi >= 0.0 ? 0.4 + 2.6 * s.psi : 0.4 / (1.0 - s.psi);
    } else {
        s.K = s.psi >= 0.0 ? 2.2 + 0.8 * s.psi : 2.2 / (1.0 - 0.5 * s.psi);
    }
    // Example: b=20, t=1, K=1, ε=1 gives λ=20/56≈0.357.
    s.lambda = w.b * s.K / (w.t * 56.0 * eps);
    if (s.lambda == 0.0) s.lambda = 0.000001;
    return s;
}

double Fi_p_krytyczny(int shape_class, double psi, double x) {
    double phi;
    if (shape_class == 4) {
        // The bound moves with ψ: 0.5 at ψ=1, 1.0 at ψ=-1.
        if (x <= 0.75 - 0.25 * psi)
            phi = 1.0;
        else if (x <= 1.35)
            phi = (1.6 - 0.3 * psi) - (0.8 - 0.2 * psi) * x;
        else
            phi = 0.8 * std::pow(x, -1.6);
    } else {
        if (x <= 0.75)
            phi = 1.0;
        else if (x < 1.0)
            phi = 0.8 * std::pow(x, -0.8);
        else
            phi = 0.8 * std::pow(x, -1.6);
    }
    return std::min(phi, 1.0);
}

double Fi_p_nadkrytyczny(int shape_class, double psi, double x) {
    if (shape_class == 4) {
        if (x <= 0.75 - 0.25 * psi) return 1.0;
        if (x <= 1.0) return (1.6 - 0.4 * psi) - (0.8 - 0.4 * psi) * x;
        return 0.8 * std::pow(x, -0.8);
    }
    if (x <= 0.75) return 1.0;
    return 0.8 * std::pow(x, -0.8);
}

EffectiveParts Czesci_efektywne(const Wall& w, bool supercritical, double psi, double g, const Ordinates& o,
                                double be) {
    EffectiveParts p;
    // A non-positive b returns zeros before the divisions by w.b below.
    if (!supercritical || (o.e1 <= -g && o.e2 <= -g) || !(w.b > 0.0)) return p;
    if (w.kind == 1.0) {
        p.be1 = o.e1 >= o.e2 ? (0.7 - 0.2 * psi) * be : (0.3 + 0.2 * psi) * be;
    } else if (o.e2 < o.e1 && psi < 0.5) {
        p.be1 = psi >= 0.0 ? (0.7 - 1.4 * psi) * be : (0.7 - 0.2 * psi) * be;
        p.be1 = std::min(p.be1, (1.0 - 2.0 * psi) * w.b / (2.0 * (1.0 - psi)));
    }
    p.be2 = be - p.be1;
    // Example: e1=10, e2=0, b=10, be1=be2=3 gives p2=7, p1=3, midpoint 5 and lost 4.
    p.p2 = o.e1 - (o.e1 - o.e2) * p.be2 / w.b;
    p.p1 = o.e2 + (o.e1 - o.e2) * p.be1 / w.b;
    p.midpoint = (p.p1 + p.p2) / 2.0;
    p.lost = w.b - be;
    return p;
}

ShearSlenderness Smuklosc_scinania(const Wall& w, double alpha, double eps) {
    // Example: α=1 gives Kv=0.65.
    double Kv = alpha >= 1.0 ? 0.65 * std::sqrt(2.0 - 1.0 / alpha) : 0.65 * alpha * std::sqrt(2.0 - alpha);
    Kv = std::min(Kv, 0.8);
    return {Kv, w.b * Kv / (eps * 56.0 * w.t)};
}

}  // namespace engines::varnok
