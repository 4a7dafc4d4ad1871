#include "engines/varnok/bent_walls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/common/carried_forces.h"
#include "engines/common/reference_walls.h"
#include "engines/common/result_file.h"
#include "engines/common/status.h"
#include "engines/varnok/wall_factors.h"
#include "support/fixed_decimals.h"

namespace engines::varnok {

namespace {

constexpr double kNoRibs = 1'000'000.0;
constexpr int kMaxIterations = 30;
// Passes that start from the shift the pass before gave, as long as the iteration settles in
// them (the sections met in practice settle within a few); from the tenth on an alternating
// sequence takes Wegstein's step (`next_shift`).
constexpr int kPlainPasses = 10;

// A shear area as the section properties engine gives it: computed and positive.
bool valid_area(const std::optional<double>& a) { return a && *a > 0.0; }

std::string slenderness_text(const char* head, double lambda, const char* tail) {
    return std::string(head) + support::format_decimals(lambda, 3) + tail;
}

// Panel aspect ratio of a web between transverse ribs: a [mm] / (10 b [cm]); none otherwise.
double panel_ratio(const Wall& w, double a_mm) {
    if (w.role != 1.0 || !(w.b > 0.0)) return kNoRibs;
    const double alpha = a_mm / (10.0 * w.b);
    return alpha == 0.0 ? kNoRibs : alpha;
}

// The section values of one axis (the web's second moment and shear area not computed for a
// section without a web for it).
struct AxisSection {
    double I, W, Wmax;
    std::optional<double> Iw, Av;
    double dys;
};
AxisSection axis_section(const BentWallsInput& in, int axis) {
    if (axis == 1) {
        const double dys = in.deltayscw < 1e12 ? in.deltayscw : 0.0;
        return {in.Ix, in.Wx, in.Wxmax, in.Ixw, in.Avx, dys};
    }
    return {in.Iy, in.Wy, in.Wy, in.Iyw, in.Avy, 0.0};
}

// The last pass of the neutral axis's iteration: the shift it started from and the one it gave.
struct ShiftSteps {
    bool any = false;
    double g_in = 0.0, g_out = 0.0;
};

// The shift the next pass starts from: the one this pass gave (g_out from g_in), unless the passes
// alternate, each stepping back across the shift the one before gave. They do where the shift
// given falls as the shift started from rises (a web compressed deeper is less stable; where it
// sets the limiting stress, the flanges lose less) or where the walls kept critical turn from pass
// to pass: the plain passes then close in slowly on the one shift that gives itself, or never. The
// next pass starts where the line through the last two passes meets g_out = g_in (Wegstein's step
// g_in + (g_out - g_in) / (1 - q), q the line's slope), at least halfway to g_out, so that no pass
// stalls short of the shift it gives.
double next_shift(ShiftSteps& last, double g_in, double g_out) {
    double next = g_out;
    const double step = g_out - g_in, last_step = last.g_out - last.g_in;
    if (last.any && step * last_step < 0.0 && g_in != last.g_in) {
        const double q = (g_out - last.g_out) / (g_in - last.g_in);
        if (q < 0.0 && std::isfinite(q)) next = g_in + step / (1.0 - std::max(q, -1.0));
    }
    last = {true, g_in, g_out};
    return next;
}

// The status of a neutral axis whose effective modulus Wce still changes by more than 0.5 % in the
// last pass.
std::string unsettled_text(int axis) {
    return std::string("32 OS OBOJETNA PRZEKROJU EFEKTYWNEGO PRZY ZGINANIU WZGLEDEM OSI ") +
           (axis == 1 ? "X" : "Y") + " NIE USTALA SIE PO " + std::to_string(kMaxIterations) +
           " PRZYBLIZENIACH - OBLICZENIE WG PN-90/B-03200 NIE JEST MOZLIWE!";
}

}  // namespace

std::string no_shear_area_text(int axis) {
    return std::string("8 BRAK POLA PRZEKROJU CZYNNEGO PRZY SCINANIU SILA ") + (axis == 1 ? "Vy" : "Vx") +
           " - OBLICZENIE NIE JEST MOZLIWE!";
}

int state_used(const BentWallsInput& in, int state) {
    if (state != 2) return 1;
    if (in.section_kind == 3 || in.supercritical_admitted == 0) return 1;
    if (!point_force_present(in.P_kN) && reference_walls(in.family, in.walls).empty()) return 1;
    return 2;
}

AxisResult Stat_miejscowa_zginanie(const BentWallsInput& in, const AxisLoad& load, int state) {
    AxisResult r;
    r.state = state_used(in, state);
    AxisValues& v = r.values;
    const auto fail = [&](std::string text) {
        r.failure = std::move(text);
        return r;
    };
    const auto undefined = [&](const char* quantity) {
        return fail(non_finite_text(Engine::Varnok, quantity));
    };

    const double fd = in.fd_MPa;
    const double eps = std::sqrt(215.0 / fd);
    if (!(fd > 0.0) || !std::isfinite(eps)) return undefined("eps");
    const AxisSection sec = axis_section(in, load.axis);
    const double s = load.sign;
    // Fibre distances of the gross section: c1 on the side of W, c2 on the side of Wmax.
    const double c1 = sec.I / sec.W, c2 = sec.I / sec.Wmax;
    if (!std::isfinite(c1) || !std::isfinite(c2)) return undefined("I/W");
    const double cc = s > 0 ? c2 : c1, Wc = s > 0 ? sec.Wmax : sec.W;
    const double ct = s > 0 ? c1 : c2, Wt = s > 0 ? sec.W : sec.Wmax;
    double Wce = Wc, Je = sec.I, g = 0.0;
    v.Wte = Wt;

    const size_t n = in.walls.size();
    std::vector<Ordinates> ord(n);
    std::vector<double> alpha(n), phi_c(n, 1.0), be(n);
    std::vector<WallSlenderness> sl(n);
    std::vector<EffectiveParts> parts(n);
    // Which walls may go supercritical: every wall in the limited supercritical state but the webs
    // under a point force; each pass then keeps the walls that set its limiting stress critical.
    std::vector<bool> admitted(n, r.state == 2), supercritical(n, false);
    const bool point_force = point_force_present(in.P_kN);
    std::vector<bool> is_reference(n, false);
    for (size_t j : reference_walls(in.family, in.walls)) is_reference[j] = true;
    for (size_t i = 0; i < n; ++i) {
        const Wall& w = in.walls[i];
        ord[i] = wall_ordinates(w, load.axis, s);
        alpha[i] = panel_ratio(w, in.rib_spacing_mm);
        // A web under a point force stays at its critical stress.
        if (load.axis == 1 && in.supercritical_admitted == 1 && point_force && w.role == 1.0)
            admitted[i] = false;
    }

    double sigma_gr = fd;
    double gradient = fd / cc;  // stress per cm from the neutral axis [MPa/cm]
    if (load.bending_class == 4) {
        double Wce_before = Wc;
        ShiftSteps shift;
        // In the critical state one pass gives the limiting stress, and the section is whole.
        bool settled = r.state == 1;
        for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
            double Aeff = in.A;
            Je = sec.I;
            sigma_gr = fd;
            // The choice of the walls that stay critical is made afresh from each pass's neutral
            // axis: kept from an earlier pass it could leave a wall critical above its critical
            // stress once the choice turned.
            supercritical = admitted;
            for (size_t i = 0; i < n; ++i) {
                const Wall& w = in.walls[i];
                sl[i] = Wspolczynnik_K_zginanie(w, ord[i], g, alpha[i], eps);
                if (!(w.t > 0.0) || !std::isfinite(sl[i].lambda)) return undefined("lambda");
                if (sl[i].lambda > 3.0)
                    return fail(slenderness_text("6 ZA DUZA SMUKL. SCIANKI SCISK. LUB ZGIN.=", sl[i].lambda,
                                                 " - OBLICZENIE WG PN-90/B-03200 NIE JEST MOZLIWE!"));
                be[i] = w.b;
            }
            // Limiting stress at the compressed fibre: every critical wall at its critical stress.
            for (size_t i = 0; i < n; ++i) {
                phi_c[i] = Fi_p_krytyczny(in.shape_class, sl[i].psi, sl[i].lambda);
                const double reach = ord[i].h + g;
                if (reach > 0.0) {
                    const double limit = supercritical[i] ? sigma_gr : phi_c[i] * fd * (cc + g) / reach;
                    sigma_gr = std::min(sigma_gr, limit);
                }
            }
            gradient = sigma_gr / (cc + g);
            if (r.state == 1) break;

            if (!point_force) {
                // The reference walls at the stress that brings the least stable of them to its
                // critical stress, or the other walls at theirs, whichever admits the higher
                // limiting stress at the compressed fibre; the walls that set it stay critical and
                // the others may go supercritical. A wall that is not compressed (φc = 1) sets none.
                const auto limit = [&](size_t i) {
                    const double reach = ord[i].h + g;
                    if (phi_c[i] >= 0.999 || !(reach > 0.0)) return fd;
                    return phi_c[i] * fd * (cc + g) / reach;
                };
                double sigma_ref = fd, sigma_min = fd;
                for (size_t i = 0; i < n; ++i) {
                    double& least = is_reference[i] ? sigma_ref : sigma_min;
                    least = std::min(least, limit(i));
                }
                const bool reference_governs = sigma_ref > sigma_min;
                sigma_gr = reference_governs ? sigma_ref : sigma_min;
                for (size_t i = 0; i < n; ++i)
                    if (is_reference[i] == reference_governs) supercritical[i] = false;
                gradient = sigma_gr / (cc + g);
            }

            for (size_t i = 0; i < n; ++i) {
                const double reach = ord[i].h + g;
                if (!supercritical[i] || !(reach > 0.0)) continue;
                const double phi = Fi_p_nadkrytyczny(in.shape_class, sl[i].psi, sl[i].lambda);
                const double sigma = reach * gradient;
                double phi_i;
                if (sl[i].lambda > 1.0) {
                    if (phi_c[i] >= 0.999 || sigma / fd <= 1.001 * phi_c[i])
                        phi_i = 1.0;
                    else
                        phi_i = (phi_c[i] + (phi - phi_c[i]) * (sigma / fd - phi_c[i]) / (1.0 - phi_c[i])) *
                                fd / sigma;
                } else {
                    phi_i = phi * fd / sigma;
                }
                be[i] = in.walls[i].b * std::min(phi_i, 1.0);
            }

            // The lost strips: effective area, its centroid shift g (towards tension) and the
            // second moment they take away about the gross axis.
            double S = 0.0, J = 0.0;
            for (size_t i = 0; i < n; ++i) {
                const Wall& w = in.walls[i];
                parts[i] = Czesci_efektywne(w, supercritical[i], sl[i].psi, g, ord[i], be[i]);
                const EffectiveParts& p = parts[i];
                const double area = p.lost * w.t;
                Aeff -= area;
                S += area * p.midpoint;
                J -= area * (p.midpoint * p.midpoint + (p.p2 - p.p1) * (p.p2 - p.p1) / 12.0);
            }
            const double g_in = g;
            g = S / Aeff;
            Je = sec.I - g * g * Aeff + J;
            Wce = Je / (cc + g);
            v.Wte = Je / (ct - g);
            if (!std::isfinite(Wce) || !std::isfinite(v.Wte))
                return undefined(load.axis == 1 ? "Wcx" : "Wcy");
            settled = std::fabs(Wce - Wce_before) / Wce <= 0.005;
            Wce_before = Wce;
            if (settled) break;
            const double stepped = next_shift(shift, g_in, g);
            if (iteration + 1 >= kPlainPasses) g = stepped;
        }
        // The effective section of a neutral axis that has not settled is none: its last pass
        // would stand for a result the iteration never reached.
        if (!settled) return fail(unsettled_text(load.axis));
        v.psiG = sigma_gr * Wce / (fd * Wc);
    }
    v.Wc = Wce;
    v.Je = Je;

