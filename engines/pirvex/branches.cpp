#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/buckling_factor.h"
#include "engines/pirvex/resistance_steps.h"
#include "support/fixed_decimals.h"

namespace engines::pirvex {

std::string exponent_text(double value) {
    // Fifteen significant digits and a four-digit exponent; a blank stands for the plus sign.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14E", std::fabs(value));
    std::string text(buffer);
    const auto e = text.find('E');
    if (e == std::string::npos) return text;
    const char sign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    exponent.insert(0, exponent.size() < 4 ? 4 - exponent.size() : 0, '0');
    std::string result(1, value < 0 ? '-' : ' ');
    result.append(text, 0, e).append(1, 'E').append(1, sign).append(exponent);
    return result;
}

BranchResult Smuklosc_galezi(const ResistanceInput& in) {
    BranchResult r;
    const int arrangement = in.arrangement;
    const bool about_y = arrangement >= 1 && arrangement <= 4;
    const SectionProperties& p = in.section;
    const double I1 = (about_y ? p.Iy : p.Ix).value_or(0.0);
    const double A = p.A.value_or(0.0);
    const int curve = in.flags(about_y ? 6 : 5);
    // Branch slenderness between battens or lacing nodes: l1 [mm → cm] / i1.
    const double i1 = std::sqrt(I1 / A);
    double lambda1 = (in.l1_mm / 10.0) / i1;
    if (in.bracing_code == 5) lambda1 *= 0.75;
    const double eps = std::sqrt(215.0 / in.fd_MPa);
    const double lambda_bar = lambda1 / (84.354 * eps);
    if (!std::isfinite(lambda1) || !std::isfinite(lambda_bar)) {
        r.failure = "20 NIEOKRESLONA WARTOSC lambda1 W PIRVEX.EXE!";
        return r;
    }
    if (in.forces.N < 0.0) {
        if (arrangement != 12 && (lambda1 > 250.0 || lambda_bar > 3.0)) {
            r.failure = "14 ZA DUZA SMUKLOSC GALEZI lambda ni=" + exponent_text(lambda1) +
                        ">250 LUB lambda_ni=" + support::format_decimals(lambda_bar, 2) + ">3";
            return r;
        }
        if (arrangement == 12 && lambda1 > 60.0) {
            r.failure = "15 ZA DUZA SMUKLOSC GALEZI lambda ni=" + exponent_text(lambda1) +
                        ">60 PODSTAW l1[mm]<" + support::format_decimals(600.0 * i1, 1);
            return r;
        }
    }
    const BucklingCurveSection branch{curve,        in.flags(1),       in.flags(3),
                                      in.flags(17), p.h.value_or(0.0), p.bf.value_or(0.0)};
    r.psi1 = std::min(Fi_wyboczenia(branch, lambda_bar), in.psi);
    return r;
}

}  // namespace engines::pirvex
