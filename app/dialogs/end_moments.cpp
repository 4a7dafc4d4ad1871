#include "app/dialogs/end_moments.h"

#include <cmath>

#include "app/core/interaction.h"
#include "app/core/numbers.h"
#include "app/dialogs/buckling_lengths.h"
#include "app/dialogs/frame_bracing.h"
#include "support/number_format.h"

namespace dialogs {
namespace {

core::Integer buckling_case(const core::QV11& qv) {
    return qv.Nr_mi[static_cast<std::size_t>(frame_axis(qv))];
}
core::Single applied_moment(const core::QV11& qv) {
    return qv.Sily[static_cast<std::size_t>(1 + frame_axis(qv))];
}

// The middle moment gives way to the end moment when lateral-torsional buckling is examined with
// this axis's indicator set (the other axis governs), the bracing case 2 (no bracing) or 3 (a
// diaphragm) and the load type 1.
bool end_moment_by_lateral_buckling(const core::QV11& qv) {
    const core::Single wskaznik = frame_axis(qv) == 0 ? qv.Wsk_zwich_x : qv.Wsk_zwich_y;
    const core::Single przypadek = qv.Dane_zwichrzenia[2];
    return qv.Zwichrzenie >= 1 && wskaznik > 0 && (przypadek == 2 || przypadek == 3) &&
           qv.Dane_zwichrzenia[3] == 1;
}

}  // namespace

WidokGL4 load_GL4(core::QV11& qv, const support::Locale& locale) {
    const int a = frame_axis(qv);
    const core::Integer c = buckling_case(qv);
    const core::Single M = applied_moment(qv);
    core::Integer& srodkowy = qv.Moment_srodkowy[static_cast<std::size_t>(a)];
    if (core::end_moment_buckling_case(c)) srodkowy = 0;
    if (core::middle_moment_buckling_case(c)) srodkowy = end_moment_by_lateral_buckling(qv) ? 0 : core::kTak;
    const bool middle = srodkowy == core::kTak;

    WidokGL4 w;
    w.Label2 = std::string("Względem osi ") + (a == 0 ? "X" : "Y");
    w.Picture1 = case_picture(c);
    w.szeroki_obrazek = frame_case(c);
    const bool positive = M > 0;
    w.Picture2 = std::string("QV29") + (middle ? (positive ? "b" : "a") : (positive ? "d" : "c")) + ".bmp";
    // The applied moment as typed in the main window (12.25 kNm, not 12.3).
    const std::string moment = "M = " + support::format_as_stored(M, "# ##0.0", locale) + " kNm";
    // M is printed beside the end ordinate of the diagram: above it for M ≤ 0, below it for M > 0;
    // on the middle-moment diagram below the ordinate and above the chain of 0.4 l, 0.2 l, 0.4 l.
    if (!positive)
        w.napisy.push_back({0.03, 0.04, moment});
    else if (middle)
        w.napisy.push_back({0.10, 0.62, moment});
    else
        w.napisy.push_back({0.03, 0.83, moment});
    if (middle) {
        const std::string l04 =
            support::format_mask(0.4f * qv.Dl_wybocz[static_cast<std::size_t>(a)], "## ##0", locale);
        w.napisy.push_back({0.12, 0.82, l04});
        w.napisy.push_back({0.61, 0.82, l04});
    }
    w.Label5 = middle;
    w.Label6 = !middle;
    w.Label3 = std::string(middle ? kMomentSrodkowy : kKoncowyMoment);
    if (!middle) w.znaki = std::string(kZnakiM2);
    const auto axis = static_cast<std::size_t>(a);
    const core::Single stored = qv.Interakcja_M2[axis][middle ? 1 : 0];
    // As kept: an OK that keeps the proposal keeps 12.25 kNm (not 12.3).
    w.Text1 = support::format_as_stored(stored, "### ###.0", locale);
    const core::OdczytLiczby shown = core::read_box_number(w.Text1, locale);
    // A moment given for another applied moment is never proposed: the box starts from this one,
    // M itself: the end moment of single curvature, β = 1 (−M, double curvature, would check the
    // member for 0.4 M), and the largest moment the middle part can have.
    const bool given_for_M = qv.Interakcja_M[axis] == M;
    if (!given_for_M || std::fabs(shown.wartosc) < 0.1f)
        w.Text1 = support::format_as_stored(M, "######0", locale);
    return w;
}

Refusal ok_GL4(core::QV11& qv, bool podaje, std::string_view Text1, const support::Locale& locale) {
    std::optional<core::Single> M2;
    if (podaje) {
        // No more than |M|, refused as GM7 refuses its M2: the moment given is the member's largest.
        // A number beyond single precision lies beyond it as well.
        const bool middle = qv.Moment_srodkowy[static_cast<std::size_t>(frame_axis(qv))] == core::kTak;
        const ZakresPola zakres = moment_range(middle ? kMomentSrodkowyPole : kKoncowyMoment,
                                               applied_moment(qv), "Zginanie ze ściskaniem");
        const auto typed = ranged_box_number(Text1, {}, zakres, locale, qv.Blad_liczby);
        if (!typed) return typed.failure();
        if (Refusal r = outside_range(zakres, *typed, locale)) return r;
        M2 = *typed;
    }
    core::store_end_moments(qv, M2);
    return std::nullopt;
}

}  // namespace dialogs
