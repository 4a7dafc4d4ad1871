#include "engines/sendal/member_buckling.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engines/common/buckling_factor.h"
#include "engines/common/status.h"
#include "exchange/file_names.h"
#include "exchange/physical_bounds.h"
#include "support/fixed_decimals.h"

namespace engines::sendal {

namespace {

constexpr int X = 0;
constexpr int Y = 1;
// pi^2 E for E = 205 GPa: kN from cm4 over m^2; G = 80 GPa: kN cm2 from cm4.
constexpr double kPi2E = std::numbers::pi * std::numbers::pi * 2.05;
constexpr double kG = 8000.0;

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// The laced arrangements: the lacing across ax (the member's slenderness about y), and across ay
// (about x).
bool laced_across_ax(int t) {
    return t == 2 || t == 4 || t == 10 || t == 11 || (in_range(t, 14, 24) && t % 2 == 0) || t == 26 ||
           t == 28;
}
bool laced_across_ay(int t) { return t == 6 || t == 8 || t == 10 || t == 26 || t == 28; }

// The state of one run of the computation.
class Buckling {
public:
    explicit Buckling(const BucklingInput& in) : in_(in), s_(in.section) {
        for (int b : {X, Y}) {
            r_.mu[b] = in.blocks[b].mu;
            r_.length_mm[b] = in.blocks[b].length_mm;
        }
        NR_ = in.NR_kN;
        psi_b_ = in.psi;
    }

    BucklingResult run() {
        if (s_.kind == 3 && !branch_slenderness()) return r_;
        if (s_.kind == 3) NR_ = in_.fd_MPa * s_.A_w_cm2 * psi_b_ / 10.0;
        if (!crosswise_angles(s_)) {
            // A channel's buckling data are given about the member's axes, which are the
            // section's axes turned (x parallel to the web).
            const bool turned = s_.flag17 == 2 && s_.kind != 3;
            for (int axis : {X, Y}) {
                if (!axis_buckling(axis, turned ? 1 - axis : axis)) return r_;
            }
        }
        torsional_buckling();
        return r_;
    }

private:
    bool fail(std::string text) {
        r_.failure = std::move(text);
        return false;
    }
    bool finite(double value, const char* quantity) {
        return std::isfinite(value) || fail(non_finite_text(Engine::Sendal, quantity));
    }
    double phi(int curve, int flag1, int flag3, double lambda_bar) const {
        return Fi_wyboczenia({curve, flag1, flag3, s_.flag17, s_.h_cm, s_.bf_cm}, lambda_bar);
    }
    bool multi_branch() const { return s_.kind == 3; }

    // Slenderness of the laced member's chords, (47) of PN-90/B-03200, with the chord distance a.
    double laced_slenderness(double a_cm, double Ad) const {
        const int t = s_.member_type;
        const double m = (t == 1 || t == 2) ? 2.0 : t == 11 ? 1.5 : in_range(t, 13, 24) ? 1.0 : 2.0;
        double e = a_cm * 10.0 / s_.l1_mm;
        if (s_.bracing_code == 2) e *= 2.0;
        e = std::min(e, 1.0);
        double lambda = 5.3 * std::sqrt(s_.A_w_cm2 / (m * Ad * e));
        if (s_.bracing_code == 5) lambda *= 0.75;
        if (s_.bracing_code == 1) lambda *= 1.25;
        return lambda;
    }

