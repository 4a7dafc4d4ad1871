#include "engines/varnok/bent_walls.h"

#include <algorithm>
#include <cmath>

#include "engines/common/result_file.h"
#include "engines/common/status.h"
#include "engines/varnok/wall_factors.h"
#include "support/fixed_decimals.h"

namespace engines::varnok {

namespace {

constexpr double kNoRibs = 1'000'000.0;
constexpr int kMaxIterations = 30;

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

}  // namespace

std::string no_shear_area_text(int axis) {
    return std::string("8 BRAK POLA PRZEKROJU CZYNNEGO PRZY SCINANIU SILA ") + (axis == 1 ? "Vy" : "Vx") +
           " - OBLICZENIE NIE JEST MOZLIWE!";
}

int state_used(const BentWallsInput& in, int state) {
    if (state != 2) return 1;
    if (in.section_kind == 3 || in.supercritical_admitted == 0) return 1;
    const size_t n = in.walls.size();
    if (in.P_kN == 0.0 && (n < 3 || n > 5)) return 1;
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
    std::vector<bool> supercritical(n, r.state == 2);
    for (size_t i = 0; i < n; ++i) {
        const Wall& w = in.walls[i];
        ord[i] = wall_ordinates(w, load.axis, s);
        alpha[i] = panel_ratio(w, in.rib_spacing_mm);
        // A web under a point force stays at its critical stress.
        if (load.axis == 1 && in.supercritical_admitted == 1 && in.P_kN > 0.0 && w.role == 1.0)
            supercritical[i] = false;
    }

    double sigma_gr = fd;
    double gradient = fd / cc;  // stress per cm from the neutral axis [MPa/cm]
    if (load.bending_class == 4) {
        double Wce_before = Wc;
        for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
            double Aeff = in.A;
            Je = sec.I;
            sigma_gr = fd;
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

            if (in.P_kN == 0.0) {
                // Reference walls: the web of a channel (3 walls) or of an I (5 walls), the less
                // stable web of a box of 4 walls.
                size_t j1 = 2, j2 = 3;
                double phi_ref = phi_c[1];
                if (n == 3) {
                    j2 = 2;
                } else if (n == 4) {
                    if (phi_c[2] < phi_c[1]) phi_ref = phi_c[2], j1 = 3, j2 = 2;
                } else {
                    phi_ref = phi_c[2], j1 = 3;
                }
                const double reach_ref = ord[j1 - 1].h + g;
                double sigma_ref = phi_ref < 0.999 ? phi_ref * fd * (cc + g) / reach_ref : fd;
                sigma_ref = std::min(sigma_ref, fd);
                double sigma_min = fd;
                for (size_t i = 0; i < n; ++i) {
                    if (i + 1 == j1 || i + 1 == j2 || phi_c[i] >= 0.999) continue;
                    sigma_min = std::min(sigma_min, phi_c[i] * fd * (cc + g) / (ord[i].h + g));
                }
                const bool reference_governs = sigma_ref > sigma_min;
                sigma_gr = reference_governs ? sigma_ref : sigma_min;
                for (size_t i = 0; i < n; ++i) {
                    const bool is_reference = i + 1 == j1 || i + 1 == j2;
                    if (is_reference == reference_governs) supercritical[i] = false;
                }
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
            g = S / Aeff;
            Je = sec.I - g * g * Aeff + J;
            Wce = Je / (cc + g);
            v.Wte = Je / (ct - g);
            if (!std::isfinite(Wce) || !std::isfinite(v.Wte))
                return undefined(load.axis == 1 ? "Wcx" : "Wcy");
            const bool converged = std::fabs(Wce - Wce_before) / Wce <= 0.005;
            Wce_before = Wce;
            if (converged) break;
        }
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
            if (ord[i].h + g_web > 0.0 && w.role == 1.0 && in.P_kN > 0.0) {
                const WallSlenderness ws = Wspolczynnik_K_zginanie(w, ord[i], g_web, alpha[i], eps);
                if (!(w.t > 0.0) || !std::isfinite(ws.lambda)) return undefined("lambda");
                if (ws.lambda > 3.0)
                    return fail(slenderness_text("11 ZA DUZA SMUKL. SCIANKI SRODNIKA =", ws.lambda,
                                                 " - OBLICZEN WG PN-90/B-03200 NIE JEST MOZLIWE!"));
                const double phi = Fi_p_krytyczny(in.shape_class, ws.psi, ws.lambda);
                v.fipminw = std::min(*v.fipminw, phi);
                if (in.N_kN < 0.0) {
                    // Stress at the most compressed point of the web [MPa], compression
                    // positive: moment M (h + g) / ((cc + g) Wce) and axial force N / (ψ A).
                    const double sigma = 1000.0 * load.M_kNm * (ord[i].h + g) / ((cc + g) * Wce) -
                                         10.0 * in.N_kN / (in.psi * in.A);
                    if (!std::isfinite(sigma)) return undefined("sigma");
                    if (sigma > phi * fd)
                        return fail(
                            "7 STAN NADKRYTYCZNY SCIANKI SRODNIKA OBCIAZONEGO SILA SKUPIONA NIEDOZWOLONY!");
                }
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
        if (std::fabs(load.V_kN) > 0.01) return fail(no_shear_area_text(load.axis));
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
