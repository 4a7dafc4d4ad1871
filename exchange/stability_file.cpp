#include "exchange/stability_file.h"

namespace exchange {

namespace {

constexpr int kStabilityAxisLines = 9;
constexpr int kFirstAxisLine = 6;
constexpr const char* kBareMarkerLine = "10000000000000000000000000.000";

constexpr std::array<const char*, kStabilityAxisLines> kStabilityLabelsX = {
    "         psiGx", "         Avex", "         Mwx", "         MRwx",   "         Wcx",
    "         Wtex",  "         Jwex", "         Jex", "        fipminwx"};
constexpr std::array<const char*, kStabilityAxisLines> kStabilityLabelsY = {
    "       psiGy", "       Avey", "       Mwy", "       MRwy",   "       Wcy",
    "       Wtey",  "       Jwey", "       Jey", "      fipminwy"};

using AxisMember = Real AxisStability::*;
constexpr std::array<AxisMember, kStabilityAxisLines> kAxisMembers = {
    &AxisStability::psiG, &AxisStability::Ave, &AxisStability::Mw, &AxisStability::MRw,    &AxisStability::Wc,
    &AxisStability::Wte,  &AxisStability::Jwe, &AxisStability::Je, &AxisStability::fipminw};
// What each of the nine values may be when computed: factors, areas, moments of the web and its
// resistance, moduli and second moments of the effective section, none of them negative.
constexpr Range kMoment_kNm{0.0, kResistance.high};
constexpr std::array<Range, kStabilityAxisLines> kAxisRanges = {kReductionFactor,
                                                                kArea_cm2,
                                                                kMoment_kNm,
                                                                kMoment_kNm,
                                                                kModulus_cm3,
                                                                kModulus_cm3,
                                                                Range{0.0, kSecondMoment_cm4.high},
                                                                kSecondMoment_cm4,
                                                                kReductionFactor};

void axis_lines(TextWriter& file, const std::optional<AxisStability>& axis,
                const std::array<const char*, kStabilityAxisLines>& labels) {
    for (int i = 0; i < kStabilityAxisLines; ++i) {
        if (axis) {
            file.non_negative_line(((*axis).*kAxisMembers[static_cast<size_t>(i)]).value,
                                   labels[static_cast<size_t>(i)]);
        } else {
            file.text_line(kBareMarkerLine);
        }
    }
}

// An axis whose nine lines are the bare marker was written as not computed.
std::optional<AxisStability> read_stability_axis(const Text& text, int first) {
    bool bare = true;
    AxisStability axis;
    for (int i = 0; i < kStabilityAxisLines; ++i) {
        bare = bare && text.line(first + i) == kBareMarkerLine;
        axis.*kAxisMembers[static_cast<size_t>(i)] = text.real(first + i);
    }
    if (bare) return std::nullopt;
    return axis;
}

}  // namespace

AxisStability AxisStability::not_computed() {
    AxisStability axis;
    for (AxisMember m : kAxisMembers) axis.*m = Real(kNotComputed);
    return axis;
}

StabilityFile read_stability_file(std::string_view bytes) {
    const Text text(bytes);
    StabilityFile s;
    s.form = text.line_count() > 5   ? StabilityFile::Form::walls
             : text.line_count() > 1 ? StabilityFile::Form::effective
                                     : StabilityFile::Form::chosen;
    s.state = text.whole(1);
    s.psi = text.real(2);
    s.Ae_cm2 = text.real(3);
    s.ex_cm = text.real(4);
    s.ey_cm = text.real(5);
    s.x = read_stability_axis(text, kFirstAxisLine);
    s.y = read_stability_axis(text, kFirstAxisLine + kStabilityAxisLines);
    return s;
}

std::string write_chosen_stability(const StabilityFile& s) { return std::to_string(s.state.value) + "\r\n"; }

TextWriter write_stability_file(const StabilityFile& s) {
    TextWriter file;
    const bool limited = s.state.value == 2;
    if (s.form == StabilityFile::Form::walls) {
        file.text_line(limited ? "2    STAN NADKRYTYCZNY OGRANICZONY" : "1    STAN KRYTYCZNY");
    } else {
        file.integer_line(s.state.value, limited ? "  STAN NADKRYTYCZNY OGRANICZONY" : "  STAN KRYTYCZNY");
    }
    file.non_negative_line(s.psi.value, "         psi");
    file.non_negative_line(s.Ae_cm2.value, "           Ae[cm2]");
    file.value_line(s.ex_cm.value, "           ex[cm]");
    file.value_line(s.ey_cm.value, "           ey[cm]");
    if (s.form == StabilityFile::Form::walls) {
        axis_lines(file, s.x, kStabilityLabelsX);
        axis_lines(file, s.y, kStabilityLabelsY);
    }
    return file;
}

std::optional<Refusal> refusal(const StabilityFile& s, Used used) {
    FirstRefusal r(used);
    r.check_code(s.state, {1, 2}, "stan", 1);
    if (s.form == StabilityFile::Form::chosen) return r.result();
    r.check(s.psi, kReductionFactor, "psi", 2);
    r.check(s.Ae_cm2, kArea_cm2, "Ae", 3);
    r.check(s.ex_cm, kOffset_cm, "ex", 4);
    r.check(s.ey_cm, kOffset_cm, "ey", 5);
    int first = kFirstAxisLine;
    for (const auto& [axis, labels] : {std::pair{&s.x, &kStabilityLabelsX}, {&s.y, &kStabilityLabelsY}}) {
        if (*axis) {
            for (size_t i = 0; i < kStabilityAxisLines; ++i) {
                const std::string_view label = (*labels)[i];
                r.check_result((**axis).*kAxisMembers[i], kAxisRanges[i],
                               label.substr(label.find_first_not_of(' ')), first + static_cast<int>(i));
            }
        }
        first += kStabilityAxisLines;
    }
    return r.result();
}

}  // namespace exchange