    // The branch between battens or lacing nodes: psi_b and the branch slenderness per axis;
    // two angles crosswise have their own slenderness check.
    bool branch_slenderness() {
        const int t = s_.member_type;
        const double eps = std::sqrt(215.0 / in_.fd_MPa);
        if (crosswise_angles(s_)) {
            const double s_mm =
                in_.blocks[X].mu * in_.blocks[X].length_mm + in_.blocks[Y].mu * in_.blocks[Y].length_mm;
            const double im = std::sqrt(s_.Ix_w_cm4 / s_.A_w_cm2);
            const double lambda_bar = std::sqrt(in_.psi) * s_mm / 10.0 / (2.0 * im * eps * 84.354);
            const double lambda = s_mm / (20.0 * im);
            if (!finite(lambda, "lambda") || !finite(lambda_bar, "lambda_psi")) return false;
            if (lambda > 250 || lambda_bar > 3) return fail(member_slenderness_text(lambda, lambda_bar));
            r_.phi_x = phi(3, 1, 3, lambda_bar);
            return finite(r_.phi_x, "fi_x");
        }
        const bool about_y = branch_buckles_about_y(s_);
        const double I_branch = about_y ? s_.Iy_cm4 : s_.Ix_cm4;
        const int curve = about_y ? s_.flag6 : s_.flag5;
        // The X lacing doubles the bars. A member laced in two planes has the plane Y's bars across
        // ay (the engine refuses a member without them, missing_lacing).
        const auto lacing = [&](double value) { return s_.bracing_code == 3 ? 2.0 * value : value; };
        const double Ad = lacing(s_.Ad);
        const double Ad_y = laced_in_two_planes(s_) ? lacing(s_.Ad_y) : Ad;
        double lambda1 = (s_.l1_mm / 10.0) / std::sqrt(I_branch / s_.A_cm2);
        if ((t == 9 || t == 10) && s_.bracing_code == 5) lambda1 *= 0.75;
        const double phi1 = phi(curve, s_.flag1, s_.flag3, relative_slenderness(lambda1, in_.fd_MPa));
        if (!finite(phi1, "fi1")) return false;
        psi_b_ = std::min(phi1, in_.psi);

        // Battened members: the branch slenderness about the axis across the battens.
        const bool odd_13_23 = in_range(t, 13, 23) && t % 2 == 1;
        if (t == 1 || t == 3 || odd_13_23) {
            lambda1_ = {0.001, lambda1};
        } else if (t == 5 || t == 7) {
            lambda1_ = {lambda1, 0.001};
        } else if (t == 9 || t == 25 || t == 27) {
            lambda1_ = {lambda1, lambda1};
        }
        // Laced members: the slenderness of the lacing replaces it.
        if (laced_across_ax(t)) {
            lambda1_[Y] = laced_slenderness(s_.ax_w_cm, Ad);
            if (t == 11) lambda1_[X] = lambda1_[Y];
        }
        if (laced_across_ay(t)) lambda1_[X] = laced_slenderness(s_.ay_w_cm, Ad_y);
        return finite(lambda1_[X], "lambda1") && finite(lambda1_[Y], "lambda1");
    }

    // The curve and section data of phi for the axis.
    double axis_phi(int axis, double lambda_bar) const {
        const int t = s_.member_type;
        const int own_curve = axis == X ? s_.flag5 : s_.flag6;
        if (multi_branch()) {
            const bool own = axis == X ? in_range(t, 1, 4) : in_range(t, 5, 8);
            if (in_range(t, 13, 24)) return phi(3, s_.flag1, 1, lambda_bar);
            if (!own && (in_range(t, 1, 11) || in_range(t, 25, 28))) return phi(2, 1, 3, lambda_bar);
        }
        return phi(own_curve, s_.flag1, s_.flag3, lambda_bar);
    }

