#include "data/tools/sections/catalogue_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/tools/sections/saint_venant.h"
#include "data/tools/sections/torsion_warping.h"

namespace data_tools {
namespace {

constexpr double cm = 10.0;    // mm per cm
constexpr double cm2 = 100.0;  // mm2 per cm2
constexpr double cm4 = 1.0e4;  // mm4 per cm4
constexpr double cm6 = 1.0e6;  // mm6 per cm6

// How far the producers' torsion formula may stray from the exact outline's constant and still
// be kept: within it the formula reproduces the published tables.
constexpr double kFormulaAgreement = 0.03;

// The torsion constant a row carries: the producers' formula where it agrees with the exact
// outline, the smaller of the two where it does not. An overstated IT overstates the critical
// moment of lateral-torsional buckling; an understated one errs on the safe side.
double carried_torsion_mm4(double formula, std::optional<double> exact) {
    if (!exact || std::fabs(formula - *exact) <= kFormulaAgreement * *exact) return formula;
    return std::min(formula, *exact);
}

double i_section_carried_torsion_mm4(const FlangedDims& d) {
    return carried_torsion_mm4(i_section_torsion_mm4(d), i_section_exact_torsion_mm4(d));
}

}  // namespace

std::vector<double> i_section_row(const FlangedDims& d) {
    const AreaProperties p = area_properties(i_section(d));
    return {d.h / cm,
            d.b / cm,
            d.tw / cm,
            d.tf / cm,
            d.r / cm,
            std::atan(d.slope),
            p.A / cm2,
            p.Ixx / cm4,
            p.Iyy / cm4,
            i_section_warping_mm6(d) / cm6,
            i_section_carried_torsion_mm4(d) / cm4};
}

std::vector<double> channel_row(const FlangedDims& d) {
    const AreaProperties p = area_properties(channel(d));
    const ChannelWarping w = channel_warping(d);
    // p.xc: outer face of the web to the centroid; the shear centre lies behind that face.
    const double shear_centre_to_centroid = w.shear_centre_behind_back_mm + p.xc;
    const double IT = carried_torsion_mm4(channel_torsion_mm4(d), channel_exact_torsion_mm4(d));
    return {d.h / cm,  d.b / cm,    d.tw / cm,   d.tf / cm,      d.r / cm, std::atan(d.slope),
            p.A / cm2, p.Ixx / cm4, p.Iyy / cm4, w.Iw_mm6 / cm6, IT / cm4, shear_centre_to_centroid / cm,
            p.xc / cm};
}

std::vector<double> half_i_tee_row(const FlangedDims& i) {
    const AreaProperties p = area_properties(half_i_section(i));
    const double h = i.h / 2;
    const double e = h - p.yc;  // outer face of the flange to the centroid
    // Half the I-section's: the cut face at mid-height, free of stress, lowers it only by about
    // 0.1 tw^4 (0.3 % for IPE 300).
    const double IT = i_section_carried_torsion_mm4(i) / 2;
    return {h / cm, i.b / cm,  i.tw / cm,   i.tf / cm,   i.r / cm, e / cm, std::atan(i.slope),
            0.0,    p.A / cm2, p.Ixx / cm4, p.Iyy / cm4, IT / cm4};
}

std::vector<double> tee_bar_row(const TeeDims& d) {
    const AreaProperties p = area_properties(tee_bar(d));
    const double e = d.h - p.yc;
    // No producers' formula covers the tee bar's sloped parts and three radii: the exact outline.
    // (Föppl's 1.12 (b tf^3 + (h - tf / 2) tw^3) / 3 stays 7 to 9 % below it.) Should the
    // iteration not converge, the Föppl value, which errs on the safe side.
    const double foppl = 1.12 * (d.b * std::pow(d.tf, 3) + (d.h - d.tf / 2) * std::pow(d.tw, 3)) / 3;
    const double IT = tee_bar_exact_torsion_mm4(d).value_or(foppl);
    const double slope = std::atan(d.slope);
    return {d.h / cm, d.b / cm, d.tw / cm, d.tf / cm,   d.r / cm,    e / cm,
            slope,    slope,    p.A / cm2, p.Ixx / cm4, p.Iyy / cm4, IT / cm4};
}

namespace {

struct Principal {
    double I_max = 0, I_min = 0, tan_phi = 0;
};

// Principal second moments and the angle between the principal axes and the legs.
Principal principal(const AreaProperties& p) {
    const double mean = (p.Ixx + p.Iyy) / 2;
    const double R = std::sqrt((p.Ixx - p.Iyy) * (p.Ixx - p.Iyy) / 4 + p.Ixy * p.Ixy);
    const double phi = 0.5 * std::atan2(2 * std::fabs(p.Ixy), std::fabs(p.Ixx - p.Iyy));
    return {mean + R, mean - R, std::tan(phi)};
}

}  // namespace

std::vector<double> equal_angle_row(const AngleDims& d) {
    const AreaProperties p = area_properties(angle(d));
    const Principal pr = principal(p);
    const double c = p.xc * std::sqrt(2.0);  // centroid to the heel along the symmetry axis
    return {d.b1 / cm, d.t / cm, d.r1 / cm, c / cm, p.A / cm2, pr.I_max / cm4, pr.I_min / cm4};
}

std::vector<double> unequal_angle_row(const AngleDims& d) {
    const AreaProperties p = area_properties(angle(d));
    const Principal pr = principal(p);
    // Leg 1 stands along y with its back on x = 0, leg 2 along x with its back on y = 0.
    // As in the published tables, e1 is measured along leg 1 (from the back of leg 2) and I1 is
    // about the centroidal axis that e1 locates (parallel to leg 2); e2 and I2 likewise for leg 2.
    // The engines' two-angle totals (Wx = I1 / (b1 - e1)) and the drawings rely on this pairing.
    return {d.b1 / cm, d.b2 / cm,  d.t / cm,  d.r1 / cm,   p.yc / cm,
            p.xc / cm, pr.tan_phi, p.A / cm2, p.Ixx / cm4, p.Iyy / cm4};
}

std::string format_value(double v) {
    const double mag = std::fabs(v);
    int decimals = 4;
    if (mag >= 1) decimals = std::clamp(5 - static_cast<int>(std::floor(std::log10(mag))) - 1, 0, 4);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string format_row(const std::vector<double>& values, const std::string& designation, int width) {
    std::string line;
    for (double v : values) {
        if (!line.empty()) line += ' ';
        line += format_value(v);
    }
    line += ' ';
    if (static_cast<int>(designation.size()) < width) line.append(width - designation.size(), ' ');
    line += designation;
    return line;
}

}  // namespace data_tools
