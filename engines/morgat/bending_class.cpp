#include "engines/morgat/bending_class.h"

#include <algorithm>
#include <cmath>

#include "engines/common/carried_forces.h"
#include "engines/common/shifted_moment.h"
#include "engines/common/status.h"
#include "exchange/file_names.h"
#include "exchange/text.h"

namespace engines::morgat {

namespace {

constexpr double kNoRibs = 1e6;

int wall_kind(int shape_class, const Wall& w) {
    if (shape_class == 4) return 3;
    return w.kind == 1.0 ? 1 : 2;  // a kind other than 1 counts as an outstand
}

// `Morgat.Wieksza_granica`: the wall's end ordinates in the bending direction (positive on the
// compressed side) and the larger of them.
struct Ordinates {
    double u1, u2, u_max;
};
Ordinates ordinates(const Wall& w, int axis, double sign) {
    const double u1 = sign * (axis == 1 ? w.y1 : w.x1);
    const double u2 = sign * (axis == 1 ? w.y2 : w.x2);
    return {u1, u2, std::max(u1, u2)};
}

int class_by_limits(double ratio, const WallLimits& l) {
    // A ratio up to 1.001 times a limit still belongs to the lower class.
    if (l.l3 * 1.001 < ratio) return 4;
    if (l.l2 * 1.001 < ratio) return 3;
    if (l.l1 * 1.001 < ratio) return 2;
    return 1;
}

int tube_class(double D_over_t, double eps) {
    const double e2 = eps * eps;
    if (D_over_t > 100.0 * e2) return 4;
    if (D_over_t > 70.0 * e2) return 3;
    if (D_over_t > 50.0 * e2) return 2;
    return 1;
}

struct AxisClasses {
    int bending = 1;
    int shear = 1;
};

}  // namespace

Loads shifted_moments(double N, const Loads& applied, double ex, double ey) {
    Loads l = applied;
    l.Mx = shifted_moment(applied.Mx, N, ex);
    l.My = shifted_moment(applied.My, N, ey);
    return l;
}

Loads turned_to_channel_axes(const Loads& l) { return {-l.My, l.Mx, -l.Vx, l.Vy}; }

Loads taken_loads(const Loads& l, const CarriedForces& c) {
    return {taken_force(l.Mx, c.Mx), taken_force(l.My, c.My), taken_force(l.Vy, c.Vy),
            taken_force(l.Vx, c.Vx)};
}

std::optional<std::string> refusal(int family, int section_kind, int arrangement, const Loads& l,
                                   double P_kN) {
    const CarriedForces c = carried_forces(family, section_kind, arrangement);
    // A force the member does not carry is refused where it counts (above 0.01 in magnitude).
    const bool refused = (!c.Mx && force_present(l.Mx)) || (!c.My && force_present(l.My)) ||
                         (!c.Vy && force_present(l.Vy)) || (!c.Vx && force_present(l.Vx));
    if (refused) {
        if (section_kind != 3) return "5  ZGINANIE KATOWNIKA POZA ZAKRESEM PROGRAMU!";
        if (!c.Mx) return "19   NIEDOPUSZCZALNE ZGINANIE I SCINANIE PRZ. WIELOGALEZIOWEGO!";
        if (!c.Vx && !c.Vy) return "19   NIEDOPUSZCZALNE SCINANIE PRZ. WIELOGALEZIOWEGO!";
        return !c.Vx ? "19   NIEDOPUSZCZALNE SCINANIE PRZ. WIELOGALEZIOWEGO WZDLUZ OSI X!"
                     : "19   NIEDOPUSZCZALNE SCINANIE PRZ. WIELOGALEZIOWEGO WZDLUZ OSI Y!";
    }
    if (point_force_present(P_kN) && family != 1 && family != 3)
        return "4  OBLICZENIE DLA SILY SKUPIONEJ Px POZA ZAKRESEM PN-90/B-03200!";
    return std::nullopt;
}

WallLimits bending_wall_limits(int k, double alpha, double psi, double r, bool case_a, double eps) {
    if (alpha == 0.0) alpha = 1e-6;
    const double m = 0.6 * psi + 0.4;
    // o = 0.4 / (1 - ψ) is used only for ψ ≤ 0, where 1 - ψ ≥ 1.
    const auto o = [psi] { return 0.4 / (1.0 - psi); };
    const auto l3 = [eps](double kappa) { return 42.0 * eps / (kappa == 0.0 ? 1e-6 : kappa); };
    switch (k) {
        case 1: {
            double kappa = psi > 0.0 ? m : o();
            // A short panel between ribs (r < 1) in mostly compressed state.
            if (r < 1.0 && psi >= 0.5) kappa *= 2.0 / (r + 1.0 / r);
            return {33.0 * eps / alpha, 39.0 * eps / alpha, l3(kappa)};
        }
        case 2: {
            const double d = case_a ? std::pow(alpha, 1.5) : alpha;
            double kappa;
            if (psi > 0.0)
                kappa = case_a ? 2.6 * psi + 0.4 : 0.8 * psi + 2.2;
            else
                kappa = case_a ? o() : 2.2 / (1.0 - 0.5 * psi);
            return {9.0 * eps / d, 10.0 * eps / d, l3(kappa)};
        }
        default: {
            const double d = std::pow(alpha, 1.5);
            const double limit3 = psi > 0.0 ? (42.0 - 14.0 * psi) * eps / m : 42.0 * eps / o();
            return {23.0 * eps / d, 25.0 * eps / d, limit3};
        }
    }
}

double shear_limit(int flag14, int flag15, int axis, double eps) {
    double limit = 70.0 * eps;  // an internal web wall, also for shapes named by no case
    if (flag15 == 5 || flag14 == 5 || (flag14 == 2 && axis == 1)) limit = 70.0 * eps;
    if ((flag14 == 3 && axis == 1) || (flag15 == 3 && axis == 2)) limit = 25.0 * eps;
    if ((flag14 == 4 && axis == 1) || (flag15 == 4 && axis == 2)) limit = 50.0 * eps;
    return limit;
}

BendingClassResult classify_bending(const BendingClassInput& in) {
    BendingClassResult result;
    Classes& c = result.classes;
    c = in.classes;
    const auto fail_with = [&](std::string text) {
        result.failure = std::move(text);
        result.keep_file = false;
        return result;
    };
    const auto fail = [&](const char* quantity) {
        return fail_with(non_finite_text(Engine::Morgat, quantity));
    };
    const double eps = std::sqrt(215.0 / in.fd_MPa);
    if (!(in.fd_MPa > 0.0) || !std::isfinite(eps)) return fail("eps");

    const bool multi_branch = in.section_kind == 3;
    // Every force taken loads its axis, whatever its size (the class sets the resistance that
    // takes it).
    const bool x_loaded = in.loads.Mx != 0.0 || in.loads.Vy != 0.0;
    const bool y_loaded = in.loads.My != 0.0 || in.loads.Vx != 0.0;
    // Members of two branches side by side along y carry no class work for axis x.
    if (multi_branch && in.arrangement >= 5 && in.arrangement <= 8 && x_loaded) return result;

    // One axis: 1 x with Vy, 2 y with Vx. Returns the failure text when a quantity could not be
    // computed.
    const auto classify_axis = [&](int axis, double sign, double V,
                                   AxisClasses& out) -> std::optional<std::string> {
        if (in.symmetry != 0) {
            for (const Wall& w : in.walls) {
                const Ordinates u = ordinates(w, axis, sign);
                if (u.u_max > 0.0) {
                    const double alpha = (u.u1 < 0.0 || u.u2 < 0.0) ? u.u_max / std::fabs(u.u1 - u.u2) : 1.0;
                    const double psi = (u.u1 + u.u2) / (2.0 * u.u_max);
                    // Rib ratio of a web panel: spacing a [mm → cm] over the wall width [cm].
                    double r = (w.role == 1.0 && w.b > 0.0) ? (in.rib_spacing_mm / 10.0) / w.b : kNoRibs;
                    if (r == 0.0) r = kNoRibs;
                    const WallLimits l =
                        bending_wall_limits(wall_kind(in.shape_class, w), alpha, psi, r, u.u2 < u.u1, eps);
                    const double ratio = w.b / w.t;
                    if (!(w.t > 0.0) || !std::isfinite(ratio)) return non_finite_text(Engine::Morgat, "b/t");
                    out.bending = std::max(out.bending, class_by_limits(ratio, l));
                }
                // Column 9 of the wall table may carry a web class in compression under a point force.
                if (in.N_kN < 0.0 && point_force_present(in.P_kN) && w.column9 >= 1.0 && w.column9 <= 4.0)
                    c.web = std::max(c.web, static_cast<int>(w.column9));
            }
        } else {
            const double ratio = in.D_cm / in.t_cm;
            if (!(in.t_cm > 0.0) || !std::isfinite(ratio)) return non_finite_text(Engine::Morgat, "D/t");
            out.bending = std::max(out.bending, tube_class(ratio, eps));
        }
        if (std::fabs(V) > 0.001) {
            const double h = in.symmetry == 0 ? in.D_cm : (axis == 1 ? in.hx : in.hy);
            const double t = in.symmetry == 0 ? in.t_cm : (axis == 1 ? in.tx : in.ty);
            // The wall that carries the shear must be one the section properties engine computed.
            const char* missing = exchange::is_not_computed(h)   ? (axis == 1 ? "hx" : "hy")
                                  : exchange::is_not_computed(t) ? (axis == 1 ? "tx" : "ty")
                                                                 : nullptr;
            if (missing)
                return missing_result_text(Engine::Morgat, missing, exchange::kPropertiesFile.engines,
                                           Engine::Ferrad);
            const double ratio = h / t;
            if (!(t > 0.0) || !std::isfinite(ratio))
                return non_finite_text(Engine::Morgat, axis == 1 ? "hx/tx" : "hy/ty");
            out.shear = ratio > shear_limit(in.flag14, in.flag15, axis, eps) ? 4 : 3;
        }
        return std::nullopt;
    };
    const auto finish_axis = [&](int axis, const AxisClasses& a) {
        c.section = std::max(c.section, a.bending);
        if (a.shear == 4) c.section = 4;
        // A web that buckles in shear is admitted only for the axes flag 12 names.
        if (a.shear == 4 && in.flag12 < 3 && in.flag12 != axis) {
            result.failure = "3 NIEDOPUSZCZALNA NIESTATECZNOSC SRODNIKA NA SCINANIE!";
        }
    };

    if (x_loaded) {
        AxisClasses a;
        if (auto failure = classify_axis(1, in.loads.Mx < 0.0 ? -1.0 : 1.0, in.loads.Vy, a))
            return fail_with(*failure);
        c.bending_x = a.bending;
        c.shear_y = a.shear;
        finish_axis(1, a);
    }
    const bool y_skipped = multi_branch && in.arrangement >= 1 && in.arrangement <= 4;
    if (y_loaded && !y_skipped) {
        AxisClasses a;
        if (auto failure = classify_axis(2, in.loads.My < 0.0 ? -1.0 : 1.0, in.loads.Vx, a))
            return fail_with(*failure);
        c.bending_y = a.bending;
        c.shear_x = a.shear;
        finish_axis(2, a);
    }
    if ((c.bending_x > 3 || c.bending_y > 3) && in.symmetry == 0)
        result.failure = "1 OBLICZENIE PRZEKROJU KLASY 4 DLA RURY KOLOWEJ POZA ZAKRESEM PROGRAMU";
    return result;
}

}  // namespace engines::morgat