    // Flexural buckling about one axis of the section with the data of block `b`.
    bool axis_buckling(int axis, int b) {
        const AxisBlock& block = in_.blocks[b];
        const double A = multi_branch() ? s_.A_w_cm2 : s_.A_cm2;
        const double I =
            multi_branch() ? (axis == X ? s_.Ix_w_cm4 : s_.Iy_w_cm4) : (axis == X ? s_.Ix_cm4 : s_.Iy_cm4);
        double mu = block.mu;
        if (block.frame_type != 0) {
            const auto frame = frame_column_mu(block, I);
            if (!frame) return fail(non_finite_text(Engine::Sendal, "mi"));
            mu = *frame;
        }
        r_.mu[b] = mu;
        r_.length_mm[b] = block.length_mm;

        const int t = s_.member_type;
        double lambda = mu * (block.length_mm / 1000.0) * 100.0 / std::sqrt(I / A);
        if (multi_branch()) {
            const double m = (t == 1 || t == 2) ? 3.0 : 2.0;
            lambda = std::sqrt(lambda * lambda + m / 2.0 * lambda1_[axis] * lambda1_[axis]);
        }
        if (!finite(lambda, "lambda")) return false;
        if (lambda > 250) return fail(slenderness_text(lambda));

        double lambda_bar =
            relative_slenderness(lambda, in_.fd_MPa) * std::sqrt(multi_branch() ? psi_b_ : in_.psi);
        if (!finite(lambda_bar, "lambda_kreska")) return false;
        lambda_bar = std::max(lambda_bar, 0.001);
        if (multi_branch() &&
            ((axis == X && (in_range(t, 1, 4) || in_range(t, 13, 24))) || (axis == Y && in_range(t, 5, 8)))) {
            lambda_bar *= std::sqrt(in_.psi / psi_b_);
        }
        (axis == X ? r_.lambda_bar_x : r_.lambda_bar_y) = lambda_bar;
        Ncr_[axis] = 1.3225 * NR_ / (lambda_bar * lambda_bar);
        if (lambda_bar > 3) return fail(relative_slenderness_text(lambda_bar));
        const double f = axis_phi(axis, lambda_bar);
        (axis == X ? r_.phi_x : r_.phi_y) = f;
        return finite(f, axis == X ? "fi_x" : "fi_y");
    }

    // Torsional and flexural-torsional buckling of open welded shapes with at most one axis
    // of symmetry (and of doubly symmetric shapes other than I sections).
    void torsional_buckling() {
        // NR not computed: the resistance engine counts an axial force of 0.01 kN or less as
        // absent, and with it the torsional buckling it would check; the factor stays 1.
        if (!torsional_buckling_applies(s_) || NR_ >= exchange::kNotComputedFrom) return;
        // A member held against buckling about y and in torsion (both buckling lengths 0, the
        // "m=0.0" buttons) has no flexural-torsional buckling where its section warps: Ny and Nz
        // are unbounded. A section without warping stiffness still buckles in torsion.
        const int by = s_.flag17 == 2 ? X : Y;  // the block that holds the section's y axis
        const bool warps = s_.Iomega_cm6 > 0.0;
        const bool held_y = r_.mu[by] * r_.length_mm[by] == 0.0;
        if (warps && held_y && in_.mu_phi * in_.l_phi_mm == 0.0) return;
        const double i0 = std::sqrt(s_.ys_cm * s_.ys_cm + (s_.Ix_cm4 + s_.Iy_cm4) / s_.A_cm2);
        const double ml = in_.mu_phi * in_.l_phi_mm / 1000.0;
        // Nz = (pi^2 E Iomega / (mu_phi l_phi)^2 + G IT) / i0^2. Only the warping term depends on
        // the torsional length: over a length of nothing it holds the section (Nz taken as 1e9);
        // a section without warping (welded tees, angles, crosses) buckles at G IT / i0^2 at any
        // torsional length, mu_phi = 0 included.
        double Nz = kG * s_.IT_cm4 / (i0 * i0);
        if (warps) Nz = ml <= 0.01 ? 1e9 : (kPi2E * s_.Iomega_cm6 / (ml * ml) + kG * s_.IT_cm4) / (i0 * i0);
        double Ncr = Nz;
        // Held against buckling about y, a section without warping buckles in torsion alone.
        if (s_.flag4 == 2 && !(held_y && !warps)) {
            // A section without warping has no torsional buckling length or factor of its own (N_z
            // at any length, above; the buckling-length dialog asks for none, so the file's mu_phi
            // and l_phi are whatever an earlier member left): its torsion couples fully with the
            // buckling about y, beta 1.
            const double beta =
                warps ? coupling_factor(r_.mu[by] * r_.length_mm[by], in_.mu_phi * in_.l_phi_mm) : 1.0;
            const double Ny = Ncr_[Y];
            const double rest = 1.0 - beta * (s_.ys_cm / i0) * (s_.ys_cm / i0);
            Ncr = ((Ny + Nz) - std::sqrt((Ny + Nz) * (Ny + Nz) - 4.0 * Ny * Nz * rest)) / (2.0 * rest);
        }
        if (!finite(Ncr, "Ncr")) return;
        const double lambda_bar = 1.15 * std::sqrt(NR_ / Ncr);
        if (!finite(lambda_bar, "lambda_fi")) return;
        if (lambda_bar > 3) {
            fail(relative_slenderness_text(lambda_bar));
            return;
        }
        r_.phi_f = phi(3, s_.flag1, s_.flag3, lambda_bar);
        finite(r_.phi_f, "fi_fi");
    }

