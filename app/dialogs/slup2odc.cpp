#include "app/dialogs/slup2odc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/dialogs/frame_bracing.h"
#include "exchange/physical_bounds.h"
#include "support/number_format.h"

namespace dialogs {
namespace {

Message refusal(std::string text) { return {std::move(text), ui::vbCritical, std::string(kUwaga)}; }

// A row of the dialog: what its two boxes hold as the refusals name it, and their range.
struct WierszSlupa {
    std::string_view co;
    double low = 0, high = 0;
    std::string_view unit;
};
// Lengths as the engines take a member's, second moments above 0, forces as the main window takes
// them.
constexpr WierszSlupa kWierszDlugosci{"Długość", exchange::kLength_mm.low, exchange::kLength_mm.high, "mm"};
constexpr WierszSlupa kWierszMomentow{"Moment bezwładności", exchange::kSecondMoment_cm4.low,
                                      kMomentOdcinkaMax_cm4, "cm4"};
constexpr WierszSlupa kWierszSil{"Siła podłużna", exchange::kForce_kN.low, exchange::kForce_kN.high, "kN"};

constexpr std::array<std::string_view, 2> kNazwyOdcinkow{"górnego", "dolnego"};

// The range of the row's box of segment i (0 the upper one): "Długość odcinka górnego".
ZakresPola segment_range(const WierszSlupa& w, std::size_t i) {
    return ZakresPola{.nazwa = std::string(w.co) + " odcinka " + std::string(kNazwyOdcinkow[i]),
                      .low = w.low,
                      .high = w.high,
                      .unit = w.unit,
                      .caption = std::string(kUwaga),
                      .style = ui::vbCritical};
}

// Both boxes of one row of the dialog; a number beyond single precision is refused by its range.
support::Result<std::array<double, 2>, Message> box_pair(const std::array<std::string, 2>& boxes,
                                                         const WierszSlupa& w, const support::Locale& locale,
                                                         const std::string& Blad_liczby) {
    std::array<double, 2> values{};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto value = ranged_box_number(boxes[i], {}, segment_range(w, i), locale, Blad_liczby);
        if (!value) return value.failure();
        values[i] = static_cast<double>(*value);
    }
    return values;
}

// The first of a row's values outside its range.
std::optional<Message> outside_row(const std::array<double, 2>& values, const WierszSlupa& w,
                                   const support::Locale& locale) {
    for (std::size_t i = 0; i < 2; ++i)
        if (Refusal r = outside_range(segment_range(w, i), static_cast<core::Single>(values[i]), locale))
            return r;
    return std::nullopt;
}

// A length or second moment of area must be above zero: the lower one divides, and a zero upper
// one makes the ratios meaningless. The message names the box: "<what> odcinka górnego musi być
// <greater> od zera!".
std::optional<Message> not_positive(const std::array<double, 2>& values, const WierszSlupa& w,
                                    std::string_view greater) {
    for (std::size_t i = 0; i < 2; ++i)
        if (!(values[i] > 0))
            return refusal(std::string(w.co) + " odcinka " + std::string(kNazwyOdcinkow[i]) + " musi być " +
                           std::string(greater) + " od zera!");
    return std::nullopt;
}

}  // namespace

std::optional<SchemeCase> scheme_case(int scheme) {
    switch (scheme) {
        case 6:
            return SchemeCase{true, 0};
        case 7:
            return SchemeCase{true, 18};
        case 8:
            return SchemeCase{false, 0};
        case 9:
            return SchemeCase{false, 18};
        default:
            return std::nullopt;
    }
}

