/*
 * Computes one branch's slenderness and buckling factor ψ1 for a multi-branch member, and formats
 * numbers for failure texts. Smuklosc_galezi reads section properties through Needed, which
 * records any absent one in r.missing so the caller can name it. Slenderness limits apply only in
 * compression, and a refused value fills r.failure instead of ψ1.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "engines/common/buckling_factor.h"
#include "engines/pirvex/resistance_steps.h"
#include "support/fixed_decimals.h"

namespace engines::pirvex {

// Example: -123.4 gives "-1.23400000000000E+0002"; 0.5 gives " 5.00000000000000E-0001".
std::string exponent_text(double value) {
    // Fifteen significant digits and a four-digit exponent; a blank stands for the plus sign.
    // printf's "%.14E", with a point whatever the locale: to_chars's letters in capitals.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    std::string text(buffer, written.ptr);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto e = text.find('E');
    // Infinity or NaN has no exponent and comes back as to_chars wrote it, in capitals and without
    // the sign column.
    if (e == std::string::npos) return text;
    const char sign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    // Pads a shorter exponent with leading zeros to four digits; a longer one stays as it is.
    exponent.insert(0, exponent.size() < 4 ? 4 - exponent.size() : 0, '0');
    std::string result(1, value < 0 ? '-' : ' ');
    result.append(text, 0, e).append(1, 'E').append(1, sign).append(exponent);
    return result;
}

BranchResult Smuklosc_galezi(const ResistanceInput& in) {
    BranchResult r;
    const Needed need(r.missing);
    const int arrangement = in.arrangement;
    // Arrangements 1 to 4 take the branch inertia about y and buckling curve flag 6; every other
    // arrangement takes Ix and flag 5.
    const bool about_y = arrangement >= 1 && arrangement <= 4;
    const SectionProperties& p = in.section;
    const double I1 = about_y ? need(p.Iy, "Iy") : need(p.Ix, "Ix");
    const double A = need(p.A, "A");
    // Returns before any division, so an absent Ix, Iy or A never reaches the slenderness.
    if (r.missing) return r;
    const int curve = in.flags(about_y ? 6 : 5);
    // Branch slenderness between battens or lacing nodes: l1 [mm → cm] / i1.
    const double i1 = std::sqrt(I1 / A);
    double lambda1 = (in.l1_mm / 10.0) / i1;
    // Bracing code 5 shortens the buckling length to three quarters.
    if (in.bracing_code == 5) lambda1 *= 0.75;
    const double eps = std::sqrt(215.0 / in.fd_MPa);
    const double lambda_bar = lambda1 / (84.354 * eps);
    // A zero area or inertia, or a negative quotient under a root, leaves lambda1 or lambda_bar
    // not finite, and it is refused here.
    if (!std::isfinite(lambda1) || !std::isfinite(lambda_bar)) {
        r.failure = "20 NIEOKRESLONA WARTOSC lambda1 W PIRVEX.EXE!";
        return r;
    }
    // Zero or tensile N skips both limits.
    if (in.forces.N < 0.0) {
        if (arrangement != 12 && (lambda1 > 250.0 || lambda_bar > 3.0)) {
            r.failure = "14 ZA DUZA SMUKLOSC GALEZI lambda ni=" + exponent_text(lambda1) +
                        ">250 LUB lambda_ni=" + support::format_decimals(lambda_bar, 2) + ">3";
            return r;
        }
        // Example: i1 = 2.5 cm gives the limit l1 < 600 × 2.5 = 1500 mm, since λ1 = 60 means l1 =
        // 60 i1 cm.
        if (arrangement == 12 && lambda1 > 60.0) {
            r.failure = "15 ZA DUZA SMUKLOSC GALEZI lambda ni=" + exponent_text(lambda1) +
                        ">60 PODSTAW l1[mm]<" + support::format_decimals(600.0 * i1, 1);
            return r;
        }
    }
    // h / bf moves the curve of a rolled I branch only.
    const bool rolled_i = in.flags(1) == 1 && in.flags(17) == 1;
    // h and bf are required only for a rolled I; otherwise an absent value passes as 0.
    const double h = rolled_i ? need(p.h, "h") : p.h.value_or(0.0);
    const double bf = rolled_i ? need(p.bf, "bf") : p.bf.value_or(0.0);
    if (r.missing) return r;
    const BucklingCurveSection branch{curve, in.flags(1), in.flags(3), in.flags(17), h, bf};
    // ψ1 never exceeds the member's ψ.
    r.psi1 = std::min(Fi_wyboczenia(branch, lambda_bar), in.psi);
    return r;
}

}  // namespace engines::pirvex
