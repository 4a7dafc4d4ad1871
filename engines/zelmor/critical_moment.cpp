#include "engines/zelmor/critical_moment.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "engines/common/result_file.h"
#include "engines/common/status.h"
#include "exchange/equivalent_moment.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/text.h"
#include "exchange/unreduced_spacing.h"
#include "support/fixed_decimals.h"

namespace engines::zelmor {

namespace {

// pi^2 E for E = 205 GPa: kN from cm4 over m^2.
constexpr double kPi2E = std::numbers::pi * std::numbers::pi * 2.05;
// G = 80 GPa: kN cm2 from IT in cm4.
constexpr double kG = 8000.0;
// A slenderness that steps (40) and (41) settle: no reduction, fiL = 1.000 to three decimals.
constexpr double kSettled = 0.001;
constexpr double kSettledDiaphragm = 0.004;

// One row of the coefficient table; -1 in the case columns matches any code. Rows whose A1 and
// B are divided by beta carry `over_beta`.
struct TableRow {
    int bracing, load, restraint;
    double A1, A2, B, mu_y, mu_w;
    bool over_beta;
};

constexpr int kAny = -1;

// Critical-moment coefficients of annex 1 of PN-90/B-03200 for the cantilever (1), the beam
// without bracing (2) and the beam braced by purlins (4).
constexpr std::array<TableRow, 15> kCoefficientRows{{
    {1, 1, kAny, 0, 0, 1.0, 2.0, 2.0, false},
    {1, 2, kAny, 0, 3.4, 4.1, 2.0, 2.0, false},
    {1, 3, kAny, 0, 1.1, 2.56, 2.0, 2.0, false},
    {2, 4, 1, 1.0, 0, 1.0, 1.0, 1.0, true},
    {2, 4, 2, 1.33, 0, 1.15, 1.0, 0.5, true},
    {2, 4, 3, 1.0, 0, 1.0, 0.5, 0.5, true},
    {2, 5, 1, 0.61, 0.53, 1.14, 1.0, 1.0, false},
    {2, 5, 2, 1.23, 0.52, 1.31, 1.0, 0.5, false},
    {2, 5, 3, 0.68, 0.29, 0.97, 0.5, 0.5, false},
    {2, 6, 1, 0.55, 0.76, 1.37, 1.0, 1.0, false},
    {2, 6, 2, 1.07, 0.87, 1.46, 1.0, 0.5, false},
    {2, 6, 3, 0.62, 0.5, 1.12, 0.5, 0.5, false},
    {2, 7, kAny, 0.27, 1.61, 1.88, 0.5, 0.5, false},
    {2, 8, kAny, 0, 1.23, 1.23, 0.5, 0.5, false},
    {4, kAny, kAny, 1.0, 0, 1.0, 1.0, 1.0, true},
}};

// Member braced by a diaphragm (3): K1 multiplies (d - b_y), K2 (d - sigma a_s). The restraint
// column is 1, or -2 for "any restraint other than 1".
struct DiaphragmRow {
    int load, restraint;
    double K1, K2, mu_y, mu_w;
};
constexpr int kNotOne = -2;
constexpr std::array<DiaphragmRow, 8> kDiaphragmRows{{
    {4, 1, 2.0, 0, 1.0, 1.0},
    {4, kNotOne, 2.0, 0, 0.5, 0.5},
    {5, 1, 0.93, 0.81, 1.0, 1.0},
    {5, kNotOne, 1.43, 0.61, 0.5, 0.5},
    {6, 1, 0.6, 0.81, 1.0, 1.0},
    {6, kNotOne, 1.0, 0.81, 0.5, 0.5},
    {7, kAny, 0.15, 0.91, 0.5, 0.5},
    {8, kAny, 0, 1.62, 0.5, 0.5},
}};

bool matches(int column, int code) {
    if (column == kAny) return true;
    if (column == kNotOne) return code != 1;
    return column == code;
}

// The case of the table gap, named so the user can see which combination was given.
std::string table_gap_text(const LtbRecord& r) {
    return "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200 (WSKprzyp=" + std::to_string(r.bracing) +
           " WSKobc=" + std::to_string(r.load) + " WSKwar=" + std::to_string(r.restraint) + ")!";
}

double moment_of_axis(const LtbInput& in) { return in.axis == 1 ? in.Mx_kNm : in.My_kNm; }

// The first of the named section values about to be used that was not computed.
std::optional<std::string> first_missing(std::initializer_list<std::pair<const char*, double>> values) {
    for (const auto& [name, value] : values)
        if (exchange::is_not_computed(value)) return name;
    return std::nullopt;
}

// beta for the axis: of the end moments where the record gives the other one (and the member's moment
// then takes it too, record_end_moment_kNm), else that of the uniform moment, 1, on the safe side:
// an M2 the record gives for no linear moment is none.
double beta_of_axis(const LtbInput& in) {
    if (!record_end_moment_kNm(in.record)) return 1.0;
    const double m = moment_of_axis(in);
    return equivalent_moment_factor(std::fabs(m), m >= 0 ? 1 : -1, in.record.M2_kNm);
}

// A bracing case for which the standard gives no slenderness (none the design application writes).
std::string no_rule_text(const LtbRecord& r) {
    return "11 PN-90/B-03200 NIE PODAJE SMUKLOSCI ZWICHRZENIA DLA PRZYPADKU WSKprzyp=" +
           std::to_string(r.bracing) + "!";
}

}  // namespace

double equivalent_moment_factor(double M_kNm, int t, double M2_kNm) {
    // The larger of the two end moments is M1 whichever was given as the moment: an M2 a little
    // beyond M moves beta a little, as one a little within it does.
    return exchange::end_moment_factor(exchange::ordered_end_moments(M_kNm, t * M2_kNm).ratio);
}

std::optional<double> record_end_moment_kNm(const LtbRecord& r) {
    if (!exchange::gives_end_moment(r.bracing, r.load)) return std::nullopt;
    return r.M2_kNm;
}

std::optional<McrCoefficients> mcr_coefficients(int bracing, int load, int restraint, double beta) {
    if (bracing == exchange::kStezenieTarcza) {
        for (const auto& row : kDiaphragmRows) {
            if (row.load == load && matches(row.restraint, restraint)) {
                McrCoefficients c;
                c.K1 = row.K1;
                c.K2 = row.K2;
                c.mu_y = row.mu_y;
                c.mu_w = row.mu_w;
                return c;
            }
        }
        return std::nullopt;
    }
    for (const auto& row : kCoefficientRows) {
        if (row.bracing == bracing && matches(row.load, load) && matches(row.restraint, restraint)) {
            McrCoefficients c;
            c.A1 = row.over_beta ? row.A1 / beta : row.A1;
            c.A2 = row.A2;
            c.B = row.over_beta ? row.B / beta : row.B;
            c.mu_y = row.mu_y;
            c.mu_w = row.mu_w;
            return c;
        }
    }
    return std::nullopt;
}

CriticalForces critical_forces(const LtbSection& s, double M_kNm, double ao_mm, double l1_mm, double mu_y,
                               double mu_w, BendingPlane plane) {
    CriticalForces f;
    f.sigma = M_kNm >= 0 ? 1.0 : -1.0;
    const bool in_plane = plane == BendingPlane::symmetry_plane;
    f.ys_cm = in_plane ? s.ys_cm : 0.0;
    f.a_s_cm = f.sigma * f.ys_cm - ao_mm / 10.0;
    f.b_y_cm = in_plane ? s.ys_cm - s.rx_cm / 2.0 : 0.0;
    f.i_s_cm = std::sqrt(s.ys_cm * s.ys_cm + (s.Ix_cm4 + s.Iy_cm4) / s.A_cm2);
    const double I_min = s.Iy_cm4 < s.Ix_cm4 ? s.Iy_cm4 : s.Ix_cm4;
    const double ly_m = mu_y * l1_mm / 1000.0;
    const double lw_m = mu_w * l1_mm / 1000.0;
    f.Ny_kN = kPi2E * I_min / (ly_m * ly_m);
    f.Nz_kN = (kPi2E * s.Iomega_cm6 / (lw_m * lw_m) + kG * s.IT_cm4) / (f.i_s_cm * f.i_s_cm);
    return f;
}

double critical_moment(const CriticalForces& f, const McrCoefficients& c, int bracing) {
    double A0_m = (c.A1 * f.sigma * f.b_y_cm + c.A2 * f.a_s_cm) / 100.0;
    if (bracing == exchange::kWspornik) A0_m = -A0_m;
    const double first = A0_m * f.Ny_kN;
    const double radius = c.B * f.i_s_cm / 100.0;
    return std::fabs(first + std::sqrt(first * first + radius * radius * f.Ny_kN * f.Nz_kN));
}

double ltb_slenderness(double MR_kNm, double Mcr_kNm) { return 1.15 * std::sqrt(MR_kNm / Mcr_kNm); }

double ltb_factor(double lambda_L, double n) { return std::pow(1.0 + std::pow(lambda_L, 2.0 * n), -1.0 / n); }

std::string ltb_slenderness_text(double lambda_L) {
    return "9 ZWICHRZENIE SMUKLOSC WZGLEDNA=" + support::format_decimals(lambda_L, 2) +
           " >3 OBLICZENIE POZA ZAKRESEM PN-90/B-03200!";
}

std::string ltb_case_text() { return "11 PRZYPADEK ZWICHRZENIA POZA ZAKRESEM PN-90/B-03200!"; }

LtbResult ltb_for_axis(const LtbInput& in) {
    const LtbRecord& rec = in.record;
    const LtbSection& sec = in.section;
    LtbResult r;

    // Mcr of the record counts only for the case "other" (0); it is otherwise computed here.
    std::optional<double> Mcr;
    if (rec.bracing == exchange::kInny) Mcr = rec.Mcr_kNm > 0 ? rec.Mcr_kNm : 1e-6;
    std::optional<double> lambda;
    double l1_max_cm = 0.0;
    const double MR = in.axis == 1 ? in.MRx_kNm : in.MRy_kNm;
    const double b0_cm = in.axis == 1 ? sec.box_cm : sec.boy_cm;
    const char* b0_name = in.axis == 1 ? "box" : "boy";
    const auto missing = [&r](std::initializer_list<std::pair<const char*, double>> values) {
        r.missing = first_missing(values);
        return r.missing.has_value();
    };
    const double steel = std::sqrt(215.0 / in.fd_MPa);
    const double l1_cm = rec.l1_mm / 10.0;
    const bool channel = in.shape.flag17 == 2;

    // (40): a rolled I section bent about its major axis between restraints.
    if (in.shape.kind == 1 && in.shape.flag17 == 1 && in.axis == 1 &&
        (rec.bracing == exchange::kBelkaBezStezen || rec.bracing == exchange::kStezenieRyglami) &&
        rec.load == exchange::kMomentLiniowy) {
        if (missing({{"Iy", sec.Iy_cm4}, {"A", sec.A_cm2}})) return r;
        l1_max_cm = 35.0 * std::sqrt(sec.Iy_cm4 / sec.A_cm2) * steel / beta_of_axis(in);
        if (l1_cm <= l1_max_cm) lambda = kSettled;
    }
    // (41): closed sections that are no cantilever; multi-branch members only within the spacing
    // of (41) halved. The wizard asks no detail of a member within it by the same rule.
    const bool multi_branch = in.shape.kind == 3;
    if (multi_branch || (in.shape.flag3 > 2 && in.shape.flag4 != 0)) {
        const auto shape = multi_branch ? exchange::LateralSupportShape::multi_branch
                                        : exchange::LateralSupportShape::closed_section;
        if (exchange::has_unreduced_spacing(shape, rec.bracing)) {
            if (missing({{b0_name, b0_cm}})) return r;
            l1_max_cm = exchange::unreduced_spacing_cm(shape, b0_cm, in.fd_MPa);
            if (exchange::within_unreduced_spacing(rec.l1_mm, l1_max_cm)) {
                lambda = kSettled;
            } else if (multi_branch) {
                r.failure = ltb_case_text();
                return r;
            }
        }
    }

    if (!lambda && channel && in.axis == 1 && rec.bracing != exchange::kInny) {
        // A channel bent about the axis parallel to its web takes its critical moment only as
        // given: no reduction otherwise, and no slenderness to report.
        r.fiL = 1.0;
        if (l1_max_cm > 0) r.l1_max_cm = l1_max_cm;
        return r;
    }
    if (!lambda && channel && in.axis == 2 &&
        (rec.bracing == exchange::kBelkaBezStezen || rec.bracing == exchange::kStezenieRyglami)) {
        // A channel bent about its axis of symmetry between lateral supports: the closed
        // formula of PN-90/B-03200 for channels.
        if (missing({{"h", sec.h_cm}, {"bf", sec.bf_cm}, {"tf", sec.tf_cm}})) return r;
        lambda = 0.05625 * std::sqrt((rec.lo_mm / 10.0) * sec.h_cm * beta_of_axis(in) * in.fd_MPa /
                                     (sec.bf_cm * sec.tf_cm * 215.0));
    } else if (!lambda && rec.bracing == exchange::kInny) {
        // A channel bent about the axis parallel to its web with no critical moment given.
        if (channel && in.axis == 1 && *Mcr <= 1e-6) {
            r.failure = ltb_case_text();
            return r;
        }
        lambda = ltb_slenderness(MR, *Mcr);
    } else if (!lambda && rec.bracing <= exchange::kStezenieRyglami) {
        // The coefficients of annex 1 (cantilever, beam, purlins) or the member braced by a
        // diaphragm; a channel is bent here about its axis of symmetry, its shear centre beside
        // the plane of the loads, and the sign that says which side is compressed is its own
        // moment's.
        const BendingPlane plane = channel ? BendingPlane::symmetry_axis : BendingPlane::symmetry_plane;
        const double M_sign = channel ? in.My_kNm : in.Mx_kNm;
        const int s = channel ? (in.My_kNm >= 0 ? 1 : -1) : in.sign;
        // beta enters the rows of the linear moment (over_beta), worked out before the restraint is
        // looked at.
        const double beta = beta_of_axis(in);
        const auto c = mcr_coefficients(rec.bracing, rec.load, rec.restraint, beta);
        if (!c) {
            r.failure = table_gap_text(rec);
            return r;
        }
        if (missing({{"A", sec.A_cm2},
                     {"Ix", sec.Ix_cm4},
                     {"Iy", sec.Iy_cm4},
                     {"IT", sec.IT_cm4},
                     {"Iomega", sec.Iomega_cm6},
                     {"ys", sec.ys_cm}}) ||
            (plane == BendingPlane::symmetry_plane && missing({{"rx", sec.rx_cm}})))
            return r;
        // ao is positive on the side the load comes from (the flange from which it points to
        // the axis), where the load lowers Mcr, on a cantilever as on a beam. The cantilever's
        // A0 turns with its moment (critical_moment), so its ao is turned here to keep that.
        const double ao_mm = rec.bracing == exchange::kWspornik ? -rec.ao_mm : rec.ao_mm;
        const CriticalForces f = critical_forces(sec, M_sign, ao_mm, rec.l1_mm, c->mu_y, c->mu_w, plane);
        if (rec.bracing != exchange::kStezenieTarcza) {
            Mcr = critical_moment(f, *c, rec.bracing);
            lambda = ltb_slenderness(MR, *Mcr);
        } else {
            // Member braced by a diaphragm at yc: the critical moment about the axis the diaphragm
            // enforces where D has the sign of the moment; otherwise the diaphragm holds the
            // member: no reduction.
            lambda = kSettledDiaphragm;
            const double d_cm = f.ys_cm - rec.yc_mm / 10.0;
            const double D_cm = c->K2 * (d_cm - f.sigma * f.a_s_cm) + c->K1 * (d_cm - f.b_y_cm);
            if ((D_cm > 1e-6 && s == 1) || (D_cm < -1e-6 && s == -1)) {
                Mcr = (d_cm * d_cm * f.Ny_kN + f.i_s_cm * f.i_s_cm * f.Nz_kN) / (100.0 * std::fabs(D_cm));
                lambda = ltb_slenderness(MR, *Mcr);
            }
        }
    }

    // No slenderness is compared or reported that was not computed.
    if (!lambda) {
        r.failure = no_rule_text(rec);
        return r;
    }
    if (Mcr && !std::isfinite(*Mcr)) {
        r.failure = non_finite_text(Engine::Zelmor, "Mcr");
        return r;
    }
    if (!std::isfinite(*lambda) || !std::isfinite(l1_max_cm)) {
        r.failure = non_finite_text(Engine::Zelmor, std::isfinite(*lambda) ? "l1 max" : "lambda_L");
        return r;
    }
    const bool welded_exponent = in.shape.flag1 == 1 || (in.shape.flag1 == 2 && rec.welding == 1);
    const double n = welded_exponent ? 2.5 : 2.0;
    if (*lambda > 3) r.failure = ltb_slenderness_text(*lambda);
    r.fiL = ltb_factor(*lambda, n);
    r.lambda_L = lambda;
    r.Mcr_kNm = Mcr;  // given (case 0) or computed here
    if (l1_max_cm > 0) r.l1_max_cm = l1_max_cm;
    return r;
}

}  // namespace engines::zelmor