Slup2odcView open_slup2odc(core::QV11& qv, const SchemeCase& scheme, const support::Locale& locale) {
    const int a = frame_axis(qv);
    const core::Single length = qv.Dl_wybocz[a];
    const core::Single J = a == 0 ? qv.Jx_przekroju : qv.Jy_przekroju;
    const core::Single N = qv.Sily[0];
    core::Single& other_length = qv.Dane_sl_2odc[3 + a];
    core::Single& other_J = qv.Dane_sl_2odc[1 + a];
    core::Single& other_N = qv.Dane_sl_2odc[0];
    // Each value as kept, with the decimals it has: the computation reads the boxes, so a member's
    // length of 3125.5 mm or a force of -1250.25 kN shown rounded was computed rounded, and an
    // other segment's value taken as proposed was kept rounded.
    const auto format = [&](core::Single v, std::string_view mask) {
        return support::format_as_stored(v, mask, locale);
    };
    // A value proposed anew is the one computed, to the decimals its box shows and the files keep
    // (1.5 x 3000.5 mm is 4500.75, 1.5 x 8356.2 cm4 12534.3, 4500.5 / 1.5 mm 3000.333), so that
    // taken as shown it is the value proposed.
    const auto proposed = [](double v) { return static_cast<core::Single>(support::rounded_as_stored(v)); };

    Slup2odcView view;
    view.Label5 = {"Odcinek górny:", "Odcinek dolny:"};
    Slup2odcBoxes& b = view.boxes;
    if (scheme.member_is_upper) {
        view.caption = "Słup dwuodcinkowy - Smukłość odcinka GÓRNEGO";
        view.Label5[0] = "ODCINEK GÓRNY";
        view.member = 0;
        // A lower segment shorter, lighter or less loaded than the member is proposed at 1.5
        // times the member (the force in compression).
        if (other_length < length) other_length = proposed(1.5 * length);
        if (other_J < J) other_J = proposed(1.5 * J);
        if (!(other_N < 0 && std::fabs(other_N) > std::fabs(N))) other_N = proposed(-1.5 * std::fabs(N));
        b.Text1 = {format(length, "### ##0"), format(other_length, a == 0 ? "### ### ###" : "### ##0")};
        b.Text2 = {format(J, "### ### ###"), format(other_J, "### ### ###")};
        b.Text3 = {format(N, "### ##0.0"), format(other_N, "### ##0.0")};
    } else {
        view.caption = "Słup dwuodcinkowy - Smukłość odcinka DOLNEGO";
        view.Label5[1] = "ODCINEK DOLNY";
        view.member = 1;
        // An upper segment longer, stiffer or more loaded than the member is proposed at the
        // member / 1.5 (the force in compression).
        if (other_length > length) other_length = proposed(length / 1.5);
        if (other_J > J) other_J = proposed(J / 1.5);
        if (!(other_N < 0 && std::fabs(other_N) < std::fabs(N))) other_N = proposed(-std::fabs(N) / 1.5);
        b.Text1 = {format(other_length, "### ### ###"), support::format_mask(length, "", locale)};
        b.Text2 = {format(other_J, "### ### ###"), format(J, "### ### ###")};
        b.Text3 = {format(other_N, "### ##0.0"), format(N, "### ##0.0")};
    }
    return view;
}

support::Result<Segments, Message> read_segments(const Slup2odcBoxes& boxes, const support::Locale& locale,
                                                 const std::string& Blad_liczby) {
    Segments s;
    const auto l = box_pair(boxes.Text1, kWierszDlugosci, locale, Blad_liczby);
    if (!l) return l.failure();
    s.l_mm = *l;
    if (auto refused = not_positive(s.l_mm, kWierszDlugosci, "większa")) return *refused;
    if (auto refused = outside_row(s.l_mm, kWierszDlugosci, locale)) return *refused;
    if (s.l_mm[0] / s.l_mm[1] > 2) return refusal(std::string(kZaDlugiGorny));  // exactly 2 passes

    const auto J = box_pair(boxes.Text2, kWierszMomentow, locale, Blad_liczby);
    if (!J) return J.failure();
    s.J_cm4 = *J;
    if (auto refused = not_positive(s.J_cm4, kWierszMomentow, "większy")) return *refused;
    if (auto refused = outside_row(s.J_cm4, kWierszMomentow, locale)) return *refused;
    if (s.J_cm4[0] > s.J_cm4[1]) return refusal(std::string(kZaSztywnyGorny));  // equal passes
    // Below the table's first line μ grows quickly as r falls: the table must not be left.
    const double r = s.J_cm4[0] / s.J_cm4[1];
    if (r < core::kStiffnessRatios.front())
        return refusal("Stosunek momentów bezwładności Jg/Jd = " + support::format_mask(r, "0.000", locale) +
                       " leży poza zakresem tablicy " + std::string(core::kTablicaMi) + "\r(Jg/Jd od " +
                       support::format_mask(core::kStiffnessRatios.front(), "0.00", locale) + " do " +
                       support::format_mask(core::kStiffnessRatios.back(), "0.0", locale) + ")!");

    const auto N = box_pair(boxes.Text3, kWierszSil, locale, Blad_liczby);
    if (!N) return N.failure();
    s.N_kN = *N;
    if (auto refused = outside_row(s.N_kN, kWierszSil, locale)) return *refused;
    if (!(s.N_kN[0] < 0 && s.N_kN[1] < 0)) return refusal(std::string(kNieSciskane));
    // Each box is its segment's own axial force: the lower one carries the upper one's load.
    if (std::fabs(s.N_kN[1]) < std::fabs(s.N_kN[0])) return refusal(std::string(kDolnaMniejsza));
    return s;
}

