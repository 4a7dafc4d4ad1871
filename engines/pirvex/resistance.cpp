#include "engines/pirvex/resistance.h"

#include <algorithm>
#include <cmath>

#include "engines/common/carried_forces.h"
#include "engines/common/result_file.h"
#include "engines/common/shifted_moment.h"
#include "engines/common/status.h"
#include "engines/pirvex/resistance_steps.h"

namespace engines::pirvex {

namespace {

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool crossed_tees(int code) { return code == 9 || code == 10 || code == 29 || code == 30; }
double squared(double v) { return v * v; }

// Shear resistance VR = 0.58 Av fd / 10 [kN]; not computed without a shear area.
double shear_resistance(double Av, double fd) {
    return not_computed(Av) ? kNotComputed : 0.58 * Av * fd / 10.0;
}

// VRN = sqrt(1 - (N/NR)²) VR, 1e-6 when the axial force alone uses the section.
double reduced_shear(double VR, double rN) {
    if (not_computed(VR)) return kNotComputed;
    return rN < 1.0 ? std::sqrt(1.0 - rN) * VR : 1e-6;
}

// (V / VR)², 0 when VR was not computed.
double shear_ratio_squared(double V, double VR) { return not_computed(VR) ? 0.0 : squared(V / VR); }

}  // namespace

Forces effective_forces(const Forces& applied, double ex_cm, bool channel, const CarriedForces& carried) {
    Forces f = applied;
    if (channel) {
        // The section axes first (x parallel to the web), then the shift across x as for every
        // other shape: shifting the member's My before the turn would bend the channel the
        // wrong way, with the flange tips that lost area in tension.
        f.Mx = shifted_moment(-applied.My, applied.N, ex_cm);
        f.My = applied.Mx;
        f.Vy = -applied.Vx;
        f.Vx = applied.Vy;
    } else {
        f.Mx = shifted_moment(applied.Mx, applied.N, ex_cm);
    }
    f.Mx = taken_force(f.Mx, carried.Mx), f.My = taken_force(f.My, carried.My);
    f.Vy = taken_force(f.Vy, carried.Vy), f.Vx = taken_force(f.Vx, carried.Vx);
    if (!point_force_present(f.P)) f.P = 0.0;
    return f;
}

ResistanceResult Oblicz_nosnosci(const ResistanceInput& in) {
    ResistanceResult result;
    Resistances& r = result.values;
    const Needed need(result.missing);
    const auto fail = [&](std::string text) {
        result.failure = std::move(text);
        return result;
    };
    // A step that found a value not computed ends the computation there.
    const auto missing = [&](const std::optional<MissingValue>& m) {
        if (m && !result.missing) result.missing = m;
        return result.missing.has_value();
    };
    const SectionFlags& f = in.flags;
    const SectionProperties& p = in.section;
    const Forces& F = in.forces;
    const double fd = in.fd_MPa;
    const double A = need(p.A, "A");
    if (result.missing) return result;
    const int kind = in.section_kind, arr = in.arrangement;
    const bool multi = kind == 3;
    int class_bx = in.class_bending_x, class_by = in.class_bending_y;
    double psiGx = in.x.psiG, psiGy = in.y.psiG;

    // Branches of a multi-branch member.
    r.psi1 = r.NRwielog = kNotComputed;
    if (multi) {
        const BranchResult b = Smuklosc_galezi(in);
        if (missing(b.missing)) return result;
        if (b.failure) return fail(*b.failure);
        r.psi1 = b.psi1;
        if (in_range(arr, 1, 4) || in_range(arr, 13, 24)) class_by = 3, psiGy = b.psi1;
        if (in_range(arr, 5, 8)) class_bx = 3, psiGx = b.psi1;
        if (in_range(arr, 9, 11) || in_range(arr, 25, 28)) class_bx = class_by = 3, psiGx = psiGy = b.psi1;
    }

    // Axial resistance NR = ψ A fd / 10 [kN].
    if (multi) {
        const double Aw = need(in.totals ? in.totals->A_w : std::nullopt, "A wielog");
        if (result.missing) return result;
        r.NR = (F.N < 0.0 ? r.psi1 : 1.0) * Aw * fd / 10.0;
        const bool whole = in_range(arr, 1, 8) || in_range(arr, 12, 24);
        r.NRwielog = whole ? in.psi * Aw * fd / 10.0 : kNotComputed;
    } else {
        r.NR = in.psi * A * fd / 10.0;
    }
    if (!(r.NR > 0.0) || !std::isfinite(r.NR)) return fail(non_finite_text(Engine::Pirvex, "NR"));
    const double rN = squared(F.N / r.NR);

    // Bending about x and shear Vy.
    BendingResult bending;
    r.MRx = r.MRVx = 1e-10;
    r.VRy = r.VRyN = kNotComputed;
    const bool single_x = !multi || in_range(arr, 1, 4);
    if (F.Mx != 0.0 || F.Vy != 0.0) {
        double MRx = 1e-10, VRy = kNotComputed;
        if (single_x) {
            const double alfapx = need.reserve(in.alfapx, "alfapx");
            const double Wtex = need.stability(in.x.Wte, "Wtex");
            psiGx = need.stability(psiGx, "psiGx");
            // Elastic limit of the effective section and plastic resistance of the gross one.
            const double MRxel = ((alfapx - 1.0) * psiGx + 1.0) * Wtex * fd / 1000.0;
            const double alpha = class_bx > 2 ? 1.0 : alfapx;
            const double Wsel = F.Mx > 0.0 ? need(p.Wxmax, "Wxmax") : need(p.Wx, "Wx");
            const double MRxpl = alpha * psiGx * Wsel * fd / 1000.0;
            MRx = std::min(MRxpl, MRxel);
            // A section whose fibres differ resists each way otherwise (the bent-wall engine's
            // effective section takes the same side: Wxmax compressed unless Mx' < 0).
            if (F.Mx != 0.0 && p.Wx && p.Wxmax && *p.Wx != *p.Wxmax)
                r.MRx_compressed =
                    F.Mx > 0.0 ? exchange::CompressedFibre::Wxmax : exchange::CompressedFibre::Wx;
            // A section with a shear area has it left to the web by the bent-wall check.
            VRy = shear_resistance(p.Avx ? need.stability(in.x.Ave, "Avex") : in.x.Ave, fd);
        }
        if (multi) {
            const double factor = in_range(arr, 1, 2) ? 3.0 : in_range(arr, 3, 4) ? 2.0 : 1.0;
            MRx *= factor;
            if (!not_computed(VRy)) VRy *= factor;
            if (in_range(arr, 5, 11) || in_range(arr, 25, 28)) {
                MRx = psiGx * need(in.totals ? in.totals->Wx_w : std::nullopt, "Wx wielog") * fd / 1000.0;
                VRy = kNotComputed;
            }
        }
        double MRVx = MRx;
        const double v2 = shear_ratio_squared(F.Vy, VRy);
        if (single_x) {
            const bool doubly_symmetric_i =
                class_bx < 3 && f(4) == 1 && f(17) == 1 && need(p.Ix, "Ix") > need(p.Iy, "Iy");
            if (doubly_symmetric_i) {
                if (std::fabs(F.Vy) > 0.6 * VRy) MRVx = (1.108 - 0.3 * v2) * MRx;
            } else if (std::fabs(F.Vy) > 0.3 * VRy) {
                MRVx = (1.0 - v2 * need.stability_second_moment(in.x.Jwe, "Jwex") /
                                  need.stability_second_moment(in.x.Je, "Jex")) *
                       MRx;
            }
        }
        if (kind == 2 && class_bx < 3 && crossed_tees(in.welded_code))
            MRVx = std::fabs(F.Vy) > 0.6 * VRy ? (1.108 - 0.3 * v2) * MRx : MRx;
        r.MRx = MRx;
        r.MRVx = std::max(MRVx, 1e-6);
        r.VRy = VRy;
        r.VRyN = reduced_shear(VRy, rN);
    }

    // Bending about y and shear Vx.
    r.MRy = r.MRVy = 1e-6;
    r.VRx = r.VRxN = kNotComputed;
    const bool single_y = !multi || in_range(arr, 5, 8);
    if (F.My != 0.0 || F.Vx != 0.0) {
        double MRy = 0.0, VRx = kNotComputed;
        if (single_y) {
            const double alfapy = need.reserve(in.alfapy, "alfapy");
            psiGy = need.stability(psiGy, "psiGy");
            const double MRyel = alfapy * need.stability(in.y.Wte, "Wtey") * fd / 1000.0;
            const double alpha = class_by > 2 ? 1.0 : alfapy;
            const double MRypl = alpha * psiGy * need(p.Wy, "Wy") * fd / 1000.0;
            if (MRypl > MRyel)
                MRy = MRyel, bending.alpha_y = alfapy;
            else
                MRy = MRypl, bending.alpha_y = alpha;
            VRx = shear_resistance(p.Avy ? need.stability(in.y.Ave, "Avey") : in.y.Ave, fd);
        }
        const bool channel =
            (f(1) == 1 && f(17) == 2) || (kind == 2 && (in.welded_code == 16 || in.welded_code == 36));
        if (channel && !not_computed(VRx)) {
            // Shear force of a channel off its shear centre (eccentricity e [mm → cm]).
            const double t =
                F.Vx * (in.e_mm / 10.0) * need(p.tw, "tw") / (VRx * need(p.bf, "bf") * need(p.tf, "tf"));
            MRy *= 0.85 - squared(t);
        } else if (channel) {
            MRy *= 0.85;
        }
        if (multi) {
            if (in_range(arr, 1, 4) || in_range(arr, 9, 11) || in_range(arr, 25, 28)) {
                MRy = psiGy * need(in.totals ? in.totals->Wy_w : std::nullopt, "Wy wielog") * fd / 1000.0;
                VRx = kNotComputed;
            } else if (in_range(arr, 5, 8)) {
                MRy *= 2.0;
                if (!not_computed(VRx)) VRx *= 2.0;
            }
        }
        MRy = std::max(MRy, 1e-6);
        double MRVy = MRy;
        const double v2 = shear_ratio_squared(F.Vx, VRx);
        if (single_y && std::fabs(F.Vx) > 0.3 * VRx)
            MRVy = (1.0 - v2 * need.stability_second_moment(in.y.Jwe, "Jwey") /
                              need.stability_second_moment(in.y.Je, "Jey")) *
                   MRy;
        if (kind == 2 && class_by < 3 && crossed_tees(in.welded_code))
            MRVy = std::fabs(F.Vx) > 0.6 * VRx ? (1.108 - 0.3 * v2) * MRy : MRy;
        r.MRy = bending.MRy = MRy;
        r.MRVy = std::max(MRVy, 1e-6);
        r.VRx = VRx;
        r.VRxN = reduced_shear(VRx, rN);
    }

    // The web under a point force.
    double Prc = kNotComputed;
    if (point_force_present(F.P)) {
        const PointForceResult pf = Sila_skupiona(in, bending);
        if (missing(pf.missing)) return result;
        if (pf.failure) return fail(*pf.failure);
        r.eta_applied = pf.eta_applied;
        r.Prc = Prc = pf.Prc;
        r.h1min_cm = pf.h1min_cm;
        if (!(Prc > 0.0) || !std::isfinite(Prc)) return fail(non_finite_text(Engine::Pirvex, "Prc"));
    }

    // Web checks of formula (24).
    r.web24x = r.web24y = kNotComputed;
    if (F.P != 0.0 && (f(13) == 0 || f(4) == 0)) return fail("16 NIE DOZWOLONE OBCIAZENIE SILA SKUPIONA!!!");
    const auto compressive = [](double Nw) { return Nw <= -1e-6 ? Nw : 0.0; };
    const bool x_class4 = class_bx == 4 || in.class_web_compression == 4 || in.class_shear_y == 4;
    if (x_class4 && (F.Mx != 0.0 || F.Vy != 0.0) && f(12) > 0 && single_x) {
        double Nw = F.N;
        if (f(17) == 3) {
            const double box = need(p.box, "box");
            Nw -= std::fabs(F.My) * 100.0 * A * box / ((box + need(p.tw, "tw")) * need(p.Wy, "Wy"));
        }
        Nw = compressive(Nw);
        const double m = std::fabs(need.stability(in.x.Mw, "Mwx") / need.stability(in.x.MRw, "MRwx"));
        const double v2 = shear_ratio_squared(F.Vy, r.VRy);
        if (F.P == 0.0 || in.point.ribs_carry_force()) {
            r.web24x = squared(m + std::fabs(Nw) / r.NR) + v2;
        } else {
            const double u = m + 10.0 * std::fabs(Nw) / (A * in.psi * fd);
            const double q = F.P / Prc;
            r.web24x = squared(u + q) - 3.0 * need.stability(in.x.fipminw, "fipminwx") * u * q + v2;
        }
    }
    const bool y_class4 = class_by == 4 || in.class_shear_x == 4;
    if (y_class4 && (F.My != 0.0 || F.Vx != 0.0) && f(12) > 1 && single_y) {
        double Nw = F.N;
        if (f(17) == 3) {
            const double boy = need(p.boy, "boy");
            Nw -= std::fabs(F.Mx) * 100.0 * A * boy / ((boy + need(p.tf, "tf")) * need(p.Wx, "Wx"));
        }
        Nw = compressive(Nw);
        const double m = std::fabs(need.stability(in.y.Mw, "Mwy") / need.stability(in.y.MRw, "MRwy"));
        r.web24y = squared(m + 10.0 * std::fabs(Nw) / (A * in.psi * fd)) + shear_ratio_squared(F.Vx, r.VRx);
    }

    // Utilisation of the section, formula (55): every moment taken, whatever its size.
    r.utilisation = std::fabs(F.N) / r.NR;
    if (F.Mx != 0.0) r.utilisation += std::fabs(F.Mx) / r.MRVx;
    if (F.My != 0.0) r.utilisation += std::fabs(F.My) / r.MRVy;
    return result;
}

}  // namespace engines::pirvex
