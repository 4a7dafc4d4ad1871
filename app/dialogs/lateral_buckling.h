#pragma once
// The lateral-torsional buckling wizard without its widgets: the bracing-case dialog QV9 (which
// cases a section offers, its load, click, OK and Cancel), the short-member shortcut, and the order
// of the detail dialogs by the bracing case and the load type. The wizard (lateral_buckling_wizard.h)
// opens the dialogs by name and has qvsys.bel written last.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/qv11_state.h"
#include "app/dialogs/message.h"
#include "exchange/lateral_buckling_file.h"
#include "support/locale.h"

namespace dialogs {

// Slots of Dane_zwichrzenia (the lines of qvsys.bel).
inline constexpr std::size_t kLo = 1, kWSKprzyp = 2, kWSKobc = 3, kWSKwar = 4, kM2 = 5, kL1 = 6, kAo = 7,
                             kYc = 8, kWSKspaw = 9, kMcr = 10;

// Bracing cases (WSKprzyp), named once beside the record they are written to; the button of case c
// is (c + 4) mod 5.
using exchange::kBelkaBezStezen;
using exchange::kInny;
using exchange::kStezenieRyglami;
using exchange::kStezenieTarcza;
using exchange::kWspornik;
inline constexpr int kPrzyciskInny = 4;

// Case of a bracing button, and the button of a case.
constexpr int case_of_button(int i) { return (i + 1) % 5; }

// The bracing buttons 0 to 4 shown for the section (code Typ_przekroju, bent about the axis
// Wsk_zwich_x gives); "Inny" always.
std::array<bool, 5> shown_bracing_buttons(const core::QV11& qv);

struct WidokQV9 {
    std::string Label2;  // "Oś zginania X" / "Oś zginania Y"
    std::string Label4;  // "1" for the girder-braced case, else "0"
    std::string Text1;   // l1, or the length proposed, "## ##0"; empty when none is known
    std::array<bool, 5> shown{};
    int marked = -1;  // the button underlined and its picture framed
};

// Load: the axis, the length, the last choice marked; lo cleared when the member is not
// compressed; a section that offers "Inny" alone gets it chosen (WSKprzyp 0). The length is the
// kept l1 when it is one; otherwise the buckling length about the other axis, or, where the run
// asked none (a member without compression), the member's length remembered about that axis (else
// the other); empty when no length is known.
WidokQV9 load_QV9(core::QV11& qv, const support::Locale& locale);
// A click on button i: WSKprzyp and Przypadek_stezenia at once; gives Label4.
std::string choose_QV9(core::QV11& qv, int i);
// OK: l1 from the box (Blad_liczby), Anulowano 0; `marked` the button underlined among those
// shown (-1 none: "Musisz wybrać przypadek usztywnienia!"). An empty box or a length not above zero
// is refused ("Długość zwichrzenia L0 musi być większa od zera..."), and so is one beyond the
// lengths the engines take, a number beyond single precision included; nothing is stored then.
Refusal ok_QV9(core::QV11& qv, std::string_view Text1, int marked, const support::Locale& locale);
// Cancel: Anulowano -1; the check run then gives the main window its buttons back.
void cancel_QV9(core::QV11& qv);

// ---- Short-member shortcut ----

// Whether the section type may skip the check when the member is short (closed sections and
// multi-branch members).
bool shortcut_applies(const core::QV11& qv);
// A member of several branches (its qvsys.par carries the branch totals; no critical moment asked).
bool multi_branch_member(const core::QV11& qv);
// Whether the member is short enough for the bent-member engine to take no lateral-torsional
// buckling, so that no detail is asked: l1 [mm] within the engine's own limit
// (exchange/unreduced_spacing.h), k·b0·√(215/fd) with k 50 for a multi-branch member and 100 for a
// closed section that is no cantilever (a closed cantilever is never short), b0 [cm, as qvsys.par
// holds it] the section's width across the bending plane. The wizard's message "Nie zachodzi
// zwichrzenie" then says what the engine computes; a wider limit left the engine to compute with
// the details of an earlier run.
bool short_member(double b0_cm, bool wielogaleziowy, int WSKprzyp, core::Single Stal_fd, core::Single l1_mm);

// Slot i of the lateral-torsional buckling data (Dane_zwichrzenia).
inline core::Single& ltb_slot(core::QV11& qv, std::size_t i) { return qv.Dane_zwichrzenia[i]; }

// ---- Detail dialogs ----

// Opens a detail dialog by name and returns when it closed.
using OpenDialog = std::function<void(std::string_view name)>;

// Steps 3 to 5 of the wizard: the detail dialogs by the bracing case (GM3, GM2, GM4, GM6, GM7,
// GM9), each of those titled by its step given its number in Krok_zwichrzenia before it opens; the
// welding kind (GM5 on a welded section's first force set; its later sets carry the first set's
// answer, Rodzaj_spawania), and ao cleared when no load position was confirmed.
void ask_details(core::QV11& qv, const OpenDialog& open);

// The caption of a detail dialog titled by its step in the wizard, "Zwichrzenie (3 - warunki
// brzegowe)": the steps run in the order the dialogs come (QV9 is 1), as ask_details numbers them
// in Krok_zwichrzenia, so whichever dialogs a bracing case and load type ask for read 1, 2, 3 ...
std::string step_caption(core::Integer krok, std::string_view what);

// GM3's first button and GM7's question by the bracing case.
std::string GM3_first_caption(int WSKprzyp);
std::string GM7_question(int WSKprzyp);

inline constexpr std::string_view kZwichrzenie = "Zwichrzenie";
inline constexpr std::string_view kNieZachodzi = "Nie zachodzi zwichrzenie";
inline constexpr std::string_view kMusiszWybrac = "Musisz wybrać przypadek usztywnienia!";

}  // namespace dialogs
