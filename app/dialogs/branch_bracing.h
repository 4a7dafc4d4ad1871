#pragma once
// The branch-bracing dialog GW0 without its widgets: battens (clear and axial spacing, l1 =
// min(l1', l1'' + 100)) or lacing (pattern N, W or X, spacing, bar areas) of a multi-branch
// member, into the bracing slots 11 to 14 of Przekroj and the remembered answers
// Stezenia_galezi_ost.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "support/locale.h"

namespace dialogs {

inline constexpr int kPrzewiazki = 0, kSkratowanie = 1;  // Rodzaj_stezen

// The symmetric-bracing box "Osiowa symetria stężeń" of the members whose W lacing may be axially
// symmetric (the four-branch members and the three tubes): shown with lacing, open while the pattern
// is W; OK reads it only then. Another member's box stays hidden.
struct PoleSymetrii {
    bool shown = false, enabled = false;
    std::optional<bool> ticked;  // nullopt: the tick stays as it was
};

struct WidokGW0 {
    bool przewiazki = true;
    std::array<std::string, 3> obrazy;  // Picture1(0..2); (1), (2) empty with battens
    std::string Label1, Label2, Label4;
    std::array<std::string, 3> Text1;
    bool plaszczyzna_Y = false;  // Label5, Text1(2), Label6 shown
    int marked = -1;             // the lacing pattern framed
    PoleSymetrii symetria;
};
// The load: each box proposes the remembered value as it was typed, its decimals kept (an area of
// 3.08 cm2 shows "3.08", a spacing of 1250 mm "1 250"). With battens the axial spacing l1' shows
// the remembered one while it lies above the clear spacing, else the one proposed_axial_spacing
// gives.
WidokGW0 load_GW0(const core::QV11& qv, const support::Locale& locale);

// The axial spacing of battens GW0 proposes: the remembered one while it lies above the remembered
// clear spacing l1", else l1" + 100 mm, the largest l1 = min(l1', l1" + 100) can be for that clear
// spacing (so the proposal never makes the branches less slender than the battens the user has);
// 0 (the box empty) without a clear spacing.
core::Single proposed_axial_spacing(const core::StezeniaGaleziOstatnie& ost);

// A click on lacing pattern i (0 N, 1 W, 2 X): Przekroj(11) and the remembered pattern at once;
// what the symmetric-bracing box then shows (its tick as it was).
PoleSymetrii choose_GW0(core::QV11& qv, int i);

struct PolaGW0 {
    std::array<std::string, 3> Text1;
    bool plaszczyzna_Y = false;
    bool symetria = false;  // the symmetric-bracing box shown and ticked
};
// OK; Anulowano 0. The spacings and areas are remembered as typed. Battens whose axial spacing is not above
// the clear one: "Popraw wymiary!!" (title "Błąd..."), only the two spacing globals stored. A box that holds
// no number is refused naming the box (Blad_liczby), and a spacing or a bar area outside its range (a
// spacing as the engines take it, from 0.1 mm to 1 km, the clear one from 0; a bar's area above 0 and up to
// 10 000 cm2), a number beyond single precision included, naming its box and the range; nothing is stored
// but the spacing globals.
Refusal ok_GW0(core::QV11& qv, const PolaGW0& pola, const support::Locale& locale);
void cancel_GW0(core::QV11& qv);

}  // namespace dialogs
