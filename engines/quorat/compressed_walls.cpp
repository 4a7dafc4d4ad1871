#include "engines/quorat/compressed_walls.h"

#include <algorithm>
#include <cmath>

#include "engines/common/carried_forces.h"
#include "engines/common/reference_walls.h"
#include "engines/common/status.h"
#include "support/fixed_decimals.h"

namespace engines::quorat {

namespace {

constexpr double kNoRibs = 1'000'000.0;

// Panel aspect ratio of a web between transverse ribs: a [mm] / b [cm]; no ribs otherwise.
double panel_ratio(const Wall& w, double a_mm) {
    if (w.role == 1.0 && w.b / 1000.0 < a_mm && w.b > 0.0) return a_mm / (10.0 * w.b);
    return kNoRibs;
}

int k_type(int shape_class, const Wall& w) {
    if (shape_class == 4) return 3;
    return w.kind == 1.0 ? 1 : 2;
}

// Point of the area lost by a wall, (first coordinate, second coordinate): the middle of an
// internal wall; for an outstand the middle of the strip of width ρ b at its free (second) end.
std::pair<double, double> lost_area_point(const Wall& w, double rho) {
    if (w.kind == 1.0) return {(w.x1 + w.x2) / 2.0, (w.y1 + w.y2) / 2.0};
    return {w.x2 - (w.x2 - w.x1) * rho / 2.0, w.y2 - (w.y2 - w.y1) * rho / 2.0};
}

}  // namespace

double Wspolczynnik_K(double alpha, int type) {
    if (type == 2) return 3.0;
    if (alpha < 1.0) return 2.0 / (alpha + 1.0 / alpha);
    return 1.0;
}

double Fi_p_sciskanie(int shape_class, double x) {
    double phi;
    if (shape_class == 4) {
        if (x <= 0.5)
            phi = 1.0;
        else if (x <= 1.35)
            phi = 1.3 - 0.6 * x;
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

double Fi_p_nadkrytyczny(int shape_class, double x) {
    if (shape_class == 4) {
        if (x <= 0.5) return 1.0;
        if (x <= 1.0) return 1.2 - 0.4 * x;
        return 0.8 * std::pow(x, -0.8);
    }
    if (x <= 0.75) return 1.0;
    return 0.8 * std::pow(x, -0.8);
}

std::string slenderness_failure_text(double lambda_p) {
    return "2 ZA DUZA SMUKL. SCIANKI SCISKANEJ=" + support::format_decimals(lambda_p, 3) +
           " - OBLICZENIE WG PN-90/B-03200 NIE JEST MOZLIWE!";
}

int state_used(const CompressedWallsInput& in) {
    if (in.chosen_state != 2) return 1;
    if (in.section_kind > 2 || in.supercritical_admitted == 0) return 1;
    if (!point_force_present(in.P_kN) && reference_walls(in.family, in.walls).empty()) return 1;
    return 2;
}

CompressedWallsResult compressed_walls(const CompressedWallsInput& in) {
    CompressedWallsResult r;
    r.Ae_cm2 = in.A_cm2;
    const size_t n = in.walls.size();
    r.lost_area_cm2.assign(n, 0.0);
    const auto fail = [&](std::string text) {
        r.failure = std::move(text);
        return r;
    };
    const double fd = in.fd_MPa;
    const double eps = std::sqrt(215.0 / fd);
    if (!(fd > 0.0) || !std::isfinite(eps)) return fail(non_finite_text(Engine::Quorat, "eps"));

    r.state = state_used(in);
    const std::vector<size_t> reference = reference_walls(in.family, in.walls);
    const bool point_force = point_force_present(in.P_kN);
    std::vector<double> lambda(n), phi_c(n);
    std::vector<bool> supercritical(n, r.state == 2);
    for (size_t i = 0; i < n; ++i) {
        const Wall& w = in.walls[i];
        const double K = Wspolczynnik_K(panel_ratio(w, in.rib_spacing_mm), k_type(in.shape_class, w));
        // Relative slenderness of the wall λp = b K / (t 56 ε).
        lambda[i] = w.b * K / (w.t * 56.0 * eps);
        if (!(w.t > 0.0) || !std::isfinite(lambda[i]))
            return fail(non_finite_text(Engine::Quorat, "lambda p"));
        if (lambda[i] > 3.0) return fail(slenderness_failure_text(lambda[i]));
    }

    double sigma_gr = fd;  // limiting stress [MPa]
    for (size_t i = 0; i < n; ++i) {
        phi_c[i] = Fi_p_sciskanie(in.shape_class, lambda[i]);
        r.psi = std::min(r.psi, phi_c[i]);
        // A web under a point force stays at its critical stress.
        if (point_force && in.walls[i].role == 1.0) {
            supercritical[i] = false;
            sigma_gr = std::min(sigma_gr, phi_c[i] * fd);
        }
    }
    if (r.state == 1) sigma_gr = r.psi * fd;

    if (r.state == 2 && !point_force) {
        // The reference walls at the critical stress of the least stable of them, or the other
        // walls at theirs, whichever admits the higher limiting stress; the walls that set it
        // stay critical and the others may go supercritical.
        std::vector<bool> is_reference(n, false);
        for (size_t j : reference) is_reference[j] = true;
        double phi_ref = 1.0, phi_min = 1.0;
        for (size_t i = 0; i < n; ++i) {
            double& least = is_reference[i] ? phi_ref : phi_min;
            least = std::min(least, phi_c[i]);
        }
        const bool reference_governs = phi_ref > phi_min;
        sigma_gr = (reference_governs ? phi_ref : phi_min) * fd;
        for (size_t i = 0; i < n; ++i)
            if (is_reference[i] == reference_governs) supercritical[i] = false;
    }

    const double sigma_r = sigma_gr / fd;
    for (size_t i = 0; i < n; ++i) {
        if (!supercritical[i]) continue;
        const Wall& w = in.walls[i];
        const double phi = Fi_p_nadkrytyczny(in.shape_class, lambda[i]);
        double phi_i;
        if (lambda[i] > 1.0) {
            if (phi_c[i] >= 0.999 || sigma_r <= 1.001 * phi_c[i])
                phi_i = 1.0;
            else
                phi_i = (phi_c[i] + (phi - phi_c[i]) * (sigma_r - phi_c[i]) / (1.0 - phi_c[i])) / sigma_r;
        } else {
            phi_i = phi / sigma_r;
        }
        phi_i = std::min(phi_i, 1.0);
        r.lost_area_cm2[i] = w.t * w.b * (1.0 - phi_i);
    }

    if (r.state == 2) {
        double sx = 0.0, sy = 0.0;
        for (size_t i = 0; i < n; ++i) {
            const Wall& w = in.walls[i];
            const double lost = r.lost_area_cm2[i];
            if (lost == 0.0) continue;
            const auto [first, second] = lost_area_point(w, lost / (w.t * w.b));
            r.Ae_cm2 -= lost;
            sx -= lost * second;
            sy -= lost * first;
        }
        // ψ = σgr Ae / (fd A): the share of the gross squash load the effective section carries.
        r.psi = sigma_gr * r.Ae_cm2 / (fd * in.A_cm2);
        r.ex_cm = sx / r.Ae_cm2;
        r.ey_cm = sy / r.Ae_cm2;
        if (!std::isfinite(r.psi)) return fail(non_finite_text(Engine::Quorat, "psi"));
        if (!std::isfinite(r.ex_cm) || !std::isfinite(r.ey_cm))
            return fail(non_finite_text(Engine::Quorat, "ex"));
    }
    return r;
}

}  // namespace engines::quorat