    const BucklingInput& in_;
    const MemberSection& s_;
    BucklingResult r_;
    double NR_ = 0.0;
    double psi_b_ = 1.0;
    std::array<double, 2> lambda1_{0.0, 0.0};
    std::array<double, 2> Ncr_{0.0, 0.0};
};

}  // namespace

double coupling_factor(double ly_mm, double l_phi_mm) {
    const double longer = std::max(ly_mm, l_phi_mm);
    if (!(longer > 0)) return 1.0;
    return std::sqrt(std::min(ly_mm, l_phi_mm) / longer);
}

double relative_slenderness(double lambda, double fd_MPa) {
    return lambda / (std::sqrt(215.0 / fd_MPa) * 84.354);
}

std::string slenderness_text(double lambda) {
    return "10 ZA DUZA SMUKLOSC=" + support::format_decimals(lambda, 2) +
           " >250 - OBLICZENIE POZA ZAKRESEM PN-90/B-03200!";
}

std::string relative_slenderness_text(double lambda_bar) {
    return "9 SCISKANIE OSIOWE SMUKLOSC WZGLEDNA=" + support::format_decimals(lambda_bar, 2).substr(0, 5) +
           " >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!";
}

std::string member_slenderness_text(double lambda, double lambda_bar) {
    std::string whole = support::format_decimals(lambda, 0);
    if (whole.size() < 3) whole.insert(0, 3 - whole.size(), ' ');
    return "16 ZA DUZA SMUKLOSC PRETA lambda=" + whole +
           ">250 LUB lambda_psi=" + support::format_decimals(lambda_bar, 2) + ">3";
}

BucklingResult member_buckling(const BucklingInput& in) { return Buckling(in).run(); }

bool crosswise_angles(const MemberSection& s) { return s.kind == 3 && s.member_type == 12; }

bool branch_buckles_about_y(const MemberSection& s) { return s.member_type <= 4; }

bool laced_in_two_planes(const MemberSection& s) {
    return s.kind == 3 && (s.member_type == 10 || s.member_type == 26 || s.member_type == 28);
}

bool laced(const MemberSection& s) {
    return s.kind == 3 && (laced_across_ax(s.member_type) || laced_across_ay(s.member_type));
}

std::optional<std::string> missing_lacing(const MemberSection& s) {
    if (!laced(s)) return std::nullopt;
    const bool two_planes = laced_in_two_planes(s);
    const auto text = [](std::string_view where, double Ad, int line) {
        return "28 BRAK SKRATOWANIA" + std::string(where) +
               ": POLE PRZEKROJU STEZENIA Ad=" + exchange::refused_value_text(Ad) + " W PLIKU " +
               std::string(exchange::kSectionFile.engines) + " (WIERSZ " + std::to_string(line) + ") W " +
               std::string(engine_exe_name(Engine::Sendal)) + "!";
    };
    if (!(s.Ad > 0)) return text(two_planes ? " W PLASZCZYZNIE X" : "", s.Ad, 13);
    if (two_planes && !(s.Ad_y > 0)) return text(" W PLASZCZYZNIE Y", s.Ad_y, 14);
    return std::nullopt;
}

bool torsional_buckling_applies(const MemberSection& s) {
    return (s.kind == 1 || s.kind == 2) && s.flag1 != 1 && s.flag3 < 3 && s.flag4 < 4 &&
           (s.flag17 != 1 || s.flag4 > 1);
}

}  // namespace engines::sendal
