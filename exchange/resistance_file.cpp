#include "exchange/resistance_file.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "support/fixed_decimals.h"

namespace exchange {

namespace {

constexpr const char* kNotComputedLine = "10000000000000000000000000.000   nieobl.";
// The byte 0xA5 of the DOS Central European code page between "przecinaj" and "cej".
constexpr const char* kCrossingWeb =
    "przecinaj\xA5"
    "cej srodnik";
constexpr const char* kNoMultiBranchNR =
    "10000000000000000000000000.000  nie obliczane NRwielog dla osi przecinaj\xA5"
    "cej srodnik";
constexpr const char* kNoMultiBranchPsi =
    "10000000000000000000000000.000  nie obliczane psi1 dla przekr wielogaleziowego";
constexpr const char* kNoH1min = "10000000000000000000000000.000  nie obliczane  h1min";
constexpr const char* kLimitedRatioX = "10    Vy/VRyN  (56)";
constexpr const char* kEtaLabel = " Prc*etac";
constexpr int kAxisLines = 5;
// After the label of MR: the fibre it is for. The lines keep their places and their numbers, so
// that a reader of the value alone reads it as before.
constexpr std::string_view kFibreOfWxmax = "  sciskane wlokna Wxmax";
constexpr std::string_view kFibreOfWx = "  sciskane wlokna Wx";

struct AxisLabels {
    const char* MR;
    const char* MRV;
    const char* VR;
    const char* VRN;
    const char* ratio;
};
constexpr AxisLabels kLabelsX{"     MRx", "     MRVx", "     VRy", "     VRyN", "     Vy/VRyN  (56)"};
constexpr AxisLabels kLabelsY{"     MRy", "     MRVy", "     VRx", "     VRxN", "     Vx/VRxN  (56)"};

Real marker() { return Real(kNotComputed); }

void write_axis(TextWriter& file, const std::optional<AxisResistance>& axis, const AxisLabels& labels,
                bool limit_ratio) {
    if (!axis) {
        for (int i = 0; i < kAxisLines; ++i) file.text_line(kNotComputedLine);
        return;
    }
    std::string MR_label = labels.MR;
    if (axis->compressed)
        MR_label += *axis->compressed == CompressedFibre::Wxmax ? kFibreOfWxmax : kFibreOfWx;
    file.non_negative_line(axis->MR.value, MR_label);
    file.non_negative_line(axis->MRV.value, labels.MRV);
    file.non_negative_line(axis->VR.value, labels.VR);
    file.non_negative_line(axis->VRN.value, labels.VRN);
    if (!unless_not_computed(axis->shear_ratio)) {
        file.value_line(kNotComputed, labels.ratio);
    } else if (limit_ratio && (axis->above_10 || !(axis->shear_ratio.value <= 10.0))) {
        file.text_line(kLimitedRatioX);
    } else {
        file.non_negative_line(written_ratio(axis->shear_ratio.value), labels.ratio);
    }
}

// A line is the one written for a quantity not computed.
std::optional<Real> unless(const Text& text, int line, std::string_view not_computed) {
    if (text.line(line) == not_computed) return std::nullopt;
    return text.real(line);
}

std::optional<CompressedFibre> compressed_fibre(std::string_view MR_line) {
    if (MR_line.ends_with(kFibreOfWxmax)) return CompressedFibre::Wxmax;
    if (MR_line.ends_with(kFibreOfWx)) return CompressedFibre::Wx;
    return std::nullopt;
}

std::optional<AxisResistance> read_axis(const Text& text, int first) {
    bool bare = true;
    for (int i = 0; i < kAxisLines; ++i) bare = bare && text.line(first + i) == kNotComputedLine;
    if (bare) return std::nullopt;
    return AxisResistance{text.real(first),
                          text.real(first + 1),
                          text.real(first + 2),
                          text.real(first + 3),
                          text.real(first + 4),
                          text.line(first + 4) == kLimitedRatioX,
                          compressed_fibre(text.line(first))};
}

AxisResistance axis_marker() { return {marker(), marker(), marker(), marker(), marker()}; }

}  // namespace

Real ResistanceFile::NR_line() const { return NR_kN.value_or(marker()); }
AxisResistance ResistanceFile::x_lines() const { return x.value_or(axis_marker()); }
AxisResistance ResistanceFile::y_lines() const { return y.value_or(axis_marker()); }
MultiBranchResistance ResistanceFile::multi_branch_lines() const {
    return multi_branch.value_or(MultiBranchResistance{marker(), marker()});
}

ResistanceFile read_resistance_file(std::string_view bytes) {
    const Text text(bytes);
    ResistanceFile r;
    r.utilisation = text.real(1);
    r.NR_kN = unless(text, 2, kNotComputedLine);
    r.x = read_axis(text, 3);
    r.y = read_axis(text, 8);
    r.web24x = unless(text, 13, kNotComputedLine);
    r.web24y = unless(text, 14, kNotComputedLine);
    if (text.line(15) != kNoMultiBranchNR || text.line(16) != kNoMultiBranchPsi)
        r.multi_branch = MultiBranchResistance{text.real(15), text.real(16)};
    if (text.line_count() > 16) {
        PointForceResistance p;
        p.eta_applied = text.line(17).ends_with(kEtaLabel);
        p.Prc_kN = text.real(17);
        p.ratio = text.real(18);
        p.h1min_mm = unless(text, 19, kNoH1min);
        r.point_force = p;
    }
    return r;
}

TextWriter write_resistance_file(const ResistanceFile& r) {
    TextWriter file;
    file.non_negative_line(written_ratio(r.utilisation.value), "      (55) z PN-90/B-03200");
    if (r.NR_kN)
        file.non_negative_line(r.NR_kN->value, "     NR");
    else
        file.text_line(kNotComputedLine);
    write_axis(file, r.x, kLabelsX, true);
    write_axis(file, r.y, kLabelsY, false);
    if (r.web24x)
        file.non_negative_line(written_ratio(r.web24x->value), "  (24) z PN-90/B-03200 (os x)");
    else
        file.text_line(kNotComputedLine);
    if (r.web24y)
        file.non_negative_line(written_ratio(r.web24y->value),
                               "  (24) z PN-90/B-03200 prz. prostokatny (os y)");
    else
        file.text_line(kNotComputedLine);
    if (r.multi_branch) {
        file.non_negative_line(r.multi_branch->NRwielog.value,
                               std::string("  NRwielog dla osi ") + kCrossingWeb);
        file.non_negative_line(r.multi_branch->psi1.value, "  psi1 dla przekr wielogaleziowego");
    } else {
        file.text_line(kNoMultiBranchNR);
        file.text_line(kNoMultiBranchPsi);
    }
    if (r.point_force) {
        const PointForceResistance& p = *r.point_force;
        // The two values written with their own decimals are named first when not finite.
        std::optional<std::string> first_bad;
        const auto checked = [&](double v, const char* quantity, int decimals) {
            const std::string text = support::format_decimals(v, decimals);
            if (text.empty() && !first_bad) first_bad = quantity;
            return text;
        };
        if (p.eta_applied) {
            file.text_line(checked(p.Prc_kN.value, "Prc*etac", 2) + kEtaLabel);
            file.non_negative_line(written_ratio(p.ratio.value), " P/(Prc*etac)");
        } else {
            file.non_negative_line(p.Prc_kN.value, " Prcx");
            file.non_negative_line(written_ratio(p.ratio.value), " P/Prc");
        }
        if (p.h1min_mm) {
            file.text_line(checked(p.h1min_mm->value, "h1min", 0) + "  h1min[mm]");
        } else {
            file.text_line(kNoH1min);
        }
        if (first_bad) file.report_non_finite(*first_bad);
    }
    return file;
}

std::optional<Refusal> refusal(const ResistanceFile& r, Used used) {
    FirstRefusal check(used);
    check.check(r.utilisation, kRatio, "(55)", 1);
    if (r.NR_kN) check.check_result(*r.NR_kN, kResistance, "NR", 2);
    int first = 3;
    for (const auto& [axis, labels] : {std::pair{&r.x, &kLabelsX}, {&r.y, &kLabelsY}}) {
        if (*axis) {
            const AxisResistance& a = **axis;
            const auto name = [](const char* label) { return std::string_view(label).substr(5); };
            check.check_result(a.MR, kResistance, name(labels->MR), first);
            check.check_result(a.MRV, kResistance, name(labels->MRV), first + 1);
            check.check_result(a.VR, kResistance, name(labels->VR), first + 2);
            check.check_result(a.VRN, kResistance, name(labels->VRN), first + 3);
            check.check_result(a.shear_ratio, kRatio, name(labels->ratio), first + 4);
        }
        first += kAxisLines;
    }
    if (r.web24x) check.check_result(*r.web24x, kRatio, "(24) x", 13);
    if (r.web24y) check.check_result(*r.web24y, kRatio, "(24) y", 14);
    if (r.multi_branch) {
        check.check_result(r.multi_branch->NRwielog, kResistance, "NRwielog", 15);
        check.check_result(r.multi_branch->psi1, kReductionFactor, "psi1", 16);
    }
    if (r.point_force) {
        check.check(r.point_force->Prc_kN, kResistance, "Prc", 17);
        check.check(r.point_force->ratio, kRatio, "P/Prc", 18);
        if (r.point_force->h1min_mm)
            check.check(*r.point_force->h1min_mm, Range{0.0, kLength_mm.high}, "h1min", 19);
    }
    return check.result();
}

}  // namespace exchange
