#include "engines/pirvex/npr_file.h"

#include <cmath>

#include "engines/common/fixed_decimals.h"

namespace engines::pirvex {

namespace {

constexpr const char* kNotComputedLine = "10000000000000000000000000.000   nieobl.";
// The byte 0xA5 of the DOS Central European code page between "przecinaj" and "cej".
constexpr const char* kCrossingWeb = "przecinaj\xA5" "cej srodnik";

bool present(double v) { return std::fabs(v) > 0.01; }

}  // namespace

ResultFile npr_file(const Resistances& r, const NprContext& c, std::optional<std::string>& non_finite) {
    ResultFile file("qvsys.NPR");
    const Forces& F = c.forces;
    file.value_line(r.utilisation, "      (55) z PN-90/B-03200");
    if (present(F.N)) file.value_line(r.NR, "     NR");
    else file.text_line(kNotComputedLine);

    if (present(F.Mx) || present(F.Vy)) {
        file.value_line(r.MRx, "     MRx");
        file.value_line(r.MRVx, "     MRVx");
        file.value_line(r.VRy, "     VRy");
        file.value_line(r.VRyN, "     VRyN");
        const double ratio = std::fabs(F.Vy) / r.VRyN;
        if (ratio <= 10.0) file.value_line(ratio, "     Vy/VRyN  (56)");
        else file.text_line("10    Vy/VRyN  (56)");
    } else {
        for (int i = 0; i < 5; ++i) file.text_line(kNotComputedLine);
    }
    if (present(F.My) || present(F.Vx)) {
        file.value_line(r.MRy, "     MRy");
        file.value_line(r.MRVy, "     MRVy");
        file.value_line(r.VRx, "     VRx");
        file.value_line(r.VRxN, "     VRxN");
        file.value_line(std::fabs(F.Vx) / r.VRxN, "     Vx/VRxN  (56)");
    } else {
        for (int i = 0; i < 5; ++i) file.text_line(kNotComputedLine);
    }
    if (not_computed(r.web24x)) file.text_line(kNotComputedLine);
    else file.value_line(r.web24x, "  (24) z PN-90/B-03200 (os x)");
    if (not_computed(r.web24y)) file.text_line(kNotComputedLine);
    else file.value_line(r.web24y, "  (24) z PN-90/B-03200 prz. prostokatny (os y)");

    if (c.multi_branch) {
        file.value_line(r.NRwielog, std::string("  NRwielog dla osi ") + kCrossingWeb);
        file.value_line(r.psi1, "  psi1 dla przekr wielogaleziowego");
    } else {
        file.text_line(std::string("10000000000000000000000000.000  nie obliczane NRwielog dla osi ") + kCrossingWeb);
        file.text_line("10000000000000000000000000.000  nie obliczane psi1 dla przekr wielogaleziowego");
    }

    if (F.P > 0.01) {
        const auto checked = [&](double v, const char* quantity, int decimals) {
            const std::string text = format_decimals(v, decimals);
            if (text.empty() && !non_finite) non_finite = quantity;
            return text;
        };
        if (r.eta_applied) {
            file.text_line(checked(r.Prc, "Prc*etac", 2) + " Prc*etac");
            file.value_line(F.P / r.Prc, " P/(Prc*etac)");
        } else {
            file.value_line(r.Prc, " Prcx");
            file.value_line(F.P / r.Prc, " P/Prc");
        }
        if (c.moving_with_ribs && r.h1min_cm) {
            // Two thirds of h1min, in mm.
            file.text_line(checked(*r.h1min_cm * 20.0 / 3.0, "h1min", 0) + "  h1min[mm]");
        } else {
            file.text_line("10000000000000000000000000.000  nie obliczane  h1min");
        }
    }
    if (!non_finite && file.non_finite_quantity()) non_finite = file.non_finite_quantity();
    return file;
}

}  // namespace engines::pirvex
