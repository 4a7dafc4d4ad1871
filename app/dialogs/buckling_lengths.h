#pragma once
// The buckling-length dialog QV8A without its widgets: the eight buckling cases of each axis row,
// what the dialog shows when it loads and when a case is chosen, and the steps of its OK that read
// and store the boxes. Between the steps the window opens the frame dialog GL1A by name for an
// axis that is a frame member (X before Y), and it writes qvsys.slu last.
//
// Axis index 0 is X, 1 Y; the third length and factor are the torsional ones (Lw, μw).
#include <array>
#include <string>
#include <string_view>

#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "support/locale.h"
#include "support/result.h"

namespace dialogs {

inline constexpr int kPrzypadkiWyboczenia = 8;
inline constexpr int kRamaPrzechylowa = 5;     // "Przechyłowy element ramy"
inline constexpr int kBezWyboczenia = 6;       // μ = 0
inline constexpr int kRamaNieprzechylowa = 7;  // "Nieprzechyłowy element ramy"

// The cases of an axis row, left to right.
inline constexpr std::array<int, kPrzypadkiWyboczenia> kKolejnoscPrzypadkow{6, 0, 1, 2, 3, 4, 5, 7};

// The caption of a case's button; "m" shows as μ in the Symbol font the factor captions use.
std::string_view case_caption(int przypadek);
// True for the captions written in the Symbol font (all but the two frame cases).
bool symbol_caption(int przypadek);
// The two frame-member cases, whose factor the frame dialog decides.
bool frame_case(int przypadek);
// The case's picture, "Gb2" followed by the case and ".bmp".
std::string case_picture(int przypadek);

// Clears the frame record of an axis: Rodzaj_ramy, Schemat_ramy, Stezenia_k1 and the axis's four
// brace slots. Stezenia_k2 keeps its value.
void clear_frame_record(core::QV11& qv, int axis);

// What an axis row shows: the chosen case (its button underlined, its picture framed) and the
// factor box. A frame case has no factor of its own: its box shows "rama".
struct OsQV8A {
    int przypadek = 1;
    std::string Text2;
    friend bool operator==(const OsQV8A&, const OsQV8A&) = default;
};

// A click on a case of an axis: remembered in Wyboczenie_ost with the case's own factor; the box
// shows that factor ("0.000") or "rama".
OsQV8A choose_case(core::QV11& qv, int axis, int przypadek, const support::Locale& locale);

struct WidokQV8A {
    std::string caption;
    // Label2(0), Label2(1): "Względem osi X" / "Y", primed ("X'") for the rolled angles.
    std::array<std::string, 2> naglowki;
    std::array<std::string, 3> Text1;  // Lx, Ly, Lw [mm]
    std::string Text2_skretne;         // μw
    std::array<OsQV8A, 2> osie;
    bool wiersz_skretny = false;  // the torsional row is shown
};

// The load: the axis headings, the boxes from Wyboczenie_ost and, per axis, its remembered case (a case
// outside 0 to 7, from a damaged file, is taken as case 1), with Nr_mi and the axis's frame record (a frame
// case sets Rodzaj_ramy, any other clears the record; case 6 clears the axis's end moments too).
// Each axis's factor box proposes the factor the last OK took (Mi_ost: a factor typed
// over the case's own comes back after a restart, and OK checks with it, not with the case's), or
// the case's own where none was kept.
WidokQV8A load_QV8A(core::QV11& qv, const support::Locale& locale);

// The boxes of the dialog as typed at OK.
struct PolaQV8A {
    std::array<std::string, 3> Text1;  // Lx, Ly, Lw
    std::array<std::string, 3> Text2;  // μx, μy, μw
    bool wiersz_skretny = false;
};

// OK steps 1 to 4: Anulowano 0; Lx and Ly into Dl_wybocz and Wyboczenie_ost, then for the
// torsional row Lw and μw·1000 (to the nearest) into Wyboczenie_ost. A box that is no number:
// Blad_liczby (caption "Błąd"); a length not above zero: "Określ długość wyboczeniową pręta Lx"
// (" Ly", " Lw"); a negative μw the factor's message; a length or factor outside what the engines
// take, a number beyond single precision included, its box and range. Nothing is stored until every
// box passed.
Refusal read_lengths(core::QV11& qv, const PolaQV8A& pola, const support::Locale& locale);

// OK steps 5 and 6 for one axis: Nr_mi, the frame record or the end moments by the case, and for
// a case that is no frame member Mi from the factor box with Mi_zmienione. True when the axis is
// a frame member: the window then opens GL1A for it.
support::Result<bool, Message> store_axis(core::QV11& qv, int axis, const PolaQV8A& pola,
                                          const support::Locale& locale);

// OK step 8: with the torsional row Dl_wybocz(2) and Mi(2) from its boxes; without it both 0, so
// that a torsional length given for an earlier member (a welded I before a welded tee) never reaches
// the buckling engine for a section it is not asked for.
Refusal store_torsion(core::QV11& qv, const PolaQV8A& pola, const support::Locale& locale);

// After the other steps of OK passed: μx and μy as taken (the factor of a frame axis's case, which
// the frame dialog decides, for that axis) kept in Mi_ost for the next opening.
void remember_factors(core::QV11& qv);

// Cancel: Anulowano -1; nothing else is stored.
void cancel_QV8A(core::QV11& qv);

inline constexpr std::string_view kBlad = "Błąd";
inline constexpr std::string_view kOkreslDlugosc = "Określ długość wyboczeniową pręta";
inline constexpr std::string_view kUjemnyMi = "Współczynnik długości wyboczeniowej nie może być ujemny.";

}  // namespace dialogs