ColumnFactors column_factors(const Segments& s, const core::TableFactors& t) {
    ColumnFactors f;
    f.m = s.N_kN[1] / s.N_kN[0];
    f.n = (s.l_mm[0] / s.l_mm[1]) * std::sqrt(s.J_cm4[1] / (s.J_cm4[0] * f.m));
    f.mi = std::sqrt((t.mi2 * t.mi2 + t.mi1 * t.mi1 * (f.m - 1)) / f.m);
    f.mi_upper = std::min(f.mi / f.n, 3.0);
    return f;
}

support::Result<Slup2odcResult, Message> oblicz_mi(const Slup2odcBoxes& boxes, const SchemeCase& scheme,
                                                   const std::filesystem::path& program_dir,
                                                   const support::Locale& locale,
                                                   const std::string& Blad_liczby) {
    const auto segments = read_segments(boxes, locale, Blad_liczby);
    if (!segments) return segments.failure();
    const Segments& s = *segments;

    const auto table =
        core::table_factors(program_dir, scheme.block, s.J_cm4[0] / s.J_cm4[1], s.l_mm[0] / s.l_mm[1]);
    if (!table) return refusal(table.failure());

    Slup2odcResult r;
    r.table = *table;
    r.factors = column_factors(s, *table);
    if (scheme.member_is_upper) {
        r.Mi = static_cast<core::Single>(r.factors.mi_upper);
        r.Odcinek_slupa = static_cast<core::Integer>(scheme.block);
    } else {
        r.Mi = static_cast<core::Single>(r.factors.mi);
        r.Odcinek_slupa = static_cast<core::Integer>(scheme.block + 1);
    }
    // The other segment's length and second moment as typed and used, which the next opening
    // proposes (it proposed the one kept before).
    const int other = scheme.member_is_upper ? 1 : 0;
    r.N_low_kN = static_cast<core::Single>(s.N_kN[1]);
    r.other_length_mm = static_cast<core::Single>(s.l_mm[other]);
    r.other_J_cm4 = static_cast<core::Single>(s.J_cm4[other]);
    return r;
}

void store_result(core::QV11& qv, const Slup2odcResult& result) {
    const int a = frame_axis(qv);
    qv.Rodzaj_ramy[a] = 0;
    qv.Schemat_ramy[a] = 0;
    qv.Stezenia_k1[a] = 0;
    qv.Stezenia_k2[a] = 0;
    for (int slot = 0; slot < 4; ++slot) {
        qv.Stezenie_dl[a + 2 * slot] = 0;
        qv.Stezenie_J[a + 2 * slot] = 0;
        qv.Stezenie_podparcie[a + 2 * slot] = 0;
    }
    qv.Mi[a] = result.Mi;
    qv.Dane_sl_2odc[0] = result.N_low_kN;
    qv.Dane_sl_2odc[3 + a] = result.other_length_mm;
    qv.Dane_sl_2odc[1 + a] = result.other_J_cm4;
}

}  // namespace dialogs