    // The web: shift of the neutral axis under the axial force, its second moment, the point
    // force and the shear.
    double g_web = g;
    if (load.axis == 1) {
        double N_eff = in.N_kN;
        if (in.family == 3)
            N_eff -= std::fabs(in.Myt_kNm) * 100.0 * in.A * in.box / ((in.box + in.tx) * in.Wy);
        if (N_eff < 0.0 && load.M_kNm > 0.0)
            g_web = g - N_eff * Wce * (cc + g) / (in.Ae_cm2 * 100.0 * load.M_kNm);
    }
    // The parallel-axis terms need a computed web area.
    const double Av_web = valid_area(sec.Av) ? *sec.Av : 0.0;
    double J = 0.0;
    if (load.bending_class == 4) {
        for (size_t i = 0; i < n; ++i) {
            const Wall& w = in.walls[i];
            if (ord[i].h + g_web > 0.0 && w.role == 1.0 && point_force) {
                const WallSlenderness ws = Wspolczynnik_K_zginanie(w, ord[i], g_web, alpha[i], eps);
                if (!(w.t > 0.0) || !std::isfinite(ws.lambda)) return undefined("lambda");
                if (ws.lambda > 3.0)
                    return fail(slenderness_text("11 ZA DUZA SMUKL. SCIANKI SRODNIKA =", ws.lambda,
                                                 " - OBLICZEN WG PN-90/B-03200 NIE JEST MOZLIWE!"));
                const double phi = Fi_p_krytyczny(in.shape_class, ws.psi, ws.lambda);
                v.fipminw = std::min(*v.fipminw, phi);
                // The web's own stress at its most compressed point [MPa], compression positive,
                // in the section of the state computed: the moment over the effective section,
                // M (h + g) / Je with Je = (cc + g) Wce, and the axial force over the effective
                // area, N / Ae (A in the critical state). Above its critical stress φ fd the web
                // under the force would go supercritical: refused at every N, 0 and tension
                // included, so that nothing jumps where N passes 0 (tension only lowers the stress,
                // and the web's ψ is taken from bending alone, the smaller φ).
                // (N / (ψ A) is the axial force as a share of the resistance, not a stress:
                // it refused webs far below their critical stress.)
                const double sigma =
                    1000.0 * load.M_kNm * (ord[i].h + g) / ((cc + g) * Wce) - 10.0 * in.N_kN / in.Ae_cm2;
                if (!std::isfinite(sigma)) return undefined("sigma");
                if (sigma > phi * fd)
                    return fail(
                        "7 STAN NADKRYTYCZNY SCIANKI SRODNIKA OBCIAZONEGO SILA SKUPIONA NIEDOZWOLONY!");
            }
            if (supercritical[i] && w.role == static_cast<double>(load.axis)) {
                const EffectiveParts& p = parts[i];
                const double area = p.lost * w.t;
                J -= area * (p.midpoint + g) * (p.midpoint + g) + area * (p.p2 - p.p1) * (p.p2 - p.p1) / 12.0;
            }
        }
    }
    // A section without a web for the axis has no web values: never worked out of the marker.
    if (sec.Iw) {
        v.Jwe = *sec.Iw - sec.dys * sec.dys * Av_web + (s * g + sec.dys) * (s * g + sec.dys) * Av_web + J;
        v.Mw = load.M_kNm * *v.Jwe / v.Je;
        v.MRw = *v.Jwe * gradient / 1000.0;
    }

    if (!valid_area(sec.Av)) {
        // No shear area: a shear force cannot be carried, without one nothing is computed.
        if (force_present(load.V_kN)) return fail(no_shear_area_text(load.axis));
        return r;
    }
    v.Ave = *sec.Av;
    if (load.shear_class == 4) {
        for (size_t i = 0; i < n; ++i) {
            const Wall& w = in.walls[i];
            if (w.role != static_cast<double>(load.axis)) continue;
            const ShearSlenderness sv = Smuklosc_scinania(w, alpha[i], eps);
            if (!(w.t > 0.0) || !std::isfinite(sv.lambda_v)) return undefined("lambda v");
            if (sv.lambda_v > 5.0)
                return fail(slenderness_text("9 ZA DUZA SMUKL. SCIANKI SCINANEJ=", sv.lambda_v,
                                             " - OBLICZENIE WG PN-90/B-03200 NIE JEST MOZLIWE!"));
            v.Ave = *sec.Av * std::min(1.0 / sv.lambda_v, 1.0);
        }
    }
    return r;
}

}  // namespace engines::varnok
