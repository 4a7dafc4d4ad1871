#pragma once
// The end-moment dialog GL4 without its widgets. For a compressed member with bending about the
// axis Os_ramy (a = 0 with Mx, 1 with My) and its buckling case c = Nr_mi(a) it asks the second
// characteristic moment of the interaction check (PN-90/B-03200, 4.6.1.c and table 12): the end
// moment M2 at the member's other end (cases 3, 5, 7) or the largest moment in the middle part of
// the member (cases 0, 1, 4, unless the lateral-torsional buckling data say the end moment).
#include <string>
#include <string_view>
#include <vector>

#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "support/locale.h"

namespace dialogs {

// A text printed on the moment diagram, its top-left corner at fractions of the picture's width
// and height.
struct NapisGL4 {
    double x = 0, y = 0;
    std::string tekst;
    friend bool operator==(const NapisGL4&, const NapisGL4&) = default;
};

struct WidokGL4 {
    std::string Label2;            // "Względem osi X" / "Y"
    std::string Picture1;          // the buckling case "Gb2" + c + ".bmp"
    bool szeroki_obrazek = false;  // a frame member's picture is twice as wide
    std::string Picture2;          // the moment diagram QV29a..QV29d
    std::vector<NapisGL4> napisy;
    bool Label5 = false;  // β before M: the middle moment
    bool Label6 = false;  // the index 2: the end moment
    std::string Label3;
    std::string Text1;
    // Which sign of M2 bends the member how; shown with the end moment only.
    std::string znaki;
};

// The load: Moment_srodkowy(a) set, the pictures, the texts on the diagram and the box, which
// proposes the stored moment where it was given for the applied moment M the axis has now
// (Interakcja_M), and M itself where it holds less than 0.1 in absolute value or was given for
// another moment (one typed for other forces is never proposed): the safe answer, the uniform
// moment (β = 1 of table 12), which a user who accepts it without reading checks the member for.
WidokGL4 load_GL4(core::QV11& qv, const support::Locale& locale);

// OK: with optBM (`podaje`) the moment of the box, at most |M| in absolute value, as GM7 bounds its
// M2 (moment_range: "Za duży moment zginający!", the box and the bound, caption "Zginanie ze
// ściskaniem"; a larger one, a number beyond single precision included, is refused, never
// changed); with optPS M itself. Stores
// Interakcja_rodzaj(a) and Interakcja_M2(a, 0..1) by the case (core::store_end_moments).
Refusal ok_GL4(core::QV11& qv, bool podaje, std::string_view Text1, const support::Locale& locale);

inline constexpr std::string_view kKoncowyMoment = "Końcowy moment zginający M2";
// The end moment's sign in words: M2 of the sign of M (as the diagram draws it) bends the member in
// single curvature, of the other sign in double curvature (PN-90/B-03200, table 12).
inline constexpr std::string_view kZnakiM2 =
    "M2 tego samego znaku co M (jak na rysunku) - pręt jednokrzywiznowy; przy M2 = M moment stały, "
    "β = 1. M2 znaku przeciwnego - pręt dwukrzywiznowy.";
inline constexpr std::string_view kMomentSrodkowy =
    "Maksymalny moment zgin. w środkowym przedziale elementu wg tabl.12 [kNm]";
// The middle moment's box as a refusal names it.
inline constexpr std::string_view kMomentSrodkowyPole = "Maksymalny moment zginający w środkowym przedziale";

}  // namespace dialogs
